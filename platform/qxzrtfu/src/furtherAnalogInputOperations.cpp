// The further analog input creation operations: each hands its arguments, in its order, to
// the one creation path.
#include "qxzrtfu/channelCreation.h"

#include "channelCreations.h"
#include "configuring.h"

namespace
{
using nQXZRTFU::createChannels;
using nQXZRTFU::valueOf;

// Takes an unscoped enum by implicit conversion, so an enum argument enters the value list as
// int32_t, the I32 of the tables. The uint32_t arguments must not pass through it, since they
// would arrive as signed values.
int32_t e(int32_t value) { return value; }
}

namespace nQXVUNA100
{
// The task, the physical channel and the name to assign go to createChannels as arguments of their
// own; what follows them, up to names, becomes the value list.
void MAPICreateAIVoltageChanWithExcit(tTask* task, const tString& physicalChannel,
                                      const tString& nameToAssign,
                                      tTerminalConfiguration terminalConfiguration, double min,
                                      double max, tVoltageUnits units,
                                      tBridgeConfiguration bridgeConfiguration,
                                      tExcitationSource excitationSource, double excitationValue,
                                      uint32_t useExcitForScaling, const tString& scaleName,
                                      tStringList& names, tStatus2& status)
{
    // Nine values line up with the nine settings of this operation's row in
    // furtherAnalogInputCreations.cpp. useExcitForScaling goes in without e(), as the row declares
    // it U32.
    createChannels("MAPICreateAIVoltageChanWithExcit", task, physicalChannel, nameToAssign,
                   {e(terminalConfiguration), min, max, e(units), e(bridgeConfiguration),
                    e(excitationSource), excitationValue, useExcitForScaling, valueOf(scaleName)},
                   names, status);
}

// Unlike the voltage operation, this one has no terminal configuration, so its list starts at min,
// and a nominal bridge resistance stands just before the scale.
void MAPICreateAIBridgeChan(tTask* task, const tString& physicalChannel,
                            const tString& nameToAssign, double min, double max,
                            tBridgeUnits units, tBridgeConfiguration bridgeConfiguration,
                            tExcitationSource excitationSource, double excitationValue,
                            double nominalBridgeResistance, const tString& scaleName,
                            tStringList& names, tStatus2& status)
{
    // min, max, excitationValue and nominalBridgeResistance are all doubles, so the compiler would
    // accept them in each other's places. Only the match with the row's eight settings keeps each
    // value with its own attribute.
    createChannels("MAPICreateAIBridgeChan", task, physicalChannel, nameToAssign,
                   {min, max, e(units), e(bridgeConfiguration), e(excitationSource),
                    excitationValue, nominalBridgeResistance, valueOf(scaleName)},
                   names, status);
}

// With no range, no excitation and no scale, the units are the only setting of this operation.
void MAPICreateAITempBuiltInSensorChan(tTask* task, const tString& physicalChannel,
                                       const tString& nameToAssign, tTemperatureUnits units,
                                       tStringList& names, tStatus2& status)
{
    // The braces stay even for one value, as createChannels takes a list: {e(units)} here against
    // {units} in the row.
    createChannels("MAPICreateAITempBuiltInSensorChan", task, physicalChannel, nameToAssign,
                   {e(units)}, names, status);
}

// The linear and rotary differential transformers take the same arguments.
#define QXZRTFU_DEFINE_DIFFERENTIAL_TRANSFORMER(Kind, Units, SensitivityUnits)                   \
    void MAPICreateAIPos##Kind##Chan(                                                            \
        tTask* task, const tString& physicalChannel, const tString& nameToAssign, double min,    \
        double max, Units units, double sensitivity, SensitivityUnits sensitivityUnits,          \
        tExcitationSource excitationSource, double excitationValue, double excitationFrequency, \
        tACExcitWireMode wireMode, const tString& scaleName, tStringList& names,                 \
        tStatus2& status)                                                                        \
    {                                                                                            \
        createChannels("MAPICreateAIPos" #Kind "Chan", task, physicalChannel, nameToAssign,      \
                       {min, max, e(units), sensitivity, e(sensitivityUnits),                    \
                        e(excitationSource), excitationValue, excitationFrequency, e(wireMode),  \
                        valueOf(scaleName)},                                                     \
                       names, status);                                                           \
    }
// Kind does two jobs. LVDT is pasted into the function name MAPICreateAIPosLVDTChan, and #Kind
// joins with the literals on either side to the string "MAPICreateAIPosLVDTChan", which must equal
// the name in the table row. Both expansions send ten values in the order of the shared
// differential list there, so a change to the macro's list needs the same change in that one.
QXZRTFU_DEFINE_DIFFERENTIAL_TRANSFORMER(LVDT, tLengthUnits, tLVDTSensitivityUnits)
QXZRTFU_DEFINE_DIFFERENTIAL_TRANSFORMER(RVDT, tAngleUnits, tRVDTSensitivityUnits)

void MAPICreateAIPosEddyCurrProxProbeChan(tTask* task, const tString& physicalChannel,
                                          const tString& nameToAssign, double min, double max,
                                          tLengthUnits units, double sensitivity,
                                          tEddyCurrentProxProbeSensitivityUnits sensitivityUnits,
                                          const tString& scaleName, tStringList& names,
                                          tStatus2& status)
{
    // Six values against six settings: this operation takes no excitation, so the scale follows
    // the sensitivity units directly.
    createChannels("MAPICreateAIPosEddyCurrProxProbeChan", task, physicalChannel, nameToAssign,
                   {min, max, e(units), sensitivity, e(sensitivityUnits), valueOf(scaleName)},
                   names, status);
}

// The sensors powered by an excitation take the same arguments but for their units.
#define QXZRTFU_DEFINE_EXCITED_SENSOR(Operation, Units, SensitivityUnits)                        \
    void Operation(tTask* task, const tString& physicalChannel, const tString& nameToAssign,    \
                   tTerminalConfiguration terminalConfiguration, double min, double max,        \
                   Units units, double sensitivity, SensitivityUnits sensitivityUnits,          \
                   tExcitationSource excitationSource, double excitationValue,                  \
                   const tString& scaleName, tStringList& names, tStatus2& status)              \
    {                                                                                            \
        createChannels(#Operation, task, physicalChannel, nameToAssign,                          \
                       {e(terminalConfiguration), min, max, e(units), sensitivity,               \
                        e(sensitivityUnits), e(excitationSource), excitationValue,               \
                        valueOf(scaleName)},                                                     \
                       names, status);                                                           \
    }
// #Operation turns the function's name into the string handed on, so the two cannot drift apart.
// The three expansions differ only in their name and their two units types. Both of those enums go
// through e(), which lets one body serve them all, and the nine values follow the shared iepe list
// of the table.
QXZRTFU_DEFINE_EXCITED_SENSOR(MAPICreateAIAccelChan, tAccelUnits, tAccelSensitivityUnits)
QXZRTFU_DEFINE_EXCITED_SENSOR(MAPICreateAIVelocityIEPEChan, tVelocityUnits,
                              tVelocityIEPESensorSensitivityUnits)
QXZRTFU_DEFINE_EXCITED_SENSOR(MAPICreateAIForceIEPEChan, tForceUnits,
                              tForceIEPESensorSensitivityUnits)

void MAPICreateAIMicrophoneChan(tTask* task, const tString& physicalChannel,
                                const tString& nameToAssign,
                                tTerminalConfiguration terminalConfiguration,
                                tSoundPressureUnits units, double microphoneSensitivity,
                                double maxSoundPressureLevel, tExcitationSource excitationSource,
                                double excitationValue, const tString& scaleName,
                                tStringList& names, tStatus2& status)
{
    // No min or max is passed, so the units come second in this list, whereas in the other
    // operations with a terminal configuration they come fourth.
    createChannels("MAPICreateAIMicrophoneChan", task, physicalChannel, nameToAssign,
                   {e(terminalConfiguration), e(units), microphoneSensitivity,
                    maxSoundPressureLevel, e(excitationSource), excitationValue,
                    valueOf(scaleName)},
                   names, status);
}
}
