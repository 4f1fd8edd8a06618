/*
 * Turns the loader's attach and detach reasons into numbered phase calls and keeps two flags that
 * tell process detach what process attach completed. Attach logs event 0, runs phase 0, logs event
 * 2 and runs phase 2; detach runs phase 3 and then phase 1, logging each event after its phase. A
 * negative status from an attach phase is a failure: it is logged with the module's name and gives
 * a 0 result.
 */
#include "package/windows/tmplW32.h"

#include "qxqoru/eventLog.h"

#include <cstring>

// Two macro levels are needed: the outer one expands __LINE__ to its number before # makes text of
// it. With one level the prefix would read "tmplW32.cpp(__LINE__)".
#define QX_STRINGIFY_(x) #x
#define QX_STRINGIFY(x) QX_STRINGIFY_(x)
// The location prefix of an event logged from this file: its name and the logging line.
#define QX_LOCATION_PREFIX "tmplW32.cpp(" QX_STRINGIFY(__LINE__) ")"

#if defined(__x86_64__)
#define QX_PROCESSOR "x86_64"
#elif defined(__aarch64__)
#define QX_PROCESSOR "aarch64"
#else
#define QX_PROCESSOR "unknown"
#endif

#if defined(NDEBUG)
#define QX_CONFIGURATION "release"
#else
#define QX_CONFIGURATION "debug"
#endif

namespace
{
constexpr const char* kModuleFileName = "qxzertaQOR.dll";
constexpr const char* kMainName = "kqMain";
constexpr const char* kPackageName = "kqpkg32u";
constexpr int32_t kLogLevel = 10;
constexpr DWORD kNameBufferSize = 260;
constexpr const char* kBuildText = "19.1.0f0 " __DATE__ " " __TIME__
                                   " qxzertaQOR/linux/" QX_PROCESSOR "/gcc " __VERSION__
                                   "/" QX_CONFIGURATION;

// Which start-up phases succeeded, so that process detach undoes exactly those.
bool phase0Done = false;
bool phase2Done = false;
// The module's file name, filled only for a failure message.
char moduleName[kNameBufferSize];

qxzertaQOR::tModuleMain phaseRunner = nullptr;

int32_t runPhase(int32_t phase) { return phaseRunner != nullptr ? phaseRunner(phase) : kqMain(phase); }

void logPackageEvent(int32_t event)
{
    pkgModulePackageEventLog(event, kModuleFileName, kBuildText, kMainName, &kqMain);
}

// The result points into the shared moduleName buffer, so the next call overwrites it.
const char* nameOfModule(HINSTANCE module)
{
    if (GetModuleFileNameA(module, moduleName, kNameBufferSize) == 0)
        std::strcpy(moduleName, "Unknown");
    return moduleName;
}

BOOL attachProcess(HINSTANCE module)
{
    // Cleared first, so that a repeated attach cannot inherit flags from an earlier one.
    phase0Done = false;
    phase2Done = false;
    logPackageEvent(0);
    int32_t status = runPhase(0);
    if (status >= 0)
    {
        phase0Done = true;
        logPackageEvent(2);
        status = runPhase(2);
        // When phase 0 succeeds and phase 2 fails, phase0Done stays true: a later detach skips
        // phase 3 but still runs phase 1.
        if (status >= 0)
        {
            phase2Done = true;
            return 1;
        }
    }
    _qorLogEvent(kPackageName, QX_LOCATION_PREFIX, kLogLevel, "",
                 "DllMain(DLL_PROCESS_ATTACH) of %s failed with status %d\n", nameOfModule(module),
                 status);
    return 0;
}

BOOL attachThread(HINSTANCE module)
{
    const int32_t status = runPhase(4);
    if (status >= 0) return 1;
    _qorLogEvent(kPackageName, QX_LOCATION_PREFIX, kLogLevel, "",
                 "DllMain(DLL_THREAD_ATTACH) of %s failed with status %d\n", nameOfModule(module),
                 status);
    return 0;
}

BOOL detachProcess()
{
    // Undoes attach in reverse, so phase 2's work is gone before phase 1 takes down what phase 0
    // set up.
    if (phase2Done)
    {
        runPhase(3);
        logPackageEvent(3);
    }
    if (phase0Done)
    {
        runPhase(1);
        logPackageEvent(1);
    }
    return 1;
}
}

int32_t kqMain(int32_t /*phase*/) { return 0; }

BOOL DllMain(HINSTANCE module, DWORD reason, void* /*reserved*/)
{
    switch (reason)
    {
    case DLL_PROCESS_ATTACH: return attachProcess(module);
    case DLL_THREAD_ATTACH: return attachThread(module);
    // The status of phase 5 is dropped, as are those of phases 3 and 1, so a detach reports 1
    // whatever they return.
    case DLL_THREAD_DETACH: runPhase(5); return 1;
    case DLL_PROCESS_DETACH: return detachProcess();
    default: return 1;
    }
}

namespace qxzertaQOR
{
void setPhaseRunnerForTesting(tModuleMain runner) { phaseRunner = runner; }
}
