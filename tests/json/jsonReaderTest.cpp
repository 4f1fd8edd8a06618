// The reader: its grammar, the nesting bound, member lookup, string decoding and integers.
#include "qxerr/json.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstring>
#include <string>

namespace
{
// Checks the JSON reader through tables of inputs and expected results. The tests go from parsing
// single values, through the nesting limit and member lookup, to string decoding and integer
// conversion. Lookup and conversion are also chained, since findJsonMember() returns a pointer
// into the input that getJsonInt() can read directly. Expected lengths follow the reader's own
// number grammar, which is looser than strict JSON: "007" is taken whole, "1e" stops before the
// 'e', and "2E-" is taken up to its sign. The last test changes the process locale and puts it
// back.
TEST(JsonReader, AcceptsItsOwnGrammarAndRefusesTheRest)
{
    struct Case
    {
        const char* text;
        uint32_t type;    // kJsonError: refused
        long consumed;    // for an accepted value: its characters; for a refused one: the error kind
    };
    using namespace qxerr;
    const Case cases[] = {
        {"\"a\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\"", kJsonString, 25},
        {"\"\xC3\xA9\x7f\"", kJsonString, 5},
        {"0", kJsonNumber, 1},        {"007", kJsonNumber, 3},   {"-", kJsonNumber, 1},
        {"1.", kJsonNumber, 2},       {"-1.5e+3,", kJsonNumber, 7}, {"1e", kJsonNumber, 1},
        {"2E-", kJsonNumber, 3},      {"true", kJsonBool, 4},    {"truex", kJsonBool, 4},
        {"false", kJsonBool, 5},      {"null", kJsonNull, 4},    {"{}", kJsonObject, 2},
        {"[]", kJsonArray, 2},        {"{ \"a\" : [ 1 , { } , \"x\" ] }", kJsonObject, 27},
        {"[\t\r\n1\n]", kJsonArray, 7},
        {"\"abc", kJsonError, kJsonErrorString},      {"\"a\x01\"", kJsonError, kJsonErrorString},
        {"\"a\\x\"", kJsonError, kJsonErrorEscape},   {"\"\\u12G4\"", kJsonError, kJsonErrorEscape},
        {"{\"a\" 1}", kJsonError, kJsonErrorColon},   {"[1 2]", kJsonError, kJsonErrorSeparator},
        {"{\"a\":1,}", kJsonError, kJsonErrorTrailingComma}, {"[1, ]", kJsonError, kJsonErrorTrailingComma},
        {"{\"a\":1", kJsonError, kJsonErrorObject},   {"[1", kJsonError, kJsonErrorArray},
        {"{'a':1}", kJsonError, kJsonErrorString},    {" 1", kJsonError, kJsonErrorString},
        {"nul", kJsonError, kJsonErrorString},        {"", kJsonError, kJsonErrorString},
    };
    for (const Case& c : cases)
    {
        // Adds the input text to any failure message, since all cases share the same checks.
        SCOPED_TRACE(c.text);
        tJsonValue value{};
        const char* end = parseJsonValue(c.text, &value);
        EXPECT_EQ(value.type, c.type);
        if (c.type == kJsonError)
        {
            EXPECT_EQ(end, nullptr);
            EXPECT_EQ(value.length, static_cast<uint64_t>(c.consumed));
        }
        else
        {
            EXPECT_EQ(end, c.text + c.consumed);
        }
    }
    EXPECT_EQ(parseJsonValue(nullptr, nullptr), nullptr);
}

TEST(JsonReader, ValueRecordsDescribeWhatWasRead)
{
    qxerr::tJsonValue value{};
    const char* text = "\"ab\\n\"";
    qxerr::parseJsonValue(text, &value);
    // The start lies past the opening quote, and the length leaves out both quotes.
    EXPECT_EQ(value.start, text + 1);
    EXPECT_EQ(value.length, 4u);  // escapes are not decoded

    qxerr::parseJsonValue("12", &value);
    EXPECT_FALSE(value.isFloat);
    // An exponent alone marks the number as float, even though 1e2 is a whole value.
    qxerr::parseJsonValue("1e2", &value);
    EXPECT_TRUE(value.isFloat);
    qxerr::parseJsonValue("true", &value);
    // For a bool the start points at a byte holding 1 or 0, not at the letters of the input.
    EXPECT_EQ(*value.start, 1);
    qxerr::parseJsonValue("false", &value);
    EXPECT_EQ(*value.start, 0);
}

// Host text is nested at most kJsonMaxDepth deep; anything deeper is invalid rather than a
// danger to the stack.
TEST(JsonReader, NestingDeeperThanTheBoundIsInvalid)
{
    // Repeats the opening and closing parts around the inner text: depth 2 with "[", "1" and "]"
    // gives "[[1]]".
    auto nested = [](size_t depth, const char* open, const char* inner, const char* close) {
        std::string text;
        for (size_t i = 0; i < depth; ++i) text += open;
        text += inner;
        for (size_t i = 0; i < depth; ++i) text += close;
        return text;
    };
    const size_t bound = qxerr::kJsonMaxDepth;
    qxerr::tJsonValue value{};

    // Exactly the bound is still accepted, and the number inside does not count as a level. One
    // more bracket makes both functions return null.
    std::string deepest = nested(bound, "[", "1", "]");
    EXPECT_EQ(qxerr::parseJsonValue(deepest.c_str(), &value), deepest.c_str() + deepest.size());
    EXPECT_NE(qxerr::findJsonInsertionPoint(deepest.c_str()), nullptr);
    std::string tooDeep = nested(bound + 1, "[", "1", "]");
    EXPECT_EQ(qxerr::parseJsonValue(tooDeep.c_str(), &value), nullptr);
    EXPECT_EQ(qxerr::findJsonInsertionPoint(tooDeep.c_str()), nullptr);

    std::string objects = nested(bound, "{\"a\":", "1", "}");
    EXPECT_NE(qxerr::findJsonInsertionPoint(objects.c_str()), nullptr);
    std::string tooDeepObjects = nested(bound + 1, "{\"a\":", "1", "}");
    EXPECT_EQ(qxerr::findJsonInsertionPoint(tooDeepObjects.c_str()), nullptr);

    // A member behind a value nested too deep is never reached.
    std::string skipped = "{\"a\":" + nested(bound, "[", "", "]") + ",\"b\":2}";
    EXPECT_EQ(qxerr::findJsonMember(skipped.c_str(), "b"), nullptr);
    // The outer object is a level itself, so bound - 1 arrays inside it reach the limit exactly,
    // while the bound arrays of the case before go one past it.
    std::string reached = "{\"a\":" + nested(bound - 1, "[", "", "]") + ",\"b\":2}";
    EXPECT_EQ(qxerr::getJsonInt(qxerr::findJsonMember(reached.c_str(), "b")), 2);

    // The brackets are never closed, so null would be due even without a limit; the point is that
    // both calls return at all on input this deep.
    std::string hostile = nested(200000, "[", "", "");
    EXPECT_EQ(qxerr::parseJsonValue(hostile.c_str(), nullptr), nullptr);
    EXPECT_EQ(qxerr::findJsonInsertionPoint(hostile.c_str()), nullptr);
}

TEST(JsonReader, FindsTopLevelMembersByTheirDecodedName)
{
    struct Case
    {
        const char* text;
        const char* name;
        const char* value;  // what the result points at; null: not found
    };
    // The expected text runs to the end of the input because the result points into it. The first
    // of two equal names wins, names inside nested values do not match, and a syntax error ahead
    // of a member hides it.
    const Case cases[] = {
        {R"({"a":{"file":"x"},"file":"y"})", "file", R"("y"})"},
        {R"({"fil\u0065":"z"})", "file", R"("z"})"},
        {" {\n\"a\" :\t1 }", "a", "1 }"},
        {R"({"a":1,"a":2})", "a", R"(1,"a":2})"},
        {"{\"\\uD83D\\uDE00\":3}", "\xF0\x9F\x98\x80", "3}"},
        {R"({"a":1})", "b", nullptr},
        {R"({"a":1,})", "b", nullptr},
        {R"({"file":1})", "fil", nullptr},
        {R"({"fil":1})", "file", nullptr},
        {R"({"a":x,"file":1})", "file", nullptr},
        {R"({"a":1 "file":2})", "file", nullptr},
        {R"([{"file":1}])", "file", nullptr},
        {"{}", "file", nullptr},
        {"", "file", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.text << " / " << c.name);
        const char* found = qxerr::findJsonMember(c.text, c.name);
        if (c.value == nullptr)
        {
            EXPECT_EQ(found, nullptr);
        }
        else
        {
            ASSERT_NE(found, nullptr);
            EXPECT_STREQ(found, c.value);
        }
    }
    EXPECT_EQ(qxerr::findJsonMember(nullptr, "a"), nullptr);
}

TEST(JsonReader, DecodesEscapesAndOnlyWellFormedSurrogatePairs)
{
    struct Case
    {
        const char* raw;
        const char* decoded;  // the destination afterwards
        bool ok;
    };
    // A pair joins into one code point: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600,
    // four bytes in UTF-8. On a bad escape the text decoded before it stays in the destination.
    const Case cases[] = {
        {"\\uD83D\\uDE00", "\xF0\x9F\x98\x80", true},
        {"\\uDBFF\\uDFFF", "\xF4\x8F\xBF\xBF", true},
        {"\\u00e9\\u20AC\\u0041\\u007F", "\xC3\xA9\xE2\x82\xAC" "A\x7F", true},
        {"\\\"\\\\\\/\\b\\f\\n\\r\\t", "\"\\/\b\f\n\r\t", true},
        {"\xC3\xA9 plain", "\xC3\xA9 plain", true},
        {"", "", true},
        {"a\\uD83D", "a", false},          // a first half alone
        {"a\\uD83Dx", "a", false},
        {"a\\uD800\\u0041B", "a", false},  // a second half out of its range
        {"a\\uDC00\\uDC00", "a", false},   // a second half first
        {"a\\uDE00", "a", false},
        {"ab\\u0000c", "ab", false},       // a decoded NUL
        {"a\\x", "a", false},
        {"a\\", "a", false},
        {"a\\u12", "a", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.raw);
        size_t count = std::strlen(c.raw);
        std::string destination(count + 1, '#');
        char* end = qxerr::unescapeJsonString(c.raw, count, &destination[0]);
        EXPECT_EQ(end != nullptr, c.ok);
        EXPECT_STREQ(destination.c_str(), c.decoded);  // NUL-terminated either way
        if (c.ok)
        {
            EXPECT_EQ(end, destination.c_str() + std::strlen(c.decoded));
        }
        // The refused cases compare unequal although the decoded part matches: "a" is not equal to
        // the raw text "a\x".
        EXPECT_EQ(qxerr::jsonStringEquals(c.decoded, c.raw, count), c.ok);
    }
}

TEST(JsonReader, DecodesOneUnicodeEscapeWithoutReadingPastItsEnd)
{
    const char pair[] = "D83D\\uDE00rest";
    // The decoder starts at the hex digits, after the backslash and 'u' of the first half.
    qxerr::tJsonUnicodeDecoder decoder{0, 0, pair, pair + std::strlen(pair)};
    ASSERT_TRUE(qxerr::decodeJsonUnicodeEscape(&decoder));
    EXPECT_EQ(decoder.bytesLeft, 4u);
    EXPECT_EQ(decoder.pending, 0x80989FF0u);  // F0 9F 98 80, first byte lowest
    EXPECT_EQ(decoder.position, pair + 10);

    const char cut[] = "D83D\\uDE00";
    // The given end falls after "DE", but the array goes on with the remaining "00", so a decoder
    // that ignored the end would wrongly succeed.
    qxerr::tJsonUnicodeDecoder short1{0, 0, cut, cut + 8};  // the second half's digits cut off
    EXPECT_FALSE(qxerr::decodeJsonUnicodeEscape(&short1));
}

TEST(JsonReader, GetJsonIntReadsNumbersInBaseTenAndClamps)
{
    struct Case
    {
        const char* text;
        int32_t value;
    };
    // Fractions are cut towards zero, so -3.7 gives -3 and -0.9 gives 0. Values outside int32_t
    // stop at the nearest limit, including 1e400, which is too large for a double. "0x1F" gives 0
    // because reading ends at the 'x', and a quoted "7" is a string, not a number.
    const Case cases[] = {
        {"12", 12},           {"12.9", 12},         {"-3.7", -3},          {"1e2", 100},
        {"-0.9", 0},          {" \t5", 5},          {"true", 0},           {"\"7\"", 0},
        {"x", 0},             {"-", 0},             {"-.", 0},             {"010", 10},
        {"0x1F", 0},          {"2147483647", INT32_MAX},                   {"-2147483648", INT32_MIN},
        {"2147483648", INT32_MAX},                  {"-99999999999999999999", INT32_MIN},
        {"1e20", INT32_MAX},  {"-1e20", INT32_MIN}, {"1e400", INT32_MAX},  {"2147483646.9", 2147483646},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(qxerr::getJsonInt(c.text), c.value);
    }
    EXPECT_EQ(qxerr::getJsonInt(nullptr), 0);
    // A member's value is read as a number on its own: the text behind it is never part of it.
    EXPECT_EQ(qxerr::getJsonInt(qxerr::findJsonMember(R"({"line":0x1F})", "line")), 0);
    EXPECT_EQ(qxerr::getJsonInt(qxerr::findJsonMember(R"({"line":77})", "line")), 77);
}

TEST(JsonReader, GetJsonIntIgnoresACommaDecimalMark)
{
    const char* locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
    const char* chosen = nullptr;
    // A failed setlocale() changes nothing, so the loop can try names until one is installed; the
    // call that succeeds has already switched the locale.
    for (const char* name : locales)
        if (std::setlocale(LC_NUMERIC, name) != nullptr)
        {
            chosen = name;
            break;
        }
    if (chosen == nullptr) GTEST_SKIP() << "no locale with a ',' decimal mark is installed (locales-all)";
    char probe[8];
    // Proves that the locale really prints a comma ("1,5"); otherwise the checks below would pass
    // without testing anything.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_EQ(probe[1], ',') << chosen;
    EXPECT_EQ(qxerr::getJsonInt("12.9"), 12);
    EXPECT_EQ(qxerr::getJsonInt("-3.7"), -3);
    EXPECT_EQ(qxerr::getJsonInt("1.5e2"), 150);
    EXPECT_EQ(qxerr::getJsonInt(("7." + std::string(80, '1')).c_str()), 7);  // longer than the scratch
    // The locale belongs to the whole process, so it is reset for later tests. The EXPECT checks
    // above do not end the test, so this line runs even when one fails.
    std::setlocale(LC_NUMERIC, "C");
}
}
