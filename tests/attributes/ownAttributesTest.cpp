// The gets of the attributes a task's reader and writer own: verification first, the refresh
// through a retrieval strategy, the copy after a failed refresh, the lookup failures, the
// write side apart from the read side, and a copy that runs out of storage.
#include "attributes/attributeOwnersFixture.h"

#include "qxqoru/allocatorControl.h"
#include "qxvuna/ownAttributes.h"

namespace
{
using namespace nQXZEB200;
using nQXTRAZ100::tStatus2;

// Writes `next` as the actual value, or reports `error`.
struct tRetrieval : iRetrievalStrategy
{
    uint32_t next = 0;
    int32_t error = 0;
    int calls = 0;
    void retrieve(tAttributeBase& attribute, tStatus2& status) override
    {
        ++calls;
        if (error != 0)
            status.setCodeOnly(error);
        else
            static_cast<tU32Attribute&>(attribute).actualValue = next;
    }
};

class OwnAttributes : public AttributeOwners
{
protected:
    void SetUp() override
    {
        AttributeOwners::SetUp();
        addOwner(tOwnerKind::reader, u"");
        addOwner(tOwnerKind::writer, u"");
    }
};

TEST_F(OwnAttributes, AGetVerifiesThenRefreshesAndCopiesEvenAfterAFailedRefresh)
{
    struct tCase
    {
        const char* label;
        bool strategy;
        int32_t error;
        uint32_t expected;
    };
    for (const tCase& c : {tCase{"no strategy", false, 0, 7}, tCase{"a refresh", true, 0, 42},
                           tCase{"a failed refresh", true, -200001, 7}})
    {
        SCOPED_TRACE(c.label);
        tRetrieval retrieval;
        retrieval.next = 42;
        retrieval.error = c.error;
        tU32Attribute& attribute = add<tU32Attribute>(tOwnerKind::reader, u"", 0x10, 7u);
        if (c.strategy) attribute.retrievalStrategy = &retrieval;
        nQXZRTFUControl::clearCallLog();
        tStatus2 status;
        uint32_t value = 0xDEAD;
        nQXVUNA100::getReadAttributeValue<tU32Attribute>(*task, 0x10, value, status);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(status.getCode(), c.error);
        EXPECT_EQ(operationsCalled(),
                  (std::vector<std::string>{"verifyAttributes", "getReadAttributePtr"}));
        attribute.retrievalStrategy = nullptr;
    }
}

TEST_F(OwnAttributes, ALookupThatFindsNothingOfTheClassLeavesTheHolder)
{
    add<tF64Attribute>(tOwnerKind::reader, u"", 0x11, 1.5);
    addNull(tOwnerKind::reader, u"", 0x12);
    struct tCase
    {
        const char* label;
        uint32_t id;
        bool failLookup;
        int32_t code;
    };
    for (const tCase& c : {tCase{"the lookup fails", 0x11, true, -200000},
                           tCase{"no attribute", 0x12, false, -89000},
                           tCase{"another class", 0x11, false, -89000}})
    {
        SCOPED_TRACE(c.label);
        if (c.failLookup)
            nQXZRTFUControl::failCall("getReadAttributePtr", nQXZRTFUControl::tFailure{});
        tStatus2 status;
        uint32_t value = 0xDEAD;
        nQXVUNA100::getReadAttributeValue<tU32Attribute>(*task, c.id, value, status);
        EXPECT_EQ(value, 0xDEADu);
        EXPECT_EQ(status.getCode(), c.code);
        if (!c.failLookup)
        {
            EXPECT_EQ(status._implementation, nullptr);
        }
        status.releaseImplementation();
    }
}

TEST_F(OwnAttributes, TheWriteGetReadsTheWritersAttribute)
{
    add<tOffsetAttribute>(tOwnerKind::reader, u"", 0x13, int64_t{1});
    add<tOffsetAttribute>(tOwnerKind::writer, u"", 0x13, int64_t{2});
    tStatus2 status;
    int64_t value = 0;
    nQXVUNA100::getWriteAttributeValue<tOffsetAttribute>(*task, 0x13, value, status);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(nQXZRTFUControl::callCount("getReadAttributePtr"), 0u);
}

// A string or list that cannot be copied whole is -50352 and an empty holder, never a cut
// value reported as success.
TEST_F(OwnAttributes, ACopyOutOfStorageIsReportedAndHandsNothingOver)
{
    add<tStringAttribute>(tOwnerKind::reader, u"", 0x14, tString(u"a text long enough to need storage"));
    tStringVector texts;
    texts.push_back(tString(u"one"));
    texts.push_back(tString(u"two"));
    add<tStringVectorAttribute>(tOwnerKind::reader, u"", 0x15, texts);

    nQXQORUControl::failAllocationNumber(1);
    tStatus2 status;
    tString text;
    nQXVUNA100::getReadAttributeValue<tStringAttribute>(*task, 0x14, text, status);
    nQXQORUControl::resetAllocator();
    EXPECT_EQ(status.getCode(), -50352);
    EXPECT_EQ(text.size(), 0u);
    EXPECT_FALSE(text.allocationFailed());
    status.releaseImplementation();

    nQXQORUControl::failAllocationNumber(2);
    tStatus2 listStatus;
    tStringVector list;
    nQXVUNA100::getReadAttributeValue<tStringVectorAttribute>(*task, 0x15, list, listStatus);
    nQXQORUControl::resetAllocator();
    EXPECT_EQ(listStatus.getCode(), -50352);
    EXPECT_TRUE(list.empty());
    listStatus.releaseImplementation();
}
}
