// The framework's generic description at scale: every usage found among many, a usage set
// again replaced in place, and a stream that repeats a usage far from its first refused.
#include "fwstatus/streamHelpers.h"

#include "qxzrtfu/tGenericStatusDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
using nQXKWEN100::tGenericStatusDescription;

constexpr int32_t kEntries = 20000;
constexpr int32_t kFirstMarker = 0x11222211;  // its bytes read the same in either order
constexpr int32_t kLastMarker = 0x33444433;

// A text of its own per entry, with no NUL among its units.
std::u16string textOf(int32_t i) { return u"entry " + std::u16string(1, char16_t(0x100 + (i & 0x7FFF))); }

std::u16string held(const tGenericStatusDescription& description, int32_t usage)
{
    const nQXZRTS100::tString* text = description.get(usage);
    return text == nullptr ? u"<none>" : std::u16string(text->data(), text->size());
}

TEST(GenericDescription, FindsEveryUsageAmongMany)
{
    struct Case
    {
        const char* name;
        int32_t (*usage)(int32_t i);
    };
    const Case cases[] = {
        {"sequential", [](int32_t i) { return i; }},
        {"strided", [](int32_t i) { return i << 16; }},
        {"negative and spread", [](int32_t i) { return -1 - i * 104729; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        tGenericStatusDescription description;
        for (int32_t i = 0; i < kEntries; ++i)
            ASSERT_TRUE(description.set(c.usage(i), nQXZRTS100::tString(textOf(i).c_str())));
        ASSERT_TRUE(description.set(c.usage(kEntries / 2), nQXZRTS100::tString(u"again")));
        ASSERT_EQ(description.getUsageAndDataTypeVector().size(), size_t(kEntries));
        for (int32_t i = 0; i < kEntries; ++i)
        {
            ASSERT_EQ(held(description, c.usage(i)), i == kEntries / 2 ? u"again" : textOf(i)) << i;
            ASSERT_EQ(description.getUsageAndDataTypeVector()[size_t(i)].usage, c.usage(i));
        }
        EXPECT_EQ(held(description, c.usage(kEntries)), u"<none>");
    }
}

// The description travels inside a status; its copy after the trip is equal and indexed.
TEST(GenericDescription, TravelsWholeAndRefusesARepeatedUsage)
{
    tGenericStatusDescription description;
    description.set(kFirstMarker, nQXZRTS100::tString(u"first"));
    for (int32_t i = 1; i < kEntries - 1; ++i) description.set(i, nQXZRTS100::tString(textOf(i).c_str()));
    description.set(kLastMarker, nQXZRTS100::tString(u"last"));
    nQXTRAZ100::tStatus2 status;
    ASSERT_NE(status._allocateImplementationObject(200011, "c", "f", 1, &description), 0);
    int32_t written = 0;
    std::vector<uint8_t> bytes = qxtest::serialize(status, written);
    ASSERT_EQ(written, 0);

    nQXTRAZ100::tStatus2 copy;
    EXPECT_EQ(qxtest::deserialize(bytes, copy), 0);
    const tGenericStatusDescription* travelled =
        nQXKEL100::kelCast<tGenericStatusDescription>(copy._implementation->getDescription());
    ASSERT_NE(travelled, nullptr);
    int32_t equalStatus = 0;
    EXPECT_TRUE(travelled->isEqual(description, equalStatus));
    EXPECT_EQ(held(*travelled, kLastMarker), u"last");
    EXPECT_EQ(held(*travelled, kEntries / 3), textOf(kEntries / 3));
    copy.releaseImplementation();

    const uint8_t last[4] = {0x33, 0x44, 0x44, 0x33};
    const uint8_t first[4] = {0x11, 0x22, 0x22, 0x11};
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(last), std::end(last));
    ASSERT_NE(at, bytes.end());
    std::copy(std::begin(first), std::end(first), at);
    nQXTRAZ100::tStatus2 repeated;
    EXPECT_EQ(qxtest::deserialize(bytes, repeated), -89004);
    repeated.releaseImplementation();
    status.releaseImplementation();
}
}
