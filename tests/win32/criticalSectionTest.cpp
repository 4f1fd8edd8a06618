// The critical-section stand-in: injected initialisation failures, recursion and exclusion.
#include "win32/criticalSection.h"
#include "win32/criticalSectionControl.h"

#include <gtest/gtest.h>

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

TEST(CriticalSection, IsRecursiveAndExcludesOtherThreads)
{
    CRITICAL_SECTION section;
    ASSERT_TRUE(InitializeCriticalSection(&section));
    int counter = 0;
    EnterCriticalSection(&section);
    EnterCriticalSection(&section);  // the owner may enter again
    std::thread other([&] {
        EnterCriticalSection(&section);
        ++counter;
        LeaveCriticalSection(&section);
    });
    counter = 10;  // the other thread waits until both entries are left
    LeaveCriticalSection(&section);
    LeaveCriticalSection(&section);
    other.join();
    EXPECT_EQ(counter, 11);
    DeleteCriticalSection(&section);
}
}
