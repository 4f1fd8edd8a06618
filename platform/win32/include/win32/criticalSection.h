// Critical sections of the kernel, over a POSIX mutex. A section is recursive, as the kernel's
// is: the thread that holds it may enter it again, and leaves it as often as it entered.
//
// The kernel raises a structured exception when it cannot set a section up; there is no such
// thing here, so that failure comes back as FALSE from InitializeCriticalSection instead.
#pragma once
#include <pthread.h>

#include <cstdint>

typedef int BOOL;

struct CRITICAL_SECTION
{
    pthread_mutex_t mutex;
};

BOOL InitializeCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
