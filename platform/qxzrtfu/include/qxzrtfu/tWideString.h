// The framework's plain wide string: the same non-throwing string as tString, with its
// allocation-failed flag, but compared unit by unit, letter case included.
#pragma once
#include "qxzrtfu/tString.h"

namespace nQXZRTS100
{
struct tOrdinalWideStringComparitor
{
    static int32_t compare(const char16_t* a, std::size_t aCount, const char16_t* b,
                           std::size_t bCount)
    {
        const std::size_t common = aCount < bCount ? aCount : bCount;
        for (std::size_t i = 0; i < common; ++i)
            if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
        if (aCount == bCount) return 0;
        return aCount < bCount ? -1 : 1;
    }
};

struct tKeepingCaseForcer
{
    static constexpr char16_t toLower(char16_t c) { return c; }
    static constexpr char16_t toUpper(char16_t c) { return c; }
};

using tWideString =
    tCaseInsensitiveBasicString<char16_t, tOrdinalWideStringComparitor, tKeepingCaseForcer>;
}
