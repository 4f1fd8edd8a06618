// Creating channels. Every operation takes the framework status last, does nothing when it
// already holds an error and is refused while the task runs. The physical channel list is
// expanded ("Dev1/ai0:3" is four channels), each physical channel must be of the operation's
// kind on a known device, and the names to assign are a list as long as the channels, one
// name for several (numbered name0, name1, ...) or none (the physical channel names). A
// refused creation creates nothing; a created one appends its channels to the task in order
// and their names to `names`. Enumerations, units and sensor values are kept as given; only
// the channel type, the ranges of voltage and current inputs and the measurement a device
// makes are checked (channelErrors.h).
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/tVector.h"
#include "qxzrtfu/vocabulary.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXZRTA100
{
// The enumerations here list no values, but the fixed int32_t base makes every 32-bit number a
// valid one: static_cast<tTerminalConfiguration>(-1) keeps -1, a range that an empty enumeration
// without a fixed base would not promise. A caller must cast a plain integer to pass it. The other
// way round there is no such check: an enumeration converts silently to an integer or a double, so
// one that slips into a number's place still compiles.
enum tTerminalConfiguration : int32_t {};
enum tAccelUnits : int32_t {};
// Kept apart from tAccelChargeSensitivityUnits so that the units of one accelerometer operation
// cannot be handed to the other without a cast.
enum tAccelSensitivityUnits : int32_t {};
enum tAccelChargeSensitivityUnits : int32_t {};
// Stands directly before the double excitationValue in each operation that takes it; the two
// describe one excitation and have to be changed together.
enum tExcitationSource : int32_t {};
enum tChargeUnits : int32_t {};
enum tVoltageUnits : int32_t {};
enum tCurrentUnits : int32_t {};
enum tCurrentShuntResistorLocation : int32_t {};
// Shared by the thermocouple, RTD and both thermistor operations, so a change to this type reaches
// all four signatures.
enum tTemperatureUnits : int32_t {};
enum tThermocoupleType : int32_t {};
enum tCJCSource : int32_t {};
enum tRTDType : int32_t {};
// Shared by the RTD, thermistor and resistance operations, where it follows the units or the
// sensor type.
enum tResistanceConfiguration : int32_t {};
enum tFrequencyUnits : int32_t {};
enum tResistanceUnits : int32_t {};
enum tStrainUnits : int32_t {};
// Not interchangeable with tBridgeConfiguration: the strain gage operations take this type, the
// force, pressure and torque bridges the other, and neither converts to the other without a cast.
enum tStrainGageBridgeType : int32_t {};
enum tStrainGageRosetteType : int32_t {};
// Passed as a vector, so one rosette call can name several measurements, while
// tStrainGageRosetteType is given once for the call.
enum tStrainGageRosetteMeasurementType : int32_t {};
// This type and the two after it are the Units argument of the bridge macros below, which makes
// the units of a force bridge a compile error on a pressure or torque bridge.
enum tForceUnits : int32_t {};
enum tPressureUnits : int32_t {};
enum tTorqueUnits : int32_t {};
enum tBridgeConfiguration : int32_t {};
enum tBridgeElectricalUnits : int32_t {};
// One type serves force, pressure and torque bridges alike, so here, unlike with the Units
// argument, the compiler cannot notice a physical unit that belongs to another kind of bridge.
enum tBridgePhysicalUnits : int32_t {};
}

namespace nQXVUNA100
{
using namespace nQXZRTA100;
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;
using nQXZRTS100::tStringList;
using Doubles = nQXZRTS100::vector<double>;

// A channel of any type (QXZRTFU_CHANNEL_...); `measurement` is kept as given.
QXZRTFU_API void MAPICreateChannel(tTask* task, const tString& physicalChannel,
                                   const tString& nameToAssign, int32_t measurement,
                                   tChannelType channelType, tLineGrouping lineGrouping,
                                   const tString& scaleName, tStringList& names, tStatus2& status);

// These are C++ exports, so the parameter types are part of the linked name but the parameter
// names are not. Changing an enumeration's type makes an old caller fail to link; exchanging two
// neighbouring doubles such as min and max links as before and passes the values the wrong way
// round. useExcitForScaling is a 32-bit integer, not a bool, and that width is part of the name
// too.
QXZRTFU_API void MAPICreateAIAccel4WireDCVoltageChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign,
    tTerminalConfiguration terminalConfiguration, double min, double max, tAccelUnits units,
    double sensitivity, tAccelSensitivityUnits sensitivityUnits,
    tExcitationSource excitationSource, double excitationValue, uint32_t useExcitForScaling,
    const tString& scaleName, tStringList& names, tStatus2& status);
// Takes no excitation arguments, unlike the 4-wire form: the scale name comes straight after the
// sensitivity units.
QXZRTFU_API void MAPICreateAIAccelChargeChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign,
    tTerminalConfiguration terminalConfiguration, double min, double max, tAccelUnits units,
    double sensitivity, tAccelChargeSensitivityUnits sensitivityUnits, const tString& scaleName,
    tStringList& names, tStatus2& status);
QXZRTFU_API void MAPICreateAIChargeChan(tTask* task, const tString& physicalChannel,
                                        const tString& nameToAssign,
                                        tTerminalConfiguration terminalConfiguration, double min,
                                        double max, tChargeUnits units, const tString& scaleName,
                                        tStringList& names, tStatus2& status);
// A call for "Dev1/ai0:3" with the name "level" makes level0, level1, level2 and level3 and adds
// these four to `names`; with an empty name list they carry their physical channel names instead.
// The count of channels therefore comes from the expanded physical list, not from the names.
QXZRTFU_API void MAPICreateAIVoltageChan(tTask* task, const tString& physicalChannel,
                                         const tString& nameToAssign,
                                         tTerminalConfiguration terminalConfiguration, double min,
                                         double max, tVoltageUnits units,
                                         const tString& scaleName, tStringList& names,
                                         tStatus2& status);
QXZRTFU_API void MAPICreateAICurrentChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign,
    tTerminalConfiguration terminalConfiguration, double min, double max, tCurrentUnits units,
    tCurrentShuntResistorLocation shuntResistorLocation, double shuntResistorValue,
    const tString& scaleName, tStringList& names, tStatus2& status);
// Has the same parameter types in the same order as MAPICreateAIVoltageChan, so a call to the
// wrong one of the two compiles; only the operation's name tells them apart.
QXZRTFU_API void MAPICreateAIVoltageRMSChan(tTask* task, const tString& physicalChannel,
                                            const tString& nameToAssign,
                                            tTerminalConfiguration terminalConfiguration,
                                            double min, double max, tVoltageUnits units,
                                            const tString& scaleName, tStringList& names,
                                            tStatus2& status);
// Matches MAPICreateAICurrentChan type for type, with the same risk of a mix-up that the compiler
// cannot see.
QXZRTFU_API void MAPICreateAICurrentRMSChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign,
    tTerminalConfiguration terminalConfiguration, double min, double max, tCurrentUnits units,
    tCurrentShuntResistorLocation shuntResistorLocation, double shuntResistorValue,
    const tString& scaleName, tStringList& names, tStatus2& status);
QXZRTFU_API void MAPICreateAIThrmcplChan(tTask* task, const tString& physicalChannel,
                                         const tString& nameToAssign, double min, double max,
                                         tTemperatureUnits units,
                                         tThermocoupleType thermocoupleType, tCJCSource cjcSource,
                                         double cjcValue, const tString& scaleName,
                                         tStringList& names, tStatus2& status);
// Has no scale name, as the thermistor forms have none: `names` follows the last double directly.
QXZRTFU_API void MAPICreateAIRTDChan(tTask* task, const tString& physicalChannel,
                                     const tString& nameToAssign, double min, double max,
                                     tTemperatureUnits units, tRTDType rtdType,
                                     tResistanceConfiguration resistanceConfiguration,
                                     tExcitationSource excitationSource, double excitationValue,
                                     double r0, tStringList& names, tStatus2& status);
QXZRTFU_API void MAPICreateAIThrmstrChanIex(tTask* task, const tString& physicalChannel,
                                            const tString& nameToAssign, double min, double max,
                                            tTemperatureUnits units,
                                            tResistanceConfiguration resistanceConfiguration,
                                            tExcitationSource excitationSource,
                                            double excitationValue, double a, double b, double c,
                                            tStringList& names, tStatus2& status);
// The Iex form's parameters with one more double, r1, after c. A call written for one form fails
// to compile against the other because the argument count differs.
QXZRTFU_API void MAPICreateAIThrmstrChanVex(tTask* task, const tString& physicalChannel,
                                            const tString& nameToAssign, double min, double max,
                                            tTemperatureUnits units,
                                            tResistanceConfiguration resistanceConfiguration,
                                            tExcitationSource excitationSource,
                                            double excitationValue, double a, double b, double c,
                                            double r1, tStringList& names, tStatus2& status);
QXZRTFU_API void MAPICreateAIFreqVoltageChan(tTask* task, const tString& physicalChannel,
                                             const tString& nameToAssign, double min, double max,
                                             tFrequencyUnits units, double thresholdLevel,
                                             double hysteresis, const tString& scaleName,
                                             tStringList& names, tStatus2& status);
// The same parameters as the Iex thermistor form up to excitationValue, apart from the type of the
// units; a scale name then takes the place of the three coefficients.
QXZRTFU_API void MAPICreateAIResistanceChan(tTask* task, const tString& physicalChannel,
                                            const tString& nameToAssign, double min, double max,
                                            tResistanceUnits units,
                                            tResistanceConfiguration resistanceConfiguration,
                                            tExcitationSource excitationSource,
                                            double excitationValue, const tString& scaleName,
                                            tStringList& names, tStatus2& status);
// The order of the doubles differs from the rosette operation's: poissonRatio follows gageFactor
// here, but there it stands between nominalGageResistance and leadWireResistance, and
// initialBridgeVoltage exists only here. Arguments copied from one call to the other need to be
// matched by name.
QXZRTFU_API void MAPICreateAIStrainGageChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign, double min,
    double max, tStrainUnits units, tStrainGageBridgeType bridgeType, double gageFactor,
    double poissonRatio, tExcitationSource excitationSource, double excitationValue,
    double initialBridgeVoltage, double nominalGageResistance, double leadWireResistance,
    const tString& scaleName, tStringList& names, tStatus2& status);
// Also lists, in `gages`, the physical channel of each channel created.
QXZRTFU_API void MAPICreateAIRosetteStrainGageChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign, double min,
    double max, tStrainGageRosetteType rosetteType, double gageOrientation,
    const nQXZRTS100::vector<tStrainGageRosetteMeasurementType>& measurements,
    tStrainGageBridgeType bridgeType, double gageFactor, tExcitationSource excitationSource,
    double excitationValue, double nominalGageResistance, double poissonRatio,
    double leadWireResistance, iLocalizedStringResourceCallback* callback, tStringList& names,
    tStringList& gages, tStatus2& status);

// The bridges: two points, a table of electrical against physical values, or the forward
// and reverse polynomial coefficients.
#define QXZRTFU_DECLARE_BRIDGE_CHANNELS(Kind, Units)                                             \
    QXZRTFU_API void MAPICreateAI##Kind##BridgeTwoPointLinChan(                                  \
        tTask* task, const tString& physicalChannel, const tString& nameToAssign, double min,    \
        double max, Units units, tBridgeConfiguration bridgeConfiguration,                       \
        tExcitationSource excitationSource, double excitationValue,                              \
        double nominalBridgeResistance, double firstElectricalValue,                             \
        double secondElectricalValue, tBridgeElectricalUnits electricalUnits,                    \
        double firstPhysicalValue, double secondPhysicalValue,                                   \
        tBridgePhysicalUnits physicalUnits, const tString& scaleName, tStringList& names,        \
        tStatus2& status);                                                                       \
    QXZRTFU_API void MAPICreateAI##Kind##BridgeTableChan(                                        \
        tTask* task, const tString& physicalChannel, const tString& nameToAssign, double min,    \
        double max, Units units, tBridgeConfiguration bridgeConfiguration,                       \
        tExcitationSource excitationSource, double excitationValue,                              \
        double nominalBridgeResistance, const Doubles& electricalValues,                         \
        tBridgeElectricalUnits electricalUnits, const Doubles& physicalValues,                   \
        tBridgePhysicalUnits physicalUnits, const tString& scaleName, tStringList& names,        \
        tStatus2& status);
// Kind is pasted into the function name and has to be a bare identifier; Units is used as a type.
// Both coefficient lists have the same type and stand side by side, forward first, so exchanging
// them compiles. The table form instead puts the electrical units between its two lists.
#define QXZRTFU_DECLARE_POLYNOMIAL_BRIDGE_CHANNEL(Kind, Units)                                   \
    QXZRTFU_API void MAPICreateAI##Kind##BridgePolynomialChan(                                   \
        tTask* task, const tString& physicalChannel, const tString& nameToAssign, double min,    \
        double max, Units units, tBridgeConfiguration bridgeConfiguration,                       \
        tExcitationSource excitationSource, double excitationValue,                              \
        double nominalBridgeResistance, const Doubles& forwardCoefficients,                      \
        const Doubles& reverseCoefficients, tBridgeElectricalUnits electricalUnits,              \
        tBridgePhysicalUnits physicalUnits, const tString& scaleName, tStringList& names,        \
        tStatus2& status);

// Force yields MAPICreateAIForceBridgeTwoPointLinChan and MAPICreateAIForceBridgeTableChan here
// and MAPICreateAIForceBridgePolynomialChan from the second macro, so the six lines declare nine
// operations. The macros end in their own semicolon, hence none follows. Neither is undefined
// afterwards, so both names are still taken when the headers at the end are included.
QXZRTFU_DECLARE_BRIDGE_CHANNELS(Force, tForceUnits)
QXZRTFU_DECLARE_BRIDGE_CHANNELS(Pressure, tPressureUnits)
QXZRTFU_DECLARE_BRIDGE_CHANNELS(Torque, tTorqueUnits)
QXZRTFU_DECLARE_POLYNOMIAL_BRIDGE_CHANNEL(Force, tForceUnits)
QXZRTFU_DECLARE_POLYNOMIAL_BRIDGE_CHANNEL(Pressure, tPressureUnits)
QXZRTFU_DECLARE_POLYNOMIAL_BRIDGE_CHANNEL(Torque, tTorqueUnits)
}

#include "qxzrtfu/furtherAnalogInputCreation.h"
#include "qxzrtfu/outputDigitalCounterCreation.h"
#include "qxzrtfu/sensorDescriptionCreation.h"
