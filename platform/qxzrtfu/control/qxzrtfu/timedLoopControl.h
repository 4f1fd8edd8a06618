// Test control of the simulation's timed-loop side: faults of a task's lookup and state
// object, run-time errors for the observers, and what the observers hold. Used only by tests.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/timedLoops.h"

#include <cstdint>
#include <string>

namespace nQXZRTFUControl
{
enum class tTimedLoopFault
{
    none,
    noStateObject,  // tasks have no state object
    nullLookup,     // getInterface finds nothing
    refusedCast,    // getInterface gives an object that is no observer manager
};

// Applies to every task until the next reset (which sets none).
QXZRTFU_API void setTimedLoopFault(tTimedLoopFault fault);

// The next tick of each observer of the task `name` reports `code` to its action as a run-time
// error; false without such a task.
QXZRTFU_API bool injectObserverError(const std::u16string& name, int32_t code);

struct tObserverView
{
    nQXHOSK100::iSchedulerAction* action = nullptr;
    uint32_t environment = 0;
    uint64_t ticks = 0;
};
// The observer `id` of the task `name`; false when there is none.
QXZRTFU_API bool readObserver(const std::u16string& name, uint32_t id, tObserverView& view);
// Signal-event observers alive now, over every task.
QXZRTFU_API int64_t liveSignalEventObservers();
}
