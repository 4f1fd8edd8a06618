// The JSON reader: validates text where it lies, finds top-level members, decodes strings to
// UTF-8 and numbers to integers. It never allocates. Containers are parsed recursively, one
// level per container, and no deeper than kJsonMaxDepth.
#include "qxerr/json.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qxerr
{
namespace
{
// A parsed boolean's record points at one of these bytes instead of into the text, so a reader
// gets the value as 1 or 0 through `start`. Its `length` is still that of the literal (4 or 5) and
// must not be used to read from `start`.
const char kTrue = 1;
const char kFalse = 0;

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The terminating NUL is not whitespace, so the scan stops there at the latest. The position must
// not be null.
const char* skipSpace(const char* p)
{
    while (isJsonSpace(*p)) ++p;
    return p;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Returns null so that a parser can record the error and give up in one statement. `where` lands
// in `start`, which parseValueAt compares to find the error farthest into the text.
const char* fail(tJsonValue* value, const char* where, uint32_t kind)
{
    if (value != nullptr) *value = tJsonValue{kJsonError, where, kind, 0};
    return nullptr;
}

void set(tJsonValue* value, uint32_t type, const char* start, uint64_t length, uint8_t isFloat = 0)
{
    if (value != nullptr) *value = tJsonValue{type, start, length, isFloat};
}

// `level` is the nesting level of the container that holds the value (0 for a text's top).
const char* parseValueAt(const char* p, tJsonValue* value, uint32_t level);

// Shared by objects and arrays: after a value, whitespace, then ',' and the next entry, or the
// closing bracket. Returns the next entry's position or the closing bracket's.
const char* entryEnd(const char* p, tJsonValue* value, uint32_t level, char closing, uint32_t endKind)
{
    tJsonValue local;
    tJsonValue* record = value != nullptr ? value : &local;
    p = parseValueAt(p, record, level);
    if (p == nullptr) return nullptr;
    p = skipSpace(p);
    // The closing bracket is returned, not consumed: the caller's loop ends on seeing it and steps
    // over it itself.
    if (*p == closing) return p;
    if (*p == '\0') return fail(value, p, endKind);
    if (*p != ',') return fail(value, p, kJsonErrorSeparator);
    p = skipSpace(p + 1);
    // Checked here because the caller would take a bracket after the comma for a normal end:
    // "[1,]" must fail, while "[]" never gets this far.
    if (*p == closing) return fail(value, p, kJsonErrorTrailingComma);
    if (*p == '\0') return fail(value, p, endKind);
    return p;
}

const char* memberEnd(const char* p, tJsonValue* value, uint32_t level)
{
    return entryEnd(p, value, level, '}', kJsonErrorObject);
}

const char* arrayElement(const char* p, tJsonValue* value, uint32_t level)
{
    return entryEnd(p, value, level, ']', kJsonErrorArray);
}

// The name of a member and its ':'; returns the value's position.
const char* memberName(const char* p, tJsonValue* name)
{
    // The name's record keeps the raw, still escaped text. A missing ':' overwrites that record
    // with the error.
    p = parseJsonString(p, name);
    if (p == nullptr) return nullptr;
    p = skipSpace(p);
    if (*p != ':') return fail(name, p, kJsonErrorColon);
    return skipSpace(p + 1);
}

const char* parseObjectAt(const char* p, tJsonValue* value, uint32_t level)
{
    const char* start = p;
    if (*p != '{') return fail(value, p, kJsonErrorObject);
    // The outermost container has level 1, so level 256 is still accepted and 257 refused. The
    // check comes before any recursion, which is what bounds the stack.
    if (level > kJsonMaxDepth) return fail(value, p, kJsonErrorTooDeep);
    p = skipSpace(p + 1);
    while (*p != '}')
    {
        // Catches a text that ends right after '{'. Later ends are caught by memberEnd, which
        // returns null for them.
        if (*p == '\0') return fail(value, p, kJsonErrorObject);
        tJsonValue local;
        tJsonValue* record = value != nullptr ? value : &local;
        // Name, member value and finally the whole object use the same record in turn. Only the
        // last survives on success; on failure the record keeps the error that stopped the parse.
        p = memberName(p, record);
        if (p == nullptr) return nullptr;
        p = memberEnd(p, value, level);
        if (p == nullptr) return nullptr;
    }
    set(value, kJsonObject, start, static_cast<uint64_t>(p + 1 - start));
    return p + 1;
}

const char* parseArrayAt(const char* p, tJsonValue* value, uint32_t level)
{
    const char* start = p;
    if (*p != '[') return fail(value, p, kJsonErrorArray);
    if (level > kJsonMaxDepth) return fail(value, p, kJsonErrorTooDeep);
    p = skipSpace(p + 1);
    while (*p != ']')
    {
        if (*p == '\0') return fail(value, p, kJsonErrorArray);
        p = arrayElement(p, value, level);
        if (p == nullptr) return nullptr;
    }
    set(value, kJsonArray, start, static_cast<uint64_t>(p + 1 - start));
    return p + 1;
}

const char* parseValueAt(const char* p, tJsonValue* value, uint32_t level)
{
    if (p == nullptr) return nullptr;
    // The parsers are tried in a fixed order. Only the string, object and array parsers leave
    // an error record; the one farthest into the text is kept, the earlier one on a tie.
    tJsonValue farthest{kJsonError, nullptr, 0, 0};
    for (int parser = 0; parser < 6; ++parser)
    {
        // Starts as a non-error type, so a parser that fails without leaving a record, such as the
        // number parser, is not mistaken for an error in the comparison below.
        tJsonValue attempt{kJsonNull, nullptr, 0, 0};
        const char* end = nullptr;
        switch (parser)
        {
        case 0: end = parseJsonString(p, &attempt); break;
        case 1: end = parseJsonNumber(p, &attempt); break;
        // Only a container raises the level; a scalar inside a container at the depth limit still
        // parses.
        case 2: end = parseObjectAt(p, &attempt, level + 1); break;
        case 3: end = parseArrayAt(p, &attempt, level + 1); break;
        case 4: end = parseJsonBool(p, &attempt); break;
        default: end = parseJsonNull(p, &attempt); break;
        }
        if (end != nullptr)
        {
            if (value != nullptr) *value = attempt;
            return end;
        }
        // For {"a" 1} the string parser fails at offset 0 and the object parser at offset 5, where
        // ':' is missing. The second is farther, so the colon error is reported rather than "a
        // string was expected".
        if (attempt.type == kJsonError && (farthest.start == nullptr || attempt.start > farthest.start))
            farthest = attempt;
    }
    if (value != nullptr) *value = farthest;
    return nullptr;
}

// Emits the next decoded byte of a raw string into `out`; false on a bad escape.
struct tStringDecoder
{
    tJsonUnicodeDecoder unicode;

    bool atEnd() const { return unicode.bytesLeft == 0 && unicode.position >= unicode.end; }

    // Must be called only while atEnd() is false, since it reads a raw character without checking
    // the end first.
    bool next(unsigned char* out)
    {
        // Queued bytes go out before more raw text is read, which keeps the order and leaves the
        // queue empty whenever a new escape is decoded.
        if (unicode.bytesLeft > 0)
        {
            *out = static_cast<unsigned char>(unicode.pending & 0xFF);
            unicode.pending >>= 8;
            --unicode.bytesLeft;
            return true;
        }
        char c = *unicode.position++;
        if (c != '\\')
        {
            *out = static_cast<unsigned char>(c);
            return true;
        }
        if (unicode.position >= unicode.end) return false;
        char letter = *unicode.position++;
        switch (letter)
        {
        case '"': case '\\': case '/': *out = static_cast<unsigned char>(letter); return true;
        case 'b': *out = '\b'; return true;
        case 'f': *out = '\f'; return true;
        case 'n': *out = '\n'; return true;
        case 'r': *out = '\r'; return true;
        case 't': *out = '\t'; return true;
        case 'u': return decodeJsonUnicodeEscape(&unicode) && next(out);
        default: return false;
        }
    }
};

bool readHexUnit(tJsonUnicodeDecoder* decoder, uint32_t* unit)
{
    // The length is tested before any digit is read, and the position moves only once all four
    // digits are valid.
    if (decoder->end - decoder->position < 4) return false;
    uint32_t result = 0;
    for (int i = 0; i < 4; ++i)
    {
        int digit = hexValue(decoder->position[i]);
        if (digit < 0) return false;
        result = result * 16 + static_cast<uint32_t>(digit);
    }
    decoder->position += 4;
    *unit = result;
    return true;
}

// The limits are compared before the cast, because converting a double outside the target's range
// is undefined.
int32_t clampToInt32(double number)
{
    if (number >= 2147483647.0) return INT32_MAX;
    if (number <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(number);  // truncates toward zero
}
}

const char* parseJsonValue(const char* position, tJsonValue* value)
{
    return parseValueAt(position, value, 0);
}

const char* parseJsonObject(const char* position, tJsonValue* value)
{
    return position == nullptr ? nullptr : parseObjectAt(position, value, 1);
}

const char* parseJsonArray(const char* position, tJsonValue* value)
{
    return position == nullptr ? nullptr : parseArrayAt(position, value, 1);
}

// The position must be at a member's value, not its name. The surrounding object counts as level
// 1, however deep it really lies.
const char* parseJsonMemberEnd(const char* position, tJsonValue* value)
{
    return position == nullptr ? nullptr : memberEnd(position, value, 1);
}

const char* parseJsonArrayElement(const char* position, tJsonValue* value)
{
    return position == nullptr ? nullptr : arrayElement(position, value, 1);
}

bool skipJsonStringChar(const char** position)
{
    // Read as unsigned, so that UTF-8 bytes from 128 up are not negative and taken for control
    // characters. The NUL is below 32 and therefore fails. A plain '"' would be skipped like any
    // character, so the caller must test for it first.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(*position);
    if (*p < 32) return false;
    if (*p != '\\')
    {
        *position += 1;
        return true;
    }
    switch (p[1])
    {
    case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
        *position += 2;
        return true;
    case 'u':
        for (int i = 2; i < 6; ++i)
            if (hexValue(static_cast<char>(p[i])) < 0) return false;
        *position += 6;
        return true;
    default:
        return false;
    }
}

// On success the record covers the raw text between the quotes, escapes untouched: "a\nb" written
// with the escape has length 4. An empty string gives length 0.
const char* parseJsonString(const char* position, tJsonValue* value)
{
    if (position == nullptr) return nullptr;
    if (*position != '"') return fail(value, position, kJsonErrorString);
    const char* p = position + 1;
    for (;;)
    {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"') break;
        if (c < 32) return fail(value, p, kJsonErrorString);
        if (c != '\\')
        {
            ++p;  // the common case, without the escape check
            continue;
        }
        if (!skipJsonStringChar(&p)) return fail(value, p, kJsonErrorEscape);
    }
    set(value, kJsonString, position + 1, static_cast<uint64_t>(p - position - 1));
    return p + 1;
}

const char* parseJsonNumber(const char* position, tJsonValue* value)
{
    if (position == nullptr) return nullptr;
    const char* p = position;
    if (*p != '-' && !isDigit(*p)) return nullptr;
    ++p;
    while (isDigit(*p)) ++p;
    uint8_t isFloat = 0;
    if (*p == '.')
    {
        isFloat = 1;
        ++p;
        while (isDigit(*p)) ++p;
    }
    // Without a sign or digit behind it the 'e' is left outside the number: in "[1e]" the number
    // is "1" and the array then fails on the separator. "1e+" is accepted whole.
    if ((*p == 'e' || *p == 'E') && (p[1] == '+' || p[1] == '-' || isDigit(p[1])))
    {
        isFloat = 1;
        p += 2;
        while (isDigit(*p)) ++p;
    }
    set(value, kJsonNumber, position, static_cast<uint64_t>(p - position), isFloat);
    return p;
}

const char* parseJsonBool(const char* position, tJsonValue* value)
{
    if (position == nullptr) return nullptr;
    // Only the prefix is matched; whatever follows the literal is left for the caller to judge.
    if (std::strncmp(position, "true", 4) == 0)
    {
        set(value, kJsonBool, &kTrue, 4);
        return position + 4;
    }
    if (std::strncmp(position, "false", 5) == 0)
    {
        set(value, kJsonBool, &kFalse, 5);
        return position + 5;
    }
    return nullptr;
}

const char* parseJsonNull(const char* position, tJsonValue* value)
{
    if (position == nullptr || std::strncmp(position, "null", 4) != 0) return nullptr;
    set(value, kJsonNull, position, 4);
    return position + 4;
}

const char* findJsonMember(const char* text, const char* name)
{
    if (text == nullptr || name == nullptr) return nullptr;
    const char* p = skipSpace(text);
    if (*p != '{') return nullptr;
    p = skipSpace(p + 1);
    for (;;)
    {
        tJsonValue key;
        const char* valuePosition = memberName(p, &key);
        if (valuePosition == nullptr) return nullptr;
        if (jsonStringEquals(name, key.start, key.length)) return valuePosition;
        // Earlier values must be parsed in full to be skipped, so a malformed one ends the search
        // with null.
        p = parseValueAt(valuePosition, nullptr, 1);
        if (p == nullptr) return nullptr;
        p = skipSpace(p);
        if (*p != ',') return nullptr;
        p = skipSpace(p + 1);
    }
}

bool decodeJsonUnicodeEscape(tJsonUnicodeDecoder* decoder)
{
    uint32_t first;
    if (!readHexUnit(decoder, &first)) return false;
    uint32_t codePoint = first;
    if (first >= 0xDC00 && first <= 0xDFFF) return false;  // a second half without its first
    if (first >= 0xD800 && first <= 0xDBFF)
    {
        uint32_t second;
        if (decoder->end - decoder->position < 2 || decoder->position[0] != '\\' ||
            decoder->position[1] != 'u')
            return false;
        decoder->position += 2;
        if (!readHexUnit(decoder, &second) || second < 0xDC00 || second > 0xDFFF) return false;
        codePoint = 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }
    if (codePoint > 0x10FFFF) return false;

    if (codePoint < 0x80)
    {
        decoder->pending = codePoint;
        decoder->bytesLeft = 1;
    }
    else if (codePoint < 0x800)
    {
        // Example: 0xE9 gives the bytes C3 A9, queued as 0xA9C3 because the low byte leaves first.
        decoder->pending = (0xC0 | (codePoint >> 6)) | ((0x80 | (codePoint & 0x3F)) << 8);
        decoder->bytesLeft = 2;
    }
    else if (codePoint < 0x10000)
    {
        decoder->pending = (0xE0 | (codePoint >> 12)) | ((0x80 | ((codePoint >> 6) & 0x3F)) << 8) |
                           ((0x80 | (codePoint & 0x3F)) << 16);
        decoder->bytesLeft = 3;
    }
    else
    {
        // Example: 0x1F600 gives F0 9F 98 80, queued as 0x80989FF0.
        decoder->pending = (0xF0 | (codePoint >> 18)) | ((0x80 | ((codePoint >> 12) & 0x3F)) << 8) |
                           ((0x80 | ((codePoint >> 6) & 0x3F)) << 16) |
                           ((0x80 | (codePoint & 0x3F)) << 24);
        decoder->bytesLeft = 4;
    }
    return true;
}

bool jsonStringEquals(const char* plain, const char* raw, uint64_t count)
{
    tStringDecoder decoder{{0, 0, raw, raw + count}};
    const unsigned char* p = reinterpret_cast<const unsigned char*>(plain);
    while (!decoder.atEnd())
    {
        unsigned char c;
        // A decoded zero is refused before the comparison, otherwise it would match the NUL of
        // `plain` and let the scan run past it. A `plain` that is too short fails here on its NUL.
        if (!decoder.next(&c) || c == 0 || c != *p) return false;
        ++p;
    }
    return *p == 0;
}

char* unescapeJsonString(const char* raw, uint64_t count, char* destination)
{
    tStringDecoder decoder{{0, 0, raw, raw + count}};
    while (!decoder.atEnd())
    {
        unsigned char c;
        if (!decoder.next(&c) || c == 0)
        {
            *destination = '\0';
            return nullptr;
        }
        *destination++ = static_cast<char>(c);
    }
    *destination = '\0';
    return destination;
}

bool jsonNumberToInt(const tJsonValue* number, int32_t* out)
{
    const char* p = number->start;
    const char* end = p + number->length;
    if (!number->isFloat)
    {
        // Only the number's own characters, in base 10; far too large values clamp.
        bool negative = p < end && *p == '-';
        if (negative) ++p;
        // A lone "-" passes the parser but has no value; `out` stays untouched.
        if (p == end) return false;
        // Digits stop being added once the magnitude exceeds 2147483648, so it never grows beyond
        // 21474836489. That fits 64 bits and is still large enough to clamp.
        int64_t magnitude = 0;
        for (; p < end && isDigit(*p); ++p)
            if (magnitude <= INT64_C(2147483648)) magnitude = magnitude * 10 + (*p - '0');
        int64_t result = negative ? -magnitude : magnitude;
        *out = result > INT32_MAX ? INT32_MAX : result < INT32_MIN ? INT32_MIN : static_cast<int32_t>(result);
        return true;
    }

    char probe[8];
    // Formatting 1.5 shows the decimal mark in use as the second character: "1,5" under a comma
    // locale.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    char scratch[64];
    const char* text = p;
    if (probe[1] == ',')
    {
        // The C library reads the locale's decimal mark: turn the first '.' into ','.
        size_t length = number->length < sizeof scratch - 1 ? number->length : sizeof scratch - 1;
        // The text is constant and must not be altered, so the mark is replaced in a terminated
        // copy of at most 63 characters.
        std::memcpy(scratch, p, length);
        scratch[length] = '\0';
        for (char* c = scratch; *c != '\0' && *c != ','; ++c)
            if (*c == '.')
            {
                *c = ',';
                break;
            }
        text = scratch;
    }
    char* parsedEnd = nullptr;
    double value = std::strtod(text, &parsedEnd);
    // Reached by input such as "-e5", which the parser accepts but strtod cannot convert.
    if (parsedEnd == text) return false;
    *out = clampToInt32(value);
    return true;
}

int32_t getJsonInt(const char* position)
{
    if (position == nullptr) return 0;
    tJsonValue value;
    // A value of another type, such as a string holding digits, also gives 0, so a caller cannot
    // tell it from a real 0.
    if (parseJsonValue(skipSpace(position), &value) == nullptr || value.type != kJsonNumber) return 0;
    int32_t result = 0;
    return jsonNumberToInt(&value, &result) ? result : 0;
}
}
