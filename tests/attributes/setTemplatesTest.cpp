// The set templates over a simulated task, read through the call log: the unchanged test by
// type, the context that names the failing channel or device (and when it is not added), the
// -89000 paths of the plain and observable-or-plain walks, the device walk whose commit fails,
// the timing marks and the observable timing walk over plain and observable copies, and a
// failed or unallocatable context never reaching the caller.
#include "attributes/attributeOwnersFixture.h"

#include "qxvuna/setTemplates.h"
#include "qxvuna/resetTemplates.h"
#include "qxtraz/tIntrinsicTypeReportable.h"
#include "qxzeb/tAttributeObservable.h"
#include "qxzrtfu/attributeControl.h"
#include "qxzrtfu/tGenericStatusDescription.h"
#include "qxqoru/allocatorControl.h"

#include <cmath>
#include <deque>
#include <functional>
#include <limits>

namespace
{
using namespace nQXZEB200;
using namespace attributeTests;
using nQXZRTFUControl::tScriptedCommittal;
using nQXZRTFUControl::tScriptedGuard;
using nQXZRTFUControl::tScriptedObserver;

// Sets attribute copies through the channel, device and timing walks, then checks the copies, the
// returned status and the simulated task's log and mark counter. Each test adds owners first, then
// their copies, then hangs a guard, committal or observer on some of them before it calls a walk.
// A walk goes through the copies in order, so a refusal shows in the values: copies before it hold
// the new value and those after it the old one. Marks and log entries add up during a test, so the
// expected counts are running totals unless the test clears them.
constexpr uint32_t kID = 0x7777;
// The empty list selects every owner of the kind: with three timing objects, one set through it
// leaves three marks.
const nQXZRTS100::tStringList kAll;

// The channel context of the status's report (usage 0), or "<none>".
std::u16string contextOf(const tStatus2& status)
{
    const auto* items = nQXKEL100::kelCast<nQXTRAZ100::tStatus2Description>(status.getDescription());
    if (items == nullptr) return u"<none>";
    for (uint32_t i = 0; i < items->getItemCount(); ++i)
    {
        if (items->getUsage(i) != 0) continue;
        const auto* text = nQXKEL100::kelCast<nQXTRAZ100::tWideStringReportable>(&items->getItem(i));
        if (text == nullptr || text->getCount() != 1) return u"<other>";
        return std::u16string(text->getValue(0).data(), text->getValue(0).size());
    }
    return u"<none>";
}

// A commit that fails with a description already holding an item of `usage`.
struct tDescribedFailure final : iCommittalStrategy
{
    // Chosen by the test: 0 puts the item where the channel context would go, any other usage puts
    // it beside that place.
    int32_t usage = 0;
    uint32_t commit(tAttributeBase&, tStatus2& status) override
    {
        // The description is built under its own status, so the caller's status stays untouched
        // until the failure is set in one step.
        nQXTRAZ100::tStatus2 local;
        nQXTRAZ100::tStatus2Description description;
        description.addReportItem(usage, nQXTRAZ100::tWideStringReportable(nQXZRTS100::tString(u"own"), local), local);
        status._allocateImplementationObject(-200777, "qxzrtfu", "commit.cpp", 1, &description);
        // Released only after the description has been handed over, because both of the calls that
        // build the item were given this status.
        local.releaseImplementation();
        // The failure travels in the status and not in the result: the walk is expected to report
        // -200777 although 0 comes back here.
        return 0;
    }
};

class SetTemplates : public AttributeOwners
{
protected:
    // A running total for the whole test, across all the walks it makes. Clearing the call log
    // does not set it back.
    uint64_t marks() const { return nQXZRTFUControl::attributeStateMarks(u"t"); }

    // Owners of `kind`, each given a U32 copy of kID holding 1 as default.
    std::vector<tU32Attribute*> owners(tOwnerKind kind, std::initializer_list<const char16_t*> names)
    {
        std::vector<tU32Attribute*> made;
        for (const char16_t* name : names)
        {
            // The owner has to exist before a copy can be added under its name, so the two calls
            // stay in this order.
            addOwner(kind, name);
            // The pointers are kept while further owners and copies are added, which relies on add
            // returning references that stay valid as the tables grow.
            made.push_back(&add<tU32Attribute>(kind, name, kID, 1u));
        }
        return made;
    }

    // The operations called, each with the code it was given.
    static std::vector<std::string> journal()
    {
        // The code shows which status a call was given: an entry ending in 0 after a refusal means
        // that the call did not get the failed status.
        std::vector<std::string> out;
        for (const auto& call : nQXZRTFUControl::callLog())
            out.push_back(call.operation + " " + std::to_string(call.incomingCode));
        return out;
    }

    static uint64_t contextFetches()
    {
        // Sums the channel and the device fetches, so a test that expects 0 rules out both.
        return nQXZRTFUControl::callCount("getChannelAttributeErrorContext") +
               nQXZRTFUControl::callCount("getDeviceMultiAttributeErrorContext");
    }

    std::deque<tScriptedCommittal> committals;
};

TEST_F(SetTemplates, AHeldValueWithoutCommittalIsLeftAloneWhateverItsType)
{
    tScriptedCommittal commit;
    // A copy left alone is not even asked whether it is locked.
    tScriptedGuard locked;
    // Any copy that carries this guard refuses a set with -200557.
    locked.answer = 1;
    // Grows with each case that sets, because the marks of earlier cases stay in the counter.
    uint64_t expectedMarks = 0;
    // Gives a new owner of `kind` a copy holding `held` in `state`, sets `value` through
    // `run`, and checks that it was set (and committed) or left alone.
    auto check = [&](const char* name, auto tag, tOwnerKind kind, const auto& held, uint32_t state,
                     bool committal, const auto& value, bool set, auto run) {
        using A = typename decltype(tag)::type;
        SCOPED_TRACE(name);
        static int next = 0;
        const std::u16string owner = u"o" + std::u16string(1, char16_t(u'a' + next++));
        addOwner(kind, owner.c_str());
        A& attribute = add<A>(kind, owner.c_str(), kID, held);
        // The state is written after the copy is made, so a case can start from any state,
        // whatever add left there.
        attribute.state = state;
        attribute.committalStrategy = committal ? &commit : nullptr;
        // The lock is a trap for the cases that expect no set: if the walk went on to ask the
        // guard, the code below would be -200557 and not 0.
        if (!set) attribute.guard = &locked;
        // One committal serves all the cases, so its calls are compared as a difference.
        const uint64_t commitsBefore = commit.calls;
        tStatus2 status;
        run(namesOf({owner.c_str()}), value, status);
        EXPECT_EQ(status._code, 0);
        // A copy with a committal is committed exactly once even when the value is already held.
        EXPECT_EQ(commit.calls - commitsBefore, committal ? 1u : 0u);
        expectedMarks += set ? 1 : 0;
        EXPECT_EQ(marks(), expectedMarks);
        // Whatever state the copy started in, a set leaves it requested; the cases that start in
        // states 0 and 2 show this.
        if (set) { EXPECT_EQ(attribute.state, kStateRequested); }
    };
    // The tags carry the attribute class as an ordinary argument, because the generic lambda
    // deduces its types from what it is passed.
    struct tU32Tag { using type = tU32Attribute; };
    struct tF64Tag { using type = tF64Attribute; };
    struct tStringTag { using type = tStringAttribute; };
    struct tVectorTag { using type = tF64VectorAttribute; };
    struct tNamesTag { using type = tStringVectorAttribute; };
    struct tTimeTag { using type = tAbsoluteTimeAttribute; };
    // Each of these fixes one walk and one attribute class, so that check can call them all alike.
    // Between them the unchanged test is met in the channel, multi-device and timing walks.
    const auto channelU32 = [&](const nQXZRTS100::tStringList& names, const uint32_t& v, tStatus2& s) {
        nQXVUNA100::setChannelAttributeValue<tU32Attribute>(*task, names, kID, &v, s);
    };
    const auto multiF64 = [&](const nQXZRTS100::tStringList& names, const double& v, tStatus2& s) {
        nQXVUNA100::setDeviceMultiAttributeValue<tF64Attribute>(*task, names, kID, &v, s);
    };
    const auto timingString = [&](const nQXZRTS100::tStringList& names, const tString& v, tStatus2& s) {
        nQXVUNA100::setTimingAttributeValue<tStringAttribute>(*task, names, kID, &v, s);
    };
    const auto channelVector = [&](const nQXZRTS100::tStringList& names, const tF64Vector& v, tStatus2& s) {
        nQXVUNA100::setChannelAttributeValue<tF64VectorAttribute>(*task, names, kID, &v, s);
    };
    const auto timingNames = [&](const nQXZRTS100::tStringList& names, const tStringVector& v, tStatus2& s) {
        nQXVUNA100::setTimingAttributeValue<tStringVectorAttribute>(*task, names, kID, &v, s);
    };
    const auto timingTime = [&](const nQXZRTS100::tStringList& names, const tKQTimeAbsolute& v, tStatus2& s) {
        nQXVUNA100::setTimingAttributeValue<tAbsoluteTimeAttribute>(*task, names, kID, &v, s);
    };
    // Passed both as the held and as the new value, to show that equality is decided by comparing
    // numbers and not by comparing bits.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const tKQTimeAbsolute time{7, 9};

    // A copy is left alone only if it has no committal, is in the requested state and already
    // holds the value. This case meets all three conditions; each of the next four breaks one, by
    // a committal, by state 0, by state 2 and by 6 against 5.
    check("held U32", tU32Tag{}, tOwnerKind::channel, 5u, kStateRequested, false, 5u, false, channelU32);
    check("held U32 with committal", tU32Tag{}, tOwnerKind::channel, 5u, kStateRequested, true, 5u, true, channelU32);
    check("U32 in state 0", tU32Tag{}, tOwnerKind::channel, 5u, kStateDefault, false, 5u, true, channelU32);
    check("U32 in state 2", tU32Tag{}, tOwnerKind::channel, 5u, 2u, false, 5u, true, channelU32);
    check("another U32", tU32Tag{}, tOwnerKind::channel, 5u, kStateRequested, false, 6u, true, channelU32);
    check("held F64", tF64Tag{}, tOwnerKind::device, 2.5, kStateRequested, false, 2.5, false, multiF64);
    // NaN compares unequal to itself, so the copy is set and marked again although it looks the
    // same.
    check("NaN onto NaN", tF64Tag{}, tOwnerKind::device, nan, kStateRequested, false, nan, true, multiF64);
    // Strings are compared without regard to letter case: abc equals ABC and is left alone, while
    // abc against ABD differs in the last letter and is set.
    check("abc onto ABC", tStringTag{}, tOwnerKind::timingObject, tString(u"ABC"), kStateRequested, false,
          tString(u"abc"), false, timingString);
    check("abc onto ABD", tStringTag{}, tOwnerKind::timingObject, tString(u"ABD"), kStateRequested, false,
          tString(u"abc"), true, timingString);
    // Two empty vectors are equal, so nothing is set; one element against none already differs in
    // length.
    check("{} onto {}", tVectorTag{}, tOwnerKind::channel, tF64Vector{}, kStateRequested, false, tF64Vector{},
          false, channelVector);
    check("{1} onto {}", tVectorTag{}, tOwnerKind::channel, tF64Vector{}, kStateRequested, false,
          vectorOf<double>({1.0}), true, channelVector);
    // The case rule holds for each element of a string vector: x against X and Y against y, so the
    // whole vector counts as unchanged.
    check("names by case", tNamesTag{}, tOwnerKind::timingObject, stringsOf({u"X", u"y"}), kStateRequested,
          false, stringsOf({u"x", u"Y"}), false, timingNames);
    check("held time", tTimeTag{}, tOwnerKind::timingObject, time, kStateRequested, false, time, false,
          timingTime);
    // The same time as in the case before, but the committal alone is enough to have it set and
    // committed again.
    check("held time with committal", tTimeTag{}, tOwnerKind::timingObject, time, kStateRequested, true, time,
          true, timingTime);
}

// The walk stops at the first refusal: ai0 already holds 7 and keeps it, ai1 is refused by its
// guard, and ai2 is never reached and still holds 1.
TEST_F(SetTemplates, ALockedSecondChannelIsNamedInTheReport)
{
    auto made = owners(tOwnerKind::channel, {u"ai0", u"ai1", u"ai2"});
    tScriptedGuard locked;
    locked.answer = 1;
    made[1]->guard = &locked;
    const uint32_t value = 7;
    tStatus2 status;
    nQXVUNA100::setChannelAttributeValue<tU32Attribute>(*task, kAll, kID, &value, status);
    EXPECT_EQ(status._code, -200557);
    EXPECT_EQ(attributeNamed(status), -1);  // the attribute and the channel
    EXPECT_EQ(contextOf(status), u"ai1");
    EXPECT_EQ(made[0]->desiredValue, 7u);
    EXPECT_EQ(made[1]->desiredValue, 1u);
    EXPECT_EQ(made[2]->desiredValue, 1u);
    EXPECT_EQ(locked.calls, 1u);
    // The mark goes through a fresh status; the end learns how the transactions began.
    EXPECT_EQ(journal(), (std::vector<std::string>{
                             "getChannelAttributeList 0", "beginAttributeTransaction 0",
                             "getChannelAttributeErrorContext 0", "setAttributeStateNotVerified 0",
                             "endAttributeTransaction 0"}));
    // Entry 2 of the log is the context fetch, and its argument 3 is the zero-based position of
    // the failing copy in the walk: 1 for ai1.
    EXPECT_EQ(std::get<uint64_t>(nQXZRTFUControl::callLog()[2].arguments[3]), 1u);
    // The change made to ai0 before the refusal is still marked, so a failed walk does not lose
    // track of what it altered.
    EXPECT_EQ(marks(), 1u);
    status.releaseImplementation();
}

// An item that the failing commit put into the report keeps the channel context out, whether its
// usage is 0 or 1: the count stays at 1 in both rounds.
TEST_F(SetTemplates, AReportThatNamesAContextAlreadyGetsNoSecond)
{
    auto made = owners(tOwnerKind::channel, {u"ai0"});
    tDescribedFailure failure;
    made[0]->committalStrategy = &failure;
    const uint32_t value = 7;
    for (int32_t usage : {0, 1})
    {
        SCOPED_TRACE(usage);
        // The copy holds a pointer to this object, so changing the field here is enough for the
        // next round.
        failure.usage = usage;
        tStatus2 status;
        nQXVUNA100::setChannelAttributeValue<tU32Attribute>(*task, kAll, kID, &value, status);
        EXPECT_EQ(status._code, -200777);
        const auto* items = nQXKEL100::kelCast<nQXTRAZ100::tStatus2Description>(status.getDescription());
        // Stops the test here, since the lines below read through the pointer.
        ASSERT_NE(items, nullptr);
        EXPECT_EQ(items->getItemCount(), 1u);
        EXPECT_EQ(contextOf(status), usage == 0 ? u"own" : u"<none>");
        EXPECT_EQ(made[0]->desiredValue, 1u);  // restored after the failed commit
        // Each round makes a status with a report of its own, so it is released before the round
        // ends.
        status.releaseImplementation();
    }
}

TEST_F(SetTemplates, ACopyOfAnotherClassIsNamedOnlyByTheObservableWalk)
{
    addOwner(tOwnerKind::channel, u"ai0");
    addOwner(tOwnerKind::channel, u"ai1");
    addOwner(tOwnerKind::channel, u"ai2");
    tI32Attribute& first = add<tI32Attribute>(tOwnerKind::channel, u"ai0", kID, 1);
    // The copy in the middle has another class than the walk asks for. The set is therefore
    // refused at position 1, after ai0 has been set and before ai2.
    add<tF64Attribute>(tOwnerKind::channel, u"ai1", kID, 1.0);
    tI32Attribute& third = add<tI32Attribute>(tOwnerKind::channel, u"ai2", kID, 1);
    const int32_t value = 7;
    tStatus2 status;
    nQXVUNA100::setChannelAttributeValue<tI32Attribute>(*task, kAll, kID, &value, status);
    EXPECT_EQ(status._code, -89000);
    // The plain walk leaves on this path without asking for a context at all.
    EXPECT_EQ(contextFetches(), 0u);
    EXPECT_EQ(first.desiredValue, 7);
    EXPECT_EQ(third.desiredValue, 1);

    // The observable-or-plain walk asks for the context at every copy once the status fails;
    // the bare -89000 has no report to add it to.
    first.desiredValue = 1;
    status._code = 0;
    // Leaves only the second walk in the log, so the positions gathered below belong to it alone.
    nQXZRTFUControl::clearCallLog();
    nQXVUNA100::setChannelObservableAttributeValue<tI32Attribute>(*task, kAll, kID, &value, status);
    EXPECT_EQ(status._code, -89000);
    EXPECT_EQ(status._implementation, nullptr);
    std::vector<uint64_t> positions;
    for (const auto& call : nQXZRTFUControl::callLog())
        if (call.operation == "getChannelAttributeErrorContext")
            positions.push_back(std::get<uint64_t>(call.arguments[3]));
    EXPECT_EQ(positions, (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(first.desiredValue, 7);
    EXPECT_EQ(third.desiredValue, 1);
    // One mark from each walk, both for ai0, whose value was put back to 1 in between so that the
    // second walk had something to change.
    EXPECT_EQ(marks(), 2u);
}

TEST_F(SetTemplates, ObservableWalksTellOnlyObservableCopiesAndSkipANullEntry)
{
    addOwner(tOwnerKind::timingObject, u"clock");
    addOwner(tOwnerKind::timingObject, u"trigger");
    addOwner(tOwnerKind::timingObject, u"start");
    auto& observable = add<tObservableF64Attribute>(tOwnerKind::timingObject, u"clock", kID, 1.0);
    tF64Attribute& plain = add<tF64Attribute>(tOwnerKind::timingObject, u"trigger", kID, 1.0);
    auto& second = add<tObservableF64Attribute>(tOwnerKind::timingObject, u"start", kID, 1.0);
    tScriptedObserver observer;
    // Both observable copies share one observer, so two calls mean one for each of them and none
    // for the plain copy that stands between them.
    observable.observer = second.observer = &observer;
    const double value = 4.5;
    tStatus2 status;
    nQXVUNA100::setTimingObservableAttributeValue<tF64Attribute>(*task, kAll, kID, &value, status);
    EXPECT_EQ(status._code, 0);
    EXPECT_EQ(observable.desiredValue, 4.5);
    EXPECT_EQ(plain.desiredValue, 4.5);
    EXPECT_EQ(second.desiredValue, 4.5);
    EXPECT_EQ(observer.calls, 2u);
    EXPECT_EQ(marks(), 3u);  // once per changed copy
    // The reset of the same list takes observable copies only.
    nQXVUNA100::resetTimingObservableAttributeValue<tF64Attribute>(*task, kAll, kID, status);
    EXPECT_EQ(status._code, -89000);
    // Cleared by hand so that the next walk starts without an error.
    status._code = 0;

    // A null entry is no observable copy: the identity check refuses it, with no crash.
    addNull(tOwnerKind::timingObject, u"trigger", kID);
    const double other = 5.5;
    nQXVUNA100::setTimingObservableAttributeValue<tF64Attribute>(*task, kAll, kID, &other, status);
    EXPECT_EQ(status._code, -89000);
    // The clock stands before the null entry and is set; the walk ends at the null.
    EXPECT_EQ(observable.desiredValue, 5.5);
    // This copy still holds 4.5 after both calls. Had the earlier reset gone past the plain copy,
    // it would be back at its default of 1.0.
    EXPECT_EQ(second.desiredValue, 4.5);
    status._code = 0;
    // The same check for the channel walk, where the null is the only entry and no copy comes
    // before it.
    addOwner(tOwnerKind::channel, u"ai0");
    addNull(tOwnerKind::channel, u"ai0", kID);
    const int32_t channelValue = 3;
    nQXVUNA100::setChannelObservableAttributeValue<tI32Attribute>(*task, kAll, kID, &channelValue, status);
    EXPECT_EQ(status._code, -89000);
}

// This walk takes no list of names and goes over the devices in order: Dev1 is set to 9, the
// commit on Dev2 fails, and Dev3 keeps its 1.
TEST_F(SetTemplates, ADeviceWhoseCommitFailsIsRestoredAndTheFirstStaysMarked)
{
    auto made = owners(tOwnerKind::device, {u"Dev1", u"Dev2", u"Dev3"});
    tScriptedCommittal failing;
    failing.error = -200888;
    made[1]->committalStrategy = &failing;
    // A snapshot of the copy's fields, so that the check after the failure covers more than the
    // desired value.
    const tFields<tU32Attribute> before(*made[1]);
    const uint32_t value = 9;
    tStatus2 status;
    nQXVUNA100::setDeviceAttributeValue<tU32Attribute>(*task, kID, &value, status);
    EXPECT_EQ(status._code, -200888);
    EXPECT_EQ(made[0]->desiredValue, 9u);
    EXPECT_TRUE(before.matches(*made[1]));
    EXPECT_EQ(made[2]->desiredValue, 1u);
    // The log holds one mark and neither a transaction nor a context fetch, which is why the
    // report below names no device.
    EXPECT_EQ(journal(), (std::vector<std::string>{"getDeviceAttributePtrVtr 0",
                                                   "setAttributeStateNotVerified 0"}));
    EXPECT_EQ(contextOf(status), u"<none>");
    status.releaseImplementation();
}

TEST_F(SetTemplates, AMultiDeviceFailureNamesTheDevice)
{
    std::vector<tI32Attribute*> made;
    for (const char16_t* name : {u"Dev1", u"Dev2", u"Dev3"})
    {
        addOwner(tOwnerKind::device, name);
        made.push_back(&add<tI32Attribute>(tOwnerKind::device, name, kID, 1));
    }
    tScriptedGuard locked;
    locked.answer = 1;
    made[2]->guard = &locked;
    // The list picks two of the three devices, and dev2 finds Dev2 although the letter case
    // differs.
    const int32_t value = 9;
    tStatus2 status;
    // The position counts the selected copies: Dev3 stands at 1.
    nQXVUNA100::setDeviceMultiAttributeValue<tI32Attribute>(*task, namesOf({u"dev2", u"Dev3"}), kID,
                                                            &value, status);
    EXPECT_EQ(status._code, -200557);
    EXPECT_EQ(contextOf(status), u"Dev3");
    // Dev1 is not in the list and stays at 1; Dev2 is set to 9 before Dev3 refuses, which makes
    // the single mark.
    EXPECT_EQ(made[0]->desiredValue, 1);
    EXPECT_EQ(made[1]->desiredValue, 9);
    EXPECT_EQ(marks(), 1u);
    status.releaseImplementation();
}

TEST_F(SetTemplates, TimingMarksOncePerChangedCopy)
{
    owners(tOwnerKind::timingObject, {u"t1", u"t2", u"t3"});
    const uint32_t value = 4;
    tStatus2 status;
    nQXVUNA100::setTimingAttributeValue<tU32Attribute>(*task, kAll, kID, &value, status);
    EXPECT_EQ(status._code, 0);
    EXPECT_EQ(marks(), 3u);
    // The copies now hold 4 in the requested state and have no committal, so the second pass
    // changes nothing.
    nQXVUNA100::setTimingAttributeValue<tU32Attribute>(*task, kAll, kID, &value, status);
    EXPECT_EQ(marks(), 3u);  // all unchanged
}

// A context that cannot be fetched or allocated never reaches the caller, at each family.
TEST_F(SetTemplates, AFailedContextNeverReachesTheCaller)
{
    tScriptedGuard locked;
    locked.answer = 1;
    // A locked U32 copy on a channel, and locked I32 copies on the channel and a device.
    const auto build = [&] {
        owners(tOwnerKind::channel, {u"ai0"})[0]->guard = &locked;
        addOwner(tOwnerKind::device, u"Dev1");
        // The I32 copies use kID + 1 because ai0 already has a U32 copy under kID.
        add<tI32Attribute>(tOwnerKind::device, u"Dev1", kID + 1, 1).guard = &locked;
        add<tI32Attribute>(tOwnerKind::channel, u"ai0", kID + 1, 1).guard = &locked;
    };
    const uint32_t u32 = 7;
    const int32_t i32 = 7;
    // The three calls differ in template, attribute class and value, but each ends in the same
    // refusal by the guard, so one loop can check them.
    const std::function<void(tStatus2&)> families[] = {
        [&](tStatus2& s) {
            nQXVUNA100::setChannelAttributeValue<tU32Attribute>(*task, kAll, kID, &u32, s);
        },
        [&](tStatus2& s) {
            nQXVUNA100::setChannelObservableAttributeValue<tI32Attribute>(*task, kAll, kID + 1,
                                                                          &i32, s);
        },
        [&](tStatus2& s) {
            nQXVUNA100::setDeviceMultiAttributeValue<tI32Attribute>(*task, kAll, kID + 1, &i32, s);
        },
    };
    for (std::size_t f = 0; f < std::size(families); ++f)
    {
        SCOPED_TRACE(f);
        // Every family starts from a newly set up task with its own copies. The failing fetches
        // are scripted after that, so that they are in place when the walk runs.
        nQXZRTFUControl::reset();
        SetUp();
        build();
        for (const char* operation :
             {"getChannelAttributeErrorContext", "getDeviceMultiAttributeErrorContext"})
            nQXZRTFUControl::failCall(operation, {-200123});
        tStatus2 status;
        families[f](status);
        // The guard's -200557 stays the result; the -200123 of the fetch shows up neither as the
        // code nor as a context.
        EXPECT_EQ(status._code, -200557);
        EXPECT_EQ(contextOf(status), u"<none>");
        status.releaseImplementation();

        // Every allocation failing in turn: the caller sees the refusal or a failure of its
        // own report, never one of the context; some turn loses only the context.
        bool contextLost = false;
        // Round n lets allocation n fail. If a walk makes 5 allocations, rounds 1 to 5 each hit
        // one, round 6 finds 5 < 6 and ends the loop; 200 is only an upper bound.
        for (uint64_t n = 1; n < 200; ++n)
        {
            tStatus2 failed;
            nQXQORUControl::failAllocationNumber(n);
            // Taken just before the call, so that only the walk's own allocations are counted.
            const uint64_t before = nQXQORUControl::allocationCount();
            families[f](failed);
            const uint64_t used = nQXQORUControl::allocationCount() - before;
            // Switched off before the status is examined, so the helpers below can allocate
            // without being hit.
            nQXQORUControl::failAllocationNumber(0);
            const uint32_t line = placeOf(failed).line;
            EXPECT_TRUE(line != 492 && line != 815 && line != 2510) << "allocation " << n;
            // The refusal got through whole and only the context is missing: the case this loop is
            // looking for.
            if (failed._code == -200557 && contextOf(failed) == u"<none>") contextLost = true;
            failed.releaseImplementation();
            if (used < n) break;
        }
        // Without this the loop could pass without having hit an allocation of the context.
        EXPECT_TRUE(contextLost);
    }
}
}
