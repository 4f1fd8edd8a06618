// Test control of the simulation's task operations: where saved tasks go, a task's clock and
// timing settings, scripted results and what the sample-clock wait saw. Used only by tests,
// benchmarks and examples' checks.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tTaskRun.h"
#include "qxzrtfu/timingSettings.h"
#include "qxzrtfu/vocabulary.h"

#include <cstdint>
#include <string>

namespace nQXZRTFUControl
{
// The folder saved tasks and channels are written to and loaded from; created when needed.
// An empty folder goes back to the default (QXZRTFU_STORAGE, else the user's data folder),
// looked up again at its next use.
QXZRTFU_API void setStorageFolder(const std::string& folder);
QXZRTFU_API std::string storageFolder();

// The setting `id` of the live task `name`'s timing object; false when there is no such task
// or setting.
QXZRTFU_API bool taskSetting(const std::u16string& name, uint32_t id,
                             nQXZRTFU::tSetting& setting);

enum class tClockMode
{
    wallClock,    // samples fall due as real time passes; the default
    neverSleeps,  // a wait moves the task's clock exactly as far as it needs, at once
};
// The clock of the tasks started from now on; reset brings back the wall clock.
QXZRTFU_API void setClockMode(tClockMode mode);
// Moves the clock of the running task `name` on by `samples` samples of its rate; false when
// there is no such running task or it has no rate.
QXZRTFU_API bool advanceTask(const std::u16string& name, uint64_t samples);
// Seconds on the clock of the task `name` since its start; NaN when there is no such task.
QXZRTFU_API double taskClockSeconds(const std::u16string& name);
// Software triggers the live task `name` accepted; 0 when there is none.
QXZRTFU_API uint64_t softwareTriggersSent(const std::u16string& name);
// The state of the live task `name` ("created", "verified", "reserved", "committed",
// "running", "done"), or "" when there is none.
QXZRTFU_API std::string taskState(const std::u16string& name);

// The next call of `operation` hands back `value` as its 32-bit result instead of its own:
// "MAPIControl130", "MAPIIsTaskDone", or "waitForNextSampleClock" for the late value. A call
// that fails before its work leaves the result alone and keeps the script. For
// MAPICreateTaskFromString, MAPILoadTask, CreateWatchdogTimerTask and MAPICreateSwitchScanlist
// a scripted 0 makes the next call report success and write no task, as a faulty framework
// would.
QXZRTFU_API void setNextResult(const char* operation, uint32_t value);
// The next MAPIWaitForValidTimestamp that succeeds hands back `time`.
QXZRTFU_API void setNextTimestamp(const tKQTimeAbsolute& time);

// Sample-clock waits entered while another was inside for the same task; 0 when the callers
// serialise them as they must.
QXZRTFU_API uint64_t concurrentSampleClockWaits();

// The next sample-clock wait to enter stops inside the simulation, as if its clock were slow,
// until releaseParkedSampleClockWait(): a test can then see what a second caller does while
// the first is inside. awaitParkedSampleClockWait blocks until that wait is parked (false
// when none came within ten seconds).
QXZRTFU_API void parkNextSampleClockWait();
QXZRTFU_API bool awaitParkedSampleClockWait();
QXZRTFU_API void releaseParkedSampleClockWait();
// Waits begun on a task mutex's wait object since the last reset: each is a caller that found
// the mutex held.
QXZRTFU_API uint64_t sampleClockMutexWaits();

// The framework task of the live task `name` (letter case aside), or null: what the call log
// shows in a task slot.
QXZRTFU_API const void* liveTask(const std::u16string& name);

// URL objects constructed and not yet destroyed (failed constructions included).
QXZRTFU_API int64_t liveURLs();
}
