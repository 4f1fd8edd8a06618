// The library's wait for the next sample clock: the lazy wait interface and the per-task
// counted mutex that keeps waits on one task from overlapping.
#include "qxzertaQOR/waitForNextSampleClock.h"
#include "simulation/parkedSampleClockWait.h"
#include "simulation/sampleClockTiming.h"

#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskOperations.h"
#include "qxzrtfu/taskSimulationControl.h"
#include "qxzrtfu/tTaskSyncManager.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
using namespace nQXVUNA100;
using nQXTRAZ100::tStatus2;

// Runs waitForNextSampleClockLocked on one simulated task and checks how often the wait interface
// is initialized and whether the task's mutex counts return to zero. SetUp creates the task, gives
// it a sample clock, starts it and then fetches the mutex wrapper that tTaskSyncManager hands out
// for it. The tests read the counts straight from that wrapper, next to the call counts and the
// task clock of the framework control. The waits come from one thread, from four at once, and as a
// pair in which the first is parked inside.
class SampleClockLock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXZRTFUControl::reset();
        nQXZRTFUControl::setCallLogging(true);
        nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::neverSleeps);
        tStatus2 status;
        nQXZRTS100::tString name(u"clocked");
        CreateWatchdogTimerTask(&task, name, nQXZRTS100::tString(u"Dev1"), nullptr,
                                tCreateTaskFlag(4), status);
        ASSERT_NE(task, nullptr);
        // At 1000 samples a second each wait moves the task's clock on by 1 ms, which is what the
        // clock checks in the tests divide by.
        ASSERT_EQ(simulationTiming::configureSampleClock(
                      task, QXZRTFU_ACQUISITION_HW_TIMED_SINGLE_POINT, 1000, 0),
                  0);
        uint32_t changed = 0;
        MAPIControl130(task, kActionStart, changed, status);
        ASSERT_EQ(status.getCode(), 0);
        mutex = tTaskSyncManager::getInstance().getTaskMutex(task, status);
        ASSERT_NE(mutex, nullptr);
        // getTaskMutex leaves its caller counted in _useCount. Without this step the tests would
        // find 1 where they expect 0.
        mutex->_useCount.fetch_sub(1);  // this look at it is over
    }
    void TearDown() override { nQXZRTFUControl::reset(); }

    static uint64_t initializations()
    {
        return nQXZRTFUControl::callCount("initializeWaitForNextSampleClockExperttInterface");
    }

    tTask* task = nullptr;
    tMutexWrapper* mutex = nullptr;
};

TEST_F(SampleClockLock, TheWaitInterfaceIsMadeOnceAndAFailedAttemptIsRetried)
{
    nQXZRTFUControl::failCall("initializeWaitForNextSampleClockExperttInterface", {-200321});
    tStatus2 status;
    uint32_t late = 5;
    qxzertaQOR::waitForNextSampleClockLocked(task, 1, &late, status);
    EXPECT_EQ(status.getCode(), -200321);
    EXPECT_EQ(late, 5u);  // no wait happened
    // The status is used again below, and with -200321 still in it the next waits would be
    // skipped.
    status.releaseImplementation();
    status._code = 0;

    for (int i = 0; i < 3; ++i)
    {
        qxzertaQOR::waitForNextSampleClockLocked(task, 1, &late, status);
        EXPECT_EQ(status.getCode(), 0);
    }
    // Two in all: the attempt that failed and the one that succeeded. The second and third rounds
    // of the loop use the interface already made.
    EXPECT_EQ(initializations(), 2u);
    // The failed attempt has to give back its counts too, or the remainder would show here.
    EXPECT_EQ(mutex->_lockCount.load(), 0);
    EXPECT_EQ(mutex->_useCount.load(), 0);

    // A status that holds an error takes neither the mutex nor the wait.
    status._code = -1;
    qxzertaQOR::waitForNextSampleClockLocked(task, 1, &late, status);
    EXPECT_EQ(mutex->_useCount.load(), 0);
    EXPECT_EQ(initializations(), 2u);
}

TEST_F(SampleClockLock, WaitsFromFourThreadsOnOneTaskNeverOverlap)
{
    constexpr int kThreads = 4;
    // Four threads with 100 waits each make 400 sample clocks, so the task's clock must end at 0.4
    // s.
    constexpr int kWaits = 100;
    std::vector<std::thread> threads;
    // Each thread writes only its own element, so no atomic is needed; the vector is read after
    // the joins.
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kWaits; ++i)
            {
                tStatus2 status;
                uint32_t late = 0;
                qxzertaQOR::waitForNextSampleClockLocked(task, -1, &late, status);
                if (status.getCode() != 0) ++failures[t];
                status.releaseImplementation();
            }
        });
    for (std::thread& thread : threads) thread.join();

    EXPECT_EQ(failures, std::vector<int>(kThreads, 0));
    EXPECT_EQ(nQXZRTFUControl::concurrentSampleClockWaits(), 0u);
    // One initialization, although all four threads may arrive before the interface exists.
    EXPECT_EQ(initializations(), 1u);
    EXPECT_EQ(mutex->_lockCount.load(), 0);
    EXPECT_EQ(mutex->_useCount.load(), 0);
    // Every wait moved the task on by one sample clock.
    EXPECT_DOUBLE_EQ(nQXZRTFUControl::taskClockSeconds(u"clocked"), kThreads * kWaits / 1000.0);
}

TEST_F(SampleClockLock, ASecondWaitWaitsOnTheMutexWhileTheFirstIsInside)
{
    // The callback is one complete wait with its own status and late count, so the parked run and
    // the queued run share only the task.
    qxsimulation::expectASecondWaitToQueueBehindAParkedOne([&] {
        tStatus2 status;
        uint32_t late = 0;
        qxzertaQOR::waitForNextSampleClockLocked(task, -1, &late, status);
        EXPECT_EQ(status.getCode(), 0);
        status.releaseImplementation();
    });
    EXPECT_EQ(mutex->_lockCount.load(), 0);
    EXPECT_EQ(mutex->_useCount.load(), 0);
    EXPECT_DOUBLE_EQ(nQXZRTFUControl::taskClockSeconds(u"clocked"), 2 / 1000.0);  // both waited, one after the other
}
}
