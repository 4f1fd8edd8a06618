/*
 * Wraps malloc and free with a count of live blocks and with failures injected by request number
 * or by size. Each request takes its number first, whether or not it then fails.
 */
#include "qxqoru/memory.h"
#include "qxqoru/allocatorControl.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace
{
constexpr int32_t kMemoryFull = -52000;

std::atomic<uint64_t> allocationsAsked{0};
std::atomic<uint64_t> failingAllocation{0};
std::atomic<std::size_t> failingAbove{SIZE_MAX};
std::atomic<int64_t> blocksLive{0};

bool injectedFailure(std::size_t size)
{
    const uint64_t number = allocationsAsked.fetch_add(1, std::memory_order_relaxed) + 1;
    const uint64_t failing = failingAllocation.load(std::memory_order_relaxed);
    return (failing != 0 && number == failing) || size > failingAbove.load(std::memory_order_relaxed);
}
}

void* _memNewUsingCRT(std::size_t size, uint32_t /*flags*/, int32_t* status)
{
    // malloc(0) may return null, which would look like a failure, so one byte is asked for
    // instead.
    void* block = injectedFailure(size) ? nullptr : std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
    {
        // An error already in the status is kept; zero or a positive code is overwritten.
        if (status != nullptr && *status >= 0) *status = kMemoryFull;
        return nullptr;
    }
    blocksLive.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void _memDelete(void* block)
{
    if (block == nullptr) return;
    blocksLive.fetch_sub(1, std::memory_order_relaxed);
    std::free(block);
}

namespace nQXQORUControl
{
void resetAllocator()
{
    allocationsAsked = 0;
    failingAllocation = 0;
    failingAbove = SIZE_MAX;
}

void failAllocationNumber(uint64_t n)
{
    // Stored as an absolute number: after 5 requests, n = 2 gives 7.
    failingAllocation = n == 0 ? 0 : allocationsAsked.load() + n;
}

void failAllocationsAbove(std::size_t size) { failingAbove = size; }
uint64_t allocationCount() { return allocationsAsked.load(); }
int64_t liveBlocks() { return blocksLive.load(); }
}
