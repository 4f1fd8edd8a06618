// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/triggerFunctions.json
// Triggers: configure or disable a task's start and reference triggers.
#include "qxzertaQOR.h"
#include "qxerr/raise.h"
#include "qxzertaQOR/boundary/adapters.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzertaQOR/multiEdgeTrigger.h"
#include "qxzrtfu/triggerOperations.h"

namespace
{
constexpr const char* kFile = "triggerFunctions.cpp";
}

// A reference trigger when the analog source crosses the level on the slope.
QXZERTAQOR_EXPORT void qxzertaQOR_configureAnalogEdgeReferenceTrigger(qxzertaQOR_Task* task, const char* source, int32_t slope, double level, uint32_t pretriggerSamples, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String sourceArg(source);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tSlope, int32_t> slopeArg(slope);
    qxzertaQOR::boundary::Value<double> levelArg(level);
    qxzertaQOR::boundary::Value<uint32_t> pretriggerSamplesArg(pretriggerSamples);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!sourceArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!sourceArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!sourceArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgAnlgEdgeRefTrig(taskArg.framework(), sourceArg.framework(), slopeArg.framework(), levelArg.framework(), pretriggerSamplesArg.framework(), frameworkStatus);
    });
}

// A start trigger when the analog source crosses the level on the slope.
QXZERTAQOR_EXPORT void qxzertaQOR_configureAnalogEdgeStartTrigger(qxzertaQOR_Task* task, const char* source, int32_t slope, double level, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String sourceArg(source);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tSlope, int32_t> slopeArg(slope);
    qxzertaQOR::boundary::Value<double> levelArg(level);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!sourceArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!sourceArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!sourceArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgAnlgEdgeStartTrig(taskArg.framework(), sourceArg.framework(), slopeArg.framework(), levelArg.framework(), frameworkStatus);
    });
}

// A reference trigger on several analog sources, a slope and a level for each entry of the sources; each entry's slope and level go to every name it denotes.
QXZERTAQOR_EXPORT void qxzertaQOR_configureAnalogMultiEdgeReferenceTrigger(qxzertaQOR_Task* task, const ArrayViewString* sources, const ArrayViewI32* slopes, const ArrayViewF64* levels, uint32_t pretriggerSamples, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringVector> sourcesArg(sources);
    qxzertaQOR::boundary::NumericView<int32_t> slopesArg(slopes);
    qxzertaQOR::boundary::NumericView<double> levelsArg(levels);
    qxzertaQOR::boundary::Value<uint32_t> pretriggerSamplesArg(pretriggerSamples);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!sourcesArg.check(status, QX_HERE)) return;
    if (!slopesArg.check(status, QX_HERE)) return;
    if (!levelsArg.check(status, QX_HERE)) return;
    if (!qxzertaQOR::slopesAndLevelsCoverSources(sources, slopes, levels, status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!sourcesArg.make(status, QX_HERE)) return;
    if (!slopesArg.make(status, QX_HERE)) return;
    if (!levelsArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!sourcesArg.convert(status, QX_HERE)) return;
    if (!slopesArg.convert(status, QX_HERE)) return;
    if (!levelsArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tMultiEdgePlaces places{
        QX_HERE,  // joinedMemory
        QX_HERE,  // expandedMemory
        QX_HERE,  // appendedMemory
    };
    qxzertaQOR::configureAnalogMultiEdgeTrigger(taskArg.helper(), sourcesArg.helper(), slopesArg.helper(), levelsArg.helper(), pretriggerSamplesArg.helper(), status, places);
}

// A start trigger on several analog sources, a slope and a level for each entry of the sources; each entry's slope and level go to every name it denotes.
QXZERTAQOR_EXPORT void qxzertaQOR_configureAnalogMultiEdgeStartTrigger(qxzertaQOR_Task* task, const ArrayViewString* sources, const ArrayViewI32* slopes, const ArrayViewF64* levels, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringVector> sourcesArg(sources);
    qxzertaQOR::boundary::NumericView<int32_t> slopesArg(slopes);
    qxzertaQOR::boundary::NumericView<double> levelsArg(levels);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!sourcesArg.check(status, QX_HERE)) return;
    if (!slopesArg.check(status, QX_HERE)) return;
    if (!levelsArg.check(status, QX_HERE)) return;
    if (!qxzertaQOR::slopesAndLevelsCoverSources(sources, slopes, levels, status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!sourcesArg.make(status, QX_HERE)) return;
    if (!slopesArg.make(status, QX_HERE)) return;
    if (!levelsArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!sourcesArg.convert(status, QX_HERE)) return;
    if (!slopesArg.convert(status, QX_HERE)) return;
    if (!levelsArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tMultiEdgePlaces places{
        QX_HERE,  // joinedMemory
        QX_HERE,  // expandedMemory
        QX_HERE,  // appendedMemory
    };
    qxzertaQOR::configureAnalogMultiEdgeTrigger(taskArg.helper(), sourcesArg.helper(), slopesArg.helper(), levelsArg.helper(), status, places);
}

// A reference trigger when the analog source meets the window's condition.
QXZERTAQOR_EXPORT void qxzertaQOR_configureAnalogWindowReferenceTrigger(qxzertaQOR_Task* task, const char* source, int32_t condition, double windowTop, double windowBottom, uint32_t pretriggerSamples, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String sourceArg(source);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tWindowTriggerCondition1, int32_t> conditionArg(condition);
    qxzertaQOR::boundary::Value<double> windowTopArg(windowTop);
    qxzertaQOR::boundary::Value<double> windowBottomArg(windowBottom);
    qxzertaQOR::boundary::Value<uint32_t> pretriggerSamplesArg(pretriggerSamples);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!sourceArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!sourceArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!sourceArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgAnlgWindowRefTrig(taskArg.framework(), sourceArg.framework(), conditionArg.framework(), windowTopArg.framework(), windowBottomArg.framework(), pretriggerSamplesArg.framework(), frameworkStatus);
    });
}

// A start trigger when the analog source meets the window's condition.
QXZERTAQOR_EXPORT void qxzertaQOR_configureAnalogWindowStartTrigger(qxzertaQOR_Task* task, const char* source, int32_t condition, double windowTop, double windowBottom, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String sourceArg(source);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tWindowTriggerCondition1, int32_t> conditionArg(condition);
    qxzertaQOR::boundary::Value<double> windowTopArg(windowTop);
    qxzertaQOR::boundary::Value<double> windowBottomArg(windowBottom);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!sourceArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!sourceArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!sourceArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgAnlgWindowStartTrig(taskArg.framework(), sourceArg.framework(), conditionArg.framework(), windowTopArg.framework(), windowBottomArg.framework(), frameworkStatus);
    });
}

// A reference trigger on the edge of a digital source.
QXZERTAQOR_EXPORT void qxzertaQOR_configureDigitalEdgeReferenceTrigger(qxzertaQOR_Task* task, const char* source, int32_t edge, uint32_t pretriggerSamples, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String sourceArg(source);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> edgeArg(edge);
    qxzertaQOR::boundary::Value<uint32_t> pretriggerSamplesArg(pretriggerSamples);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!sourceArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!sourceArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!sourceArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgDigEdgeRefTrig(taskArg.framework(), sourceArg.framework(), edgeArg.framework(), pretriggerSamplesArg.framework(), frameworkStatus);
    });
}

// A start trigger on the edge of a digital source.
QXZERTAQOR_EXPORT void qxzertaQOR_configureDigitalEdgeStartTrigger(qxzertaQOR_Task* task, const char* source, int32_t edge, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String sourceArg(source);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> edgeArg(edge);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!sourceArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!sourceArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!sourceArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgDigEdgeStartTrig(taskArg.framework(), sourceArg.framework(), edgeArg.framework(), frameworkStatus);
    });
}

// A reference trigger when the lines match, or stop matching, the pattern.
QXZERTAQOR_EXPORT void qxzertaQOR_configureDigitalPatternReferenceTrigger(qxzertaQOR_Task* task, const ArrayViewString* lines, const char* pattern, int32_t when, uint32_t pretriggerSamples, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringVector> linesArg(lines);
    qxzertaQOR::boundary::Utf8String patternArg(pattern);
    qxzertaQOR::boundary::Value<int32_t> whenArg(when);
    qxzertaQOR::boundary::Value<uint32_t> pretriggerSamplesArg(pretriggerSamples);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!linesArg.check(status, QX_HERE)) return;
    if (!patternArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!linesArg.make(status, QX_HERE)) return;
    if (!patternArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!linesArg.convert(status, QX_HERE)) return;
    if (!patternArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgDigPatternRefTrig(taskArg.framework(), linesArg.framework(), patternArg.framework(), whenArg.framework(), pretriggerSamplesArg.framework(), frameworkStatus);
    });
}

// A start trigger when the lines match, or stop matching, the pattern.
QXZERTAQOR_EXPORT void qxzertaQOR_configureDigitalPatternStartTrigger(qxzertaQOR_Task* task, const ArrayViewString* lines, const char* pattern, int32_t when, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringVector> linesArg(lines);
    qxzertaQOR::boundary::Utf8String patternArg(pattern);
    qxzertaQOR::boundary::Value<int32_t> whenArg(when);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!linesArg.check(status, QX_HERE)) return;
    if (!patternArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!linesArg.make(status, QX_HERE)) return;
    if (!patternArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!linesArg.convert(status, QX_HERE)) return;
    if (!patternArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgDigPatternStartTrig(taskArg.framework(), linesArg.framework(), patternArg.framework(), whenArg.framework(), frameworkStatus);
    });
}

// A start trigger at a time of the timescale; the host's sixteen bytes pass as they are.
QXZERTAQOR_EXPORT void qxzertaQOR_configureTimeStartTrigger(qxzertaQOR_Task* task, const qxzertaQOR_AbsoluteTime* when, int32_t timescale, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::TimeInput whenArg(when);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimescale, int32_t> timescaleArg(timescale);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!whenArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!whenArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!whenArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICfgTimeStartTrig(taskArg.framework(), whenArg.framework(), timescaleArg.framework(), frameworkStatus);
    });
}

// Takes the reference trigger away.
QXZERTAQOR_EXPORT void qxzertaQOR_disableReferenceTrigger(qxzertaQOR_Task* task, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIDisableRefTrig(taskArg.framework(), frameworkStatus);
    });
}

// Takes the start trigger away.
QXZERTAQOR_EXPORT void qxzertaQOR_disableStartTrigger(qxzertaQOR_Task* task, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIDisableStartTrig(taskArg.framework(), frameworkStatus);
    });
}
