// The platform allocator stand-in: failing the N-th allocation, a size limit, live blocks.
#include "qxqoru/allocatorControl.h"
#include "qxqoru/memory.h"

#include <gtest/gtest.h>

using namespace nQXQORUControl;

TEST(PlatformAllocator, FailsTheNthAllocationOnlyAndCountsLiveBlocks)
{
    resetAllocator();
    const int64_t before = liveBlocks();
    failAllocationNumber(2);
    int32_t status = 0;
    void* first = _memNewUsingCRT(16, 0, &status);
    void* second = _memNewUsingCRT(16, 0, &status);
    void* third = _memNewUsingCRT(16, 0, nullptr);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(status, -52000);
    EXPECT_NE(third, nullptr);
    EXPECT_EQ(liveBlocks(), before + 2);
    _memDelete(first);
    _memDelete(third);
    _memDelete(nullptr);
    EXPECT_EQ(liveBlocks(), before);
    EXPECT_EQ(allocationCount(), 3u);
}

TEST(PlatformAllocator, FailsEveryAllocationAboveASize)
{
    resetAllocator();
    // The limit itself is still allowed: 64 bytes succeed and 65 fail.
    failAllocationsAbove(64);
    void* small = _memNewUsingCRT(64, 0, nullptr);
    EXPECT_NE(small, nullptr);
    EXPECT_EQ(_memNewUsingCRT(65, 0, nullptr), nullptr);
    _memDelete(small);
    resetAllocator();
}
