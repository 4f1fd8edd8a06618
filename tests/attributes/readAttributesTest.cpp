// The read attributes with cached copies (4645 with its three allowed values, 4629): sets,
// resets, their commits and marks and what the copy keeps; and the sums of the reader's and
// writer's per-kind channel counts.
#include "attributes/attributeOwnersFixture.h"

#include "qxvuna/ownAttributes.h"
#include "qxvuna/readAttributes.h"
#include "qxvuna/tTask.h"
#include "qxzrtfu/attributeControl.h"
#include "qxtrazu/tPropertyReportables.h"

namespace
{
using namespace nQXZEB200;
using nQXTRAZ100::tStatus2;
using nQXZRTFUControl::tScriptedCommittal;
using nQXZRTFUControl::tScriptedValueStrategy;

// The same numbers appear in decimal in the names of the functions and cached fields: 0x1225 is
// 4645 (4096 + 512 + 32 + 5) and 0x1215 is 4629. An attribute has to be added under exactly these
// ids, because the cached sets and resets take no id and look up their own.
constexpr uint32_t kModeID = 0x1225;
constexpr uint32_t kFlagID = 0x1215;

// Gives each test a task whose reader holds the two attributes that have cached copies, and an
// empty writer. Tests write the attribute fields and the task's copies directly to build a
// starting state, then call one routine and compare attribute, copy and mark count, which can each
// move without the others.
class ReadAttributes : public AttributeOwners
{
protected:
    // The base SetUp has to run first, since the owners and attributes are added to the task it
    // prepares. The last argument of each add is the default a reset returns to: 10140 for the
    // mode and 0 for the flag.
    void SetUp() override
    {
        AttributeOwners::SetUp();
        addOwner(tOwnerKind::reader, u"");
        addOwner(tOwnerKind::writer, u"");
        mode = &add<tI32Attribute>(tOwnerKind::reader, u"", kModeID, int32_t{10140});
        flag = &add<tU32Attribute>(tOwnerKind::reader, u"", kFlagID, 0u);
    }
    // A running total for the task named t. It does not fall back between calls, so a test that
    // has already caused marks compares against a count taken beforehand.
    uint64_t marks() const { return nQXZRTFUControl::attributeStateMarks(u"t"); }

    // Plain pointers to the attributes added in SetUp; nothing in this class deletes them. A test
    // that attaches a local strategy to one must detach it before the strategy goes out of scope.
    tI32Attribute* mode = nullptr;
    tU32Attribute* flag = nullptr;
};

TEST_F(ReadAttributes, TheModeTakesOnlyItsThreeValues)
{
    // 10141 comes last on purpose of the second loop: it is the value the copy must still hold
    // after each refusal. 10140 is also the default, so the state check is what shows that it was
    // stored as a user value.
    for (int32_t allowed : {10287, 10140, 10141})
    {
        SCOPED_TRACE(allowed);
        tStatus2 status;
        nQXVUNA100::setReadAttribute4645(*task, allowed, status);
        EXPECT_EQ(status.getCode(), 0);
        EXPECT_EQ(mode->desiredValue, allowed);
        EXPECT_EQ(mode->actualValue, allowed);
        EXPECT_EQ(mode->state, kStateRequested);
        EXPECT_EQ(mode->flag, 0u);
        EXPECT_EQ(task->cachedWaveformAttributeMode, allowed);
    }
    // 10142 lies just past an allowed value, which catches a range test used in place of the list;
    // 0 shows that zero is not let through as a value meaning unset.
    for (int32_t refused : {10142, 0})
    {
        SCOPED_TRACE(refused);
        attributeTests::tFields<tI32Attribute> before(*mode);
        // The accepted sets above share this task and may have marked it, so the refusal is judged
        // by the count not moving rather than by a count of zero.
        const uint64_t marksBefore = marks();
        tStatus2 status;
        nQXVUNA100::setReadAttribute4645(*task, refused, status);
        EXPECT_EQ(status.getCode(), -200077);
        // The place in the status shows that the refusal comes from the set itself, before the
        // attribute is changed, and not from a framework lookup.
        EXPECT_EQ(attributeTests::placeOf(status).file, "readAttributes.cpp");
        EXPECT_EQ(attributeTests::placeOf(status).component, "qxzertaQOR");
        const auto* description =
            nQXKEL100::kelCast<nQXTRAZ100::tStatus2Description>(status.getDescription());
        // These two are assertions because the items are read by index below: a missing
        // description or a shorter one must end the test instead of being read past.
        ASSERT_NE(description, nullptr);
        ASSERT_EQ(description->getItemCount(), 3u);
        EXPECT_EQ(description->getUsage(0), 43);
        EXPECT_EQ(description->getUsage(1), 36);
        EXPECT_EQ(description->getUsage(2), 19);
        // Item 1 carries the refused value itself, so for the second round it must say 0, and item
        // 2 carries the values that would have been accepted. The cast gives null for an item of
        // another type, hence the check before each use.
        const auto* value =
            nQXKEL100::kelCast<nQXTRAZ100::tEnumPropertyReportable>(&description->getItem(1));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getValues()[0], refused);
        const auto* list =
            nQXKEL100::kelCast<nQXTRAZ100::tEnumPropertyReportable>(&description->getItem(2));
        ASSERT_NE(list, nullptr);
        // The order is compared as well as the content: the list is reported as 10287, 10140,
        // 10141, not sorted.
        EXPECT_EQ(std::vector<int32_t>(list->getValues(), list->getValues() + list->getCount()),
                  (std::vector<int32_t>{10287, 10140, 10141}));
        EXPECT_TRUE(before.matches(*mode));
        EXPECT_EQ(task->cachedWaveformAttributeMode, 10141);
        EXPECT_EQ(marks(), marksBefore);
        status.releaseImplementation();
    }
}

// The user's own value again: no commit, no mark, but the copy is written (it may have been
// only the framework's until now).
TEST_F(ReadAttributes, AnUnchangedSetWritesOnlyTheCopy)
{
    // Both conditions are needed for the set to count as unchanged: the state says the user asked
    // for a value, and the desired value equals the 5 about to be set. There is no committal
    // strategy either, since with one the set would go on to commit.
    flag->state = kStateRequested;
    flag->desiredValue = flag->actualValue = 5;
    tStatus2 status;
    nQXVUNA100::setCachedReadAttributeU32(*task, 5, status);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(task->cachedReadAttribute4629, 5u);
    EXPECT_EQ(marks(), 0u);
}

// The three cases differ in what the scripted commit answers. An answer of 0 stores without a
// mark, an answer of 1 marks once, and an error restores the attribute and leaves the copy, even
// though that commit also answers 1.
TEST_F(ReadAttributes, ACommitDecidesTheMarkAndAFailedOnePutsEverythingBack)
{
    struct tCase
    {
        const char* label;
        uint32_t answer;
        int32_t error;
        uint32_t value;
        uint64_t marks;
        uint32_t cached;
    };
    // The first two repeat the desired value; the failing one asks a new value.
    for (const tCase& c : {tCase{"unchanged", 0, 0, 7, 0, 7}, tCase{"changed", 1, 0, 7, 1, 7},
                           tCase{"failed", 1, -200123, 9, 0, 3}})
    {
        SCOPED_TRACE(c.label);
        // The start values are all different so that a mix-up shows: desired 7, actual 8, flag 6,
        // copy 3. When the set of 9 fails, the attribute must be back at 7, 8 and 6 and the copy
        // at 3; restoring the actual value from the desired one would give 7 and fail the match.
        flag->state = kStateRequested;
        flag->flag = 6;
        flag->desiredValue = 7;
        flag->actualValue = 8;
        task->cachedReadAttribute4629 = 3;
        tScriptedCommittal committal;
        committal.answer = c.answer;
        committal.error = c.error;
        flag->committalStrategy = &committal;
        // Taken after the strategy is attached and right before the set, so that it holds exactly
        // the state a failed commit has to bring back.
        attributeTests::tFields<tU32Attribute> before(*flag);
        const uint64_t marksBefore = marks();
        tStatus2 status;
        nQXVUNA100::setCachedReadAttributeU32(*task, c.value, status);
        EXPECT_EQ(status.getCode(), c.error);
        // One call in each case, also where 7 is set over a desired 7: a committal strategy
        // switches off the shortcut for unchanged values.
        EXPECT_EQ(committal.calls, 1u);
        EXPECT_EQ(marks() - marksBefore, c.marks);
        EXPECT_EQ(task->cachedReadAttribute4629, c.cached);
        if (c.error != 0)
        {
            EXPECT_TRUE(before.matches(*flag));
        }
        // The strategy lives for one round of the loop while the attribute lives on, so leaving
        // the pointer would have the next user of the attribute call a destroyed object.
        flag->committalStrategy = nullptr;
        status.releaseImplementation();
    }
}

// The copy keeps the value asked for; the attribute the value it became.
TEST_F(ReadAttributes, TheCopyKeepsTheRequestedValueNotTheCoercedOne)
{
    // Stands in for a coercion: it turns 10141 into 10140. The value passed in is one of the three
    // allowed, so it gets past the check and reaches the strategy. Afterwards the desired value
    // and the copy say 10141 while the actual value says 10140.
    tScriptedValueStrategy<int32_t> strategy;
    strategy.transform = [](int32_t& value) {
        if (value == 10141) value = 10140;
    };
    mode->valueStrategy = &strategy;
    tStatus2 status;
    nQXVUNA100::setReadAttribute4645(*task, 10141, status);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(mode->actualValue, 10140);
    EXPECT_EQ(mode->desiredValue, 10141);
    EXPECT_EQ(task->cachedWaveformAttributeMode, 10141);
    mode->valueStrategy = nullptr;
}

TEST_F(ReadAttributes, AResetBringsBackTheDefaultAndMarksWithoutACommittal)
{
    // Every field starts away from its default, and so does the copy, so each of the checks after
    // the reset can fail on its own.
    flag->state = kStateRequested;
    flag->flag = 2;
    flag->desiredValue = flag->actualValue = 1;
    task->cachedReadAttribute4629 = 1;
    tStatus2 status;
    nQXVUNA100::resetCachedReadAttributeU32(*task, status);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(flag->desiredValue, 0u);
    EXPECT_EQ(flag->actualValue, 0u);
    EXPECT_EQ(flag->state, kStateDefault);
    EXPECT_EQ(flag->flag, 0u);
    EXPECT_EQ(task->cachedReadAttribute4629, 0u);
    EXPECT_EQ(marks(), 1u);
    // The first reset left nothing to change, yet the mark count goes from 1 to 2: without a
    // committal strategy a reset does not compare with the default before it marks.
    nQXVUNA100::resetCachedReadAttributeU32(*task, status);  // at the default already
    EXPECT_EQ(marks(), 2u);

    // With a commit that answers 0 the count stays at 2, but the copy is still written with the
    // default 10140. The copy follows the success of the reset, not the mark.
    tScriptedCommittal committal;
    committal.answer = 0;
    mode->committalStrategy = &committal;
    mode->desiredValue = 10287;
    nQXVUNA100::resetCachedReadAttributeI32(*task, status);
    EXPECT_EQ(committal.calls, 1u);
    EXPECT_EQ(marks(), 2u) << "a commit that changed nothing marks nothing";
    EXPECT_EQ(task->cachedWaveformAttributeMode, 10140);
    mode->committalStrategy = nullptr;
}

TEST_F(ReadAttributes, AnAttributeOfAnotherClassChangesNothing)
{
    // A U32 attribute now answers for the mode's id, while the set and the reset ask for an I32
    // one. The value 10140 would be fine; the class alone makes both report -89000.
    add<tU32Attribute>(tOwnerKind::reader, u"", kModeID, 10140u);
    // 10287 is neither the 10141 being set nor the default 10140, so a write to the copy by either
    // routine would be seen.
    task->cachedWaveformAttributeMode = 10287;
    tStatus2 status;
    nQXVUNA100::setReadAttribute4645(*task, 10141, status);
    EXPECT_EQ(status.getCode(), -89000);
    EXPECT_EQ(status._implementation, nullptr);
    // A fresh status, because the first one now holds an error and a reset given an error does
    // nothing, which would hide the lookup failure looked for here.
    tStatus2 resetStatus;
    nQXVUNA100::resetCachedReadAttributeI32(*task, resetStatus);
    EXPECT_EQ(resetStatus.getCode(), -89000);
    EXPECT_EQ(task->cachedWaveformAttributeMode, 10287);
    EXPECT_EQ(marks(), 0u);
}

// An error on entry: no routine looks anything up, changes an attribute or a copy, or marks the
// task; a sum gives 0.
TEST_F(ReadAttributes, AnErrorOnEntryTouchesNothing)
{
    tOffsetAttribute& own = add<tOffsetAttribute>(tOwnerKind::reader, u"", 0x40, int64_t{3});
    own.state = kStateRequested;
    task->cachedReadAttribute4629 = 2;
    attributeTests::tFields<tI32Attribute> modeBefore(*mode);
    attributeTests::tFields<tU32Attribute> flagBefore(*flag);
    attributeTests::tFields<tOffsetAttribute> ownBefore(own);
    tStatus2 status;
    // The error is planted with a place in entry.cpp. Finding that place again at the end proves
    // that no routine put an error of its own over it.
    attributeTests::give(status, -1);
    nQXZRTFUControl::clearCallLog();
    nQXVUNA100::setReadAttribute4645(*task, 10287, status);
    // 1 is not an allowed mode. The entry error has to win over the value check, otherwise the
    // status would change to -200077.
    nQXVUNA100::setReadAttribute4645(*task, 1, status);
    nQXVUNA100::setCachedReadAttributeU32(*task, 9, status);
    nQXVUNA100::resetCachedReadAttributeI32(*task, status);
    nQXVUNA100::resetCachedReadAttributeU32(*task, status);
    nQXVUNA100::setReadAttributeValue<tOffsetAttribute>(*task, 0x40, 8, status);
    nQXVUNA100::resetReadAttributeValue<tOffsetAttribute>(*task, 0x40, status);
    // The two kinds of output behave differently on an entry error: a sum is set to 0, while an
    // attribute get leaves the caller's holder alone, as the 77 below shows.
    uint32_t sum = 0xDEAD;
    nQXVUNA100::sumReaderCounts(*task, sum, status);
    EXPECT_EQ(sum, 0u);
    nQXVUNA100::sumWriterCounts(*task, sum, status);
    EXPECT_EQ(sum, 0u);
    int64_t value = 77;
    nQXVUNA100::getReadAttributeValue<tOffsetAttribute>(*task, 0x40, value, status);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(attributeTests::placeOf(status).file, "entry.cpp");
    EXPECT_TRUE(modeBefore.matches(*mode));
    EXPECT_TRUE(flagBefore.matches(*flag));
    EXPECT_TRUE(ownBefore.matches(own));
    EXPECT_EQ(task->cachedWaveformAttributeMode, 10140);
    EXPECT_EQ(task->cachedReadAttribute4629, 2u);
    EXPECT_EQ(marks(), 0u);
    // A get normally verifies the attributes before it looks anything up, so a count of zero shows
    // that even this first step is skipped.
    EXPECT_EQ(nQXZRTFUControl::attributeVerifications(u"t"), 0u);
    status.releaseImplementation();
}

// The reader's kinds 1 to 4, the writer's 1 to 3, added with wrap-around; a failed query ends
// the sum, and no reader is -200092 at a line of the sum's own.
TEST_F(ReadAttributes, TheSumsAddEachKindUntilAQueryFails)
{
    struct tCase
    {
        const char* label;
        bool writer;
        std::vector<uint32_t> answers;  // kinds 1 to 4
        uint64_t failingCall;           // 0: none
        uint32_t sum;
        uint64_t queries;
    };
    // Worked through: the reader gives 1 + 2 + 3 + 4 = 10 in four queries; the writer stops after
    // kind 3 with 6, although an answer for kind 4 is set and would make it 10; 0xFFFFFFFF + 1
    // wraps to 0 and stays there. When the second query fails, the sum keeps the 1 from kind 1 and
    // two queries have been made.
    const std::vector<tCase> cases = {
        {"reader", false, {1, 2, 3, 4}, 0, 10, 4},
        {"writer asks no kind 4", true, {1, 2, 3, 4}, 0, 6, 3},
        {"wrap-around", false, {0xFFFFFFFF, 1, 0, 0}, 0, 0, 4},
        {"kind 2 fails", false, {1, 2, 3, 4}, 2, 1, 2},
    };
    for (const tCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        const char* operation = c.writer ? "getWriterChannelCount" : "getReaderChannelCount";
        for (int32_t kind = 1; kind <= 4; ++kind)
            ASSERT_TRUE(nQXZRTFUControl::setQueryAnswer(u"t", operation, kind, c.answers[kind - 1]));
        if (c.failingCall != 0) nQXZRTFUControl::failCall(operation, {}, c.failingCall);
        // Clearing here keeps the queries of earlier cases out of the count, so the number
        // compared below belongs to this sum alone.
        nQXZRTFUControl::clearCallLog();
        tStatus2 status;
        uint32_t sum = 0xDEAD;
        if (c.writer)
            nQXVUNA100::sumWriterCounts(*task, sum, status);
        else
            nQXVUNA100::sumReaderCounts(*task, sum, status);
        EXPECT_EQ(sum, c.sum);
        EXPECT_EQ(status.getCode(), c.failingCall != 0 ? -200000 : 0);
        EXPECT_EQ(nQXZRTFUControl::callCount(operation), c.queries);
        status.releaseImplementation();
    }

    // Asserted, because with a reader or writer still present the sums would succeed and the
    // places compared below would mean nothing.
    ASSERT_TRUE(nQXZRTFUControl::removeReaderOrWriter(u"t", tOwnerKind::reader));
    ASSERT_TRUE(nQXZRTFUControl::removeReaderOrWriter(u"t", tOwnerKind::writer));
    tStatus2 reader;
    uint32_t sum = 0xDEAD;
    nQXVUNA100::sumReaderCounts(*task, sum, reader);
    EXPECT_EQ(sum, 0u);
    tStatus2 writer;
    nQXVUNA100::sumWriterCounts(*task, sum, writer);
    const attributeTests::tPlace readerPlace = attributeTests::placeOf(reader);
    const attributeTests::tPlace writerPlace = attributeTests::placeOf(writer);
    for (const attributeTests::tPlace& place : {readerPlace, writerPlace})
    {
        EXPECT_EQ(place.code, -200092);
        EXPECT_EQ(place.file, "tTask.cpp");
        EXPECT_EQ(place.component, "qxzertaQOR");
        // Both sums report the same code from the same file, so the line is what tells them apart:
        // it must be neither 32 nor 46, and the two must differ from each other.
        EXPECT_NE(place.line, 32u);
        EXPECT_NE(place.line, 46u);
    }
    EXPECT_NE(readerPlace.line, writerPlace.line);
    EXPECT_EQ(reader.getDescription(), nullptr);
    reader.releaseImplementation();
    writer.releaseImplementation();
}
}

#include "host/hostStatusRecord.h"
#include "qxzertaQOR.h"
#include "qxzertaQOR/Task.h"

namespace
{
using qxhost::HostStatusRecord;

// The gets of 4629 (flag) and 4645 answer the framework task's copies without a framework
// call, so that the sets and resets above are what they see; the U32 get reads the attribute.
TEST(CachedReadGets, AnswerTheCopiesTheSetsAndResetsWrite)
{
    // There is no fixture here, so the test clears the simulation itself and turns on call
    // logging; without logging the empty log checked below would prove nothing.
    nQXZRTFUControl::reset();
    nQXZRTFUControl::setCallLogging(true);
    HostStatusRecord status;
    qxzertaQOR_Context* context = qxzertaQOR_createContext("cached", status);
    qxzertaQOR_Task* handle = qxzertaQOR_createTask(context, "t", "", "", 0, status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    // The handle leads to the framework task behind it. The sets are made on that task directly
    // and the gets through the exported functions, so agreement between them can come only from
    // state they share.
    nQXVUNA100::tTask& task = *qxzertaQOR::getTaskFromHandle(handle, status)->frameworkTask;
    ASSERT_TRUE(nQXZRTFUControl::addAttributeOwner(u"t", nQXZRTFUControl::tOwnerKind::reader, u""));
    tU32Attribute* flag = nQXZRTFUControl::addAttribute<tU32Attribute>(
        u"t", nQXZRTFUControl::tOwnerKind::reader, u"", kFlagID, 0u);
    ASSERT_NE(flag, nullptr);
    const ArrayViewString none{nullptr, 0};

    tStatus2 frameworkStatus;
    nQXVUNA100::setCachedReadAttributeU32(task, 5, frameworkStatus);
    // Now the copy says 5 and the attribute says 0. The Bool get must answer 1, the 5 turned into
    // a truth value, while the U32 get for the same id must answer 0.
    flag->actualValue = 0;  // the attribute says otherwise than the copy
    nQXZRTFUControl::clearCallLog();
    EXPECT_EQ(qxzertaQOR_getReadAttributeBool(handle, &none, kFlagID, status), 1);
    // No mode attribute has been added yet, so this 10140 is the value the task's copy starts
    // with.
    EXPECT_EQ(qxzertaQOR_getReadAttributeI32(handle, &none, kModeID, status), 10140);
    // Has to stand before the U32 get, which goes to the attribute and not to the copy.
    EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
    EXPECT_EQ(qxzertaQOR_getReadAttributeU32(handle, &none, kFlagID, status), 0u);

    // The reset exports of the two reach the cached resets, which write the defaults back.
    tI32Attribute* mode = nQXZRTFUControl::addAttribute<tI32Attribute>(
        u"t", nQXZRTFUControl::tOwnerKind::reader, u"", kModeID, 10140);
    ASSERT_NE(mode, nullptr);
    // The set needs the attribute just added: the copy is written after a successful lookup, not
    // in place of one.
    nQXVUNA100::setReadAttribute4645(task, 10141, frameworkStatus);
    EXPECT_EQ(qxzertaQOR_getReadAttributeI32(handle, &none, kModeID, status), 10141);
    qxzertaQOR_resetReadAttributeBool(handle, &none, kFlagID, status);
    EXPECT_EQ(qxzertaQOR_getReadAttributeBool(handle, &none, kFlagID, status), 0);
    // Resetting the flag must not disturb the mode's copy; each reset writes its own.
    EXPECT_EQ(qxzertaQOR_getReadAttributeI32(handle, &none, kModeID, status), 10141);
    qxzertaQOR_resetReadAttributeI32(handle, &none, kModeID, status);
    EXPECT_EQ(qxzertaQOR_getReadAttributeI32(handle, &none, kModeID, status), 10140);
    // Checked before the refused set below, which leaves an error in this status. That set comes
    // last for the same reason: later calls given the error would do nothing.
    EXPECT_EQ(frameworkStatus.getCode(), 0);
    EXPECT_EQ(status.status.code, 0) << status.text();

    // A refused mode leaves the copy the get answers.
    nQXVUNA100::setReadAttribute4645(task, 10142, frameworkStatus);
    EXPECT_EQ(qxzertaQOR_getReadAttributeI32(handle, &none, kModeID, status), 10140);
    frameworkStatus.releaseImplementation();

    // The task goes before the context it was created in, and the simulation is cleared last so
    // that nothing set up here carries over into another test.
    qxzertaQOR_destroyTask(handle, status);
    qxzertaQOR_destroyContext(context, status);
    nQXZRTFUControl::reset();
}
}
