// A small owning array of characters or code units on the platform allocator. It never
// throws: a failed allocation leaves it empty and sets its allocation-failed flag.
#pragma once
#include "qxqoru/memory.h"

#include <cstdint>
#include <cstring>

namespace nQXKEL100
{
template <class C>
class tBuffer
{
public:
    tBuffer() = default;
    ~tBuffer() { _memDelete(data_); }
    tBuffer(const tBuffer&) = delete;
    tBuffer& operator=(const tBuffer&) = delete;

    const C* data() const { return data_ != nullptr ? data_ : &empty_; }
    C* data() { return data_ != nullptr ? data_ : &empty_; }
    uint32_t size() const { return size_; }
    bool allocationFailed() const { return failed_; }

    // Makes room for `count` elements, all zero, followed by a zero terminator.
    bool resize(uint32_t count)
    {
        clear();
        void* block = _memNewUsingCRT((static_cast<std::size_t>(count) + 1) * sizeof(C), 0, nullptr);
        if (block == nullptr)
        {
            failed_ = true;
            return false;
        }
        std::memset(block, 0, (static_cast<std::size_t>(count) + 1) * sizeof(C));
        data_ = static_cast<C*>(block);
        size_ = count;
        return true;
    }

    bool assign(const C* source, uint32_t count)
    {
        if (!resize(count)) return false;
        if (count != 0) std::memcpy(data_, source, count * sizeof(C));
        return true;
    }

    // Keeps the first `count` elements (no more than there are) and terminates them.
    void truncate(uint32_t count)
    {
        if (count >= size_) return;
        size_ = count;
        data_[count] = 0;
    }

    void clear()
    {
        _memDelete(data_);
        data_ = nullptr;
        size_ = 0;
    }

private:
    C* data_ = nullptr;
    uint32_t size_ = 0;
    bool failed_ = false;
    C empty_ = 0;
};
}
