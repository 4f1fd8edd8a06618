// Writing and reading a framework status as a stream: round trips, cut and hostile streams.
#include "sampleStatuses.h"
#include "streamHelpers.h"

#include "qxjota/tArrayReader.h"
#include "qxkelu/tSafeObjectStream.h"
#include "qxqoru/allocatorControl.h"
#include "qxtrazu/statusControl.h"

#include <gtest/gtest.h>

using nQXTRAZ100::tStatus2;
using qxtest::deserialize;
using qxtest::serialize;

namespace
{
// Checks the byte form of a status from both sides: what is written must read back equal, and cut,
// malformed or deeply nested input must end in an error code. This helper covers the first part,
// reading into a status that already holds other content so that leftovers would break the
// comparison. Most of the other tests compare the allocator's live blocks before and after, so
// statuses have to be released before the count is taken.
void expectRoundTrip(const tStatus2& original)
{
    int32_t written = 0;
    const std::vector<uint8_t> bytes = serialize(original, written);
    ASSERT_EQ(written, 0);
    tStatus2 copy;
    ASSERT_NE(copy._allocateImplementationObject(7, "old", "old", 1, nullptr), 0);  // replaced
    EXPECT_EQ(deserialize(bytes, copy), 0);
    EXPECT_TRUE(nQXTRAZ100::statusesEqual(original, copy));
    copy.releaseImplementation();
}
}

TEST(StatusStream, WritesAndReadsBackEverythingAStatusHolds)
{
    const int64_t before = nQXQORUControl::liveBlocks();
    {
        tStatus2 described;
        qxtest::makeDescribedError(described);
        expectRoundTrip(described);
        described.releaseImplementation();

        tStatus2 json;
        qxtest::makeJsonError(json, "{\"a\":1}");
        expectRoundTrip(json);
        json.releaseImplementation();

        tStatus2 nullComponent;
        nullComponent._allocateImplementationObject(200, nullptr, "w.cpp", 3, nullptr);
        expectRoundTrip(nullComponent);
        nullComponent.releaseImplementation();

        tStatus2 bare;
        bare.setCodeOnly(-89000);
        expectRoundTrip(bare);
    }
    EXPECT_EQ(nQXQORUControl::liveBlocks(), before);
}

TEST(StatusStream, BareStatusIsCodeAndFlag)
{
    tStatus2 bare;
    bare.setCodeOnly(-2);
    int32_t written = 0;
    // The code comes first as four bytes, high byte first, so -2 is FF FF FF FE; the final 0 says
    // that no implementation follows.
    EXPECT_EQ(serialize(bare, written), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFE, 0}));
}

TEST(StatusStream, EveryCutStreamIsReportedAndLeaksNothing)
{
    tStatus2 described;
    qxtest::makeDescribedError(described);
    int32_t written = 0;
    const std::vector<uint8_t> bytes = serialize(described, written);
    described.releaseImplementation();
    // Counted after the original is released, so just the blocks of the reading itself can make a
    // difference.
    const int64_t before = nQXQORUControl::liveBlocks();
    // Runs from the empty stream up to one byte short of the full one, so no prefix here is
    // complete.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
    {
        SCOPED_TRACE(cut);
        tStatus2 copy;
        const int32_t result = deserialize(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut), copy);
        EXPECT_NE(result, 0);
        copy.releaseImplementation();
        EXPECT_EQ(nQXQORUControl::liveBlocks(), before);
    }
}

// In the longer rows, the code 1 takes four bytes, the flags 1 and 0 announce an implementation
// without a component, eight zero bytes follow, and then comes the class number of the
// description. After class 110 come an item count and, per item, a usage and a class number. The
// forged count of FFFFFFFF therefore fails by running out of data at the first item.
TEST(StatusStream, RejectsWhatNoStatusWrites)
{
    using Bytes = std::vector<uint8_t>;
    const struct
    {
        const char* name;
        Bytes bytes;
        int32_t result;
    } cases[] = {
        {"implementation flag 2", {0, 0, 0, 1, 2}, -89004},
        {"component flag 2", {0, 0, 0, 1, 1, 2}, -89004},
        {"unknown description class", {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF}, -89002},
        {"an item where a description belongs", {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 120, 0, 0, 0, 5}, -89002},
        {"a description where an item belongs", {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 110, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 110, 0, 0, 0, 0}, -89002},
        {"no item where an item belongs", {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 110, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, -89004},
        {"an interface class", {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 102}, -89000},
        {"forged item count", {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 110, 0xFF, 0xFF, 0xFF, 0xFF}, 88800 /* end of data */},
    };
    const int64_t before = nQXQORUControl::liveBlocks();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        tStatus2 status;
        EXPECT_EQ(deserialize(c.bytes, status), c.result);
        // The code is read before the faulty part and stays set even though reading fails.
        EXPECT_EQ(status.getCode(), 1);
        status.releaseImplementation();
    }
    EXPECT_EQ(nQXQORUControl::liveBlocks(), before);
}

// Host text decodes to these bytes: descriptions nested in items without end would read
// themselves recursively until the stack ran out, long before the data did.
TEST(StatusStream, NestedDescriptionsAreRefusedAtTheFirstLevel)
{
    // The same fourteen leading bytes as in the table above, ending just where a description's
    // class number is expected.
    std::vector<uint8_t> bytes = {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const uint8_t level[] = {0, 0, 0, 110, 0, 0, 0, 1, 0, 0, 0, 0};  // a description, one item of usage 0
    // Places each further description where the previous one expects its item: 200000 levels of 12
    // bytes make 2400000 bytes.
    for (int i = 0; i < 200000; ++i) bytes.insert(bytes.end(), level, level + sizeof level);
    const int64_t before = nQXQORUControl::liveBlocks();
    tStatus2 status;
    EXPECT_EQ(deserialize(bytes, status), nQXKEL100::kErrorUnknownClass);
    // The outer description was well formed up to its item, yet no half-read description may be
    // left in the status.
    EXPECT_EQ(status.getDescription(), nullptr);
    status.releaseImplementation();
    EXPECT_EQ(nQXQORUControl::liveBlocks(), before);
}

TEST(StatusStream, ReadingUnderFailingAllocationsLeaksNothing)
{
    tStatus2 described;
    qxtest::makeDescribedError(described);
    int32_t written = 0;
    const std::vector<uint8_t> bytes = serialize(described, written);
    // Includes the blocks of the original, which stays alive through the loop because the
    // successful round compares against it.
    const int64_t before = nQXQORUControl::liveBlocks();
    bool succeeded = false;
    for (uint64_t n = 1; !succeeded && n < 200; ++n)
    {
        nQXQORUControl::resetAllocator();
        nQXQORUControl::failAllocationNumber(n);
        tStatus2 copy;
        const int32_t result = deserialize(bytes, copy);
        // Ends the injected failure before the comparison and the release run.
        nQXQORUControl::resetAllocator();
        succeeded = result == 0;
        if (succeeded)
        {
            EXPECT_TRUE(nQXTRAZ100::statusesEqual(described, copy));
        }
        else
        {
            // Failed allocations give negative codes, unlike the positive 88800 for data that ends
            // early.
            EXPECT_LT(result, 0);
        }
        copy.releaseImplementation();
        EXPECT_EQ(nQXQORUControl::liveBlocks(), before);
    }
    // Without this, running into the limit of 200 rounds would pass unnoticed.
    EXPECT_TRUE(succeeded);
    described.releaseImplementation();
}
