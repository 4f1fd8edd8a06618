/*
 * Keeps one error code per thread, so threads never overwrite each other's.
 */
#include "win32/lastError.h"

namespace
{
thread_local uint32_t lastError = ERROR_SUCCESS;
}

uint32_t GetLastError() { return lastError; }
void SetLastError(uint32_t error) { lastError = error; }
