// The library as a host reaches it: libqxzertaQOR.so opened with dlopen and each export found
// with dlsym, so that the export rows pay for the calls a host pays for.
#pragma once

namespace benchHostLibrary
{
// The address of the opened library's export `name`; ends the run with a message when the
// library or the name cannot be found.
void* symbol(const char* name);
}

// The opened library's export `name`, typed as the header declares it, looked up on first use.
#define QX_HOST_EXPORT(name)                                                                    \
    ([] {                                                                                       \
        static const auto found = reinterpret_cast<decltype(&name)>(benchHostLibrary::symbol(#name)); \
        return found;                                                                           \
    }())
