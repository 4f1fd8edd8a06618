// The module's allocation operators: records come from the platform allocator, failure gives null.
#include "qxzertaQOR/allocation.h"

#include "qxqoru/allocatorControl.h"

#include <gtest/gtest.h>

namespace
{
// Checks that objects get their memory from the platform allocator, either through the base class
// of tRecord or through newObject and deleteObject for tPlain, which has no such base.
// Constructors and destructors of both types count into the two globals here, which SetUp zeroes.
// TearDown compares the live blocks with the number taken at the start, so a leaked block fails
// the test.
int constructed = 0;
int destroyed = 0;

struct tRecord : qxzertaQOR::tPlatformAllocated
{
    explicit tRecord(int v) : value(v) { ++constructed; }
    ~tRecord() { ++destroyed; }
    int value;
};

struct tPlain
{
    explicit tPlain(int v) : value(v) { ++constructed; }
    ~tPlain() { ++destroyed; }
    int value;
};

class ModuleAllocation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXQORUControl::resetAllocator();
        constructed = destroyed = 0;
        live = nQXQORUControl::liveBlocks();
    }
    void TearDown() override
    {
        EXPECT_EQ(nQXQORUControl::liveBlocks(), live);
        nQXQORUControl::resetAllocator();
    }
    int64_t live = 0;
};

TEST_F(ModuleAllocation, RecordsComeFromThePlatformAllocator)
{
    tRecord* record = new tRecord(7);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->value, 7);
    EXPECT_EQ(nQXQORUControl::liveBlocks(), live + 1);
    delete record;

    tPlain* plain = qxzertaQOR::newObject<tPlain>(8);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->value, 8);
    EXPECT_EQ(nQXQORUControl::liveBlocks(), live + 1);
    qxzertaQOR::deleteObject(plain);
    EXPECT_EQ(destroyed, 2);
}

// The new-expression must test the null block itself: a check the compiler may assume away
// would construct into null here.
TEST_F(ModuleAllocation, AFailedAllocationGivesNullAndConstructsNothing)
{
    nQXQORUControl::failAllocationNumber(1);
    tRecord* record = new tRecord(7);
    EXPECT_EQ(record, nullptr);

    // Numbering starts again at this call, so 1 means the next allocation although one has already
    // failed.
    nQXQORUControl::failAllocationNumber(1);
    EXPECT_EQ(qxzertaQOR::newObject<tPlain>(8), nullptr);

    EXPECT_EQ(constructed, 0);
    // Null is accepted and runs no destructor.
    qxzertaQOR::deleteObject<tPlain>(nullptr);
    EXPECT_EQ(destroyed, 0);
}
}
