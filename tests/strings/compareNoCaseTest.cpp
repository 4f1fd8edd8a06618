// Comparison without regard to case: the folding table, its fast path and idempotence.
#include "qxtorvik/ulm/compareNoCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nQXTORVIK::compareNoCase;
using nQXTORVIK::foldCaseChar;

namespace
{
// Passes each text as a begin and end pointer, so the length comes from the string and not from a
// NUL.
int32_t compare(const std::u16string& a, const std::u16string& b)
{
    return compareNoCase(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
}

// The definition, without the fast path: fold both texts whole, compare the foldings.
int32_t compareByDefinition(const std::u16string& a, const std::u16string& b)
{
    auto fold = [](const std::u16string& text) {
        std::u16string folded;
        for (char16_t unit : text)
        {
            // Three units is the longest folding, for example U+FB03 to "ffi"; foldCaseChar
            // returns how many it wrote.
            char16_t out[3];
            folded.append(out, std::size_t(foldCaseChar(unit, out)));
        }
        return folded;
    };
    const int result = fold(a).compare(fold(b));
    // std::u16string::compare promises only a sign, so the result is reduced to -1, 0 or 1 to be
    // comparable with compareNoCase.
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}
}

TEST(CompareNoCase, FoldsTheLatinRangesOnly)
{
    struct Case
    {
        std::u16string a;
        std::u16string b;
        int32_t expected;
    };
    const Case cases[] = {
        {u"ABC", u"abc", 0},
        {u"abc", u"abd", -1},
        {u"ab", u"abc", -1},
        {u"abc", u"ab", 1},
        {u"", u"", 0},
        {u"", u"a", -1},
        {u"STRASSE", u"stra\u00DFe", 0},
        {u"stra\u00DF", u"stras", 1},             // a folding that runs past the other text
        {u"\u00DF", u"ss", 0},
        {u"\uFB01", u"fi", 0},
        {u"\uFB03", u"FFI", 0},
        {u"\uFB03", u"ff", 1},
        {u"\uFF21", u"\uFF41", 0},
        {u"\uFF21", u"a", 1},
        {u"\u0391", u"\u03B1", -1},               // Greek does not fold
        {u"\u0416", u"\u0436", -1},               // nor does Cyrillic
        {u"\u00B5", u"\u03BC", 0},                // the micro sign folds to Greek mu
        {u"\u0130", u"i\u0307", 0},
        {u"\u01F0", u"J\u030C", 0},
        {u"\u1E9A", u"a\u02BE", 0},
        {u"\u1E9B", u"\u1E60", 0},
        {u"\u2160\u24B6", u"\u2170\u24D0", 0},
        {u"Dev1/AI0", u"dev1/ai1", -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(compare(c.a, c.b), c.expected) << std::string(c.a.begin(), c.a.end());
        // Swapping the texts must flip the sign, which also exercises an expansion on the other
        // side.
        EXPECT_EQ(compare(c.b, c.a), -c.expected) << std::string(c.a.begin(), c.a.end());
    }
}

TEST(CompareNoCase, FastPathAgreesWithTheDefinition)
{
    // Every pair of texts of up to two units over an alphabet rich in expanding foldings.
    const std::u16string alphabet =
        u"aAsSfFiIjJ\u00DF\uFB00\uFB01\uFB03\u01F0\u030C\u0130\u0307\u00B5\u03BC\uFF21\uFF41\u2160";
    // The 23 units of the alphabet give 1 + 23 + 529 = 553 texts and 305809 pairs. That includes
    // pairs where one side is in the middle of an expansion while the other moves on to its next
    // unit.
    std::vector<std::u16string> texts{u""};
    for (char16_t x : alphabet)
    {
        texts.push_back(std::u16string(1, x));
        for (char16_t y : alphabet) texts.push_back(std::u16string{x, y});
    }
    // Only the first four differences are printed, but all are counted, so a broken table does not
    // flood the output.
    int mismatches = 0;
    for (const std::u16string& a : texts)
        for (const std::u16string& b : texts)
            if (compare(a, b) != compareByDefinition(a, b) && ++mismatches < 5)
                ADD_FAILURE() << "differs for " << std::string(a.begin(), a.end()) << " / "
                              << std::string(b.begin(), b.end());
    EXPECT_EQ(mismatches, 0);
}

TEST(CompareNoCase, FoldingIsIdempotentAndLeavesOtherUnitsAlone)
{
    // The counter is wider than char16_t, which would wrap at 0xFFFF and keep the loop from
    // ending.
    for (uint32_t unit = 0; unit <= 0xFFFF; ++unit)
    {
        char16_t folded[3];
        const int32_t count = foldCaseChar(char16_t(unit), folded);
        ASSERT_GE(count, 1);
        ASSERT_LE(count, 3);
        for (int32_t i = 0; i < count; ++i)
        {
            char16_t again[3];
            // Each unit that a folding produces must fold to itself, so text that is already
            // folded compares the same as its source.
            ASSERT_EQ(foldCaseChar(folded[i], again), 1) << unit;
            ASSERT_EQ(again[0], folded[i]) << unit;
        }
    }
    char16_t out[3];
    // Folding works on single units, so half of a surrogate pair passes through unchanged.
    EXPECT_EQ(foldCaseChar(0xD800, out), 1);
    EXPECT_EQ(out[0], 0xD800);
    EXPECT_EQ(foldCaseChar(0xFB03, out), 3);
    EXPECT_EQ(std::u16string(out, 3), u"ffi");
}
