// The gets of the attributes a task's reader and writer own: verification first, the refresh
// through a retrieval strategy, the copy after a failed refresh, the lookup failures, the
// write side apart from the read side, and a copy that runs out of storage.
#include "attributes/attributeOwnersFixture.h"

#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/attributeControl.h"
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

namespace
{
using nQXZRTFUControl::tScriptedCommittal;
using nQXZRTFUControl::tScriptedGuard;

uint64_t marks() { return nQXZRTFUControl::attributeStateMarks(u"t"); }

// A user value left alone while nothing needs committing; the same set after a reset stores
// it and marks the task.
TEST_F(OwnAttributes, ASetOfTheUsersOwnValueIsLeftAloneUntilAResetClearsIt)
{
    // The default is the value set, so only the state tells a user value from the default.
    tOffsetAttribute& attribute = add<tOffsetAttribute>(tOwnerKind::reader, u"", 0x20, int64_t{10});
    attribute.state = kStateRequested;
    tScriptedGuard guard;
    guard.answer = 1;  // a setter that ran would refuse
    attribute.guard = &guard;
    tStatus2 status;
    nQXVUNA100::setReadAttributeValue<tOffsetAttribute>(*task, 0x20, 10, status);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(guard.calls, 0u);
    EXPECT_EQ(marks(), 0u);

    attribute.guard = nullptr;
    nQXVUNA100::resetReadAttributeValue<tOffsetAttribute>(*task, 0x20, status);
    EXPECT_EQ(attribute.state, kStateDefault);
    EXPECT_EQ(marks(), 1u);
    nQXVUNA100::setReadAttributeValue<tOffsetAttribute>(*task, 0x20, 10, status);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(attribute.state, kStateRequested);
    EXPECT_EQ(attribute.actualValue, 10);
    EXPECT_EQ(marks(), 2u);
}

// With a committal strategy every set and reset commits, and the commit's answer decides the
// mark; a failed set commit puts the old value back and marks nothing.
TEST_F(OwnAttributes, TheCommitDecidesTheMark)
{
    struct tCase
    {
        const char* label;
        bool reset;
        uint32_t answer;
        int32_t error;
        uint64_t marks;
        uint32_t valueAfter;
    };
    uint32_t id = 0x30;
    for (const tCase& c : {tCase{"set, commit says unchanged", false, 0, 0, 0, 5},
                           tCase{"set, commit says changed", false, 1, 0, 1, 5},
                           tCase{"set, commit fails", false, 1, -200123, 0, 5},
                           tCase{"reset, commit says unchanged", true, 0, 0, 0, 1},
                           tCase{"reset, commit says changed", true, 1, 0, 1, 1}})
    {
        SCOPED_TRACE(c.label);
        ++id;
        tU32Attribute& attribute = add<tU32Attribute>(tOwnerKind::reader, u"", id, 1u);
        attribute.state = kStateRequested;
        attribute.desiredValue = attribute.actualValue = 5;  // the set repeats it
        const uint64_t marksBefore = marks();
        tScriptedCommittal committal;
        committal.answer = c.answer;
        committal.error = c.error;
        attribute.committalStrategy = &committal;
        tScriptedGuard guard;
        guard.answer = 1;  // a locked guard stops no reset, and no set that commits
        attribute.guard = &guard;
        tStatus2 status;
        if (c.reset)
            nQXVUNA100::resetReadAttributeValue<tU32Attribute>(*task, id, status);
        else
            nQXVUNA100::setReadAttributeValue<tU32Attribute>(*task, id, 5u, status);
        EXPECT_EQ(status.getCode(), c.error);
        EXPECT_EQ(committal.calls, 1u);
        EXPECT_EQ(marks() - marksBefore, c.marks);
        EXPECT_EQ(attribute.desiredValue, c.valueAfter);
        EXPECT_EQ(attribute.state, c.reset ? kStateDefault : kStateRequested);
        attribute.committalStrategy = nullptr;
        attribute.guard = nullptr;
        status.releaseImplementation();
    }
}

// Without a committal strategy a reset always counts, at the default too.
TEST_F(OwnAttributes, AResetWithoutCommittalMarksEvenAtTheDefault)
{
    add<tI32Attribute>(tOwnerKind::writer, u"", 0x22, int32_t{-3}).state = kStateDefault;
    tStatus2 status;
    nQXVUNA100::resetWriteAttributeValue<tI32Attribute>(*task, 0x22, status);
    nQXVUNA100::resetWriteAttributeValue<tI32Attribute>(*task, 0x22, status);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(marks(), 2u);
}

// A default that cannot be copied whole changes nothing and marks nothing: the state, flag and
// values stay as the user left them.
TEST_F(OwnAttributes, AResetWhoseCopyRunsOutOfStorageChangesNothing)
{
    tStringVectorAttribute& list = add<tStringVectorAttribute>(
        tOwnerKind::reader, u"", 0x23, attributeTests::stringsOf({u"a default", u"of two"}));
    list.desiredValue = list.actualValue = attributeTests::stringsOf({u"user"});
    list.state = kStateRequested;
    list.flag = 4;
    tStringAttribute& text = add<tStringAttribute>(tOwnerKind::reader, u"", 0x24,
                                                   tString(u"a default long enough to need storage"));
    text.desiredValue = text.actualValue = tString(u"user");
    text.state = kStateRequested;
    for (uint64_t failing : {1u, 2u, 3u})  // the list, an element, the second copy's list
    {
        SCOPED_TRACE(failing);
        attributeTests::tFields<tStringVectorAttribute> before(list);
        nQXQORUControl::failAllocationNumber(failing);
        tStatus2 status;
        nQXVUNA100::resetReadAttributeValue<tStringVectorAttribute>(*task, 0x23, status);
        nQXQORUControl::resetAllocator();
        EXPECT_EQ(status.getCode(), -50352);
        EXPECT_TRUE(before.matches(list));
        EXPECT_EQ(marks(), 0u);
        status.releaseImplementation();
    }
    attributeTests::tFields<tStringAttribute> before(text);
    nQXQORUControl::failAllocationNumber(1);
    tStatus2 status;
    nQXVUNA100::resetReadAttributeValue<tStringAttribute>(*task, 0x24, status);
    nQXQORUControl::resetAllocator();
    EXPECT_EQ(attributeTests::placeOf(status).line, 445u);
    EXPECT_TRUE(before.matches(text));
    EXPECT_EQ(marks(), 0u);
    status.releaseImplementation();

    tStatus2 later;
    nQXVUNA100::resetReadAttributeValue<tStringVectorAttribute>(*task, 0x23, later);
    EXPECT_EQ(later.getCode(), 0);
    EXPECT_TRUE(attributeTests::same(list.actualValue, list.defaultValue));
    EXPECT_EQ(marks(), 1u);
}

// A read set looks only at the reader, a write set only at the writer, and neither finds an
// attribute of another class.
TEST_F(OwnAttributes, EachSideSetsOnlyItsOwnAttribute)
{
    tOffsetAttribute& read = add<tOffsetAttribute>(tOwnerKind::reader, u"", 0x25, int64_t{1});
    tOffsetAttribute& written = add<tOffsetAttribute>(tOwnerKind::writer, u"", 0x25, int64_t{2});
    tStatus2 status;
    nQXVUNA100::setWriteAttributeValue<tOffsetAttribute>(*task, 0x25, 9, status);
    EXPECT_EQ(written.actualValue, 9);
    EXPECT_EQ(read.actualValue, 1);
    EXPECT_EQ(read.state, kStateConstructed);
    EXPECT_EQ(nQXZRTFUControl::callCount("getReadAttributePtr"), 0u);
    nQXVUNA100::setReadAttributeValue<tOffsetAttribute>(*task, 0x25, 8, status);
    EXPECT_EQ(read.actualValue, 8);
    EXPECT_EQ(written.actualValue, 9);

    nQXVUNA100::setReadAttributeValue<tU64Attribute>(*task, 0x25, 7, status);
    EXPECT_EQ(status.getCode(), -89000);
    EXPECT_EQ(status._implementation, nullptr);
    tStatus2 resetStatus;
    nQXVUNA100::resetReadAttributeValue<tStringAttribute>(*task, 0x25, resetStatus);
    EXPECT_EQ(resetStatus.getCode(), -89000);
    EXPECT_EQ(read.actualValue, 8);
    EXPECT_EQ(marks(), 2u);
}
}
