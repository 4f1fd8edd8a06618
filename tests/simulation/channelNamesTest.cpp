// The framework's lists of names: expansion of the colon syntax, its refusals, the join, and
// both operations as logged, scriptable framework calls.
#include "simulatedTaskFixture.h"

#include "qxzrtfu/channelNames.h"
#include "qxqoru/allocatorControl.h"

#include <vector>

namespace
{
using nQXZRTS100::tString;
using nQXZRTS100::tStringVector;
using tNames = std::vector<std::u16string>;

tNames plain(const tStringVector& names)
{
    tNames out;
    for (const tString& name : names) out.emplace_back(name.data(), name.size());
    return out;
}

// The names `text` expands to, and the code the parse left.
int32_t expand(const std::u16string& text, tNames& names)
{
    tStringVector vector;
    nQXTRAZ100::tStatus2 status;
    nQXZRTS100::parseColonSyntaxStringToVectorW(tString(text.c_str()), vector, status);
    names = plain(vector);
    return SimulatedTiming::codeOf(status);
}

using ChannelNames = SimulatedTiming;

TEST_F(ChannelNames, ListsAndRangesExpandInOrder)
{
    // Just the number next to the colon runs: port0 stays while line0 goes to line7. A range may
    // run down (ai3:0) or hold one name (ai5:5), and 9:10 gains a digit. Blanks around an entry
    // are dropped, and a blank text is an empty list, not a malformed one.
    const struct
    {
        std::u16string text;
        tNames names;
    } cases[] = {
        {u"Dev1/ai0:3", {u"Dev1/ai0", u"Dev1/ai1", u"Dev1/ai2", u"Dev1/ai3"}},
        {u"Dev1/port0/line0:7",
         {u"Dev1/port0/line0", u"Dev1/port0/line1", u"Dev1/port0/line2", u"Dev1/port0/line3",
          u"Dev1/port0/line4", u"Dev1/port0/line5", u"Dev1/port0/line6", u"Dev1/port0/line7"}},
        {u"ai3:0", {u"ai3", u"ai2", u"ai1", u"ai0"}},
        {u"Dev1/ai9:10,  Dev2/ai1 ,x", {u"Dev1/ai9", u"Dev1/ai10", u"Dev2/ai1", u"x"}},
        {u"ai5:5", {u"ai5"}},
        {u"", {}},
        {u"  ", {}},
    };
    for (const auto& c : cases)
    {
        tNames names;
        EXPECT_EQ(expand(c.text, names), 0);
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(ChannelNames, AMalformedEntryIsAClearStatusAndLeavesTheNamesAlone)
{
    // In turn: entries left empty, a range without a first number, one without a name before it,
    // one without an end, a second colon, an end that is no number, and a first number of ten
    // digits. Nine digits still count as a number: ai0:999999999 in the next test fails on its
    // size instead.
    for (const char16_t* text : {u"a,,b", u"a,", u",a", u"ai:3", u"0:3", u"ai0:", u"ai0:3:5",
                                 u"ai0:x", u"ai1234567890:1"})
    {
        tStringVector names;
        ASSERT_TRUE(names.push_back(tString(u"kept")));
        nQXTRAZ100::tStatus2 status;
        nQXZRTS100::parseColonSyntaxStringToVectorW(tString(text), names, status);
        EXPECT_EQ(codeOf(status), -200019) << std::string(text, text + 6);
        EXPECT_EQ(plain(names), tNames{u"kept"});
    }
}

TEST_F(ChannelNames, AnExpansionBeyondTheLimitIsRefusedBeforeAnythingIsBuilt)
{
    // Refused as cheaply as a malformed list, which builds nothing: only the status's own
    // details are allocated.
    const tString malformed(u"a,,b");
    const tString tooMany(u"Dev1/ai0:999999999");
    // Each range alone, at 40001 names, is under the limit of 65536; together they make 80002.
    const tString tooManyInAll(u"a0:40000, b0:40000");
    tStringVector names;
    nQXTRAZ100::tStatus2 status;
    // Read after the strings above are built, so their own blocks are not counted.
    uint64_t allocations = nQXQORUControl::allocationCount();
    nQXZRTS100::parseColonSyntaxStringToVectorW(malformed, names, status);
    EXPECT_EQ(codeOf(status), -200019);
    const uint64_t refusal = nQXQORUControl::allocationCount() - allocations;
    for (const tString* text : {&tooMany, &tooManyInAll})  // the total counts
    {
        allocations = nQXQORUControl::allocationCount();
        nQXZRTS100::parseColonSyntaxStringToVectorW(*text, names, status);
        EXPECT_EQ(codeOf(status), -200020);
        // The same count as for the malformed list means that no block went to names, however many
        // were asked for.
        EXPECT_EQ(nQXQORUControl::allocationCount() - allocations, refusal);
    }

    tNames expanded;
    // From 1 to 65536 inclusive is 65536 names; starting at 0 would make one more.
    EXPECT_EQ(expand(u"a1:65536", expanded), 0);  // exactly the limit
    EXPECT_EQ(expanded.size(), 65536u);
}

TEST_F(ChannelNames, AFailedAllocationIsReportedAndLeavesTheResultAlone)
{
    // Fail each allocation the parse and the join make in turn, until they need no more.
    for (uint64_t n = 1;; ++n)
    {
        // Read before the list is made, which is why the check below allows one block more.
        const int64_t live = nQXQORUControl::liveBlocks();
        const tString list(u"Dev1/ai0:2");
        tStringVector names;
        tString joined(u"old");
        nQXTRAZ100::tStatus2 status;
        // Armed after the list and the old text exist, so the count starts with the parse.
        nQXQORUControl::failAllocationNumber(n);
        nQXZRTS100::parseColonSyntaxStringToVectorW(list, names, status);
        const int32_t parsed = codeOf(status);
        nQXZRTS100::cpVectorToStringWc(names, joined, status);
        const int32_t code = codeOf(status);
        // Disarms the failure. In the last round n is beyond what the calls needed, so it is still
        // pending here.
        nQXQORUControl::failAllocationNumber(0);
        if (parsed == 0 && code == 0)
        {
            EXPECT_EQ(std::u16string(joined.data(), joined.size()),
                      u"Dev1/ai0, Dev1/ai1, Dev1/ai2");
            break;
        }
        // If the parse failed, its code counts, the join's is ignored and the vector must be
        // empty. If the parse went through, it is the join that failed, and `joined` must still
        // have the three characters of "old".
        EXPECT_EQ(parsed != 0 ? parsed : code, -50352) << n;
        EXPECT_TRUE(parsed != 0 ? names.empty() : joined.size() == 3) << n;
        // Both results are given up first, so that a block still live beyond the list is a leak.
        names = tStringVector();
        joined = tString();
        EXPECT_EQ(nQXQORUControl::liveBlocks(), live + 1) << n;  // the list alone
        ASSERT_LT(n, 100u);
    }
}

TEST_F(ChannelNames, AJoinExpandsToItsNamesAgain)
{
    tStringVector names;
    for (const char16_t* name : {u"Dev1/ai0", u"Dev1/port0/line3", u"/Dev1/trig2"})
        ASSERT_TRUE(names.push_back(tString(name)));
    tString joined;
    nQXTRAZ100::tStatus2 status;
    // The join puts a comma and a space between names and the parse drops the space, so the text
    // leads back to the same list.
    nQXZRTS100::cpVectorToStringWc(names, joined, status);
    ASSERT_EQ(codeOf(status), 0);
    tNames again;
    EXPECT_EQ(expand(std::u16string(joined.data(), joined.size()), again), 0);
    EXPECT_EQ(again, plain(names));

    nQXZRTS100::cpVectorToStringWc(tStringVector(), joined, status);
    EXPECT_EQ(joined.size(), 0u);
}

TEST_F(ChannelNames, BothAreLoggedScriptableAndDoNothingAfterAnError)
{
    nQXZRTFUControl::clearCallLog();
    tStringVector names;
    tString joined(u"old");
    nQXTRAZ100::tStatus2 status;
    nQXZRTS100::parseColonSyntaxStringToVectorW(tString(u"p0:1"), names, status);
    nQXZRTS100::cpVectorToStringWc(names, joined, status);
    const auto log = nQXZRTFUControl::callLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].operation, "parseColonSyntaxStringToVectorW");
    EXPECT_EQ(log[0].arguments, std::vector<nQXZRTFUControl::tArgument>{std::u16string(u"p0:1")});
    EXPECT_EQ(log[1].operation, "cpVectorToStringWc");
    // Built outside the macro, where the comma between the braces would split the argument.
    const std::vector<nQXZRTFUControl::tArgument> joinedNames{tNames{u"p0", u"p1"}};
    EXPECT_EQ(log[1].arguments, joinedNames);

    // The 2 picks the second parse from here: "a" goes through and replaces p0 and p1, then "b" is
    // refused and leaves "a" in place.
    nQXZRTFUControl::failCall("parseColonSyntaxStringToVectorW", {-200555}, 2);
    nQXZRTS100::parseColonSyntaxStringToVectorW(tString(u"a"), names, status);
    EXPECT_EQ(codeOf(status), 0);
    nQXZRTS100::parseColonSyntaxStringToVectorW(tString(u"b"), names, status);
    EXPECT_EQ(codeOf(status), -200555);
    EXPECT_EQ(plain(names), tNames{u"a"});

    status._code = -1;  // an error stands: nothing is done
    nQXZRTS100::parseColonSyntaxStringToVectorW(tString(u"c"), names, status);
    nQXZRTS100::cpVectorToStringWc(names, joined, status);
    EXPECT_EQ(plain(names), tNames{u"a"});
    EXPECT_EQ(std::u16string(joined.data(), joined.size()), u"p0, p1");
    status._code = 0;
}
}
