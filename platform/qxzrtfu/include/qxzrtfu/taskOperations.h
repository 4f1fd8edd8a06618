// Running a framework task: control actions, abort, the waits and the watchdog. Every
// operation takes the framework status last and does nothing when it already holds an error.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/vocabulary.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
// The actions of MAPIControl130.
enum tTaskAction : uint32_t
{
    kActionStart = QXZRTFU_ACTION_START,
    kActionStop = QXZRTFU_ACTION_STOP,
    kActionVerify = QXZRTFU_ACTION_VERIFY,
    kActionCommit = QXZRTFU_ACTION_COMMIT,
    kActionReserve = QXZRTFU_ACTION_RESERVE,
    kActionUnreserve = QXZRTFU_ACTION_UNRESERVE,
    kActionAbort = QXZRTFU_ACTION_ABORT,
};

// Moves the task through its states; `result` becomes 1 when the state changed, else 0.
// Verify, reserve, commit and start check the timing and triggers first.
// Starting a task that runs, or unreserving one, is an error; stopping one that does not run
// does nothing. Stop returns the task to where it stood before its start.
QXZRTFU_API void MAPIControl130(tTask* task, uint32_t action, uint32_t& result,
                                nQXTRAZ100::tStatus2& status);
// Stops the task at once, back in the verified state.
QXZRTFU_API void MAPIAbort(tTask* task, nQXTRAZ100::tStatus2& status);
// Returns once a running finite task has delivered its samples, or the timeout (seconds; a
// negative, infinite or not-a-number timeout is none) has passed on the task's clock. A task
// that does not run is done already.
QXZRTFU_API void MAPIWaitUntilDone(tTask* task, double timeout, nQXTRAZ100::tStatus2& status);
// `result` becomes 1 unless the task is running and not yet done. On the clock that never
// sleeps each question lets one millisecond pass, so that a host polling a finite task sees
// it finish.
QXZRTFU_API void MAPIIsTaskDone(tTask* task, uint32_t reserved, uint32_t& result,
                                nQXTRAZ100::tStatus2& status);
// The time at which the running task started, for every timestamp event.
QXZRTFU_API void MAPIWaitForValidTimestamp(tTask* task, nQXZRTA100::tTimestampEvent event,
                                           double timeout, tKQTimeAbsolute& time,
                                           nQXTRAZ100::tStatus2& status);

// The actions of WatchdogControl1620, on a watchdog timer task only.
enum tWatchdogAction : uint32_t
{
    kWatchdogRestartTimer = QXZRTFU_WATCHDOG_RESTART_TIMER,
    kWatchdogClearExpiration = QXZRTFU_WATCHDOG_CLEAR_EXPIRATION,
};
QXZRTFU_API void WatchdogControl1620(tTask* task, uint32_t action, uint32_t reserved,
                                     nQXTRAZ100::tStatus2& status);
}
