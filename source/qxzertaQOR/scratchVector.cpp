/*
 * Holds the vector's growth logic: reserve, assign and pushBack clear the mark and leave
 * allocation to growTo, the one place that sets it.
 */
#include "qxzertaQOR/scratchVector.h"

#include "qxqoru/memory.h"

#include <cstring>

namespace qxzertaQOR
{
tU32Vector::~tU32Vector() { _memDelete(begin_); }

bool tU32Vector::growTo(std::size_t count)
{
    if (count <= capacity()) return true;
    // Keeps the byte count below from wrapping round to a block too small for the values.
    if (count > SIZE_MAX / sizeof(uint32_t))
    {
        allocationFailed_ = 1;
        return false;
    }
    auto* storage = static_cast<uint32_t*>(_memNewUsingCRT(count * sizeof(uint32_t), 0, nullptr));
    if (storage == nullptr)
    {
        allocationFailed_ = 1;
        return false;
    }
    // Taken before begin_ is replaced, since size() is computed from the old pointers.
    const std::size_t used = size();
    if (used != 0) std::memcpy(storage, begin_, used * sizeof(uint32_t));
    _memDelete(begin_);
    begin_ = storage;
    end_ = storage + used;
    endOfStorage_ = storage + count;
    return true;
}

bool tU32Vector::reserve(std::size_t count)
{
    allocationFailed_ = 0;
    return growTo(count);
}

bool tU32Vector::assign(std::size_t count, uint32_t value)
{
    allocationFailed_ = 0;
    if (!growTo(count)) return false;  // a failure leaves the old values in place
    for (std::size_t i = 0; i < count; ++i) begin_[i] = value;
    end_ = begin_ + count;
    return true;
}

bool tU32Vector::pushBack(uint32_t value)
{
    allocationFailed_ = 0;
    if (end_ == endOfStorage_)
    {
        const std::size_t used = size();
        // Room goes from 8 to 16 to 32, so a run of appends rarely copies.
        if (!growTo(used == 0 ? 8 : used * 2)) return false;
    }
    *end_++ = value;
    return true;
}
}
