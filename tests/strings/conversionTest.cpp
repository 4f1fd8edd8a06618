// The string conversions: UTF-8 and wide text, code pages, failures and their codes.
#include "adapters/reportItems.h"
#include "host/hostStatusRecord.h"
#include "qxkavoru/cpp/utf8StringConversion.h"
#include "qxqoru/allocatorControl.h"
#include "qxtorvik/ulm/nString.h"
#include "win32/codePageControl.h"
#include "win32/codePages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace nQXTORVIK;
using qxerr::tLegacyStatus;
using nQXZRTS100::tString;

namespace
{
// One more than the largest signed 32-bit length.
constexpr uint64_t kTooLong = uint64_t(1) << 31;

// Both helpers use the stored size, so a NUL inside the text would not cut the comparison short.
std::u16string wideOf(const tString& text) { return std::u16string(text.c_str(), text.size()); }
std::string narrowOf(const tNarrowString& text) { return std::string(text.c_str(), text.size()); }

struct ConversionTest : ::testing::Test
{
    tLegacyStatus status = qxerr::freshLegacyStatus();
    // The baseline for leak checks, taken when the fixture is built; tests compare against the
    // difference, not an absolute count.
    int64_t live = nQXQORUControl::liveBlocks();

    void SetUp() override
    {
        nWIN32Control::resetCodePages();
        nQXQORUControl::resetAllocator();
    }
    void TearDown() override
    {
        // Resetting here as well as in SetUp keeps a planned failure or a changed code page from
        // reaching whatever runs next, even if the test stopped early.
        nWIN32Control::resetCodePages();
        nQXQORUControl::resetAllocator();
    }
    // Checks an error that nString.cpp raised itself. The line only has to be set, so editing that
    // source does not break the tests.
    void expectRaised(int32_t code)
    {
        EXPECT_EQ(status.code, code);
        EXPECT_STREQ(status.component, "qxzertaQO");
        EXPECT_STREQ(status.file, "nString.cpp");
        EXPECT_NE(status.line, 0u);
    }
};
}

TEST_F(ConversionTest, Utf8ToWideReplacesIllFormedText)
{
    struct Case
    {
        std::string bytes;
        std::u16string wide;
    };
    // Ill-formed input is replaced, not reported. The surrogate encoded as ED A0 80 gives one
    // U+FFFD per byte, three in total, while the cut-off sequence E2 82 at the end gives a single
    // one.
    const Case cases[] = {
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xFF", u"\uFFFD"},
        {"Dev1/ai0:3", u"Dev1/ai0:3"},
        {"a\xC3\xA9\xF0\x9F\x98\x80", u"a\u00E9\U0001F600"},
        {"\xED\xA0\x80z\xE2\x82", u"\uFFFD\uFFFD\uFFFDz\uFFFD"},
    };
    for (const Case& c : cases)
    {
        // Starts with a longer text, so anything left over from it would show up in the result.
        tString out(u"previous text, longer");
        utf8ToWide(c.bytes.data(), c.bytes.size(), out, &status);
        EXPECT_EQ(wideOf(out), c.wide);
        EXPECT_EQ(status.code, 0);
    }
}

TEST_F(ConversionTest, WideToUtf8ReplacesLoneSurrogates)
{
    const char16_t text[] = {u'a', 0xD800, u'b', 0xDC00};
    tNarrowString out;
    wideToUtf8(text, 4, out, &status);
    // The literal is split because a "b" directly after \xBD would be read as another hex digit.
    EXPECT_EQ(narrowOf(out), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(status.code, 0);
}

TEST_F(ConversionTest, ACountOfZeroClearsAndTooLongACountIsRefusedUnread)
{
    tString wide(u"abc");
    // The count decides, not the pointer: zero clears the output although there is text to read.
    utf8ToWide("ignored", 0, wide, &status);
    EXPECT_EQ(wide.size(), 0u);
    EXPECT_EQ(wide.c_str()[0], 0);
    tNarrowString narrow("abc");
    wideToUtf8(u"ignored", 0, narrow, &status);
    utf8ToCodePage("x", 0, narrow, &status);
    EXPECT_EQ(narrow.size(), 0u);
    EXPECT_EQ(status.code, 0);

    // A null text proves the text is not read.
    utf8ToWide(nullptr, kTooLong, wide, &status);
    expectRaised(-52005);
    // The plus turns each lambda into a plain function pointer, giving the list a single element
    // type. The fourth and sixth entries pass a valid text and put the excessive count on the
    // target instead.
    for (auto convert : {+[](tLegacyStatus* s) { tNarrowString n; wideToUtf8(nullptr, kTooLong, n, s); },
                         +[](tLegacyStatus* s) { tNarrowString n; utf8ToCodePage(nullptr, kTooLong, n, s); },
                         +[](tLegacyStatus* s) { multiByteToWide(nullptr, kTooLong, nullptr, 0, 65001, s, 0); },
                         +[](tLegacyStatus* s) { char16_t t[4]; multiByteToWide("a", 1, t, kTooLong, 65001, s, 0); },
                         +[](tLegacyStatus* s) { wideToMultiByte(nullptr, kTooLong, nullptr, 0, 65001, s, 0); },
                         +[](tLegacyStatus* s) { char t[4]; wideToEncoding(u"a", 1, t, kTooLong, 1, s, 0); }})
    {
        // Each call needs a fresh status. With the previous error still in it the conversion would
        // do nothing, and the old -52005 would make the check pass.
        status = qxerr::freshLegacyStatus();
        convert(&status);
        expectRaised(-52005);
    }
}

TEST_F(ConversionTest, NothingHappensOverAnError)
{
    status.code = -1;
    // The snapshot covers the whole record, so a changed file, line or component would be noticed
    // as well as a changed code.
    const tLegacyStatus before = status;
    tString wide(u"keep");
    tNarrowString narrow("keep");
    char16_t target[4] = {u'k', u'e', u'e', u'p'};
    utf8ToWide("new", 3, wide, &status);
    wideToUtf8(u"new", 3, narrow, &status);
    utf8ToCodePage("new", 3, narrow, &status);
    EXPECT_EQ(multiByteToWide("new", 3, target, 4, 65001, &status, 1), 0u);
    // Selector 7 would raise -200810 by itself; the status staying as it was shows that the
    // standing error is looked at first.
    EXPECT_EQ(wideToEncoding(u"new", 3, nullptr, 0, 7, &status, 0), 0u);
    EXPECT_EQ(std::memcmp(&status, &before, sizeof status), 0);
    EXPECT_EQ(wideOf(wide), u"keep");
    EXPECT_EQ(narrowOf(narrow), "keep");
    EXPECT_EQ(std::u16string(target, 4), u"keep");
}

TEST_F(ConversionTest, MultiByteToWideSizesAndTerminateMode)
{
    struct Case
    {
        const char* what;
        std::string text;
        uint64_t targetUnits;  // ~0: no target
        int32_t terminate;
        uint64_t result;
        std::u16string written;  // with the NUL where one is written
        int32_t code;
    };
    constexpr uint64_t kNone = ~uint64_t(0);
    // Without a target the call only measures: "abc" and the euro sign are 6 bytes and 4 units. In
    // terminate mode the text ends at its first NUL, and the NUL written is not part of the
    // result. If just the NUL lacks room, the units are still written and 3 is returned with
    // -52019. A target of size 0 is an error, not a request to measure.
    const Case cases[] = {
        {"measure", "abc\xE2\x82\xAC", kNone, 0, 4, u"", 0},
        {"fits", "abc", 3, 0, 3, u"abc", 0},
        {"fits with its NUL", "abc", 4, 1, 3, std::u16string(u"abc\0", 4), 0},
        {"one short of the NUL", "abc", 3, 1, 3, u"abc", -52019},
        {"ends at its NUL", std::string("ab\0cd", 5), 8, 1, 2, std::u16string(u"ab\0", 3), 0},
        {"undersized", "abcdef", 3, 0, 3, u"", -52019},
        {"target of size 0", "abc", 0, 0, 0, u"", -52019},
        {"empty with a target", "", 2, 1, 0, std::u16string(u"\0", 1), 0},
        {"empty, terminated at once", std::string("\0x", 2), 2, 1, 0, std::u16string(u"\0", 1), 0},
        {"empty into size 0", "", 0, 1, 0, u"", -52019},
        {"empty, not terminated", "", 2, 0, 0, u"", 0},
    };
    for (const Case& c : cases)
    {
        status = qxerr::freshLegacyStatus();
        char16_t target[8];
        // The filler makes a terminating NUL in the result prove that the call wrote it.
        std::fill(std::begin(target), std::end(target), u'#');
        const bool hasTarget = c.targetUnits != kNone;
        const uint64_t result = multiByteToWide(c.text.data(), c.text.size(), hasTarget ? target : nullptr,
                                                hasTarget ? c.targetUnits : 0, 65001, &status, c.terminate);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(status.code, c.code) << c.what;
        // An empty expectation means the target is not checked; it does not claim that the target
        // was left alone.
        if (!c.written.empty())
        {
            EXPECT_EQ(std::u16string(target, c.written.size()), c.written) << c.what;
        }
    }
}

TEST_F(ConversionTest, WideToMultiByteSizesAndTerminateMode)
{
    char target[8];
    // Two ASCII bytes and three for the euro sign make 5, so terminate mode needs 6.
    EXPECT_EQ(wideToMultiByte(u"ab\u20AC", 3, nullptr, 0, 65001, &status, 0), 5u);
    EXPECT_EQ(wideToMultiByte(u"ab\u20AC", 3, target, 6, 65001, &status, 1), 5u);
    EXPECT_STREQ(target, "ab\xE2\x82\xAC");
    EXPECT_EQ(status.code, 0);
    // The text fits and only the NUL does not: the result is still the full 5, but the error is
    // set.
    EXPECT_EQ(wideToMultiByte(u"ab\u20AC", 3, target, 5, 65001, &status, 1), 5u);
    expectRaised(-52019);
    const uint32_t noRoomForNul = status.line;

    status = qxerr::freshLegacyStatus();
    // Here the text itself is too long, and the result is the size of the target, 4.
    EXPECT_EQ(wideToMultiByte(u"ab\u20AC", 3, target, 4, 65001, &status, 0), 4u);
    expectRaised(-52019);
    EXPECT_NE(status.line, noRoomForNul);  // two raise places, two lines

    status = qxerr::freshLegacyStatus();
    // An unusable code page gives 0 and the general code for this direction, not the one for a
    // short target.
    EXPECT_EQ(wideToMultiByte(u"a", 1, target, 4, 0xFFFF, &status, 0), 0u);
    expectRaised(-200810);
}

TEST_F(ConversionTest, CodePageFailuresMapToTheirCodes)
{
    struct Case
    {
        uint32_t error;
        int32_t code;
    };
    // Error 122 is ERROR_INSUFFICIENT_BUFFER and becomes the short-target code; the other two
    // become the general code for conversions to wide text.
    for (const Case c : {Case{87, -200811}, Case{122, -52019}, Case{1004, -200811}})
    {
        status = qxerr::freshLegacyStatus();
        char16_t target[4];
        // With a target supplied there is no measuring step, so the first kernel call is the
        // conversion itself.
        nWIN32Control::failCodePageCall(1, c.error);
        multiByteToWide("abc", 3, target, 4, 65001, &status, 0);
        EXPECT_EQ(status.code, c.code) << c.error;

        status = qxerr::freshLegacyStatus();
        tString out;
        nWIN32Control::failCodePageCall(1, c.error);  // the measuring call
        utf8ToWide("abc", 3, out, &status);
        EXPECT_EQ(status.code, c.code) << c.error;
        // A failure while measuring comes before the output is resized, so it stays empty.
        EXPECT_TRUE(out.empty());
    }
    status = qxerr::freshLegacyStatus();
    tNarrowString narrow;
    nWIN32Control::failCodePageCall(2, 87);  // the converting call, after the measure
    wideToUtf8(u"abc", 3, narrow, &status);
    EXPECT_EQ(status.code, -200810);
    // The output already has its measured size when the converting call fails. Callers must go by
    // the status and not by the size.
    EXPECT_EQ(narrow.size(), 3u);  // resized, left unfilled
}

// The measuring and the converting kernel call of each direction are raise places of their
// own: whichever call fails, for a short target or another reason, its own line is reported.
// That holds for wide text handed to a host's UTF-8 buffer too, measured and then converted
// in two calls (as a task's string is saved).
TEST_F(ConversionTest, EveryFailingKernelCallReportsALineOfItsOwn)
{
    enum class tDirection
    {
        toWide,
        toUtf8,
        toBuffer,
    };
    struct Case
    {
        const char* name;
        uint32_t failingCall;  // 1 the measuring call, 2 the converting call
        uint32_t error;
        tDirection direction;
        int32_t code;
    };
    const Case cases[] = {
        {"to wide, measuring", 1, 87, tDirection::toWide, -200811},
        {"to wide, converting", 2, 87, tDirection::toWide, -200811},
        {"to UTF-8, measuring", 1, 87, tDirection::toUtf8, -200810},
        {"to UTF-8, converting", 2, 87, tDirection::toUtf8, -200810},
        {"to wide, measuring, short target", 1, ERROR_INSUFFICIENT_BUFFER, tDirection::toWide, -52019},
        {"to UTF-8, converting, short target", 2, ERROR_INSUFFICIENT_BUFFER, tDirection::toUtf8, -52019},
        {"to a UTF-8 buffer, measuring", 1, 87, tDirection::toBuffer, -200810},
        {"to a UTF-8 buffer, converting", 2, 87, tDirection::toBuffer, -200810},
    };
    std::vector<uint32_t> lines;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        status = qxerr::freshLegacyStatus();
        nWIN32Control::failCodePageCall(c.failingCall, c.error);
        tString wide;
        tNarrowString narrow;
        if (c.direction == tDirection::toBuffer)
        {
            qxhost::HostStatusRecord record;
            char target[8];
            const uint64_t length = qxkavoru::wideToUtf8Buffer(u"abc", 3, nullptr, 0, record);
            qxkavoru::wideToUtf8Buffer(u"abc", 3, target, length, record);
            const auto items = qxtest::reportItems(record);
            EXPECT_EQ(record.status.code, c.code);
            EXPECT_EQ(items.value("file", ""), "nString.cpp");
            lines.push_back(items.value("line", 0u));
            continue;
        }
        if (c.direction == tDirection::toWide) utf8ToWide("abc", 3, wide, &status);
        else wideToUtf8(u"abc", 3, narrow, &status);
        expectRaised(c.code);
        lines.push_back(status.line);
    }
    // The same call gives the same line whatever its code; the six calls six lines.
    EXPECT_EQ(lines[4], lines[0]);
    EXPECT_EQ(lines[5], lines[3]);
    std::vector<uint32_t> calls(lines.begin(), lines.begin() + 4);
    calls.insert(calls.end(), lines.begin() + 6, lines.end());
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(std::unique(calls.begin(), calls.end()), calls.end());
}

TEST_F(ConversionTest, WideToEncodingMapsEverySelector)
{
    // Selector 0 follows the active code page, so it is fixed here to make the expected bytes
    // independent of the machine.
    nWIN32Control::setActiveCodePage(1252);
    struct Case
    {
        int32_t selector;
        std::u16string text;
        std::string bytes;
        int32_t code;
    };
    // A character the chosen page lacks becomes "?" without an error, as U+0100 does under
    // selector 3. The selectors on either side of the range, -1 and 7, return 0 bytes and raise
    // -200810.
    const Case cases[] = {
        {0, u"\u20AC\u00E9", "\x80\xE9", 0},        {1, u"\u20AC", "\x80", 0},
        {2, u"\u20AC", "\x80", 0},                  {3, u"\u0100", "?", 0},
        {4, u"\u65E5\u672C", "\x93\xFA\x96\x7B", 0}, {5, u"\uD55C", "\xC7\xD1", 0},
        {6, u"\u4E2D", "\xD6\xD0", 0},              {7, u"a", "", -200810},
        {-1, u"a", "", -200810},
    };
    for (const Case& c : cases)
    {
        status = qxerr::freshLegacyStatus();
        char target[8] = {};
        const uint64_t bytes = wideToEncoding(c.text.data(), c.text.size(), target, 8, c.selector, &status, 0);
        EXPECT_EQ(std::string(target, bytes), c.bytes) << c.selector;
        EXPECT_EQ(status.code, c.code) << c.selector;
    }
}

TEST_F(ConversionTest, ResizeFailuresReportTheStringMemoryCode)
{
    tString wide;
    // Armed after the string exists, so the allocation that fails is the one for the converted
    // text.
    nQXQORUControl::failAllocationNumber(1);
    utf8ToWide("abc", 3, wide, &status);
    expectRaised(-50352);

    for (auto convert : {+[](tNarrowString& n, tLegacyStatus* s) { wideToUtf8(u"abc", 3, n, s); },
                         +[](tNarrowString& n, tLegacyStatus* s) { utf8ToCodePage("abc", 3, n, s); }})
    {
        status = qxerr::freshLegacyStatus();
        tNarrowString narrow;
        nQXQORUControl::failAllocationNumber(1);
        convert(narrow, &status);
        expectRaised(-50352);
    }
}

TEST_F(ConversionTest, Utf8ToCodePageUsesTheHeapOnlyAbove2048Units)
{
    nWIN32Control::setActiveCodePage(1252);
    tNarrowString out;
    // The text goes through wide units on its way from UTF-8 to the code page: 5 bytes become 2
    // units and then 2 bytes in page 1252.
    utf8ToCodePage("\xC3\xA9\xE2\x82\xAC", 5, out, &status);
    EXPECT_EQ(narrowOf(out), "\xE9\x80");

    const std::string fits(2048, 'a');
    tNarrowString fitsOut;
    const uint64_t before = nQXQORUControl::allocationCount();
    utf8ToCodePage(fits.data(), fits.size(), fitsOut, &status);
    // 2048 ASCII bytes make 2048 units, the most that does without a heap block for the
    // intermediate text.
    EXPECT_EQ(nQXQORUControl::allocationCount() - before, 1u);  // out's buffer only
    EXPECT_EQ(narrowOf(fitsOut), fits);

    // One unit more needs a scratch block from the heap, which must be given back before the call
    // returns.
    const std::string longer(2049, 'b');
    tNarrowString longerOut;
    utf8ToCodePage(longer.data(), longer.size(), longerOut, &status);
    EXPECT_EQ(narrowOf(longerOut), longer);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(nQXQORUControl::liveBlocks(), live + 3);  // the three outputs; the scratch went back

    // Constructed before the failure is armed, so its own buffer is not the allocation that fails.
    tNarrowString untouched("keep");
    nQXQORUControl::failAllocationNumber(1);  // the scratch block
    utf8ToCodePage(longer.data(), longer.size(), untouched, &status);
    // A failed scratch block has its own code, distinct from the -50352 of a failed string resize,
    // and it happens before the output is touched.
    expectRaised(-52000);
    EXPECT_EQ(narrowOf(untouched), "keep");
}

TEST_F(ConversionTest, AConversionErrorReachesTheHostWithoutAConstant)
{
    // The host starts with a warning, which the error is allowed to replace; its old location must
    // be gone from the final text.
    qxhost::HostStatusRecord host(3, R"({"file":"w.cpp","line":2,"component":"qxzertaQOR"})", 64);
    tLegacyStatus legacy = qxerr::freshLegacyStatus();
    qxerr::beginLocalStatusScope(host, &legacy);
    tNarrowString out;
    // Above the 2048-unit limit, so the first allocation of the conversion is the scratch block.
    const std::string longer(3000, 'c');
    nQXQORUControl::failAllocationNumber(1);
    utf8ToCodePage(longer.data(), longer.size(), out, &legacy);
    tString wide;
    utf8ToWide("later", 5, wide, &legacy);  // does nothing after the error
    // Up to here the error exists only in the legacy record; ending the scope writes it to the
    // host.
    qxerr::endLocalStatusScope(&legacy, host);

    EXPECT_EQ(host.status.code, -52000);
    const std::string text = host.text();
    EXPECT_EQ(text.find("error_constant"), std::string::npos);
    // rfind with position 0 tests for a prefix. The line number that follows is left open, and the
    // component is searched for separately.
    EXPECT_EQ(text.rfind(R"({"file":"nString.cpp","line":)", 0), 0u) << text;
    EXPECT_NE(text.find(R"(,"component":"qxzertaQO"})"), std::string::npos) << text;
    EXPECT_TRUE(wide.empty());
}
