/*
 * Pairs _memNewUsingCRT with _memDelete, so a block from allocate must go back through release.
 */
#include "qxzertaQOR/allocation.h"

#include "qxqoru/memory.h"

namespace qxzertaQOR
{
void* allocate(std::size_t size) noexcept { return _memNewUsingCRT(size, 0, nullptr); }
void release(void* block) noexcept { _memDelete(block); }
}
