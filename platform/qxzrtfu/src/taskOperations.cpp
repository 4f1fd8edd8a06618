#include "qxzrtfu/taskOperations.h"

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
    if (task.state() <= state) return false;
    task.setState(state);
    return true;
}

bool raiseTo(tTask& task, tState state)
{
    if (task.state() >= state) return false;
    task.setState(state);
    return true;
}

// Seconds until a running task is done by itself: infinite unless it is finite.
double remaining(tTask& task)
{
    const nQXVUNA100::tTiming& timing = task.run().timing;
    if (task.state() == tState::done) return 0;
    if (timing.mode != nQXVUNA100::tSampleMode::finite)
        return std::numeric_limits<double>::infinity();
    const double total = timing.rate > 0 ? double(timing.samplesPerChannel) / timing.rate : 0;
    return total > task.run().elapsed ? total - task.run().elapsed : 0;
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
        run.stateBeforeStart = static_cast<int>(task.state());
        run.elapsed = 0;
        run.sampleClocks = 0;
        task.setState(tState::running);
        nQXZRTFU::settle(task);
        return true;
    case kActionStop:
        if (!running) return false;
        task.setState(static_cast<tState>(run.stateBeforeStart));
        return true;
    case kActionVerify:
        return !running && raiseTo(task, tState::verified);
    case kActionCommit:
        return !running && raiseTo(task, tState::committed);
    case kActionReserve:
        return !running && raiseTo(task, tState::reserved);
    case kActionUnreserve:
        if (running)
        {
            operation.fail(nQXZRTFU::kErrorTaskRunning, kFile, __LINE__);
            return false;
        }
        return lowerTo(task, tState::verified);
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
    if (operation.status()._code < 0) return;
    result = changed ? 1 : 0;
    nQXZRTFU::takeScriptedResult("MAPIControl130", result);
}

void MAPIAbort(tTask* task, nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPIAbort", status, {pointerArgument(task)});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    std::lock_guard<std::mutex> guard(task->run().lock);
    lowerTo(*task, tState::verified);
}

void MAPIWaitUntilDone(tTask* task, double timeout, nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPIWaitUntilDone", status, {pointerArgument(task), timeout});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    std::lock_guard<std::mutex> guard(task->run().lock);
    if (!nQXZRTFU::isRunning(*task)) return;
    const double left = remaining(*task);
    const bool noLimit = !(timeout >= 0 && timeout < std::numeric_limits<double>::infinity());
    if (std::isinf(left) && noLimit)
    {
        operation.fail(nQXZRTFU::kErrorNeverDone, kFile, __LINE__);
        return;
    }
    if (noLimit || left <= timeout)
    {
        task->run().elapsed += left;
        task->setState(tState::done);
        return;
    }
    task->run().elapsed += timeout;
    operation.fail(nQXZRTFU::kErrorWaitTimedOut, kFile, __LINE__);
}

void MAPIIsTaskDone(tTask* task, uint32_t reserved, uint32_t& result,
                    nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPIIsTaskDone", status,
                                   {pointerArgument(task), uint64_t{reserved}});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    std::lock_guard<std::mutex> guard(task->run().lock);
    if (task->state() == tState::running)
    {
        task->run().elapsed += kPollQuantum;
        nQXZRTFU::settle(*task);
    }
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
    if (task->run().kind != tTaskKind::watchdogTimer)
        operation.fail(nQXZRTFU::kErrorWrongTaskKind, kFile, __LINE__);
    else if (action != kWatchdogRestartTimer && action != kWatchdogClearExpiration)
        operation.fail(nQXZRTFU::kErrorInvalidAction, kFile, __LINE__);
}
}
