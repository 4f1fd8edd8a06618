// The in-place JSON writer and reader of status reports. Nothing here allocates: items are
// inserted by moving the tail of the text inside its buffer, and all growth goes through a
// callback. The buffer holds the text, its NUL, zero bytes (the free room) and 'J' last.
#pragma once
#include <cstdint>

namespace qxerr
{
struct tJsonGrowCallback
{
    char* (*function)(char* position, void* context);
    void* context;
};

enum : uint32_t
{
    kJsonError = 0,
    kJsonNull = 1,
    kJsonBool = 2,
    kJsonNumber = 3,
    kJsonString = 4,
    kJsonArray = 5,
    kJsonObject = 6,
};

// Why a parse failed; kept in tJsonValue::length of an error record and never reported.
enum : uint32_t
{
    kJsonErrorString = 2,        // a string was expected or did not end
    kJsonErrorObject = 3,        // an object did not start with '{' or ended early
    kJsonErrorArray = 4,         // the same for an array
    kJsonErrorColon = 5,         // no ':' after a member name
    kJsonErrorSeparator = 6,     // neither ',' nor the closing bracket after a value
    kJsonErrorEscape = 7,        // a bad escape inside a string
    kJsonErrorTrailingComma = 8, // a ',' directly followed by the closing bracket
    kJsonErrorTooDeep = 9,       // containers nested deeper than kJsonMaxDepth
};

// The reader recurses once per container; text from the host is nested no deeper than this,
// so that no text can exhaust the stack. Deeper text is invalid.
constexpr uint32_t kJsonMaxDepth = 256;

struct tJsonValue
{
    uint32_t type;
    const char* start;
    uint64_t length;  // for an error: the error kind
    uint8_t isFloat;
};

// Writer. Positions point into the text; each writer returns the position behind what it
// wrote (for an item at a container's end, its closing bracket again), or null, leaving the
// text unchanged, when the item does not fit.

// Lays `text` (null: the buffer's own) into the buffer under the contract; returns its last
// character (the NUL for an empty text), or null when the size is not above length + 1.
char* initJsonBuffer(char* buffer, uint64_t size, const char* text);
// The closing bracket of the text's one container, after validating all of it; else null.
char* findJsonInsertionPoint(const char* text);
// At a closing bracket the item goes last, at an opening one first. A null key writes an array
// element. The add* forms grow through the callback until the item fits or growth is refused.
char* addJsonStringItem(char* position, const char* key, const char* value, tJsonGrowCallback* grow);
char* addJsonIntItem(char* position, const char* key, int32_t value, tJsonGrowCallback* grow);
char* addJsonObjectItem(char* position, const char* key, tJsonGrowCallback* grow);
char* writeJsonStringItem(char* position, const char* key, const char* value);
char* writeJsonIntItem(char* position, const char* key, int32_t value);
char* writeJsonObjectItem(char* position, const char* key);
char* writeJsonLineItem(char* position, uint32_t value);
// Opens room for byteCount bytes plus the ',' a neighbour needs; returns where to write.
char* makeJsonRoom(char* position, uint64_t byteCount);
char* escapeJsonString(char* destination, const char* source);
uint64_t escapedJsonLength(const char* source);
bool isEmptyJsonContainer(const char* bracket);

// Reader. The parsers skip no whitespace before their value, fill `value` (may be null) and
// return the position behind it, or null. Leading zeros, "-" alone and "1." are numbers.
const char* parseJsonValue(const char* position, tJsonValue* value);
const char* parseJsonString(const char* position, tJsonValue* value);
const char* parseJsonNumber(const char* position, tJsonValue* value);
const char* parseJsonObject(const char* position, tJsonValue* value);
const char* parseJsonArray(const char* position, tJsonValue* value);
const char* parseJsonBool(const char* position, tJsonValue* value);
const char* parseJsonNull(const char* position, tJsonValue* value);
// From a value inside an object / array: the next member / element, or the closing bracket.
const char* parseJsonMemberEnd(const char* position, tJsonValue* value);
const char* parseJsonArrayElement(const char* position, tJsonValue* value);
bool skipJsonStringChar(const char** position);
// The value of the first top-level member with this decoded name, whitespace skipped; else null.
const char* findJsonMember(const char* text, const char* name);
// The state of one \u escape being decoded: the UTF-8 bytes still to emit (the first in the low
// byte), how many of them are left, and where the hex digits are read (never at or past end).
struct tJsonUnicodeDecoder
{
    uint32_t pending;
    uint32_t bytesLeft;
    const char* position;
    const char* end;
};
// Reads the four hex digits at `position` (and, for a surrogate pair, the "\uXXXX" of its
// second half), queues the code point's UTF-8 bytes and advances `position`.
bool decodeJsonUnicodeEscape(tJsonUnicodeDecoder* decoder);
bool jsonStringEquals(const char* plain, const char* raw, uint64_t count);
// Decodes `count` raw string bytes into UTF-8 and a NUL (destination: count + 1 bytes); returns
// the NUL's position, or null (the destination still NUL-terminated) on a bad escape or a NUL.
char* unescapeJsonString(const char* raw, uint64_t count, char* destination);
// Reads only the number's own characters, in base 10 whatever the locale's decimal mark;
// fractions truncate toward zero and values outside 32 bits clamp.
bool jsonNumberToInt(const tJsonValue* number, int32_t* out);
// The number at the position (whitespace skipped), 0 when there is none.
int32_t getJsonInt(const char* position);
}
