// The module's entry: the loader calls DllMain on process and thread attach and detach, and
// DllMain drives the module main function kqMain through its phases.
#pragma once
#include "win32/module.h"

#include <cstdint>

// Phases: 0 and 2 on process attach, 3 and 1 on process detach, 4 on thread attach and 5 on
// thread detach. The module has no global state to build, so every phase does nothing and
// returns 0.
int32_t kqMain(int32_t phase);

BOOL DllMain(HINSTANCE module, DWORD reason, void* reserved);

namespace qxzertaQOR
{
using tModuleMain = int32_t (*)(int32_t phase);

// For tests only: DllMain runs its phases through `runner` instead of kqMain (null restores
// kqMain). The package events still name kqMain.
void setPhaseRunnerForTesting(tModuleMain runner);
}
