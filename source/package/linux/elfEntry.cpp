// Linux has no DllMain: the module's ELF constructor and destructor stand in for process attach
// and detach. A constructor cannot make the load fail, so a failed start-up is only logged.
#include "package/windows/tmplW32.h"

#include <dlfcn.h>

namespace
{
// The module handle is the module's base address, as on Windows.
HINSTANCE thisModule()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&thisModule), &info) == 0) return nullptr;
    return info.dli_fbase;
}

__attribute__((constructor)) void attachProcess() { DllMain(thisModule(), DLL_PROCESS_ATTACH, nullptr); }
__attribute__((destructor)) void detachProcess() { DllMain(thisModule(), DLL_PROCESS_DETACH, nullptr); }
}
