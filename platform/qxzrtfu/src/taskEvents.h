// A task's event registrations and the thread that delivers their events.
//
// The registrations are kept under the hub's own lock, always taken after the task's run
// lock when both are held. The thread computes what is due under both, then calls the action
// with neither held. It holds the hub by a shared pointer, so that a task destroyed from
// inside one of its own actions can go at once: the thread finds itself told to quit when
// the action returns, deletes the actions left and ends without touching the task again.
#pragma once
#include "qxzrtfu/eventOperations.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace nQXZRTFU
{
// The registration slots, in the order their events come for one sample clock.
enum tSlot : int
{
    kSlotAcquired,
    kSlotTransferred,
    kSlotSignal,
    kSlotDone,
    kSlots,
    kObserverTicks = kSlots,  // not a slot: a tick for the task's signal-event observers
};

struct tRegistration
{
    int32_t type = 0;  // 0: the slot is free
    uint32_t handle = 0;
    uint32_t samples = 0;  // N of an every-N registration
    uint32_t options = 0;
    nQXVUNA100::iEveryNSamplesEventAction* everyN = nullptr;
    nQXVUNA100::iDoneEventAction* done = nullptr;
    nQXVUNA100::iSignalEventAction* signal = nullptr;
    uint64_t covered = 0;  // samples per channel its events have covered in this run
    bool fired = false;    // its done event came in this run

    const void* action() const;
};

struct tTaskEvents
{
    std::mutex lock;
    std::condition_variable idle;  // an action returned
    tRegistration slots[kSlots];
    uint32_t lastHandle = 0;
    uint64_t run = 0;  // the task run (tTaskRun::starts) the cursors belong to
    bool failed = false;  // a run-time error stopped this run
    uint64_t failedAt = 0;  // after this many samples per channel
    nQXTRAZ100::tStatus2 taskStatus;
    bool quit = false;
    bool orphaned = false;  // its task went from inside an action: nobody joins the thread
    const void* inFlight = nullptr;  // the action running now
    uint64_t flights = 0;            // actions begun, so that a waiter sees one end
    std::vector<tRegistration> doomed;  // unregistered while running: deleted when it returns
    bool deletingDoomed = false;  // the thread is deleting doomed actions outside the lock
    uint64_t delivered = 0;
    uint64_t observed = 0;  // the timing-source tick its observers were last told of, in this run
    std::thread thread;
    std::thread::id threadId;

    ~tTaskEvents() { taskStatus.releaseImplementation(); }
};

// The task's hub, made (with its thread) at the first call. Called with the run lock held.
tTaskEvents& taskEvents(nQXVUNA100::tTask& task);
// Makes the hub follow the task's latest run: cursors, done events and the task status start
// again with each start. Called with both locks held.
void followRun(nQXVUNA100::tTask& task, tTaskEvents& hub);
// Samples per channel the task has acquired in this run, for its registrations. Called with
// both locks held.
uint64_t progress(nQXVUNA100::tTask& task, const tTaskEvents& hub);
// Whether an event is due, an action runs or actions unregistered while it ran are still
// being deleted. Called with both locks held.
bool eventsPending(nQXVUNA100::tTask& task, tTaskEvents& hub);

// Deletes the action of a registration taken out of its slot; called with no lock held.
void deleteAction(tRegistration& registration);

// Ends the task's event thread before the task goes: returns once no action of the task runs
// or can start, or at once when called from one of them (that one finishes first).
void endTaskEvents(nQXVUNA100::tTask& task);
// Waits for the event threads of tasks destroyed from inside their own actions to end; part
// of reset.
void awaitOrphanedEventThreads();
// Counts an action the simulation accepted; deleteAction counts it gone.
void countAcceptedAction();
int64_t liveEventActionCount();
// The next accepted registration gets `handle`.
void forceHandle(uint32_t handle);
// Part of reset: no forced handle.
void resetEventControls();
// The forced handle, taken; false when none is forced.
bool takeForcedHandle(uint32_t& handle);
}
