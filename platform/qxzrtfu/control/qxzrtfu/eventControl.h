// Test control of the simulation's task events: forced handles, run-time errors, a bounded
// wait for the events due, and counts of the actions it owns and the events it delivered.
// Used only by tests and benchmarks.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>
#include <string>

namespace nQXZRTFUControl
{
// The next event registration that is accepted, of any task, gets `handle` (0, or one the
// task gave already, included) instead of its own; part of reset.
QXZRTFU_API void forceNextEventHandle(uint32_t handle);

// Stops the running task `name` as a run-time error would: its status takes `failure`'s
// code, location and description, and its done event fires. False when no such task runs.
QXZRTFU_API bool failRunningTask(const std::u16string& name, const tFailure& failure);

// Waits, at most `timeoutSeconds` of wall time, until the task `name` has no event due on
// its clock and none running; false when that time passes first. A task without
// registrations, or none of that name, has nothing to wait for.
QXZRTFU_API bool awaitTaskEvents(const std::u16string& name, double timeoutSeconds);

// Actions the simulation owns now, over every task.
QXZRTFU_API int64_t liveEventActions();
// Events delivered to the task `name`'s actions since it was created; 0 without such a task.
QXZRTFU_API uint64_t deliveredEvents(const std::u16string& name);
// Copies into `status` the task status its done event reports (and a done action may have
// changed): empty from each start until a run-time error. False without such a task.
QXZRTFU_API bool copyTaskStatus(const std::u16string& name, nQXTRAZ100::tStatus2& status);
}
