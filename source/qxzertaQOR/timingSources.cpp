/*
 * Keeps the record that ties a task to a scheduler action, and builds the task's signal-event
 * observers on that action. A caller creates the record, sets the action and then adds observers,
 * because an observer takes the action that is set at that moment. Framework calls go through
 * callFramework, which brings their outcome into the caller's status, and holdsError then decides
 * whether a new object is kept or deleted.
 */
#include "qxzertaQOR/timingSources.h"

#include "qxerr/raise.h"
#include "qxerr/tools/trazStatus_errStatus.h"
#include "qxtorvik/ulm/nString.h"
#include "qxzertaQOR/allocation.h"
#include "qxzertaQOR/exportBoundary.h"

#include <cstring>

namespace qxzertaQOR
{
namespace
{
constexpr uint32_t kAlternateEnvironment = 2;
constexpr int32_t kEncodingUtf8 = 0;
constexpr int32_t kEncodingAsIs = 1;

// The host's C action and the framework's C++ one share their layout (the header shows it).
nQXHOSK100::iSchedulerAction* frameworkAction(iSchedulerAction* action)
{
    // The cast changes no bits and builds no adapter, so the two declarations must keep the same
    // layout; a change to one has to be made in the other.
    return reinterpret_cast<nQXHOSK100::iSchedulerAction*>(action);
}
}

qxzertaQOR_TimingSource* createTimingSource(Task* task, qxerr_Status* status,
                                            const tTimingSourceCreationPlaces& places)
{
    // Runs before the allocation, so a refused task leaves no record to free.
    checkTaskCanBeTimingSource(task->frameworkTask, status, places);
    if (holdsError(status)) return nullptr;
    TimingSource* source = newObject<TimingSource>(task, status);
    if (source == nullptr)
    {
        qxerr::raise(status, qxerr::kMemoryFull, places.recordAllocation);
        return nullptr;
    }
    // The constructor also gets the status and can report through it although memory was found;
    // such a record is deleted, so an error comes with a null handle.
    if (!holdsError(status)) return toHandle(source);
    deleteObject(source);
    return nullptr;
}

void destroyTimingSource(TimingSource* source, qxerr_Status*) { deleteObject(source); }

void setSchedulerAction(TimingSource* source, iSchedulerAction* action, qxerr_Status*)
{
    // Only the pointer changes: observers added earlier are not rebuilt. A null action is stored
    // too; adding an observer is then refused, and an error report reaches nobody.
    source->schedulerAction = frameworkAction(action);
}

uint32_t addSignalEventObserver(TimingSource* source, uint32_t environment, qxerr_Status* status,
                                const tSignalEventObserverPlaces& places)
{
    if (source->observerManager == nullptr)
    {
        qxerr::raise(status, qxerr::kTimingSourceFault, places.noObserverManager);
        return 0;
    }
    nQXHOSK100::iSchedulerAction* action = source->schedulerAction;
    // An observer needs an action to be built on: without one there is nothing to call.
    nQXHOSK100::iSchedulerAction* alternate =
        action != nullptr ? action->getAlternateAction() : nullptr;
    // Only environment 2 selects the alternate; 0, 1 or 7 all take the action itself. Both ways of
    // having nothing to call end as null, so one test covers them.
    nQXHOSK100::iSchedulerAction* chosen = environment == kAlternateEnvironment ? alternate : action;
    if (chosen == nullptr)
    {
        qxerr::raise(status, qxerr::kTimingSourceFault, places.noSchedulerAction);
        return 0;
    }
    // Memory is obtained apart from construction, so a shortage is reported before the constructor
    // runs.
    void* block = allocate(sizeof(nQXVUNA100::tSignalEventObserverExpert));
    if (block == nullptr)
    {
        qxerr::raise(status, qxerr::kMemoryFull, places.observerAllocation);
        return 0;
    }
    auto* observer = new (block) nQXVUNA100::tSignalEventObserverExpert(*chosen, environment);
    uint32_t id = 0;
    callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        id = source->observerManager->addObserver(observer, frameworkStatus);
    });
    if (!holdsError(status)) return id;
    // Refused: still ours.
    delete observer;
    return 0;
}

void removeSignalEventObserver(TimingSource* source, uint32_t id, qxerr_Status* status,
                               const tObserverRemovalPlaces& places)
{
    if (source->observerManager == nullptr)
    {
        qxerr::raise(status, qxerr::kTimingSourceFault, places.noObserverManager);
        return;
    }
    callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        source->observerManager->removeObserver(id, frameworkStatus);
    });
}

void reportTimingSourceError(TimingSource* source, int32_t code, const char* text,
                             int32_t encoding, qxerr_Status* status,
                             const tTimingSourceReportPlaces& places)
{
    nQXTORVIK::tNarrowString converted;
    if (encoding == kEncodingUtf8)
    {
        qxerr::tLegacyStatus legacy = qxerr::freshLegacyStatus();
        // The conversion reports into a legacy status, so the scope must be closed after it for
        // the outcome to reach the caller's status.
        qxerr::beginLocalStatusScope(status, &legacy);
        nQXTORVIK::utf8ToCodePage(text, std::strlen(text), converted, &legacy);
        qxerr::endLocalStatusScope(&legacy, status);
    }
    else if (encoding == kEncodingAsIs)
        converted.assign(text, std::strlen(text));
    else
    {
        // Unlike a failed conversion, an unknown encoding such as 2 ends here, and the action does
        // not learn the code.
        qxerr::raise(status, qxerr::kBadSelector, places.badEncoding);
        return;
    }
    // A text that could not be had is reported, and the action still learns the code.
    const bool lost = converted.allocationFailed();
    if (lost) qxerr::raise(status, qxerr::kAllocationFailed, places.textAllocation);
    // Tested last, so encoding and conversion errors reach the status even when no action is set.
    if (source->schedulerAction != nullptr)
        source->schedulerAction->reportError(code, lost ? "" : converted.c_str());
}
}
