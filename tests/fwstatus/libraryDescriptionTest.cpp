// The library's own descriptions: discrete ranges and attribute-identifier statuses.
#include "streamHelpers.h"

#include "qxqoru/allocatorControl.h"
#include "qxtraz/statusDescriptions.h"
#include "qxtraz/tGenericStatusDescription.h"
#include "qxtrazu/tPropertyReportables.h"

#include <gtest/gtest.h>

#include <vector>

using namespace nQXTRAZ100;
using qxzertaQOR::nQXTORVIK_1_0::tDiscreteRangeErrorDescription;
using qxzertaQOR::nQXTORVIK_1_0::tGenericStatusDescription;

// Builds range-error descriptions and attribute-identifier statuses and reads them back item by
// item. The first two tests construct tDiscreteRangeErrorDescription directly, then put one into a
// status and through a stream; the others call setStatusWithAttributeID and look at the code,
// place and description it leaves. Items come back through a general interface, so kelCast is what
// reveals their concrete class. A status that has been given an implementation is released by hand
// at the end of its test.
TEST(DiscreteRangeDescription, NamesAttributeValueAndAllowedValuesInOrder)
{
    tStatus2 status;
    // 10287 before 10141 is not ascending, so the vector comparison further down fails if the
    // description sorts the allowed values instead of keeping the caller's order.
    const std::vector<int32_t> allowed = {10287, 10141};
    tDiscreteRangeErrorDescription<int32_t> description(10140, allowed, status);
    EXPECT_EQ(status.getCode(), 0);
    ASSERT_EQ(description.getItemCount(), 3u);
    EXPECT_EQ(description.getUsage(0), 43);
    EXPECT_EQ(description.getUsage(1), 36);
    EXPECT_EQ(description.getUsage(2), 19);
    EXPECT_EQ(nQXKEL100::kelCast<tPropertyIDReportable>(&description.getItem(0))->getIdentifier(), 4645);
    // The offending value and the allowed list share one class and differ in isList(). The ASSERT
    // stops the test before a null cast result is dereferenced.
    const tEnumPropertyReportable* value = nQXKEL100::kelCast<tEnumPropertyReportable>(&description.getItem(1));
    ASSERT_NE(value, nullptr);
    EXPECT_FALSE(value->isList());
    EXPECT_EQ(value->getValues()[0], 10140);
    const tEnumPropertyReportable* list = nQXKEL100::kelCast<tEnumPropertyReportable>(&description.getItem(2));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isList());
    EXPECT_EQ(std::vector<int32_t>(list->getValues(), list->getValues() + list->getCount()), allowed);
    EXPECT_EQ(list->getProperty(), 4645);
}

// The description starts on the stack, is handed to a status, and is then rebuilt from bytes.
// After both steps its class must still be the derived one.
TEST(DiscreteRangeDescription, KeepsItsClassThroughCloneAndStream)
{
    tStatus2 status;
    const int32_t allowed[] = {1, 2};
    tDiscreteRangeErrorDescription<int32_t> description(3, allowed, 2, status);
    EXPECT_NE(nQXKEL100::kelCast<tGenericStatusDescription>(&description), nullptr);
    EXPECT_NE(nQXKEL100::kelCast<tStatus2Description>(&description), nullptr);

    ASSERT_NE(status._allocateImplementationObject(-200077, "qxzertaQOR", "a.cpp", 3, &description), 0);
    const iStatus2Description* held = status.getDescription();
    // Class objects are compared by address, so a held description that had been reduced to one of
    // its base classes would fail here although its items were equal.
    EXPECT_EQ(&held->getClass(), &tDiscreteRangeErrorDescription<int32_t>::staticGetClass());

    int32_t written = 0;
    const std::vector<uint8_t> bytes = qxtest::serialize(status, written);
    tStatus2 copy;
    EXPECT_EQ(qxtest::deserialize(bytes, copy), 0);
    EXPECT_EQ(&copy.getDescription()->getClass(), &tDiscreteRangeErrorDescription<int32_t>::staticGetClass());
    EXPECT_TRUE(statusesEqual(status, copy));
    copy.releaseImplementation();
    status.releaseImplementation();
}

TEST(AttributeIDStatus, SetsTheCodeWithADescriptionNamingTheAttribute)
{
    tStatus2 status;
    qxtraz::setStatusWithAttributeID(4645, {-200197, nullptr}, qxerr::placeAt("attributeFunctions.cpp", 12),
                                     status);
    EXPECT_EQ(status.getCode(), -200197);
    ASSERT_NE(status._implementation, nullptr);
    // The call passes no component; the helper supplies this name itself, while file and line come
    // from placeAt.
    EXPECT_STREQ(status._implementation->getComponent(), "qxzertaQOR");
    EXPECT_STREQ(status._implementation->getFile(), "attributeFunctions.cpp");
    EXPECT_EQ(status._implementation->getLine(), 12u);
    const tStatus2Description* description = nQXKEL100::kelCast<tStatus2Description>(status.getDescription());
    ASSERT_NE(description, nullptr);
    ASSERT_EQ(description->getItemCount(), 1u);
    EXPECT_EQ(description->getUsage(0), 43);
    EXPECT_EQ(nQXKEL100::kelCast<tPropertyIDReportable>(&description->getItem(0))->getIdentifier(), 4645);
    status.releaseImplementation();
}

// The rows differ in sign: negative codes are errors, positive ones warnings. For example, 5 then
// -200197 ends at -200197, but 5 then 6 stays at 5.
TEST(AttributeIDStatus, FollowsTheRuleOfPrecedence)
{
    const struct
    {
        const char* name;
        int32_t before;
        int32_t code;
        int32_t after;
    } cases[] = {
        {"code 0 sets nothing", 0, 0, 0},
        {"an error stays", -1, -200197, -1},
        {"a warning gives way", 5, -200197, -200197},
        {"a warning does not replace a warning", 5, 6, 5},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        tStatus2 status;
        // A zero start leaves the status fresh, without an implementation, which is why the file
        // check below is skipped for that row.
        if (c.before != 0) status._allocateImplementationObject(c.before, "x", "before.cpp", 1, nullptr);
        qxtraz::setStatusWithAttributeID(4645, {c.code, nullptr}, qxerr::placeAt("after.cpp", 2), status);
        EXPECT_EQ(status.getCode(), c.after);
        if (c.before != 0)
        {
            // The file shows which side won as a whole, not just by code: -1 stays -1 and must
            // keep "before.cpp", whereas 5 turning into -200197 must bring "after.cpp" with it.
            EXPECT_STREQ(status._implementation->getFile(), c.after == c.before ? "before.cpp" : "after.cpp");
        }
        status.releaseImplementation();
    }
}

// Makes allocation 1 fail, then 2, and so on, until a round gets through with both code and
// description set. That visits the failure points one by one without knowing how many there are.
TEST(AttributeIDStatus, FailureToBuildTheDescriptionIsGivenToTheStatus)
{
    const int64_t before = nQXQORUControl::liveBlocks();
    bool set = false;
    bool buildingFailed = false;
    for (uint64_t n = 1; !set && n < 50; ++n)
    {
        tStatus2 status;
        nQXQORUControl::resetAllocator();
        nQXQORUControl::failAllocationNumber(n);
        qxtraz::setStatusWithAttributeID(4645, {-200197, nullptr}, qxerr::placeAt("after.cpp", 2), status);
        // Disarms the allocator before the checks, since in the last round the chosen allocation
        // may not have been reached.
        nQXQORUControl::resetAllocator();
        set = status.getCode() == -200197 && status.getDescription() != nullptr;
        // Building the description failed (its error is given), or only the status could not
        // take it (the code is still set).
        if (!set)
        {
            EXPECT_TRUE(status.getCode() == -50352 || status.getCode() == -200197) << n;
        }
        // Remembered across rounds: without it the test would also pass if no round had reported
        // the failure to build the description.
        buildingFailed = buildingFailed || status.getCode() == -50352;
        status.releaseImplementation();
        EXPECT_EQ(nQXQORUControl::liveBlocks(), before) << n;
    }
    // Shows that the loop ended by success and not by reaching its limit of 50.
    EXPECT_TRUE(set);
    EXPECT_TRUE(buildingFailed);
}
