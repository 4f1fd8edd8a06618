// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/signalEventFunctions.json
// Timing sources: a task's signal events driving the host's timed-loop scheduler.
#include "qxzertaQOR.h"
#include "qxerr/raise.h"
#include "qxzertaQOR/boundary/adapters.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzertaQOR/timingSources.h"

namespace
{
constexpr const char* kFile = "signalEventFunctions.cpp";
// The lines these raise places report are fixed: hosts rely on them.
constexpr uint32_t kNoFrameworkTaskLine = 39;
constexpr uint32_t kNoStateObjectLine = 46;
constexpr uint32_t kTaskRunningLine = 52;
constexpr uint32_t kNoObserverManagerLine = 59;
constexpr uint32_t kHasSignalEventsLine = 68;
constexpr uint32_t kCreateArgumentLine = 81;
constexpr uint32_t kRecordAllocationLine = 97;
constexpr uint32_t kSetActionArgumentLine = 117;
constexpr uint32_t kAddObserverArgumentLine = 139;
constexpr uint32_t kAddWithoutManagerLine = 149;
constexpr uint32_t kRemoveObserverArgumentLine = 183;
constexpr uint32_t kRemoveWithoutManagerLine = 192;
constexpr uint32_t kReportErrorArgumentLine = 213;
constexpr uint32_t kBadEncodingLine = 228;
}

// A timing source on a task that does not run and has no signal events; null on failure.
QXZERTAQOR_EXPORT qxzertaQOR_TimingSource* qxzertaQOR_createTimingSource(qxzertaQOR_Task* task, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return nullptr;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kCreateArgumentLine))) return nullptr;
    if (!taskArg.make(status, QX_HERE)) return nullptr;
    if (!taskArg.convert(status, QX_HERE)) return nullptr;
    static const qxzertaQOR::tTimingSourceCreationPlaces places{
        qxerr::placeAt(kFile, kNoFrameworkTaskLine),  // noFrameworkTask
        qxerr::placeAt(kFile, kNoStateObjectLine),  // noStateObject
        qxerr::placeAt(kFile, kTaskRunningLine),  // taskRunning
        qxerr::placeAt(kFile, kNoObserverManagerLine),  // noObserverManager
        qxerr::placeAt(kFile, kHasSignalEventsLine),  // hasSignalEvents
        qxerr::placeAt(kFile, kRecordAllocationLine),  // recordAllocation
    };
    return qxzertaQOR::createTimingSource(taskArg.helper(), status, places);
}

// Frees the timing source; its observers stay with the task. Null does nothing.
QXZERTAQOR_EXPORT void qxzertaQOR_destroyTimingSource(qxzertaQOR_TimingSource* timingSource, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TimingSourceHandle timingSourceArg(timingSource);
    if (timingSource == nullptr) return;
    if (!timingSourceArg.make(status, QX_HERE)) return;
    if (!timingSourceArg.convert(status, QX_HERE)) return;
    qxzertaQOR::destroyTimingSource(timingSourceArg.helper(), status);
}

// The action observers are built on and errors go to, replacing any earlier one; not owned.
QXZERTAQOR_EXPORT void qxzertaQOR_setSchedulerAction(qxzertaQOR_TimingSource* timingSource, iSchedulerAction* action, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TimingSourceHandle timingSourceArg(timingSource);
    qxzertaQOR::boundary::HostPointer<iSchedulerAction> actionArg(action);
    if (!timingSourceArg.check(status, qxerr::placeAt(kFile, kSetActionArgumentLine))) return;
    if (!actionArg.check(status, qxerr::placeAt(kFile, kSetActionArgumentLine))) return;
    if (!timingSourceArg.make(status, QX_HERE)) return;
    if (!actionArg.make(status, QX_HERE)) return;
    if (!timingSourceArg.convert(status, QX_HERE)) return;
    if (!actionArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setSchedulerAction(timingSourceArg.helper(), actionArg.helper(), status);
}

// Observes the task's timed-loop signal for the action (environment 2: its alternate); the observer's identifier, or 0.
QXZERTAQOR_EXPORT uint32_t qxzertaQOR_addSignalEventObserver(qxzertaQOR_TimingSource* timingSource, uint32_t environment, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TimingSourceHandle timingSourceArg(timingSource);
    qxzertaQOR::boundary::Value<uint32_t> environmentArg(environment);
    if (!timingSourceArg.check(status, qxerr::placeAt(kFile, kAddObserverArgumentLine))) return 0;
    if (!timingSourceArg.make(status, QX_HERE)) return 0;
    if (!timingSourceArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tSignalEventObserverPlaces places{
        qxerr::placeAt(kFile, kAddWithoutManagerLine),  // noObserverManager
        QX_HERE,  // noSchedulerAction
        QX_HERE,  // observerAllocation
    };
    return qxzertaQOR::addSignalEventObserver(timingSourceArg.helper(), environmentArg.helper(), status, places);
}

// Removes and deletes the observer of the identifier.
QXZERTAQOR_EXPORT void qxzertaQOR_removeSignalEventObserver(qxzertaQOR_TimingSource* timingSource, uint32_t id, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TimingSourceHandle timingSourceArg(timingSource);
    qxzertaQOR::boundary::Value<uint32_t> idArg(id);
    if (!timingSourceArg.check(status, qxerr::placeAt(kFile, kRemoveObserverArgumentLine))) return;
    if (!timingSourceArg.make(status, QX_HERE)) return;
    if (!timingSourceArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tObserverRemovalPlaces places{
        qxerr::placeAt(kFile, kRemoveWithoutManagerLine),  // noObserverManager
    };
    qxzertaQOR::removeSignalEventObserver(timingSourceArg.helper(), idArg.helper(), status, places);
}

// Hands the code and the text (encoding 0: UTF-8 made the active code page; 1: as it is) to the action.
QXZERTAQOR_EXPORT void qxzertaQOR_reportError(qxzertaQOR_TimingSource* timingSource, int32_t code, const char* message, int32_t encoding, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TimingSourceHandle timingSourceArg(timingSource);
    qxzertaQOR::boundary::Value<int32_t> codeArg(code);
    qxzertaQOR::boundary::HostPointer<const char> messageArg(message);
    qxzertaQOR::boundary::Value<int32_t> encodingArg(encoding);
    if (!timingSourceArg.check(status, qxerr::placeAt(kFile, kReportErrorArgumentLine))) return;
    if (!messageArg.check(status, qxerr::placeAt(kFile, kReportErrorArgumentLine))) return;
    if (!timingSourceArg.make(status, QX_HERE)) return;
    if (!messageArg.make(status, QX_HERE)) return;
    if (!timingSourceArg.convert(status, QX_HERE)) return;
    if (!messageArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tTimingSourceReportPlaces places{
        qxerr::placeAt(kFile, kBadEncodingLine),  // badEncoding
        QX_HERE,  // textAllocation
    };
    qxzertaQOR::reportTimingSourceError(timingSourceArg.helper(), codeArg.helper(), messageArg.helper(), encodingArg.helper(), status, places);
}
