// The framework's case handling of wide strings: a one-to-one upper/lower mapping of the
// scripts whose names the framework compares (Basic Latin, Latin-1, Latin Extended-A, Greek,
// Cyrillic, fullwidth Latin). Units outside these stay as they are.
#pragma once
#include <cstddef>
#include <cstdint>

namespace nQXZRTS100
{
struct tLocaleConsideringWideStringCaseForcer
{
    static constexpr char16_t toLower(char16_t c)
    {
        if (c < 0x80) return (c >= u'A' && c <= u'Z') ? char16_t(c + 0x20) : c;
        if (c >= 0xC0 && c <= 0xDE) return c == 0xD7 ? c : char16_t(c + 0x20);
        if (c >= 0x100 && c <= 0x17F) return latinExtendedALower(c);
        if (c >= 0x391 && c <= 0x3A9) return c == 0x3A2 ? c : char16_t(c + 0x20);
        if (c >= 0x400 && c <= 0x40F) return char16_t(c + 0x50);
        if (c >= 0x410 && c <= 0x42F) return char16_t(c + 0x20);
        if (c >= 0xFF21 && c <= 0xFF3A) return char16_t(c + 0x20);
        return c;
    }

    static constexpr char16_t toUpper(char16_t c)
    {
        if (c < 0x80) return (c >= u'a' && c <= u'z') ? char16_t(c - 0x20) : c;
        if (c >= 0xE0 && c <= 0xFE) return c == 0xF7 ? c : char16_t(c - 0x20);
        if (c == 0xFF) return 0x178;
        if (c >= 0x100 && c <= 0x17F) return latinExtendedAUpper(c);
        if (c >= 0x3B1 && c <= 0x3C9) return c == 0x3C2 ? c : char16_t(c - 0x20);
        if (c >= 0x430 && c <= 0x44F) return char16_t(c - 0x20);
        if (c >= 0x450 && c <= 0x45F) return char16_t(c - 0x50);
        if (c >= 0xFF41 && c <= 0xFF5A) return char16_t(c - 0x20);
        return c;
    }

private:
    // Latin Extended-A pairs capitals and small letters as neighbours; in 0139-0148 and
    // 0179-017E the capital is the odd one. 0130/0131 (dotted and dotless i) and 0138, 0149,
    // 017F have no partner in this block; 0178 pairs with 00FF.
    static constexpr bool oddCapitals(char16_t c)
    {
        return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    }
    static constexpr bool paired(char16_t c)
    {
        return c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F && c != 0x178;
    }
    static constexpr char16_t latinExtendedALower(char16_t c)
    {
        if (c == 0x178) return 0xFF;
        if (!paired(c)) return c;
        const bool capital = oddCapitals(c) ? (c & 1) != 0 : (c & 1) == 0;
        return capital ? char16_t(c + 1) : c;
    }
    static constexpr char16_t latinExtendedAUpper(char16_t c)
    {
        if (!paired(c)) return c;
        const bool small = oddCapitals(c) ? (c & 1) == 0 : (c & 1) != 0;
        return small ? char16_t(c - 1) : c;
    }
};

// Compares two wide texts unit by unit after lowering both; a proper prefix is smaller.
struct tLocaleConsideringWideStringComparitor
{
    static int32_t compare(const char16_t* a, std::size_t aCount, const char16_t* b,
                           std::size_t bCount)
    {
        const std::size_t common = aCount < bCount ? aCount : bCount;
        for (std::size_t i = 0; i < common; ++i)
        {
            const char16_t x = tLocaleConsideringWideStringCaseForcer::toLower(a[i]);
            const char16_t y = tLocaleConsideringWideStringCaseForcer::toLower(b[i]);
            if (x != y) return x < y ? -1 : 1;
        }
        if (aCount == bCount) return 0;
        return aCount < bCount ? -1 : 1;
    }
};
}
