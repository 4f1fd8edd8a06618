#include "qxzertaQOR/EventManager.h"

#include "qxerr/statusRecord.h"

namespace qxzertaQOR
{
namespace
{
constexpr const char* kFile = "EventManager.cpp";
// The lines these raise places report are fixed by the events code that relies on them.
constexpr uint32_t kInsertFailedLine = 34;
constexpr uint32_t kAlreadyRegisteredLine = 36;
constexpr uint32_t kNotRegisteredLine = 53;

constexpr int32_t kAllocationFailed = -50352;
constexpr int32_t kSoftwareFault = -50150;
constexpr int32_t kResourceNotFound = -52006;
}

EventManager::EventManager() : status{0, 0, qxerr::resizeStatusBuffer, nullptr}
{
    qxerr::tLegacyStatus legacy = qxerr::freshLegacyStatus();
    qxerr::beginLocalStatusScope(&status, &legacy);
    lock.initialize(&legacy);
    qxerr::endLocalStatusScope(&legacy, &status);

    if (registrations.allocationFailed())
    {
        const qxerr::tStatusLocation place{kFile, __LINE__, qxerr::kComponent};
        qxerr::setStatusWithLocation(&status, kAllocationFailed, &place);
    }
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
    {
        const qxerr::tStatusLocation place{kFile, kInsertFailedLine, qxerr::kComponent};
        qxerr::setStatusWithLocation(caller, kAllocationFailed, &place);
        break;
    }
    case tRegistrationMap::tInsert::present:
        qxerr::setStatusWithConstant(caller, kSoftwareFault, "qxqorerr_softwareFault", kFile,
                                     kAlreadyRegisteredLine, qxerr::kComponent);
        break;
    }
}

uint32_t EventManager::removeEvent(uint64_t handle, qxerr_Status* caller)
{
    qxerr::copyStatusRecord(caller, &status);
    if (caller->code < 0) return 0;
    uint32_t type = 0;
    {
        qxaqor::tCriticalSectionHolder held(lock);
        if (registrations.take(handle, &type)) return type;
    }
    qxerr::setStatusWithConstant(caller, kResourceNotFound, "qxaqorerr_resourceNotFound", kFile,
                                 kNotRegisteredLine, qxerr::kComponent);
    return 0;
}
}
