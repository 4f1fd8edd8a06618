/*
 * Lets a controlling program reach a task by name, make its run fail, wait for its events and read
 * its event state. Where both locks are needed, the task's run lock is taken before the event
 * hub's lock; new code must keep that order to avoid deadlock.
 */
#include "qxzrtfu/eventControl.h"

#include "simulation.h"
#include "taskEvents.h"

#include <chrono>
#include <thread>

namespace
{
using nQXVUNA100::tTask;
using tState = nQXVUNA100::tTask::tState;
}

namespace nQXZRTFUControl
{
void forceNextEventHandle(uint32_t handle) { nQXZRTFU::forceHandle(handle); }

bool failRunningTask(const std::u16string& name, const tFailure& failure)
{
    tTask* task = nQXZRTFU::findTask(name);
    if (task == nullptr) return false;
    std::lock_guard<std::mutex> runGuard(task->run().lock);
    // Only a running task can be failed; in other states nothing is recorded and the result is
    // false.
    if (task->state() != tState::running) return false;
    nQXZRTFU::tTaskEvents& hub = nQXZRTFU::taskEvents(*task);
    {
        // The inner scope drops the hub lock once the failure is recorded. The run lock stays held
        // through the state change, so a thread holding it cannot see this failure's done state
        // without its status.
        std::lock_guard<std::mutex> guard(hub.lock);
        nQXZRTFU::followRun(*task, hub);
        hub.failedAt = nQXZRTFU::progress(*task, hub);
        hub.failed = true;
        nQXZRTFU::setStatus(hub.taskStatus, failure.code, failure.component, failure.file,
                            failure.line, failure.description);
    }
    task->setState(tState::done);
    task->run().changed.notify_all();
    return true;
}

bool awaitTaskEvents(const std::u16string& name, double timeoutSeconds)
{
    // The steady clock keeps the deadline independent of changes to the system time. Fractions
    // count: 0.25 gives 250 ms.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(timeoutSeconds));
    for (;;)
    {
        {
            // The task is looked up afresh on each pass, so one that has disappeared ends the wait
            // with true.
            tTask* task = nQXZRTFU::findTask(name);
            if (task == nullptr) return true;
            std::lock_guard<std::mutex> runGuard(task->run().lock);
            nQXZRTFU::tTaskEvents* hub = task->run().events.get();
            if (hub == nullptr) return true;
            std::lock_guard<std::mutex> guard(hub->lock);
            if (!nQXZRTFU::eventsPending(*task, *hub)) return true;
        }
        // Tested after the check for pending events, so a timeout of 0 still checks once. Both
        // locks are already released here, leaving other threads free to take them during the
        // sleep.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

int64_t liveEventActions() { return nQXZRTFU::liveEventActionCount(); }

uint64_t deliveredEvents(const std::u16string& name)
{
    tTask* task = nQXZRTFU::findTask(name);
    if (task == nullptr) return 0;
    std::lock_guard<std::mutex> runGuard(task->run().lock);
    nQXZRTFU::tTaskEvents* hub = task->run().events.get();
    // A task with no event hub gives 0, the same answer as an unknown task.
    if (hub == nullptr) return 0;
    std::lock_guard<std::mutex> guard(hub->lock);
    return hub->delivered;
}

bool copyTaskStatus(const std::u16string& name, nQXTRAZ100::tStatus2& status)
{
    tTask* task = nQXZRTFU::findTask(name);
    if (task == nullptr) return false;
    std::lock_guard<std::mutex> runGuard(task->run().lock);
    nQXZRTFU::tTaskEvents& hub = nQXZRTFU::taskEvents(*task);
    std::lock_guard<std::mutex> guard(hub.lock);
    // Runs before the copy and under both locks, so the status is taken after the hub has followed
    // the run.
    nQXZRTFU::followRun(*task, hub);
    status._assign(hub.taskStatus);
    return true;
}
}
