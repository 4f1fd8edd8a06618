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

// Writer
char* initJsonBuffer(char* buffer, uint64_t size, const char* text);
char* findJsonInsertionPoint(const char* text);
char* addJsonStringItem(char* position, const char* key, const char* value, tJsonGrowCallback* grow);
char* addJsonIntItem(char* position, const char* key, int32_t value, tJsonGrowCallback* grow);
char* addJsonObjectItem(char* position, const char* key, tJsonGrowCallback* grow);
char* writeJsonStringItem(char* position, const char* key, const char* value);
char* writeJsonIntItem(char* position, const char* key, int32_t value);
char* writeJsonObjectItem(char* position, const char* key);
char* writeJsonLineItem(char* position, uint32_t value);
char* makeJsonRoom(char* position, uint64_t byteCount);
char* escapeJsonString(char* destination, const char* source);
uint64_t escapedJsonLength(const char* source);
bool isEmptyJsonContainer(const char* bracket);

// Reader
const char* parseJsonValue(const char* position, tJsonValue* value);
const char* parseJsonString(const char* position, tJsonValue* value);
const char* parseJsonNumber(const char* position, tJsonValue* value);
const char* parseJsonObject(const char* position, tJsonValue* value);
const char* parseJsonArray(const char* position, tJsonValue* value);
const char* parseJsonBool(const char* position, tJsonValue* value);
const char* parseJsonNull(const char* position, tJsonValue* value);
const char* parseJsonMemberEnd(const char* position, tJsonValue* value);
const char* parseJsonArrayElement(const char* position, tJsonValue* value);
bool skipJsonStringChar(const char** position);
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
char* unescapeJsonString(const char* raw, uint64_t count, char* destination);
bool jsonNumberToInt(const tJsonValue* number, int32_t* out);
int32_t getJsonInt(const char* position);
}
