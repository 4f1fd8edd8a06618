// The framework's growable vector {begin, end, allocation-failed flag, end of storage}. It never
// throws: when storage cannot be had the vector stays as it was and sets its allocation-failed
// flag, which callers test after building, growing or copying. Storage comes from the platform
// allocator; asking for more elements than it can ever hold halts the process ("vector").
#pragma once
#include "qxqoru/halt.h"
#include "qxqoru/memory.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace nQXZRTS100
{
template <typename T>
class vector
{
public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    vector() = default;
    // A copy holds exactly the source's elements; it starts with the source's flag and sets
    // it when its storage cannot be had (each element copy keeps a flag of its own).
    vector(const vector& other) : allocationFailed_(other.allocationFailed_) { copyFrom(other); }
    vector(vector&& other) noexcept { take(other); }
    ~vector() { release(); }
    vector& operator=(const vector& other)
    {
        if (this != &other)
        {
            clear();
            allocationFailed_ = other.allocationFailed_;
            copyFrom(other);
        }
        return *this;
    }
    vector& operator=(vector&& other) noexcept
    {
        if (this != &other)
        {
            release();
            take(other);
        }
        return *this;
    }

    static constexpr size_type max_size() { return (SIZE_MAX >> 2) / sizeof(T); }

    size_type size() const { return size_type(end_ - begin_); }
    size_type capacity() const { return size_type(endOfStorage_ - begin_); }
    bool empty() const { return begin_ == end_; }
    T* data() { return begin_; }
    const T* data() const { return begin_; }
    T* begin() { return begin_; }
    T* end() { return end_; }
    const T* begin() const { return begin_; }
    const T* end() const { return end_; }
    T& operator[](size_type i) { return begin_[i]; }
    const T& operator[](size_type i) const { return begin_[i]; }
    T& front() { return *begin_; }
    T& back() { return end_[-1]; }
    const T& front() const { return *begin_; }
    const T& back() const { return end_[-1]; }

    bool allocationFailed() const { return allocationFailed_; }
    void setAllocationFailed() { allocationFailed_ = true; }
    void clearAllocationFailed() { allocationFailed_ = false; }

    // Room for `count` elements; false (vector unchanged, flag set) when it could not be had.
    bool reserve(size_type count) { return count <= capacity() || reallocate(count); }

    // New elements are value-initialised (or copies of `fill`); the capacity is kept when
    // the vector shrinks.
    bool resize(size_type count) { return resizeWith(count, [](T* at) { new (at) T(); }); }
    bool resize(size_type count, const T& fill)
    {
        return resizeWith(count, [&fill](T* at) { new (at) T(fill); });
    }

    bool push_back(const T& value) { return emplace_back(value); }
    bool push_back(T&& value) { return emplace_back(std::move(value)); }
    template <typename... A>
    bool emplace_back(A&&... arguments)
    {
        if (end_ == endOfStorage_)
        {
            // Built before growing: the arguments may refer to an element of this vector.
            T value(std::forward<A>(arguments)...);
            if (!grow(size() + 1)) return false;
            new (end_) T(std::move(value));
            ++end_;
            return true;
        }
        new (end_) T(std::forward<A>(arguments)...);
        ++end_;
        return true;
    }
    void pop_back()
    {
        --end_;
        end_->~T();
    }

    // Keeps the storage.
    void clear()
    {
        while (end_ != begin_) pop_back();
    }

private:
    bool grow(size_type needed)
    {
        const size_type doubled = capacity() * 2;
        return reallocate(doubled > needed && doubled <= max_size() ? doubled : needed);
    }
    bool reallocate(size_type count)
    {
        if (count > max_size()) kqHalt("vector");
        void* block = _memNewUsingCRT(count * sizeof(T), 0, nullptr);
        if (block == nullptr)
        {
            allocationFailed_ = true;
            return false;
        }
        T* fresh = static_cast<T*>(block);
        T* to = fresh;
        for (T* from = begin_; from != end_; ++from, ++to)
        {
            new (to) T(std::move(*from));
            from->~T();
        }
        _memDelete(begin_);
        begin_ = fresh;
        end_ = to;
        endOfStorage_ = fresh + count;
        return true;
    }
    template <typename Construct>
    bool resizeWith(size_type count, Construct construct)
    {
        if (count > capacity() && !reallocate(count)) return false;
        while (size() > count) pop_back();
        while (size() < count)
        {
            construct(end_);
            ++end_;
        }
        return true;
    }
    void copyFrom(const vector& other)
    {
        if (other.empty() || !reserve(other.size())) return;
        for (const T& value : other)
        {
            new (end_) T(value);
            ++end_;
        }
    }
    void release()
    {
        clear();
        _memDelete(begin_);
        begin_ = end_ = endOfStorage_ = nullptr;
    }
    void take(vector& other)
    {
        begin_ = other.begin_;
        end_ = other.end_;
        endOfStorage_ = other.endOfStorage_;
        allocationFailed_ = other.allocationFailed_;
        other.begin_ = other.end_ = other.endOfStorage_ = nullptr;
        other.allocationFailed_ = false;
    }

    T* begin_ = nullptr;
    T* end_ = nullptr;
    bool allocationFailed_ = false;
    T* endOfStorage_ = nullptr;
};
}
