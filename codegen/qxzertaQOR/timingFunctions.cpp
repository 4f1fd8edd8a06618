// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/timingFunctions.json
// Sample timing: how and how often a task takes its samples.
#include "qxzertaQOR.h"
#include "qxerr/raise.h"
#include "qxzertaQOR/boundary/adapters.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzrtfu/timingOperations.h"

namespace
{
constexpr const char* kFile = "timingFunctions.cpp";
}

// Burst handshaking with the burst clock coming in at a terminal.
QXZERTAQOR_EXPORT void qxzertaQOR_configureBurstHandshakingTimingImportClock(qxzertaQOR_Task* task, int32_t acquisitionType, uint64_t samplesPerChannel, double rate, const char* clockSource, int32_t clockEdge, int32_t pauseLevel, int32_t readyPolarity, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAcquisitionType, int32_t> acquisitionTypeArg(acquisitionType);
    qxzertaQOR::boundary::Value<uint64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> rateArg(rate);
    qxzertaQOR::boundary::Utf8String clockSourceArg(clockSource);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> clockEdgeArg(clockEdge);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLevel, int32_t> pauseLevelArg(pauseLevel);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tPolarity, int32_t> readyPolarityArg(readyPolarity);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!clockSourceArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!clockSourceArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!clockSourceArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgBurstHandshakingTimingImportClock(taskArg.framework(), acquisitionTypeArg.framework(), samplesPerChannelArg.framework(), rateArg.framework(), clockSourceArg.framework(), clockEdgeArg.framework(), pauseLevelArg.framework(), readyPolarityArg.framework(), frameworkStatus);
    });
}

// Burst handshaking with the burst clock going out at the terminals named.
QXZERTAQOR_EXPORT void qxzertaQOR_configureBurstHandshakingTimingExportClock(qxzertaQOR_Task* task, int32_t acquisitionType, uint64_t samplesPerChannel, double rate, const ArrayViewString* clockOutputs, int32_t clockPolarity, int32_t pauseLevel, int32_t readyPolarity, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAcquisitionType, int32_t> acquisitionTypeArg(acquisitionType);
    qxzertaQOR::boundary::Value<uint64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> rateArg(rate);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringVector> clockOutputsArg(clockOutputs);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tPolarity, int32_t> clockPolarityArg(clockPolarity);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLevel, int32_t> pauseLevelArg(pauseLevel);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tPolarity, int32_t> readyPolarityArg(readyPolarity);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!clockOutputsArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!clockOutputsArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!clockOutputsArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgBurstHandshakingTimingExportClock(taskArg.framework(), acquisitionTypeArg.framework(), samplesPerChannelArg.framework(), rateArg.framework(), clockOutputsArg.framework(), clockPolarityArg.framework(), pauseLevelArg.framework(), readyPolarityArg.framework(), frameworkStatus);
    });
}

// A sample whenever one of the lines rises or falls.
QXZERTAQOR_EXPORT void qxzertaQOR_configureChangeDetectionTiming(qxzertaQOR_Task* task, const ArrayViewString* risingLines, const ArrayViewString* fallingLines, int32_t acquisitionType, uint64_t samplesPerChannel, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringVector> risingLinesArg(risingLines);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringVector> fallingLinesArg(fallingLines);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAcquisitionType, int32_t> acquisitionTypeArg(acquisitionType);
    qxzertaQOR::boundary::Value<uint64_t> samplesPerChannelArg(samplesPerChannel);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!risingLinesArg.check(status, QX_HERE)) return;
    if (!fallingLinesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!risingLinesArg.make(status, QX_HERE)) return;
    if (!fallingLinesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!risingLinesArg.convert(status, QX_HERE)) return;
    if (!fallingLinesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgChangeDetectionTiming(taskArg.framework(), risingLinesArg.framework(), fallingLinesArg.framework(), acquisitionTypeArg.framework(), samplesPerChannelArg.framework(), frameworkStatus);
    });
}

// A sample at each handshake.
QXZERTAQOR_EXPORT void qxzertaQOR_configureHandshakingTiming(qxzertaQOR_Task* task, int32_t acquisitionType, uint64_t samplesPerChannel, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAcquisitionType, int32_t> acquisitionTypeArg(acquisitionType);
    qxzertaQOR::boundary::Value<uint64_t> samplesPerChannelArg(samplesPerChannel);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgHandshakingTiming(taskArg.framework(), acquisitionTypeArg.framework(), samplesPerChannelArg.framework(), frameworkStatus);
    });
}

// Timing the task's channels imply themselves.
QXZERTAQOR_EXPORT void qxzertaQOR_configureImplicitTiming(qxzertaQOR_Task* task, int32_t acquisitionType, uint64_t samplesPerChannel, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAcquisitionType, int32_t> acquisitionTypeArg(acquisitionType);
    qxzertaQOR::boundary::Value<uint64_t> samplesPerChannelArg(samplesPerChannel);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgImplicitTiming(taskArg.framework(), acquisitionTypeArg.framework(), samplesPerChannelArg.framework(), frameworkStatus);
    });
}

// A pipelined sample clock from the source (empty: the onboard clock).
QXZERTAQOR_EXPORT void qxzertaQOR_configurePipelinedSampleClockTiming(qxzertaQOR_Task* task, const char* source, double rate, int32_t activeEdge, int32_t acquisitionType, uint64_t samplesPerChannel, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String sourceArg(source);
    qxzertaQOR::boundary::Value<double> rateArg(rate);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> activeEdgeArg(activeEdge);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAcquisitionType, int32_t> acquisitionTypeArg(acquisitionType);
    qxzertaQOR::boundary::Value<uint64_t> samplesPerChannelArg(samplesPerChannel);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!sourceArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!sourceArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!sourceArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgPipelinedSampClkTiming(taskArg.framework(), sourceArg.framework(), rateArg.framework(), activeEdgeArg.framework(), acquisitionTypeArg.framework(), samplesPerChannelArg.framework(), frameworkStatus);
    });
}

// A sample clock from the source (empty: the onboard clock).
QXZERTAQOR_EXPORT void qxzertaQOR_configureSampleClockTiming(qxzertaQOR_Task* task, const char* source, double rate, int32_t activeEdge, int32_t acquisitionType, uint64_t samplesPerChannel, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String sourceArg(source);
    qxzertaQOR::boundary::Value<double> rateArg(rate);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> activeEdgeArg(activeEdge);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAcquisitionType, int32_t> acquisitionTypeArg(acquisitionType);
    qxzertaQOR::boundary::Value<uint64_t> samplesPerChannelArg(samplesPerChannel);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!sourceArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!sourceArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!sourceArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgSampClkTiming(taskArg.framework(), sourceArg.framework(), rateArg.framework(), activeEdgeArg.framework(), acquisitionTypeArg.framework(), samplesPerChannelArg.framework(), frameworkStatus);
    });
}
