// The attribute value operations over every value type: the set's main path through a value
// strategy, the guard, the status on entry, a refused coercion, set-and-commit (what the commit
// sees, the unchanged value, the restore after a failed commit) and the resets.
#include "attributeValueCases.h"

#include "qxzrtfu/attributeControl.h"

namespace
{
using namespace attributeTests;
using nQXZRTFUControl::tScriptedCommittal;
using nQXZRTFUControl::tScriptedGuard;
using nQXZRTFUControl::tScriptedValueStrategy;

// Runs each set operation on an attribute wired to a scripted guard and a scripted value strategy,
// and compares its fields with what the case predicts. A plain set asks the guard first, then
// coerces, then stores state, flag, desired and actual value. The committal strategy is not
// attached by the fixture; a test that wants a commit attaches it. Refusals are checked by taking
// a tFields snapshot before the call and matching it afterwards.
constexpr int32_t kLocked = -200557;
constexpr int32_t kRefused = -201234;

template <class C>
class AttributeValues : public ::testing::Test
{
protected:
    using A = typename C::Attribute;
    using V = typename C::Value;

    // The pointers are set in the body, when the members declared after the attribute exist
    // already.
    AttributeValues() : attribute(4932, C::first())
    {
        attribute.guard = &guard;
        attribute.valueStrategy = &strategy;
        attribute.valueStrategyContext = &context;
        strategy.transform = C::transform;
    }

    // Applies the strategy's own transform to a copy, giving the actual value to expect: 7 becomes
    // 14 for I32.
    static V coerced(V value)
    {
        C::transform(value);
        return value;
    }

    A attribute;
    tScriptedGuard guard;
    tScriptedValueStrategy<V> strategy;
    tScriptedCommittal committal;
    // Only its address matters, to show that the strategy receives the context pointer unchanged.
    int context = 0;
    tStatus2 status;

    // Releasing here also covers a test that an ASSERT ends early.
    ~AttributeValues() override { status.releaseImplementation(); }
};
TYPED_TEST_SUITE(AttributeValues, tAllCases);

TYPED_TEST(AttributeValues, SetStoresStateFlagTheValueAsAskedAndAsCoerced)
{
    // A nonzero flag beforehand makes the later 0 proof that the set clears it.
    this->attribute.flag = 9;
    ASSERT_EQ(this->attribute.state, kStateConstructed);
    EXPECT_EQ(TypeParam::set(this->attribute, TypeParam::second(), this->status), 1u);
    EXPECT_EQ(this->status._code, 0);
    EXPECT_EQ(this->attribute.state, TypeParam::state);
    EXPECT_EQ(this->attribute.flag, 0u);
    EXPECT_TRUE(same(this->attribute.desiredValue, TypeParam::second()));
    EXPECT_TRUE(same(this->attribute.actualValue, this->coerced(TypeParam::second())));
    EXPECT_TRUE(same(this->attribute.defaultValue, TypeParam::first()));
    EXPECT_EQ(this->strategy.calls, 1u);
    EXPECT_EQ(this->strategy.seenID, 4932u);
    EXPECT_EQ(this->strategy.seenContext, &this->context);
    EXPECT_EQ(this->guard.calls, 1u);

    // The same value again in the state it recorded: nothing to do, nothing coerced.
    EXPECT_EQ(TypeParam::set(this->attribute, TypeParam::second(), this->status), 0u);
    EXPECT_EQ(this->strategy.calls, 1u);
}

TYPED_TEST(AttributeValues, LockedGuardRefusesWithoutCommittalEvenAnUnchangedValue)
{
    this->guard.answer = 1;
    for (const auto& value : {TypeParam::second(), TypeParam::first()})
    {
        // With this state and first() already stored, the second pass asks for no change at all.
        // It is still refused, so the guard comes before the test for an unchanged value.
        this->attribute.state = TypeParam::state;
        const tFields<typename TypeParam::Attribute> before(
            this->attribute);
        // Each pass needs a new status, because an error left by the first would stop the second
        // set before it reached the guard.
        tStatus2 status;
        EXPECT_EQ(TypeParam::set(this->attribute, value, status), 0u);
        EXPECT_EQ(status._code, kLocked);
        EXPECT_STREQ(status._implementation->getComponent(), "qxzrtfu");
        ASSERT_NE(status.getDescription(), nullptr);  // the framework's, naming the attribute
        EXPECT_TRUE(before.matches(this->attribute));
        status.releaseImplementation();
    }
    EXPECT_EQ(this->strategy.calls, 0u);

    // With a committal strategy the lock is the commit's business.
    this->attribute.committalStrategy = &this->committal;
    // The guard still answers 1 here. An answer of 5 differs from the setter's own 1, so the
    // result must come from the commit.
    this->committal.answer = 5;
    EXPECT_EQ(TypeParam::setAndCommit(this->attribute, TypeParam::second(), this->status), 5u);
    EXPECT_EQ(this->status._code, 0);
    EXPECT_TRUE(same(this->attribute.desiredValue, TypeParam::second()));
    EXPECT_EQ(this->committal.calls, 1u);
}

TYPED_TEST(AttributeValues, ErrorOnEntryDoesNothingAWarningLetsTheSetThrough)
{
    this->attribute.committalStrategy = &this->committal;
    const tFields<typename TypeParam::Attribute> before(
        this->attribute);
    give(this->status, -1);
    EXPECT_EQ(TypeParam::set(this->attribute, TypeParam::second(), this->status), 0u);
    EXPECT_EQ(TypeParam::setAndCommit(this->attribute, TypeParam::second(), this->status), 0u);
    EXPECT_TRUE(before.matches(this->attribute));
    // The counts are unsigned, so a sum of 0 means that neither guard, strategy nor commit was
    // reached.
    EXPECT_EQ(this->guard.calls + this->strategy.calls + this->committal.calls, 0u);
    EXPECT_EQ(placeOf(this->status).file, "entry.cpp");

    tStatus2 warned;
    give(warned, 7);
    // Without the commit strategy this is the plain path again, and the warning 7 is still there
    // after a successful set.
    this->attribute.committalStrategy = nullptr;
    EXPECT_EQ(TypeParam::set(this->attribute, TypeParam::second(), warned), 1u);
    EXPECT_EQ(warned._code, 7);
    warned.releaseImplementation();
}

TYPED_TEST(AttributeValues, RefusedCoercionChangesNothing)
{
    // The strategy fails after the guard has agreed, so this covers the step between permission
    // and storing.
    this->strategy.refusal = kRefused;
    const tFields<typename TypeParam::Attribute> before(
        this->attribute);
    EXPECT_EQ(TypeParam::set(this->attribute, TypeParam::second(), this->status), 0u);
    EXPECT_EQ(this->status._code, kRefused);
    EXPECT_TRUE(before.matches(this->attribute));
}

TYPED_TEST(AttributeValues, CommitSeesTheNewValuesAndAnUnchangedValueStillCommits)
{
    using V = typename TypeParam::Value;
    // This also leaves second() stored, so asking for first() below is a real change.
    EXPECT_EQ(TypeParam::setAndCommit(this->attribute, TypeParam::second(), this->status), 1u)
        << "without a committal strategy: the setter's answer";
    this->attribute.committalStrategy = &this->committal;
    this->committal.answer = 7;
    V seenDesired{}, seenActual{};
    // The fields are copied during the commit itself, which shows that the setter stores before it
    // commits.
    this->committal.seen = [&](tAttributeBase& base) {
        auto& typed = static_cast<typename TypeParam::Attribute&>(base);
        seenDesired = typed.desiredValue;
        seenActual = typed.actualValue;
    };
    EXPECT_EQ(TypeParam::setAndCommit(this->attribute, TypeParam::first(), this->status), 7u);
    EXPECT_TRUE(same(seenDesired, TypeParam::first()));
    EXPECT_TRUE(same(seenActual, this->coerced(TypeParam::first())));
    EXPECT_EQ(this->committal.seenFields.state, TypeParam::state);

    // The value and state are already recorded, so the setter has nothing to do, yet the commit
    // runs a second time and its 7 is returned.
    EXPECT_EQ(TypeParam::setAndCommit(this->attribute, TypeParam::first(), this->status), 7u);
    EXPECT_EQ(this->committal.calls, 2u);
    EXPECT_EQ(this->strategy.calls, 2u);  // the unchanged value was not coerced again
}

TYPED_TEST(AttributeValues, FailedCommitPutsBackAllFourFields)
{
    this->attribute.committalStrategy = &this->committal;
    // The setter clears the flag to 0, which the commit sees, and the failed commit must bring
    // back the 4.
    this->attribute.flag = 4;
    this->committal.error = kRefused;
    const tFields<typename TypeParam::Attribute> before(
        this->attribute);
    EXPECT_EQ(TypeParam::setAndCommit(this->attribute, TypeParam::second(), this->status), 0u);
    EXPECT_EQ(this->status._code, kRefused);
    EXPECT_EQ(this->committal.seenFields.flag, 0u);  // the setter had changed them
    EXPECT_TRUE(before.matches(this->attribute));
}
}
