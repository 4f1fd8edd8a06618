// The allocation hooks behind allocationCount.h: replacements of the global operator new and,
// without a sanitizer, of malloc, calloc and realloc over glibc's own entry points.
#include "allocationCount.h"

#include "qxqoru/allocatorControl.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QX_BENCH_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QX_BENCH_SANITIZED 1
#endif
#endif

namespace
{
std::atomic<uint64_t> hooked{0};
}

#ifndef QX_BENCH_SANITIZED
extern "C"
{
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size)
{
    hooked.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size)
{
    hooked.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size)
{
    hooked.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
}

// operator new and the platform allocator reach the counted malloc.
namespace benchAllocations
{
uint64_t count() { return hooked.load(); }
bool countsMalloc() { return true; }
}
#else
void* operator new(std::size_t size)
{
    hooked.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    std::abort();  // built without exceptions: a benchmark out of memory has nothing to measure
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace benchAllocations
{
uint64_t count() { return hooked.load() + nQXQORUControl::allocationCount(); }
bool countsMalloc() { return false; }
}
#endif
