#include "qxaqor/quarks/synchronization.h"

#include "qxerr/statusRecord.h"

#include <cstring>

namespace qxaqor
{
namespace
{
constexpr int32_t kMemoryFull = -52000;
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
        qxerr::setLegacyStatus(status, kMemoryFull, qxerr::kComponent, "synchronization.cpp", __LINE__);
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
