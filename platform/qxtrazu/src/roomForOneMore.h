// Growth of the status library's small arrays on the platform allocator.
#pragma once
#include "qxqoru/memory.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace nQXTRAZ100
{
// Makes room for one more element in `block`, which holds `count` of its `capacity`: 4 at
// first, then twice as many, the elements moved by their bytes. False, with the block as it
// was, when the allocation fails.
template <class T>
bool roomForOneMore(T*& block, uint32_t count, uint32_t& capacity)
{
    if (count < capacity) return true;
    const uint32_t wanted = capacity < 4 ? 4 : capacity * 2;
    void* grown = _memNewUsingCRT(static_cast<std::size_t>(wanted) * sizeof(T), 0, nullptr);
    if (grown == nullptr) return false;
    if (count != 0) std::memcpy(grown, block, count * sizeof(T));
    _memDelete(block);
    block = static_cast<T*>(grown);
    capacity = wanted;
    return true;
}
}
