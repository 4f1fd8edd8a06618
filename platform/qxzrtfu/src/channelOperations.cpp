// The one path of every channel creation operation, and the generic and analog input
// operations: each hands its arguments, in its order, to that path.
#include "qxzrtfu/channelCreation.h"

#include "channelCreations.h"
#include "configuring.h"
#include "defaultAttributes.h"
#include "taskSupport.h"

#include "qxzrtfu/channelErrors.h"

namespace
{
using namespace nQXVUNA100;
using nQXZRTFU::tValues;
using nQXZRTFU::valueOf;

// Each public operation packs its arguments into one value list, and createChannels does the rest:
// it finds the creation by the operation's name, logs, locks the task, adds the channels and hands
// back their names. A value's position in the braces decides which setting it becomes, so each
// list must keep the order and types of its creation's parameters. A refusal adds no channel, and
// a failure to hand back the results cuts the channel vector to its former length. A call that is
// to fail after its work instead leaves flagged channels, which MAPIRollbackFailedChannelCreations
// can remove.
constexpr const char* kFile = "channelOperations.cpp";

// The names of the channels into the operation's list; false (and nothing listed) when the
// list cannot hold them.
bool list(const std::vector<std::u16string>& names, tStringList& out)
{
    for (const std::u16string& name : names)
    {
        nQXZRTS100::tString text(name.data(), name.size());
        // A text that came out shorter than its source, or a list that does not take the element,
        // counts as a lack of memory; createChannels turns the false into kErrorAllocationFailed.
        if (text.size() != name.size() || !out.push_back(std::move(text)))
        {
            out.clear();
            return false;
        }
    }
    return true;
}
}

void nQXZRTFU::createChannels(const char* name, tTask* task, const tString& physicalChannel,
                              const tString& nameToAssign, tValues values, tStringList& names,
                              tStatus2& status, const void* callback, tStringList* gages)
{
    // The lookup result is dereferenced at once, so name must be an operation that has a creation
    // entry. A new operation therefore needs its entry before it can be called, spelled exactly as
    // the string it passes here.
    const nQXZRTFU::tCreation& creation = *nQXZRTFU::creationOf(name);
    std::vector<nQXZRTFUControl::tArgument> arguments;
    // The argument list is built only while calls are logged; otherwise the operation gets an
    // empty one. Its order is that of the public signature: task, physical channel, name, then the
    // values.
    if (nQXZRTFUControl::callLogging())
    {
        arguments = {nQXZRTFU::pointerArgument(task), nQXZRTFU::stringArgument(physicalChannel),
                     nQXZRTFU::stringArgument(nameToAssign)};
        for (const nQXZRTFU::tSettingValue& value : values)
            arguments.push_back(nQXZRTFU::argumentOf(value));
        // The callback is used for the log alone: it is neither called nor kept here.
        if (creation.callback) arguments.push_back(nQXZRTFU::pointerArgument(callback));
    }
    nQXZRTFU::tOperation operation(name, status, std::move(arguments));
    // The task must be known before the next line, which already reaches through the pointer for
    // the lock.
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    // Held to the end of the function, so that the running check, the additions and a possible
    // undo all see the same channels. addChannels and channel lookups by name require it too.
    std::lock_guard<std::mutex> guard(task->run().lock);
    if (nQXZRTFU::isRunning(*task))
    {
        operation.fail(nQXZRTFU::kErrorTaskRunning, kFile, __LINE__);
        return;
    }
    // New channels go to the end of the vector, so those from this index on are the ones this call
    // made. With 2 channels before and 3 created, they are at 2, 3 and 4.
    const std::size_t before = task->run().channels.size();
    std::vector<std::u16string> created;
    const nQXZRTFU::tRefusal refusal =
        nQXZRTFU::addChannels(task->run(), creation, nQXZRTFU::plainText(physicalChannel),
                              nQXZRTFU::plainText(nameToAssign), values, created);
    // Nothing has been added at this point, so a refusal needs no undo, and names and gages have
    // not been touched.
    if (refusal.code != 0)
    {
        nQXZRTFU::reportRefusal(status, refusal, kFile, __LINE__);
        return;
    }
    std::vector<std::u16string> physical;
    // Read back from the channels rather than from the physicalChannel argument, because that text
    // may be a list or a range that expands to several channels. std::get needs the setting to be
    // present and to hold a text.
    if (gages != nullptr)
        for (std::size_t i = before; i < task->run().channels.size(); ++i)
            physical.push_back(std::get<std::u16string>(
                task->run().channels[i].settings.find(nQXZRTFU::kChannelPhysicalChannel)->actual));
    // The channels stay in the task and their names are still listed below; the flag is what lets
    // MAPIRollbackFailedChannelCreations tell them from channels that were created normally.
    if (operation.failsAfterWork())
        for (std::size_t i = before; i < task->run().channels.size(); ++i)
            task->run().channels[i].fromFailedCreation = true;
    // Nothing is kept of a creation whose names cannot be handed back or whose channels'
    // owners cannot be given their attributes.
    if (!list(created, names) || (gages != nullptr && !list(physical, *gages)) ||
        !nQXZRTFU::followChannels(*task, before))
    {
        // Cuts off exactly the channels of this call, for example from 5 back to 2, and leaves the
        // earlier ones in place. followChannels is last in the condition, so a list that cannot be
        // filled ends the work before the owners are involved.
        task->run().channels.resize(before);
        // The index may already know the channels just cut off, and must not lead a later lookup
        // to them.
        task->run().channelIndex.forget();
        names.clear();
        operation.fail(nQXZRTFU::kErrorAllocationFailed, kFile, __LINE__);
    }
}

namespace
{
// Turns an enumeration argument into a plain int32_t, so that it lands in the value list as that
// type. Arguments that already have the type of their setting, such as doubles and uint32_t, go in
// without it.
int32_t e(int32_t value) { return value; }
using nQXZRTFU::createChannels;
}

namespace nQXVUNA100
{
// The creation whose own arguments carry the measurement and the channel type, where the
// operations below have theirs fixed by their entry. lineGrouping and scaleName are passed on
// whatever the channel type is.
void MAPICreateChannel(tTask* task, const tString& physicalChannel, const tString& nameToAssign,
                       int32_t measurement, tChannelType channelType, tLineGrouping lineGrouping,
                       const tString& scaleName, tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateChannel", task, physicalChannel, nameToAssign,
           {measurement, e(channelType), e(lineGrouping), valueOf(scaleName)}, names, status);
}

// Ten values. useExcitForScaling stays a uint32_t and must not go through e, which would change
// its type to int32_t and no longer match an unsigned setting.
void MAPICreateAIAccel4WireDCVoltageChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign,
    tTerminalConfiguration terminalConfiguration, double min, double max, tAccelUnits units,
    double sensitivity, tAccelSensitivityUnits sensitivityUnits,
    tExcitationSource excitationSource, double excitationValue, uint32_t useExcitForScaling,
    const tString& scaleName, tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateAIAccel4WireDCVoltageChan", task, physicalChannel, nameToAssign,
           {e(terminalConfiguration), min, max, e(units), sensitivity, e(sensitivityUnits),
            e(excitationSource), excitationValue, useExcitForScaling, valueOf(scaleName)},
           names, status);
}

// The list of the four-wire operation without its three excitation values, so scaleName follows
// the sensitivity units directly. The sensitivity units come from a different enumeration, a
// difference that is gone once e has made them an int32_t.
void MAPICreateAIAccelChargeChan(tTask* task, const tString& physicalChannel,
                                 const tString& nameToAssign,
                                 tTerminalConfiguration terminalConfiguration, double min,
                                 double max, tAccelUnits units, double sensitivity,
                                 tAccelChargeSensitivityUnits sensitivityUnits,
                                 const tString& scaleName, tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateAIAccelChargeChan", task, physicalChannel, nameToAssign,
           {e(terminalConfiguration), min, max, e(units), sensitivity, e(sensitivityUnits),
            valueOf(scaleName)},
           names, status);
}

// Five values: terminal configuration, range, units and scale name. The voltage operations pass a
// list of the same shape, so the name string alone decides which creation, and so which
// measurement, the channel gets.
void MAPICreateAIChargeChan(tTask* task, const tString& physicalChannel,
                            const tString& nameToAssign,
                            tTerminalConfiguration terminalConfiguration, double min, double max,
                            tChargeUnits units, const tString& scaleName, tStringList& names,
                            tStatus2& status)
{
    createChannels("MAPICreateAIChargeChan", task, physicalChannel, nameToAssign,
           {e(terminalConfiguration), min, max, e(units), valueOf(scaleName)}, names, status);
}

// min and max are handed on unchecked. addChannels checks them by the range kind of the creation,
// either as min < max alone or also against the ranges of the device.
void MAPICreateAIVoltageChan(tTask* task, const tString& physicalChannel,
                             const tString& nameToAssign,
                             tTerminalConfiguration terminalConfiguration, double min, double max,
                             tVoltageUnits units, const tString& scaleName, tStringList& names,
                             tStatus2& status)
{
    createChannels("MAPICreateAIVoltageChan", task, physicalChannel, nameToAssign,
           {e(terminalConfiguration), min, max, e(units), valueOf(scaleName)}, names, status);
}

// The two shunt resistor values stand between the units and the scale name. Both are passed
// whatever the location is, since the list needs one value for each parameter.
void MAPICreateAICurrentChan(tTask* task, const tString& physicalChannel,
                             const tString& nameToAssign,
                             tTerminalConfiguration terminalConfiguration, double min, double max,
                             tCurrentUnits units,
                             tCurrentShuntResistorLocation shuntResistorLocation,
                             double shuntResistorValue, const tString& scaleName,
                             tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateAICurrentChan", task, physicalChannel, nameToAssign,
           {e(terminalConfiguration), min, max, e(units), e(shuntResistorLocation),
            shuntResistorValue, valueOf(scaleName)},
           names, status);
}

// Takes the same five values as MAPICreateAIVoltageChan. Only the name differs, so a copied body
// with the old string would compile and make channels of the wrong measurement.
void MAPICreateAIVoltageRMSChan(tTask* task, const tString& physicalChannel,
                                const tString& nameToAssign,
                                tTerminalConfiguration terminalConfiguration, double min,
                                double max, tVoltageUnits units, const tString& scaleName,
                                tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateAIVoltageRMSChan", task, physicalChannel, nameToAssign,
           {e(terminalConfiguration), min, max, e(units), valueOf(scaleName)}, names, status);
}

// The same seven values in the same order as MAPICreateAICurrentChan; a change to the parameters
// of one does not reach the other, as each has its own creation entry.
void MAPICreateAICurrentRMSChan(tTask* task, const tString& physicalChannel,
                                const tString& nameToAssign,
                                tTerminalConfiguration terminalConfiguration, double min,
                                double max, tCurrentUnits units,
                                tCurrentShuntResistorLocation shuntResistorLocation,
                                double shuntResistorValue, const tString& scaleName,
                                tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateAICurrentRMSChan", task, physicalChannel, nameToAssign,
           {e(terminalConfiguration), min, max, e(units), e(shuntResistorLocation),
            shuntResistorValue, valueOf(scaleName)},
           names, status);
}

// No terminal configuration here, so the list starts with min. There is no argument for the
// cold-junction channel either: that setting starts as an empty text, and MAPISetCJCParameters
// fills it later, together with a new source.
void MAPICreateAIThrmcplChan(tTask* task, const tString& physicalChannel,
                             const tString& nameToAssign, double min, double max,
                             tTemperatureUnits units, tThermocoupleType thermocoupleType,
                             tCJCSource cjcSource, double cjcValue, const tString& scaleName,
                             tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateAIThrmcplChan", task, physicalChannel, nameToAssign,
           {min, max, e(units), e(thermocoupleType), e(cjcSource), cjcValue, valueOf(scaleName)},
           names, status);
}

// Has no scale name, unlike most of its neighbours: the eighth and last value is r0.
void MAPICreateAIRTDChan(tTask* task, const tString& physicalChannel, const tString& nameToAssign,
                         double min, double max, tTemperatureUnits units, tRTDType rtdType,
                         tResistanceConfiguration resistanceConfiguration,
                         tExcitationSource excitationSource, double excitationValue, double r0,
                         tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateAIRTDChan", task, physicalChannel, nameToAssign,
           {min, max, e(units), e(rtdType), e(resistanceConfiguration), e(excitationSource),
            excitationValue, r0},
           names, status);
}

// Nine values, ending with a, b and c in that order. All three are doubles, so the compiler would
// not notice if two of them were swapped.
void MAPICreateAIThrmstrChanIex(tTask* task, const tString& physicalChannel,
                                const tString& nameToAssign, double min, double max,
                                tTemperatureUnits units,
                                tResistanceConfiguration resistanceConfiguration,
                                tExcitationSource excitationSource, double excitationValue,
                                double a, double b, double c, tStringList& names,
                                tStatus2& status)
{
    createChannels("MAPICreateAIThrmstrChanIex", task, physicalChannel, nameToAssign,
           {min, max, e(units), e(resistanceConfiguration), e(excitationSource), excitationValue,
            a, b, c},
           names, status);
}

// The list of MAPICreateAIThrmstrChanIex with r1 added as a tenth value. The two operations have
// separate creation entries, so r1 has a setting to land in only here.
void MAPICreateAIThrmstrChanVex(tTask* task, const tString& physicalChannel,
                                const tString& nameToAssign, double min, double max,
                                tTemperatureUnits units,
                                tResistanceConfiguration resistanceConfiguration,
                                tExcitationSource excitationSource, double excitationValue,
                                double a, double b, double c, double r1, tStringList& names,
                                tStatus2& status)
{
    createChannels("MAPICreateAIThrmstrChanVex", task, physicalChannel, nameToAssign,
           {min, max, e(units), e(resistanceConfiguration), e(excitationSource), excitationValue,
            a, b, c, r1},
           names, status);
}

// Threshold level comes before hysteresis. Both are doubles, so only their position tells them
// apart once they are in the list.
void MAPICreateAIFreqVoltageChan(tTask* task, const tString& physicalChannel,
                                 const tString& nameToAssign, double min, double max,
                                 tFrequencyUnits units, double thresholdLevel, double hysteresis,
                                 const tString& scaleName, tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateAIFreqVoltageChan", task, physicalChannel, nameToAssign,
           {min, max, e(units), thresholdLevel, hysteresis, valueOf(scaleName)}, names, status);
}

// Seven values: the first six are those the thermistor operations start with, followed by the
// scale name in place of the coefficients.
void MAPICreateAIResistanceChan(tTask* task, const tString& physicalChannel,
                                const tString& nameToAssign, double min, double max,
                                tResistanceUnits units,
                                tResistanceConfiguration resistanceConfiguration,
                                tExcitationSource excitationSource, double excitationValue,
                                const tString& scaleName, tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateAIResistanceChan", task, physicalChannel, nameToAssign,
           {min, max, e(units), e(resistanceConfiguration), e(excitationSource), excitationValue,
            valueOf(scaleName)},
           names, status);
}

// Twelve values, seven of them doubles after the units. poissonRatio follows gageFactor directly
// here, whereas the rosette operation below puts it after the nominal gage resistance, so the two
// lists cannot be copied from one another.
void MAPICreateAIStrainGageChan(tTask* task, const tString& physicalChannel,
                                const tString& nameToAssign, double min, double max,
                                tStrainUnits units, tStrainGageBridgeType bridgeType,
                                double gageFactor, double poissonRatio,
                                tExcitationSource excitationSource, double excitationValue,
                                double initialBridgeVoltage, double nominalGageResistance,
                                double leadWireResistance, const tString& scaleName,
                                tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateAIStrainGageChan", task, physicalChannel, nameToAssign,
           {min, max, e(units), e(bridgeType), gageFactor, poissonRatio, e(excitationSource),
            excitationValue, initialBridgeVoltage, nominalGageResistance, leadWireResistance,
            valueOf(scaleName)},
           names, status);
}

// Besides the channel names it returns the physical channel of each channel created, through
// gages. It has neither units nor a scale name, and the callback travels beside the value list
// because it is not a setting of the channel.
void MAPICreateAIRosetteStrainGageChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign, double min,
    double max, tStrainGageRosetteType rosetteType, double gageOrientation,
    const nQXZRTS100::vector<tStrainGageRosetteMeasurementType>& measurements,
    tStrainGageBridgeType bridgeType, double gageFactor, tExcitationSource excitationSource,
    double excitationValue, double nominalGageResistance, double poissonRatio,
    double leadWireResistance, iLocalizedStringResourceCallback* callback, tStringList& names,
    tStringList& gages, tStatus2& status)
{
    // Copies the measurement types element by element into int32_t, the list form of what e does
    // for a single enumeration. Their order is kept, and an empty input gives an empty list.
    std::vector<int32_t> types(measurements.begin(), measurements.end());
    createChannels("MAPICreateAIRosetteStrainGageChan", task, physicalChannel, nameToAssign,
           {min, max, e(rosetteType), gageOrientation, std::move(types), e(bridgeType),
            gageFactor, e(excitationSource), excitationValue, nominalGageResistance, poissonRatio,
            leadWireResistance},
           names, status, callback, &gages);
}

// Defines the two-point and the table operation for one Kind. Kind is pasted into the function
// name and, as a string, into the name for the lookup: Force gives
// "MAPICreateAIForceBridgeTableChan". Both lists begin with the same seven values. The two-point
// one then has each pair of numbers followed by its units, 14 values in all; the table one has an
// array in place of each pair, 12 in all.
#define QXZRTFU_DEFINE_BRIDGE_CHANNELS(Kind, Units)                                              \
    void MAPICreateAI##Kind##BridgeTwoPointLinChan(                                              \
        tTask* task, const tString& physicalChannel, const tString& nameToAssign, double min,    \
        double max, Units units, tBridgeConfiguration bridgeConfiguration,                       \
        tExcitationSource excitationSource, double excitationValue,                              \
        double nominalBridgeResistance, double firstElectricalValue,                             \
        double secondElectricalValue, tBridgeElectricalUnits electricalUnits,                    \
        double firstPhysicalValue, double secondPhysicalValue,                                   \
        tBridgePhysicalUnits physicalUnits, const tString& scaleName, tStringList& names,        \
        tStatus2& status)                                                                        \
    {                                                                                            \
        createChannels("MAPICreateAI" #Kind "BridgeTwoPointLinChan", task, physicalChannel,              \
               nameToAssign,                                                                     \
               {min, max, e(units), e(bridgeConfiguration), e(excitationSource), excitationValue, \
                nominalBridgeResistance, firstElectricalValue, secondElectricalValue,            \
                e(electricalUnits), firstPhysicalValue, secondPhysicalValue, e(physicalUnits),   \
                valueOf(scaleName)},                                                             \
               names, status);                                                                   \
    }                                                                                            \
    void MAPICreateAI##Kind##BridgeTableChan(                                                    \
        tTask* task, const tString& physicalChannel, const tString& nameToAssign, double min,    \
        double max, Units units, tBridgeConfiguration bridgeConfiguration,                       \
        tExcitationSource excitationSource, double excitationValue,                              \
        double nominalBridgeResistance, const Doubles& electricalValues,                         \
        tBridgeElectricalUnits electricalUnits, const Doubles& physicalValues,                   \
        tBridgePhysicalUnits physicalUnits, const tString& scaleName, tStringList& names,        \
        tStatus2& status)                                                                        \
    {                                                                                            \
        createChannels("MAPICreateAI" #Kind "BridgeTableChan", task, physicalChannel, nameToAssign,      \
               {min, max, e(units), e(bridgeConfiguration), e(excitationSource), excitationValue, \
                nominalBridgeResistance, valueOf(electricalValues), e(electricalUnits),          \
                valueOf(physicalValues), e(physicalUnits), valueOf(scaleName)},                  \
               names, status);                                                                   \
    }
// Also 12 values, but both coefficient arrays come first and the two units after them, where the
// table operation has each array followed by its own units. Forward and reverse coefficients have
// the same type, so only their order keeps them apart.
#define QXZRTFU_DEFINE_POLYNOMIAL_BRIDGE_CHANNEL(Kind, Units)                                    \
    void MAPICreateAI##Kind##BridgePolynomialChan(                                               \
        tTask* task, const tString& physicalChannel, const tString& nameToAssign, double min,    \
        double max, Units units, tBridgeConfiguration bridgeConfiguration,                       \
        tExcitationSource excitationSource, double excitationValue,                              \
        double nominalBridgeResistance, const Doubles& forwardCoefficients,                      \
        const Doubles& reverseCoefficients, tBridgeElectricalUnits electricalUnits,              \
        tBridgePhysicalUnits physicalUnits, const tString& scaleName, tStringList& names,        \
        tStatus2& status)                                                                        \
    {                                                                                            \
        createChannels("MAPICreateAI" #Kind "BridgePolynomialChan", task, physicalChannel, nameToAssign, \
               {min, max, e(units), e(bridgeConfiguration), e(excitationSource), excitationValue, \
                nominalBridgeResistance, valueOf(forwardCoefficients),                           \
                valueOf(reverseCoefficients), e(electricalUnits), e(physicalUnits),              \
                valueOf(scaleName)},                                                             \
               names, status);                                                                   \
    }

// Three kinds with three operations each make nine functions, and each of the nine generated names
// needs its own creation entry. The second argument only sets the type of the units parameter; in
// the value list it is an int32_t like the others.
QXZRTFU_DEFINE_BRIDGE_CHANNELS(Force, tForceUnits)
QXZRTFU_DEFINE_BRIDGE_CHANNELS(Pressure, tPressureUnits)
QXZRTFU_DEFINE_BRIDGE_CHANNELS(Torque, tTorqueUnits)
QXZRTFU_DEFINE_POLYNOMIAL_BRIDGE_CHANNEL(Force, tForceUnits)
QXZRTFU_DEFINE_POLYNOMIAL_BRIDGE_CHANNEL(Pressure, tPressureUnits)
QXZRTFU_DEFINE_POLYNOMIAL_BRIDGE_CHANNEL(Torque, tTorqueUnits)
}
