// The module's allocation path: every block comes from the platform allocator and a failed
// allocation gives null, never an exception. The global operators stay untouched: in a shared
// library on Linux a global operator new would replace the host's own.
//
// A plain `new T` through the global operator is assumed never to return null, so a null check
// after it may be compiled away. Types whose records the module allocates derive from
// tPlatformAllocated instead: its class operator new is non-throwing, so a new-expression of
// such a type checks for null itself and constructs nothing when the allocation fails.
#pragma once
#include <cstddef>
#include <new>
#include <utility>

namespace qxzertaQOR
{
// A block of `size` bytes from the platform allocator, or null.
void* allocate(std::size_t size) noexcept;
// Gives a block from allocate() back; null does nothing.
void release(void* block) noexcept;

struct tPlatformAllocated
{
    static void* operator new(std::size_t size) noexcept { return allocate(size); }
    static void* operator new[](std::size_t size) noexcept { return allocate(size); }
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* block) noexcept { release(block); }
    // The sized form a deleting destructor calls when it has one to choose.
    static void operator delete(void* block, std::size_t) noexcept { release(block); }
    static void operator delete[](void* block) noexcept { release(block); }
    static void operator delete(void*, void*) noexcept {}
};

// Constructs a T of any type in a block from the platform allocator; null when the allocation
// fails, and then nothing is constructed.
template <class T, class... Arguments>
T* newObject(Arguments&&... arguments) noexcept
{
    void* block = allocate(sizeof(T));
    if (block == nullptr) return nullptr;
    return ::new (block) T(std::forward<Arguments>(arguments)...);
}

// Destroys an object made by newObject and releases its block; null does nothing.
template <class T>
void deleteObject(T* object) noexcept
{
    if (object == nullptr) return;
    object->~T();
    release(object);
}
}
