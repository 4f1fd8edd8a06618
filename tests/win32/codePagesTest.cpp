// The code-page stand-in: UTF-8 and UTF-16 conversion, failures, single- and double-byte pages.
#include "win32/codePageControl.h"
#include "win32/codePages.h"

#include <gtest/gtest.h>

#include <string>

using namespace nWIN32Control;

namespace
{
// Checks MultiByteToWideChar and WideCharToMultiByte with tables of expected pairs, a round trip
// over the Unicode scalar values and calls that must fail. toWide and toBytes make two calls each:
// one with a null target to learn the length, and one into a string of just that size, and both
// must agree. Failing calls return 0 and leave their reason in GetLastError. The active code page
// and an injected failure outlive a single call, so the fixture resets them before and after each
// test.
std::u16string toWide(uint32_t codePage, const std::string& bytes)
{
    // The explicit length keeps a terminating NUL out of the count and lets a NUL inside the input
    // through, which the exhaustive round trip needs for U+0000.
    const int32_t needed = MultiByteToWideChar(codePage, 0, bytes.data(), int32_t(bytes.size()), nullptr, 0);
    std::u16string wide(std::size_t(needed), u'\0');
    const int32_t written = MultiByteToWideChar(codePage, 0, bytes.data(), int32_t(bytes.size()),
                                                wide.data(), needed);
    EXPECT_EQ(written, needed);
    return wide;
}

// The last two arguments stay null because CP_UTF8 refuses a default character; that way one
// helper serves UTF-8 and the other pages.
std::string toBytes(uint32_t codePage, const std::u16string& wide)
{
    const int32_t needed = WideCharToMultiByte(codePage, 0, wide.data(), int32_t(wide.size()),
                                               nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(needed), '\0');
    const int32_t written = WideCharToMultiByte(codePage, 0, wide.data(), int32_t(wide.size()),
                                                bytes.data(), needed, nullptr, nullptr);
    EXPECT_EQ(written, needed);
    return bytes;
}

// Reference encoders, written plainly, for the exhaustive round trip.
void appendUtf8(std::string& to, uint32_t p)
{
    // For U+20AC the three-byte branch gives 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, which is E2 82
    // AC.
    if (p < 0x80) to += char(p);
    else if (p < 0x800) to += {char(0xC0 | (p >> 6)), char(0x80 | (p & 0x3F))};
    else if (p < 0x10000)
        to += {char(0xE0 | (p >> 12)), char(0x80 | ((p >> 6) & 0x3F)), char(0x80 | (p & 0x3F))};
    else
        to += {char(0xF0 | (p >> 18)), char(0x80 | ((p >> 12) & 0x3F)),
               char(0x80 | ((p >> 6) & 0x3F)), char(0x80 | (p & 0x3F))};
}
// Above U+FFFF the value is split in two: for U+1F600, 0xF600 >> 10 is 0x3D and gives D83D, and
// the low ten bits 0x200 give DE00. The low half can mask p itself, since taking off 0x10000
// leaves those bits unchanged.
void appendUtf16(std::u16string& to, uint32_t p)
{
    if (p < 0x10000) to += char16_t(p);
    else to += {char16_t(0xD800 + ((p - 0x10000) >> 10)), char16_t(0xDC00 + (p & 0x3FF))};
}

struct CodePageTest : ::testing::Test
{
    void SetUp() override { resetCodePages(); }
    void TearDown() override { resetCodePages(); }
};
}

TEST_F(CodePageTest, Utf8BecomesUtf16WithOneReplacementPerMaximalSubpart)
{
    struct Case
    {
        // A hex escape swallows every hex digit that follows it, so a plain letter from A to F
        // after one needs a split literal or an escape of its own.
        std::string bytes;
        std::u16string wide;
    };
    // A maximal subpart is the longest run that could still begin a valid sequence, and each
    // becomes one U+FFFD. E2 82 is such a beginning, so it gives one. In ED A0 80 the A0 may not
    // follow ED, so the three bytes are replaced one by one. In the last row F1 80 80, E1 80 and
    // C2 are each cut short by what follows, which puts three replacements before the b.
    const Case cases[] = {
        {"plain ASCII text, longer than eight", u"plain ASCII text, longer than eight"},
        {"\xC2\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", u"\u00A9\u20AC\U0001F600"},
        {"\xFF", u"\uFFFD"},
        {"\x80\xBF", u"\uFFFD\uFFFD"},                       // stray continuation bytes
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                       // C0 never starts a sequence
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},             // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},             // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},   // above U+10FFFF
        {"\xF5\x80", u"\uFFFD\uFFFD"},
        {"\xE2\x82", u"\uFFFD"},                             // cut off at the end: one subpart
        {"\xF0\x9F\x98" "A", u"\uFFFDA"},
        {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         u"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
    };
    for (const Case& c : cases) EXPECT_EQ(toWide(CP_UTF8, c.bytes), c.wide) << c.bytes;
}

TEST_F(CodePageTest, Utf16BecomesUtf8WithLoneSurrogatesReplaced)
{
    struct Case
    {
        std::u16string wide;
        std::string bytes;
    };
    const Case cases[] = {
        {u"abcdefg", "abcdefg"},
        {u"\u00E9\u20AC\U0001F600", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {std::u16string(1, char16_t(0xD800)), "\xEF\xBF\xBD"},
        {std::u16string{char16_t(0xD800), u'x'}, "\xEF\xBF\xBDx"},
        {std::u16string{char16_t(0xDC00), char16_t(0xD800)}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) EXPECT_EQ(toBytes(CP_UTF8, c.wide), c.bytes);
}

TEST_F(CodePageTest, EveryScalarValueSurvivesUtf8ToUtf16ToUtf8)
{
    std::string utf8;
    std::u16string utf16;
    for (uint32_t p = 0; p <= 0x10FFFF; ++p)
    {
        // Surrogates are not scalar values and would come back as U+FFFD. Without them 0x110000 -
        // 0x800 = 1,112,064 values remain.
        if (p >= 0xD800 && p <= 0xDFFF) continue;
        appendUtf8(utf8, p);
        appendUtf16(utf16, p);
    }
    const std::u16string wide = toWide(CP_UTF8, utf8);
    ASSERT_EQ(wide.size(), utf16.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print strings of millions of units.
    EXPECT_TRUE(wide == utf16);
    EXPECT_TRUE(toBytes(CP_UTF8, wide) == utf8);
}

TEST_F(CodePageTest, FailuresReportTheirReason)
{
    // Static, so that the lambdas below can use the buffers without capturing them; a lambda with
    // captures would not convert to the plain function pointer in Case.
    static char16_t wide[4];
    static char narrow[4];
    struct Case
    {
        const char* what;
        int32_t (*call)();
        uint32_t error;
    };
    // The short targets miss by one: abc and a surrogate pair need 5 units where 4 fit, and ab
    // with the euro sign needs 2 + 3 = 5 bytes.
    const Case cases[] = {
        {"short wide target", [] { return MultiByteToWideChar(CP_UTF8, 0, "abcde", 5, wide, 4); }, ERROR_INSUFFICIENT_BUFFER},
        {"no room for a pair", [] { return MultiByteToWideChar(CP_UTF8, 0, "abc\xF0\x9F\x98\x80", 7, wide, 4); }, ERROR_INSUFFICIENT_BUFFER},
        {"short narrow target", [] { return WideCharToMultiByte(CP_UTF8, 0, u"ab\u20AC", 3, narrow, 4, nullptr, nullptr); }, ERROR_INSUFFICIENT_BUFFER},
        {"short 1252 target", [] { return MultiByteToWideChar(1252, 0, "abcde", 5, wide, 4); }, ERROR_INSUFFICIENT_BUFFER},
        {"unknown code page", [] { return MultiByteToWideChar(65535, 0, "a", 1, wide, 4); }, ERROR_INVALID_PARAMETER},
        {"unknown code page back", [] { return WideCharToMultiByte(65535, 0, u"a", 1, narrow, 4, nullptr, nullptr); }, ERROR_INVALID_PARAMETER},
        {"empty source", [] { return MultiByteToWideChar(CP_UTF8, 0, "a", 0, wide, 4); }, ERROR_INVALID_PARAMETER},
        {"null source", [] { return MultiByteToWideChar(CP_UTF8, 0, nullptr, 1, wide, 4); }, ERROR_INVALID_PARAMETER},
        {"null target with a size", [] { return MultiByteToWideChar(CP_UTF8, 0, "a", 1, nullptr, 4); }, ERROR_INVALID_PARAMETER},
        {"default character", [] { return WideCharToMultiByte(CP_UTF8, 0, u"a", 1, narrow, 4, "?", nullptr); }, ERROR_INVALID_PARAMETER},
        {"flags", [] { return MultiByteToWideChar(CP_UTF8, 8, "a", 1, wide, 4); }, ERROR_INVALID_FLAGS},
    };
    for (const Case& c : cases)
    {
        // Cleared for each row, so that a reason left by the row before cannot pass for this
        // one's.
        SetLastError(0);
        EXPECT_EQ(c.call(), 0) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
    }
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "ab", -1, wide, 4), 3);  // -1 takes the NUL too
    EXPECT_EQ(wide[2], 0);
}

TEST_F(CodePageTest, AnInjectedFailureHitsOnlyTheChosenCall)
{
    char16_t wide[8];
    // Size queries count as calls too: the first call below gets its length, the second fails with
    // 42, and the third works again.
    failCodePageCall(2, 42);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 3, nullptr, 0), 3);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 3, wide, 8), 0);
    EXPECT_EQ(GetLastError(), 42u);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"abc", 3, nullptr, 0, nullptr, nullptr), 3);
}

TEST_F(CodePageTest, SingleAndDoubleByteCodePages)
{
    struct Case
    {
        uint32_t codePage;
        std::string bytes;
        std::u16string wide;
    };
    // Byte 81 has no character in 1252 and maps to U+0081, so it survives the way back. In the 932
    // row a takes one byte and each of the other characters two, so 5 bytes become 3 units.
    const Case cases[] = {
        {1252, "A\x80\x9F\xE9\x81", u"A\u20AC\u0178\u00E9\u0081"},
        {932, "a\x93\xFA\x96\x7B", u"a\u65E5\u672C"},
        {949, "\xC7\xD1", u"\uD55C"},
        {936, "\xD6\xD0", u"\u4E2D"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(toWide(c.codePage, c.bytes), c.wide) << c.codePage;
        EXPECT_EQ(toBytes(c.codePage, c.wide), c.bytes) << c.codePage;
    }
    // Characters a code page lacks become '?'; a surrogate pair is one character.
    EXPECT_EQ(toBytes(1252, u"\u0100\U0001F600x"), "??x");
    EXPECT_EQ(toBytes(932, u"\u00E9\U0001F600x"), "??x");

    // CP_ACP follows the page set here: byte 80 is the euro sign in 1252. TearDown undoes the
    // setting.
    setActiveCodePage(1252);
    EXPECT_EQ(toWide(CP_ACP, "\x80"), u"\u20AC");
    EXPECT_EQ(toBytes(CP_ACP, u"\u20AC"), "\x80");
}
