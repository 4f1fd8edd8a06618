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
bool jsonStringEquals(const char* plain, const char* raw, uint64_t count);
char* unescapeJsonString(const char* raw, uint64_t count, char* destination);
bool jsonNumberToInt(const tJsonValue* number, int32_t* out);
int32_t getJsonInt(const char* position);
}
