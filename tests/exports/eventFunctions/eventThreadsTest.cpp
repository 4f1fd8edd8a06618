// The event exports across threads: callbacks that unregister themselves or destroy their own
// task, a destroy or an unregister from the host while callbacks run, and many tasks driven
// from several host threads at once.
#include "eventTaskFixture.h"
#include "support/boundedWait.h"

#include <chrono>
#include <thread>

namespace
{
using qxevents::Done;
using qxevents::EveryN;
using qxevents::Signal;
using qxwait::eventually;

// The recorders here are locals of the tests, so they die before TearDown destroys the remaining
// tasks. Each test therefore has to unregister its events or destroy the task itself before it
// returns. A task destroyed by a test must also be forgotten, or TearDown would destroy it a
// second time.
class EventThreads : public EventTask
{
protected:
    // Waits for the end of the task first and then for its events, since callbacks may still be
    // running when the task is done.
    void finish(qxzertaQOR_Task* t, const std::u16string& name)
    {
        qxhost::HostStatusRecord status;
        qxzertaQOR_waitUntilTaskDone(t, 10, status);
        ASSERT_EQ(status.status.code, 0) << status.text();
        ASSERT_TRUE(nQXZRTFUControl::awaitTaskEvents(name, 10));
    }
};

TEST_F(EventThreads, ACallbackThatUnregistersItselfAtItsThirdEventGetsExactlyThree)
{
    EveryN everyN;
    uint64_t handle = 0;
    int32_t inner = 1;
    everyN.during = [&](size_t n) {
        if (n != 3) return;
        qxhost::HostStatusRecord status;
        qxzertaQOR_unregisterEvent(task, handle, status);
        inner = status.status.code;
        everyN.closed = true;
    };
    qxhost::HostStatusRecord status;
    handle = qxzertaQOR_registerEveryNSamplesEvent(task, kAcquiredEveryN, 10, 0, everyN.object, status);
    time(u"t", 1000, 100);
    start(task);
    finish(task, u"t");
    EXPECT_EQ(inner, 0);
    ASSERT_EQ(everyN.count(), 3u);
    EXPECT_EQ(everyN.invokes[2].second, 30u);
    EXPECT_EQ(everyN.afterClose, 0);
    EXPECT_EQ(everyN.released, 1);  // once its own invoke had returned
    EXPECT_EQ(nQXZRTFUControl::liveEventActions(), 0);
}

TEST_F(EventThreads, ACallbackMayDestroyItsOwnTaskFromEveryNAndFromDone)
{
    for (bool fromDone : {false, true})
    {
        SCOPED_TRACE(fromDone ? "done" : "every-N");
        EveryN everyN;
        Done done;
        qxhost::HostStatusRecord status;
        qxzertaQOR_Task* own = makeTask("own", status);
        std::atomic<int32_t> inner{1};
        auto destroy = [&](size_t) {
            qxhost::HostStatusRecord destroyed;
            qxzertaQOR_destroyTask(own, destroyed);
            everyN.closed = done.closed = true;
            inner = destroyed.status.code;
        };
        (fromDone ? done.during : everyN.during) = [&](size_t n) {
            if (fromDone || n == 2) destroy(n);
        };
        done.writesCode = -5;  // the task's status stays valid until the callback returns
        qxzertaQOR_registerEveryNSamplesEvent(own, kAcquiredEveryN, 1, 0, everyN.object, status);
        qxzertaQOR_registerDoneEvent(own, 0, done.object, status);
        ASSERT_EQ(status.status.code, 0) << status.text();
        time(u"own", 1000, fromDone ? 4 : 50);
        start(own);
        forget(own);
        ASSERT_TRUE(nQXZRTFUControl::advanceTask(u"own", fromDone ? 4 : 50));
        ASSERT_TRUE(eventually([&] { return inner != 1 && nQXZRTFUControl::liveEventActions() == 0; },
                               "the task destroyed from its callback and its actions gone"));
        EXPECT_EQ(inner, 0);
        EXPECT_EQ(everyN.count(), fromDone ? 4u : 2u);
        EXPECT_EQ(done.count(), fromDone ? 1u : 0u);
        EXPECT_EQ(everyN.afterClose + done.afterClose, 0);
        EXPECT_EQ(nQXZRTFUControl::liveTask(u"own"), nullptr);
        EXPECT_EQ(everyN.released, 1);
        EXPECT_EQ(done.released, 1);
    }
}

TEST_F(EventThreads, ADestroyWhileCallbacksSleepReturnsAfterThemAndNoneStartsAfterIt)
{
    EveryN everyN;
    Signal signal;
    everyN.sleepMicroseconds = signal.sleepMicroseconds = 2000;
    qxhost::HostStatusRecord status;
    qxzertaQOR_registerEveryNSamplesEvent(task, kAcquiredEveryN, 2, 0, everyN.object, status);
    qxzertaQOR_registerSignalEvent(task, QXZRTFU_SIGNAL_SAMPLE_CLOCK, 0, signal.object, status);
    time(u"t", 1000, 1000);
    start(task);
    ASSERT_TRUE(nQXZRTFUControl::advanceTask(u"t", 1000));
    ASSERT_TRUE(eventually([&] { return signal.count() + everyN.count() >= 3; }, "three callbacks"));
    qxzertaQOR_destroyTask(task, status);
    everyN.closed = signal.closed = true;
    forget(task);
    EXPECT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(everyN.running + signal.running, 0);
    EXPECT_EQ(everyN.released, 1);
    EXPECT_EQ(signal.released, 1);
    const size_t seen = everyN.count() + signal.count();
    EXPECT_LT(seen, 1500u);  // the destroy dropped what was still queued
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(everyN.count() + signal.count(), seen);
    EXPECT_EQ(everyN.afterClose + signal.afterClose, 0);
}

TEST_F(EventThreads, NoCallbackRunsOnceAnUnregisterRacingTheFiringReturns)
{
    time(u"t", 1e6, uint64_t{1} << 40);  // long enough never to end here
    qxhost::HostStatusRecord status;
    uint8_t changed = 0;
    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE(round);
        EveryN everyN;
        const uint64_t handle =
            qxzertaQOR_registerEveryNSamplesEvent(task, kAcquiredEveryN, 1, 0, everyN.object, status);
        ASSERT_EQ(status.status.code, 0) << status.text();
        qxzertaQOR_controlTask(task, 0, &changed, status);
        std::atomic<bool> stop{false};
        std::thread clock([&] {
            while (!stop) nQXZRTFUControl::advanceTask(u"t", 3);
        });
        const bool came = eventually([&] { return everyN.count() > size_t(round % 5); },
                                     "the callbacks of this round");
        qxzertaQOR_unregisterEvent(task, handle, status);
        everyN.closed = true;
        EXPECT_EQ(status.status.code, 0) << status.text();
        EXPECT_EQ(everyN.running, 0);
        EXPECT_EQ(everyN.released, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stop = true;
        clock.join();
        EXPECT_EQ(everyN.afterClose, 0);
        qxzertaQOR_controlTask(task, 1, &changed, status);
        if (!came) return;  // one lost round is enough: the others would wait as long
    }
}

TEST_F(EventThreads, SixteenTasksFromFourThreadsEachGetTheirEventsInOrder)
{
    constexpr int kTasks = 16, kThreads = 4;
    constexpr uint64_t kSamples = 500;
    constexpr uint32_t kN = 7;
    struct tSubject
    {
        qxzertaQOR_Task* task = nullptr;
        std::u16string name;
        EveryN everyN;
        Done done;
        Signal signal;
    };
    std::vector<tSubject> subjects(kTasks);
    for (int i = 0; i < kTasks; ++i)
    {
        qxhost::HostStatusRecord status;
        const std::string name = "m" + std::to_string(i);
        subjects[i].task = makeTask(name.c_str(), status);
        subjects[i].name.assign(name.begin(), name.end());
        ASSERT_EQ(status.status.code, 0) << status.text();
    }
    std::vector<std::thread> hosts;
    for (int h = 0; h < kThreads; ++h)
        hosts.emplace_back([&, h] {
            for (int i = h; i < kTasks; i += kThreads)
            {
                tSubject& s = subjects[i];
                qxhost::HostStatusRecord status;
                qxzertaQOR_registerEveryNSamplesEvent(s.task, kAcquiredEveryN, kN, 0, s.everyN.object, status);
                qxzertaQOR_registerSignalEvent(s.task, QXZRTFU_SIGNAL_SAMPLE_CLOCK, 0, s.signal.object, status);
                qxzertaQOR_registerDoneEvent(s.task, 0, s.done.object, status);
                EXPECT_EQ(status.status.code, 0) << status.text();
                time(s.name, 1000, kSamples);
                start(s.task);
                qxzertaQOR_waitUntilTaskDone(s.task, -1, status);
                EXPECT_TRUE(nQXZRTFUControl::awaitTaskEvents(s.name, 10));
                qxzertaQOR_destroyTask(s.task, status);
                EXPECT_EQ(status.status.code, 0) << status.text();
            }
        });
    for (std::thread& host : hosts) host.join();
    for (tSubject& s : subjects) forget(s.task);
    for (tSubject& s : subjects)
    {
        SCOPED_TRACE(std::string(s.name.begin(), s.name.end()));
        ASSERT_EQ(s.everyN.count(), kSamples / kN);
        for (size_t k = 0; k < s.everyN.invokes.size(); ++k)
            ASSERT_EQ(s.everyN.invokes[k].second, (k + 1) * kN);
        ASSERT_EQ(s.signal.count(), kSamples);
        for (size_t k = 0; k < s.signal.invokes.size(); ++k)
            ASSERT_EQ(s.signal.invokes[k].first, k + 1);
        EXPECT_EQ(s.done.count(), 1u);
        for (auto* counts : {&s.everyN.acquired, &s.signal.acquired, &s.done.acquired})
            EXPECT_EQ(*counts, 1);
        EXPECT_EQ(s.everyN.released + s.signal.released + s.done.released, 3);
    }
}
}
