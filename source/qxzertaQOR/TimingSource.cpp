/*
 * Builds and checks timing-source records and decides whether a task may drive a timed loop.
 * Framework calls made on behalf of a caller's status run inside callFramework, and the task check
 * tests for an error after each one before using its result. The constructor and the task check
 * share getObserverManager for the lookup. The constructor dereferences the task's frameworkTask,
 * so that pointer must be set, which is the first thing the task check establishes.
 */
#include "qxzertaQOR/TimingSource.h"

#include "qxtraz/frameworkRaise.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzrtfu/tTask.h"

#include <cstddef>

namespace qxzertaQOR
{
namespace
{
// The lines of the handle check are fixed: hosts rely on them.
constexpr uint32_t kNullTimingSourceLine = 69;
constexpr uint32_t kWrongTagLine = 78;
constexpr tHandleCheckPlace kTimingSourceCheckPlace{"TimingSource.cpp", kNullTimingSourceLine,
                                                    kWrongTagLine};

// The record's fields sit where the framework's headers put them.
static_assert(offsetof(TimingSource, observerManager) == 0, "the observer manager comes first");
// Two 8-byte pointers give 2 * 8 = 16; with 4-byte pointers the tag would sit at 8 and the build
// would stop here.
static_assert(offsetof(TimingSource, tag) == 16, "the tag follows the two pointers");
}

TimingSource::TimingSource(Task* task, qxerr_Status* status) : tag(kTimingSourceTag)
{
    // With an error already held the record is still tagged, but both its pointers stay null.
    if (holdsError(status)) return;
    callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        observerManager = getObserverManager(*task->frameworkTask, frameworkStatus);
    });
}

// Through a volatile access: a store into an object that ends here would be dropped.
TimingSource::~TimingSource() { *static_cast<volatile uint32_t*>(&tag) = 0; }

TimingSource* getTimingSourceFromHandle(qxzertaQOR_TimingSource* handle, qxerr_Status* status)
{
    return checkHandle<TimingSource>(handle, offsetof(TimingSource, tag), kTimingSourceTag,
                                     status, kTimingSourceCheckPlace);
}

nQXPIV100::iObserverManager* getObserverManager(nQXVUNA100::tTask& task,
                                                nQXTRAZ100::tStatus2& status)
{
    if (status._code < 0) return nullptr;
    int32_t classCode = 0;
    const nQXKEL100::tClass& type = nQXPIV100::iObserverManager::staticGetClass(classCode);
    // The class lookup reports through a plain integer, so its code has to be merged before the
    // status test below can see it.
    nQXKEL100::mergeStatusCode(status._code, classCode);
    if (status._code < 0) return nullptr;
    nQXKEL100::tObject* object = task.getInterface(type, status);
    if (status._code < 0) return nullptr;
    auto* manager = nQXKEL100::kelCast<nQXPIV100::iObserverManager>(object);
    if (manager == nullptr) qxerr::raiseBare(status, qxerr::kInterfaceNotSupported);
    return manager;
}

void checkTaskCanBeTimingSource(nQXVUNA100::tTask* task, qxerr_Status* status,
                                const tTimingSourceCreationPlaces& places)
{
    if (holdsError(status)) return;
    if (task == nullptr)
    {
        qxerr::raise(status, qxerr::kBadPointer, places.noFrameworkTask);
        return;
    }
    nQXVUNA100::tTaskStateObject* state = task->getStateObject();
    if (state == nullptr)
    {
        qxerr::raise(status, qxerr::kTimingSourceFault, places.noStateObject);
        return;
    }
    uint32_t current = 0;
    callFramework(status, [&](nQXTRAZ100::tStatus2& s) { current = state->getState(s); });
    if (holdsError(status)) return;
    // Only the running state refuses the task; any other state value goes on to the next check.
    if (current == nQXVUNA100::kTaskStateRunning)
    {
        qxerr::raise(status, qxerr::kTimedLoopTaskRunning, places.taskRunning);
        return;
    }
    nQXPIV100::iObserverManager* manager = nullptr;
    callFramework(status, [&](nQXTRAZ100::tStatus2& s) { manager = getObserverManager(*task, s); });
    if (holdsError(status)) return;
    // A missing manager normally leaves at the test above, because getObserverManager raises an
    // error of its own for it. This fault is reported only for a null manager that came without an
    // error.
    if (manager == nullptr)
    {
        qxerr::raise(status, qxerr::kTimingSourceFault, places.noObserverManager);
        return;
    }
    uint32_t observers = 0;
    callFramework(status, [&](nQXTRAZ100::tStatus2& s) {
        observers = manager->countObservers(nQXVUNA100::kEventTypeSignal, s);
    });
    if (holdsError(status)) return;
    // The count is trusted only after the error test, since a failed call could leave it at 0 and
    // look like no events. A single signal observer is enough to refuse the task.
    if (observers != 0) qxerr::raise(status, qxerr::kTimedLoopHasSignalEvents, places.hasSignalEvents);
}
}
