// Creating the further analog input channels (voltage with excitation, bridges, built-in
// temperature sensors, positions, acceleration, velocity, force and sound pressure), on the
// terms of channelCreation.h. They measure on sensor input devices (Dev2); a voltage with
// excitation takes a range within one of the device's voltage ranges.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXZRTA100
{
// These opaque declarations give just the underlying type, which is enough to pass the enums by
// value without their enumerators. The int32_t must match wherever the same enum is declared or
// defined, or the compiler rejects the pair. The enum names and their namespace also enter the
// mangled names of the exported functions below, so renaming or moving one breaks callers that are
// already built.
enum tTerminalConfiguration : int32_t;
enum tVoltageUnits : int32_t;
enum tTemperatureUnits : int32_t;
enum tAccelUnits : int32_t;
enum tAccelSensitivityUnits : int32_t;
enum tExcitationSource : int32_t;
enum tForceUnits : int32_t;
enum tBridgeConfiguration : int32_t;
// From here on the empty braces define the enums. The fixed underlying type lets them hold any
// int32_t value without a named enumerator, but passing a plain integer needs a static_cast. A
// translation unit may hold one definition of an enum, so another header included with this one
// must not repeat the braces.
enum tBridgeUnits : int32_t {};
// The length, angle and velocity units are declared without braces in
// outputDigitalCounterCreation.h, so the two headers can be included together in either order.
enum tLengthUnits : int32_t {};
enum tAngleUnits : int32_t {};
enum tVelocityUnits : int32_t {};
enum tLVDTSensitivityUnits : int32_t {};
enum tRVDTSensitivityUnits : int32_t {};
enum tACExcitWireMode : int32_t {};
enum tEddyCurrentProxProbeSensitivityUnits : int32_t {};
enum tVelocityIEPESensorSensitivityUnits : int32_t {};
enum tForceIEPESensorSensitivityUnits : int32_t {};
enum tSoundPressureUnits : int32_t {};
}

namespace nQXVUNA100
{
using namespace nQXZRTA100;
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;
using nQXZRTS100::tStringList;

// The excitation value, a double, is followed by a uint32_t flag. Numbers passed in the wrong
// order convert implicitly: 2.5 landing in useExcitForScaling becomes 2.
QXZRTFU_API void MAPICreateAIVoltageChanWithExcit(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign,
    tTerminalConfiguration terminalConfiguration, double min, double max, tVoltageUnits units,
    tBridgeConfiguration bridgeConfiguration, tExcitationSource excitationSource,
    double excitationValue, uint32_t useExcitForScaling, const tString& scaleName,
    tStringList& names, tStatus2& status);
// A bridge takes no terminal configuration and no scaling flag, but needs its nominal resistance.
// That directly follows the excitation value and both are doubles, so swapping 2.5 and 350 still
// compiles.
QXZRTFU_API void MAPICreateAIBridgeChan(tTask* task, const tString& physicalChannel,
                                        const tString& nameToAssign, double min, double max,
                                        tBridgeUnits units,
                                        tBridgeConfiguration bridgeConfiguration,
                                        tExcitationSource excitationSource,
                                        double excitationValue, double nominalBridgeResistance,
                                        const tString& scaleName, tStringList& names,
                                        tStatus2& status);
// No range, excitation or scale is passed; the unit is the one measurement setting the caller
// chooses.
QXZRTFU_API void MAPICreateAITempBuiltInSensorChan(tTask* task, const tString& physicalChannel,
                                                   const tString& nameToAssign,
                                                   tTemperatureUnits units, tStringList& names,
                                                   tStatus2& status);
// The sensitivity is meaningful only together with the unit after it, so changing one means
// converting the other. Excitation value and frequency are adjacent doubles, in that order.
QXZRTFU_API void MAPICreateAIPosLVDTChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign, double min,
    double max, tLengthUnits units, double sensitivity, tLVDTSensitivityUnits sensitivityUnits,
    tExcitationSource excitationSource, double excitationValue, double excitationFrequency,
    tACExcitWireMode wireMode, const tString& scaleName, tStringList& names, tStatus2& status);
// The argument order is that of the LVDT call, but the unit enums are distinct types with no
// implicit conversion between them, so passing a length unit here fails to compile.
QXZRTFU_API void MAPICreateAIPosRVDTChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign, double min,
    double max, tAngleUnits units, double sensitivity, tRVDTSensitivityUnits sensitivityUnits,
    tExcitationSource excitationSource, double excitationValue, double excitationFrequency,
    tACExcitWireMode wireMode, const tString& scaleName, tStringList& names, tStatus2& status);
// This position call takes no excitation source, value, frequency or wire mode, so the scale name
// comes straight after the sensitivity unit.
QXZRTFU_API void MAPICreateAIPosEddyCurrProxProbeChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign, double min,
    double max, tLengthUnits units, double sensitivity,
    tEddyCurrentProxProbeSensitivityUnits sensitivityUnits, const tString& scaleName,
    tStringList& names, tStatus2& status);
// Excitation is a source and a value here, without the frequency and wire mode of the LVDT and
// RVDT calls.
QXZRTFU_API void MAPICreateAIAccelChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign,
    tTerminalConfiguration terminalConfiguration, double min, double max, tAccelUnits units,
    double sensitivity, tAccelSensitivityUnits sensitivityUnits,
    tExcitationSource excitationSource, double excitationValue, const tString& scaleName,
    tStringList& names, tStatus2& status);
// The argument order matches the acceleration call; the two unit enums are what stops one sensor's
// settings from being passed to the other.
QXZRTFU_API void MAPICreateAIVelocityIEPEChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign,
    tTerminalConfiguration terminalConfiguration, double min, double max, tVelocityUnits units,
    double sensitivity, tVelocityIEPESensorSensitivityUnits sensitivityUnits,
    tExcitationSource excitationSource, double excitationValue, const tString& scaleName,
    tStringList& names, tStatus2& status);
QXZRTFU_API void MAPICreateAIForceIEPEChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign,
    tTerminalConfiguration terminalConfiguration, double min, double max, tForceUnits units,
    double sensitivity, tForceIEPESensorSensitivityUnits sensitivityUnits,
    tExcitationSource excitationSource, double excitationValue, const tString& scaleName,
    tStringList& names, tStatus2& status);
// A single maximum level replaces the min and max pair, and the unit comes before the numbers
// instead of after them. Sensitivity precedes the level, and both are doubles.
QXZRTFU_API void MAPICreateAIMicrophoneChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign,
    tTerminalConfiguration terminalConfiguration, tSoundPressureUnits units,
    double microphoneSensitivity, double maxSoundPressureLevel,
    tExcitationSource excitationSource, double excitationValue, const tString& scaleName,
    tStringList& names, tStatus2& status);
}
