// The in-place writer: insertion at either end of a container, escaping, exact fit and growth.
#include "qxerr/json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// A buffer under the contract: text, NUL, zeros, 'J' last.
struct Buffer
{
    std::vector<char> bytes;
    Buffer(const char* text, size_t size) : bytes(size)
    {
        // A size below strlen(text) + 2 is reported here without ending the test, because a
        // constructor cannot hold a fatal ASSERT.
        EXPECT_NE(qxerr::initJsonBuffer(bytes.data(), size, text), nullptr);
    }
    char* text() { return bytes.data(); }
    std::string str() const { return std::string(bytes.data()); }
    char* at(const char* what) { return std::strstr(bytes.data(), what); }
    bool keepsContract() const
    {
        // strlen stops at the first NUL; from there up to the last byte everything must be zero,
        // so stale characters left behind the text are caught.
        size_t length = std::strlen(bytes.data());
        for (size_t i = length; i + 1 < bytes.size(); ++i)
            if (bytes[i] != 0) return false;
        return bytes.back() == 'J';
    }
};

// Counts the calls and grows nothing.
struct CountingGrow
{
    int calls = 0;
    static char* refuse(char*, void* context)
    {
        ++static_cast<CountingGrow*>(context)->calls;
        return nullptr;
    }
    // The context is this object, so it must outlive the callback it hands out.
    qxerr::tJsonGrowCallback callback() { return {&refuse, this}; }
};

TEST(JsonWriter, InitJsonBufferNeedsRoomForTheNulAndTheMarker)
{
    // "{}" takes two bytes, the NUL one and the marker one, so four is the smallest size that
    // works and three must be refused.
    std::vector<char> bytes(4, 'x');
    EXPECT_EQ(qxerr::initJsonBuffer(bytes.data(), 3, "{}"), nullptr);
    EXPECT_EQ(bytes[0], 'x');  // unchanged
    char* last = qxerr::initJsonBuffer(bytes.data(), 4, "{}");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(*last, '}');
    EXPECT_EQ(std::string(bytes.data(), 4), std::string("{}\0J", 4));
}

TEST(JsonWriter, ItemsGoBeforeTheClosingBracketOrBehindTheOpeningOne)
{
    Buffer buffer("{}", 64);
    // Offset 1 is the closing brace, so the item goes in front of it; the returned pointer is the
    // character right behind the new item.
    char* position = qxerr::writeJsonStringItem(buffer.text() + 1, "file", "x");
    EXPECT_EQ(buffer.str(), R"({"file":"x"})");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(*position, '}');  // a chain of adds appends in order
    position = qxerr::writeJsonIntItem(position, "line", 7);
    EXPECT_EQ(buffer.str(), R"({"file":"x","line":7})");

    char* behind = qxerr::writeJsonIntItem(buffer.text(), "first", -1);  // at the opening brace
    EXPECT_EQ(buffer.str(), R"({"first":-1,"file":"x","line":7})");
    EXPECT_EQ(*behind, ',');

    // The first '}' in the text is still the root's, since no nested object exists yet.
    char* object = qxerr::writeJsonObjectItem(buffer.at("}"), "o");
    ASSERT_NE(object, nullptr);
    // The returned pointer stands behind the new "{}", so one back is its closing brace. The value
    // is the largest 32-bit unsigned number and must not come out as -1.
    qxerr::writeJsonLineItem(object - 1, 4294967295u);  // into the new object, on its '}'
    EXPECT_EQ(buffer.str(), R"({"first":-1,"file":"x","line":7,"o":{"line":4294967295}})");
    EXPECT_TRUE(buffer.keepsContract());
    EXPECT_TRUE(nlohmann::json::accept(buffer.str()));

    Buffer array("[ ]", 16);
    // A null name writes a bare value, as an array needs. Whitespace alone counts as empty, so no
    // comma is added.
    qxerr::writeJsonStringItem(array.text() + 2, nullptr, "v");
    EXPECT_EQ(array.str(), R"([ "v"])");
    qxerr::writeJsonStringItem(array.text(), nullptr, "w");
    EXPECT_EQ(array.str(), R"(["w", "v"])");
}

TEST(JsonWriter, EscapesControlBytesQuotesAndBackslashes)
{
    struct Case
    {
        const char* raw;
        const char* escaped;
    };
    const Case cases[] = {
        {"\t", "\\t"},         {"\"", "\\\""},    {"\x7f", "\\u007f"}, {"\x01", "\\u0001"},
        {"\x1f", "\\u001f"},   {"\b\f\n\r", "\\b\\f\\n\\r"},         {"\\", "\\\\"},
        {"/", "/"},            {"\xC3\xA9", "\xC3\xA9"},             {"plain", "plain"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.escaped);
        char out[64] = {};
        // The end pointer, not a NUL, delimits the result, and its distance from out must equal
        // the length computed separately: "\x01" gives 6 for both.
        char* end = qxerr::escapeJsonString(out, c.raw);
        EXPECT_EQ(std::string(out, end), c.escaped);
        EXPECT_EQ(qxerr::escapedJsonLength(c.raw), static_cast<uint64_t>(end - out));
    }

    Buffer buffer("{}", 64);
    qxerr::writeJsonStringItem(buffer.text() + 1, "k\t\"\x7f", "v\t\"\x7f");
    EXPECT_EQ(buffer.str(), R"({"k\t\"\u007f":"v\t\"\u007f"})");
    EXPECT_TRUE(buffer.keepsContract());
}

TEST(JsonWriter, AnItemThatNeedsExactlyTheFreeRoomFits)
{
    CountingGrow grow;
    qxerr::tJsonGrowCallback callback = grow.callback();

    Buffer exact("{}", 11);  // 7 bytes of free room for "a":"b"
    EXPECT_NE(qxerr::addJsonStringItem(exact.text() + 1, "a", "b", &callback), nullptr);
    EXPECT_EQ(exact.str(), R"({"a":"b"})");
    EXPECT_EQ(grow.calls, 0);
    EXPECT_TRUE(exact.keepsContract());

    // One byte less leaves 6 free for the 7 needed; the grow callback is asked once, and its null
    // ends the attempt with the text untouched.
    Buffer short1("{}", 10);
    EXPECT_EQ(qxerr::addJsonStringItem(short1.text() + 1, "a", "b", &callback), nullptr);
    EXPECT_EQ(grow.calls, 1);
    EXPECT_EQ(short1.str(), "{}");

    // No function in the callback, or no callback at all, means no growth: the two items need 10
    // and 11 bytes against 6 free.
    qxerr::tJsonGrowCallback none{nullptr, nullptr};
    EXPECT_EQ(qxerr::addJsonIntItem(short1.text() + 1, "abcdef", 1, &none), nullptr);
    EXPECT_EQ(qxerr::addJsonObjectItem(short1.text() + 1, "abcdef", nullptr), nullptr);
    // A null position is turned down before the callback is asked, so the count stays at 1.
    EXPECT_EQ(qxerr::addJsonStringItem(nullptr, "a", "b", &callback), nullptr);
    EXPECT_EQ(grow.calls, 1);
    EXPECT_EQ(short1.str(), "{}");
    EXPECT_TRUE(short1.keepsContract());

    Buffer withComma(R"({"x":1})", 17);  // 8 bytes of room: the item and its ','
    EXPECT_NE(qxerr::writeJsonStringItem(withComma.text() + 6, "a", "b"), nullptr);
    EXPECT_EQ(withComma.str(), R"({"x":1,"a":"b"})");
}

// Grows by moving the text into a larger buffer, as a record's callback does.
TEST(JsonWriter, AddRetriesAfterEachGrowth)
{
    struct Growing
    {
        std::vector<std::vector<char>> buffers;
        static char* grow(char* position, void* context)
        {
            auto* self = static_cast<Growing*>(context);
            std::vector<char>& old = self->buffers.back();
            std::vector<char> grown(old.size() * 2);
            qxerr::initJsonBuffer(grown.data(), grown.size(), old.data());
            // Taken before push_back, which can relocate the outer vector's elements and leave the
            // reference old dangling.
            ptrdiff_t offset = position - old.data();
            self->buffers.push_back(std::move(grown));
            return self->buffers.back().data() + offset;
        }
    } growing;
    growing.buffers.emplace_back(4);
    qxerr::initJsonBuffer(growing.buffers.back().data(), 4, "{}");
    qxerr::tJsonGrowCallback callback{&Growing::grow, &growing};
    // The text becomes 60 characters, 62 bytes with NUL and marker, so it takes four doublings,
    // from 4 to 64, before it fits.
    char* position = qxerr::addJsonStringItem(growing.buffers.back().data() + 1, "key", std::string(50, 'v').c_str(), &callback);
    ASSERT_NE(position, nullptr);
    // Continues from the returned position, which lies in the newest buffer. Six more characters
    // need 68 bytes, which forces the fifth doubling to 128.
    qxerr::addJsonIntItem(position, "n", 5, &callback);
    EXPECT_EQ(growing.buffers.size(), 6u);  // 4 to 128 bytes
    EXPECT_EQ(std::string(growing.buffers.back().data()), R"({"key":")" + std::string(50, 'v') + R"(","n":5})");
}

TEST(JsonWriter, InsertionPointOnlyInOneValidContainer)
{
    struct Case
    {
        const char* text;
        long offset;  // -1: null
    };
    const Case cases[] = {
        {"{}", 1},          {" {}", -1},     {R"({"a":1,})", -1}, {"[1,2]", 4},
        {"[", -1},          {R"({"a":})", -1}, {"", -1},          {"[]", 1},
        {"[ 1 , [2] ]", 10}, {R"({"a":{"b":[]}})", 13},            {R"({"a" 1})", -1},
        {R"({"a":1 "b":2})", -1}, {"x", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The result is the closing bracket of the outermost container: in "[ 1 , [2] ]" it is
        // offset 10, not the inner one at 8. Leading whitespace, a trailing comma or a missing one
        // gives null.
        char* point = qxerr::findJsonInsertionPoint(c.text);
        if (c.offset < 0)
        {
            EXPECT_EQ(point, nullptr);
        }
        else
        {
            EXPECT_EQ(point, c.text + c.offset);
        }
    }
    EXPECT_EQ(qxerr::findJsonInsertionPoint(nullptr), nullptr);
}

TEST(JsonWriter, EmptyContainersAreTheirBracketsAndWhitespace)
{
    struct Case
    {
        const char* text;
        // Offset of the bracket handed in. Either end works: from an opening bracket the partner
        // is ahead, from a closing one behind, and a bracket of the other kind is no partner.
        long bracket;
        bool empty;
    };
    const Case cases[] = {
        {"{}", 0, true},   {"{}", 1, true},    {"{ \t\r\n}", 5, true}, {"[ ]", 0, true},
        {"{ ]", 0, false}, {"[ }", 2, false}, {"{1}", 2, false},      {"x", 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.text << " at " << c.bracket);
        EXPECT_EQ(qxerr::isEmptyJsonContainer(c.text + c.bracket), c.empty);
    }
}
}
