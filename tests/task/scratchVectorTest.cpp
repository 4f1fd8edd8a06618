// The scratch vector: failed growth keeps the values, push-back reports a failure.
#include "qxzertaQOR/scratchVector.h"

#include "qxqoru/allocatorControl.h"

#include <gtest/gtest.h>

namespace
{
using qxzertaQOR::tU32Vector;

class ScratchVector : public ::testing::Test
{
protected:
    void SetUp() override { nQXQORUControl::resetAllocator(); }
    void TearDown() override { nQXQORUControl::resetAllocator(); }
};

TEST_F(ScratchVector, FailedGrowthKeepsTheValuesAndTheNextOperationStandsOnItsOwn)
{
    const int64_t live = nQXQORUControl::liveBlocks();
    {
        tU32Vector scratch;
        ASSERT_TRUE(scratch.assign(3, 7));
        nQXQORUControl::failAllocationNumber(1);
        EXPECT_FALSE(scratch.assign(100, 1));
        EXPECT_TRUE(scratch.allocationFailed());
        ASSERT_EQ(scratch.size(), 3u);  // left as it was
        EXPECT_EQ(scratch.data()[2], 7u);

        // A transient failure does not stick to the task: the next read's reserve succeeds
        // and clears the mark.
        scratch.clear();
        EXPECT_TRUE(scratch.reserve(100));
        EXPECT_FALSE(scratch.allocationFailed());
        EXPECT_TRUE(scratch.assign(100, 1));
        EXPECT_EQ(scratch.size(), 100u);
    }
    EXPECT_EQ(nQXQORUControl::liveBlocks(), live);
}

TEST_F(ScratchVector, PushBackGrowsAndReportsAFailure)
{
    tU32Vector scratch;
    for (uint32_t i = 0; i < 20; ++i) ASSERT_TRUE(scratch.pushBack(i));
    EXPECT_EQ(scratch.size(), 20u);
    EXPECT_EQ(scratch.data()[19], 19u);
    nQXQORUControl::failAllocationsAbove(0);
    while (scratch.size() < scratch.capacity()) ASSERT_TRUE(scratch.pushBack(0));
    EXPECT_FALSE(scratch.pushBack(1));
    EXPECT_TRUE(scratch.allocationFailed());
    EXPECT_EQ(scratch.size(), scratch.capacity());
}
}
