// The framework's strings and string containers, and the narrow string: copies, growth, limits.
#include "qxqoru/allocatorControl.h"
#include "qxtorvik/ulm/tNarrowString.h"
#include "qxzrtfu/tStringContainers.h"

#include <gtest/gtest.h>

#include <vector>

using nQXZRTS100::tString;
using namespace nQXQORUControl;

namespace
{
struct AllocatorScope
{
    int64_t live = liveBlocks();
    AllocatorScope() { resetAllocator(); }
    ~AllocatorScope()
    {
        resetAllocator();
        EXPECT_EQ(liveBlocks(), live) << "blocks leaked";
    }
};
}

TEST(FrameworkString, ComparesWithoutRegardToCase)
{
    struct Case
    {
        const char16_t* a;
        const char16_t* b;
        int expected;
    };
    const Case cases[] = {
        {u"Dev1/ai0", u"DEV1/AI0", 0},  {u"", u"", 0},           {u"ab", u"abc", -1},
        {u"abd", u"ABC", 1},            {u"\u00C9t\u00E9", u"\u00E9T\u00C9", 0},
        {u"\u0391\u03A9", u"\u03B1\u03C9", 0}, {u"\u0416", u"\u0436", 0},
        {u"\u0100\u017D", u"\u0101\u017E", 0}, {u"\u00FF", u"\u0178", 0},
        {u"\uFF21", u"\uFF41", 0},      {u"\u00D7", u"\u00F7", -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(tString(c.a).compare(tString(c.b)), c.expected);
        EXPECT_EQ(tString(c.b).compare(tString(c.a)), -c.expected);
    }
}

TEST(FrameworkString, CopyHoldsExactlyTheTextAndKeepsOrSetsTheFlag)
{
    AllocatorScope scope;
    tString name(u"Task");
    ASSERT_TRUE(name.append(u"One"));
    tString copy(name);
    EXPECT_EQ(copy.capacity(), 7u);
    EXPECT_EQ(std::u16string(copy.c_str()), u"TaskOne");
    EXPECT_FALSE(copy.allocationFailed());

    failAllocationNumber(1);
    tString failed(name);
    EXPECT_TRUE(failed.allocationFailed());
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(failed.c_str()[0], 0);

    tString copyOfFailed(failed);  // a flag travels with every copy
    EXPECT_TRUE(copyOfFailed.allocationFailed());
    tString moved(std::move(copyOfFailed));
    EXPECT_TRUE(moved.allocationFailed());
    EXPECT_FALSE(copyOfFailed.allocationFailed());
}

TEST(FrameworkString, FailedGrowthLeavesTheTextAsItWas)
{
    AllocatorScope scope;
    tString text(u"abc");
    failAllocationsAbove(0);
    EXPECT_FALSE(text.resize(100));
    EXPECT_FALSE(text.append(u"defghijklmnop"));
    EXPECT_TRUE(text.allocationFailed());
    EXPECT_EQ(std::u16string(text.c_str()), u"abc");
    resetAllocator();
    ASSERT_TRUE(text.resize(5, u'x'));
    EXPECT_EQ(std::u16string(text.c_str()), u"abcxx");
    text.clear();
    EXPECT_EQ(text.size(), 0u);
    EXPECT_EQ(text.c_str()[0], 0);
    EXPECT_GE(text.capacity(), 5u);  // clearing keeps the buffer
}

TEST(FrameworkString, AppendingItsOwnTextIsSafe)
{
    AllocatorScope scope;
    tString text(u"ab");
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(text.append(text.c_str(), text.size()));
    EXPECT_EQ(text.size(), 32u);
    EXPECT_EQ(std::u16string(text.c_str()), u"abababababababababababababababab");
}

TEST(FrameworkStringDeathTest, ALengthBeyondTheLimitHalts)
{
    tString text;
    EXPECT_DEATH(text.resize(tString::max_size() + 1), "kqHalt: basic_string");
    nQXTORVIK::tNarrowString narrow;
    EXPECT_DEATH(narrow.resize(nQXTORVIK::tNarrowString::max_size() + 1), "kqHalt: basic_string");
}

TEST(FrameworkStringContainers, ListAndVectorSetTheirFlagAndLoseNothing)
{
    AllocatorScope scope;
    nQXZRTS100::tStringList names;
    ASSERT_TRUE(names.push_back(tString(u"a")));
    const tString b(u"b");
    failAllocationNumber(1);  // the node
    EXPECT_FALSE(names.push_back(b));
    EXPECT_TRUE(names.allocationFailed());
    ASSERT_TRUE(names.push_back(tString(u"c")));
    std::u16string joined;
    for (const tString& name : names) joined += name.c_str();
    EXPECT_EQ(joined, u"ac");

    nQXZRTS100::tStringList copy(names);
    EXPECT_TRUE(copy.allocationFailed());
    EXPECT_EQ(copy.size(), 2u);

    nQXZRTS100::tStringVector vector;
    ASSERT_TRUE(vector.reserve(1));
    ASSERT_TRUE(vector.push_back(tString(u"first")));
    const tString second(u"second");
    failAllocationsAbove(sizeof(tString));  // the vector's storage when it grows
    EXPECT_FALSE(vector.push_back(second));
    resetAllocator();
    EXPECT_TRUE(vector.allocationFailed());
    ASSERT_EQ(vector.size(), 1u);
    EXPECT_EQ(std::u16string(vector[0].c_str()), u"first");
    ASSERT_TRUE(vector.push_back(vector[0]));  // an element of itself, across a growth
    EXPECT_EQ(std::u16string(vector[1].c_str()), u"first");

    failAllocationNumber(3);  // storage, first element, then the second element fails
    nQXZRTS100::tStringVector vectorCopy(vector);
    EXPECT_TRUE(vectorCopy.allocationFailed());  // inherited from the source
    EXPECT_FALSE(vectorCopy[0].allocationFailed());
    EXPECT_TRUE(vectorCopy[1].allocationFailed());
}

// A list's first node lives inside it, so a list of one costs no allocation; moves keep every
// value in order whether the inline node is in use or only allocated nodes are.
TEST(FrameworkStringContainers, ListKeepsOneNodeInsideAndMovesIntact)
{
    AllocatorScope scope;
    const auto values = [](const nQXZRTS100::list<int>& list) {
        std::vector<int> seen;
        for (int value : list) seen.push_back(value);
        return seen;
    };
    nQXZRTS100::list<int> one;
    ASSERT_TRUE(one.push_back(1));
    EXPECT_EQ(allocationCount(), 0u);
    ASSERT_TRUE(one.push_back(2));
    ASSERT_TRUE(one.push_front(0));
    EXPECT_EQ(allocationCount(), 2u);

    nQXZRTS100::list<int> moved(std::move(one));  // the inline node in use: values handed over
    EXPECT_TRUE(one.empty());
    EXPECT_EQ(values(moved), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(allocationCount(), 4u);  // the new list's own inline node, then two more
    ASSERT_TRUE(one.push_back(7));  // the emptied list's inline node is free again
    EXPECT_EQ(allocationCount(), 4u);
    EXPECT_EQ(values(one), std::vector<int>{7});

    moved.pop_front();
    moved.pop_front();  // frees the inline node: only an allocated one is left
    nQXZRTS100::list<int> relinked;
    relinked = std::move(moved);
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(values(relinked), std::vector<int>{2});
    ASSERT_TRUE(relinked.push_back(3));
    EXPECT_EQ(values(relinked), (std::vector<int>{2, 3}));

    failAllocationNumber(1);
    nQXZRTS100::list<int> copy(relinked);  // the first value inline, the second fails
    EXPECT_TRUE(copy.allocationFailed());
    EXPECT_EQ(values(copy), std::vector<int>{2});
}

TEST(NarrowString, FailedAllocationSetsTheFlagAndKeepsTheText)
{
    AllocatorScope scope;
    nQXTORVIK::tNarrowString text("abc");
    failAllocationNumber(1);
    EXPECT_FALSE(text.resize(10));
    EXPECT_TRUE(text.allocationFailed());
    EXPECT_STREQ(text.c_str(), "abc");
    ASSERT_TRUE(text.append("def", 3));
    EXPECT_STREQ(text.c_str(), "abcdef");
    nQXTORVIK::tNarrowString copy(text);
    EXPECT_TRUE(copy.allocationFailed());
    EXPECT_STREQ(copy.c_str(), "abcdef");
}
