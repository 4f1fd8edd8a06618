// A growable vector of unsigned 32-bit values that never throws: {begin, end, allocation-failed
// mark, end of storage}, with storage from the platform allocator. The task record keeps one
// for the per-channel line counts of digital reads.
//
// A failed allocation sets the mark and leaves the vector as it was. Every reserve or assign
// clears the mark first, so the mark always tells the outcome of the latest one: one transient
// allocation failure does not fail every later read of the task.
#pragma once
#include <cstddef>
#include <cstdint>

namespace qxzertaQOR
{
class tU32Vector
{
public:
    tU32Vector() = default;
    ~tU32Vector();
    tU32Vector(const tU32Vector&) = delete;
    tU32Vector& operator=(const tU32Vector&) = delete;

    // Room for `count` values at least; false (and the mark) when it cannot be had.
    bool reserve(std::size_t count);
    // Exactly `count` copies of `value`; false (and the mark) when the room cannot be had.
    bool assign(std::size_t count, uint32_t value);
    // Appends within the reserved room or grows; false (and the mark) when growth fails.
    bool pushBack(uint32_t value);
    // Empties the vector; the storage is kept.
    void clear() { end_ = begin_; }

    uint32_t* data() { return begin_; }
    const uint32_t* data() const { return begin_; }
    std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
    std::size_t capacity() const { return static_cast<std::size_t>(endOfStorage_ - begin_); }
    bool empty() const { return begin_ == end_; }
    bool allocationFailed() const { return allocationFailed_ != 0; }

private:
    bool growTo(std::size_t count);

    uint32_t* begin_ = nullptr;
    uint32_t* end_ = nullptr;
    uint8_t allocationFailed_ = 0;
    uint32_t* endOfStorage_ = nullptr;
};
}
