// Hand-overs between the framework's wide strings and the host's objects: lists to item
// adders, texts to string objects and buffers, and name lists (array views of UTF-8 texts)
// to framework lists and vectors. Each returns at once when the status holds an error; each
// conversion runs inside a legacy status scope of its own.
#pragma once
#include "qxzertaQOR.h"
#include "qxzrtfu/tStringContainers.h"

#include <cstdint>

namespace qxkavoru
{
// Reserves the element count (when there are elements) and adds each string as UTF-8, in
// order, stopping at the first error the adder or a conversion reports.
void copyStringVectorToItemAdder(const nQXZRTS100::tStringVector& strings,
                                 ItemAdder<const char*>* adder, qxerr_Status* status);
// The same from a list.
void copyStringListToItemAdder(const nQXZRTS100::tStringList& strings,
                               ItemAdder<const char*>* adder, qxerr_Status* status);

// Writes the text into the host string as UTF-8 without a terminator: resize to the UTF-8
// length, then data. A host that gives no data for a non-empty text gets -52005.
void setStringProxyFromWide(const char16_t* text, uint64_t count, StringObject* object,
                            qxerr_Status* status);

// Converts the text to UTF-8 into `target` (null: only measures), without a terminator.
// Returns the bytes converted or needed.
uint64_t wideToUtf8Buffer(const char16_t* text, uint64_t count, char* target, uint64_t size,
                          qxerr_Status* status);

// Appends the entries of the name list, converted, in order. A null view, a null data pointer
// with a non-zero count and a null entry report -52005; a failed append reports -50352.
void utf8ArrayToStringList(const ArrayView<const char*>* names, nQXZRTS100::tStringList& list,
                           qxerr_Status* status);
// The same into a vector, reserved for the whole list first.
void utf8ArrayToStringVector(const ArrayView<const char*>* names,
                             nQXZRTS100::tStringVector& vector, qxerr_Status* status);

// Both container kinds under one name, for code written once for either.
inline void copyStringsToItemAdder(const nQXZRTS100::tStringVector& strings,
                                   ItemAdder<const char*>* adder, qxerr_Status* status)
{
    copyStringVectorToItemAdder(strings, adder, status);
}
inline void copyStringsToItemAdder(const nQXZRTS100::tStringList& strings,
                                   ItemAdder<const char*>* adder, qxerr_Status* status)
{
    copyStringListToItemAdder(strings, adder, status);
}
inline void utf8ArrayToStrings(const ArrayView<const char*>* names, nQXZRTS100::tStringList& list,
                               qxerr_Status* status)
{
    utf8ArrayToStringList(names, list, status);
}
inline void utf8ArrayToStrings(const ArrayView<const char*>* names,
                               nQXZRTS100::tStringVector& vector, qxerr_Status* status)
{
    utf8ArrayToStringVector(names, vector, status);
}
}
