#include "qxaqor/quarks/synchronization.h"

#include "qxerr/raise.h"

#include <cstring>

namespace qxaqor
{
namespace
{
constexpr const char* kFile = "synchronization.cpp";
}

tCriticalSection::tCriticalSection() : initialized(0) { std::memset(&section, 0, sizeof section); }

tCriticalSection::~tCriticalSection() { destroy(); }

void tCriticalSection::initialize(qxerr::tLegacyStatus* status)
{
    initialized = 0;
    if (status->code < 0) return;
    // The kernel raises a structured exception when it cannot set the section up; here that
    // comes back as FALSE.
    if (!InitializeCriticalSection(&section))
    {
        qxerr::raise(status, qxerr::kMemoryFull, QX_HERE);
        return;
    }
    initialized = 1;
}

void tCriticalSection::destroy()
{
    if (!initialized) return;
    DeleteCriticalSection(&section);
    initialized = 0;
}
}
