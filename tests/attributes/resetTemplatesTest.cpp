// The reset templates over a simulated task, read through the call log with the commits
// woven in: the channel transaction and its end status, the change accumulator, the mark
// through a status of its own after a failure, the device, multi-device and timing families,
// the observable forms, an empty or failed lookup and an error on entry.
#include "attributes/attributeOwnersFixture.h"

#include "qxvuna/resetTemplates.h"
#include "qxzeb/tAttributeObservable.h"
#include "qxzrtfu/attributeControl.h"
#include "qxzrtfu/attributeTransactions.h"

#include <deque>
#include <optional>

namespace
{
using namespace nQXZEB200;
using namespace attributeTests;
using nQXZRTFUControl::tScriptedCommittal;
using nQXZRTFUControl::tScriptedObserver;

// One id shared by the owners in these tests; kID + 1 is used where an id is needed that no owner
// has yet.
constexpr uint32_t kID = 0x7777;

// Lets a test check order as well as results. Framework calls come from the call log, commits are
// noted by scripted strategies, and journal() merges the two into one list. owners() builds copies
// that differ from their default, and isReset() tells whether a walk reached them.
class ResetTemplates : public AttributeOwners
{
protected:
    // A committal strategy answering `answer` that puts "commit <name>" into the journal.
    tScriptedCommittal& committal(const std::string& name, uint32_t answer = 1)
    {
        // The caller keeps a reference to this element, and attributes keep a pointer to it, while
        // more are added.
        tScriptedCommittal& made = committals.emplace_back();
        made.answer = answer;
        // Notes how many calls had been logged when the commit ran, which is the index the next
        // logged call will get. The name is captured by value because the argument is gone by the
        // time a reset calls this.
        made.seen = [this, name](tAttributeBase&) {
            commits.emplace_back(nQXZRTFUControl::callLog().size(), "commit " + name);
        };
        return made;
    }

    // The operations called, each with the code it was given, and the commits among them.
    std::vector<std::string> journal() const
    {
        std::vector<std::string> out;
        const auto log = nQXZRTFUControl::callLog();
        auto commit = commits.begin();
        // Runs one step past the last call, so that a commit made after it is still listed. For
        // example, with the lookup and the begin logged, a commit notes position 2; at i = 2 it is
        // written out before the call with index 2, the mark.
        for (std::size_t i = 0; i <= log.size(); ++i)
        {
            // Commits are appended as they happen, so their positions never decrease while the log
            // grows and one pass is enough. Clearing the log after a commit was noted would break
            // this, since the old positions would then refer to the new log.
            for (; commit != commits.end() && commit->first == i; ++commit)
                out.push_back(commit->second);
            if (i < log.size())
                out.push_back(log[i].operation + " " + std::to_string(log[i].incomingCode));
        }
        return out;
    }

    uint64_t marks() const { return nQXZRTFUControl::attributeStateMarks(u"t"); }

    // Owners of `kind` named by `names`, each given a U32 copy of kID holding 1, desired 5.
    std::vector<tU32Attribute*> owners(tOwnerKind kind, std::initializer_list<const char16_t*> names)
    {
        // The pointers come back in the order of the names, which is how the tests tell a copy the
        // walk reached from one it did not.
        std::vector<tU32Attribute*> made;
        for (const char16_t* name : names)
        {
            addOwner(kind, name);
            tU32Attribute& attribute = add<tU32Attribute>(kind, name, kID, 1u);
            // Away from the default 1 in both values and in the state, so that a copy left alone
            // cannot pass for a reset one.
            attribute.desiredValue = attribute.actualValue = 5;
            attribute.state = kStateRequested;
            made.push_back(&attribute);
        }
        return made;
    }

    // Tied to owners(): 1 is the default given there. Both values and the state must have come
    // back, so a half-finished reset does not count.
    static bool isReset(const tU32Attribute& attribute)
    {
        return attribute.desiredValue == 1 && attribute.actualValue == 1 &&
               attribute.state == kStateDefault;
    }

    // A deque and not a vector: adding at the end of a deque leaves references to its elements
    // valid, and attributes point at these strategies.
    std::deque<tScriptedCommittal> committals;
    // The position in the call log and the text for each commit. It is not emptied when the
    // simulation is reset, so journal() suits tests that stay with one log.
    std::vector<std::pair<std::size_t, std::string>> commits;
};

// The copies are walked in order: a is reset and committed, then b, which has the I32 class, ends
// the walk with -89000. Because a has changed, the task must still be marked and the open
// transaction must still be ended, both with a code of 0 although the caller gets the error.
TEST_F(ResetTemplates, AChannelOfAnotherClassEndsTheWalkButNotTheTransaction)
{
    auto made = owners(tOwnerKind::channel, {u"a"});
    made[0]->committalStrategy = &committal("a");
    addOwner(tOwnerKind::channel, u"b");
    tI32Attribute& other = add<tI32Attribute>(tOwnerKind::channel, u"b", kID, 1);
    other.desiredValue = 5;
    tStatus2 status;
    nQXVUNA100::resetChannelAttributeValue<tU32Attribute>(*task, namesOf({}), kID, status);
    EXPECT_EQ(status._code, -89000);
    EXPECT_EQ(status._implementation, nullptr);
    EXPECT_TRUE(isReset(*made[0]));
    // The copy of the wrong class is refused before anything is written to it.
    EXPECT_EQ(other.desiredValue, 5);
    // The mark is not handed the walk's error, with which the framework would not mark.
    EXPECT_EQ(journal(), (std::vector<std::string>{
                             "getChannelAttributeList 0", "beginAttributeTransaction 0",
                             "commit a", "setAttributeStateNotVerified 0",
                             "endAttributeTransaction 0"}));
    EXPECT_EQ(marks(), 1u);
}

TEST_F(ResetTemplates, AnEmptyChannelLookupOnlyBeginsAndEnds)
{
    owners(tOwnerKind::channel, {u"a"});
    // Channel a exists and has the attribute, so the empty result is the scripted answer and not a
    // lack of channels.
    ASSERT_TRUE(nQXZRTFUControl::answerNextLookupWithNoEntries(u"t", "getChannelAttributeList"));
    tStatus2 status;
    // A positive code is a warning: it stops nothing, is handed to each call and is still there at
    // the end. With no copies there is no change, and so no mark between begin and end.
    status._code = 4;
    nQXVUNA100::resetChannelAttributeValue<tU32Attribute>(*task, namesOf({}), kID, status);
    EXPECT_EQ(status._code, 4);
    EXPECT_EQ(journal(), (std::vector<std::string>{"getChannelAttributeList 4",
                                                   "beginAttributeTransaction 4",
                                                   "endAttributeTransaction 4"}));
}

// The channel walk gathers the changes of all its copies and marks at most once: two changed
// copies without a strategy give 1, not 2. A commit counts as a change for an answer other than 0,
// so 0 and 4 together give one mark, and 0 and 0 give none, though both copies are reset.
TEST_F(ResetTemplates, TheTaskIsMarkedWhenAnyCopyChanged)
{
    const struct
    {
        const char* name;
        std::optional<uint32_t> answers[2];  // none: no committal strategy
        uint64_t marks;
    } cases[] = {
        {"no committal strategy", {std::nullopt, std::nullopt}, 1},
        {"every commit answers 0", {0u, 0u}, 0},
        {"one commit answers 4", {0u, 4u}, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh task with no marks, which is why the count below can be
        // compared directly.
        nQXZRTFUControl::reset();
        SetUp();
        auto made = owners(tOwnerKind::channel, {u"a", u"b"});
        for (int i = 0; i < 2; ++i)
            if (c.answers[i]) made[i]->committalStrategy = &committal("x", *c.answers[i]);
        tStatus2 status;
        nQXVUNA100::resetChannelAttributeValue<tU32Attribute>(*task, namesOf({}), kID, status);
        EXPECT_EQ(status._code, 0);
        EXPECT_TRUE(isReset(*made[0]) && isReset(*made[1]));
        EXPECT_EQ(marks(), c.marks);
    }
}

// Dev1 is reset, the null entry of Dev2 ends the walk with -89000, and Dev3 is never reached. The
// change to Dev1 still has to be marked, through a status without the error.
TEST_F(ResetTemplates, ADeviceThatFailsStillLeavesTheTaskMarked)
{
    auto made = owners(tOwnerKind::device, {u"Dev1"});
    addOwner(tOwnerKind::device, u"Dev2");
    addNull(tOwnerKind::device, u"Dev2", kID);
    auto third = owners(tOwnerKind::device, {u"Dev3"});
    // The mark's own failure stays behind the walk's.
    nQXZRTFUControl::failCall("setAttributeStateNotVerified", {-200999});
    tStatus2 status;
    nQXVUNA100::resetDeviceAttributeValue<tU32Attribute>(*task, kID, status);
    EXPECT_EQ(status._code, -89000);
    EXPECT_TRUE(isReset(*made[0]));
    EXPECT_FALSE(isReset(*third[0]));
    EXPECT_EQ(journal(), (std::vector<std::string>{"getDeviceAttributePtrVtr 0",
                                                   "setAttributeStateNotVerified 0"}));

    // Over a walk without error, the mark's failure reaches the caller.
    status._code = 0;
    addOwner(tOwnerKind::device, u"Dev4");
    // Prepared before a walk that makes no mark, so it is not used up there. It stays waiting
    // until the last reset, which changes the copy on Dev4 and reports -200999.
    nQXZRTFUControl::failCall("setAttributeStateNotVerified", {-200999});
    nQXVUNA100::resetDeviceAttributeValue<tU32Attribute>(*task, kID + 1, status);
    EXPECT_EQ(status._code, -200452);  // no device has it: nothing changed, nothing marked
    status.releaseImplementation();
    // Cleared by hand because a reset given an error does nothing.
    status._code = 0;
    // Only Dev4 gets the new id. The other devices lack it and are left out by the lookup rather
    // than refused; otherwise the result would be -89000.
    add<tU32Attribute>(tOwnerKind::device, u"Dev4", kID + 1, 1u);
    nQXVUNA100::resetDeviceAttributeValue<tU32Attribute>(*task, kID + 1, status);
    EXPECT_EQ(status._code, -200999);
    status.releaseImplementation();
}

// The name is given as dev2 and the device was added as Dev2, so the match ignores case. Dev1
// keeps its 5. The journal shows the names being parsed within the lookup, and one mark for the
// one copy changed.
TEST_F(ResetTemplates, MultiDeviceResetsTheDevicesTheNamesSelect)
{
    addOwner(tOwnerKind::device, u"Dev1");
    addOwner(tOwnerKind::device, u"Dev2");
    tI32Attribute& first = add<tI32Attribute>(tOwnerKind::device, u"Dev1", kID, 1);
    tI32Attribute& second = add<tI32Attribute>(tOwnerKind::device, u"Dev2", kID, 1);
    first.desiredValue = second.desiredValue = 5;
    tStatus2 status;
    nQXVUNA100::resetDeviceMultiAttributeValue<tI32Attribute>(*task, namesOf({u"dev2"}), kID,
                                                              status);
    EXPECT_EQ(status._code, 0);
    EXPECT_EQ(first.desiredValue, 5);
    EXPECT_EQ(second.desiredValue, 1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"getDeviceMultiAttributeList 0",
                                                   "parseColonSyntaxStringToVectorW 0",
                                                   "setAttributeStateNotVerified 0"}));
}

// Unlike the channel walk, this one marks after each copy that changed and opens no transaction.
// t1 and t3 have no strategy and mark; t2 commits with an answer of 0 and does not, so the count
// is 2.
TEST_F(ResetTemplates, TimingMarksOncePerChangedCopy)
{
    auto made = owners(tOwnerKind::timingObject, {u"t1", u"t2", u"t3"});
    made[1]->committalStrategy = &committal("t2", 0);
    tStatus2 status;
    nQXVUNA100::resetTimingAttributeValue<tU32Attribute>(*task, namesOf({}), kID, status);
    EXPECT_EQ(status._code, 0);
    EXPECT_EQ(marks(), 2u);
    EXPECT_EQ(journal(), (std::vector<std::string>{
                             "getTimingAttributePtrList 0", "setAttributeStateNotVerified 0",
                             "commit t2", "setAttributeStateNotVerified 0"}));
    // Without its strategy t2 counts as changed like the others, so the second walk adds three
    // marks, 2 + 3 = 5, even though all copies are at their default already.
    made[1]->committalStrategy = nullptr;
    nQXVUNA100::resetTimingAttributeValue<tU32Attribute>(*task, namesOf({}), kID, status);
    EXPECT_EQ(marks(), 5u);
}

// The channel form accepts observable and plain copies in the same walk, while the timing form
// refuses a plain one. The template argument names the plain class in both; the forms find out for
// themselves which copies are observable.
TEST_F(ResetTemplates, ObservableFormsTellTheObserverAndDifferOnPlainCopies)
{
    using tObservableI32 = tObservableI32Attribute;
    addOwner(tOwnerKind::channel, u"a");
    addOwner(tOwnerKind::channel, u"b");
    tObservableI32& observable = add<tObservableI32>(tOwnerKind::channel, u"a", kID, 1);
    tI32Attribute& plain = add<tI32Attribute>(tOwnerKind::channel, u"b", kID, 1);
    observable.desiredValue = plain.desiredValue = 6;
    tScriptedObserver observer;
    observable.observer = &observer;
    tStatus2 status;
    nQXVUNA100::resetChannelObservableAttributeValue<tI32Attribute>(*task, namesOf({}), kID, status);
    EXPECT_EQ(status._code, 0);
    // One call: the observer hangs on channel a alone, and the plain copy on b is reset without
    // it.
    EXPECT_EQ(observer.calls, 1u);
    EXPECT_EQ(observable.desiredValue, 1);
    EXPECT_EQ(plain.desiredValue, 1);

    // A null entry is no observable copy: the identity check refuses it.
    addNull(tOwnerKind::channel, u"b", kID);
    nQXVUNA100::resetChannelObservableAttributeValue<tI32Attribute>(*task, namesOf({}), kID, status);
    EXPECT_EQ(status._code, -89000);
    // Channel a comes before the null entry and is reset again, so the observer is told a second
    // time although the value was at its default.
    EXPECT_EQ(observer.calls, 2u);
    status._code = 0;

    // The timing form takes observable copies only.
    addOwner(tOwnerKind::timingObject, u"clock");
    addOwner(tOwnerKind::timingObject, u"trigger");
    tObservableI32& timing = add<tObservableI32>(tOwnerKind::timingObject, u"clock", kID, 1);
    timing.observer = &observer;
    tI32Attribute& plainTiming = add<tI32Attribute>(tOwnerKind::timingObject, u"trigger", kID, 1);
    timing.desiredValue = plainTiming.desiredValue = 6;
    nQXVUNA100::resetTimingObservableAttributeValue<tI32Attribute>(*task, namesOf({}), kID, status);
    // clock is reset and its observer told before trigger is refused, so the work done ahead of
    // the error stays and is marked.
    EXPECT_EQ(status._code, -89000);
    EXPECT_EQ(timing.desiredValue, 1);
    EXPECT_EQ(plainTiming.desiredValue, 6);
    EXPECT_EQ(observer.calls, 3u);
    EXPECT_EQ(marks(), 3u);  // the two channel walks and the first timing copy
}

TEST_F(ResetTemplates, TheEndsErrorReachesTheCallerOnlyOverNoErrorOrAWarning)
{
    // One channel serves all three cases. The case that replaces its attribute with a null entry
    // has to be last in the table, because the entry stays.
    owners(tOwnerKind::channel, {u"a"});
    const struct
    {
        const char* name;
        int32_t entry;
        bool walkFails;
        int32_t result;
    } cases[] = {
        {"a walk without error", 0, false, -200001},
        {"a caller's warning", 5, false, -200001},
        {"a walk that failed", 0, true, -89000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.walkFails) addNull(tOwnerKind::channel, u"a", kID);
        // The end closes the transactions, then fails.
        nQXZRTFUControl::failCall("endAttributeTransaction",
                                  {-200001, nQXZRTFUControl::tWhen::afterWork});
        tStatus2 status;
        status._code = c.entry;
        nQXVUNA100::resetChannelAttributeValue<tU32Attribute>(*task, namesOf({}), kID, status);
        // An error from the walk is kept over the end's -200001, but a warning such as 5 is
        // replaced by it, just as 0 is.
        EXPECT_EQ(status._code, c.result);
        status.releaseImplementation();
    }
}

// A failed lookup and an entry error take the same path: the calls after it are still made and
// receive the code, and neither a copy nor a mark changes.
TEST_F(ResetTemplates, AFailedLookupOrAnErrorOnEntryTouchesNothing)
{
    auto made = owners(tOwnerKind::channel, {u"a"});
    made[0]->committalStrategy = &committal("a");
    owners(tOwnerKind::timingObject, {u"clock"});
    // Unlike in the walk failures above, begin and end here are given the caller's own error,
    // since nothing has changed that would need to be marked.
    nQXZRTFUControl::failCall("getChannelAttributeList", {-200300});
    tStatus2 status;
    nQXVUNA100::resetChannelAttributeValue<tU32Attribute>(*task, namesOf({}), kID, status);
    EXPECT_EQ(status._code, -200300);
    EXPECT_FALSE(isReset(*made[0]));
    EXPECT_EQ(journal(), (std::vector<std::string>{"getChannelAttributeList 0",
                                                   "beginAttributeTransaction -200300",
                                                   "endAttributeTransaction -200300"}));
    status.releaseImplementation();

    // Safe for the journal at this point because no commit has been noted, so no position refers
    // to the log being cleared.
    nQXZRTFUControl::clearCallLog();
    give(status, -7);
    nQXVUNA100::resetChannelObservableAttributeValue<tI32Attribute>(*task, namesOf({}), kID, status);
    nQXVUNA100::resetTimingAttributeValue<tU32Attribute>(*task, namesOf({}), kID, status);
    nQXVUNA100::resetDeviceAttributeValue<tU32Attribute>(*task, kID, status);
    nQXVUNA100::resetDeviceMultiAttributeValue<tF64Attribute>(*task, namesOf({}), kID, status);
    // Still the place the error was planted with, so none of the four families replaced it.
    EXPECT_EQ(placeOf(status).file, "entry.cpp");
    // The channel family still asks, begins and ends; each does nothing with the error.
    EXPECT_EQ(journal(), (std::vector<std::string>{
                             "getChannelAttributeList -7", "beginAttributeTransaction -7",
                             "endAttributeTransaction -7", "getTimingAttributePtrList -7",
                             "getDeviceAttributePtrVtr -7", "getDeviceMultiAttributeList -7"}));
    EXPECT_FALSE(isReset(*made[0]));
    // Covers both halves of the test: the strategy on channel a was not called after the failed
    // lookup either.
    EXPECT_TRUE(commits.empty());
    EXPECT_EQ(marks(), 0u);
    status.releaseImplementation();
}

TEST_F(ResetTemplates, TransactionsOpenAllOrNone)
{
    owners(tOwnerKind::channel, {u"a", u"b"});
    tStatus2 status;
    nQXVUNA100::tAttributeList attributes;
    nQXVUNA100::tTransactionVector both;
    // Fills two lists side by side: the attributes and the transactions to open for them, here one
    // for each of the two channels.
    nQXVUNA100::getChannelAttributeList(*task, kID, namesOf({}), attributes, both, status);
    ASSERT_EQ(both.size(), 2u);
    // Holds the same transaction as the second entry of both, so opening it here makes b busy for
    // the begin over both.
    nQXVUNA100::tTransactionVector second;
    second.push_back(both[1]);
    nQXVUNA100::beginAttributeTransaction(second, kID, status);
    // "a" opens, "b" is taken: "a" is closed again, so a later begin over it succeeds.
    nQXVUNA100::beginAttributeTransaction(both, kID, status);
    EXPECT_EQ(status._code, -50103);
    status.releaseImplementation();
    // The end does nothing when given an error, so the -50103 must go before b can be closed.
    status._code = 0;
    nQXVUNA100::endAttributeTransaction(second, kID, status);
    // Succeeds only if b was closed by the end above and a by the failed begin; had a stayed open,
    // this would report -50103 again.
    nQXVUNA100::beginAttributeTransaction(both, kID, status);
    EXPECT_EQ(status._code, 0);
    // A warning does not stop the end.
    status._code = 3;
    nQXVUNA100::endAttributeTransaction(both, kID, status);
    status._code = 0;
    // The proof that the end worked despite the warning: both transactions can be opened once
    // more.
    nQXVUNA100::beginAttributeTransaction(both, kID, status);
    EXPECT_EQ(status._code, 0);
}
}
