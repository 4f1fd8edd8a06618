// Comparison of wide texts regardless of letter case: both sides are compared as their full
// Unicode case folding, unit by unit as unsigned 16-bit values, a proper prefix being smaller.
// Only the Latin-centred ranges of caseFoldingTable.h fold; every other unit (Greek, Cyrillic,
// surrogates, ...) stands for itself.
#pragma once
#include <cstdint>

namespace nQXTORVIK
{
// -1, 0 or 1.
int32_t compareNoCase(const char16_t* first, const char16_t* firstEnd, const char16_t* second,
                      const char16_t* secondEnd);

// Writes the folding of `unit` into `out` and returns its length: 1, 2 or 3 units.
int32_t foldCaseChar(char16_t unit, char16_t out[3]);
}
