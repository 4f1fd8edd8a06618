// A kernel critical section that knows whether it was set up. Setting it up reports into a
// legacy status record: a section that cannot be had leaves -52000 there and stays unusable,
// and only an initialised section is ever entered or deleted.
#pragma once
#include "qxerr/tools/trazStatus_errStatus.h"
#include "win32/criticalSection.h"

#include <cstdint>

namespace qxaqor
{
class tCriticalSection
{
public:
    // Not set up yet: `initialized` is clear.
    tCriticalSection();
    // Deletes the section when it was initialised.
    ~tCriticalSection();
    tCriticalSection(const tCriticalSection&) = delete;
    tCriticalSection& operator=(const tCriticalSection&) = delete;

    // Sets the section up unless `status` holds an error already.
    void initialize(qxerr::tLegacyStatus* status);
    // Deletes the section when it was initialised, and clears `initialized`.
    void destroy();

    void enter() { EnterCriticalSection(&section); }
    void leave() { LeaveCriticalSection(&section); }

    CRITICAL_SECTION section;
    uint8_t initialized;
};

// Holds a section for one scope.
class tCriticalSectionHolder
{
public:
    explicit tCriticalSectionHolder(tCriticalSection& lock) : lock_(lock) { lock_.enter(); }
    ~tCriticalSectionHolder() { lock_.leave(); }
    tCriticalSectionHolder(const tCriticalSectionHolder&) = delete;
    tCriticalSectionHolder& operator=(const tCriticalSectionHolder&) = delete;

private:
    tCriticalSection& lock_;
};
}
