// The framework status object: code, location, shared implementation, failed allocation.
#include "qxtrazu/statusControl.h"
#include "qxtrazu/tStatus2.h"

#include "qxqoru/allocatorControl.h"

#include <gtest/gtest.h>

#include <string>

using nQXTRAZ100::tStatus2;

// Pins down how a status manages its code and the separately allocated implementation that holds
// component, file, line and description. _allocateImplementationObject creates one and returns
// nonzero on success, _assign shares it, and releaseImplementation gives up one holder's share.
// The live counts taken at the start of several tests show whether an implementation was leaked or
// freed too early.
TEST(FrameworkStatus, HoldsCodeAndLocationCopied)
{
    std::string component = "comp";
    std::string file = "f.cpp";
    tStatus2 status;
    ASSERT_NE(status._allocateImplementationObject(-200088, component.c_str(), file.c_str(), 9, nullptr), 0);
    // Changing the strings afterwards would show through if the status had kept the caller's
    // pointers instead of copying the text.
    component = "changed";
    file = "changed";
    EXPECT_EQ(status.getCode(), -200088);
    EXPECT_TRUE(status.isFatal());
    EXPECT_STREQ(status._implementation->getComponent(), "comp");
    EXPECT_STREQ(status._implementation->getFile(), "f.cpp");
    EXPECT_EQ(status._implementation->getLine(), 9u);
    EXPECT_EQ(status.getDescription(), nullptr);
    status.releaseImplementation();
    EXPECT_EQ(status._implementation, nullptr);
    // Releasing drops the details but not the code, so the status still reports its error.
    EXPECT_EQ(status.getCode(), -200088);
}

// A null component stays null and makes the statuses unequal, whereas a null file is turned into
// an empty string.
TEST(FrameworkStatus, KeepsANullComponentApartFromAnEmptyOne)
{
    tStatus2 none;
    tStatus2 empty;
    ASSERT_NE(none._allocateImplementationObject(5, nullptr, nullptr, 0, nullptr), 0);
    ASSERT_NE(empty._allocateImplementationObject(5, "", "", 0, nullptr), 0);
    EXPECT_EQ(none._implementation->getComponent(), nullptr);
    EXPECT_STREQ(none._implementation->getFile(), "");
    EXPECT_STREQ(empty._implementation->getComponent(), "");
    EXPECT_FALSE(nQXTRAZ100::statusesEqual(none, empty));
    none.releaseImplementation();
    empty.releaseImplementation();
}

TEST(FrameworkStatus, SharedImplementationIsReleasedByEachHolder)
{
    const int64_t before = nQXTRAZUControl::liveImplementations();
    tStatus2 first;
    tStatus2 second;
    ASSERT_NE(first._allocateImplementationObject(-1, "c", "f", 1, nullptr), 0);
    // Shares the pointer instead of copying the object, so two holders now exist and two releases
    // are needed before the live count falls back.
    second._assign(first);
    EXPECT_EQ(second._implementation, first._implementation);
    EXPECT_EQ(second.getCode(), -1);
    EXPECT_TRUE(nQXTRAZ100::statusesEqual(first, second));
    first.releaseImplementation();
    EXPECT_STREQ(second._implementation->getFile(), "f");  // still alive for the other holder
    second.releaseImplementation();
    EXPECT_EQ(nQXTRAZUControl::liveImplementations(), before);
}

TEST(FrameworkStatus, NewImplementationReplacesTheOldOne)
{
    const int64_t before = nQXTRAZUControl::liveImplementations();
    tStatus2 status;
    ASSERT_NE(status._allocateImplementationObject(200, "c", "warning.cpp", 3, nullptr), 0);
    ASSERT_NE(status._allocateImplementationObject(-300, "c", "error.cpp", 4, nullptr), 0);
    EXPECT_STREQ(status._implementation->getFile(), "error.cpp");
    // One more than at the start, not two: the second allocation must let go of the warning's
    // implementation.
    EXPECT_EQ(nQXTRAZUControl::liveImplementations(), before + 1);
    status.releaseImplementation();
}

TEST(FrameworkStatus, BareCodeDropsWhatTheOldStatusHeld)
{
    tStatus2 status;
    ASSERT_NE(status._allocateImplementationObject(200, "c", "warning.cpp", 3, nullptr), 0);
    // Lets go of the implementation by itself, so no release follows in this test.
    status.setCodeOnly(-89000);
    EXPECT_EQ(status.getCode(), -89000);
    EXPECT_EQ(status._implementation, nullptr);
}

// Tries two points of failure: first the implementation object itself, then the first block
// requested from the allocator. In both cases the call returns 0 and the status stays as it was,
// with code 0 and no implementation.
TEST(FrameworkStatus, FailedAllocationSetsNothing)
{
    const int64_t before = nQXTRAZUControl::liveImplementations();
    tStatus2 status;
    nQXTRAZUControl::failImplementationAllocation(1);
    EXPECT_EQ(status._allocateImplementationObject(-1, "c", "f", 1, nullptr), 0);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(status._implementation, nullptr);

    nQXQORUControl::resetAllocator();
    nQXQORUControl::failAllocationNumber(1);
    EXPECT_EQ(status._allocateImplementationObject(-1, "c", "f", 1, nullptr), 0);
    nQXQORUControl::resetAllocator();
    EXPECT_EQ(status.getCode(), 0);
    // An implementation begun before the allocator failed must not survive the failed call.
    EXPECT_EQ(nQXTRAZUControl::liveImplementations(), before);
}
