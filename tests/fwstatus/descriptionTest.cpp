// Framework status descriptions: items in order, equality, JSON descriptions, failed copies.
#include "sampleStatuses.h"

#include "qxqoru/allocatorControl.h"

#include <gtest/gtest.h>


using namespace nQXTRAZ100;

// Fills descriptions with report items or JSON text and checks that they own copies, keep the
// order of insertion and compare by class and value. Errors are passed along in a status: once it
// holds one, adding items does nothing. Planned allocation failures show that a failed copy leaves
// the description as it was, with the failure told through the status. A status in turn clones the
// description it is given, so the caller's object may go first.
TEST(StatusDescription, KeepsClonesOfItemsInOrderAndFindsUsages)
{
    tStatus2 status;
    tStatus2Description description(status);
    {
        tPropertyIDReportable item(4645, status);
        description.addReportItem(43, item, status);
        description.addReportItem(0, item, status);
    }  // the caller's item is gone; the description holds its own
    description.addReportItem(43, tPropertyIDReportable(7, status), status);
    ASSERT_EQ(description.getItemCount(), 3u);
    EXPECT_EQ(description.getUsage(0), 43);
    EXPECT_EQ(description.getUsage(1), 0);
    EXPECT_EQ(nQXKEL100::kelCast<tPropertyIDReportable>(&description.getItem(2))->getIdentifier(), 7);

    // A start value that no search can return, so an index left unset would be noticed.
    uint32_t index = 99;
    EXPECT_NE(description.findMatchingUsageType(43, index, status, 0), 0);
    EXPECT_EQ(index, 0u);
    // The last argument is the first index to look at: starting at 1 passes over the match at 0
    // and finds the one at 2.
    EXPECT_NE(description.findMatchingUsageType(43, index, status, 1), 0);
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(description.findMatchingUsageType(1, index, status, 0), 0);
    // Starting at 3, the number of items, finds nothing and is no error, as the status check below
    // confirms.
    EXPECT_EQ(description.findMatchingUsageType(43, index, status, 3), 0);
    EXPECT_EQ(status.getCode(), 0);

    tReportText text;
    int32_t result = 0;
    description.toString(text, result);
    EXPECT_STREQ(text.c_str(), "43: 4645; 0: 4645; 43: 7");
}

TEST(StatusDescription, EqualityNeedsSameClassUsagesAndValues)
{
    tStatus2 a;
    tStatus2 b;
    qxtest::makeDescribedError(a);
    // Built apart from the first, so the two can be equal by their contents but not by sharing an
    // object.
    qxtest::makeDescribedError(b);
    int32_t status = 0;
    EXPECT_TRUE(a.getDescription()->isEqual(*b.getDescription(), status));

    tStatus2Description shorter;
    tStatus2 local;
    shorter.addReportItem(43, tPropertyIDReportable(4645, local), local);
    EXPECT_FALSE(a.getDescription()->isEqual(shorter, status));

    tJSONStatusDescription json;
    json.setJSON("{}", status);
    EXPECT_FALSE(a.getDescription()->isEqual(json, status));
    // Asked from both sides, because each class has to refuse the other by itself.
    EXPECT_FALSE(json.isEqual(*a.getDescription(), status));

    const int32_t one[] = {10140};
    tEnumPropertyReportable single(4645, 10140, local);
    tEnumPropertyReportable list(4645, one, 1, local);
    EXPECT_FALSE(single.isEqual(list, local));  // one value is not a list of one
    EXPECT_FALSE(single.isEqual(tPropertyIDReportable(4645, local), local));
    a.releaseImplementation();
    b.releaseImplementation();
}

TEST(StatusDescription, JsonDescriptionHoldsACopyOfTheText)
{
    char text[] = "{\"a\":1}";
    tJSONStatusDescription description;
    EXPECT_STREQ(description.getJSON(), "");
    int32_t status = 0;
    description.setJSON(text, status);
    // Changing the caller's array afterwards must not reach the description.
    text[1] = 'X';
    EXPECT_STREQ(description.getJSON(), "{\"a\":1}");
    EXPECT_EQ(status, 0);

    nQXQORUControl::resetAllocator();
    nQXQORUControl::failAllocationNumber(1);
    description.setJSON("{}", status);
    nQXQORUControl::resetAllocator();
    EXPECT_EQ(status, -50352);
    // The old text survives a failed change, so it must not be given up before the new memory is
    // there.
    EXPECT_STREQ(description.getJSON(), "{\"a\":1}");
}

TEST(StatusDescription, FailedItemCopyIsReportedOnTheStatus)
{
    tStatus2 status;
    tStatus2Description description(status);
    tPropertyIDReportable item(4645, status);
    nQXQORUControl::resetAllocator();
    // Just the copy of the item fails; later allocations work, which lets the status still store
    // where the error arose.
    nQXQORUControl::failAllocationNumber(1);
    description.addReportItem(43, item, status);
    nQXQORUControl::resetAllocator();
    EXPECT_EQ(status.getCode(), -50352);
    ASSERT_NE(status._implementation, nullptr);
    EXPECT_STREQ(status._implementation->getComponent(), "qxtrazu");
    EXPECT_EQ(description.getItemCount(), 0u);

    description.addReportItem(43, item, status);  // an error stops further work
    EXPECT_EQ(description.getItemCount(), 0u);
    status.releaseImplementation();
}

TEST(StatusDescription, StatusTakesAClonedDescription)
{
    const int64_t before = nQXQORUControl::liveBlocks();
    {
        tStatus2 status;
        {
            tJSONStatusDescription description;
            int32_t result = 0;
            description.setJSON("{\"x\":2}", result);
            // A description is kept in the implementation object, so without one the call returns
            // 0 and takes nothing.
            EXPECT_EQ(status.setDescription(description), 0);  // no implementation yet
            ASSERT_NE(status._allocateImplementationObject(-1, "c", "f", 1, nullptr), 0);
            ASSERT_NE(status.setDescription(description), 0);
        }
        // The caller's description is destroyed by now, so reading the text here proves that the
        // status holds its own clone.
        const tJSONStatusDescription* held = nQXKEL100::kelCast<tJSONStatusDescription>(status.getDescription());
        ASSERT_NE(held, nullptr);
        EXPECT_STREQ(held->getJSON(), "{\"x\":2}");
        status.releaseImplementation();
    }
    // Compared outside the block, after the clone was released and the caller's object destroyed.
    EXPECT_EQ(nQXQORUControl::liveBlocks(), before);
}
