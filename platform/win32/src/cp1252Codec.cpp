// Code page 1252: bytes 00-7F and A0-FF are the same code points; 80-9F map through the table
// below, where the five bytes the code page leaves undefined stand for the C1 controls of the
// same value, so every byte survives a round trip. Other characters become '?'.
#include "codecs.h"

namespace nWIN32Codec
{
namespace
{
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

unsigned char toByte(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return (unsigned char)unit;
    for (unsigned i = 0; i < 32; ++i)
        if (kHigh[i] == unit) return (unsigned char)(0x80 + i);
    return '?';
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
}

int64_t cp1252ToUtf16(const unsigned char* source, std::size_t count, char16_t* target,
                      std::size_t room)
{
    if (target == nullptr) return int64_t(count);
    if (count > room) return kTargetTooSmall;
    for (std::size_t i = 0; i < count; ++i)
    {
        const unsigned char byte = source[i];
        target[i] = (byte >= 0x80 && byte <= 0x9F) ? kHigh[byte - 0x80] : char16_t(byte);
    }
    return int64_t(count);
}

int64_t utf16ToCp1252(const char16_t* source, std::size_t count, unsigned char* target,
                      std::size_t room)
{
    std::size_t out = 0;
    for (std::size_t in = 0; in < count; ++in, ++out)
    {
        // A surrogate pair is one character without a mapping: one '?'.
        const bool pair = isHighSurrogate(source[in]) && in + 1 < count && isLowSurrogate(source[in + 1]);
        if (target != nullptr)
        {
            if (out == room) return kTargetTooSmall;
            target[out] = pair ? '?' : toByte(source[in]);
        }
        if (pair) ++in;
    }
    return int64_t(out);
}
}
