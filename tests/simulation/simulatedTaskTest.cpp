// The simulation's task operations as a host's library meets them: the state machine, the
// task's own clock, the sample-clock wait and its counted mutex.
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskOperations.h"
#include "qxzrtfu/taskSimulationControl.h"
#include "qxzrtfu/taskStorage.h"
#include "qxtrazu/statusControl.h"
#include "simulation/sampleClockTiming.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace nQXVUNA100;
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;

// One watchdog task, "sim", on the clock that never sleeps, so waits move the task's time and not
// the test's. The member status is shared by the calls of a test: after an expected error a test
// releases it and sets its code to 0 before using it again.
class SimulatedTask : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXZRTFUControl::reset();
        nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::neverSleeps);
        // Taken after the reset and before the task exists, as the base for the leak check in
        // TearDown.
        implementations = nQXTRAZUControl::liveImplementations();
        tString name(u"sim");
        CreateWatchdogTimerTask(&task, name, tString(u"Dev1"), nullptr, tCreateTaskFlag(4), status);
        ASSERT_EQ(status.getCode(), 0);
        ASSERT_NE(task, nullptr);
    }
    void TearDown() override
    {
        // The shared status may still hold an error's implementation, and it must go before the
        // count is compared. A test that keeps another status has to release that one itself.
        status.releaseImplementation();
        nQXZRTFUControl::reset();
        EXPECT_EQ(nQXTRAZUControl::liveImplementations(), implementations);
    }

    // The task's code after `action`, and its state.
    int32_t control(uint32_t action, uint32_t& changed)
    {
        // A status of its own, so an expected failure does not reach the next call through the
        // shared one.
        tStatus2 s;
        MAPIControl130(task, action, changed, s);
        const int32_t code = s.getCode();
        s.releaseImplementation();
        return code;
    }
    std::string state() { return nQXZRTFUControl::taskState(u"sim"); }

    int64_t implementations = 0;
    tTask* task = nullptr;
    tStatus2 status;
};

TEST_F(SimulatedTask, ControlActionsMoveTheTaskThroughItsStates)
{
    struct Step
    {
        uint32_t action;
        int32_t code;
        uint32_t changed;
        const char* state;
    };
    // The steps run on one task and each starts from the state the one before it left, so their
    // order matters. Repeating a verify or a stop succeeds with nothing changed, a commit may skip
    // the reserve, and a running task refuses a start or an unreserve. An abort goes back further
    // than a stop, to verified.
    const Step steps[] = {
        {kActionVerify, 0, 1, "verified"},   {kActionVerify, 0, 0, "verified"},
        {kActionReserve, 0, 1, "reserved"},  {kActionCommit, 0, 1, "committed"},
        {kActionUnreserve, 0, 1, "verified"}, {kActionCommit, 0, 1, "committed"},
        {kActionStart, 0, 1, "running"},     {kActionStart, -209001, 7, "running"},
        {kActionUnreserve, -209001, 7, "running"}, {kActionStop, 0, 1, "committed"},
        {kActionStop, 0, 0, "committed"},    {kActionStart, 0, 1, "running"},
        {kActionAbort, 0, 1, "verified"},    {99, -209003, 7, "verified"},
    };
    for (const Step& step : steps)
    {
        uint32_t changed = 7;  // an error leaves it alone
        EXPECT_EQ(control(step.action, changed), step.code) << step.action;
        EXPECT_EQ(changed, step.changed) << step.action;
        EXPECT_EQ(state(), step.state) << step.action;
    }
}

TEST_F(SimulatedTask, AFiniteTaskFinishesOnItsOwnClock)
{
    // 500 samples at 1 kHz: done after half a second of the task's clock.
    ASSERT_EQ(simulationTiming::configureSampleClock(task, QXZRTFU_ACQUISITION_FINITE, 1000, 500), 0);
    uint32_t result = 9;
    MAPIIsTaskDone(task, 0, result, status);
    EXPECT_EQ(result, 1u);  // not started: nothing left to do
    ASSERT_EQ(control(kActionStart, result), 0);

    // 0.2 s of the half second needed: the wait fails, but the task's clock has moved and the task
    // is still running.
    MAPIWaitUntilDone(task, 0.2, status);
    EXPECT_EQ(status.getCode(), -209004);  // timed out
    status.releaseImplementation();
    status._code = 0;
    MAPIIsTaskDone(task, 0, result, status);
    EXPECT_EQ(result, 0u);
    // A negative limit waits without end, which a finite task allows since it finishes.
    MAPIWaitUntilDone(task, -1, status);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(state(), "done");
    MAPIIsTaskDone(task, 0, result, status);
    EXPECT_EQ(result, 1u);

    // Polling alone gets there too: each question lets a millisecond pass.
    ASSERT_EQ(control(kActionStop, result), 0);
    ASSERT_EQ(control(kActionStart, result), 0);
    int questions = 0;
    // A restart begins the half second anew, so at a millisecond a question the 500th answers
    // done. The limit of 1000 ends the loop if the clock stands still.
    for (result = 0; result == 0 && questions < 1000; ++questions)
        MAPIIsTaskDone(task, 0, result, status);
    EXPECT_EQ(questions, 500);
}

TEST_F(SimulatedTask, ATaskThatNeverFinishesRefusesAWaitWithoutLimit)
{
    ASSERT_EQ(simulationTiming::configureSampleClock(task, QXZRTFU_ACQUISITION_CONTINUOUS, 100, 0), 0);
    uint32_t result = 0;
    ASSERT_EQ(control(kActionStart, result), 0);
    // A negative number, infinity and NaN all count as no limit. A continuous task would never end
    // such a wait, so it is refused with an error and the task runs on.
    for (double noLimit : {-1.0, HUGE_VAL, double(NAN)})
    {
        tStatus2 waited;
        MAPIWaitUntilDone(task, noLimit, waited);
        EXPECT_EQ(waited.getCode(), -209005) << noLimit;
        waited.releaseImplementation();
    }
    EXPECT_EQ(state(), "running");
    EXPECT_EQ(nQXZRTFUControl::taskClockSeconds(u"sim"), 0);  // the task's clock did not move
}

TEST_F(SimulatedTask, SampleClockWaitsNeedARunningClockedTaskAndKeepTime)
{
    ASSERT_EQ(task->getWaitForNextSampleClockExpert(), nullptr);
    // Makes the next initialization fail, which must leave the task without an expert. The call
    // after it succeeds, so the failure holds for one call.
    nQXZRTFUControl::failCall("initializeWaitForNextSampleClockExperttInterface", {});
    task->initializeWaitForNextSampleClockExperttInterface(status);
    EXPECT_EQ(status.getCode(), -200000);
    EXPECT_EQ(task->getWaitForNextSampleClockExpert(), nullptr);
    status.releaseImplementation();
    status._code = 0;
    task->initializeWaitForNextSampleClockExperttInterface(status);
    iWaitForNextSampleClockExpert* wait = task->getWaitForNextSampleClockExpert();
    ASSERT_NE(wait, nullptr);

    uint32_t late = 0;
    wait->wait(1, &late, status);
    EXPECT_EQ(status.getCode(), -209002);  // not running
    status.releaseImplementation();
    status._code = 0;

    uint32_t changed = 0;
    ASSERT_EQ(control(kActionStart, changed), 0);
    // Running is not enough: before a sample clock is configured there is nothing to wait for, and
    // the code differs from that of a stopped task.
    wait->wait(1, &late, status);
    EXPECT_EQ(status.getCode(), -209006);  // on demand: no sample clock
    status.releaseImplementation();
    status._code = 0;

    ASSERT_EQ(control(kActionStop, changed), 0);
    ASSERT_EQ(simulationTiming::configureSampleClock(task, QXZRTFU_ACQUISITION_HW_TIMED_SINGLE_POINT,
                                                    10, 0),
              0);
    ASSERT_EQ(control(kActionStart, changed), 0);
    // At 10 Hz the first clock comes after 0.1 s, twice this limit.
    wait->wait(0.05, &late, status);  // the next clock is 0.1 s away
    EXPECT_EQ(status.getCode(), -209004);
    status.releaseImplementation();
    status._code = 0;
    // Scripts the late count for the next wait, whose limit of 1 s is long enough to reach a
    // clock.
    nQXZRTFUControl::setNextResult("waitForNextSampleClock", 3);
    wait->wait(1, &late, status);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(late, 3u);
}

TEST_F(SimulatedTask, TheCountedMutexCountsItsUsersAndItsHolders)
{
    tTaskSyncManager& manager = tTaskSyncManager::getInstance();
    tMutexWrapper* wrapper = manager.getTaskMutex(task, status);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(manager.getTaskMutex(task, status), wrapper);  // one per task
    // Each request for the mutex counts as a use, though both return the same wrapper.
    EXPECT_EQ(wrapper->_useCount.load(), 2);
    EXPECT_EQ(manager.getTaskMutex(nullptr, status), nullptr);
    EXPECT_EQ(status.getCode(), -200088);

    // A signal given before the wait is not lost; a wait with a limit gives up without one.
    wrapper->_waitObject->signal();
    EXPECT_TRUE(wrapper->_waitObject->wait());
    // The wait before used up the one signal, so with a limit of 0 this one returns false.
    EXPECT_FALSE(wrapper->_waitObject->wait(0));
}

TEST_F(SimulatedTask, WatchdogActionsAreForWatchdogTasksOnly)
{
    WatchdogControl1620(task, kWatchdogClearExpiration, 0, status);
    EXPECT_EQ(status.getCode(), 0);
    WatchdogControl1620(task, 2, 0, status);
    EXPECT_EQ(status.getCode(), -209003);
    status.releaseImplementation();
    status._code = 0;

    tTask* scanlist = nullptr;
    tString name(u"scan");
    MAPICreateSwitchScanlist(&scanlist, name, tString(u"sw/ch0->com0"), nullptr,
                             tCreateTaskFlag(4), status);
    ASSERT_NE(scanlist, nullptr);
    // The action is a valid one, so the refusal is due to the kind of task; above, action 2 was
    // refused on a watchdog task with another code.
    WatchdogControl1620(scanlist, kWatchdogRestartTimer, 0, status);
    EXPECT_EQ(status.getCode(), -209007);
}

TEST_F(SimulatedTask, TimestampsComeFromTheTasksStartOrFromAScript)
{
    // The fraction comes first, so the 2 is the seconds that the failed call must leave.
    tKQTimeAbsolute time{1, 2};
    MAPIWaitForValidTimestamp(task, nQXZRTA100::tTimestampEvent(0), 1, time, status);
    EXPECT_EQ(status.getCode(), -209002);
    EXPECT_EQ(time.seconds, 2);  // left alone
    status.releaseImplementation();
    status._code = 0;

    uint32_t changed = 0;
    ASSERT_EQ(control(kActionStart, changed), 0);
    MAPIWaitForValidTimestamp(task, nQXZRTA100::tTimestampEvent(0), 1, time, status);
    // The start time of a task whose clock has not moved: whole seconds and no fraction.
    EXPECT_EQ(time.seconds, 3849638400);
    EXPECT_EQ(time.fractionalSeconds, 0u);
    // The scripted time replaces the task's own and comes through unchanged, even with negative
    // seconds.
    nQXZRTFUControl::setNextTimestamp({0x0102030405060708u, -5});
    MAPIWaitForValidTimestamp(task, nQXZRTA100::tTimestampEvent(3), 1, time, status);
    EXPECT_EQ(time.fractionalSeconds, 0x0102030405060708u);
    EXPECT_EQ(time.seconds, -5);
}
}
