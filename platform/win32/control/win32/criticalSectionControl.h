// Test control of the critical sections: failure injection and a count of live sections.
// Used only by tests and benchmarks.
#pragma once
#include <cstdint>

namespace nQXWIN32Control
{
// The n-th InitializeCriticalSection from now fails (1 is the next one); 0 switches this off.
void failCriticalSectionNumber(uint64_t n);
// Sections initialised and not yet deleted.
int64_t liveCriticalSections();
}
