// The kernel's module calls and the entry-point vocabulary of a module, over POSIX.
#pragma once
#include <cstdint>

typedef void* HMODULE;
typedef HMODULE HINSTANCE;
typedef int32_t BOOL;
typedef uint32_t DWORD;

// Reasons a module's entry point is called for.
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

// Writes the file name of the loaded object that `module` lies in (its base address, or any
// address inside it; null names the executable) into `name`, cut to `size` - 1 characters and
// always terminated. Returns the characters written without the NUL, `size` when the name was
// cut, and 0 when no object holds that address.
DWORD GetModuleFileNameA(HMODULE module, char* name, DWORD size);
