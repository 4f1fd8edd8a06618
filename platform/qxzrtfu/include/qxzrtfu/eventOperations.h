// Task events: the actions a caller hands the framework and the operations that register and
// unregister them. Every operation takes the framework status last and does nothing when it
// already holds an error.
//
// The task owns every action it accepts and deletes it when its registration ends (by
// unregisterEvent or MAPIDestroyTask); an action it refuses stays the caller's. A task has at
// most one registration of each event type, so that unregistering a type ends exactly one.
// Handles start at 1 and are unique per task.
//
// Actions run on the task's own event thread, never inside the registering call and never
// with a lock of the simulation held, as a pure function of the task's progress on its clock.
// Per sample clock of a running task, in this order: the every-N events whose count it
// completes (0x3124 before 0x3125), then the signal event. After the last sample of a finite
// task, or when a run-time error stops it, one done event; a stop or abort fires none.
// Once unregisterEvent or MAPIDestroyTask returns, no action of what it ended runs or starts;
// either may be called from inside an action, even MAPIDestroyTask of the action's own task.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
// The event types, as unregisterEvent takes them.
constexpr int32_t kEventEveryNSamplesAcquiredIntoBuffer = 0x3124;
constexpr int32_t kEventEveryNSamplesTransferredFromBuffer = 0x3125;
constexpr int32_t kEventDone = 0x3120;
constexpr int32_t kEventSignal = 0x311F;

// Told of every N samples per channel: the event type and the samples per channel so far
// (k * N at the k-th event), so that a lost or doubled event shows.
class QXZRTFU_API iEveryNSamplesEventAction
{
public:
    virtual ~iEveryNSamplesEventAction();
    virtual void onEveryNSamples(const uint64_t& eventType, const uint64_t& samples) = 0;
};

// Told once when the task is done: onDoneWithStatus with the task's status, which the action
// may change (an error it leaves there stays on the task), or onDone when the registration's
// options ask for it (QXZRTFU_DONE_EVENT_WITHOUT_STATUS).
class QXZRTFU_API iDoneEventAction
{
public:
    virtual ~iDoneEventAction();
    virtual void onDone() = 0;
    virtual void onDoneWithStatus(nQXTRAZ100::tStatus2& taskStatus) = 0;
};

// Told of every sample clock: its number since the start, from 1.
class QXZRTFU_API iSignalEventAction
{
public:
    virtual ~iSignalEventAction();
    virtual void onSignal(const uint64_t& sampleClock) = 0;
};

// Each returns the registration's handle, or 0 when it is refused: a count of 0, a type the
// task has a registration of already, an unknown signal (simulationValues.h names the known
// ones), a null action or a task that is not live.
QXZRTFU_API uint32_t registerEveryNSamplesAcqIntoBufferEvent(tTask& task, uint32_t samples,
                                                             iEveryNSamplesEventAction* action,
                                                             uint32_t options,
                                                             nQXTRAZ100::tStatus2& status);
QXZRTFU_API uint32_t registerEveryNSamplesTransferredFromBufferEvent(
    tTask& task, uint32_t samples, iEveryNSamplesEventAction* action, uint32_t options,
    nQXTRAZ100::tStatus2& status);
QXZRTFU_API uint32_t registerDoneStatusEvent(tTask& task, iDoneEventAction* action,
                                             uint32_t options, nQXTRAZ100::tStatus2& status);
QXZRTFU_API uint32_t registerSignalEvent(tTask& task, int32_t signalID,
                                         iSignalEventAction* action, uint32_t options,
                                         nQXTRAZ100::tStatus2& status);
// Ends the task's registration of `type` and deletes its action (after the action returns,
// when it is running); a type without a registration is an error.
QXZRTFU_API void unregisterEvent(tTask& task, int32_t type, nQXTRAZ100::tStatus2& status);
}
