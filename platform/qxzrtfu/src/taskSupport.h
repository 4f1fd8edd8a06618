// What the task operations share: the live-task check, the task's clock, and the results a
// test has scripted in place of the simulation's own.
#pragma once
#include "simulation.h"
#include "taskClock.h"
#include "taskErrors.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/vocabulary.h"

#include <string>

namespace nQXZRTFU
{
inline std::u16string plainText(const nQXZRTS100::tString& text)
{
    return std::u16string(text.data(), text.size());
}

// Fails the operation with -200088 unless `task` is live.
bool isKnownTask(tOperation& operation, const nQXVUNA100::tTask* task);

// A new task of `kind` under `name`; null (and the operation failed) for a name in use.
nQXVUNA100::tTask* createTaskOfKind(tOperation& operation, const std::u16string& name,
                                    nQXVUNA100::tTaskKind kind);
// Creates under the in/out `name`, writes the task into *task and `name` the name it got.
void createNamedTask(tOperation& operation, nQXVUNA100::tTask** task, nQXZRTS100::tString& name,
                     nQXVUNA100::tTaskKind kind);

// Running, or done with its samples still to read. Inline: every transfer asks it.
inline bool isRunning(const nQXVUNA100::tTask& task)
{
    return task.state() == nQXVUNA100::tTask::tState::running ||
           task.state() == nQXVUNA100::tTask::tState::done;
}

// The absolute time at which every task's clock starts.
tKQTimeAbsolute simulationEpoch();

// The value a test scripted for the next call of `operation`, if any.
bool takeScriptedResult(const char* operation, uint32_t& value);
bool takeScriptedTimestamp(tKQTimeAbsolute& time);

// Counts a wait that came in while another wait of the same task was inside.
void countConcurrentWait();
// Forgets a parked sample-clock wait (releasing it) and the mutex-wait count; part of reset.
void resetSampleClockWaits();
}
