/*
 * Keeps registrations in one array sorted by handle. Insert and take find their slot with the same
 * binary search, then shift the tail by one entry, so the order that search relies on holds after
 * each change.
 */
#include "qxzertaQOR/registrationMap.h"

#include "qxqoru/memory.h"

#include <cstring>

namespace qxzertaQOR
{
namespace
{
constexpr std::size_t kFirstCapacity = 8;
}

tRegistrationMap::tRegistrationMap()
{
    entries_ = static_cast<tEntry*>(_memNewUsingCRT(kFirstCapacity * sizeof(tEntry), 0, nullptr));
    if (entries_ != nullptr) capacity_ = kFirstCapacity;
}

tRegistrationMap::~tRegistrationMap() { clear(); }

// With handles 10, 20 and 30, a search for 20 gives index 1 and one for 25 gives 2. Above the last
// handle it gives count_, so callers must check the index before reading the entry.
std::size_t tRegistrationMap::lowerBound(uint64_t handle) const
{
    std::size_t low = 0, high = count_;
    while (low < high)
    {
        const std::size_t middle = low + (high - low) / 2;
        if (entries_[middle].handle < handle)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

bool tRegistrationMap::grow()
{
    // Capacity is zero after clear() or a failed first allocation, and doubling alone would never
    // leave zero.
    const std::size_t capacity = capacity_ == 0 ? kFirstCapacity : capacity_ * 2;
    auto* entries = static_cast<tEntry*>(_memNewUsingCRT(capacity * sizeof(tEntry), 0, nullptr));
    if (entries == nullptr) return false;
    if (count_ != 0) std::memcpy(entries, entries_, count_ * sizeof(tEntry));
    _memDelete(entries_);
    entries_ = entries;
    capacity_ = capacity;
    return true;
}

tRegistrationMap::tInsert tRegistrationMap::insert(uint64_t handle, uint32_t type)
{
    const std::size_t at = lowerBound(handle);
    // Tested before growth, so a duplicate in a full map neither allocates nor fails.
    if (at < count_ && entries_[at].handle == handle) return tInsert::present;
    if (count_ == capacity_ && !grow()) return tInsert::allocationFailed;
    std::memmove(entries_ + at + 1, entries_ + at, (count_ - at) * sizeof(tEntry));
    entries_[at] = {handle, type};
    ++count_;
    return tInsert::inserted;
}

bool tRegistrationMap::take(uint64_t handle, uint32_t* type)
{
    const std::size_t at = lowerBound(handle);
    if (at == count_ || entries_[at].handle != handle) return false;
    *type = entries_[at].type;
    std::memmove(entries_ + at, entries_ + at + 1, (count_ - at - 1) * sizeof(tEntry));
    --count_;
    return true;
}

void tRegistrationMap::clear()
{
    _memDelete(entries_);
    entries_ = nullptr;
    count_ = 0;
    capacity_ = 0;
}
}
