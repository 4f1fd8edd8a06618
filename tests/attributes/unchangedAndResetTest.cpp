// The unchanged short cut of the setters (NaN, -0.0, letter case, vector lengths, the state
// argument) and the resets of every kind, run over small tables.
#include "attributeTestSupport.h"

#include "qxqoru/allocatorControl.h"
#include "qxzeb/tAttribute.h"
#include "qxzrtfu/attributeControl.h"

#include <cmath>
#include <limits>

namespace
{
using namespace attributeTests;
// Calls the setters and resets directly on attributes built in place, with no task around them.
// With a clean status a setter returns 1 if it stored the value and 0 if it found it unchanged,
// while the string and vector resets return 1 either way. The tests write the fields by hand to
// choose a starting point, make one call, and then compare the result with what the fields hold.
// The last test counts allocations over several set-and-commit calls.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(UnchangedShortCut, F64AndU64ByValueAndState)
{
    const struct
    {
        double desired;
        uint32_t state;
        double value;
        uint32_t stateArgument;
        uint32_t result;
    } cases[] = {
        {kNaN, 1, kNaN, 1, 1},  // a NaN is never equal: stored again
        {0.0, 1, -0.0, 1, 0},
        {2.5, 1, 2.5, 2, 1},  // same value, other state
        {2.5, 0, 2.5, 1, 1},
        {2.5, 1, 2.5, 1, 0},
    };
    for (const auto& c : cases)
    {
        tF64Attribute f64(4932, 1.0);
        // Written past the setter, so that each case starts from exactly this value and state.
        f64.desiredValue = c.desired;
        f64.state = c.state;
        tStatus2 status;
        EXPECT_EQ(setF64AttributeValue(f64, c.stateArgument, c.value, status), c.result)
            << c.desired << " -> " << c.value;
        // The state moves only together with a store; an unchanged attribute keeps the one it had.
        EXPECT_EQ(f64.state, c.result == 1 ? c.stateArgument : c.state);
        // 0.0 and -0.0 compare equal, so only the sign bit shows which one is held. For 0.0 ->
        // -0.0 the result is 0 and the sign stays positive.
        EXPECT_EQ(std::signbit(f64.desiredValue), std::signbit(c.result == 1 ? c.value : c.desired));

        tU64Attribute u64(4880, 0);
        // The value is 5 on both sides in every case, so the state alone decides: 1 against 2
        // stores, 1 against 1 does not.
        u64.desiredValue = 5;
        u64.state = c.state;
        EXPECT_EQ(setU64AttributeValue(u64, c.stateArgument, 5, status),
                  c.state == c.stateArgument ? 0u : 1u);
        // Holds in both outcomes, because an unchanged result requires the two states to be equal
        // already.
        EXPECT_EQ(u64.state, c.stateArgument);
    }
}

TEST(UnchangedShortCut, StringsKeepTheirLetterCaseVectorsCompareLengthFirst)
{
    // State 1 lets the short cut apply, state 0 forces a store of the same text.
    for (uint32_t state : {1u, 0u})
    {
        tStringAttribute attribute(1, text(u"AbC"));
        attribute.state = state;
        tStatus2 status;
        EXPECT_EQ(setStringAttributeValue(attribute, text(u"abc"), status), state == 1 ? 0u : 1u);
        // The comparison ignores letter case, so the unchanged attribute keeps AbC and does not
        // take over the spelling abc; only a real store brings in the new spelling.
        EXPECT_TRUE(same(attribute.desiredValue, text(state == 1 ? u"AbC" : u"abc")));

        tStringVectorAttribute names(2, stringsOf({u"Dev1/AI0"}));
        names.state = state;
        EXPECT_EQ(setStringVectorAttributeValue(names, stringsOf({u"dev1/ai0"}), status),
                  state == 1 ? 0u : 1u);
    }
    // The first two rows share their leading elements, so only the length tells them apart. Both
    // directions are tried, since comparing just the elements of the shorter vector would find
    // them equal.
    const struct
    {
        tI32Vector desired;
        tI32Vector value;
        uint32_t result;
    } cases[] = {
        {vectorOf<int32_t>({1, 2}), vectorOf<int32_t>({1, 2, 3}), 1},
        {vectorOf<int32_t>({1, 2, 3}), vectorOf<int32_t>({1, 2}), 1},
        {vectorOf<int32_t>({1, 2}), vectorOf<int32_t>({1, 3}), 1},
        {vectorOf<int32_t>({1, 2}), vectorOf<int32_t>({1, 2}), 0},
        {tI32Vector(), tI32Vector(), 0},
    };
    for (const auto& c : cases)
    {
        tI32VectorAttribute attribute(3, tI32Vector());
        attribute.desiredValue = c.desired;
        attribute.state = 1;
        tStatus2 status;
        EXPECT_EQ(setI32VectorAttributeValue(attribute, c.value, status), c.result);
    }
    tF64VectorAttribute nan(4, tF64Vector());
    // The same single NaN on both sides still counts as a change, because the elements are
    // compared as numbers.
    nan.desiredValue = vectorOf<double>({kNaN});
    nan.state = 1;
    tStatus2 status;
    EXPECT_EQ(setF64VectorAttributeValue(nan, vectorOf<double>({kNaN}), status), 1u);
}

// Every reset brings back the default in state 0 with flag 0, asking nobody, even when the
// value is already the default.
template <class A, class Reset>
void expectReset(A attribute, Reset reset, uint32_t result)
{
    // Both values are emptied first, so the reset has to restore the actual value as well as the
    // desired one. The attribute is a copy, so the caller's object stays as it was.
    attribute.desiredValue = attribute.actualValue = decltype(attribute.defaultValue)();
    attribute.state = 1;
    // Any value other than 0 would do; it shows that the reset clears the flag.
    attribute.flag = 9;
    tStatus2 status;
    EXPECT_EQ(reset(attribute, status), result);
    EXPECT_EQ(status._code, 0);
    EXPECT_EQ(attribute.state, 0u);
    EXPECT_EQ(attribute.flag, 0u);
    EXPECT_TRUE(same(attribute.desiredValue, attribute.defaultValue));
    EXPECT_TRUE(same(attribute.actualValue, attribute.defaultValue));
}

TEST(AttributeResets, DefaultBackInStateZeroFlagCleared)
{
    // The scalar reset takes no status, so this wrapper gives it the shape of the others. The 1
    // comes from the wrapper, so for scalars only the field checks say anything.
    const auto scalar = [](auto& attribute, tStatus2&) {
        resetScalarAttributeValue(attribute);
        return 1u;
    };
    // The defaults are chosen to differ from the emptied values, such as -4 against 0, so a reset
    // that did nothing would be noticed.
    expectReset(tI32Attribute(1, -4), scalar, 1);
    expectReset(tU64Attribute(1, 4), scalar, 1);
    expectReset(tF64Attribute(1, 0.5), scalar, 1);
    expectReset(tAbsoluteTimeAttribute(1, {3, 4}), scalar, 1);
    expectReset(tStringAttribute(1, text(u"Volts")), resetStringAttribute, 1);
    expectReset(tChannelNameAttribute(1, text(u"ai0")), resetChannelNameAttribute, 1);
    expectReset(tScaleNameAttribute(1, text(u"s")), resetScaleNameAttribute, 1);
    expectReset(tI32VectorAttribute(1, vectorOf<int32_t>({1})), resetI32VectorAttribute, 1);
    expectReset(tU32VectorAttribute(1, vectorOf<uint32_t>({1})), resetU32VectorAttribute, 1);
    expectReset(tF64VectorAttribute(1, vectorOf<double>({1})), resetF64VectorAttribute, 1);
    expectReset(tStringVectorAttribute(1, stringsOf({u"a", u"b"})), resetStringVectorAttribute, 1);

    // Already at its default: still rewritten, still 1.
    tStringAttribute atDefault(1, text(u"Volts"));
    atDefault.state = 1;
    atDefault.flag = 9;
    tStatus2 status;
    EXPECT_EQ(resetStringAttribute(atDefault, status), 1u);
    EXPECT_EQ(atDefault.flag, 0u);
    EXPECT_EQ(atDefault.state, 0u);

    // An error on entry: nothing.
    status._code = -1;
    atDefault.flag = 9;
    // With an error already in the status the reset returns 0 and leaves the flag at 9.
    EXPECT_EQ(resetStringAttribute(atDefault, status), 0u);
    EXPECT_EQ(atDefault.flag, 9u);
}

// Reads and writes set their timeouts and timing this way on every call: no allocation.
TEST(FixedWidthSetAndCommit, AllocatesNothingChangedOrUnchanged)
{
    nQXZRTFUControl::tScriptedCommittal committal;
    tF64Attribute rate(4932, 1000.0);
    rate.committalStrategy = &committal;
    tU32Attribute autoStart(1, 0);
    autoStart.committalStrategy = &committal;
    tStatus2 status;
    // Counting starts after the attributes are built, so only the three calls below are measured.
    nQXQORUControl::resetAllocator();
    setF64AttributeAndCommit(rate, 2, 2000.0, status);
    // Same value and same state as the call before, yet it is committed again: two commits for the
    // rate and one for autoStart make the 3 below.
    setF64AttributeAndCommit(rate, 2, 2000.0, status);
    setU32AttributeAndCommit(autoStart, 1u, status);
    EXPECT_EQ(nQXQORUControl::allocationCount(), 0u);
    EXPECT_EQ(committal.calls, 3u);
}
}
