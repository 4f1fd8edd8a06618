// Counts the allocations a benchmark's calls make: malloc, calloc and realloc of the whole
// process, which operator new and the platform allocator reach; under a sanitizer, which owns
// malloc, operator new and the platform allocator are counted instead.
#pragma once
#include <cstdint>

namespace benchAllocations
{
// Allocations of every kind since the process started.
uint64_t count();
// Whether malloc's family is counted in this build.
bool countsMalloc();
}
