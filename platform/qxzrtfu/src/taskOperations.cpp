/*
 * Moves tasks between their states, waits for them to finish and answers questions about them. An
 * entry point opens an operation, makes sure the task is known and then works under the task's run
 * lock. Calls that may change the state notify the run's changed condition, which wakes the task's
 * event thread. Waiting and polling call settle before they read the state, so that time that has
 * passed is taken into account.
 */
#include "qxzrtfu/taskOperations.h"

#include "configuring.h"
#include "taskSupport.h"

#include <cmath>
#include <limits>

namespace
{
using nQXVUNA100::tTask;
using tState = nQXVUNA100::tTask::tState;
using nQXZRTFU::pointerArgument;

constexpr const char* kFile = "taskOperations.cpp";
constexpr double kPollQuantum = 0.001;

// Lowers a task that stands above `state` to it; false when it stood at or below.
bool lowerTo(tTask& task, tState state)
{
    // Relies on the order of the tState enumerators, as raiseTo does; reordering them would change
    // what these two functions do.
    if (task.state() <= state) return false;
    task.setState(state);
    return true;
}

bool raiseTo(tTask& task, tState state)
{
    // A task already at or above the state keeps it, so committing twice changes the state once
    // and reports false the second time.
    if (task.state() >= state) return false;
    task.setState(state);
    return true;
}

// Applies `action`; true when the state changed. An error goes into the operation.
bool control(nQXZRTFU::tOperation& operation, tTask& task, uint32_t action)
{
    using namespace nQXVUNA100;
    tTaskRun& run = task.run();
    const bool running = nQXZRTFU::isRunning(task);
    switch (action)
    {
    case kActionStart:
        if (running)
        {
            operation.fail(nQXZRTFU::kErrorTaskRunning, kFile, __LINE__);
            return false;
        }
        // Verified before anything is touched, so a refused start leaves the state and the clock
        // as they were.
        if (!nQXZRTFU::verifies(operation, task)) return false;
        // Must be saved before the state becomes running, as stop returns the task to it: one
        // started from reserved goes back to reserved.
        run.stateBeforeStart = static_cast<int>(task.state());
        nQXZRTFU::startClock(run);
        run.sampleClocks = 0;
        task.setState(tState::running);
        nQXZRTFU::settle(task);
        return true;
    case kActionStop:
        // Stopping a task that is not running is no error, merely no change.
        if (!running) return false;
        task.setState(static_cast<tState>(run.stateBeforeStart));
        return true;
    case kActionVerify:
        // While the task runs, the && chain ends at once: nothing is verified, no error is set and
        // the answer is no change. Commit and reserve work the same way.
        return !running && nQXZRTFU::verifies(operation, task) && raiseTo(task, tState::verified);
    case kActionCommit:
        return !running && nQXZRTFU::verifies(operation, task) &&
               raiseTo(task, tState::committed);
    case kActionReserve:
        return !running && nQXZRTFU::verifies(operation, task) &&
               raiseTo(task, tState::reserved);
    case kActionUnreserve:
        if (running)
        {
            operation.fail(nQXZRTFU::kErrorTaskRunning, kFile, __LINE__);
            return false;
        }
        return lowerTo(task, tState::verified);
    // Unlike unreserve, abort does not refuse a running task.
    case kActionAbort:
        return lowerTo(task, tState::verified);
    default:
        operation.fail(nQXZRTFU::kErrorInvalidAction, kFile, __LINE__);
        return false;
    }
}
}

namespace nQXVUNA100
{
void MAPIControl130(tTask* task, uint32_t action, uint32_t& result,
                    nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPIControl130", status,
                                   {pointerArgument(task), uint64_t{action}});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    std::lock_guard<std::mutex> guard(task->run().lock);
    const bool changed = control(operation, *task, action);
    // Notified even when nothing changed, which costs a waiter only another look at the state.
    task->run().changed.notify_all();
    // On an error, result keeps the caller's value; a positive code passes and still gets a
    // result.
    if (operation.status()._code < 0) return;
    result = changed ? 1 : 0;
    // The script replaces only the reported result; the action itself has already been carried
    // out.
    nQXZRTFU::takeScriptedResult("MAPIControl130", result);
}

void MAPIAbort(tTask* task, nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPIAbort", status, {pointerArgument(task)});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    std::lock_guard<std::mutex> guard(task->run().lock);
    lowerTo(*task, tState::verified);
    task->run().changed.notify_all();
}

void MAPIWaitUntilDone(tTask* task, double timeout, nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPIWaitUntilDone", status, {pointerArgument(task), timeout});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    std::unique_lock<std::mutex> guard(task->run().lock);
    // Negative, infinite and NaN timeouts all mean no limit; the negated form is what catches NaN,
    // since its comparisons are false.
    const bool noLimit = !(timeout >= 0 && timeout < std::numeric_limits<double>::infinity());
    // Measured on the run's own clock, so the timeout counts simulated time when that clock is not
    // the wall clock.
    const double begin = nQXZRTFU::clockNow(task->run());
    for (;;)
    {
        nQXZRTFU::settle(*task);
        // Done, or stopped meanwhile: either way nothing is left to wait for.
        if (task->state() != tState::running) return;
        const double left = nQXZRTFU::secondsLeft(*task);
        // With a finite timeout an endless task is not refused here; the wait goes on until the
        // timeout passes.
        if (std::isinf(left) && noLimit)
        {
            operation.fail(nQXZRTFU::kErrorNeverDone, kFile, __LINE__);
            return;
        }
        const double allowed =
            noLimit ? left : timeout - (nQXZRTFU::clockNow(task->run()) - begin);
        // A timeout of 0 acts as a single check: a task still running after settle fails at once.
        if (!(allowed > 0))
        {
            operation.fail(nQXZRTFU::kErrorWaitTimedOut, kFile, __LINE__);
            return;
        }
        // Waits for the shorter of the two: with 0.3 s left to run and 1.5 s allowed it lets 0.3 s
        // pass, and the next settle can find the task done.
        nQXZRTFU::letPass(task->run(), guard, left < allowed ? left : allowed);
    }
}

void MAPIIsTaskDone(tTask* task, uint32_t reserved, uint32_t& result,
                    nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPIIsTaskDone", status,
                                   {pointerArgument(task), uint64_t{reserved}});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    std::lock_guard<std::mutex> guard(task->run().lock);
    // On the clock that never sleeps, each question lets a moment pass, so that a host
    // polling a finite task sees it finish.
    if (task->state() == tState::running && !task->run().clock.wallClock)
        nQXZRTFU::advanceClock(task->run(), kPollQuantum);
    nQXZRTFU::settle(*task);
    // Anything but running counts as done, so a task that was never started answers 1 as well.
    result = task->state() == tState::running ? 0 : 1;
    nQXZRTFU::takeScriptedResult("MAPIIsTaskDone", result);
}

void MAPIWaitForValidTimestamp(tTask* task, nQXZRTA100::tTimestampEvent event, double timeout,
                               tKQTimeAbsolute& time, nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPIWaitForValidTimestamp", status,
                                   {pointerArgument(task), int64_t{event}, timeout});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    std::lock_guard<std::mutex> guard(task->run().lock);
    // On this refusal, time is left as the caller passed it.
    if (!nQXZRTFU::isRunning(*task))
    {
        operation.fail(nQXZRTFU::kErrorTaskNotRunning, kFile, __LINE__);
        return;
    }
    time = nQXZRTFU::simulationEpoch();
    nQXZRTFU::takeScriptedTimestamp(time);
}

void WatchdogControl1620(tTask* task, uint32_t action, uint32_t reserved,
                         nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("WatchdogControl1620", status,
                                   {pointerArgument(task), uint64_t{action}, uint64_t{reserved}});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    std::lock_guard<std::mutex> guard(task->run().lock);
    // The kind is checked before the action, so an unknown action on another kind of task is
    // reported as the wrong kind.
    if (task->run().kind != tTaskKind::watchdogTimer)
        operation.fail(nQXZRTFU::kErrorWrongTaskKind, kFile, __LINE__);
    else if (action != kWatchdogRestartTimer && action != kWatchdogClearExpiration)
        operation.fail(nQXZRTFU::kErrorInvalidAction, kFile, __LINE__);
}
}
