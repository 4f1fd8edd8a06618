// Creating analog input channels from sensor descriptions, on the terms of channelCreation.h.
// Each physical channel must carry a description of the operation's sensor kind (at most one
// per analog input; Dev2 has some built in); the values the operation does not take come from
// it into the channel's settings.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXZRTA100
{
// Each operation is a free function for one kind of measurement, and all share one argument order:
// the task, the channel and name texts, the measurement's own values, then the names list and the
// status. None returns a value, so a call can report only through those two trailing references.
// The enumerations are declared without their enumerators; the fixed int32_t base makes them
// complete enough to pass by value, and a full definition must repeat that base. They live in
// nQXZRTA100 and reach the signatures through the using directive in nQXVUNA100. Signatures that
// differ only in the units type are generated by macros.
enum tTerminalConfiguration : int32_t;
enum tVoltageUnits : int32_t;
enum tCurrentUnits : int32_t;
enum tCurrentShuntResistorLocation : int32_t;
// Shared by the thermocouple, RTD and both thermistor operations, so a change to its meaning
// touches all four.
enum tTemperatureUnits : int32_t;
enum tCJCSource : int32_t;
// A distinct type from the units it follows in the RTD, thermistor and resistance operations, so
// swapping those two arguments fails to compile instead of passing silently.
enum tResistanceConfiguration : int32_t;
// Converts implicitly to double, being unscoped, so a source passed where excitationValue belongs
// still compiles; a double passed as the source does not.
enum tExcitationSource : int32_t;
enum tResistanceUnits : int32_t;
enum tStrainUnits : int32_t;
// Serves two operations with different signatures: the force bridge, and the IEPE force input,
// which also takes a terminal configuration.
enum tForceUnits : int32_t;
enum tPressureUnits : int32_t;
enum tTorqueUnits : int32_t;
enum tBridgeUnits : int32_t;
enum tLengthUnits : int32_t;
enum tAngleUnits : int32_t;
// Needed only by the two position operations, which pair it with an excitation frequency.
enum tACExcitWireMode : int32_t;
enum tAccelUnits : int32_t;
// Used by the microphone operation alone, which takes one maximum sound pressure level where the
// others take min and max.
enum tSoundPressureUnits : int32_t;
}

namespace nQXVUNA100
{
using namespace nQXZRTA100;
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;
using nQXZRTS100::tStringList;

// The parameter types, with their namespaces, are part of the exported C++ name: moving an
// enumeration or reordering parameters breaks callers that are already built, even where their
// source would still compile.
QXZRTFU_API void MAPICreateTEDSAIVoltageChan(tTask* task, const tString& physicalChannel,
                                             const tString& nameToAssign,
                                             tTerminalConfiguration terminalConfiguration,
                                             double min, double max, tVoltageUnits units,
                                             const tString& scaleName, tStringList& names,
                                             tStatus2& status);
// The shunt is described by two arguments, its location and its value. The value is a plain
// double, as min and max are, so the compiler cannot catch these being mixed up.
QXZRTFU_API void MAPICreateTEDSAICurrentChan(
    tTask* task, const tString& physicalChannel, const tString& nameToAssign,
    tTerminalConfiguration terminalConfiguration, double min, double max, tCurrentUnits units,
    tCurrentShuntResistorLocation shuntResistorLocation, double shuntResistorValue,
    const tString& scaleName, tStringList& names, tStatus2& status);
// No thermocouple type is taken here, so it has to come from the description. cjcSource and
// cjcValue belong together, and unlike the other temperature operations this one accepts a scale
// name.
QXZRTFU_API void MAPICreateTEDSAIThrmcplChan(tTask* task, const tString& physicalChannel,
                                             const tString& nameToAssign, double min, double max,
                                             tTemperatureUnits units, tCJCSource cjcSource,
                                             double cjcValue, const tString& scaleName,
                                             tStringList& names, tStatus2& status);
// Neither a sensor type nor a nominal resistance is a parameter, so the description must supply
// them. There is no scale name either: names follows excitationValue directly.
QXZRTFU_API void MAPICreateTEDSAIRTDChan(tTask* task, const tString& physicalChannel,
                                         const tString& nameToAssign, double min, double max,
                                         tTemperatureUnits units,
                                         tResistanceConfiguration resistanceConfiguration,
                                         tExcitationSource excitationSource,
                                         double excitationValue, tStringList& names,
                                         tStatus2& status);
// Has the same parameter list as the RTD operation, so only the function name tells the two apart;
// calling the wrong one compiles.
QXZRTFU_API void MAPICreateTEDSAIThrmstrChanIex(tTask* task, const tString& physicalChannel,
                                                const tString& nameToAssign, double min,
                                                double max, tTemperatureUnits units,
                                                tResistanceConfiguration resistanceConfiguration,
                                                tExcitationSource excitationSource,
                                                double excitationValue, tStringList& names,
                                                tStatus2& status);
// Takes one double more than the Iex operation, r1, placed after excitationValue. The operations
// have separate names rather than being overloads, so leaving r1 out is a compile error and cannot
// select the other one.
QXZRTFU_API void MAPICreateTEDSAIThrmstrChanVex(tTask* task, const tString& physicalChannel,
                                                const tString& nameToAssign, double min,
                                                double max, tTemperatureUnits units,
                                                tResistanceConfiguration resistanceConfiguration,
                                                tExcitationSource excitationSource,
                                                double excitationValue, double r1,
                                                tStringList& names, tStatus2& status);
// Matches the Iex thermistor list except for its units type and the scale name before names. Since
// tResistanceUnits and tTemperatureUnits do not convert to each other, passing the wrong units is
// rejected at compile time.
QXZRTFU_API void MAPICreateTEDSAIResistanceChan(tTask* task, const tString& physicalChannel,
                                                const tString& nameToAssign, double min,
                                                double max, tResistanceUnits units,
                                                tResistanceConfiguration resistanceConfiguration,
                                                tExcitationSource excitationSource,
                                                double excitationValue, const tString& scaleName,
                                                tStringList& names, tStatus2& status);
// gageFactor and poissonRatio are adjacent doubles, so swapping them compiles unnoticed: 2.0 and
// 0.3 must arrive in that order. No bridge configuration or gage resistance is taken, which leaves
// both to the description.
QXZRTFU_API void MAPICreateTEDSAIStrainGageChan(tTask* task, const tString& physicalChannel,
                                                const tString& nameToAssign, double min,
                                                double max, tStrainUnits units,
                                                double gageFactor, double poissonRatio,
                                                tExcitationSource excitationSource,
                                                double excitationValue, const tString& scaleName,
                                                tStringList& names, tStatus2& status);

// The bridges of a quantity, and the voltage with excitation and the accelerometers, take a
// range, their units, an excitation and a scale.
#define QXZRTFU_DECLARE_DESCRIBED_BRIDGE(Operation, Units)                                       \
    QXZRTFU_API void Operation(tTask* task, const tString& physicalChannel,                      \
                               const tString& nameToAssign, double min, double max, Units units, \
                               tExcitationSource excitationSource, double excitationValue,       \
                               const tString& scaleName, tStringList& names, tStatus2& status);
// Expands to a whole declaration, its semicolon included, so the line needs none of its own. Here
// Units becomes tForceUnits, giving min, max, tForceUnits units, then the excitation source and
// value. A parameter added to the macro changes all four bridge operations at once, and their
// definitions must follow. The macros are not undefined afterwards, so their names stay taken in
// every source that includes this header.
QXZRTFU_DECLARE_DESCRIBED_BRIDGE(MAPICreateTEDSAIForceBridgeChan, tForceUnits)
QXZRTFU_DECLARE_DESCRIBED_BRIDGE(MAPICreateTEDSAIPressureBridgeChan, tPressureUnits)
QXZRTFU_DECLARE_DESCRIBED_BRIDGE(MAPICreateTEDSAITorqueBridgeChan, tTorqueUnits)
QXZRTFU_DECLARE_DESCRIBED_BRIDGE(MAPICreateTEDSAIBridgeChan, tBridgeUnits)
#define QXZRTFU_DECLARE_DESCRIBED_EXCITED_INPUT(Operation, Units)                                \
    QXZRTFU_API void Operation(tTask* task, const tString& physicalChannel,                      \
                               const tString& nameToAssign,                                      \
                               tTerminalConfiguration terminalConfiguration, double min,         \
                               double max, Units units, tExcitationSource excitationSource,      \
                               double excitationValue, const tString& scaleName,                 \
                               tStringList& names, tStatus2& status);
QXZRTFU_DECLARE_DESCRIBED_EXCITED_INPUT(MAPICreateTEDSAIVoltageChanWithExcit, tVoltageUnits)
QXZRTFU_DECLARE_DESCRIBED_EXCITED_INPUT(MAPICreateTEDSAIAccelChan, tAccelUnits)
QXZRTFU_DECLARE_DESCRIBED_EXCITED_INPUT(MAPICreateTEDSAIForceIEPEChan, tForceUnits)
#define QXZRTFU_DECLARE_DESCRIBED_POSITION(Operation, Units)                                     \
    QXZRTFU_API void Operation(tTask* task, const tString& physicalChannel,                      \
                               const tString& nameToAssign, double min, double max, Units units, \
                               tExcitationSource excitationSource, double excitationValue,       \
                               double excitationFrequency, tACExcitWireMode wireMode,            \
                               const tString& scaleName, tStringList& names, tStatus2& status);
QXZRTFU_DECLARE_DESCRIBED_POSITION(MAPICreateTEDSAIPosLVDTChan, tLengthUnits)
QXZRTFU_DECLARE_DESCRIBED_POSITION(MAPICreateTEDSAIPosRVDTChan, tAngleUnits)
QXZRTFU_API void MAPICreateTEDSAIMicrophoneChan(tTask* task, const tString& physicalChannel,
                                                const tString& nameToAssign,
                                                tTerminalConfiguration terminalConfiguration,
                                                tSoundPressureUnits units,
                                                double maxSoundPressureLevel,
                                                tExcitationSource excitationSource,
                                                double excitationValue, const tString& scaleName,
                                                tStringList& names, tStatus2& status);
}
