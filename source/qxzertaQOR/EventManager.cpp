/*
 * Keeps one task's map from registration handle to event type behind a critical section. Both
 * operations first bring the manager's own status into the caller's record and stop if that record
 * then holds an error, so after a failed construction the map is never touched.
 */
#include "qxzertaQOR/EventManager.h"

#include "qxerr/raise.h"

namespace qxzertaQOR
{
namespace
{
constexpr const char* kFile = "EventManager.cpp";
// The lines these raise places report are fixed by the events code that relies on them.
constexpr uint32_t kInsertFailedLine = 34;
constexpr uint32_t kAlreadyRegisteredLine = 36;
constexpr uint32_t kNotRegisteredLine = 53;
}

EventManager::EventManager() : status{0, 0, qxerr::resizeStatusBuffer, nullptr}
{
    // The lock reports through a legacy status, so its outcome is gathered in a local one and
    // carried back into the manager's status by the closing call.
    qxerr::tLegacyStatus legacy = qxerr::freshLegacyStatus();
    qxerr::beginLocalStatusScope(&status, &legacy);
    lock.initialize(&legacy);
    qxerr::endLocalStatusScope(&legacy, &status);

    if (registrations.allocationFailed())
        qxerr::raise(&status, qxerr::kAllocationFailed, QX_HERE);
}

EventManager::~EventManager()
{
    registrations.clear();
    lock.destroy();
    status.code = 0;
    status.reallocJson(&status, 0);
}

void EventManager::addEvent(uint64_t handle, uint32_t type, qxerr_Status* caller)
{
    qxerr::copyStatusRecord(caller, &status);
    if (caller->code < 0) return;
    qxaqor::tCriticalSectionHolder held(lock);
    switch (registrations.insert(handle, type))
    {
    case tRegistrationMap::tInsert::inserted:
        break;
    case tRegistrationMap::tInsert::allocationFailed:
        qxerr::raise(caller, qxerr::kAllocationFailed, qxerr::placeAt(kFile, kInsertFailedLine));
        break;
    case tRegistrationMap::tInsert::present:
        qxerr::raise(caller, qxerr::kSoftwareFault, qxerr::placeAt(kFile, kAlreadyRegisteredLine));
        break;
    }
}

uint32_t EventManager::removeEvent(uint64_t handle, qxerr_Status* caller)
{
    qxerr::copyStatusRecord(caller, &status);
    if (caller->code < 0) return 0;
    uint32_t type = 0;
    {
        // The inner block limits the lock to the lookup: the holder releases it on the early
        // return as well as before the raise below.
        qxaqor::tCriticalSectionHolder held(lock);
        if (registrations.take(handle, &type)) return type;
    }
    qxerr::raise(caller, qxerr::kResourceNotFound, qxerr::placeAt(kFile, kNotRegisteredLine));
    return 0;
}
}
