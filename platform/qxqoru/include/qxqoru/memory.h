// The platform allocator. Blocks come from the C runtime heap; a null result means the
// allocation failed, and the optional status receives -52000 then.
#pragma once
#include <cstddef>
#include <cstdint>

void* _memNewUsingCRT(std::size_t size, uint32_t flags, int32_t* status);
void _memDelete(void* block);
