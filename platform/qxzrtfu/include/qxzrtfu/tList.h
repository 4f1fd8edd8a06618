// The framework's doubly linked list. It never throws: a node that cannot be allocated is not
// added and sets the list's allocation-failed flag, which callers test after building or
// copying. Nodes come from the platform allocator, but for one kept inside the list itself, so
// that the lists of one element that lookups build per call cost no allocation.
#pragma once
#include "qxqoru/memory.h"

#include <cstddef>
#include <new>
#include <utility>

namespace nQXZRTS100
{
template <typename T>
class list
{
    struct tLink
    {
        tLink* next;
        tLink* previous;
    };
    struct tNode : tLink
    {
        template <typename... A>
        explicit tNode(A&&... arguments) : tLink{nullptr, nullptr}, value(std::forward<A>(arguments)...)
        {
        }
        T value;
    };

    template <typename V, typename L>
    class tIterator
    {
    public:
        explicit tIterator(L* link) : link_(link) {}
        V& operator*() const { return static_cast<tNode*>(const_cast<tLink*>(link_))->value; }
        V* operator->() const { return &**this; }
        tIterator& operator++()
        {
            link_ = link_->next;
            return *this;
        }
        tIterator& operator--()
        {
            link_ = link_->previous;
            return *this;
        }
        bool operator==(const tIterator& other) const { return link_ == other.link_; }
        bool operator!=(const tIterator& other) const { return link_ != other.link_; }

    private:
        L* link_;
    };

public:
    using value_type = T;
    using iterator = tIterator<T, tLink>;
    using const_iterator = tIterator<const T, const tLink>;

    list() noexcept {}  // leaves the inline node's storage as it is: it is built only when taken
    // A copy starts with the source's flag and sets it for every node it could not add.
    list(const list& other) : allocationFailed_(other.allocationFailed_)
    {
        for (const T& value : other) push_back(value);
    }
    list(list&& other) noexcept { take(other); }
    ~list() { clear(); }
    list& operator=(const list& other)
    {
        if (this != &other)
        {
            clear();
            allocationFailed_ = other.allocationFailed_;
            for (const T& value : other) push_back(value);
        }
        return *this;
    }
    list& operator=(list&& other) noexcept
    {
        if (this != &other)
        {
            clear();
            take(other);
        }
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    iterator begin() { return iterator(head_.next); }
    iterator end() { return iterator(&head_); }
    const_iterator begin() const { return const_iterator(head_.next); }
    const_iterator end() const { return const_iterator(&head_); }
    T& front() { return static_cast<tNode*>(head_.next)->value; }
    T& back() { return static_cast<tNode*>(head_.previous)->value; }
    const T& front() const { return static_cast<const tNode*>(head_.next)->value; }
    const T& back() const { return static_cast<const tNode*>(head_.previous)->value; }

    bool allocationFailed() const { return allocationFailed_; }
    void setAllocationFailed() { allocationFailed_ = true; }
    void clearAllocationFailed() { allocationFailed_ = false; }

    // False (list unchanged, flag set) when the node could not be allocated.
    bool push_back(const T& value) { return linkBefore(&head_, value); }
    bool push_back(T&& value) { return linkBefore(&head_, std::move(value)); }
    bool push_front(const T& value) { return linkBefore(head_.next, value); }

    void pop_front() { unlink(head_.next); }
    void pop_back() { unlink(head_.previous); }

    void clear()
    {
        while (size_ != 0) unlink(head_.next);
    }

private:
    template <typename V>
    bool linkBefore(tLink* position, V&& value)
    {
        void* block = inlineTaken_ ? _memNewUsingCRT(sizeof(tNode), 0, nullptr) : inline_;
        if (block == nullptr)
        {
            allocationFailed_ = true;
            return false;
        }
        if (block == inline_) inlineTaken_ = true;
        tNode* node = new (block) tNode(std::forward<V>(value));
        node->next = position;
        node->previous = position->previous;
        position->previous->next = node;
        position->previous = node;
        ++size_;
        return true;
    }
    void unlink(tLink* link)
    {
        link->previous->next = link->next;
        link->next->previous = link->previous;
        --size_;
        tNode* node = static_cast<tNode*>(link);
        node->~tNode();
        if (static_cast<void*>(node) == inline_)
            inlineTaken_ = false;
        else
            _memDelete(node);
    }
    // The head lives inside the list, so taking another list's nodes relinks its ends; a list
    // whose inline node is in use hands over its values one by one instead, since that node
    // stays where it is. Called on an empty list.
    void take(list& other)
    {
        allocationFailed_ = other.allocationFailed_;
        other.allocationFailed_ = false;
        if (other.inlineTaken_)
        {
            for (T& value : other) push_back(std::move(value));
            other.clear();
            return;
        }
        if (other.size_ == 0) return;
        head_.next = other.head_.next;
        head_.previous = other.head_.previous;
        head_.next->previous = &head_;
        head_.previous->next = &head_;
        size_ = other.size_;
        other.head_.next = other.head_.previous = &other.head_;
        other.size_ = 0;
    }

    tLink head_{&head_, &head_};
    std::size_t size_ = 0;
    bool allocationFailed_ = false;
    bool inlineTaken_ = false;
    alignas(tNode) unsigned char inline_[sizeof(tNode)];
};
}
