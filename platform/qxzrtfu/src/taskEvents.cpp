/*
 * Delivers a task's sample, signal and done events and its observers' ticks from one thread per
 * task. The thread loops in runEvents: findDue compares the registrations' cursors with the
 * samples acquired so far, the chosen cursor moves on under both locks, and the action is called
 * with neither held. When nothing is due, it sleeps on the run's changed condition, so code that
 * alters the task has to notify it. endTaskEvents tells the thread to quit and joins it, or
 * detaches it when called from that very thread, and a global count tracks such detached threads
 * until they end.
 */
#include "taskEvents.h"

#include "taskClock.h"
#include "timedLoopSide.h"
#include "timingSourceTicks.h"
#include "qxzrtfu/simulationValues.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>

namespace
{
using nQXVUNA100::tTask;
using nQXZRTFU::tRegistration;
using nQXZRTFU::tTaskEvents;

// Infinity loses each < comparison with a real sample count, so slots without a next event need no
// special case when the earliest is sought.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Atomic because event threads of different tasks lower it without sharing a lock.
std::atomic<int64_t> liveActions{0};

// Threads of tasks destroyed from inside their own actions, not yet ended.
struct tOrphans
{
    std::mutex lock;
    std::condition_variable ended;
    int64_t count = 0;
};
tOrphans& orphans()
{
    static tOrphans* instance = new tOrphans;  // never destroyed: outlives every thread
    return *instance;
}

// The forced handle is shared by all tasks, so it has its own lock rather than a hub's.
std::mutex forcedLock;
bool handleForced = false;
uint32_t forcedHandle = 0;

// The next event of one slot: the sample count it falls at (kNever: none).
double nextIndex(const tRegistration& r)
{
    // Done registrations have no sample count of their own; findDue handles them separately once
    // the sample events are exhausted.
    if (r.type == 0 || r.done != nullptr) return kNever;
    if (r.signal != nullptr) return double(r.covered + 1);
    // The next multiple of N after what is covered: with N = 100, covered 0 gives 100 and covered
    // 250 gives 300. N must not be 0, as it is the divisor.
    return double((r.covered / r.samples + 1) * uint64_t{r.samples});
}

// What the thread delivers next.
struct tDue
{
    int slot = -1;
    uint64_t index = 0;  // the sample count of an every-N or signal event
};

bool isDone(const tTask& task) { return task.state() == tTask::tState::done; }

// The first event due, or none; `wait` becomes the clock seconds until the next one falls
// due (kNever: only a change of the task brings one).
tDue findDue(tTask& task, tTaskEvents& hub, double& wait)
{
    wait = kNever;
    // The order matters: settle brings the task's state up to date, then followRun resets cursors
    // left from an earlier run, and only then can they be compared with the progress.
    nQXZRTFU::settle(task);
    nQXZRTFU::followRun(task, hub);
    // A done task still counts as active, so events that fell due before its end are delivered
    // before the done event.
    const bool active = task.state() == tTask::tState::running || isDone(task);
    const nQXVUNA100::tTiming timing = nQXZRTFU::clockTiming(task.run());
    if (!active || !(timing.rate > 0)) return {};
    const uint64_t reached = nQXZRTFU::progress(task, hub);
    tDue due;
    double best = kNever;
    // The strict < gives a tie to the lower slot. If an acquired and a signal event both fall at
    // sample 10, the acquired one goes first; its cursor then moves on, and the signal wins the
    // next pass.
    for (int slot = nQXZRTFU::kSlotAcquired; slot <= nQXZRTFU::kSlotSignal; ++slot)
    {
        const double index = nextIndex(hub.slots[slot]);
        if (index < best)
        {
            best = index;
            due.slot = slot;
        }
    }
    // Observers follow the task's timing source, ticked after the task's own events of the
    // same sample clock.
    if (!task.timedLoopSide().manager.empty())
    {
        // The position of the next tick is compared directly with the slots' sample counts, so
        // tickPosition must answer in samples at this rate.
        const double tick = nQXZRTFU::tickPosition(nQXZRTFU::timingSourceOf(task.run().settings),
                                                   hub.observed + 1, timing.rate);
        if (tick < best)
        {
            best = tick;
            due.slot = nQXZRTFU::kObserverTicks;
        }
    }
    if (best <= double(reached))
    {
        // Observers are told the number of the tick, not the sample count it falls at.
        due.index = due.slot == nQXZRTFU::kObserverTicks ? hub.observed + 1 : uint64_t(best);
        return due;
    }
    const tRegistration& done = hub.slots[nQXZRTFU::kSlotDone];
    if (isDone(task))
    {
        // Reached only when no sample event or tick is due any more, which makes done the last
        // event of a run; fired keeps it to one per run.
        if (done.type != 0 && !done.fired) return tDue{nQXZRTFU::kSlotDone, 0};
        return {};
    }
    // A finite task's end brings its done event.
    if (done.type != 0 && timing.mode == nQXVUNA100::tSampleMode::finite)
        best = std::min(best, double(timing.samplesPerChannel));
    // Without the wall clock, wait stays infinite and the thread sleeps until it is notified. With
    // it, an event at sample 1000 and 500 samples per second falls at 2 s, so at 1.5 s the wait is
    // 0.5 s.
    if (task.run().clock.wallClock && best < kNever)
        wait = best / timing.rate - nQXZRTFU::clockNow(task.run());
    return {};
}

void deliver(const tRegistration& r, uint64_t index, tTaskEvents& hub)
{
    if (r.everyN != nullptr)
    {
        // Going through uint32_t stops sign extension: a type of -1 arrives as 4294967295, not as
        // a 64-bit value with all bits set.
        const uint64_t type = uint64_t(uint32_t(r.type));
        r.everyN->onEveryNSamples(type, index);
    }
    else if (r.signal != nullptr)
        r.signal->onSignal(index);
    else if (r.options & QXZRTFU_DONE_EVENT_WITHOUT_STATUS)
        r.done->onDone();
    else
        r.done->onDoneWithStatus(hub.taskStatus);
}

// Takes every registration out of the hub and deletes its action.
void deleteAll(tTaskEvents& hub)
{
    // Registrations are moved out under the lock and deleted after it is released, since an
    // action's destructor may run foreign code. Resetting each slot marks it free, so no action is
    // deleted twice.
    std::vector<tRegistration> taken;
    {
        std::lock_guard<std::mutex> guard(hub.lock);
        for (tRegistration& r : hub.slots)
            if (r.type != 0)
            {
                taken.push_back(r);
                r = tRegistration();
            }
        for (tRegistration& r : hub.doomed) taken.push_back(r);
        hub.doomed.clear();
    }
    for (tRegistration& r : taken) nQXZRTFU::deleteAction(r);
}

void runEvents(tTask* task, std::shared_ptr<tTaskEvents> hub)
{
    nQXVUNA100::tTaskRun& run = task->run();
    // Held from the check of quit until the wait begins. endTaskEvents sets quit under the same
    // lock, so its notification cannot fall between the two and be lost.
    std::unique_lock<std::mutex> runGuard(run.lock);
    for (;;)
    {
        tRegistration r;
        tDue due;
        double wait = kNever;
        {
            std::lock_guard<std::mutex> guard(hub->lock);
            if (hub->quit) break;
            due = findDue(*task, *hub, wait);
            if (due.slot == nQXZRTFU::kObserverTicks)
            {
                // The cursor moves and inFlight is set under one lock, before delivery, so
                // eventsPending sees the event either as due or as running, with no gap between.
                hub->observed = due.index;
                hub->inFlight = &task->timedLoopSide().manager;
                ++hub->flights;
            }
            else if (due.slot >= 0)
            {
                tRegistration& slot = hub->slots[due.slot];
                if (due.slot == nQXZRTFU::kSlotDone)
                    slot.fired = true;
                else
                    slot.covered = due.index;
                // A copy, because the slot may be changed or freed while the action runs without
                // locks.
                r = slot;
                hub->inFlight = r.action();
                ++hub->flights;
            }
        }
        if (due.slot < 0)
        {
            // A wake-up for no reason does no harm, as the loop works everything out again. One
            // sleep lasts at most 3600 s, and a wait of zero or less goes round again at once.
            if (wait == kNever)
                run.changed.wait(runGuard);
            else if (wait > 0)
                run.changed.wait_for(runGuard, std::chrono::duration<double>(std::min(wait, 3600.0)));
            continue;
        }
        // Actions may call task operations that take this same lock; holding it here would
        // deadlock.
        runGuard.unlock();
        if (due.slot == nQXZRTFU::kObserverTicks)
            task->timedLoopSide().manager.notifyAll(due.index);
        else
            deliver(r, due.index, *hub);
        std::vector<tRegistration> doomed;
        bool quit;
        {
            std::lock_guard<std::mutex> guard(hub->lock);
            // inFlight is cleared and deletingDoomed set in the same locked step, so a waiter
            // cannot take the hub for idle while actions are still to be deleted.
            hub->inFlight = nullptr;
            ++hub->delivered;
            doomed.swap(hub->doomed);
            hub->deletingDoomed = !doomed.empty();
            quit = hub->quit;
        }
        hub->idle.notify_all();
        if (!doomed.empty())
        {
            for (tRegistration& gone : doomed) nQXZRTFU::deleteAction(gone);
            std::lock_guard<std::mutex> guard(hub->lock);
            hub->deletingDoomed = false;
        }
        // Decided from the hub alone, before the run lock would be taken again, since that mutex
        // may have gone with the task.
        if (quit)
        {
            // The task may be gone: destroyed from inside the action just returned.
            deleteAll(*hub);
            bool orphaned;
            {
                std::lock_guard<std::mutex> guard(hub->lock);
                orphaned = hub->orphaned;
            }
            if (orphaned)
            {
                // The thread gives up its hub before it is counted as ended, so whoever waits for
                // the orphans does not return while the thread still holds one.
                hub.reset();
                std::lock_guard<std::mutex> guard(orphans().lock);
                --orphans().count;
                orphans().ended.notify_all();
            }
            return;
        }
        runGuard.lock();
    }
    // deleteAll calls foreign destructors, so the run lock has to be released first.
    runGuard.unlock();
    deleteAll(*hub);
}
}

namespace nQXZRTFU
{
const void* tRegistration::action() const
{
    if (everyN != nullptr) return everyN;
    if (done != nullptr) return done;
    return signal;
}

tTaskEvents& taskEvents(tTask& task)
{
    nQXVUNA100::tTaskRun& run = task.run();
    if (!run.events)
    {
        run.events = std::make_shared<tTaskEvents>();
        run.events->run = run.starts;
        // The new thread begins by taking the run lock the caller holds, so it looks at nothing
        // until thread and threadId are stored.
        run.events->thread = std::thread(runEvents, &task, run.events);
        run.events->threadId = run.events->thread.get_id();
    }
    return *run.events;
}

void followRun(tTask& task, tTaskEvents& hub)
{
    // Repeated calls within one run change nothing; only a different start count clears the
    // cursors.
    if (hub.run == task.run().starts) return;
    hub.run = task.run().starts;
    for (tRegistration& r : hub.slots)
    {
        r.covered = 0;
        r.fired = false;
    }
    hub.observed = 0;
    hub.failed = false;
    hub.taskStatus.releaseImplementation();
    hub.taskStatus._code = 0;
}

uint64_t progress(tTask& task, const tTaskEvents& hub)
{
    const nQXVUNA100::tTaskRun& run = task.run();
    const nQXVUNA100::tTiming timing = clockTiming(run);
    const bool active = task.state() == tTask::tState::running || isDone(task);
    if (!active || !(timing.rate > 0)) return 0;
    const double due = samplesDue(run, timing.rate);
    // Converting a double beyond the range of uint64_t is undefined, so values from 1.8e19, just
    // below 2^64, become the maximum. The limits below then apply: 1500 samples due, 1000
    // requested and a failure at 700 give 700.
    uint64_t reached = due >= 1.8e19 ? UINT64_MAX : uint64_t(due);
    if (timing.mode == nQXVUNA100::tSampleMode::finite)
        reached = std::min(reached, timing.samplesPerChannel);
    if (hub.failed) reached = std::min(reached, hub.failedAt);
    return reached;
}

bool eventsPending(tTask& task, tTaskEvents& hub)
{
    double wait;
    // findDue also settles the task and follows its run, so this question can change both; the
    // computed wait is dropped.
    return hub.inFlight != nullptr || hub.deletingDoomed || findDue(task, hub, wait).slot >= 0;
}

void deleteAction(tRegistration& r)
{
    // A free slot returns early, so a second call cannot lower the live count again. Deleting the
    // null pointers among the three does nothing.
    if (r.type == 0) return;
    delete r.everyN;
    delete r.done;
    delete r.signal;
    r = tRegistration();
    --liveActions;
}

void endTaskEvents(tTask& task)
{
    std::shared_ptr<tTaskEvents> hub;
    {
        std::lock_guard<std::mutex> runGuard(task.run().lock);
        // This shared copy keeps the hub alive for the join after the locks are released.
        hub = task.run().events;
        if (!hub) return;
        std::lock_guard<std::mutex> guard(hub->lock);
        hub->quit = true;
        // A thread cannot join itself. The orphan count rises before the thread can end, and
        // detaching makes joinable() false, so the join below is skipped.
        if (std::this_thread::get_id() == hub->threadId)
        {
            // From inside one of its own actions: the thread ends once that returns.
            std::lock_guard<std::mutex> orphanGuard(orphans().lock);
            ++orphans().count;
            hub->orphaned = true;
            hub->thread.detach();
        }
    }
    task.run().changed.notify_all();
    if (hub->thread.joinable()) hub->thread.join();
}

void awaitOrphanedEventThreads()
{
    std::unique_lock<std::mutex> guard(orphans().lock);
    orphans().ended.wait(guard, [] { return orphans().count == 0; });
}

void countAcceptedAction() { ++liveActions; }
int64_t liveEventActionCount() { return liveActions.load(); }

void resetEventControls()
{
    std::lock_guard<std::mutex> guard(forcedLock);
    handleForced = false;
}

bool takeForcedHandle(uint32_t& handle)
{
    std::lock_guard<std::mutex> guard(forcedLock);
    if (!handleForced) return false;
    // A forced handle serves one registration; the next one finds none unless another is forced.
    handleForced = false;
    handle = forcedHandle;
    return true;
}

void forceHandle(uint32_t handle)
{
    std::lock_guard<std::mutex> guard(forcedLock);
    handleForced = true;
    forcedHandle = handle;
}
}
