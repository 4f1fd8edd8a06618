// Test control of the platform allocator: failure injection and a live-block count.
// Used only by tests and benchmarks.
#pragma once
#include <cstddef>
#include <cstdint>

namespace nQXQORUControl
{
// Clears every injected failure and restarts the allocation count (live blocks are kept).
void resetAllocator();
// The n-th allocation from now fails (1 is the next one); 0 switches this off.
void failAllocationNumber(uint64_t n);
// Every allocation of more than `size` bytes fails; SIZE_MAX switches this off.
void failAllocationsAbove(std::size_t size);
// Allocations asked for since the last reset, failed ones included.
uint64_t allocationCount();
// Blocks handed out and not yet freed.
int64_t liveBlocks();
}
