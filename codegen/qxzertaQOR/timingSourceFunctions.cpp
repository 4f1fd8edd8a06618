// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/timingSourceFunctions.json
// Timing-source configuration: the signal a timed loop on the task follows.
#include "qxzertaQOR.h"
#include "qxerr/raise.h"
#include "qxzertaQOR/boundary/adapters.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzrtfu/timingSourceOperations.h"

namespace
{
constexpr const char* kFile = "timingSourceFunctions.cpp";
// The lines these raise places report are fixed: hosts rely on them.
constexpr uint32_t kSignalFromTaskArgumentLine = 38;
constexpr uint32_t kSignalFromTaskAllocationLine = 46;
constexpr uint32_t kFrequencyArgumentLine = 74;
constexpr uint32_t kFrequencyAllocationLine = 82;
constexpr uint32_t kCounterArgumentLine = 111;
constexpr uint32_t kCounterAllocationLine = 119;
constexpr uint32_t kChangeDetectionArgumentLine = 148;
constexpr uint32_t kChangeDetectionAllocationLine = 156;
}

// The timed loop follows the signal `signal` of the task at the terminal named.
QXZERTAQOR_EXPORT void qxzertaQOR_configureTimingSourceSignalFromTask(qxzertaQOR_Task* task, const char* source, uint32_t signal, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String sourceArg(source);
    qxzertaQOR::boundary::Value<uint32_t> signalArg(signal);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kSignalFromTaskArgumentLine))) return;
    if (!sourceArg.check(status, qxerr::placeAt(kFile, kSignalFromTaskArgumentLine))) return;
    if (!taskArg.make(status, qxerr::placeAt(kFile, kSignalFromTaskAllocationLine))) return;
    if (!sourceArg.make(status, qxerr::placeAt(kFile, kSignalFromTaskAllocationLine))) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!sourceArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::configureTimingSourceSignalFromTask(taskArg.framework(), sourceArg.framework(), signalArg.framework(), frameworkStatus);
    });
}

// The timed loop follows a clock of the frequency the counter named makes.
QXZERTAQOR_EXPORT void qxzertaQOR_configureTimingSourceFrequency(qxzertaQOR_Task* task, const char* source, uint32_t signal, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String sourceArg(source);
    qxzertaQOR::boundary::Value<uint32_t> signalArg(signal);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kFrequencyArgumentLine))) return;
    if (!sourceArg.check(status, qxerr::placeAt(kFile, kFrequencyArgumentLine))) return;
    if (!taskArg.make(status, qxerr::placeAt(kFile, kFrequencyAllocationLine))) return;
    if (!sourceArg.make(status, qxerr::placeAt(kFile, kFrequencyAllocationLine))) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!sourceArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::configureTimingSourceFrequency(taskArg.framework(), sourceArg.framework(), signalArg.framework(), frameworkStatus);
    });
}

// The timed loop follows digital edges counted by the counter named; `value` is the framework's.
QXZERTAQOR_EXPORT void qxzertaQOR_configureTimingSourceDigitalEdgeUsingCounter(qxzertaQOR_Task* task, const char* source, uint32_t signal, uint32_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String sourceArg(source);
    qxzertaQOR::boundary::Value<uint32_t> signalArg(signal);
    qxzertaQOR::boundary::Value<uint32_t> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kCounterArgumentLine))) return;
    if (!sourceArg.check(status, qxerr::placeAt(kFile, kCounterArgumentLine))) return;
    if (!taskArg.make(status, qxerr::placeAt(kFile, kCounterAllocationLine))) return;
    if (!sourceArg.make(status, qxerr::placeAt(kFile, kCounterAllocationLine))) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!sourceArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::configureTimingSourceDigitalEdgeUsingCounter(taskArg.framework(), sourceArg.framework(), signalArg.framework(), valueArg.framework(), frameworkStatus);
    });
}

// The timed loop follows changes of the lines named.
QXZERTAQOR_EXPORT void qxzertaQOR_configureTimingSourceDigitalChangeDetection(qxzertaQOR_Task* task, const char* source, uint32_t signal, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String sourceArg(source);
    qxzertaQOR::boundary::Value<uint32_t> signalArg(signal);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kChangeDetectionArgumentLine))) return;
    if (!sourceArg.check(status, qxerr::placeAt(kFile, kChangeDetectionArgumentLine))) return;
    if (!taskArg.make(status, qxerr::placeAt(kFile, kChangeDetectionAllocationLine))) return;
    if (!sourceArg.make(status, qxerr::placeAt(kFile, kChangeDetectionAllocationLine))) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!sourceArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::configureTimingSourceDigitalChangeDetection(taskArg.framework(), sourceArg.framework(), signalArg.framework(), frameworkStatus);
    });
}
