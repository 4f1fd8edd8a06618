// The critical-section stand-in: injected initialisation failures, recursion and exclusion.
#include "win32/criticalSection.h"
#include "win32/criticalSectionControl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
TEST(CriticalSection, InjectedFailureHitsOnlyTheChosenInitialisation)
{
    const int64_t live = nQXWIN32Control::liveCriticalSections();
    nQXWIN32Control::failCriticalSectionNumber(2);
    CRITICAL_SECTION first, second, third;
    EXPECT_TRUE(InitializeCriticalSection(&first));
    EXPECT_FALSE(InitializeCriticalSection(&second));
    EXPECT_TRUE(InitializeCriticalSection(&third));
    EXPECT_EQ(nQXWIN32Control::liveCriticalSections(), live + 2);
    DeleteCriticalSection(&first);
    DeleteCriticalSection(&third);
    EXPECT_EQ(nQXWIN32Control::liveCriticalSections(), live);
}

// True when `flag` is set within a moment: what a thread that is not held back does at once.
bool setSoon(const std::atomic<bool>& flag)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (!flag.load() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    return flag.load();
}

TEST(CriticalSection, IsRecursiveAndExcludesOtherThreads)
{
    CRITICAL_SECTION section;
    ASSERT_TRUE(InitializeCriticalSection(&section));
    EnterCriticalSection(&section);
    EnterCriticalSection(&section);  // the owner may enter again
    std::atomic<bool> entering{false}, inside{false};
    std::thread other([&] {
        entering = true;  // just before it asks for the section
        EnterCriticalSection(&section);
        inside = true;
        LeaveCriticalSection(&section);
    });
    while (!entering.load()) std::this_thread::yield();
    EXPECT_FALSE(setSoon(inside));  // held twice
    LeaveCriticalSection(&section);
    EXPECT_FALSE(setSoon(inside));  // still held once
    LeaveCriticalSection(&section);
    other.join();
    EXPECT_TRUE(inside);
    DeleteCriticalSection(&section);
}
}
