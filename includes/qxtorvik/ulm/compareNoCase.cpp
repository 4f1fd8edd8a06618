#include "qxtorvik/ulm/compareNoCase.h"

#include "qxtorvik/ulm/caseFoldingTable.h"

namespace nQXTORVIK
{
namespace
{
using namespace nCaseFolding;

// The folding of `unit` where a range holds it: its entry and the entry's width; null else.
const char16_t* findEntry(char16_t unit, int32_t* width)
{
    for (const tFoldingRange& range : kRanges)
    {
        if (unit < range.first) return nullptr;  // the ranges ascend: none further holds it
        if (unit <= range.last)
        {
            *width = range.width;
            return range.entries + (unit - range.first) * range.width;
        }
    }
    return nullptr;
}

// When `*from`'s unit folds to something else and that folding equals the next raw units of
// the other side, steps `from` past its unit and `other` past the matched units. The table
// folds idempotently, so those raw units fold to themselves and both foldings agree so far.
bool stepOverFolding(const char16_t*& from, const char16_t*& other, const char16_t* otherEnd,
                     bool* folds)
{
    char16_t folded[3];
    const int32_t count = foldCaseChar(*from, folded);
    *folds = count > 1 || folded[0] != *from;
    if (!*folds || otherEnd - other < count) return false;
    for (int32_t i = 0; i < count; ++i)
        if (other[i] != folded[i]) return false;
    ++from;
    other += count;
    return true;
}

// The folded units of a text, one at a time.
class tFoldedStream
{
public:
    tFoldedStream(const char16_t* position, const char16_t* end) : position_(position), end_(end) {}
    bool next(char16_t* unit)
    {
        if (at_ == count_)
        {
            if (position_ == end_) return false;
            count_ = foldCaseChar(*position_++, units_);
            at_ = 0;
        }
        *unit = units_[at_++];
        return true;
    }

private:
    const char16_t* position_;
    const char16_t* end_;
    char16_t units_[3] = {};
    int32_t count_ = 0;
    int32_t at_ = 0;
};

int32_t compareFolded(const char16_t* a, const char16_t* aEnd, const char16_t* b,
                      const char16_t* bEnd)
{
    tFoldedStream first(a, aEnd);
    tFoldedStream second(b, bEnd);
    for (;;)
    {
        char16_t x;
        char16_t y;
        const bool hasX = first.next(&x);
        const bool hasY = second.next(&y);
        if (!hasX) return hasY ? -1 : 0;
        if (!hasY) return 1;
        if (x != y) return x < y ? -1 : 1;
    }
}
}

int32_t foldCaseChar(char16_t unit, char16_t out[3])
{
    int32_t width = 0;
    const char16_t* entry = findEntry(unit, &width);
    if (entry == nullptr)
    {
        out[0] = unit;
        return 1;
    }
    int32_t count = 0;
    while (count < width && entry[count] != 0)
    {
        out[count] = entry[count];
        ++count;
    }
    return count;
}

int32_t compareNoCase(const char16_t* a, const char16_t* aEnd, const char16_t* b,
                      const char16_t* bEnd)
{
    if (a == aEnd) return b == bEnd ? 0 : -1;
    // Raw units are walked as long as they agree, directly or through one side's folding;
    // the tables are consulted only from the first unit where the texts differ.
    for (;;)
    {
        if (b == bEnd) return a == aEnd ? 0 : 1;
        if (*a == *b)
        {
            ++a;
            ++b;
        }
        else
        {
            // Fold the smaller unit first; only when it does not fold, the larger one.
            const bool aSmaller = *a < *b;
            const char16_t*& low = aSmaller ? a : b;
            const char16_t*& high = aSmaller ? b : a;
            const char16_t* lowEnd = aSmaller ? aEnd : bEnd;
            const char16_t* highEnd = aSmaller ? bEnd : aEnd;
            bool lowFolds = false;
            bool highFolds = false;
            if (!stepOverFolding(low, high, highEnd, &lowFolds) &&
                (lowFolds || !stepOverFolding(high, low, lowEnd, &highFolds)))
                break;
        }
        if (a == aEnd) return b != bEnd ? -1 : 0;
    }
    return compareFolded(a, aEnd, b, bEnd);
}
}
