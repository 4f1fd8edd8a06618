// Opens the built libqxzertaQOR.so once, as a host would, and finds its exports by name.
#include "hostLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace benchHostLibrary
{
namespace
{
void* library()
{
    // Local binding: the host's symbols stay its own, as the module's stay the module's.
    static void* const opened = dlopen(QX_BENCH_HOST_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (opened == nullptr)
    {
        std::fprintf(stderr, "cannot open %s: %s\n", QX_BENCH_HOST_LIBRARY, dlerror());
        std::exit(1);
    }
    return opened;
}
}

void* symbol(const char* name)
{
    void* found = dlsym(library(), name);
    if (found == nullptr)
    {
        std::fprintf(stderr, "the library has no export %s\n", name);
        std::exit(1);
    }
    return found;
}
}
