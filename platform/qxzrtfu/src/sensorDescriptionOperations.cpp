// The sensor-description creation operations: each hands its arguments, in its order, to the
// one creation path, which takes the rest from the physical channel's description.
#include "qxzrtfu/channelCreation.h"

#include "channelCreations.h"
#include "configuring.h"

namespace
{
using nQXZRTFU::createChannels;
using nQXZRTFU::valueOf;

// Turns an enum into an int32_t by the implicit conversion of the argument, so the settings lists
// hold plain integers whatever units or source type came in. A scoped enum has no such conversion
// and would not compile here.
int32_t e(int32_t value) { return value; }
}

namespace nQXVUNA100
{
// The pattern the other operations follow: no checks and no work of their own, only the arguments
// put in order. Task, names and status go straight through, so errors and created names reach the
// caller from createChannels.
void MAPICreateTEDSAIVoltageChan(tTask* task, const tString& physicalChannel,
                                 const tString& nameToAssign,
                                 tTerminalConfiguration terminalConfiguration, double min,
                                 double max, tVoltageUnits units, const tString& scaleName,
                                 tStringList& names, tStatus2& status)
{
    // The string is the same text as this operation's entry in addSensorDescriptionCreations; keep
    // the two alike. The values match that entry by position: with a range of -10 to 10, -10
    // stands second and 10 third, after the terminal configuration, where the entry lists min and
    // max.
    createChannels("MAPICreateTEDSAIVoltageChan", task, physicalChannel, nameToAssign,
                   {e(terminalConfiguration), min, max, e(units), valueOf(scaleName)}, names,
                   status);
}

// Adds the shunt resistor to the voltage operation's arguments. Its location and value are passed
// on together whatever the location is; no case is chosen here.
void MAPICreateTEDSAICurrentChan(tTask* task, const tString& physicalChannel,
                                 const tString& nameToAssign,
                                 tTerminalConfiguration terminalConfiguration, double min,
                                 double max, tCurrentUnits units,
                                 tCurrentShuntResistorLocation shuntResistorLocation,
                                 double shuntResistorValue, const tString& scaleName,
                                 tStringList& names, tStatus2& status)
{
    // Location and resistance stand between units and scale name, as in the entry. The location
    // goes through e() because the entry lists it as I32; the resistance stays a double for F64.
    createChannels("MAPICreateTEDSAICurrentChan", task, physicalChannel, nameToAssign,
                   {e(terminalConfiguration), min, max, e(units), e(shuntResistorLocation),
                    shuntResistorValue, valueOf(scaleName)},
                   names, status);
}

// There is no parameter for the thermocouple type, because the sensor description supplies it.
// There is none for the terminal configuration either, so the list starts with the range.
void MAPICreateTEDSAIThrmcplChan(tTask* task, const tString& physicalChannel,
                                 const tString& nameToAssign, double min, double max,
                                 tTemperatureUnits units, tCJCSource cjcSource, double cjcValue,
                                 const tString& scaleName, tStringList& names, tStatus2& status)
{
    // cjcValue is handed over for every cjcSource; this function does not decide whether it
    // matters.
    createChannels("MAPICreateTEDSAIThrmcplChan", task, physicalChannel, nameToAssign,
                   {min, max, e(units), e(cjcSource), cjcValue, valueOf(scaleName)}, names,
                   status);
}

// The resistive temperature sensors take a range, units, wiring and excitation.
#define QXZRTFU_DEFINE_DESCRIBED_RESISTIVE(Operation)                                            \
    void Operation(tTask* task, const tString& physicalChannel, const tString& nameToAssign,    \
                   double min, double max, tTemperatureUnits units,                             \
                   tResistanceConfiguration resistanceConfiguration,                            \
                   tExcitationSource excitationSource, double excitationValue,                  \
                   tStringList& names, tStatus2& status)                                        \
    {                                                                                            \
        createChannels(#Operation, task, physicalChannel, nameToAssign,                          \
                       {min, max, e(units), e(resistanceConfiguration), e(excitationSource),     \
                        excitationValue},                                                        \
                       names, status);                                                           \
    }
// The macro makes the string from the function's own name with #Operation, so the two cannot drift
// apart; only the entry in the creations table has to match. Both operations pass the same six
// values and no scale name. The RTD type and R0, or the thermistor's three coefficients, come from
// the description.
QXZRTFU_DEFINE_DESCRIBED_RESISTIVE(MAPICreateTEDSAIRTDChan)
QXZRTFU_DEFINE_DESCRIBED_RESISTIVE(MAPICreateTEDSAIThrmstrChanIex)

void MAPICreateTEDSAIThrmstrChanVex(tTask* task, const tString& physicalChannel,
                                    const tString& nameToAssign, double min, double max,
                                    tTemperatureUnits units,
                                    tResistanceConfiguration resistanceConfiguration,
                                    tExcitationSource excitationSource, double excitationValue,
                                    double r1, tStringList& names, tStatus2& status)
{
    // Written out because of `r1`, which the macro above has no place for. It is the seventh value
    // and meets the kChannelThermistorR1 setting that the creations table appends after the
    // excitation value.
    createChannels("MAPICreateTEDSAIThrmstrChanVex", task, physicalChannel, nameToAssign,
                   {min, max, e(units), e(resistanceConfiguration), e(excitationSource),
                    excitationValue, r1},
                   names, status);
}

// Wired and excited like the temperature sensors, but it takes resistance units and a scale name,
// so it cannot share their macro.
void MAPICreateTEDSAIResistanceChan(tTask* task, const tString& physicalChannel,
                                    const tString& nameToAssign, double min, double max,
                                    tResistanceUnits units,
                                    tResistanceConfiguration resistanceConfiguration,
                                    tExcitationSource excitationSource, double excitationValue,
                                    const tString& scaleName, tStringList& names,
                                    tStatus2& status)
{
    // The first six values stand as in the temperature operations; the seventh is the scale name,
    // not a resistor as in the Vex thermistor.
    createChannels("MAPICreateTEDSAIResistanceChan", task, physicalChannel, nameToAssign,
                   {min, max, e(units), e(resistanceConfiguration), e(excitationSource),
                    excitationValue, valueOf(scaleName)},
                   names, status);
}

// The caller gives the gage factor and Poisson ratio here; the bridge type and the resistances are
// not arguments, because the description holds them.
void MAPICreateTEDSAIStrainGageChan(tTask* task, const tString& physicalChannel,
                                    const tString& nameToAssign, double min, double max,
                                    tStrainUnits units, double gageFactor, double poissonRatio,
                                    tExcitationSource excitationSource, double excitationValue,
                                    const tString& scaleName, tStringList& names,
                                    tStatus2& status)
{
    // Eight values. Min and max, and gage factor and Poisson ratio, are neighbouring doubles:
    // swapping two of them would still compile and would put each value under the other's setting.
    createChannels("MAPICreateTEDSAIStrainGageChan", task, physicalChannel, nameToAssign,
                   {min, max, e(units), gageFactor, poissonRatio, e(excitationSource),
                    excitationValue, valueOf(scaleName)},
                   names, status);
}

// Only the units type differs between the bridge operations, so it is a macro parameter. e()
// reduces each type to an int32_t, and the six values then have the same order for all four. The
// macro has no terminal configuration, which the excited inputs further down put first.
#define QXZRTFU_DEFINE_DESCRIBED_BRIDGE(Operation, Units)                                        \
    void Operation(tTask* task, const tString& physicalChannel, const tString& nameToAssign,    \
                   double min, double max, Units units, tExcitationSource excitationSource,     \
                   double excitationValue, const tString& scaleName, tStringList& names,        \
                   tStatus2& status)                                                            \
    {                                                                                            \
        createChannels(#Operation, task, physicalChannel, nameToAssign,                          \
                       {min, max, e(units), e(excitationSource), excitationValue,                \
                        valueOf(scaleName)},                                                     \
                       names, status);                                                           \
    }
// Force, pressure and torque also get their electrical and physical scale points from the
// description; the plain bridge does not, though its call looks the same. That difference lies
// only in the creations table.
QXZRTFU_DEFINE_DESCRIBED_BRIDGE(MAPICreateTEDSAIForceBridgeChan, tForceUnits)
QXZRTFU_DEFINE_DESCRIBED_BRIDGE(MAPICreateTEDSAIPressureBridgeChan, tPressureUnits)
QXZRTFU_DEFINE_DESCRIBED_BRIDGE(MAPICreateTEDSAITorqueBridgeChan, tTorqueUnits)
QXZRTFU_DEFINE_DESCRIBED_BRIDGE(MAPICreateTEDSAIBridgeChan, tBridgeUnits)

#define QXZRTFU_DEFINE_DESCRIBED_EXCITED_INPUT(Operation, Units)                                 \
    void Operation(tTask* task, const tString& physicalChannel, const tString& nameToAssign,    \
                   tTerminalConfiguration terminalConfiguration, double min, double max,        \
                   Units units, tExcitationSource excitationSource, double excitationValue,     \
                   const tString& scaleName, tStringList& names, tStatus2& status)              \
    {                                                                                            \
        createChannels(#Operation, task, physicalChannel, nameToAssign,                          \
                       {e(terminalConfiguration), min, max, e(units), e(excitationSource),       \
                        excitationValue, valueOf(scaleName)},                                    \
                       names, status);                                                           \
    }
QXZRTFU_DEFINE_DESCRIBED_EXCITED_INPUT(MAPICreateTEDSAIVoltageChanWithExcit, tVoltageUnits)
QXZRTFU_DEFINE_DESCRIBED_EXCITED_INPUT(MAPICreateTEDSAIAccelChan, tAccelUnits)
QXZRTFU_DEFINE_DESCRIBED_EXCITED_INPUT(MAPICreateTEDSAIForceIEPEChan, tForceUnits)

#define QXZRTFU_DEFINE_DESCRIBED_POSITION(Operation, Units)                                      \
    void Operation(tTask* task, const tString& physicalChannel, const tString& nameToAssign,    \
                   double min, double max, Units units, tExcitationSource excitationSource,     \
                   double excitationValue, double excitationFrequency,                          \
                   tACExcitWireMode wireMode, const tString& scaleName, tStringList& names,     \
                   tStatus2& status)                                                            \
    {                                                                                            \
        createChannels(#Operation, task, physicalChannel, nameToAssign,                          \
                       {min, max, e(units), e(excitationSource), excitationValue,                \
                        excitationFrequency, e(wireMode), valueOf(scaleName)},                   \
                       names, status);                                                           \
    }
QXZRTFU_DEFINE_DESCRIBED_POSITION(MAPICreateTEDSAIPosLVDTChan, tLengthUnits)
QXZRTFU_DEFINE_DESCRIBED_POSITION(MAPICreateTEDSAIPosRVDTChan, tAngleUnits)

void MAPICreateTEDSAIMicrophoneChan(tTask* task, const tString& physicalChannel,
                                    const tString& nameToAssign,
                                    tTerminalConfiguration terminalConfiguration,
                                    tSoundPressureUnits units, double maxSoundPressureLevel,
                                    tExcitationSource excitationSource, double excitationValue,
                                    const tString& scaleName, tStringList& names,
                                    tStatus2& status)
{
    // Six values without a range: units come second and the highest sound pressure level third,
    // where the excited inputs have min and max. That is why this operation does not use their
    // macro. The sensitivity is left to the description.
    createChannels("MAPICreateTEDSAIMicrophoneChan", task, physicalChannel, nameToAssign,
                   {e(terminalConfiguration), e(units), maxSoundPressureLevel,
                    e(excitationSource), excitationValue, valueOf(scaleName)},
                   names, status);
}
}
