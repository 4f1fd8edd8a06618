// The get templates over a simulated task: the equality of copies, the difference reports of
// the channel, timing and device families, which timing list a get asks, error on entry,
// observable and desired gets, where the walk stops, and what a lookup with no attribute or a
// copy out of storage gives.
#include "attributes/attributeOwnersFixture.h"

#include "qxqoru/allocatorControl.h"
#include "qxvuna/genericAttributes.h"
#include "qxzrtfu/attributeControl.h"

#include <cmath>
#include <set>

namespace
{
using namespace nQXZEB200;
using namespace attributeTests;
using nQXVUNA100::tConstCache;
using tRole = nQXZRTFUControl::tTimingRole;

// NaN is unequal even to itself, so two channels that both hold it count as a difference, while a
// channel alone has nothing to be compared with.
constexpr double kNaN = NAN;

class GetTemplates : public AttributeOwners
{
protected:
    // Channels ai0.. ai<n-1> of Dev1, each holding its value of attribute `id`.
    template <class A, class V>
    std::vector<A*> channels(uint32_t id, std::initializer_list<V> values)
    {
        // The pointers come back in the order of the values, so added[i] is the attribute of
        // channel ai<i>.
        std::vector<A*> added;
        for (const V& value : values)
        {
            // The digit is the number of channels added so far, so the first value goes to ai0. It
            // is a single character, which limits the list to ten values: an eleventh would be
            // named with ':', the character after '9'.
            const std::u16string name = u"Dev1/ai" + std::u16string(1, char16_t(u'0' + added.size()));
            addOwner(tOwnerKind::channel, name.c_str());
            added.push_back(&add<A>(tOwnerKind::channel, name.c_str(), id, value));
        }
        return added;
    }
};

TEST_F(GetTemplates, CopiesAgreeByTheEqualityRule)
{
    const struct
    {
        const char* name;
        // Brace initialization ties the array behind each list to the lifetime of f64Cases, so the
        // lists can still be read in the loop. Giving the struct a constructor that takes the list
        // would end that.
        std::initializer_list<double> values;
        bool agree;
    } f64Cases[] = {
        {"one NaN alone", {kNaN}, true},         {"NaN and NaN", {kNaN, kNaN}, false},
        {"1 and NaN", {1.0, kNaN}, false},       {"NaN and 1", {kNaN, 1.0}, false},
        {"-0 and +0", {-0.0, 0.0}, true},        {"1, 1, 2", {1.0, 1.0, 2.0}, false},
    };
    // Each case gets with no names, which takes in all the channels just added. The list "1, 1, 2"
    // shows that the comparison goes on past an agreeing second channel.
    for (const auto& c : f64Cases)
    {
        SCOPED_TRACE(c.name);
        // The fixture is set up again by hand for each case. Otherwise the channels of the case
        // before would still hold attribute 1 and join the comparison.
        nQXZRTFUControl::reset();
        SetUp();
        channels<tF64Attribute>(1, c.values);
        // 42 is in none of the lists, so finding it afterwards proves that the get wrote nothing.
        double value = 42;
        tStatus2 status;
        nQXVUNA100::getChannelAttributeValue<tF64Attribute>(*task, namesOf({}), 1, value, status);
        EXPECT_EQ(status._code, c.agree ? 0 : -200658);
        // Agreement hands out the first channel's value and a difference leaves 42. The check goes
        // through same because EXPECT_EQ would fail for the lone NaN, which never equals itself.
        EXPECT_TRUE(same(value, c.agree ? *c.values.begin() : 42.0));
        status.releaseImplementation();
    }

    nQXZRTFUControl::reset();
    SetUp();
    // The two spellings agree, so strings are compared without regard to letter case, and the
    // answer is the first channel's spelling.
    channels<tStringAttribute>(2, {text(u"Volts"), text(u"VOLTS")});
    // The first vector is a prefix of the second. Comparing only the shared elements would call
    // them equal, so the length has to count as well.
    channels<tI32VectorAttribute>(3, {vectorOf<int32_t>({1, 2}), vectorOf<int32_t>({1, 2, 3})});
    channels<tF64VectorAttribute>(4, {tF64Vector(), tF64Vector()});
    // Only the second field differs, so a comparison that stopped at the first would miss it.
    channels<tAbsoluteTimeAttribute>(5, {tKQTimeAbsolute{1, 2}, tKQTimeAbsolute{1, 3}});
    tStatus2 status;
    tString units;
    nQXVUNA100::getChannelAttributeValue<tStringAttribute>(*task, namesOf({}), 2, units, status);
    EXPECT_EQ(status._code, 0);
    EXPECT_TRUE(same(units, text(u"Volts")));
    // The output starts with one element, so a size of 0 afterwards shows that the empty vector
    // was really assigned and not skipped.
    tF64Vector empty = vectorOf<double>({9});
    nQXVUNA100::getChannelAttributeValue<tF64VectorAttribute>(*task, namesOf({}), 4, empty, status);
    EXPECT_EQ(status._code, 0);
    EXPECT_EQ(empty.size(), 0u);
    tI32Vector prefix;
    nQXVUNA100::getChannelAttributeValue<tI32VectorAttribute>(*task, namesOf({}), 3, prefix, status);
    EXPECT_EQ(status._code, -200658);
    status.releaseImplementation();
    // Releasing the implementation leaves the code in place. It must be cleared by hand, since an
    // error on entry makes the next lookup do nothing.
    status._code = 0;
    tKQTimeAbsolute time{};
    nQXVUNA100::getChannelAttributeValue<tAbsoluteTimeAttribute>(*task, namesOf({}), 5, time, status);
    EXPECT_EQ(status._code, -200658);
    status.releaseImplementation();
}

TEST_F(GetTemplates, AChannelDifferenceIsReportedByTheNumberOfNamesGiven)
{
    // All three values differ, so every choice of two or more of these channels ends in a
    // difference.
    channels<tU32Attribute>(4660, {1u, 2u, 3u});
    const struct
    {
        nQXZRTS100::tStringList names;
        int32_t code;
    } cases[] = {
        {namesOf({}), -200658},
        {namesOf({u"Dev1/ai0:2"}), -200659},  // one name for all three
        {namesOf({u"Dev1/ai0", u"Dev1/ai1"}), -200657},
    };
    // Collects the reporting line of each case. Three different lines at the end show that each
    // code is raised at a place of its own.
    std::set<uint32_t> lines;
    // The code follows the count of entries in the list, not of channels: none gives -200658, one
    // gives -200659 even when it is a range over three channels, and two give -200657.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        uint32_t value = 99;
        tStatus2 status;
        status._code = 3;  // a warning gives way
        nQXVUNA100::getChannelAttributeValue<tU32Attribute>(*task, c.names, 4660, value, status);
        const tPlace place = placeOf(status);
        EXPECT_EQ(place.code, c.code);
        EXPECT_EQ(place.file, "genericAttributes.cpp");
        EXPECT_EQ(place.component, "qxzertaQOR");
        EXPECT_EQ(attributeNamed(status), 4660);
        EXPECT_EQ(value, 99u);
        lines.insert(place.line);
        status.releaseImplementation();
    }
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(GetTemplates, TimingGetsAskTheListTheirIdentifierBelongsTo)
{
    addOwner(tOwnerKind::timingObject, u"clock", tRole::clockMaster);
    addOwner(tOwnerKind::timingObject, u"trigger", tRole::triggerMaster);
    // Identifiers 4932 and 12540 are looked up among the clock masters and 4968 among the trigger
    // masters. The gets below pass an empty name list, so the identifier alone makes the choice.
    add<tF64Attribute>(tOwnerKind::timingObject, u"clock", 4932, 1000.0);
    add<tU32Attribute>(tOwnerKind::timingObject, u"clock", 12540, 1u);
    // Both timing objects hold 4968, with 7 here and 8 on the clock, so the value returned tells
    // which list was asked.
    add<tI32Attribute>(tOwnerKind::timingObject, u"trigger", 4968, 7);
    add<tI32Attribute>(tOwnerKind::timingObject, u"clock", 4968, 8);  // not asked for 4968

    tStatus2 status;
    int32_t trigger = 0;
    uint32_t clock = 0;
    double rate = 0;
    nQXVUNA100::getTimingAttributeValue<tI32Attribute>(*task, tConstCache::emptyListW, 4968, trigger, status);
    nQXVUNA100::getTimingAttributeValue<tU32Attribute>(*task, tConstCache::emptyListW, 12540, clock, status);
    nQXVUNA100::getTimingAttributeValue<tF64Attribute>(*task, tConstCache::emptyListW, 4932, rate, status);
    EXPECT_EQ(status._code, 0);
    EXPECT_EQ(trigger, 7);
    EXPECT_EQ(clock, 1u);
    EXPECT_EQ(rate, 1000.0);
    // The log covers all three gets in order. Each one verifies the attributes first and then
    // makes a single lookup, in the list that fits its identifier.
    EXPECT_EQ(operationsCalled(),
              (std::vector<std::string>{"verifyAttributes", "getTriggerMasterTimingAttributePtrList",
                                        "verifyAttributes", "getClockMasterTimingAttributePtrList",
                                        "verifyAttributes", "getClockMasterTimingAttributePtrList"}));

    // Two clock masters that differ: -200708 at its prescribed line, whatever the names.
    addOwner(tOwnerKind::timingObject, u"second", tRole::clockMaster);
    add<tF64Attribute>(tOwnerKind::timingObject, u"second", 4932, 2000.0);
    // Two names are given here. A channel get would answer that with -200657, but the timing
    // family has one code for any difference.
    nQXVUNA100::getTimingAttributeValue<tF64Attribute>(*task, namesOf({u"clock", u"second"}), 4932,
                                                       rate, status);
    const tPlace place = placeOf(status);
    EXPECT_EQ(place.code, -200708);
    EXPECT_EQ(place.file, "genericAttributes.cpp");
    EXPECT_EQ(place.line, 1463u);
    EXPECT_EQ(attributeNamed(status), 4932);
    EXPECT_EQ(rate, 1000.0);

    // With that error standing, a timing get calls nothing at all; a channel get still asks.
    nQXZRTFUControl::clearCallLog();
    nQXVUNA100::getTimingAttributeValue<tF64Attribute>(*task, tConstCache::emptyListW, 4932, rate, status);
    nQXVUNA100::getDesiredTimingAttributeValue<tU32Attribute>(*task, tConstCache::emptyListW, 12540,
                                                             clock, status);
    EXPECT_TRUE(operationsCalled().empty());
    nQXVUNA100::getChannelAttributeValue<tF64Attribute>(*task, namesOf({}), 4932, rate, status);
    EXPECT_EQ(operationsCalled(),
              (std::vector<std::string>{"verifyAttributes", "getChannelAttributeList"}));
    // The channel get reaches its lookup, yet the earlier error is neither replaced nor cleared
    // and the output is not written.
    EXPECT_EQ(status._code, -200708);
    EXPECT_EQ(rate, 1000.0);
    status.releaseImplementation();
}

TEST_F(GetTemplates, TheDeviceGetKeepsTheFirstDevicesValue)
{
    addOwner(tOwnerKind::device, u"Dev1");
    addOwner(tOwnerKind::device, u"Dev2");
    // The reference is kept so that a retrieval strategy can be attached to the first device's
    // attribute further down.
    tU32Attribute& first = add<tU32Attribute>(tOwnerKind::device, u"Dev1", 12, 5u);
    add<tU32Attribute>(tOwnerKind::device, u"Dev2", 12, 7u);
    uint32_t value = 0;
    tStatus2 status;
    nQXVUNA100::getDeviceAttributeValue<tU32Attribute>(*task, 12, value, status);
    // Unlike a channel get, the device get has written its output by the time it reports the
    // difference: 5 against 7 gives -224506 and still leaves 5.
    EXPECT_EQ(value, 5u);
    EXPECT_EQ(placeOf(status).code, -224506);
    EXPECT_EQ(placeOf(status).file, "genericAttributes.cpp");
    EXPECT_EQ(attributeNamed(status), 12);
    status.releaseImplementation();
    status._code = 0;

    // A retrieval error on the first device still leaves its value.
    nQXZRTFUControl::tScriptedRetrieval retrieval;
    // The refresh turns the stored 5 into 6, so a result of 6 proves that the value was read after
    // the retrieval ran.
    retrieval.refresh = [](tAttributeBase& a) { static_cast<tU32Attribute&>(a).actualValue = 6; };
    retrieval.error = -200300;
    first.retrievalStrategy = &retrieval;
    nQXVUNA100::getDeviceAttributeValue<tU32Attribute>(*task, 12, value, status);
    EXPECT_EQ(value, 6u);
    // The values 6 and 7 still differ, but the code is the retrieval's and not -224506.
    EXPECT_EQ(status._code, -200300);
    status.releaseImplementation();
    status._code = 0;

    // No device: no error, the output as it was.
    ASSERT_TRUE(nQXZRTFUControl::answerNextLookupWithNoEntries(u"t", "getDeviceAttributePtrVtr"));
    value = 77;
    nQXVUNA100::getDeviceAttributeValue<tU32Attribute>(*task, 12, value, status);
    EXPECT_EQ(status._code, 0);
    EXPECT_EQ(value, 77u);
}

TEST_F(GetTemplates, ObservableGetsTakeTheirClassesAndAMissingAttributeIsBare)
{
    addOwner(tOwnerKind::channel, u"a");
    addOwner(tOwnerKind::channel, u"b");
    using tObservableI32 = tAttributeObservable<int32_t, tAttributeSerializationStrategy>;
    // Channel a holds the observable class and channel b the plain one, both with the value 3. The
    // observable channel get below succeeds over this mix.
    add<tObservableI32>(tOwnerKind::channel, u"a", 9, 3);
    add<tI32Attribute>(tOwnerKind::channel, u"b", 9, 3);
    addOwner(tOwnerKind::timingObject, u"clock", tRole::clockMaster);
    add<tI32Attribute>(tOwnerKind::timingObject, u"clock", 9, 3);

    tStatus2 status;
    int32_t value = 0;
    nQXVUNA100::getChannelObservableAttributeValue<tI32Attribute>(*task, namesOf({}), 9, value, status);
    EXPECT_EQ(status._code, 0);
    EXPECT_EQ(value, 3);
    // The clock's attribute also holds 3, so the output has to go back to 0 for a wrongly written
    // value to show.
    value = 0;
    status._code = 2;  // a warning gives way to the bare code
    // The clock's only attribute 9 is of the plain class, and the observable timing get reports
    // that as a missing attribute.
    nQXVUNA100::getTimingObservableAttributeValue<tI32Attribute>(*task, namesOf({}), 9, value, status);
    EXPECT_EQ(status._code, -89000);
    // A bare code has no implementation attached, so there is nothing to release before the status
    // is used again.
    EXPECT_EQ(status._implementation, nullptr);
    EXPECT_EQ(value, 0);

    // Channel a still holds 3 when b's entry is null. The output staying 0 shows that a value
    // found early in the walk is not written before the walk has succeeded.
    addNull(tOwnerKind::channel, u"b", 9);
    status._code = 2;
    nQXVUNA100::getChannelAttributeValue<tI32Attribute>(*task, namesOf({}), 9, value, status);
    EXPECT_EQ(status._code, -89000);
    EXPECT_EQ(value, 0);
    // An error on entry stays as it was: the lookup does nothing, so nothing is missing.
    status._code = -5;
    nQXVUNA100::getChannelAttributeValue<tI32Attribute>(*task, namesOf({}), 9, value, status);
    EXPECT_EQ(status._code, -5);
}

TEST_F(GetTemplates, DesiredGetsRetrieveNothingAndTheWalkStopsAtTheFirstDifference)
{
    // All three desired values are 4.0 while the actual values set below are 1, 2 and 4. The
    // desired get therefore agrees where the ordinary get does not.
    auto added = channels<tF64Attribute>(6, {4.0, 4.0, 4.0});
    // With neither a refresh nor an error set, these strategies only count their calls and the
    // actual values stay as assigned.
    nQXZRTFUControl::tScriptedRetrieval retrieval[3];
    const double actual[] = {1.0, 2.0, 4.0};
    for (int i = 0; i < 3; ++i)
    {
        added[i]->actualValue = actual[i];
        added[i]->retrievalStrategy = &retrieval[i];
    }
    tStatus2 status;
    double value = 0;
    nQXVUNA100::getDesiredChannelAttributeValue<tF64Attribute>(*task, namesOf({}), 6, value, status);
    EXPECT_EQ(status._code, 0);
    EXPECT_EQ(value, 4.0);
    for (const auto& r : retrieval) EXPECT_EQ(r.calls, 0u);

    // The walk retrieves ai0 and finds 1.0, then retrieves ai1 and finds 2.0. That is already a
    // difference, so ai2 is never asked.
    nQXVUNA100::getChannelAttributeValue<tF64Attribute>(*task, namesOf({}), 6, value, status);
    EXPECT_EQ(status._code, -200658);
    EXPECT_EQ(retrieval[0].calls, 1u);
    EXPECT_EQ(retrieval[1].calls, 1u);
    EXPECT_EQ(retrieval[2].calls, 0u);  // after the difference
    status.releaseImplementation();
    status._code = 0;

    // All actual values are now 4.0, so nothing stops the walk before the last channel.
    added[0]->actualValue = added[1]->actualValue = 4.0;
    nQXVUNA100::getChannelAttributeValue<tF64Attribute>(*task, namesOf({}), 6, value, status);
    EXPECT_EQ(status._code, 0);
    for (const auto& r : retrieval) EXPECT_GE(r.calls, 1u);
    // The counts run on from the get before. The third strategy stood at 0 then, so exactly 1
    // means that this get reached it once.
    EXPECT_EQ(retrieval[2].calls, 1u);
}

TEST_F(GetTemplates, ALookupWithNoAttributeGivesABareMissingAttribute)
{
    // The channel and the clock hold the same identifier and the same value, so the checks in the
    // loop serve both cases.
    channels<tI32Attribute>(8, {1});
    addOwner(tOwnerKind::timingObject, u"clock", tRole::clockMaster);
    add<tI32Attribute>(tOwnerKind::timingObject, u"clock", 8, 1);
    using tGet = void (*)(nQXVUNA100::tTask&, const nQXZRTS100::tStringList&, uint32_t, int32_t&,
                          tStatus2&);
    const struct
    {
        const char* lookup;
        tGet get;
    } cases[] = {
        {"getChannelAttributeList", nQXVUNA100::getChannelAttributeValue<tI32Attribute>},
        {"getClockMasterTimingAttributePtrList", nQXVUNA100::getTimingAttributeValue<tI32Attribute>},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.lookup);
        // The empty answer is good for one lookup only. The assertion stops the test if it could
        // not be arranged, since the get would then find the attribute as usual.
        ASSERT_TRUE(nQXZRTFUControl::answerNextLookupWithNoEntries(u"t", c.lookup));
        tStatus2 status;
        int32_t value = 55;
        c.get(*task, namesOf({}), 8, value, status);
        EXPECT_EQ(status._code, -89000);
        EXPECT_EQ(status._implementation, nullptr);
        EXPECT_EQ(value, 55);
        // The missing attribute left an error code, and with it standing the second get would not
        // find anything.
        status._code = 0;
        c.get(*task, namesOf({}), 8, value, status);
        EXPECT_EQ(value, 1);  // the next call finds the attribute
    }
}

// Every allocation of a string or vector get failing in turn: each reports -50352 (the
// library's working copy at a line of its own, or the framework's list), writes nothing and
// leaks nothing; once none fails the get succeeds.
TEST_F(GetTemplates, ACopyOutOfStorageReportsAndWritesNothing)
{
    // The two lists differ only in letter case, so they agree and the first channel's spelling is
    // the expected answer.
    channels<tStringVectorAttribute>(10, {stringsOf({u"a", u"bb"}), stringsOf({u"A", u"BB"})});
    addOwner(tOwnerKind::timingObject, u"clock", tRole::clockMaster);
    add<tStringAttribute>(tOwnerKind::timingObject, u"clock", 10, text(u"PFI0"));
    // Both gets share one status, so once the vector get has failed, the timing get does nothing
    // and leaves its string alone.
    auto getBoth = [&](tStringVector& strings, tString& string, tStatus2& status) {
        nQXVUNA100::getChannelAttributeValue<tStringVectorAttribute>(*task, namesOf({}), 10, strings,
                                                                     status);
        nQXVUNA100::getTimingAttributeValue<tStringAttribute>(*task, tConstCache::emptyListW, 10,
                                                              string, status);
    };
    std::set<uint32_t> libraryLines;
    nQXZRTFUControl::setCallLogging(false);  // so that the log allocates nothing
    // The loop has no fixed end: it stops at the first n that is larger than the allocations made.
    // If both gets together need five, n from 1 to 5 each fail one and n = 6 succeeds.
    for (uint64_t n = 1;; ++n)
    {
        const int64_t blocks = nQXQORUControl::liveBlocks();
        uint64_t allocations = 0;
        tStatus2 status;
        {
            // The outputs are built before the failure is armed, so their own storage is neither
            // refused nor counted. The inner scope destroys them before the blocks are counted
            // again.
            tStringVector strings = stringsOf({u"old"});
            tString string = text(u"old");
            nQXQORUControl::resetAllocator();
            nQXQORUControl::failAllocationNumber(n);
            getBoth(strings, string, status);
            // The count is read before the reset. The reset must come before the checks, which
            // build strings of their own and would otherwise be exposed to the failure.
            allocations = nQXQORUControl::allocationCount();
            nQXQORUControl::resetAllocator();
            if (allocations < n)
            {
                EXPECT_EQ(status._code, 0);
                EXPECT_TRUE(same(strings, stringsOf({u"a", u"bb"})));
                EXPECT_TRUE(same(string, text(u"PFI0")));
                break;
            }
            const tPlace place = placeOf(status);
            EXPECT_EQ(place.code, -50352) << n;
            if (place.file == "genericAttributes.cpp") libraryLines.insert(place.line);
            const bool stringsUntouched = same(strings, stringsOf({u"old"}));
            const bool stringUntouched = same(string, text(u"old"));
            // This holds for every failure: either the vector get failed and the string get did
            // nothing, or the string get failed itself.
            EXPECT_TRUE(stringUntouched) << n;
            // The string vector get fails first, or succeeds and the string get fails.
            EXPECT_TRUE(stringsUntouched || same(strings, stringsOf({u"a", u"bb"}))) << n;
        }
        // The status is released before the count, so that what the error report holds is not
        // taken for a leak.
        status.releaseImplementation();
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks) << n;
    }
    EXPECT_GE(libraryLines.size(), 1u);
}
}
