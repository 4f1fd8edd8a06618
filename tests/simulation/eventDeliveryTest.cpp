// The simulation's task events: handles and refusals of the registrations, what fires in
// which order on the task's clock, done events and their status, and who owns the actions.
#include "simulatedTaskFixture.h"

#include "qxzrtfu/eventControl.h"
#include "qxzrtfu/eventOperations.h"
#include "qxzrtfu/simulationErrors.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/timingOperations.h"
#include "qxtrazu/tStatus2Description.h"
#include "support/boundedWait.h"

#include <mutex>
#include <thread>
#include <string>
#include <vector>

namespace
{
using nQXTRAZ100::tStatus2;
using nQXVUNA100::tTask;

// Every event an action saw, as "<kind> <values>", in arrival order, shared by the actions of
// one test; each action counts its deletions.
struct tJournal
{
    // Events can arrive while the test body runs. Reading `events` without the lock is for after
    // settle() or a reset; while more may still come, the reader must hold it.
    std::mutex lock;
    std::vector<std::string> events;
    int deleted = 0;
    void add(const std::string& event)
    {
        std::lock_guard<std::mutex> guard(lock);
        events.push_back(event);
    }
};

struct tEveryN final : nQXVUNA100::iEveryNSamplesEventAction
{
    explicit tEveryN(tJournal& j) : journal(j) {}
    ~tEveryN() override { ++journal.deleted; }
    void onEveryNSamples(const uint64_t& type, const uint64_t& samples) override
    {
        // The type is printed in decimal: 0x3124 reads as n12580 and 0x3125 as n12581 in the
        // expected lists. `samples` is the total since the start, not the interval.
        journal.add("n" + std::to_string(type) + " " + std::to_string(samples));
    }
    tJournal& journal;
};

struct tSignal final : nQXVUNA100::iSignalEventAction
{
    explicit tSignal(tJournal& j) : journal(j) {}
    ~tSignal() override { ++journal.deleted; }
    void onSignal(const uint64_t& clock) override { journal.add("s " + std::to_string(clock)); }
    tJournal& journal;
};

// The options of the registration decide which method runs, and the journal tells them apart:
// "done" without a status, "done <code>" with one. A nonzero `writes` is put into the status that
// came with the event.
struct tDone final : nQXVUNA100::iDoneEventAction
{
    explicit tDone(tJournal& j, int32_t write = 0) : journal(j), writes(write) {}
    ~tDone() override { ++journal.deleted; }
    void onDone() override { journal.add("done"); }
    void onDoneWithStatus(tStatus2& status) override
    {
        journal.add("done " + std::to_string(status.getCode()));
        if (writes != 0) status.setCodeOnly(writes);
    }
    tJournal& journal;
    int32_t writes;
};

// The helpers register actions on the fixture's task and reduce the status to its code. An action
// that a registration accepts belongs to the simulation, which deletes it on unregistering or
// reset; a refused one stays the caller's. Actions refer to `journal`, so they must be gone before
// the fixture is.
class SimulatedEvents : public SimulatedTiming
{
protected:
    // The one place these tests give a task its timing: finite or continuous at `rate`.
    static void time(tTask* t, double rate, uint64_t samples,
                     int32_t mode = QXZRTFU_ACQUISITION_FINITE)
    {
        tStatus2 status;
        nQXVUNA100::MAPICfgSampClkTiming(t, nQXZRTS100::tString(), rate,
                                         nQXVUNA100::tEdge(QXZRTFU_EDGE_RISING),
                                         nQXVUNA100::tAcquisitionType(mode), samples, status);
        ASSERT_EQ(codeOf(status), 0);
    }
    // A refusal gives handle 0, and its code is handed out through `code`; a test that passes none
    // can tell a refusal just by the handle. A type other than the acquired one goes to the
    // transferred registration.
    uint32_t everyN(int32_t type, uint32_t n, nQXVUNA100::iEveryNSamplesEventAction* action,
                    int32_t* code = nullptr)
    {
        tStatus2 status;
        const uint32_t handle =
            type == nQXVUNA100::kEventEveryNSamplesAcquiredIntoBuffer
                ? nQXVUNA100::registerEveryNSamplesAcqIntoBufferEvent(*task, n, action, 0, status)
                : nQXVUNA100::registerEveryNSamplesTransferredFromBufferEvent(*task, n, action, 0,
                                                                              status);
        const int32_t got = codeOf(status);
        if (code != nullptr) *code = got;
        return handle;
    }
    uint32_t signal(nQXVUNA100::iSignalEventAction* action, int32_t id = QXZRTFU_SIGNAL_SAMPLE_CLOCK,
                    int32_t* code = nullptr)
    {
        tStatus2 status;
        const uint32_t handle = nQXVUNA100::registerSignalEvent(*task, id, action, 0, status);
        const int32_t got = codeOf(status);
        if (code != nullptr) *code = got;
        return handle;
    }
    // Checks for success itself, so it does not suit a registration that should be refused.
    uint32_t done(nQXVUNA100::iDoneEventAction* action, uint32_t options = 0)
    {
        tStatus2 status;
        const uint32_t handle = nQXVUNA100::registerDoneStatusEvent(*task, action, options, status);
        EXPECT_EQ(codeOf(status), 0);
        return handle;
    }
    int32_t unregister(int32_t type)
    {
        tStatus2 status;
        nQXVUNA100::unregisterEvent(*task, type, status);
        return codeOf(status);
    }
    // Waits until the events due so far have been delivered, so that the journal can be compared.
    // It finds the task by its name, "t", so the task must still exist.
    void settle() { ASSERT_TRUE(nQXZRTFUControl::awaitTaskEvents(u"t", 10)); }

    tJournal journal;
};

TEST_F(SimulatedEvents, HandlesStartAtOneAndARefusedActionStaysWithTheCaller)
{
    EXPECT_EQ(everyN(0x3124, 10, new tEveryN(journal)), 1u);
    EXPECT_EQ(everyN(0x3125, 10, new tEveryN(journal)), 2u);
    EXPECT_EQ(signal(new tSignal(journal)), 3u);
    EXPECT_EQ(done(new tDone(journal)), 4u);
    EXPECT_EQ(nQXZRTFUControl::liveEventActions(), 4);

    // Each refusal: no handle, the caller's action untouched (deleted here by the test).
    tEveryN second(journal), zero(journal);
    tSignal unknown(journal);
    int32_t code = 0;
    EXPECT_EQ(everyN(0x3124, 10, &second, &code), 0u);
    EXPECT_EQ(code, nQXZRTFU::kErrorEventAlreadyRegistered);
    // 0x311F is the signal's type. With its place free, the refusal of signal 7 is about the
    // signal and not about a second registration. Unregistering 0x3125 does the same for the zero
    // count.
    ASSERT_EQ(unregister(0x311F), 0);
    EXPECT_EQ(signal(&unknown, 7, &code), 0u);
    EXPECT_EQ(code, nQXZRTFU::kErrorUnknownSignal);
    ASSERT_EQ(unregister(0x3125), 0);
    EXPECT_EQ(everyN(0x3125, 0, &zero, &code), 0u);
    EXPECT_EQ(code, nQXZRTFU::kErrorInvalidEventCount);
    nQXZRTFUControl::tFailure late;
    // The failure strikes after the registration has done its work, so that work has to be undone:
    // the action stays the caller's and the type is free again, as the successful registration
    // further down needs.
    late.when = nQXZRTFUControl::tWhen::afterWork;
    nQXZRTFUControl::failCall("registerSignalEvent", late);
    EXPECT_EQ(signal(&unknown, QXZRTFU_SIGNAL_SAMPLE_CLOCK, &code), 0u);
    EXPECT_EQ(code, late.code);
    EXPECT_EQ(journal.deleted, 2);  // the two unregistered, nothing refused

    EXPECT_EQ(unregister(0x3125), nQXZRTFU::kErrorEventNotRegistered);
    EXPECT_EQ(unregister(0x1234), nQXZRTFU::kErrorEventNotRegistered);
    // The largest 32-bit value is still a good handle; 0 is the one that means refused.
    nQXZRTFUControl::forceNextEventHandle(0xFFFFFFFF);
    EXPECT_EQ(signal(new tSignal(journal)), 0xFFFFFFFFu);
    tSignal refused(journal);
    EXPECT_EQ(signal(&refused), 0u);  // one registration a type
    nQXZRTFUControl::reset();
    EXPECT_EQ(nQXZRTFUControl::liveEventActions(), 0);
    // Two from unregistering and three from the reset: the 0x3124 action, the done action and the
    // last signal. The locals are destroyed after this line.
    EXPECT_EQ(journal.deleted, 5);
}

TEST_F(SimulatedEvents, EventsFollowTheTasksProgressInOrder)
{
    time(task, 1000, 10);
    // 0x3125 is registered first, yet at sample 4 it comes after 0x3124: the order within a sample
    // does not follow registration. The sample counts come before the signal of the same sample.
    everyN(0x3125, 4, new tEveryN(journal));
    everyN(0x3124, 2, new tEveryN(journal));
    signal(new tSignal(journal));
    done(new tDone(journal));
    ASSERT_EQ(control(nQXVUNA100::kActionStart), 0);
    settle();
    EXPECT_TRUE(journal.events.empty());  // nothing acquired yet on this clock

    ASSERT_TRUE(nQXZRTFUControl::advanceTask(u"t", 4));
    settle();
    EXPECT_EQ(journal.events, (std::vector<std::string>{"s 1", "n12580 2", "s 2", "s 3",
                                                        "n12580 4", "n12581 4", "s 4"}));
    journal.events.clear();
    tStatus2 status;
    // On this clock the wait itself takes the run from sample 4 to its end at 10. The interval of
    // 4 does not divide 10, so 0x3125 fires at 8 and not again; done comes last.
    nQXVUNA100::MAPIWaitUntilDone(task, -1, status);
    ASSERT_EQ(codeOf(status), 0);
    settle();
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"s 5", "n12580 6", "s 6", "s 7", "n12580 8", "n12581 8",
                                        "s 8", "s 9", "n12580 10", "s 10", "done 0"}));
    // 7 events up to sample 4 and 11 after it; clearing the journal does not touch this count.
    EXPECT_EQ(nQXZRTFUControl::deliveredEvents(u"t"), 18u);

    // A second run starts the counts again.
    journal.events.clear();
    ASSERT_EQ(control(nQXVUNA100::kActionStop), 0);
    ASSERT_EQ(control(nQXVUNA100::kActionStart), 0);
    ASSERT_TRUE(nQXZRTFUControl::advanceTask(u"t", 2));
    settle();
    EXPECT_EQ(journal.events, (std::vector<std::string>{"s 1", "n12580 2", "s 2"}));
}

TEST_F(SimulatedEvents, DoneComesOncePerFiniteEndAndNeverAfterAStopOrAbort)
{
    time(task, 1000, 5);
    done(new tDone(journal), QXZRTFU_DONE_EVENT_WITHOUT_STATUS | 1);
    for (uint32_t end : {nQXVUNA100::kActionStop, nQXVUNA100::kActionAbort})
    {
        ASSERT_EQ(control(nQXVUNA100::kActionStart), 0);
        // Four of five samples: each of these runs is cut off before its end.
        ASSERT_TRUE(nQXZRTFUControl::advanceTask(u"t", 4));
        ASSERT_EQ(control(end), 0);
        settle();
    }
    EXPECT_TRUE(journal.events.empty());
    ASSERT_EQ(control(nQXVUNA100::kActionStart), 0);
    uint32_t finished = 0;
    tStatus2 status;
    // Nothing else moves the task here: asking advances this clock. The asks that follow the end
    // must not bring a second done.
    for (int i = 0; i < 10; ++i) nQXVUNA100::MAPIIsTaskDone(task, 0, finished, status);
    ASSERT_EQ(finished, 1u);
    settle();
    EXPECT_EQ(journal.events, std::vector<std::string>{"done"});
}

TEST_F(SimulatedEvents, ARunTimeErrorStopsTheTaskAndReachesItsDoneEvent)
{
    time(task, 1000, 0, QXZRTFU_ACQUISITION_CONTINUOUS);
    everyN(0x3124, 3, new tEveryN(journal));
    done(new tDone(journal, -77));
    ASSERT_EQ(control(nQXVUNA100::kActionStart), 0);
    // Seven samples give events at 3 and 6; the next would be at 9, after the error.
    ASSERT_TRUE(nQXZRTFUControl::advanceTask(u"t", 7));
    nQXTRAZ100::tJSONStatusDescription description;
    int32_t made = 0;
    description.setJSON(R"({"why":"overrun"})", made);
    nQXZRTFUControl::tFailure failure;
    failure.code = -200279;
    failure.description = &description;
    ASSERT_TRUE(nQXZRTFUControl::failRunningTask(u"t", failure));
    EXPECT_FALSE(nQXZRTFUControl::advanceTask(u"t", 7));
    settle();
    EXPECT_EQ(journal.events, (std::vector<std::string>{"n12580 3", "n12580 6", "done -200279"}));
    // The action's error does not override the one already there; the description stays.
    tStatus2 kept;
    ASSERT_TRUE(nQXZRTFUControl::copyTaskStatus(u"t", kept));
    // The task's status ends with -77, the code the done action put in place of the -200279 it was
    // given.
    EXPECT_EQ(kept.getCode(), -77);
    kept.releaseImplementation();
}

TEST_F(SimulatedEvents, OnTheWallClockATaskThatRunsDeliversWithoutBeingAsked)
{
    nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::wallClock);
    time(task, 1000, 50);
    everyN(0x3124, 10, new tEveryN(journal));
    done(new tDone(journal));
    ASSERT_EQ(control(nQXVUNA100::kActionStart), 0);
    // 50 samples at 1000 a second last 50 ms and give five counts and one done. The condition
    // takes the lock because events may arrive while it is being polled.
    EXPECT_TRUE(qxwait::eventually(
        [&] {
            std::lock_guard<std::mutex> guard(journal.lock);
            return journal.events.size() == 6;
        },
        "the six events of 50 ms of samples"));
    std::lock_guard<std::mutex> guard(journal.lock);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"n12580 10", "n12580 20", "n12580 30",
                                                        "n12580 40", "n12580 50", "done 0"}));
}

// A done action that destroys its own task: the destroy returns at once, the action is
// deleted after it returns, and reset finds no thread left.
struct tSelfDestroying final : nQXVUNA100::iDoneEventAction
{
    tSelfDestroying(tJournal& j, tTask* t) : journal(j), task(t) {}
    ~tSelfDestroying() override { ++journal.deleted; }
    void onDone() override {}
    void onDoneWithStatus(tStatus2& status) override
    {
        // The destroy gets a status of its own; the one passed in belongs to the event.
        tStatus2 destroyed;
        nQXVUNA100::MAPIDestroyTask(task, nullptr, destroyed);
        // This still uses the action's members, which is why the action must not be deleted before
        // the call returns.
        journal.add("destroyed " + std::to_string(destroyed.getCode()));
        status.setCodeOnly(-1);  // still valid: it outlives the task until this returns
    }
    tJournal& journal;
    tTask* task;
};

TEST_F(SimulatedEvents, AnActionMayDestroyItsOwnTask)
{
    time(task, 1000, 3);
    tStatus2 status;
    nQXVUNA100::registerDoneStatusEvent(*task, new tSelfDestroying(journal, task), 0, status);
    ASSERT_EQ(control(nQXVUNA100::kActionStart), 0);
    // The third sample ends the run, and its done event destroys the task.
    ASSERT_TRUE(nQXZRTFUControl::advanceTask(u"t", 3));
    // Polls the count of actions instead of calling settle(), which looks for the task by a name
    // that may be gone by now.
    EXPECT_TRUE(qxwait::eventually([] { return nQXZRTFUControl::liveEventActions() == 0; },
                                   "the self-destroying action deleted"));
    EXPECT_EQ(nQXZRTFUControl::liveEventActions(), 0);
    EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
    nQXZRTFUControl::reset();
    EXPECT_EQ(journal.events, std::vector<std::string>{"destroyed 0"});
    // Exactly one: the reset finds nothing left to delete a second time.
    EXPECT_EQ(journal.deleted, 1);
}
}
