// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/eventFunctions.json
// Events: register the host's every-N-samples, done and signal callbacks with a task, and unregister them.
#include "qxzertaQOR.h"
#include "qxerr/raise.h"
#include "qxzertaQOR/boundary/adapters.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzertaQOR/eventRegistration.h"

namespace
{
constexpr const char* kFile = "eventFunctions.cpp";
// The lines these raise places report are fixed: hosts rely on them.
constexpr uint32_t kEveryNSamplesArgumentLine = 46;
constexpr uint32_t kBadEventTypeLine = 77;
constexpr uint32_t kDoneArgumentLine = 112;
constexpr uint32_t kSignalArgumentLine = 160;
constexpr uint32_t kUnregisterArgumentLine = 207;
}

// Calls back every N samples per channel acquired into (0x3124) or transferred from (0x3125) the buffer; the handle, or 0.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_registerEveryNSamplesEvent(qxzertaQOR_Task* task, uint32_t eventType, uint32_t samples, uint8_t options, iEveryNSamplesEventCallback* callback, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<uint32_t> eventTypeArg(eventType);
    qxzertaQOR::boundary::Value<uint32_t> samplesArg(samples);
    qxzertaQOR::boundary::FlagByte optionsArg(options);
    qxzertaQOR::boundary::HostPointer<iEveryNSamplesEventCallback> callbackArg(callback);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kEveryNSamplesArgumentLine))) return 0;
    if (!callbackArg.check(status, qxerr::placeAt(kFile, kEveryNSamplesArgumentLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!callbackArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!callbackArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEventRegistrationPlaces places{
        qxerr::placeAt(kFile, kBadEventTypeLine),  // badEventType
        QX_HERE,  // handleZero
    };
    return qxzertaQOR::registerEveryNSamplesCallback(taskArg.helper(), eventTypeArg.helper(), samplesArg.helper(), optionsArg.helper(), callbackArg.helper(), status, places);
}

// Calls back once when the task is done; the handle, or 0.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_registerDoneEvent(qxzertaQOR_Task* task, uint8_t options, iDoneEventCallback* callback, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::FlagByte optionsArg(options);
    qxzertaQOR::boundary::HostPointer<iDoneEventCallback> callbackArg(callback);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kDoneArgumentLine))) return 0;
    if (!callbackArg.check(status, qxerr::placeAt(kFile, kDoneArgumentLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!callbackArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!callbackArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEventRegistrationPlaces places{
        qxerr::placeAt(kFile, kBadEventTypeLine),  // badEventType
        QX_HERE,  // handleZero
    };
    return qxzertaQOR::registerDoneCallback(taskArg.helper(), optionsArg.helper(), callbackArg.helper(), status, places);
}

// Calls back whenever the signal occurs; the handle, or 0.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_registerSignalEvent(qxzertaQOR_Task* task, int32_t signalID, uint8_t options, iSignalEventCallback* callback, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> signalIDArg(signalID);
    qxzertaQOR::boundary::FlagByte optionsArg(options);
    qxzertaQOR::boundary::HostPointer<iSignalEventCallback> callbackArg(callback);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kSignalArgumentLine))) return 0;
    if (!callbackArg.check(status, qxerr::placeAt(kFile, kSignalArgumentLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!callbackArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!callbackArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEventRegistrationPlaces places{
        qxerr::placeAt(kFile, kBadEventTypeLine),  // badEventType
        QX_HERE,  // handleZero
    };
    return qxzertaQOR::registerSignalCallback(taskArg.helper(), signalIDArg.helper(), optionsArg.helper(), callbackArg.helper(), status, places);
}

// Ends the registration of the handle; it is forgotten even when the framework then fails.
QXZERTAQOR_EXPORT void qxzertaQOR_unregisterEvent(qxzertaQOR_Task* task, uint64_t handle, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::RegistrationHandle handleArg(handle);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kUnregisterArgumentLine))) return;
    if (!handleArg.check(status, qxerr::placeAt(kFile, kUnregisterArgumentLine))) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::unregisterEventHandle(taskArg.helper(), handleArg.helper(), status);
}
