// What the timing-source exports do once they have checked their arguments and resolved their
// handles: build and free the record, keep the host's scheduler action, add and remove the
// task's signal-event observers, and hand an error text to the action.
#pragma once
#include "qxzertaQOR.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/TimingSource.h"
#include "qxzertaQOR/signalEventFunctionsPlaces.h"

#include <cstdint>

namespace qxzertaQOR
{
// A new timing source on the task, or null: the task's pre-checks, then -52000 at
// places.recordAllocation when there is no memory for the record.
qxzertaQOR_TimingSource* createTimingSource(Task* task, qxerr_Status* status,
                                            const tTimingSourceCreationPlaces& places);
// Frees the record alone; the observers it added stay with the task.
void destroyTimingSource(TimingSource* source, qxerr_Status* status);
// Replaces the action; the host keeps owning it.
void setSchedulerAction(TimingSource* source, iSchedulerAction* action, qxerr_Status* status);
// A new observer on the action (on its alternate for environment 2), handed to the task's
// observer manager; its identifier, or 0. No action, or no alternate for environment 2, is
// -50150 at places.noSchedulerAction; no memory for the observer -52000.
uint32_t addSignalEventObserver(TimingSource* source, uint32_t environment, qxerr_Status* status,
                                const tSignalEventObserverPlaces& places);
void removeSignalEventObserver(TimingSource* source, uint32_t id, qxerr_Status* status,
                               const tObserverRemovalPlaces& places);
// Converts the text by `encoding` (0 UTF-8 to the active code page, 1 as it is; any other
// -50003) and hands the code and text to the action, even when the conversion failed; none
// set: nothing happens.
void reportTimingSourceError(TimingSource* source, int32_t code, const char* text,
                             int32_t encoding, qxerr_Status* status,
                             const tTimingSourceReportPlaces& places);
}
