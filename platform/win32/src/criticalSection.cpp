/*
 * Builds recursive critical sections on POSIX mutexes, with a count of live sections and an
 * injected failure for tests. A section must be initialised successfully before any other call on
 * it. Each success needs one deletion to bring the count back down.
 */
#include "win32/criticalSection.h"
#include "win32/criticalSectionControl.h"

#include <atomic>

namespace
{
std::atomic<uint64_t> initialisations{0};
std::atomic<uint64_t> failingInitialisation{0};
std::atomic<int64_t> sectionsLive{0};

bool injectedFailure()
{
    const uint64_t number = initialisations.fetch_add(1) + 1;
    return number == failingInitialisation.load();
}
}

BOOL InitializeCriticalSection(CRITICAL_SECTION* section)
{
    // Tested before the mutex is created, so an injected failure leaves nothing to delete.
    if (injectedFailure()) return 0;
    pthread_mutexattr_t attributes;
    if (pthread_mutexattr_init(&attributes) != 0) return 0;
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    const int result = pthread_mutex_init(&section->mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
    if (result != 0) return 0;
    sectionsLive.fetch_add(1);
    return 1;
}

void EnterCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_lock(&section->mutex); }

void LeaveCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_unlock(&section->mutex); }

void DeleteCriticalSection(CRITICAL_SECTION* section)
{
    pthread_mutex_destroy(&section->mutex);
    sectionsLive.fetch_sub(1);
}

namespace nQXWIN32Control
{
void failCriticalSectionNumber(uint64_t n)
{
    // Turns a relative number into an absolute one: after 3 initialisations, n = 2 stores 5.
    failingInitialisation = n == 0 ? 0 : initialisations.load() + n;
}

int64_t liveCriticalSections() { return sectionsLive.load(); }
}
