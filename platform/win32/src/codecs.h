// The converters behind the code-page functions. Each returns the units (bytes) it wrote, or
// counted when the target is null, or one of the negative results below. None allocates,
// except the double-byte pages through iconv.
#pragma once
#include <cstddef>
#include <cstdint>

namespace nWIN32Codec
{
constexpr int64_t kTargetTooSmall = -1;
constexpr int64_t kUnsupported = -2;

int64_t utf8ToUtf16(const unsigned char* source, std::size_t count, char16_t* target,
                    std::size_t room);
int64_t utf16ToUtf8(const char16_t* source, std::size_t count, unsigned char* target,
                    std::size_t room);

int64_t cp1252ToUtf16(const unsigned char* source, std::size_t count, char16_t* target,
                      std::size_t room);
int64_t utf16ToCp1252(const char16_t* source, std::size_t count, unsigned char* target,
                      std::size_t room);

// `charset` is an iconv name ("CP932", "UHC", "GBK").
int64_t doubleByteToUtf16(const char* charset, const unsigned char* source, std::size_t count,
                          char16_t* target, std::size_t room);
int64_t utf16ToDoubleByte(const char* charset, const char16_t* source, std::size_t count,
                          unsigned char* target, std::size_t room);
}
