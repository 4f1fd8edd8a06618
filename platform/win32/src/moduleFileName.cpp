/*
 * Finds the path of a loaded object, through /proc/self/exe for a null module and dladdr
 * otherwise, and copies it to the caller's buffer.
 */
#include "win32/module.h"

#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace
{
// The path of the object holding `address`, or null.
const char* objectPath(HMODULE address, char (&executable)[PATH_MAX])
{
    if (address == nullptr)
    {
        // readlink adds no terminator, so one byte is held back for it.
        const ssize_t length = readlink("/proc/self/exe", executable, sizeof executable - 1);
        if (length <= 0) return nullptr;
        executable[length] = '\0';
        return executable;
    }
    Dl_info info;
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == '\0')
        return nullptr;
    return info.dli_fname;
}
}

DWORD GetModuleFileNameA(HMODULE module, char* name, DWORD size)
{
    if (name == nullptr || size == 0) return 0;
    char executable[PATH_MAX];
    const char* path = objectPath(module, executable);
    if (path == nullptr) return 0;
    const size_t length = std::strlen(path);
    // Strictly less, to leave room for the NUL: a 5-character path fits size 6, while size 5 gets
    // 4 characters and returns 5.
    if (length < size)
    {
        std::memcpy(name, path, length + 1);
        return static_cast<DWORD>(length);
    }
    std::memcpy(name, path, size - 1);
    name[size - 1] = '\0';
    return size;
}
