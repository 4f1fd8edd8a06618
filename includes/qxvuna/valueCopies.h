// Whether a copy of an attribute value ran out of storage somewhere, and how a result holder
// is given up after such a copy: fixed-width values never fail; strings and vectors carry the
// flag, a vector of strings on each element too.
#pragma once
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tVector.h"

namespace nQXVUNA100
{
template <class T>
bool copyFailed(const T&)
{
    return false;
}
inline bool copyFailed(const nQXZRTS100::tString& value) { return value.allocationFailed(); }
template <class E>
bool copyFailed(const nQXZRTS100::vector<E>& value)
{
    if (value.allocationFailed()) return true;
    for (const E& element : value)
        if (copyFailed(element)) return true;
    return false;
}

// Back to the empty holder: nothing of a failed copy is handed over.
template <class T>
void emptyAfterFailedCopy(T&)
{
}
inline void emptyAfterFailedCopy(nQXZRTS100::tString& value)
{
    value.clear();
    value.clearAllocationFailed();
}
template <class E>
void emptyAfterFailedCopy(nQXZRTS100::vector<E>& value)
{
    value = nQXZRTS100::vector<E>();
}
}
