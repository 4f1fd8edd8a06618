// Test control of the status library. Used only by tests.
#pragma once
#include <cstdint>

namespace nQXTRAZUControl
{
// The n-th _allocateImplementationObject from now fails (1 is the next); 0 switches this off.
void failImplementationAllocation(uint32_t n);
// Status implementations alive now.
int64_t liveImplementations();
}
