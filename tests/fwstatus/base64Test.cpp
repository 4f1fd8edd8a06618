// A framework status in base64 text: capacity, line form, cut and forged text, allocation failures.
#include "sampleStatuses.h"

#include "qxerr/tools/status2Base64.h"
#include "qxqoru/allocatorControl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// Builds statuses, turns them into base64 text with encodeStatus2Base64 and reads them back with
// decodeStatus2Base64, judging each round trip by statusesEqual or by the code. libb64 is also
// called directly, once to measure what it writes against base64TextCapacity and once to wrap
// hand-made bytes that the encoder would not produce. The allocator control is state shared by the
// whole process, so a test that plans a failure resets it before it goes on. Statuses are given
// back with an explicit releaseImplementation, which the live block counts depend on.
extern "C"
{
#include <b64/cencode.h>
}

using nQXTRAZ100::tStatus2;
using qxerr::decodeStatus2Base64;
using qxerr::encodeStatus2Base64;

TEST(StatusBase64, TextCapacityHoldsWhatLibb64Writes)
{
    // The largest n, 399, makes 133 quads or 532 characters plus line breaks, so the 1000 bytes of
    // out are ample.
    std::vector<char> bytes(400, 'x');
    std::vector<char> out(1000, 0);
    for (int n = 0; n < 400; ++n)
    {
        base64_encodestate state;
        base64_init_encodestate(&state);
        int written = base64_encode_block(bytes.data(), n, out.data(), &state);
        // The end block writes the leftover bytes and padding behind what the first call wrote, so
        // both counts add up; the + 1 below is for the terminating zero.
        written += base64_encode_blockend(out.data() + written, &state);
        EXPECT_GE(qxerr::base64TextCapacity(n), static_cast<uint64_t>(written) + 1) << n;
        // Twice the bytes is too small exactly for the tiny streams.
        if (n == 0 || n == 1 || n == 2 || n == 4)
        {
            // For n = 4 the two quads alone take 8 characters, so 2 * 4 = 8 leaves no room for the
            // terminator. At n = 3 one quad, a line break and the terminator just fit in 6.
            EXPECT_LT(2u * n, static_cast<unsigned>(written) + 1);
        }
    }
}

TEST(StatusBase64, LongStatusIsOneLineOfWholeQuads)
{
    tStatus2 status;
    qxtest::makeDescribedError(status);
    nQXKEL100::tBuffer<char> text;
    ASSERT_TRUE(encodeStatus2Base64(status, text));
    const std::string line(text.data(), text.size());
    EXPECT_GT(line.size(), 72u);  // more than 54 bytes, where libb64 breaks a line
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.size() % 4, 0u);
    EXPECT_EQ(line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // The size leaves out the terminating zero, and no zero stands earlier in the text.
    EXPECT_EQ(std::strlen(text.data()), text.size());

    tStatus2 copy;
    EXPECT_TRUE(decodeStatus2Base64(text.data(), text.size(), copy));
    EXPECT_TRUE(nQXTRAZ100::statusesEqual(status, copy));
    copy.releaseImplementation();
    status.releaseImplementation();
}

TEST(StatusBase64, DecodingSkipsLineBreaksAndRejectsCutText)
{
    tStatus2 status;
    qxtest::makeJsonError(status, "{\"where\":\"here\"}");
    nQXKEL100::tBuffer<char> text;
    ASSERT_TRUE(encodeStatus2Base64(status, text));
    std::string broken(text.data(), text.size());
    // The later position goes first, so that the insertion at 2 does not shift it. One break then
    // falls between two quads and the other inside the first quad.
    broken.insert(8, "\n");
    broken.insert(2, "\r\n");
    tStatus2 copy;
    EXPECT_TRUE(decodeStatus2Base64(broken.data(), static_cast<uint32_t>(broken.size()), copy));
    EXPECT_TRUE(nQXTRAZ100::statusesEqual(status, copy));
    copy.releaseImplementation();

    tStatus2 cut;
    // Eight characters are two whole quads, so what remains is still well-formed base64; it is the
    // status stream inside that ends too early.
    EXPECT_FALSE(decodeStatus2Base64(text.data(), text.size() - 8, cut));
    cut.releaseImplementation();
    status.releaseImplementation();
}

TEST(StatusBase64, ForgedStringCountIsNotTaken)
{
    // code 1, implementation, component present, then a count of 0xFFFFFFFF and one byte.
    const unsigned char bytes[] = {0, 0, 0, 1, 1, 1, 0xFF, 0xFF, 0xFF, 0xFF, 'a'};
    // The 11 bytes become 4 quads, 16 characters, well within 64.
    std::vector<char> out(64, 0);
    base64_encodestate state;
    base64_init_encodestate(&state);
    int written = base64_encode_block(reinterpret_cast<const char*>(bytes), sizeof bytes, out.data(), &state);
    written += base64_encode_blockend(out.data() + written, &state);
    nQXQORUControl::resetAllocator();
    nQXQORUControl::failAllocationsAbove(4096);  // a sized-by-count string would fail here
    tStatus2 status;
    EXPECT_FALSE(decodeStatus2Base64(out.data(), static_cast<uint32_t>(written), status));
    nQXQORUControl::resetAllocator();
    status.releaseImplementation();
}

// Each round fails the n-th allocation after the reset. The first n past the last allocation lets
// the call succeed and ends the loop, so each earlier allocation has failed once. The bound of 100
// stops a call that would not succeed at all.
TEST(StatusBase64, FailingEachAllocationOfEncodeAndDecodeLeaksNothing)
{
    tStatus2 status;
    qxtest::makeDescribedError(status);
    // Counted after the status is built, so its own blocks belong to the baseline.
    const int64_t before = nQXQORUControl::liveBlocks();
    std::string good;
    bool encoded = false;
    for (uint64_t n = 1; !encoded && n < 100; ++n)
    {
        nQXQORUControl::resetAllocator();
        nQXQORUControl::failAllocationNumber(n);
        {
            // The inner scope frees the text before the live blocks are compared.
            nQXKEL100::tBuffer<char> text;
            encoded = encodeStatus2Base64(status, text);
            nQXQORUControl::resetAllocator();
            if (encoded)
            {
                good.assign(text.data(), text.size());
            }
            else
            {
                EXPECT_EQ(text.size(), 0u);
            }
        }
        EXPECT_EQ(nQXQORUControl::liveBlocks(), before) << n;
    }
    ASSERT_TRUE(encoded);

    bool decoded = false;
    for (uint64_t n = 1; !decoded && n < 100; ++n)
    {
        nQXQORUControl::resetAllocator();
        nQXQORUControl::failAllocationNumber(n);
        tStatus2 copy;
        decoded = decodeStatus2Base64(good.data(), static_cast<uint32_t>(good.size()), copy);
        nQXQORUControl::resetAllocator();
        if (decoded)
        {
            EXPECT_TRUE(nQXTRAZ100::statusesEqual(status, copy));
        }
        // Released after a failed decode too, since a part of the implementation may already be
        // attached when an allocation fails.
        copy.releaseImplementation();
        EXPECT_EQ(nQXQORUControl::liveBlocks(), before) << n;
    }
    EXPECT_TRUE(decoded);
    status.releaseImplementation();
}

TEST(StatusBase64, TinyStatusesEncodeWithinTheirText)
{
    // A bare status serializes to 5 bytes; under the sanitizer build an undersized text
    // would be a heap overflow here.
    for (int32_t code : {-1, 1, -200088})
    {
        tStatus2 bare;
        bare.setCodeOnly(code);
        nQXKEL100::tBuffer<char> text;
        ASSERT_TRUE(encodeStatus2Base64(bare, text));
        // Five bytes fill one quad and part of a second, which padding completes: 8 characters.
        EXPECT_EQ(text.size(), 8u);
        tStatus2 copy;
        EXPECT_TRUE(decodeStatus2Base64(text.data(), text.size(), copy));
        EXPECT_EQ(copy.getCode(), code);
        EXPECT_EQ(copy._implementation, nullptr);
    }
}
