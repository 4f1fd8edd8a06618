// When two attribute values are the same, for the unchanged short cut of the setters and for
// the get templates' agreement of several copies of one attribute: integers by their bits,
// doubles by IEEE comparison (a NaN equals nothing, -0.0 equals 0.0), absolute times by both
// words, strings without regard to letter case, vectors by length first, then element by
// element until the first pair that differs.
#pragma once
#include "qxtorvik/ulm/compareNoCase.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tVector.h"
#include "qxzrtfu/vocabulary.h"

#include <cstdint>
#include <type_traits>

namespace nQXZEB200
{
template <class T>
inline std::enable_if_t<std::is_arithmetic_v<T>, bool> attributeValuesEqual(const T& a, const T& b)
{
    return a == b;
}

inline bool attributeValuesEqual(const tKQTimeAbsolute& a, const tKQTimeAbsolute& b) { return a == b; }

inline bool attributeValuesEqual(const nQXZRTS100::tString& a, const nQXZRTS100::tString& b)
{
    return nQXTORVIK::compareNoCase(a.begin(), a.end(), b.begin(), b.end()) == 0;
}

template <class E>
bool attributeValuesEqual(const nQXZRTS100::vector<E>& a, const nQXZRTS100::vector<E>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!attributeValuesEqual(a[i], b[i])) return false;
    return true;
}
}
