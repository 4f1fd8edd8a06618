// Every string and vector value operation with its N-th allocation failing, for every N it
// makes: the failure is reported at the type's line, the operation answers 0, the attribute is
// exactly as before (never half-copied), the commit is not called, and nothing leaks.
#include "attributeValueCases.h"

#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/attributeControl.h"

namespace
{
using namespace attributeTests;

// The fixture holds no state; it exists so that the typed test below runs once for each case type
// in tCopiedCases.
template <class C>
class AttributeAllocationLoop : public ::testing::Test
{
};
TYPED_TEST_SUITE(AttributeAllocationLoop, tCopiedCases);

// Runs the operation with allocation 1 failing, then 2, and so on, on a fresh attribute each time.
// An operation that makes two allocations fails in rounds 1 and 2 and succeeds in round 3, which
// ends the loop.
template <class C, class Operation>
void failEachAllocation(const char* name, Operation operation)
{
    SCOPED_TRACE(name);
    using A = typename C::Attribute;
    bool sawElementLine = false;
    for (uint64_t n = 1;; ++n)
    {
        const int64_t blocksBefore = nQXQORUControl::liveBlocks();
        uint64_t allocations = 0;
        {
            // The inner scope destroys the attribute, the snapshot and the committal before the
            // live blocks are compared with the count taken above.
            nQXZRTFUControl::tScriptedCommittal committal;
            A attribute(12, C::first());
            attribute.committalStrategy = &committal;
            attribute.state = 1;
            attribute.flag = 6;
            const tFields<A> before(attribute);
            tStatus2 status;
            // Counting starts only after the attribute, its snapshot and the status are built, so
            // n refers to the operation's own allocations.
            nQXQORUControl::resetAllocator();
            nQXQORUControl::failAllocationNumber(n);
            const uint32_t result = operation(attribute, status);
            // Read before the reset that follows, since a reset starts the count afresh.
            allocations = nQXQORUControl::allocationCount();
            nQXQORUControl::resetAllocator();
            // Fewer than n allocations means the chosen failure was never reached, so this run
            // must have succeeded.
            if (allocations < n)
            {
                EXPECT_EQ(status._code, 0);
                status.releaseImplementation();
                break;
            }
            const tPlace place = placeOf(status);
            EXPECT_EQ(place.code, -50352) << "allocation " << n;
            EXPECT_EQ(place.file, "tAttribute.cpp");
            if (C::line == 513)
            {
                EXPECT_TRUE(place.line == 513 || place.line == 515) << place.line;
                sawElementLine = sawElementLine || place.line == 513;
            }
            else
            {
                EXPECT_EQ(place.line, C::line);
            }
            EXPECT_EQ(result, 0u);
            EXPECT_TRUE(before.matches(attribute)) << "allocation " << n;
            EXPECT_EQ(committal.calls, 0u);
            // The status gives up what it holds here, so that its report is not counted as a leak.
            status.releaseImplementation();
        }
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocksBefore) << "allocation " << n;
        ASSERT_LT(n, 100u);
    }
    if (C::line == 513)
    {
        EXPECT_TRUE(sawElementLine);
    }
}

TYPED_TEST(AttributeAllocationLoop, SetSetAndCommitAndResetNeverHalfCopy)
{
    using A = typename TypeParam::Attribute;
    const typename TypeParam::Value value = TypeParam::second();  // built before any failure
    failEachAllocation<TypeParam>("set", [&value](A& attribute, tStatus2& status) {
        // Without a committal strategy only the plain set is exercised; the next operation keeps
        // the scripted one and so shows that a failed copy never gets as far as the commit.
        attribute.committalStrategy = nullptr;
        return TypeParam::set(attribute, value, status);
    });
    failEachAllocation<TypeParam>("set and commit", [&value](A& attribute, tStatus2& status) {
        return TypeParam::setAndCommit(attribute, value, status);
    });
    // The reset's state 1 and flag 6 show whether it stored anything.
    failEachAllocation<TypeParam>("reset", [](A& attribute, tStatus2& status) {
        return TypeParam::reset(attribute, status);
    });
}
}
