// The event registrations of one task: which framework registration handle has which event
// type, because unregistering needs the type again. The events code registers with the
// framework first and then adds the handle here, and removes it here before unregistering.
//
// The manager keeps its own status record for its whole life: a failure while it was built
// (no critical section, no room for the map) stays there and reaches the caller of every
// addEvent and removeEvent, while the task itself works. The lock is held only while the map
// is searched or changed, never during a framework call.
#pragma once
#include "qxzertaQOR.h"
#include "qxaqor/quarks/synchronization.h"
#include "qxzertaQOR/registrationMap.h"

#include <cstdint>

namespace qxzertaQOR
{
class EventManager
{
public:
    EventManager();
    // Drops every registration without touching the framework (its task is gone by then).
    ~EventManager();
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // Records handle -> type. A handle already present keeps its type and is reported.
    void addEvent(uint64_t handle, uint32_t type, qxerr_Status* caller);
    // Forgets the handle and gives its type; 0 when the call fails.
    uint32_t removeEvent(uint64_t handle, qxerr_Status* caller);

    qxerr_Status status;
    qxaqor::tCriticalSection lock;
    tRegistrationMap registrations;
};
}
