// Signal-event observers on the event threads: each ticks once per sample clock of its task
// while tasks run side by side, one removed while its task runs is gone at once, and a
// destroyed task takes its observers with it.
#include "schedulerActions.h"
#include "../eventFunctions/eventTaskFixture.h"

#include "qxzrtfu/timedLoopControl.h"
#include "support/boundedWait.h"

#include <string>
#include <thread>
#include <vector>

namespace
{
using qxtiming::CAction;

// Observers are hung on tasks through a timing source and read back through the control interface.
// The exports take the task's handle while the control calls find it by its UTF-16 name, so both
// must belong to the same task.
class ObserverThreads : public EventTask
{
protected:
    // A timing source with one observer on `t`; its identifier.
    uint32_t observe(qxzertaQOR_Task* t, CAction& action, qxzertaQOR_TimingSource*& source)
    {
        qxhost::HostStatusRecord status;
        source = qxzertaQOR_createTimingSource(t, status);
        // The action goes in before the observer is added, because the observer is built on it;
        // without one the add is refused with -50150 and returns 0.
        qxzertaQOR_setSchedulerAction(source, action.object(), status);
        const uint32_t id = qxzertaQOR_addSignalEventObserver(source, 1, status);
        EXPECT_EQ(status.status.code, 0) << status.text();
        return id;
    }
    static uint64_t ticks(const std::u16string& name, uint32_t id)
    {
        nQXZRTFUControl::tObserverView view;
        EXPECT_TRUE(nQXZRTFUControl::readObserver(name, id, view));
        return view.ticks;
    }
};

TEST_F(ObserverThreads, ObserversOnEightTasksFromFourThreadsTickWithTheirSampleClocks)
{
    constexpr int kTasks = 8;
    CAction actions[kTasks];
    qxzertaQOR_Task* made[kTasks];
    qxzertaQOR_TimingSource* sources[kTasks];
    uint32_t ids[kTasks];
    std::u16string names[kTasks];
    for (int i = 0; i < kTasks; ++i)
    {
        const std::string name = "loop" + std::to_string(i);
        names[i] = std::u16string(name.begin(), name.end());
        qxhost::HostStatusRecord status;
        made[i] = makeTask(name.c_str(), status);
        // The run lengths differ, from 100 samples for task 0 to 100 + 37 * 7 = 359 for task 7, so
        // a tick counted on the wrong task shows up as a wrong total.
        time(names[i], 1000, uint64_t(100 + 37 * i));
        ids[i] = observe(made[i], actions[i], sources[i]);
    }
    std::vector<std::thread> threads;
    for (int k = 0; k < 4; ++k)
        threads.emplace_back([&, k] {
            // Thread k takes tasks k and k + 4, thread 1 for example loop1 and loop5, so no two
            // threads share a task. As a thread waits for its first task before it starts its
            // second, at most four run at a time.
            for (int i = k; i < kTasks; i += 4)
            {
                qxhost::HostStatusRecord status;
                uint8_t changed = 0;
                qxzertaQOR_controlTask(made[i], 0, &changed, status);
                qxzertaQOR_waitUntilTaskDone(made[i], 10, status);
                EXPECT_EQ(status.status.code, 0) << status.text();
            }
        });
    for (std::thread& t : threads) t.join();
    for (int i = 0; i < kTasks; ++i)
    {
        SCOPED_TRACE(i);
        // A task being done does not yet mean that its ticks were delivered, since these come on
        // the event threads; the counts are read after this wait.
        ASSERT_TRUE(nQXZRTFUControl::awaitTaskEvents(names[i], 10));
        EXPECT_EQ(ticks(names[i], ids[i]), uint64_t(100 + 37 * i));
        qxhost::HostStatusRecord status;
        qxzertaQOR_destroyTimingSource(sources[i], status);
    }
}

TEST_F(ObserverThreads, AnInjectedRunTimeErrorReachesTheObserversAction)
{
    CAction action;
    qxzertaQOR_TimingSource* source = nullptr;
    observe(task, action, source);
    time(u"t", 1000, 10);
    // Lodged before the start, so that the run of 10 samples meets it.
    ASSERT_TRUE(nQXZRTFUControl::injectObserverError(u"t", -200279));
    start(task);
    qxhost::HostStatusRecord status;
    qxzertaQOR_waitUntilTaskDone(task, 10, status);
    ASSERT_TRUE(nQXZRTFUControl::awaitTaskEvents(u"t", 10));
    ASSERT_EQ(action.recorded.errors.size(), 1u);
    EXPECT_EQ(action.recorded.errors[0].first, -200279);
    qxzertaQOR_destroyTimingSource(source, status);
}

TEST_F(ObserverThreads, ARemovedObserverIsGoneAndADestroyedTaskTakesTheRest)
{
    // The wall clock: the task runs while the test removes.
    nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::wallClock);
    qxhost::HostStatusRecord status;
    qxzertaQOR_Task* running = makeTask("wall", status);
    CAction action;
    qxzertaQOR_TimingSource* source = nullptr;
    const uint32_t removed = observe(running, action, source);
    const uint32_t kept = qxzertaQOR_addSignalEventObserver(source, 1, status);
    // 100,000,000 samples at 10 kHz last 10,000 seconds, so the task cannot finish while the test
    // is still removing and counting.
    time(u"wall", 10000, 100000000);
    start(running);
    // The observer must have ticked at least once before it is removed; otherwise the test could
    // pass without a removal in mid-run.
    ASSERT_TRUE(qxwait::eventually([&] { return ticks(u"wall", removed) > 0; },
                                   "the first tick of the observer to remove"));
    qxzertaQOR_removeSignalEventObserver(source, removed, status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    // Deleted when remove returned: a later tick of it would touch freed memory.
    EXPECT_EQ(nQXZRTFUControl::liveSignalEventObservers(), 1);
    const uint64_t before = ticks(u"wall", kept);
    EXPECT_TRUE(qxwait::eventually([&] { return ticks(u"wall", kept) >= before + 3; },
                                   "three more ticks of the observer kept"));
    // Destroying the source leaves the kept observer with the task, so it is the destruction of
    // the task that brings the live count from 1 to 0.
    qxzertaQOR_destroyTimingSource(source, status);
    qxzertaQOR_destroyTask(running, status);
    forget(running);
    EXPECT_EQ(nQXZRTFUControl::liveSignalEventObservers(), 0);
}
}
