// Test control of the status library. Used only by tests.
#pragma once
#include <cstdint>

namespace nQXTRAZUControl
{
// The n-th _allocateImplementationObject from now fails (1 is the next); 0 switches this off.
void failImplementationAllocation(uint32_t n);
// Calls of _allocateImplementationObject so far, failed ones included: a failure loop counts
// how many a call makes, to fail each of them in turn.
uint64_t implementationAllocationCount();
// Status implementations alive now.
int64_t liveImplementations();
}
