// The event manager's map from registration handle to event type: ordered by handle, unique
// keys, every 64-bit value a valid key. Entries sit in one sorted block from the platform
// allocator, so lookups are a binary search and nothing is allocated per entry.
//
// Nothing here throws. Each operation reports its own outcome: an insert whose growth fails
// leaves the map exactly as it was, and later inserts are judged by their own allocations.
#pragma once
#include <cstddef>
#include <cstdint>

namespace qxzertaQOR
{
class tRegistrationMap
{
public:
    enum class tInsert
    {
        inserted,
        present,           // the handle was there already; its type is kept
        allocationFailed,  // nothing was inserted
    };

    // Allocates room for a few entries; allocationFailed() tells whether that failed.
    tRegistrationMap();
    ~tRegistrationMap();
    tRegistrationMap(const tRegistrationMap&) = delete;
    tRegistrationMap& operator=(const tRegistrationMap&) = delete;

    // Whether the map could not get its first block at construction.
    bool allocationFailed() const { return entries_ == nullptr; }

    tInsert insert(uint64_t handle, uint32_t type);
    // Removes the handle and gives its type; false when the map does not hold it.
    bool take(uint64_t handle, uint32_t* type);
    std::size_t size() const { return count_; }
    // Drops every entry and frees the block.
    void clear();

private:
    struct tEntry
    {
        uint64_t handle;
        uint32_t type;
    };

    // The first entry whose handle is not below `handle`.
    std::size_t lowerBound(uint64_t handle) const;
    bool grow();

    tEntry* entries_ = nullptr;
    std::size_t count_ = 0;
    std::size_t capacity_ = 0;
};
}
