// Conversion between a code page and UTF-16, as the kernel offers it. Both functions return the
// units (bytes) written, or needed when the target is null or its size 0, and 0 on failure,
// with the reason in GetLastError: ERROR_INSUFFICIENT_BUFFER for a short target,
// ERROR_INVALID_PARAMETER for a bad argument or an unknown code page, ERROR_INVALID_FLAGS for
// flags a code page does not take. A source length of -1 means up to and with the NUL.
//
// Code page 65001 is UTF-8: each ill-formed subsequence becomes one U+FFFD (one per maximal
// subpart) and a lone surrogate becomes EF BF BD. Code page 1252 and the double-byte code pages
// 932, 949 and 936 are known too; a character without a mapping becomes '?'. Code page 0
// (CP_ACP) is the active code page, 65001 unless a test sets another.
#pragma once
#include "win32/lastError.h"

#include <cstdint>

constexpr uint32_t CP_ACP = 0;
constexpr uint32_t CP_UTF8 = 65001;

int32_t MultiByteToWideChar(uint32_t codePage, uint32_t flags, const char* source,
                            int32_t sourceLength, char16_t* target, int32_t targetLength);

// `defaultChar` and `usedDefaultChar` must be null for code page 65001.
int32_t WideCharToMultiByte(uint32_t codePage, uint32_t flags, const char16_t* source,
                            int32_t sourceLength, char* target, int32_t targetLength,
                            const char* defaultChar, int32_t* usedDefaultChar);
