/*
 * Registers and removes the actions a task calls on acquired samples, transferred samples, a
 * signal or done. Each registration function builds a tRegistration and passes it to accept, which
 * stores it in the hub slot of its kind, so a task holds at most one per kind. The run lock guards
 * the way to the hub and the hub's own lock guards the slots; accept takes the run lock first.
 * unregisterEvent empties the slot and lets a call in flight finish before the action is deleted.
 */
#include "qxzrtfu/eventOperations.h"

#include "taskEvents.h"
#include "taskSupport.h"

#include "qxzrtfu/simulationErrors.h"
#include "qxzrtfu/simulationValues.h"

namespace nQXVUNA100
{
iEveryNSamplesEventAction::~iEveryNSamplesEventAction() = default;
iDoneEventAction::~iDoneEventAction() = default;
iSignalEventAction::~iSignalEventAction() = default;
}

namespace
{
using nQXVUNA100::tTask;
using nQXZRTFU::pointerArgument;
using nQXZRTFU::tRegistration;

constexpr const char* kFile = "eventOperations.cpp";

// Gives the index of an event type in the hub's slots, or -1 for a type that is none of the four.
// unregisterEvent gets its type from the caller and must test for -1; the registrations pass fixed
// types that are all mapped.
int slotOf(int32_t type)
{
    switch (type)
    {
    case nQXVUNA100::kEventEveryNSamplesAcquiredIntoBuffer:
        return nQXZRTFU::kSlotAcquired;
    case nQXVUNA100::kEventEveryNSamplesTransferredFromBuffer:
        return nQXZRTFU::kSlotTransferred;
    case nQXVUNA100::kEventSignal:
        return nQXZRTFU::kSlotSignal;
    case nQXVUNA100::kEventDone:
        return nQXZRTFU::kSlotDone;
    default:
        return -1;
    }
}

// Takes the action into its slot and gives the registration's handle; 0, the action left
// with the caller, when the task refuses it.
uint32_t accept(nQXZRTFU::tOperation& operation, tTask& task, tRegistration registration)
{
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, &task)) return 0;
    if (registration.action() == nullptr)
    {
        operation.fail(nQXZRTFU::kErrorInvalidEventCount, kFile, __LINE__);
        return 0;
    }
    // A failure scripted for after the work reports the registration refused: the caller
    // keeps the action, as it does after every failure.
    if (operation.failsAfterWork()) return 0;
    // Both locks stay held to the end, so the slot, the progress and the task's state all come
    // from one moment of the run. Taking them in the opposite order elsewhere could deadlock.
    std::lock_guard<std::mutex> runGuard(task.run().lock);
    nQXZRTFU::tTaskEvents& hub = nQXZRTFU::taskEvents(task);
    std::lock_guard<std::mutex> guard(hub.lock);
    nQXZRTFU::followRun(task, hub);
    tRegistration& slot = hub.slots[slotOf(registration.type)];
    // A type of 0 marks an empty slot. A second registration of the same kind is refused, even
    // with the same action, until unregisterEvent resets the slot.
    if (slot.type != 0)
    {
        operation.fail(nQXZRTFU::kErrorEventAlreadyRegistered, kFile, __LINE__);
        return 0;
    }
    // A forced handle leaves lastHandle untouched, so the counted sequence goes on after it: with
    // lastHandle at 1, a forced 50 is followed by 2.
    uint32_t handle = 0;
    if (!nQXZRTFU::takeForcedHandle(handle))
    {
        // 0 is what a refusal returns, so a counter that comes round to 0 moves on to 1.
        if (++hub.lastHandle == 0) hub.lastHandle = 1;
        handle = hub.lastHandle;
    }
    registration.handle = handle;
    // Registered mid-run, it follows the run from here on.
    registration.covered = nQXZRTFU::progress(task, hub);
    // On a task already done the registration starts as fired, whatever its kind.
    registration.fired = task.state() == tTask::tState::done;
    slot = registration;
    nQXZRTFU::countAcceptedAction();
    // Sent after the slot is filled, so a thread waiting on the run wakes to find the new
    // registration in place.
    task.run().changed.notify_all();
    return handle;
}

uint32_t registerEveryN(const char* name, int32_t type, tTask& task, uint32_t samples,
                        nQXVUNA100::iEveryNSamplesEventAction* action, uint32_t options,
                        nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation(name, status,
                                   {pointerArgument(&task), uint64_t{samples},
                                    pointerArgument(action), uint64_t{options}});
    if (operation.proceeds() && samples == 0)
    {
        operation.fail(nQXZRTFU::kErrorInvalidEventCount, kFile, __LINE__);
        return 0;
    }
    tRegistration registration;
    registration.type = type;
    registration.samples = samples;
    registration.options = options;
    registration.everyN = action;
    return accept(operation, task, registration);
}
}

namespace nQXVUNA100
{
uint32_t registerEveryNSamplesAcqIntoBufferEvent(tTask& task, uint32_t samples,
                                                 iEveryNSamplesEventAction* action,
                                                 uint32_t options, nQXTRAZ100::tStatus2& status)
{
    return registerEveryN("registerEveryNSamplesAcqIntoBufferEvent",
                          kEventEveryNSamplesAcquiredIntoBuffer, task, samples, action, options,
                          status);
}

uint32_t registerEveryNSamplesTransferredFromBufferEvent(tTask& task, uint32_t samples,
                                                         iEveryNSamplesEventAction* action,
                                                         uint32_t options,
                                                         nQXTRAZ100::tStatus2& status)
{
    return registerEveryN("registerEveryNSamplesTransferredFromBufferEvent",
                          kEventEveryNSamplesTransferredFromBuffer, task, samples, action,
                          options, status);
}

uint32_t registerDoneStatusEvent(tTask& task, iDoneEventAction* action, uint32_t options,
                                 nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation(
        "registerDoneStatusEvent", status,
        {pointerArgument(&task), pointerArgument(action), uint64_t{options}});
    tRegistration registration;
    registration.type = kEventDone;
    registration.options = options;
    registration.done = action;
    return accept(operation, task, registration);
}

uint32_t registerSignalEvent(tTask& task, int32_t signalID, iSignalEventAction* action,
                             uint32_t options, nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("registerSignalEvent", status,
                                   {pointerArgument(&task), int64_t{signalID},
                                    pointerArgument(action), uint64_t{options}});
    if (operation.proceeds() && signalID != QXZRTFU_SIGNAL_SAMPLE_CLOCK)
    {
        operation.fail(nQXZRTFU::kErrorUnknownSignal, kFile, __LINE__);
        return 0;
    }
    tRegistration registration;
    registration.type = kEventSignal;
    registration.options = options;
    registration.signal = action;
    return accept(operation, task, registration);
}

void unregisterEvent(tTask& task, int32_t type, nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("unregisterEvent", status,
                                   {pointerArgument(&task), int64_t{type}});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, &task)) return;
    const int slot = slotOf(type);
    std::shared_ptr<nQXZRTFU::tTaskEvents> hub;
    {
        std::lock_guard<std::mutex> runGuard(task.run().lock);
        // Copied under the run lock and then used without it: the shared pointer keeps the hub
        // alive through the wait below, even if the task lets go of it.
        hub = task.run().events;
    }
    if (slot < 0 || !hub)
    {
        operation.fail(nQXZRTFU::kErrorEventNotRegistered, kFile, __LINE__);
        return;
    }
    std::unique_lock<std::mutex> guard(hub->lock);
    tRegistration taken = hub->slots[slot];
    if (taken.type == 0)
    {
        operation.fail(nQXZRTFU::kErrorEventNotRegistered, kFile, __LINE__);
        return;
    }
    // Emptied before any wait, so the slot no longer offers the action and a new registration of
    // this kind can be accepted meanwhile.
    hub->slots[slot] = tRegistration();
    if (hub->inFlight == taken.action())
    {
        // On the hub's own thread, waiting would mean waiting for a call that cannot return until
        // this function does.
        if (std::this_thread::get_id() == hub->threadId)
        {
            // From inside its own action: deleted once that returns.
            hub->doomed.push_back(taken);
            return;
        }
        // The wait ends when this action is no longer the one in flight, or when the count has
        // moved on. With 7 noted, a count of 8 ends it even if the same action is in flight again.
        const uint64_t flight = hub->flights;
        hub->idle.wait(guard, [&] {
            return hub->inFlight != taken.action() || hub->flights != flight;
        });
    }
    // The hub's lock is given up first: std::mutex is not recursive, so a destructor that came
    // back to the hub would block on a lock its own thread holds.
    guard.unlock();
    nQXZRTFU::deleteAction(taken);
}
}
