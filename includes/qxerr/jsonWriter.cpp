// The in-place JSON writer: every item is inserted by opening room inside the buffer and
// moving the tail of the text; the free room is the run of zero bytes behind the text's NUL.
#include "qxerr/json.h"

#include <cstdio>
#include <cstring>

namespace qxerr
{
namespace
{
constexpr size_t kNumberScratch = 64;

// How each byte is written inside a JSON string: 1 as itself, 2 as a backslash and a letter,
// 6 as "\\u00xx" (the other control bytes and 127).
struct tEscapeTable
{
    uint8_t length[256];
    char letter[256];
    constexpr tEscapeTable() : length(), letter()
    {
        for (int byte = 0; byte < 256; ++byte) length[byte] = (byte < 32 || byte == 127) ? 6 : 1;
        const char pairs[][2] = {{'\b', 'b'}, {'\t', 't'}, {'\n', 'n'}, {'\f', 'f'},
                                 {'\r', 'r'}, {'"', '"'},   {'\\', '\\'}};
        for (const auto& pair : pairs)
        {
            length[static_cast<unsigned char>(pair[0])] = 2;
            letter[static_cast<unsigned char>(pair[0])] = pair[1];
        }
    }
};
constexpr tEscapeTable kEscapes;

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether at least `needed` zero bytes follow the text's NUL. Counting stops at the first byte
// that is not zero, so it never reaches past the marker of a sound buffer, and it stops once
// enough room is found, so an item costs what it writes rather than what the buffer holds.
bool hasFreeRoom(const char* textEnd, uint64_t needed)
{
    const char* p = textEnd + 1;
    for (uint64_t room = 0; room < needed; ++room, ++p)
        if (*p != '\0') return false;
    return true;
}

// The bytes "key": take, or none without a key.
uint64_t keyLength(const char* key) { return key == nullptr ? 0 : escapedJsonLength(key) + 3; }

char* writeKey(char* position, const char* key)
{
    if (key == nullptr) return position;
    *position++ = '"';
    position = escapeJsonString(position, key);
    *position++ = '"';
    *position++ = ':';
    return position;
}

char* writeNumberItem(char* position, const char* key, const char* digits)
{
    size_t digitCount = std::strlen(digits);
    char* room = makeJsonRoom(position, keyLength(key) + digitCount);
    if (room == nullptr) return nullptr;
    room = writeKey(room, key);
    std::memcpy(room, digits, digitCount);
    return room + digitCount;
}

// Tries the plain write; while it finds no room, grows through the callback and tries again.
template <typename Write>
char* addWithGrowth(char* position, tJsonGrowCallback* grow, Write write)
{
    if (position == nullptr) return nullptr;
    char* written = write(position);
    while (written == nullptr)
    {
        if (grow == nullptr || grow->function == nullptr) return nullptr;
        position = grow->function(position, grow->context);
        if (position == nullptr) return nullptr;
        written = write(position);
    }
    return written;
}
}

char* initJsonBuffer(char* buffer, uint64_t size, const char* text)
{
    const char* source = text == nullptr ? buffer : text;
    uint64_t length = text == nullptr ? strnlen(buffer, size) : std::strlen(text);
    if (size <= length + 1) return nullptr;
    if (source != buffer) std::memmove(buffer, source, length);
    std::memset(buffer + length, 0, size - 1 - length);
    buffer[size - 1] = 'J';
    // The text's last character; an empty text has none, so its NUL stands in.
    return length == 0 ? buffer : buffer + length - 1;
}

bool isEmptyJsonContainer(const char* bracket)
{
    switch (*bracket)
    {
    case '{':
    case '[':
    {
        char closing = *bracket == '{' ? '}' : ']';
        const char* p = bracket + 1;
        while (isJsonSpace(*p)) ++p;
        return *p == closing;
    }
    case '}':
    case ']':
    {
        // A validated container starts with its opening bracket, so the look back stops there.
        char opening = *bracket == '}' ? '{' : '[';
        const char* p = bracket - 1;
        while (isJsonSpace(*p)) --p;
        return *p == opening;
    }
    default:
        return false;
    }
}

char* makeJsonRoom(char* position, uint64_t byteCount)
{
    bool front = *position == '{' || *position == '[';
    char* working = front ? position + 1 : position;
    bool separator = !(*working == '\0' || isEmptyJsonContainer(front ? position : working));
    uint64_t needed = byteCount + (separator ? 1 : 0);

    char* textEnd = working + std::strlen(working);
    if (!hasFreeRoom(textEnd, needed)) return nullptr;
    std::memmove(working + needed, working, static_cast<size_t>(textEnd - working) + 1);

    if (!separator) return working;
    if (front)
    {
        working[byteCount] = ',';
        return working;
    }
    *working = ',';
    return working + 1;
}

uint64_t escapedJsonLength(const char* source)
{
    uint64_t length = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(source); *p != 0; ++p)
        length += kEscapes.length[*p];
    return length;
}

char* escapeJsonString(char* destination, const char* source)
{
    static const char hex[] = "0123456789abcdef";
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(source); *p != 0; ++p)
    {
        switch (kEscapes.length[*p])
        {
        case 1:
            *destination++ = static_cast<char>(*p);
            break;
        case 2:
            *destination++ = '\\';
            *destination++ = kEscapes.letter[*p];
            break;
        default:
        {
            // Written by hand rather than with "\\u%04x" so that no NUL lands in the room.
            const char escape[6] = {'\\', 'u', '0', '0', hex[*p >> 4], hex[*p & 15]};
            std::memcpy(destination, escape, sizeof escape);
            destination += sizeof escape;
        }
        }
    }
    return destination;
}

char* findJsonInsertionPoint(const char* text)
{
    if (text == nullptr) return nullptr;
    if (*text == '{')
    {
        const char* end = parseJsonObject(text, nullptr);
        return end == nullptr ? nullptr : const_cast<char*>(end - 1);
    }
    if (*text != '[') return nullptr;
    const char* p = text + 1;
    while (isJsonSpace(*p)) ++p;
    if (*p == '\0') return nullptr;
    while (*p != ']')
    {
        p = parseJsonArrayElement(p, nullptr);
        if (p == nullptr) return nullptr;
    }
    return const_cast<char*>(p);
}

char* writeJsonStringItem(char* position, const char* key, const char* value)
{
    char* room = makeJsonRoom(position, keyLength(key) + escapedJsonLength(value) + 2);
    if (room == nullptr) return nullptr;
    room = writeKey(room, key);
    *room++ = '"';
    room = escapeJsonString(room, value);
    *room++ = '"';
    return room;
}

char* writeJsonIntItem(char* position, const char* key, int32_t value)
{
    char digits[kNumberScratch];
    std::snprintf(digits, sizeof digits, "%i", value);
    return writeNumberItem(position, key, digits);
}

char* writeJsonLineItem(char* position, uint32_t value)
{
    char digits[kNumberScratch];
    std::snprintf(digits, sizeof digits, "%u", value);
    return writeNumberItem(position, "line", digits);
}

char* writeJsonObjectItem(char* position, const char* key)
{
    char* room = makeJsonRoom(position, keyLength(key) + 2);
    if (room == nullptr) return nullptr;
    room = writeKey(room, key);
    *room++ = '{';
    *room++ = '}';
    return room;
}

char* addJsonStringItem(char* position, const char* key, const char* value, tJsonGrowCallback* grow)
{
    return addWithGrowth(position, grow, [&](char* at) { return writeJsonStringItem(at, key, value); });
}

char* addJsonIntItem(char* position, const char* key, int32_t value, tJsonGrowCallback* grow)
{
    return addWithGrowth(position, grow, [&](char* at) { return writeJsonIntItem(at, key, value); });
}

char* addJsonObjectItem(char* position, const char* key, tJsonGrowCallback* grow)
{
    return addWithGrowth(position, grow, [&](char* at) { return writeJsonObjectItem(at, key); });
}
}
