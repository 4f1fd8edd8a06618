// The library's narrow (byte) string. It never throws: a failed allocation leaves the string
// as it was and sets its allocation-failed flag, which callers test after resizing or copying.
// Asking for more bytes than it can ever hold halts the process ("basic_string").
#pragma once
#include "qxqoru/halt.h"
#include "qxqoru/memory.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace nQXTORVIK
{
class tNarrowString
{
public:
    using size_type = std::size_t;

    tNarrowString() = default;
    explicit tNarrowString(const char* text) { assign(text, std::strlen(text)); }
    tNarrowString(const tNarrowString& other) : allocationFailed_(other.allocationFailed_)
    {
        assign(other.data(), other.size());
    }
    tNarrowString(tNarrowString&& other) noexcept { take(other); }
    ~tNarrowString() { _memDelete(buffer_); }
    tNarrowString& operator=(const tNarrowString& other)
    {
        if (this != &other)
        {
            allocationFailed_ = other.allocationFailed_;
            assign(other.data(), other.size());
        }
        return *this;
    }
    tNarrowString& operator=(tNarrowString&& other) noexcept
    {
        if (this != &other)
        {
            _memDelete(buffer_);
            take(other);
        }
        return *this;
    }

    static constexpr size_type max_size() { return SIZE_MAX >> 2; }

    size_type size() const { return size_; }
    size_type length() const { return size_; }
    size_type capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    // Never null: a string without a buffer shows an empty text.
    const char* data() const { return buffer_ != nullptr ? buffer_ : ""; }
    const char* c_str() const { return data(); }
    // Null while the string has no buffer.
    char* buffer() { return buffer_; }
    char& operator[](size_type i) { return buffer_[i]; }
    const char& operator[](size_type i) const { return data()[i]; }

    bool allocationFailed() const { return allocationFailed_; }
    void clearAllocationFailed() { allocationFailed_ = false; }

    bool reserve(size_type count) { return count <= capacity_ || reallocate(count); }

    // New bytes take `fill`; false (string unchanged, flag set) when the buffer could not be had.
    bool resize(size_type count, char fill = 0)
    {
        if (count > capacity_ && !reallocate(count)) return false;
        if (count > size_) std::memset(buffer_ + size_, fill, count - size_);
        setSize(count);
        return true;
    }

    // Keeps the buffer.
    void clear() { setSize(0); }

    bool assign(const char* text, size_type count)
    {
        if (count > capacity_)
        {
            char* fresh = allocate(count);  // copied before release: `text` may lie in the old one
            if (fresh == nullptr) return false;
            std::memcpy(fresh, text, count);
            _memDelete(buffer_);
            buffer_ = fresh;
            capacity_ = count;
        }
        else if (count != 0)
        {
            std::memmove(buffer_, text, count);
        }
        setSize(count);
        return true;
    }

    bool append(const char* text, size_type count)
    {
        if (count > max_size() - size_) kqHalt("basic_string");
        const size_type needed = size_ + count;
        if (needed > capacity_)
        {
            const size_type grown = capacity_ + capacity_ / 2;
            const size_type target = grown > needed && grown <= max_size() ? grown : needed;
            char* fresh = allocate(target);
            if (fresh == nullptr) return false;
            if (size_ != 0) std::memcpy(fresh, buffer_, size_);
            std::memcpy(fresh + size_, text, count);
            _memDelete(buffer_);
            buffer_ = fresh;
            capacity_ = target;
        }
        else if (count != 0)
        {
            std::memmove(buffer_ + size_, text, count);
        }
        setSize(needed);
        return true;
    }

private:
    char* allocate(size_type count)
    {
        if (count > max_size()) kqHalt("basic_string");
        char* block = static_cast<char*>(_memNewUsingCRT(count + 1, 0, nullptr));
        if (block == nullptr) allocationFailed_ = true;
        return block;
    }
    bool reallocate(size_type count)
    {
        char* fresh = allocate(count);
        if (fresh == nullptr) return false;
        if (size_ != 0) std::memcpy(fresh, buffer_, size_);
        fresh[size_] = 0;
        _memDelete(buffer_);
        buffer_ = fresh;
        capacity_ = count;
        return true;
    }
    void setSize(size_type count)
    {
        size_ = count;
        if (buffer_ != nullptr) buffer_[count] = 0;
    }
    void take(tNarrowString& other)
    {
        buffer_ = other.buffer_;
        size_ = other.size_;
        capacity_ = other.capacity_;
        allocationFailed_ = other.allocationFailed_;
        other.buffer_ = nullptr;
        other.size_ = other.capacity_ = 0;
        other.allocationFailed_ = false;
    }

    char* buffer_ = nullptr;
    size_type size_ = 0;
    size_type capacity_ = 0;  // bytes, the terminating NUL not counted
    bool allocationFailed_ = false;
};
}
