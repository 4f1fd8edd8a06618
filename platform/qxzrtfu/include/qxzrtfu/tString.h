// The framework's wide string: UTF-16 units, compared without regard to letter case.
// It never throws: a failed allocation leaves the string as it was and sets its
// allocation-failed flag, which callers test after building, resizing or copying. Asking for
// more units than the string can ever hold halts the process ("basic_string").
#pragma once
#include "qxqoru/halt.h"
#include "qxqoru/memory.h"
#include "qxzrtfu/tCaseForcer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace nQXZRTS100
{
template <typename CharT, typename Comparitor, typename CaseForcer>
class tCaseInsensitiveBasicString
{
public:
    using value_type = CharT;
    using size_type = std::size_t;

    tCaseInsensitiveBasicString() = default;
    tCaseInsensitiveBasicString(const CharT* text) { assign(text); }
    tCaseInsensitiveBasicString(const CharT* text, size_type count) { assign(text, count); }
    // A copy holds exactly the source's units and a terminating zero. It starts with the
    // source's flag and sets it when its own buffer cannot be had.
    tCaseInsensitiveBasicString(const tCaseInsensitiveBasicString& other)
        : allocationFailed_(other.allocationFailed_)
    {
        assign(other.data(), other.size());
    }
    tCaseInsensitiveBasicString(tCaseInsensitiveBasicString&& other) noexcept { take(other); }
    ~tCaseInsensitiveBasicString() { _memDelete(buffer_); }

    tCaseInsensitiveBasicString& operator=(const tCaseInsensitiveBasicString& other)
    {
        if (this != &other)
        {
            allocationFailed_ = other.allocationFailed_;
            assign(other.data(), other.size());
        }
        return *this;
    }
    tCaseInsensitiveBasicString& operator=(tCaseInsensitiveBasicString&& other) noexcept
    {
        if (this != &other)
        {
            _memDelete(buffer_);
            take(other);
        }
        return *this;
    }

    static constexpr size_type max_size() { return (SIZE_MAX >> 2) / sizeof(CharT); }

    size_type size() const { return size_; }
    size_type length() const { return size_; }
    size_type capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    // Never null: a string without a buffer shows an empty text.
    const CharT* data() const { return buffer_ != nullptr ? buffer_ : emptyText(); }
    const CharT* c_str() const { return data(); }
    // Null while the string has no buffer.
    CharT* buffer() { return buffer_; }
    const CharT* begin() const { return data(); }
    const CharT* end() const { return data() + size_; }
    CharT& operator[](size_type i) { return buffer_[i]; }
    const CharT& operator[](size_type i) const { return data()[i]; }

    bool allocationFailed() const { return allocationFailed_; }
    void setAllocationFailed() { allocationFailed_ = true; }
    void clearAllocationFailed() { allocationFailed_ = false; }

    // Room for `count` units without a further allocation; false when it could not be had.
    bool reserve(size_type count) { return count <= capacity_ || reallocate(count); }

    // New units take `fill`; false (string unchanged) when the buffer could not be had.
    bool resize(size_type count, CharT fill = CharT())
    {
        if (count > capacity_ && !reallocate(count)) return false;
        for (size_type i = size_; i < count; ++i) buffer_[i] = fill;
        setSize(count);
        return true;
    }

    // Keeps the buffer.
    void clear() { setSize(0); }

    bool assign(const CharT* text) { return assign(text, lengthOf(text)); }
    bool assign(const CharT* text, size_type count)
    {
        if (count > capacity_)
        {
            // Copy from the old text before it is released: `text` may lie inside it.
            CharT* fresh = allocate(count);
            if (fresh == nullptr) return false;
            copyUnits(fresh, text, count);
            _memDelete(buffer_);
            buffer_ = fresh;
            capacity_ = count;
        }
        else if (count != 0)
        {
            std::memmove(buffer_, text, count * sizeof(CharT));
        }
        setSize(count);
        return true;
    }

    bool append(const CharT* text) { return append(text, lengthOf(text)); }
    bool append(const CharT* text, size_type count)
    {
        if (count > max_size() - size_) kqHalt("basic_string");
        const size_type needed = size_ + count;
        if (needed > capacity_)
        {
            // Grow by half again, so that appending unit by unit stays linear.
            const size_type grown = capacity_ + capacity_ / 2;
            const size_type target = grown > needed && grown <= max_size() ? grown : needed;
            CharT* fresh = allocate(target);
            if (fresh == nullptr) return false;
            copyUnits(fresh, data(), size_);
            copyUnits(fresh + size_, text, count);
            _memDelete(buffer_);
            buffer_ = fresh;
            capacity_ = target;
        }
        else if (count != 0)
        {
            std::memmove(buffer_ + size_, text, count * sizeof(CharT));
        }
        setSize(needed);
        return true;
    }
    bool push_back(CharT unit) { return append(&unit, 1); }
    tCaseInsensitiveBasicString& operator+=(const tCaseInsensitiveBasicString& other)
    {
        append(other.data(), other.size());
        return *this;
    }
    tCaseInsensitiveBasicString& operator+=(const CharT* text)
    {
        append(text);
        return *this;
    }
    tCaseInsensitiveBasicString& operator+=(CharT unit)
    {
        push_back(unit);
        return *this;
    }

    // -1, 0 or 1, without regard to letter case.
    int32_t compare(const tCaseInsensitiveBasicString& other) const
    {
        return Comparitor::compare(data(), size_, other.data(), other.size_);
    }
    friend bool operator==(const tCaseInsensitiveBasicString& a, const tCaseInsensitiveBasicString& b)
    {
        return a.compare(b) == 0;
    }
    friend bool operator!=(const tCaseInsensitiveBasicString& a, const tCaseInsensitiveBasicString& b)
    {
        return a.compare(b) != 0;
    }
    friend bool operator<(const tCaseInsensitiveBasicString& a, const tCaseInsensitiveBasicString& b)
    {
        return a.compare(b) < 0;
    }

    static size_type lengthOf(const CharT* text)
    {
        size_type n = 0;
        if (text != nullptr)
            while (text[n] != 0) ++n;
        return n;
    }

private:
    static CharT* emptyText()
    {
        static CharT zero = 0;
        return &zero;
    }
    static void copyUnits(CharT* to, const CharT* from, size_type count)
    {
        if (count != 0) std::memcpy(to, from, count * sizeof(CharT));
    }
    // A buffer for `count` units and the terminating zero, or null with the flag set.
    CharT* allocate(size_type count)
    {
        if (count > max_size()) kqHalt("basic_string");
        void* block = _memNewUsingCRT((count + 1) * sizeof(CharT), 0, nullptr);
        if (block == nullptr) allocationFailed_ = true;
        return static_cast<CharT*>(block);
    }
    bool reallocate(size_type count)
    {
        CharT* fresh = allocate(count);
        if (fresh == nullptr) return false;
        copyUnits(fresh, data(), size_);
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
    void take(tCaseInsensitiveBasicString& other)
    {
        buffer_ = other.buffer_;
        size_ = other.size_;
        capacity_ = other.capacity_;
        allocationFailed_ = other.allocationFailed_;
        other.buffer_ = nullptr;
        other.size_ = other.capacity_ = 0;
        other.allocationFailed_ = false;
    }

    CharT* buffer_ = nullptr;
    size_type size_ = 0;
    size_type capacity_ = 0;  // units, the terminating zero not counted
    bool allocationFailed_ = false;
};

// The framework wide string.
using tString = tCaseInsensitiveBasicString<char16_t, tLocaleConsideringWideStringComparitor,
                                            tLocaleConsideringWideStringCaseForcer>;
}
