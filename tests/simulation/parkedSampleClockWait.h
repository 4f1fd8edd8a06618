// The serialisation of sample-clock waits, shown without luck: the first wait is parked inside
// the simulation, and a second caller must then stop at the task's mutex, never beside it.
#pragma once
#include "qxzrtfu/taskSimulationControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace qxsimulation
{
// `wait` is one whole wait for the next sample clock of one running task, as a caller makes it.
inline void expectASecondWaitToQueueBehindAParkedOne(const std::function<void()>& wait)
{
    nQXZRTFUControl::parkNextSampleClockWait();
    std::thread first(wait);
    EXPECT_TRUE(nQXZRTFUControl::awaitParkedSampleClockWait());
    std::thread second(wait);
    // Until it waits on the mutex, or (a lock that does not hold) got in beside the first.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (nQXZRTFUControl::sampleClockMutexWaits() == 0 &&
           nQXZRTFUControl::concurrentSampleClockWaits() == 0 &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    EXPECT_EQ(nQXZRTFUControl::sampleClockMutexWaits(), 1u);
    EXPECT_EQ(nQXZRTFUControl::concurrentSampleClockWaits(), 0u);
    nQXZRTFUControl::releaseParkedSampleClockWait();
    first.join();
    second.join();
    EXPECT_EQ(nQXZRTFUControl::concurrentSampleClockWaits(), 0u);
}
}
