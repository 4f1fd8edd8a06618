// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/createChannelFunctions.json
// Channel creators, each adding channels to the task through its framework operation and handing back their names; the rollback of failed creations; cold-junction parameters; custom waveform attributes.
#include "qxzertaQOR.h"
#include "qxerr/raise.h"
#include "qxzertaQOR/boundary/adapters.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzertaQOR/customWaveformAttributes.h"
#include "qxzrtfu/channelCreation.h"
#include "qxzrtfu/channelManagement.h"

namespace
{
constexpr const char* kFile = "createChannelFunctions.cpp";
}

// Channels of any type; the first two strings reach the framework swapped.
QXZERTAQOR_EXPORT void qxzertaQOR_createChannel(qxzertaQOR_Task* task, const char* first, const char* second, int32_t measurement, int32_t channelType, int32_t lineGrouping, const char* scaleName, ItemAdderString* names, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String firstArg(first);
    qxzertaQOR::boundary::Utf8String secondArg(second);
    qxzertaQOR::boundary::Value<int32_t> measurementArg(measurement);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tChannelType, int32_t> channelTypeArg(channelType);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLineGrouping, int32_t> lineGroupingArg(lineGrouping);
    qxzertaQOR::boundary::Utf8String scaleNameArg(scaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> namesArg(names);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!firstArg.check(status, QX_HERE)) return;
    if (!secondArg.check(status, QX_HERE)) return;
    if (!scaleNameArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!firstArg.make(status, QX_HERE)) return;
    if (!secondArg.make(status, QX_HERE)) return;
    if (!scaleNameArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!firstArg.convert(status, QX_HERE)) return;
    if (!secondArg.convert(status, QX_HERE)) return;
    if (!scaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateChannel(taskArg.framework(), secondArg.framework(), firstArg.framework(), measurementArg.framework(), channelTypeArg.framework(), lineGroupingArg.framework(), scaleNameArg.framework(), namesArg.framework(), frameworkStatus);
    });
    namesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIAccel4WireDCVoltageChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, double arg8, int32_t arg9, int32_t arg10, double arg11, uint8_t arg12, const char* arg13, ItemAdderString* arg14, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAccelUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAccelSensitivityUnits, int32_t> arg9Arg(arg9);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg10Arg(arg10);
    qxzertaQOR::boundary::Value<double> arg11Arg(arg11);
    qxzertaQOR::boundary::FlagByte arg12Arg(arg12);
    qxzertaQOR::boundary::Utf8String arg13Arg(arg13);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg14Arg(arg14);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg13Arg.check(status, QX_HERE)) return;
    if (!arg14Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg13Arg.make(status, QX_HERE)) return;
    if (!arg14Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg13Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIAccel4WireDCVoltageChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), frameworkStatus);
    });
    arg14Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIAccelChargeChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, double arg8, int32_t arg9, const char* arg10, ItemAdderString* arg11, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAccelUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAccelChargeSensitivityUnits, int32_t> arg9Arg(arg9);
    qxzertaQOR::boundary::Utf8String arg10Arg(arg10);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg11Arg(arg11);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg10Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIAccelChargeChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), frameworkStatus);
    });
    arg11Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIChargeChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, const char* arg8, ItemAdderString* arg9, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tChargeUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Utf8String arg8Arg(arg8);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg9Arg(arg9);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg8Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg8Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg8Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIChargeChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), frameworkStatus);
    });
    arg9Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIVoltageChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, const char* arg8, ItemAdderString* arg9, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVoltageUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Utf8String arg8Arg(arg8);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg9Arg(arg9);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg8Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg8Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg8Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIVoltageChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), frameworkStatus);
    });
    arg9Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAICurrentChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, int32_t arg8, double arg9, const char* arg10, ItemAdderString* arg11, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCurrentUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCurrentShuntResistorLocation, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Utf8String arg10Arg(arg10);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg11Arg(arg11);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg10Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAICurrentChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), frameworkStatus);
    });
    arg11Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIVoltageRMSChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, const char* arg8, ItemAdderString* arg9, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVoltageUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Utf8String arg8Arg(arg8);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg9Arg(arg9);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg8Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg8Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg8Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIVoltageRMSChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), frameworkStatus);
    });
    arg9Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAICurrentRMSChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, int32_t arg8, double arg9, const char* arg10, ItemAdderString* arg11, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCurrentUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCurrentShuntResistorLocation, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Utf8String arg10Arg(arg10);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg11Arg(arg11);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg10Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAICurrentRMSChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), frameworkStatus);
    });
    arg11Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIThrmcplChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, const char* arg10, ItemAdderString* arg11, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tThermocoupleType, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCJCSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Utf8String arg10Arg(arg10);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg11Arg(arg11);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg10Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIThrmcplChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), frameworkStatus);
    });
    arg11Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIRTDChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, int32_t arg9, double arg10, double arg11, ItemAdderString* arg12, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tRTDType, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::Value<double> arg11Arg(arg11);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg12Arg(arg12);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIRTDChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), frameworkStatus);
    });
    arg12Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIThrmstrChannelIex(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, double arg10, double arg11, double arg12, ItemAdderString* arg13, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::Value<double> arg11Arg(arg11);
    qxzertaQOR::boundary::Value<double> arg12Arg(arg12);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg13Arg(arg13);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg13Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg13Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIThrmstrChanIex(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), frameworkStatus);
    });
    arg13Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIThrmstrChannelVex(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, double arg10, double arg11, double arg12, double arg13, ItemAdderString* arg14, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::Value<double> arg11Arg(arg11);
    qxzertaQOR::boundary::Value<double> arg12Arg(arg12);
    qxzertaQOR::boundary::Value<double> arg13Arg(arg13);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg14Arg(arg14);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg14Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg14Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIThrmstrChanVex(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), frameworkStatus);
    });
    arg14Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIFreqVoltageChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, double arg7, double arg8, const char* arg9, ItemAdderString* arg10, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tFrequencyUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::Value<double> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::Utf8String arg9Arg(arg9);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg10Arg(arg10);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg9Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIFreqVoltageChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), frameworkStatus);
    });
    arg10Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIResistanceChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, const char* arg10, ItemAdderString* arg11, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Utf8String arg10Arg(arg10);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg11Arg(arg11);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg10Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIResistanceChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), frameworkStatus);
    });
    arg11Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIStrainGageChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, double arg8, double arg9, int32_t arg10, double arg11, double arg12, double arg13, double arg14, const char* arg15, ItemAdderString* arg16, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tStrainUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tStrainGageBridgeType, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg10Arg(arg10);
    qxzertaQOR::boundary::Value<double> arg11Arg(arg11);
    qxzertaQOR::boundary::Value<double> arg12Arg(arg12);
    qxzertaQOR::boundary::Value<double> arg13Arg(arg13);
    qxzertaQOR::boundary::Value<double> arg14Arg(arg14);
    qxzertaQOR::boundary::Utf8String arg15Arg(arg15);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg16Arg(arg16);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg15Arg.check(status, QX_HERE)) return;
    if (!arg16Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg15Arg.make(status, QX_HERE)) return;
    if (!arg16Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg15Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIStrainGageChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), arg15Arg.framework(), arg16Arg.framework(), frameworkStatus);
    });
    arg16Arg.handBack(status);
}

// Rosette strain gage channels: no localized-string callback, and the channels' gages as a second list.
QXZERTAQOR_EXPORT void qxzertaQOR_createAIRosetteStrainGageChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, double arg7, const ArrayViewI32* arg8, int32_t arg9, double arg10, int32_t arg11, double arg12, double arg13, double arg14, double arg15, ItemAdderString* arg16, ItemAdderString* arg17, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tStrainGageRosetteType, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::Value<double> arg7Arg(arg7);
    qxzertaQOR::boundary::NumericView<nQXZRTA100::tStrainGageRosetteMeasurementType, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tStrainGageBridgeType, int32_t> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg11Arg(arg11);
    qxzertaQOR::boundary::Value<double> arg12Arg(arg12);
    qxzertaQOR::boundary::Value<double> arg13Arg(arg13);
    qxzertaQOR::boundary::Value<double> arg14Arg(arg14);
    qxzertaQOR::boundary::Value<double> arg15Arg(arg15);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg16Arg(arg16);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg17Arg(arg17);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg8Arg.check(status, QX_HERE)) return;
    if (!arg16Arg.check(status, QX_HERE)) return;
    if (!arg17Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg8Arg.make(status, QX_HERE)) return;
    if (!arg16Arg.make(status, QX_HERE)) return;
    if (!arg17Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg8Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIRosetteStrainGageChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), arg15Arg.framework(), nullptr, arg16Arg.framework(), arg17Arg.framework(), frameworkStatus);
    });
    arg16Arg.handBack(status);
    arg17Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIForceBridgeTwoPointLinChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, double arg10, double arg11, double arg12, int32_t arg13, double arg14, double arg15, int32_t arg16, const char* arg17, ItemAdderString* arg18, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tForceUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::Value<double> arg11Arg(arg11);
    qxzertaQOR::boundary::Value<double> arg12Arg(arg12);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> arg13Arg(arg13);
    qxzertaQOR::boundary::Value<double> arg14Arg(arg14);
    qxzertaQOR::boundary::Value<double> arg15Arg(arg15);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> arg16Arg(arg16);
    qxzertaQOR::boundary::Utf8String arg17Arg(arg17);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg18Arg(arg18);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg17Arg.check(status, QX_HERE)) return;
    if (!arg18Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg17Arg.make(status, QX_HERE)) return;
    if (!arg18Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg17Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIForceBridgeTwoPointLinChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), arg15Arg.framework(), arg16Arg.framework(), arg17Arg.framework(), arg18Arg.framework(), frameworkStatus);
    });
    arg18Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIForceBridgeTableChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, double arg10, const ArrayViewF64* arg11, int32_t arg12, const ArrayViewF64* arg13, int32_t arg14, const char* arg15, ItemAdderString* arg16, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tForceUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::NumericView<double> arg11Arg(arg11);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> arg12Arg(arg12);
    qxzertaQOR::boundary::NumericView<double> arg13Arg(arg13);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> arg14Arg(arg14);
    qxzertaQOR::boundary::Utf8String arg15Arg(arg15);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg16Arg(arg16);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!arg13Arg.check(status, QX_HERE)) return;
    if (!arg15Arg.check(status, QX_HERE)) return;
    if (!arg16Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!arg13Arg.make(status, QX_HERE)) return;
    if (!arg15Arg.make(status, QX_HERE)) return;
    if (!arg16Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg11Arg.convert(status, QX_HERE)) return;
    if (!arg13Arg.convert(status, QX_HERE)) return;
    if (!arg15Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIForceBridgeTableChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), arg15Arg.framework(), arg16Arg.framework(), frameworkStatus);
    });
    arg16Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIForceBridgePolynomialChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, double arg10, const ArrayViewF64* arg11, const ArrayViewF64* arg12, int32_t arg13, int32_t arg14, const char* arg15, ItemAdderString* arg16, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tForceUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::NumericView<double> arg11Arg(arg11);
    qxzertaQOR::boundary::NumericView<double> arg12Arg(arg12);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> arg13Arg(arg13);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> arg14Arg(arg14);
    qxzertaQOR::boundary::Utf8String arg15Arg(arg15);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg16Arg(arg16);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!arg15Arg.check(status, QX_HERE)) return;
    if (!arg16Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!arg15Arg.make(status, QX_HERE)) return;
    if (!arg16Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg11Arg.convert(status, QX_HERE)) return;
    if (!arg12Arg.convert(status, QX_HERE)) return;
    if (!arg15Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIForceBridgePolynomialChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), arg15Arg.framework(), arg16Arg.framework(), frameworkStatus);
    });
    arg16Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIPressureBridgeTwoPointLinChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, double arg10, double arg11, double arg12, int32_t arg13, double arg14, double arg15, int32_t arg16, const char* arg17, ItemAdderString* arg18, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tPressureUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::Value<double> arg11Arg(arg11);
    qxzertaQOR::boundary::Value<double> arg12Arg(arg12);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> arg13Arg(arg13);
    qxzertaQOR::boundary::Value<double> arg14Arg(arg14);
    qxzertaQOR::boundary::Value<double> arg15Arg(arg15);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> arg16Arg(arg16);
    qxzertaQOR::boundary::Utf8String arg17Arg(arg17);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg18Arg(arg18);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg17Arg.check(status, QX_HERE)) return;
    if (!arg18Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg17Arg.make(status, QX_HERE)) return;
    if (!arg18Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg17Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIPressureBridgeTwoPointLinChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), arg15Arg.framework(), arg16Arg.framework(), arg17Arg.framework(), arg18Arg.framework(), frameworkStatus);
    });
    arg18Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIPressureBridgeTableChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, double arg10, const ArrayViewF64* arg11, int32_t arg12, const ArrayViewF64* arg13, int32_t arg14, const char* arg15, ItemAdderString* arg16, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tPressureUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::NumericView<double> arg11Arg(arg11);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> arg12Arg(arg12);
    qxzertaQOR::boundary::NumericView<double> arg13Arg(arg13);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> arg14Arg(arg14);
    qxzertaQOR::boundary::Utf8String arg15Arg(arg15);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg16Arg(arg16);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!arg13Arg.check(status, QX_HERE)) return;
    if (!arg15Arg.check(status, QX_HERE)) return;
    if (!arg16Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!arg13Arg.make(status, QX_HERE)) return;
    if (!arg15Arg.make(status, QX_HERE)) return;
    if (!arg16Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg11Arg.convert(status, QX_HERE)) return;
    if (!arg13Arg.convert(status, QX_HERE)) return;
    if (!arg15Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIPressureBridgeTableChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), arg15Arg.framework(), arg16Arg.framework(), frameworkStatus);
    });
    arg16Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIPressureBridgePolynomialChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, double arg10, const ArrayViewF64* arg11, const ArrayViewF64* arg12, int32_t arg13, int32_t arg14, const char* arg15, ItemAdderString* arg16, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tPressureUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::NumericView<double> arg11Arg(arg11);
    qxzertaQOR::boundary::NumericView<double> arg12Arg(arg12);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> arg13Arg(arg13);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> arg14Arg(arg14);
    qxzertaQOR::boundary::Utf8String arg15Arg(arg15);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg16Arg(arg16);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!arg15Arg.check(status, QX_HERE)) return;
    if (!arg16Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!arg15Arg.make(status, QX_HERE)) return;
    if (!arg16Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg11Arg.convert(status, QX_HERE)) return;
    if (!arg12Arg.convert(status, QX_HERE)) return;
    if (!arg15Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIPressureBridgePolynomialChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), arg15Arg.framework(), arg16Arg.framework(), frameworkStatus);
    });
    arg16Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAITorqueBridgeTwoPointLinChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, double arg10, double arg11, double arg12, int32_t arg13, double arg14, double arg15, int32_t arg16, const char* arg17, ItemAdderString* arg18, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTorqueUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::Value<double> arg11Arg(arg11);
    qxzertaQOR::boundary::Value<double> arg12Arg(arg12);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> arg13Arg(arg13);
    qxzertaQOR::boundary::Value<double> arg14Arg(arg14);
    qxzertaQOR::boundary::Value<double> arg15Arg(arg15);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> arg16Arg(arg16);
    qxzertaQOR::boundary::Utf8String arg17Arg(arg17);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg18Arg(arg18);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg17Arg.check(status, QX_HERE)) return;
    if (!arg18Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg17Arg.make(status, QX_HERE)) return;
    if (!arg18Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg17Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAITorqueBridgeTwoPointLinChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), arg15Arg.framework(), arg16Arg.framework(), arg17Arg.framework(), arg18Arg.framework(), frameworkStatus);
    });
    arg18Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAITorqueBridgeTableChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, double arg10, const ArrayViewF64* arg11, int32_t arg12, const ArrayViewF64* arg13, int32_t arg14, const char* arg15, ItemAdderString* arg16, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTorqueUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::NumericView<double> arg11Arg(arg11);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> arg12Arg(arg12);
    qxzertaQOR::boundary::NumericView<double> arg13Arg(arg13);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> arg14Arg(arg14);
    qxzertaQOR::boundary::Utf8String arg15Arg(arg15);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg16Arg(arg16);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!arg13Arg.check(status, QX_HERE)) return;
    if (!arg15Arg.check(status, QX_HERE)) return;
    if (!arg16Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!arg13Arg.make(status, QX_HERE)) return;
    if (!arg15Arg.make(status, QX_HERE)) return;
    if (!arg16Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg11Arg.convert(status, QX_HERE)) return;
    if (!arg13Arg.convert(status, QX_HERE)) return;
    if (!arg15Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAITorqueBridgeTableChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), arg15Arg.framework(), arg16Arg.framework(), frameworkStatus);
    });
    arg16Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAITorqueBridgePolynomialChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, double arg10, const ArrayViewF64* arg11, const ArrayViewF64* arg12, int32_t arg13, int32_t arg14, const char* arg15, ItemAdderString* arg16, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTorqueUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::NumericView<double> arg11Arg(arg11);
    qxzertaQOR::boundary::NumericView<double> arg12Arg(arg12);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> arg13Arg(arg13);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> arg14Arg(arg14);
    qxzertaQOR::boundary::Utf8String arg15Arg(arg15);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg16Arg(arg16);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!arg15Arg.check(status, QX_HERE)) return;
    if (!arg16Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!arg15Arg.make(status, QX_HERE)) return;
    if (!arg16Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg11Arg.convert(status, QX_HERE)) return;
    if (!arg12Arg.convert(status, QX_HERE)) return;
    if (!arg15Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAITorqueBridgePolynomialChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), arg15Arg.framework(), arg16Arg.framework(), frameworkStatus);
    });
    arg16Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIVoltageChannelWithExcit(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, int32_t arg8, int32_t arg9, double arg10, uint8_t arg11, const char* arg12, ItemAdderString* arg13, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVoltageUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::FlagByte arg11Arg(arg11);
    qxzertaQOR::boundary::Utf8String arg12Arg(arg12);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg13Arg(arg13);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!arg13Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!arg13Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg12Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIVoltageChanWithExcit(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), frameworkStatus);
    });
    arg13Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIBridgeChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, double arg10, const char* arg11, ItemAdderString* arg12, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::Utf8String arg11Arg(arg11);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg12Arg(arg12);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg11Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIBridgeChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), frameworkStatus);
    });
    arg12Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAITempBuiltInSensorChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, ItemAdderString* arg5, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg5Arg(arg5);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg5Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg5Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAITempBuiltInSensorChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), frameworkStatus);
    });
    arg5Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIPosLVDTChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, double arg7, int32_t arg8, int32_t arg9, double arg10, double arg11, int32_t arg12, const char* arg13, ItemAdderString* arg14, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLengthUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::Value<double> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLVDTSensitivityUnits, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::Value<double> arg11Arg(arg11);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tACExcitWireMode, int32_t> arg12Arg(arg12);
    qxzertaQOR::boundary::Utf8String arg13Arg(arg13);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg14Arg(arg14);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg13Arg.check(status, QX_HERE)) return;
    if (!arg14Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg13Arg.make(status, QX_HERE)) return;
    if (!arg14Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg13Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIPosLVDTChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), frameworkStatus);
    });
    arg14Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIPosRVDTChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, double arg7, int32_t arg8, int32_t arg9, double arg10, double arg11, int32_t arg12, const char* arg13, ItemAdderString* arg14, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAngleUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::Value<double> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tRVDTSensitivityUnits, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::Value<double> arg11Arg(arg11);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tACExcitWireMode, int32_t> arg12Arg(arg12);
    qxzertaQOR::boundary::Utf8String arg13Arg(arg13);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg14Arg(arg14);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg13Arg.check(status, QX_HERE)) return;
    if (!arg14Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg13Arg.make(status, QX_HERE)) return;
    if (!arg14Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg13Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIPosRVDTChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), arg14Arg.framework(), frameworkStatus);
    });
    arg14Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIPosEddyCurrProxProbeChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, double arg7, int32_t arg8, const char* arg9, ItemAdderString* arg10, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLengthUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::Value<double> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEddyCurrentProxProbeSensitivityUnits, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Utf8String arg9Arg(arg9);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg10Arg(arg10);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg9Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIPosEddyCurrProxProbeChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), frameworkStatus);
    });
    arg10Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIAccelChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, double arg8, int32_t arg9, int32_t arg10, double arg11, const char* arg12, ItemAdderString* arg13, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAccelUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAccelSensitivityUnits, int32_t> arg9Arg(arg9);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg10Arg(arg10);
    qxzertaQOR::boundary::Value<double> arg11Arg(arg11);
    qxzertaQOR::boundary::Utf8String arg12Arg(arg12);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg13Arg(arg13);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!arg13Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!arg13Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg12Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIAccelChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), frameworkStatus);
    });
    arg13Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIVelocityIEPEChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, double arg8, int32_t arg9, int32_t arg10, double arg11, const char* arg12, ItemAdderString* arg13, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVelocityUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVelocityIEPESensorSensitivityUnits, int32_t> arg9Arg(arg9);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg10Arg(arg10);
    qxzertaQOR::boundary::Value<double> arg11Arg(arg11);
    qxzertaQOR::boundary::Utf8String arg12Arg(arg12);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg13Arg(arg13);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!arg13Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!arg13Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg12Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIVelocityIEPEChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), frameworkStatus);
    });
    arg13Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIForceIEPEChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, double arg8, int32_t arg9, int32_t arg10, double arg11, const char* arg12, ItemAdderString* arg13, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tForceUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tForceIEPESensorSensitivityUnits, int32_t> arg9Arg(arg9);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg10Arg(arg10);
    qxzertaQOR::boundary::Value<double> arg11Arg(arg11);
    qxzertaQOR::boundary::Utf8String arg12Arg(arg12);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg13Arg(arg13);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!arg13Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!arg13Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg12Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIForceIEPEChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), arg13Arg.framework(), frameworkStatus);
    });
    arg13Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIMicrophoneChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, int32_t arg5, double arg6, double arg7, int32_t arg8, double arg9, const char* arg10, ItemAdderString* arg11, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tSoundPressureUnits, int32_t> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::Value<double> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Utf8String arg10Arg(arg10);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg11Arg(arg11);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg10Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIMicrophoneChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), frameworkStatus);
    });
    arg11Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIVoltageChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, const char* arg8, ItemAdderString* arg9, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVoltageUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Utf8String arg8Arg(arg8);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg9Arg(arg9);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg8Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg8Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg8Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIVoltageChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), frameworkStatus);
    });
    arg9Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAICurrentChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, int32_t arg8, double arg9, const char* arg10, ItemAdderString* arg11, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCurrentUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCurrentShuntResistorLocation, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Utf8String arg10Arg(arg10);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg11Arg(arg11);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg10Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAICurrentChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), frameworkStatus);
    });
    arg11Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIThrmcplChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, double arg8, const char* arg9, ItemAdderString* arg10, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCJCSource, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::Utf8String arg9Arg(arg9);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg10Arg(arg10);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg9Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIThrmcplChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), frameworkStatus);
    });
    arg10Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIRTDChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, ItemAdderString* arg10, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg10Arg(arg10);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIRTDChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), frameworkStatus);
    });
    arg10Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIThrmstrChannelIex(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, ItemAdderString* arg10, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg10Arg(arg10);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIThrmstrChanIex(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), frameworkStatus);
    });
    arg10Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIThrmstrChannelVex(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, double arg10, ItemAdderString* arg11, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg11Arg(arg11);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIThrmstrChanVex(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), frameworkStatus);
    });
    arg11Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIResistanceChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, const char* arg10, ItemAdderString* arg11, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Utf8String arg10Arg(arg10);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg11Arg(arg11);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg10Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIResistanceChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), frameworkStatus);
    });
    arg11Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIStrainGageChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, double arg7, double arg8, int32_t arg9, double arg10, const char* arg11, ItemAdderString* arg12, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tStrainUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::Value<double> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::Utf8String arg11Arg(arg11);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg12Arg(arg12);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg11Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIStrainGageChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), frameworkStatus);
    });
    arg12Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIForceBridgeChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, double arg8, const char* arg9, ItemAdderString* arg10, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tForceUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::Utf8String arg9Arg(arg9);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg10Arg(arg10);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg9Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIForceBridgeChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), frameworkStatus);
    });
    arg10Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIPressureBridgeChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, double arg8, const char* arg9, ItemAdderString* arg10, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tPressureUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::Utf8String arg9Arg(arg9);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg10Arg(arg10);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg9Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIPressureBridgeChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), frameworkStatus);
    });
    arg10Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAITorqueBridgeChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, double arg8, const char* arg9, ItemAdderString* arg10, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTorqueUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::Utf8String arg9Arg(arg9);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg10Arg(arg10);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg9Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAITorqueBridgeChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), frameworkStatus);
    });
    arg10Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIBridgeChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, double arg8, const char* arg9, ItemAdderString* arg10, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::Utf8String arg9Arg(arg9);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg10Arg(arg10);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg9Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIBridgeChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), frameworkStatus);
    });
    arg10Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIVoltageChannelWithExcit(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, int32_t arg8, double arg9, const char* arg10, ItemAdderString* arg11, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVoltageUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Utf8String arg10Arg(arg10);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg11Arg(arg11);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg10Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIVoltageChanWithExcit(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), frameworkStatus);
    });
    arg11Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIPosLVDTChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, double arg8, double arg9, int32_t arg10, const char* arg11, ItemAdderString* arg12, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLengthUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tACExcitWireMode, int32_t> arg10Arg(arg10);
    qxzertaQOR::boundary::Utf8String arg11Arg(arg11);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg12Arg(arg12);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg11Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIPosLVDTChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), frameworkStatus);
    });
    arg12Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIPosRVDTChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, double arg8, double arg9, int32_t arg10, const char* arg11, ItemAdderString* arg12, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAngleUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tACExcitWireMode, int32_t> arg10Arg(arg10);
    qxzertaQOR::boundary::Utf8String arg11Arg(arg11);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg12Arg(arg12);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg11Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIPosRVDTChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), frameworkStatus);
    });
    arg12Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIAccelChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, int32_t arg8, double arg9, const char* arg10, ItemAdderString* arg11, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAccelUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Utf8String arg10Arg(arg10);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg11Arg(arg11);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg10Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIAccelChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), frameworkStatus);
    });
    arg11Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIForceIEPEChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, int32_t arg8, double arg9, const char* arg10, ItemAdderString* arg11, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tForceUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Utf8String arg10Arg(arg10);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg11Arg(arg11);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg10Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIForceIEPEChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), frameworkStatus);
    });
    arg11Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIMicrophoneChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, int32_t arg5, double arg6, int32_t arg7, double arg8, const char* arg9, ItemAdderString* arg10, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tSoundPressureUnits, int32_t> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::Utf8String arg9Arg(arg9);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg10Arg(arg10);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg9Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIMicrophoneChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), frameworkStatus);
    });
    arg10Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAOVoltageChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, int32_t arg7, const char* arg8, ItemAdderString* arg9, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVoltageUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Utf8String arg8Arg(arg8);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg9Arg(arg9);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg8Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg8Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg8Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAOVoltageChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), frameworkStatus);
    });
    arg9Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAOCurrentChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, const char* arg7, ItemAdderString* arg8, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCurrentUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::Utf8String arg7Arg(arg7);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg8Arg(arg8);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg7Arg.check(status, QX_HERE)) return;
    if (!arg8Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg7Arg.make(status, QX_HERE)) return;
    if (!arg8Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg7Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAOCurrentChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), frameworkStatus);
    });
    arg8Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAOFuncGenChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, double arg5, double arg6, double arg7, ItemAdderString* arg8, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tFuncGenType, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::Value<double> arg7Arg(arg7);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg8Arg(arg8);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg8Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg8Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAOFuncGenChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), frameworkStatus);
    });
    arg8Arg.handBack(status);
}

// Digital input channels: a selector of 0 makes line channels, any other value port channels.
QXZERTAQOR_EXPORT void qxzertaQOR_createDIChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, uint32_t arg4, ItemAdderString* arg5, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Selector arg4Arg(arg4);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg5Arg(arg5);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg5Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg5Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        if (arg4Arg.choosesFirst())
            nQXVUNA100::MAPICreateDILineChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg5Arg.framework(), frameworkStatus);
        else
            nQXVUNA100::MAPICreateDIPortChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg5Arg.framework(), frameworkStatus);
    });
    arg5Arg.handBack(status);
}

// Digital output channels: a selector of 0 makes line channels, any other value port channels.
QXZERTAQOR_EXPORT void qxzertaQOR_createDOChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, uint32_t arg4, ItemAdderString* arg5, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Selector arg4Arg(arg4);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg5Arg(arg5);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg5Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg5Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        if (arg4Arg.choosesFirst())
            nQXVUNA100::MAPICreateDOLineChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg5Arg.framework(), frameworkStatus);
        else
            nQXVUNA100::MAPICreateDOPortChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg5Arg.framework(), frameworkStatus);
    });
    arg5Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIFreqChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, uint32_t arg10, const char* arg11, ItemAdderString* arg12, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tFrequencyUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCounterFrequencyMethod, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<uint32_t> arg10Arg(arg10);
    qxzertaQOR::boundary::Utf8String arg11Arg(arg11);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg12Arg(arg12);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg11Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIFreqChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), frameworkStatus);
    });
    arg12Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIPeriodChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, double arg9, uint32_t arg10, const char* arg11, ItemAdderString* arg12, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimeUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCounterFrequencyMethod, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<uint32_t> arg10Arg(arg10);
    qxzertaQOR::boundary::Utf8String arg11Arg(arg11);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg12Arg(arg12);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg11Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIPeriodChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), frameworkStatus);
    });
    arg12Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCICountEdgesChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, uint32_t arg5, int32_t arg6, ItemAdderString* arg7, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<uint32_t> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCountDirection, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg7Arg(arg7);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg7Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg7Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCICountEdgesChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), frameworkStatus);
    });
    arg7Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIDutyCycleChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, const char* arg7, ItemAdderString* arg8, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::Utf8String arg7Arg(arg7);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg8Arg(arg8);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg7Arg.check(status, QX_HERE)) return;
    if (!arg8Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg7Arg.make(status, QX_HERE)) return;
    if (!arg8Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg7Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIDutyCycleChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), frameworkStatus);
    });
    arg8Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIPulseWidthChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, const char* arg8, ItemAdderString* arg9, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimeUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Utf8String arg8Arg(arg8);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg9Arg(arg9);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg8Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg8Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg8Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIPulseWidthChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), frameworkStatus);
    });
    arg9Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCISemiPeriodChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, const char* arg7, ItemAdderString* arg8, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimeUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::Utf8String arg7Arg(arg7);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg8Arg(arg8);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg7Arg.check(status, QX_HERE)) return;
    if (!arg8Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg7Arg.make(status, QX_HERE)) return;
    if (!arg8Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg7Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCISemiPeriodChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), frameworkStatus);
    });
    arg8Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCITwoEdgeSepChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, int32_t arg8, const char* arg9, ItemAdderString* arg10, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimeUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Utf8String arg9Arg(arg9);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg10Arg(arg10);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg9Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCITwoEdgeSepChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), frameworkStatus);
    });
    arg10Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCILinEncoderChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, uint8_t arg5, double arg6, int32_t arg7, int32_t arg8, double arg9, double arg10, const char* arg11, ItemAdderString* arg12, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEncoderType, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::FlagByte arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEncoderZIndexPhase, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLengthUnits, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<double> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::Utf8String arg11Arg(arg11);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg12Arg(arg12);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg11Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCILinEncoderChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), frameworkStatus);
    });
    arg12Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIAngEncoderChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, uint8_t arg5, double arg6, int32_t arg7, int32_t arg8, uint32_t arg9, double arg10, const char* arg11, ItemAdderString* arg12, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEncoderType, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::FlagByte arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEncoderZIndexPhase, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAngleUnits, int32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Value<uint32_t> arg9Arg(arg9);
    qxzertaQOR::boundary::Value<double> arg10Arg(arg10);
    qxzertaQOR::boundary::Utf8String arg11Arg(arg11);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg12Arg(arg12);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg11Arg.check(status, QX_HERE)) return;
    if (!arg12Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg11Arg.make(status, QX_HERE)) return;
    if (!arg12Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg11Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIAngEncoderChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), arg11Arg.framework(), arg12Arg.framework(), frameworkStatus);
    });
    arg12Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCILinVelocityChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, double arg8, const char* arg9, ItemAdderString* arg10, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEncoderType, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVelocityUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::Utf8String arg9Arg(arg9);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg10Arg(arg10);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg9Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCILinVelocityChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), frameworkStatus);
    });
    arg10Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIAngVelocityChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, int32_t arg7, uint32_t arg8, const char* arg9, ItemAdderString* arg10, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEncoderType, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAngularVelocityUnits, int32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<uint32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::Utf8String arg9Arg(arg9);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg10Arg(arg10);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!arg10Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!arg10Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg9Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIAngVelocityChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), arg10Arg.framework(), frameworkStatus);
    });
    arg10Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIGPSTimestampChannel(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, int32_t arg5, const char* arg6, ItemAdderString* arg7, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimeUnits, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tGpsSignalType, int32_t> arg5Arg(arg5);
    qxzertaQOR::boundary::Utf8String arg6Arg(arg6);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg7Arg(arg7);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg6Arg.check(status, QX_HERE)) return;
    if (!arg7Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg6Arg.make(status, QX_HERE)) return;
    if (!arg7Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg6Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIGPSTimestampChan(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), frameworkStatus);
    });
    arg7Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIPulseChannelFreq(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, ItemAdderString* arg7, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tFrequencyUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg7Arg(arg7);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg7Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg7Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIPulseChanFreq(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), frameworkStatus);
    });
    arg7Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIPulseChannelTime(qxzertaQOR_Task* task, const char* arg2, const char* arg3, double arg4, double arg5, int32_t arg6, ItemAdderString* arg7, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Value<double> arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimeUnits, int32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg7Arg(arg7);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg7Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg7Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIPulseChanTime(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), frameworkStatus);
    });
    arg7Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIPulseChannelTicks(qxzertaQOR_Task* task, const char* arg2, const char* arg3, const char* arg4, double arg5, double arg6, ItemAdderString* arg7, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Utf8String arg4Arg(arg4);
    qxzertaQOR::boundary::Value<double> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg7Arg(arg7);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg4Arg.check(status, QX_HERE)) return;
    if (!arg7Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg4Arg.make(status, QX_HERE)) return;
    if (!arg7Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg4Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIPulseChanTicks(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), frameworkStatus);
    });
    arg7Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCOPulseChannelFreq(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, int32_t arg5, double arg6, double arg7, double arg8, ItemAdderString* arg9, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tFrequencyUnits, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLevel, int32_t> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::Value<double> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg9Arg(arg9);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCOPulseChanFreq(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), frameworkStatus);
    });
    arg9Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCOPulseChannelTime(qxzertaQOR_Task* task, const char* arg2, const char* arg3, int32_t arg4, int32_t arg5, double arg6, double arg7, double arg8, ItemAdderString* arg9, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimeUnits, int32_t> arg4Arg(arg4);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLevel, int32_t> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<double> arg6Arg(arg6);
    qxzertaQOR::boundary::Value<double> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<double> arg8Arg(arg8);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg9Arg(arg9);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCOPulseChanTime(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), frameworkStatus);
    });
    arg9Arg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCOPulseChannelTicks(qxzertaQOR_Task* task, const char* arg2, const char* arg3, const char* arg4, int32_t arg5, uint32_t arg6, uint32_t arg7, uint32_t arg8, ItemAdderString* arg9, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String arg2Arg(arg2);
    qxzertaQOR::boundary::Utf8String arg3Arg(arg3);
    qxzertaQOR::boundary::Utf8String arg4Arg(arg4);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLevel, int32_t> arg5Arg(arg5);
    qxzertaQOR::boundary::Value<uint32_t> arg6Arg(arg6);
    qxzertaQOR::boundary::Value<uint32_t> arg7Arg(arg7);
    qxzertaQOR::boundary::Value<uint32_t> arg8Arg(arg8);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> arg9Arg(arg9);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!arg2Arg.check(status, QX_HERE)) return;
    if (!arg3Arg.check(status, QX_HERE)) return;
    if (!arg4Arg.check(status, QX_HERE)) return;
    if (!arg9Arg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!arg2Arg.make(status, QX_HERE)) return;
    if (!arg3Arg.make(status, QX_HERE)) return;
    if (!arg4Arg.make(status, QX_HERE)) return;
    if (!arg9Arg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!arg2Arg.convert(status, QX_HERE)) return;
    if (!arg3Arg.convert(status, QX_HERE)) return;
    if (!arg4Arg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCOPulseChanTicks(taskArg.framework(), arg2Arg.framework(), arg3Arg.framework(), arg4Arg.framework(), arg5Arg.framework(), arg6Arg.framework(), arg7Arg.framework(), arg8Arg.framework(), arg9Arg.framework(), frameworkStatus);
    });
    arg9Arg.handBack(status);
}

// Removes the channels that creations which failed after making them left in the task.
QXZERTAQOR_EXPORT void qxzertaQOR_rollbackFailedChannelCreations(qxzertaQOR_Task* task, const char* channels, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String channelsArg(channels);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!channelsArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!channelsArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!channelsArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIRollbackFailedChannelCreations(taskArg.framework(), channelsArg.framework(), frameworkStatus);
    });
}

// The cold-junction source and channel of the named thermocouple channels.
QXZERTAQOR_EXPORT void qxzertaQOR_setCJCParameters(qxzertaQOR_Task* task, const ArrayViewString* channels, int32_t cjcSource, const char* cjcChannel, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> channelsArg(channels);
    qxzertaQOR::boundary::Value<int32_t> cjcSourceArg(cjcSource);
    qxzertaQOR::boundary::Utf8String cjcChannelArg(cjcChannel);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!channelsArg.check(status, QX_HERE)) return;
    if (!cjcChannelArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!channelsArg.make(status, QX_HERE)) return;
    if (!cjcChannelArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!channelsArg.convert(status, QX_HERE)) return;
    if (!cjcChannelArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPISetCJCParameters(taskArg.framework(), channelsArg.framework(), cjcSourceArg.framework(), cjcChannelArg.framework(), frameworkStatus);
    });
}

// Gives the named channels the custom waveform attribute, a one-byte flag, passed on as it came; each name is resolved through the task's channel manager first.
QXZERTAQOR_EXPORT void qxzertaQOR_setCustomWaveformAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* channels, const char* attribute, uint8_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> channelsArg(channels);
    qxzertaQOR::boundary::Utf8String attributeArg(attribute);
    qxzertaQOR::boundary::FlagByte valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!channelsArg.check(status, QX_HERE)) return;
    if (!attributeArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!channelsArg.make(status, QX_HERE)) return;
    if (!attributeArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!channelsArg.convert(status, QX_HERE)) return;
    if (!attributeArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tCustomAttributePlaces places{
        QX_HERE,  // resolvedMemory
        QX_HERE,  // scratchMemory
        QX_HERE,  // nodeMemory
        QX_HERE,  // copyMemory
    };
    qxzertaQOR::setCustomWaveformAttribute(taskArg.helper(), channelsArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

// Gives the named channels the custom waveform attribute, a signed 32-bit value; each name is resolved through the task's channel manager first.
QXZERTAQOR_EXPORT void qxzertaQOR_setCustomWaveformAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* channels, const char* attribute, int32_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> channelsArg(channels);
    qxzertaQOR::boundary::Utf8String attributeArg(attribute);
    qxzertaQOR::boundary::Value<int32_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!channelsArg.check(status, QX_HERE)) return;
    if (!attributeArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!channelsArg.make(status, QX_HERE)) return;
    if (!attributeArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!channelsArg.convert(status, QX_HERE)) return;
    if (!attributeArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tCustomAttributePlaces places{
        QX_HERE,  // resolvedMemory
        QX_HERE,  // scratchMemory
        QX_HERE,  // nodeMemory
        QX_HERE,  // copyMemory
    };
    qxzertaQOR::setCustomWaveformAttribute(taskArg.helper(), channelsArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

// Gives the named channels the custom waveform attribute, a 64-bit float; each name is resolved through the task's channel manager first.
QXZERTAQOR_EXPORT void qxzertaQOR_setCustomWaveformAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* channels, const char* attribute, double value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> channelsArg(channels);
    qxzertaQOR::boundary::Utf8String attributeArg(attribute);
    qxzertaQOR::boundary::Value<double> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!channelsArg.check(status, QX_HERE)) return;
    if (!attributeArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!channelsArg.make(status, QX_HERE)) return;
    if (!attributeArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!channelsArg.convert(status, QX_HERE)) return;
    if (!attributeArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tCustomAttributePlaces places{
        QX_HERE,  // resolvedMemory
        QX_HERE,  // scratchMemory
        QX_HERE,  // nodeMemory
        QX_HERE,  // copyMemory
    };
    qxzertaQOR::setCustomWaveformAttribute(taskArg.helper(), channelsArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

// Gives the named channels the custom waveform attribute, a text; each name is resolved through the task's channel manager first.
QXZERTAQOR_EXPORT void qxzertaQOR_setCustomWaveformAttributeString(qxzertaQOR_Task* task, const ArrayViewString* channels, const char* attribute, const char* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> channelsArg(channels);
    qxzertaQOR::boundary::Utf8String attributeArg(attribute);
    qxzertaQOR::boundary::Utf8String valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!channelsArg.check(status, QX_HERE)) return;
    if (!attributeArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!channelsArg.make(status, QX_HERE)) return;
    if (!attributeArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!channelsArg.convert(status, QX_HERE)) return;
    if (!attributeArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tCustomAttributePlaces places{
        QX_HERE,  // resolvedMemory
        QX_HERE,  // scratchMemory
        QX_HERE,  // nodeMemory
        QX_HERE,  // copyMemory
    };
    qxzertaQOR::setCustomWaveformAttribute(taskArg.helper(), channelsArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}
