/*
 * Carries a host callback into a framework registration and takes it out again. The three register
 * functions supply the wrapper class, the event type and the framework call, while registerWrapped
 * builds, registers, records and rolls back. Ownership of the wrapper changes once: it is deleted
 * here until the framework accepts it, and by the framework afterwards. Unregistering starts from
 * the handle, which the event manager turns back into the event type the framework needs.
 */
#include "qxzertaQOR/eventRegistration.h"

#include "qxerr/raise.h"
#include "qxzertaQOR/eventWrappers.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzrtfu/eventOperations.h"

namespace qxzertaQOR
{
namespace
{
using nQXTRAZ100::tStatus2;

// The framework's registration is undone by type: the event manager's error stays what the
// host sees, and the wrapper stays the framework's to delete.
void undoRegistration(Task* task, uint32_t type, qxerr_Status* status)
{
    // Holds the error that made the undo necessary. The second status starts clean, so the
    // unregister call is not handed that error.
    tStatus2 first;
    qxerr::makeFrameworkStatus(status, &first);
    tStatus2 second;
    nQXVUNA100::unregisterEvent(*task->frameworkTask, static_cast<int32_t>(type), second);
    // The outcome of the undo replaces the original report only if it takes precedence over it.
    if (qxerr::takesPrecedence(first._code, second._code)) first._assign(second);
    qxerr::mergeFrameworkStatus(&first, status);
    first.releaseImplementation();
    second.releaseImplementation();
}

// The road all three registrations share, from the wrapper to the recorded handle.
// `knownType` false stops it after the wrapper is built, with -50003; `hand` gives the
// wrapper to the framework and returns the handle.
template <class Wrapper, class Callback, class Hand>
uint64_t registerWrapped(Task* task, uint32_t type, bool knownType, Callback* callback,
                         qxerr_Status* status, const tEventRegistrationPlaces& places, Hand&& hand)
{
    Wrapper* wrapper = nullptr;
    callFramework(status, [&](tStatus2& frameworkStatus) {
        // The allocation function is noexcept, so a null block skips the constructor: the wrapper
        // stays null and no reference on the callback is acquired.
        wrapper = new (frameworkStatus) Wrapper(callback);
    });
    if (holdsError(status))
    {
        // Covers both cases: deleting null does nothing, and a built wrapper releases its callback
        // reference in its destructor.
        delete wrapper;
        return 0;
    }
    // Raised only after the allocation, so a memory failure is reported ahead of a bad type. The
    // error then skips the registration and falls into the delete below.
    if (!knownType) qxerr::raise(status, qxerr::kInvalidEventType, places.badEventType);
    uint32_t handle = 0;
    if (!holdsError(status))
        callFramework(status, [&](tStatus2& frameworkStatus) {
            handle = hand(*task->frameworkTask, wrapper, frameworkStatus);
        });
    if (holdsError(status))
    {
        // Reached for an unknown type and for a refused registration alike; in both the framework
        // has not taken the wrapper.
        delete wrapper;
        return 0;
    }
    // The wrapper is the framework's from here on.
    if (handle == 0)
        qxerr::raise(status, qxerr::kSoftwareFault, places.handleZero);
    else
        task->eventManager.addEvent(handle, type, status);
    if (!holdsError(status)) return handle;
    // Also runs for handle 0, since the framework did accept that registration. The wrapper must
    // not be deleted here, or it would be destroyed twice.
    undoRegistration(task, type, status);
    return 0;
}
}

uint64_t registerEveryNSamplesCallback(Task* task, uint32_t eventType, uint32_t samples,
                                       uint32_t options, iEveryNSamplesEventCallback* callback,
                                       qxerr_Status* status,
                                       const tEventRegistrationPlaces& places)
{
    // False for an unknown type as well, but registerWrapped stops such a type before the lambda
    // that reads this flag can run.
    const bool acquired = eventType == kEveryNSamplesAcquiredIntoBuffer;
    const bool known = acquired || eventType == kEveryNSamplesTransferredFromBuffer;
    return registerWrapped<EventEveryNSamplesWrapper>(
        task, eventType, known, callback, status, places,
        [&](nQXVUNA100::tTask& frameworkTask, EventEveryNSamplesWrapper* wrapper,
            tStatus2& frameworkStatus) {
            return acquired ? nQXVUNA100::registerEveryNSamplesAcqIntoBufferEvent(
                                  frameworkTask, samples, wrapper, options, frameworkStatus)
                            : nQXVUNA100::registerEveryNSamplesTransferredFromBufferEvent(
                                  frameworkTask, samples, wrapper, options, frameworkStatus);
        });
}

uint64_t registerDoneCallback(Task* task, uint32_t options, iDoneEventCallback* callback,
                              qxerr_Status* status, const tEventRegistrationPlaces& places)
{
    // The event type is fixed, so the type check always passes and badEventType is never reported
    // from here.
    return registerWrapped<EventDoneWrapper>(
        task, kDoneEvent, true, callback, status, places,
        [&](nQXVUNA100::tTask& frameworkTask, EventDoneWrapper* wrapper,
            tStatus2& frameworkStatus) {
            return nQXVUNA100::registerDoneStatusEvent(frameworkTask, wrapper, options,
                                                       frameworkStatus);
        });
}

uint64_t registerSignalCallback(Task* task, int32_t signalID, uint32_t options,
                                iSignalEventCallback* callback, qxerr_Status* status,
                                const tEventRegistrationPlaces& places)
{
    // The signal ID goes to the framework alone. The event manager records kSignalEvent whatever
    // the signal, and undoing or unregistering works by that type.
    return registerWrapped<EventSignalWrapper>(
        task, kSignalEvent, true, callback, status, places,
        [&](nQXVUNA100::tTask& frameworkTask, EventSignalWrapper* wrapper,
            tStatus2& frameworkStatus) {
            return nQXVUNA100::registerSignalEvent(frameworkTask, signalID, wrapper, options,
                                                   frameworkStatus);
        });
}

void unregisterEventHandle(Task* task, uint64_t handle, qxerr_Status* status)
{
    // Removal comes first because it yields the type, the only thing the framework call identifies
    // the event by. If that call then fails, the handle is already forgotten.
    const uint32_t type = task->eventManager.removeEvent(handle, status);
    if (holdsError(status)) return;
    callFramework(status, [&](tStatus2& frameworkStatus) {
        nQXVUNA100::unregisterEvent(*task->frameworkTask, static_cast<int32_t>(type),
                                    frameworkStatus);
    });
}
}
