// What the event exports do once they have checked their arguments and the task handle: wrap
// the host's callback, register the wrapper with the framework, record the handle with its
// event type in the task's event manager, and undo the registration by type when that fails.
#pragma once
#include "qxzertaQOR.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/eventFunctionsPlaces.h"

#include <cstdint>

namespace qxzertaQOR
{
// The event types the event manager records and the framework unregisters.
constexpr uint32_t kEveryNSamplesAcquiredIntoBuffer =
    QXZERTAQOR_EVENT_EVERY_N_SAMPLES_ACQUIRED_INTO_BUFFER;
constexpr uint32_t kEveryNSamplesTransferredFromBuffer =
    QXZERTAQOR_EVENT_EVERY_N_SAMPLES_TRANSFERRED_FROM_BUFFER;
constexpr uint32_t kDoneEvent = QXZERTAQOR_EVENT_DONE;
constexpr uint32_t kSignalEvent = QXZERTAQOR_EVENT_SIGNAL;

// Each returns the framework's handle, zero-extended, or 0 on any failure. Reports: the
// allocator's bare -52000, -50003 at badEventType (an every-N type other than the two),
// whatever the framework or the event manager report, and -50150 at handleZero when the
// framework accepts a registration under handle 0, which no host could unregister.
uint64_t registerEveryNSamplesCallback(Task* task, uint32_t eventType, uint32_t samples,
                                       uint32_t options, iEveryNSamplesEventCallback* callback,
                                       qxerr_Status* status,
                                       const tEventRegistrationPlaces& places);
uint64_t registerDoneCallback(Task* task, uint32_t options, iDoneEventCallback* callback,
                              qxerr_Status* status, const tEventRegistrationPlaces& places);
uint64_t registerSignalCallback(Task* task, int32_t signalID, uint32_t options,
                                iSignalEventCallback* callback, qxerr_Status* status,
                                const tEventRegistrationPlaces& places);

// Forgets the handle (-52006 when it is not recorded, and then the framework is not called),
// then unregisters its event type with the framework.
void unregisterEventHandle(Task* task, uint64_t handle, qxerr_Status* status);
}
