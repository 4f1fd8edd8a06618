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
QXZERTAQOR_EXPORT void qxzertaQOR_createChannel(qxzertaQOR_Task* task, const char* first, const char* second, int32_t measurement, int32_t channelType, int32_t lineGrouping, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String firstArg(first);
    qxzertaQOR::boundary::Utf8String secondArg(second);
    qxzertaQOR::boundary::Value<int32_t> measurementArg(measurement);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tChannelType, int32_t> channelTypeArg(channelType);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLineGrouping, int32_t> lineGroupingArg(lineGrouping);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!firstArg.check(status, QX_HERE)) return;
    if (!secondArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!firstArg.make(status, QX_HERE)) return;
    if (!secondArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!firstArg.convert(status, QX_HERE)) return;
    if (!secondArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateChannel(taskArg.framework(), secondArg.framework(), firstArg.framework(), measurementArg.framework(), channelTypeArg.framework(), lineGroupingArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIAccel4WireDCVoltageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, int32_t excitationSource, double excitationValue, uint8_t useExcitationForScaling, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAccelUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<double> sensitivityArg(sensitivity);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAccelSensitivityUnits, int32_t> sensitivityUnitsArg(sensitivityUnits);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::FlagByte useExcitationForScalingArg(useExcitationForScaling);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIAccel4WireDCVoltageChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), sensitivityArg.framework(), sensitivityUnitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), useExcitationForScalingArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIAccelChargeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAccelUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<double> sensitivityArg(sensitivity);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAccelChargeSensitivityUnits, int32_t> sensitivityUnitsArg(sensitivityUnits);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIAccelChargeChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), sensitivityArg.framework(), sensitivityUnitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIChargeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tChargeUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIChargeChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIVoltageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVoltageUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIVoltageChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAICurrentChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, int32_t shuntResistorLocation, double shuntResistorValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCurrentUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCurrentShuntResistorLocation, int32_t> shuntResistorLocationArg(shuntResistorLocation);
    qxzertaQOR::boundary::Value<double> shuntResistorValueArg(shuntResistorValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAICurrentChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), shuntResistorLocationArg.framework(), shuntResistorValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIVoltageRMSChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVoltageUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIVoltageRMSChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAICurrentRMSChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, int32_t shuntResistorLocation, double shuntResistorValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCurrentUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCurrentShuntResistorLocation, int32_t> shuntResistorLocationArg(shuntResistorLocation);
    qxzertaQOR::boundary::Value<double> shuntResistorValueArg(shuntResistorValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAICurrentRMSChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), shuntResistorLocationArg.framework(), shuntResistorValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIThrmcplChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t thermocoupleType, int32_t cjcSource, double cjcValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tThermocoupleType, int32_t> thermocoupleTypeArg(thermocoupleType);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCJCSource, int32_t> cjcSourceArg(cjcSource);
    qxzertaQOR::boundary::Value<double> cjcValueArg(cjcValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIThrmcplChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), thermocoupleTypeArg.framework(), cjcSourceArg.framework(), cjcValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIRTDChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t rtdType, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, double r0, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tRTDType, int32_t> rtdTypeArg(rtdType);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> resistanceConfigurationArg(resistanceConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> r0Arg(r0);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIRTDChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), rtdTypeArg.framework(), resistanceConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), r0Arg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIThrmstrChannelIex(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, double a, double b, double c, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> resistanceConfigurationArg(resistanceConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> aArg(a);
    qxzertaQOR::boundary::Value<double> bArg(b);
    qxzertaQOR::boundary::Value<double> cArg(c);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIThrmstrChanIex(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), resistanceConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), aArg.framework(), bArg.framework(), cArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIThrmstrChannelVex(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, double a, double b, double c, double r1, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> resistanceConfigurationArg(resistanceConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> aArg(a);
    qxzertaQOR::boundary::Value<double> bArg(b);
    qxzertaQOR::boundary::Value<double> cArg(c);
    qxzertaQOR::boundary::Value<double> r1Arg(r1);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIThrmstrChanVex(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), resistanceConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), aArg.framework(), bArg.framework(), cArg.framework(), r1Arg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIFreqVoltageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, double thresholdLevel, double hysteresis, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tFrequencyUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<double> thresholdLevelArg(thresholdLevel);
    qxzertaQOR::boundary::Value<double> hysteresisArg(hysteresis);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIFreqVoltageChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), thresholdLevelArg.framework(), hysteresisArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIResistanceChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> resistanceConfigurationArg(resistanceConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIResistanceChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), resistanceConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIStrainGageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeType, double gageFactor, double poissonRatio, int32_t excitationSource, double excitationValue, double initialBridgeVoltage, double nominalGageResistance, double leadWireResistance, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tStrainUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tStrainGageBridgeType, int32_t> bridgeTypeArg(bridgeType);
    qxzertaQOR::boundary::Value<double> gageFactorArg(gageFactor);
    qxzertaQOR::boundary::Value<double> poissonRatioArg(poissonRatio);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> initialBridgeVoltageArg(initialBridgeVoltage);
    qxzertaQOR::boundary::Value<double> nominalGageResistanceArg(nominalGageResistance);
    qxzertaQOR::boundary::Value<double> leadWireResistanceArg(leadWireResistance);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIStrainGageChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), bridgeTypeArg.framework(), gageFactorArg.framework(), poissonRatioArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), initialBridgeVoltageArg.framework(), nominalGageResistanceArg.framework(), leadWireResistanceArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

// Rosette strain gage channels: no localized-string callback, and the channels' gages as a second list.
QXZERTAQOR_EXPORT void qxzertaQOR_createAIRosetteStrainGageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t rosetteType, double gageOrientation, const ArrayViewI32* measurementTypes, int32_t bridgeType, double gageFactor, int32_t excitationSource, double excitationValue, double nominalGageResistance, double poissonRatio, double leadWireResistance, ItemAdderString* channelNames, ItemAdderString* gageChannels, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tStrainGageRosetteType, int32_t> rosetteTypeArg(rosetteType);
    qxzertaQOR::boundary::Value<double> gageOrientationArg(gageOrientation);
    qxzertaQOR::boundary::NumericView<nQXZRTA100::tStrainGageRosetteMeasurementType, int32_t> measurementTypesArg(measurementTypes);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tStrainGageBridgeType, int32_t> bridgeTypeArg(bridgeType);
    qxzertaQOR::boundary::Value<double> gageFactorArg(gageFactor);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> nominalGageResistanceArg(nominalGageResistance);
    qxzertaQOR::boundary::Value<double> poissonRatioArg(poissonRatio);
    qxzertaQOR::boundary::Value<double> leadWireResistanceArg(leadWireResistance);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> gageChannelsArg(gageChannels);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!measurementTypesArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!gageChannelsArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!measurementTypesArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!gageChannelsArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!measurementTypesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIRosetteStrainGageChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), rosetteTypeArg.framework(), gageOrientationArg.framework(), measurementTypesArg.framework(), bridgeTypeArg.framework(), gageFactorArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), nominalGageResistanceArg.framework(), poissonRatioArg.framework(), leadWireResistanceArg.framework(), nullptr, channelNamesArg.framework(), gageChannelsArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
    gageChannelsArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIForceBridgeTwoPointLinChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, double firstElectricalValue, double secondElectricalValue, int32_t electricalUnits, double firstPhysicalValue, double secondPhysicalValue, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tForceUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> bridgeConfigurationArg(bridgeConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> nominalBridgeResistanceArg(nominalBridgeResistance);
    qxzertaQOR::boundary::Value<double> firstElectricalValueArg(firstElectricalValue);
    qxzertaQOR::boundary::Value<double> secondElectricalValueArg(secondElectricalValue);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> electricalUnitsArg(electricalUnits);
    qxzertaQOR::boundary::Value<double> firstPhysicalValueArg(firstPhysicalValue);
    qxzertaQOR::boundary::Value<double> secondPhysicalValueArg(secondPhysicalValue);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> physicalUnitsArg(physicalUnits);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIForceBridgeTwoPointLinChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), bridgeConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), nominalBridgeResistanceArg.framework(), firstElectricalValueArg.framework(), secondElectricalValueArg.framework(), electricalUnitsArg.framework(), firstPhysicalValueArg.framework(), secondPhysicalValueArg.framework(), physicalUnitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIForceBridgeTableChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, const ArrayViewF64* electricalValues, int32_t electricalUnits, const ArrayViewF64* physicalValues, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tForceUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> bridgeConfigurationArg(bridgeConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> nominalBridgeResistanceArg(nominalBridgeResistance);
    qxzertaQOR::boundary::NumericView<double> electricalValuesArg(electricalValues);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> electricalUnitsArg(electricalUnits);
    qxzertaQOR::boundary::NumericView<double> physicalValuesArg(physicalValues);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> physicalUnitsArg(physicalUnits);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!electricalValuesArg.check(status, QX_HERE)) return;
    if (!physicalValuesArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!electricalValuesArg.make(status, QX_HERE)) return;
    if (!physicalValuesArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!electricalValuesArg.convert(status, QX_HERE)) return;
    if (!physicalValuesArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIForceBridgeTableChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), bridgeConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), nominalBridgeResistanceArg.framework(), electricalValuesArg.framework(), electricalUnitsArg.framework(), physicalValuesArg.framework(), physicalUnitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIForceBridgePolynomialChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, const ArrayViewF64* forwardCoefficients, const ArrayViewF64* reverseCoefficients, int32_t electricalUnits, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tForceUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> bridgeConfigurationArg(bridgeConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> nominalBridgeResistanceArg(nominalBridgeResistance);
    qxzertaQOR::boundary::NumericView<double> forwardCoefficientsArg(forwardCoefficients);
    qxzertaQOR::boundary::NumericView<double> reverseCoefficientsArg(reverseCoefficients);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> electricalUnitsArg(electricalUnits);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> physicalUnitsArg(physicalUnits);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!forwardCoefficientsArg.check(status, QX_HERE)) return;
    if (!reverseCoefficientsArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!forwardCoefficientsArg.make(status, QX_HERE)) return;
    if (!reverseCoefficientsArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!forwardCoefficientsArg.convert(status, QX_HERE)) return;
    if (!reverseCoefficientsArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIForceBridgePolynomialChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), bridgeConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), nominalBridgeResistanceArg.framework(), forwardCoefficientsArg.framework(), reverseCoefficientsArg.framework(), electricalUnitsArg.framework(), physicalUnitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIPressureBridgeTwoPointLinChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, double firstElectricalValue, double secondElectricalValue, int32_t electricalUnits, double firstPhysicalValue, double secondPhysicalValue, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tPressureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> bridgeConfigurationArg(bridgeConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> nominalBridgeResistanceArg(nominalBridgeResistance);
    qxzertaQOR::boundary::Value<double> firstElectricalValueArg(firstElectricalValue);
    qxzertaQOR::boundary::Value<double> secondElectricalValueArg(secondElectricalValue);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> electricalUnitsArg(electricalUnits);
    qxzertaQOR::boundary::Value<double> firstPhysicalValueArg(firstPhysicalValue);
    qxzertaQOR::boundary::Value<double> secondPhysicalValueArg(secondPhysicalValue);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> physicalUnitsArg(physicalUnits);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIPressureBridgeTwoPointLinChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), bridgeConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), nominalBridgeResistanceArg.framework(), firstElectricalValueArg.framework(), secondElectricalValueArg.framework(), electricalUnitsArg.framework(), firstPhysicalValueArg.framework(), secondPhysicalValueArg.framework(), physicalUnitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIPressureBridgeTableChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, const ArrayViewF64* electricalValues, int32_t electricalUnits, const ArrayViewF64* physicalValues, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tPressureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> bridgeConfigurationArg(bridgeConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> nominalBridgeResistanceArg(nominalBridgeResistance);
    qxzertaQOR::boundary::NumericView<double> electricalValuesArg(electricalValues);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> electricalUnitsArg(electricalUnits);
    qxzertaQOR::boundary::NumericView<double> physicalValuesArg(physicalValues);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> physicalUnitsArg(physicalUnits);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!electricalValuesArg.check(status, QX_HERE)) return;
    if (!physicalValuesArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!electricalValuesArg.make(status, QX_HERE)) return;
    if (!physicalValuesArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!electricalValuesArg.convert(status, QX_HERE)) return;
    if (!physicalValuesArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIPressureBridgeTableChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), bridgeConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), nominalBridgeResistanceArg.framework(), electricalValuesArg.framework(), electricalUnitsArg.framework(), physicalValuesArg.framework(), physicalUnitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIPressureBridgePolynomialChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, const ArrayViewF64* forwardCoefficients, const ArrayViewF64* reverseCoefficients, int32_t electricalUnits, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tPressureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> bridgeConfigurationArg(bridgeConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> nominalBridgeResistanceArg(nominalBridgeResistance);
    qxzertaQOR::boundary::NumericView<double> forwardCoefficientsArg(forwardCoefficients);
    qxzertaQOR::boundary::NumericView<double> reverseCoefficientsArg(reverseCoefficients);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> electricalUnitsArg(electricalUnits);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> physicalUnitsArg(physicalUnits);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!forwardCoefficientsArg.check(status, QX_HERE)) return;
    if (!reverseCoefficientsArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!forwardCoefficientsArg.make(status, QX_HERE)) return;
    if (!reverseCoefficientsArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!forwardCoefficientsArg.convert(status, QX_HERE)) return;
    if (!reverseCoefficientsArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIPressureBridgePolynomialChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), bridgeConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), nominalBridgeResistanceArg.framework(), forwardCoefficientsArg.framework(), reverseCoefficientsArg.framework(), electricalUnitsArg.framework(), physicalUnitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAITorqueBridgeTwoPointLinChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, double firstElectricalValue, double secondElectricalValue, int32_t electricalUnits, double firstPhysicalValue, double secondPhysicalValue, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTorqueUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> bridgeConfigurationArg(bridgeConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> nominalBridgeResistanceArg(nominalBridgeResistance);
    qxzertaQOR::boundary::Value<double> firstElectricalValueArg(firstElectricalValue);
    qxzertaQOR::boundary::Value<double> secondElectricalValueArg(secondElectricalValue);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> electricalUnitsArg(electricalUnits);
    qxzertaQOR::boundary::Value<double> firstPhysicalValueArg(firstPhysicalValue);
    qxzertaQOR::boundary::Value<double> secondPhysicalValueArg(secondPhysicalValue);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> physicalUnitsArg(physicalUnits);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAITorqueBridgeTwoPointLinChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), bridgeConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), nominalBridgeResistanceArg.framework(), firstElectricalValueArg.framework(), secondElectricalValueArg.framework(), electricalUnitsArg.framework(), firstPhysicalValueArg.framework(), secondPhysicalValueArg.framework(), physicalUnitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAITorqueBridgeTableChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, const ArrayViewF64* electricalValues, int32_t electricalUnits, const ArrayViewF64* physicalValues, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTorqueUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> bridgeConfigurationArg(bridgeConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> nominalBridgeResistanceArg(nominalBridgeResistance);
    qxzertaQOR::boundary::NumericView<double> electricalValuesArg(electricalValues);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> electricalUnitsArg(electricalUnits);
    qxzertaQOR::boundary::NumericView<double> physicalValuesArg(physicalValues);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> physicalUnitsArg(physicalUnits);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!electricalValuesArg.check(status, QX_HERE)) return;
    if (!physicalValuesArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!electricalValuesArg.make(status, QX_HERE)) return;
    if (!physicalValuesArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!electricalValuesArg.convert(status, QX_HERE)) return;
    if (!physicalValuesArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAITorqueBridgeTableChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), bridgeConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), nominalBridgeResistanceArg.framework(), electricalValuesArg.framework(), electricalUnitsArg.framework(), physicalValuesArg.framework(), physicalUnitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAITorqueBridgePolynomialChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, const ArrayViewF64* forwardCoefficients, const ArrayViewF64* reverseCoefficients, int32_t electricalUnits, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTorqueUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> bridgeConfigurationArg(bridgeConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> nominalBridgeResistanceArg(nominalBridgeResistance);
    qxzertaQOR::boundary::NumericView<double> forwardCoefficientsArg(forwardCoefficients);
    qxzertaQOR::boundary::NumericView<double> reverseCoefficientsArg(reverseCoefficients);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeElectricalUnits, int32_t> electricalUnitsArg(electricalUnits);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgePhysicalUnits, int32_t> physicalUnitsArg(physicalUnits);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!forwardCoefficientsArg.check(status, QX_HERE)) return;
    if (!reverseCoefficientsArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!forwardCoefficientsArg.make(status, QX_HERE)) return;
    if (!reverseCoefficientsArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!forwardCoefficientsArg.convert(status, QX_HERE)) return;
    if (!reverseCoefficientsArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAITorqueBridgePolynomialChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), bridgeConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), nominalBridgeResistanceArg.framework(), forwardCoefficientsArg.framework(), reverseCoefficientsArg.framework(), electricalUnitsArg.framework(), physicalUnitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIVoltageChannelWithExcit(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, uint8_t useExcitationForScaling, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVoltageUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> bridgeConfigurationArg(bridgeConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::FlagByte useExcitationForScalingArg(useExcitationForScaling);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIVoltageChanWithExcit(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), bridgeConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), useExcitationForScalingArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIBridgeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeConfiguration, int32_t> bridgeConfigurationArg(bridgeConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> nominalBridgeResistanceArg(nominalBridgeResistance);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIBridgeChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), bridgeConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), nominalBridgeResistanceArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAITempBuiltInSensorChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t units, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAITempBuiltInSensorChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), unitsArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIPosLVDTChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, int32_t excitationSource, double excitationValue, double excitationFrequency, int32_t wireMode, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLengthUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<double> sensitivityArg(sensitivity);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLVDTSensitivityUnits, int32_t> sensitivityUnitsArg(sensitivityUnits);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> excitationFrequencyArg(excitationFrequency);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tACExcitWireMode, int32_t> wireModeArg(wireMode);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIPosLVDTChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), sensitivityArg.framework(), sensitivityUnitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), excitationFrequencyArg.framework(), wireModeArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIPosRVDTChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, int32_t excitationSource, double excitationValue, double excitationFrequency, int32_t wireMode, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAngleUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<double> sensitivityArg(sensitivity);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tRVDTSensitivityUnits, int32_t> sensitivityUnitsArg(sensitivityUnits);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> excitationFrequencyArg(excitationFrequency);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tACExcitWireMode, int32_t> wireModeArg(wireMode);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIPosRVDTChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), sensitivityArg.framework(), sensitivityUnitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), excitationFrequencyArg.framework(), wireModeArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIPosEddyCurrProxProbeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLengthUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<double> sensitivityArg(sensitivity);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEddyCurrentProxProbeSensitivityUnits, int32_t> sensitivityUnitsArg(sensitivityUnits);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIPosEddyCurrProxProbeChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), sensitivityArg.framework(), sensitivityUnitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIAccelChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAccelUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<double> sensitivityArg(sensitivity);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAccelSensitivityUnits, int32_t> sensitivityUnitsArg(sensitivityUnits);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIAccelChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), sensitivityArg.framework(), sensitivityUnitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIVelocityIEPEChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVelocityUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<double> sensitivityArg(sensitivity);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVelocityIEPESensorSensitivityUnits, int32_t> sensitivityUnitsArg(sensitivityUnits);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIVelocityIEPEChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), sensitivityArg.framework(), sensitivityUnitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIForceIEPEChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tForceUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<double> sensitivityArg(sensitivity);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tForceIEPESensorSensitivityUnits, int32_t> sensitivityUnitsArg(sensitivityUnits);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIForceIEPEChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), sensitivityArg.framework(), sensitivityUnitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAIMicrophoneChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, int32_t units, double microphoneSensitivity, double maximumSoundPressureLevel, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tSoundPressureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<double> microphoneSensitivityArg(microphoneSensitivity);
    qxzertaQOR::boundary::Value<double> maximumSoundPressureLevelArg(maximumSoundPressureLevel);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAIMicrophoneChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), unitsArg.framework(), microphoneSensitivityArg.framework(), maximumSoundPressureLevelArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIVoltageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVoltageUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIVoltageChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAICurrentChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, int32_t shuntResistorLocation, double shuntResistorValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCurrentUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCurrentShuntResistorLocation, int32_t> shuntResistorLocationArg(shuntResistorLocation);
    qxzertaQOR::boundary::Value<double> shuntResistorValueArg(shuntResistorValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAICurrentChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), shuntResistorLocationArg.framework(), shuntResistorValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIThrmcplChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t cjcSource, double cjcValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCJCSource, int32_t> cjcSourceArg(cjcSource);
    qxzertaQOR::boundary::Value<double> cjcValueArg(cjcValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIThrmcplChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), cjcSourceArg.framework(), cjcValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIRTDChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> resistanceConfigurationArg(resistanceConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIRTDChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), resistanceConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIThrmstrChannelIex(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> resistanceConfigurationArg(resistanceConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIThrmstrChanIex(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), resistanceConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIThrmstrChannelVex(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, double r1, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTemperatureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> resistanceConfigurationArg(resistanceConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> r1Arg(r1);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIThrmstrChanVex(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), resistanceConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), r1Arg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIResistanceChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tResistanceConfiguration, int32_t> resistanceConfigurationArg(resistanceConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIResistanceChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), resistanceConfigurationArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIStrainGageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, double gageFactor, double poissonRatio, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tStrainUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<double> gageFactorArg(gageFactor);
    qxzertaQOR::boundary::Value<double> poissonRatioArg(poissonRatio);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIStrainGageChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), gageFactorArg.framework(), poissonRatioArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIForceBridgeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tForceUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIForceBridgeChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIPressureBridgeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tPressureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIPressureBridgeChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAITorqueBridgeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTorqueUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAITorqueBridgeChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIBridgeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tBridgeUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIBridgeChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIVoltageChannelWithExcit(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVoltageUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIVoltageChanWithExcit(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIPosLVDTChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, double excitationFrequency, int32_t wireMode, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLengthUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> excitationFrequencyArg(excitationFrequency);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tACExcitWireMode, int32_t> wireModeArg(wireMode);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIPosLVDTChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), excitationFrequencyArg.framework(), wireModeArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIPosRVDTChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, double excitationFrequency, int32_t wireMode, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAngleUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Value<double> excitationFrequencyArg(excitationFrequency);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tACExcitWireMode, int32_t> wireModeArg(wireMode);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIPosRVDTChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), excitationFrequencyArg.framework(), wireModeArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIAccelChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAccelUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIAccelChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIForceIEPEChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tForceUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIForceIEPEChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIMicrophoneChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, int32_t units, double maximumSoundPressureLevel, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tSoundPressureUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<double> maximumSoundPressureLevelArg(maximumSoundPressureLevel);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tExcitationSource, int32_t> excitationSourceArg(excitationSource);
    qxzertaQOR::boundary::Value<double> excitationValueArg(excitationValue);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateTEDSAIMicrophoneChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), unitsArg.framework(), maximumSoundPressureLevelArg.framework(), excitationSourceArg.framework(), excitationValueArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAOVoltageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTerminalConfiguration, int32_t> terminalConfigurationArg(terminalConfiguration);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVoltageUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAOVoltageChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), terminalConfigurationArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAOCurrentChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCurrentUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAOCurrentChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createAOFuncGenChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t waveformType, double frequency, double amplitude, double offset, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String physicalChannelArg(physicalChannel);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tFuncGenType, int32_t> waveformTypeArg(waveformType);
    qxzertaQOR::boundary::Value<double> frequencyArg(frequency);
    qxzertaQOR::boundary::Value<double> amplitudeArg(amplitude);
    qxzertaQOR::boundary::Value<double> offsetArg(offset);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!physicalChannelArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!physicalChannelArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!physicalChannelArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateAOFuncGenChan(taskArg.framework(), physicalChannelArg.framework(), nameToAssignArg.framework(), waveformTypeArg.framework(), frequencyArg.framework(), amplitudeArg.framework(), offsetArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

// Digital input channels: a selector of 0 makes line channels, any other value port channels.
QXZERTAQOR_EXPORT void qxzertaQOR_createDIChannel(qxzertaQOR_Task* task, const char* lines, const char* nameToAssign, uint32_t lineGrouping, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String linesArg(lines);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Selector lineGroupingArg(lineGrouping);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!linesArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!linesArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!linesArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        if (lineGroupingArg.choosesFirst())
            nQXVUNA100::MAPICreateDILineChan(taskArg.framework(), linesArg.framework(), nameToAssignArg.framework(), channelNamesArg.framework(), frameworkStatus);
        else
            nQXVUNA100::MAPICreateDIPortChan(taskArg.framework(), linesArg.framework(), nameToAssignArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

// Digital output channels: a selector of 0 makes line channels, any other value port channels.
QXZERTAQOR_EXPORT void qxzertaQOR_createDOChannel(qxzertaQOR_Task* task, const char* lines, const char* nameToAssign, uint32_t lineGrouping, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String linesArg(lines);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Selector lineGroupingArg(lineGrouping);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!linesArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!linesArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!linesArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        if (lineGroupingArg.choosesFirst())
            nQXVUNA100::MAPICreateDOLineChan(taskArg.framework(), linesArg.framework(), nameToAssignArg.framework(), channelNamesArg.framework(), frameworkStatus);
        else
            nQXVUNA100::MAPICreateDOPortChan(taskArg.framework(), linesArg.framework(), nameToAssignArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIFreqChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t edge, int32_t frequencyMethod, double measurementTime, uint32_t divisor, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tFrequencyUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> edgeArg(edge);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCounterFrequencyMethod, int32_t> frequencyMethodArg(frequencyMethod);
    qxzertaQOR::boundary::Value<double> measurementTimeArg(measurementTime);
    qxzertaQOR::boundary::Value<uint32_t> divisorArg(divisor);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIFreqChan(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), edgeArg.framework(), frequencyMethodArg.framework(), measurementTimeArg.framework(), divisorArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIPeriodChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t edge, int32_t frequencyMethod, double measurementTime, uint32_t divisor, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimeUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> edgeArg(edge);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCounterFrequencyMethod, int32_t> frequencyMethodArg(frequencyMethod);
    qxzertaQOR::boundary::Value<double> measurementTimeArg(measurementTime);
    qxzertaQOR::boundary::Value<uint32_t> divisorArg(divisor);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIPeriodChan(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), edgeArg.framework(), frequencyMethodArg.framework(), measurementTimeArg.framework(), divisorArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCICountEdgesChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, int32_t edge, uint32_t initialCount, int32_t countDirection, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> edgeArg(edge);
    qxzertaQOR::boundary::Value<uint32_t> initialCountArg(initialCount);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tCountDirection, int32_t> countDirectionArg(countDirection);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCICountEdgesChan(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), edgeArg.framework(), initialCountArg.framework(), countDirectionArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIDutyCycleChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t edge, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> edgeArg(edge);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIDutyCycleChan(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), edgeArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIPulseWidthChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t startingEdge, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimeUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> startingEdgeArg(startingEdge);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIPulseWidthChan(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), startingEdgeArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCISemiPeriodChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t units, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimeUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCISemiPeriodChan(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCITwoEdgeSepChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t firstEdge, int32_t secondEdge, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimeUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> firstEdgeArg(firstEdge);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEdge, int32_t> secondEdgeArg(secondEdge);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCITwoEdgeSepChan(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), firstEdgeArg.framework(), secondEdgeArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCILinEncoderChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, int32_t encoderType, uint8_t zIndexEnable, double zIndexValue, int32_t zIndexPhase, int32_t units, double distancePerPulse, double initialPosition, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEncoderType, int32_t> encoderTypeArg(encoderType);
    qxzertaQOR::boundary::FlagByte zIndexEnableArg(zIndexEnable);
    qxzertaQOR::boundary::Value<double> zIndexValueArg(zIndexValue);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEncoderZIndexPhase, int32_t> zIndexPhaseArg(zIndexPhase);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLengthUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<double> distancePerPulseArg(distancePerPulse);
    qxzertaQOR::boundary::Value<double> initialPositionArg(initialPosition);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCILinEncoderChan(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), encoderTypeArg.framework(), zIndexEnableArg.framework(), zIndexValueArg.framework(), zIndexPhaseArg.framework(), unitsArg.framework(), distancePerPulseArg.framework(), initialPositionArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIAngEncoderChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, int32_t encoderType, uint8_t zIndexEnable, double zIndexValue, int32_t zIndexPhase, int32_t units, uint32_t pulsesPerRevolution, double initialAngle, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEncoderType, int32_t> encoderTypeArg(encoderType);
    qxzertaQOR::boundary::FlagByte zIndexEnableArg(zIndexEnable);
    qxzertaQOR::boundary::Value<double> zIndexValueArg(zIndexValue);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEncoderZIndexPhase, int32_t> zIndexPhaseArg(zIndexPhase);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAngleUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<uint32_t> pulsesPerRevolutionArg(pulsesPerRevolution);
    qxzertaQOR::boundary::Value<double> initialAngleArg(initialAngle);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIAngEncoderChan(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), encoderTypeArg.framework(), zIndexEnableArg.framework(), zIndexValueArg.framework(), zIndexPhaseArg.framework(), unitsArg.framework(), pulsesPerRevolutionArg.framework(), initialAngleArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCILinVelocityChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t encoderType, int32_t units, double distancePerPulse, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEncoderType, int32_t> encoderTypeArg(encoderType);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tVelocityUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<double> distancePerPulseArg(distancePerPulse);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCILinVelocityChan(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), encoderTypeArg.framework(), unitsArg.framework(), distancePerPulseArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIAngVelocityChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t encoderType, int32_t units, uint32_t pulsesPerRevolution, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tEncoderType, int32_t> encoderTypeArg(encoderType);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tAngularVelocityUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::Value<uint32_t> pulsesPerRevolutionArg(pulsesPerRevolution);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIAngVelocityChan(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), encoderTypeArg.framework(), unitsArg.framework(), pulsesPerRevolutionArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIGPSTimestampChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, int32_t units, int32_t gpsSignalType, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimeUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tGpsSignalType, int32_t> gpsSignalTypeArg(gpsSignalType);
    qxzertaQOR::boundary::Utf8String customScaleNameArg(customScaleName);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!customScaleNameArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!customScaleNameArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!customScaleNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIGPSTimestampChan(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), unitsArg.framework(), gpsSignalTypeArg.framework(), customScaleNameArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIPulseChannelFreq(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t units, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tFrequencyUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIPulseChanFreq(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIPulseChannelTime(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t units, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimeUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIPulseChanTime(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), minimumArg.framework(), maximumArg.framework(), unitsArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCIPulseChannelTicks(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, const char* sourceTerminal, double minimum, double maximum, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Utf8String sourceTerminalArg(sourceTerminal);
    qxzertaQOR::boundary::Value<double> minimumArg(minimum);
    qxzertaQOR::boundary::Value<double> maximumArg(maximum);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!sourceTerminalArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!sourceTerminalArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!sourceTerminalArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCIPulseChanTicks(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), sourceTerminalArg.framework(), minimumArg.framework(), maximumArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCOPulseChannelFreq(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, int32_t units, int32_t idleState, double initialDelay, double frequency, double dutyCycle, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tFrequencyUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLevel, int32_t> idleStateArg(idleState);
    qxzertaQOR::boundary::Value<double> initialDelayArg(initialDelay);
    qxzertaQOR::boundary::Value<double> frequencyArg(frequency);
    qxzertaQOR::boundary::Value<double> dutyCycleArg(dutyCycle);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCOPulseChanFreq(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), unitsArg.framework(), idleStateArg.framework(), initialDelayArg.framework(), frequencyArg.framework(), dutyCycleArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCOPulseChannelTime(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, int32_t units, int32_t idleState, double initialDelay, double lowTime, double highTime, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimeUnits, int32_t> unitsArg(units);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLevel, int32_t> idleStateArg(idleState);
    qxzertaQOR::boundary::Value<double> initialDelayArg(initialDelay);
    qxzertaQOR::boundary::Value<double> lowTimeArg(lowTime);
    qxzertaQOR::boundary::Value<double> highTimeArg(highTime);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCOPulseChanTime(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), unitsArg.framework(), idleStateArg.framework(), initialDelayArg.framework(), lowTimeArg.framework(), highTimeArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_createCOPulseChannelTicks(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, const char* sourceTerminal, int32_t idleState, uint32_t initialDelay, uint32_t lowTicks, uint32_t highTicks, ItemAdderString* channelNames, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String counterArg(counter);
    qxzertaQOR::boundary::Utf8String nameToAssignArg(nameToAssign);
    qxzertaQOR::boundary::Utf8String sourceTerminalArg(sourceTerminal);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLevel, int32_t> idleStateArg(idleState);
    qxzertaQOR::boundary::Value<uint32_t> initialDelayArg(initialDelay);
    qxzertaQOR::boundary::Value<uint32_t> lowTicksArg(lowTicks);
    qxzertaQOR::boundary::Value<uint32_t> highTicksArg(highTicks);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringList> channelNamesArg(channelNames);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!counterArg.check(status, QX_HERE)) return;
    if (!nameToAssignArg.check(status, QX_HERE)) return;
    if (!sourceTerminalArg.check(status, QX_HERE)) return;
    if (!channelNamesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!counterArg.make(status, QX_HERE)) return;
    if (!nameToAssignArg.make(status, QX_HERE)) return;
    if (!sourceTerminalArg.make(status, QX_HERE)) return;
    if (!channelNamesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!counterArg.convert(status, QX_HERE)) return;
    if (!nameToAssignArg.convert(status, QX_HERE)) return;
    if (!sourceTerminalArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPICreateCOPulseChanTicks(taskArg.framework(), counterArg.framework(), nameToAssignArg.framework(), sourceTerminalArg.framework(), idleStateArg.framework(), initialDelayArg.framework(), lowTicksArg.framework(), highTicksArg.framework(), channelNamesArg.framework(), frameworkStatus);
    });
    channelNamesArg.handBack(status);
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
