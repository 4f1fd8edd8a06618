// The export sweep's view of one export: the role of each parameter and a call through the
// host's header. exportSweepTable.h, generated from the family tables, lists every export.
#pragma once
#include "qxzertaQOR.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace qxsweep
{
enum class tRole
{
    value,
    nonZeroValue,  // a value refused when 0 (an event registration's handle)
    pointer,
    contextHandle,
    taskHandle,
    timingSourceHandle,
};

struct tParameter
{
    const char* name;
    tRole role;
    bool nullIgnored;  // a destroy function's handle: null is nothing to do
};

struct tExport
{
    const char* name;
    bool returnsValue;
    std::vector<tParameter> parameters;
    // Calls the export; arguments[i] is the i-th pointer, or points to the i-th value.
    uint64_t (*call)(void* const* arguments, qxerr_Status* status);
};

template <class T>
uint64_t resultBits(T value)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<uintptr_t>(value);
    else
        return static_cast<uint64_t>(value);
}
}
