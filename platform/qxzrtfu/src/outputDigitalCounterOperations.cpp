// The analog output, digital and counter creation operations: each hands its arguments, in
// its order, to the one creation path.
#include "qxzrtfu/channelCreation.h"

#include "channelCreations.h"
#include "configuring.h"

namespace
{
using nQXZRTFU::createChannels;
using nQXZRTFU::valueOf;

// The unnamed namespace keeps this e apart from the one in furtherAnalogInputOperations.cpp, so
// the two do not clash at link time. Enum arguments reach the value lists as int32_t through it,
// while uint32_t and double arguments go in as they are and keep their type.
int32_t e(int32_t value) { return value; }
}

namespace nQXVUNA100
{
// A tString that is a setting, such as scaleName, goes through valueOf into the list, whereas
// physicalChannel and nameToAssign are handed over directly, outside it.
void MAPICreateAOVoltageChan(tTask* task, const tString& physicalChannel,
                             const tString& nameToAssign,
                             tTerminalConfiguration terminalConfiguration, double min, double max,
                             tVoltageUnits units, const tString& scaleName, tStringList& names,
                             tStatus2& status)
{
    createChannels("MAPICreateAOVoltageChan", task, physicalChannel, nameToAssign,
                   {e(terminalConfiguration), min, max, e(units), valueOf(scaleName)}, names,
                   status);
}

// Takes no terminal configuration, so min comes first here, where the voltage output has it
// second.
void MAPICreateAOCurrentChan(tTask* task, const tString& physicalChannel,
                             const tString& nameToAssign, double min, double max,
                             tCurrentUnits units, const tString& scaleName, tStringList& names,
                             tStatus2& status)
{
    createChannels("MAPICreateAOCurrentChan", task, physicalChannel, nameToAssign,
                   {min, max, e(units), valueOf(scaleName)}, names, status);
}

// Has no min, max or scale. The three doubles after the type are told apart by position alone:
// frequency, amplitude, offset.
void MAPICreateAOFuncGenChan(tTask* task, const tString& physicalChannel,
                             const tString& nameToAssign, tFuncGenType type, double frequency,
                             double amplitude, double offset, tStringList& names,
                             tStatus2& status)
{
    createChannels("MAPICreateAOFuncGenChan", task, physicalChannel, nameToAssign,
                   {e(type), frequency, amplitude, offset}, names, status);
}

// One body is enough for the four digital operations, as they have no settings: the value list is
// empty and the operation's name is the sole difference between them. The table row of that name
// states input or output, and lines or ports.
#define QXZRTFU_DEFINE_DIGITAL_CHANNEL(Operation)                                               \
    void Operation(tTask* task, const tString& physicalChannel, const tString& nameToAssign,   \
                   tStringList& names, tStatus2& status)                                       \
    {                                                                                           \
        createChannels(#Operation, task, physicalChannel, nameToAssign, {}, names, status);    \
    }
QXZRTFU_DEFINE_DIGITAL_CHANNEL(MAPICreateDILineChan)
QXZRTFU_DEFINE_DIGITAL_CHANNEL(MAPICreateDIPortChan)
QXZRTFU_DEFINE_DIGITAL_CHANNEL(MAPICreateDOLineChan)
QXZRTFU_DEFINE_DIGITAL_CHANNEL(MAPICreateDOPortChan)

void MAPICreateCIFreqChan(tTask* task, const tString& counter, const tString& nameToAssign,
                          double min, double max, tFrequencyUnits units, tEdge edge,
                          tCounterFrequencyMethod method, double measurementTime,
                          uint32_t divisor, const tString& scaleName, tStringList& names,
                          tStatus2& status)
{
    // measurementTime is a double and divisor a uint32_t, matching F64 and U32 in the row. Both
    // are passed whatever the method is; nothing here chooses between them.
    createChannels("MAPICreateCIFreqChan", task, counter, nameToAssign,
                   {min, max, e(units), e(edge), e(method), measurementTime, divisor,
                    valueOf(scaleName)},
                   names, status);
}

// Takes tTimeUnits where the frequency operation takes tFrequencyUnits. Once e() has converted the
// units, the two value lists have the same types in the same order, so only the name string
// separates the two calls.
void MAPICreateCIPeriodChan(tTask* task, const tString& counter, const tString& nameToAssign,
                            double min, double max, tTimeUnits units, tEdge edge,
                            tCounterFrequencyMethod method, double measurementTime,
                            uint32_t divisor, const tString& scaleName, tStringList& names,
                            tStatus2& status)
{
    createChannels("MAPICreateCIPeriodChan", task, counter, nameToAssign,
                   {min, max, e(units), e(edge), e(method), measurementTime, divisor,
                    valueOf(scaleName)},
                   names, status);
}

// No range, units or scale: the settings are the edge, the starting count and the direction.
// initialCount stays unsigned, so a start of 4294967295 goes through unchanged, which an int32_t
// could not hold.
void MAPICreateCICountEdgesChan(tTask* task, const tString& counter, const tString& nameToAssign,
                                tEdge edge, uint32_t initialCount, tCountDirection direction,
                                tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateCICountEdgesChan", task, counter, nameToAssign,
                   {e(edge), initialCount, e(direction)}, names, status);
}

// Takes a range but no units, so the edge follows max directly.
void MAPICreateCIDutyCycleChan(tTask* task, const tString& counter, const tString& nameToAssign,
                               double min, double max, tEdge edge, const tString& scaleName,
                               tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateCIDutyCycleChan", task, counter, nameToAssign,
                   {min, max, e(edge), valueOf(scaleName)}, names, status);
}

void MAPICreateCIPulseWidthChan(tTask* task, const tString& counter, const tString& nameToAssign,
                                double min, double max, tTimeUnits units, tEdge startingEdge,
                                const tString& scaleName, tStringList& names, tStatus2& status)
{
    // startingEdge lines up with kChannelEdge, the same setting the frequency and period rows use.
    createChannels("MAPICreateCIPulseWidthChan", task, counter, nameToAssign,
                   {min, max, e(units), e(startingEdge), valueOf(scaleName)}, names, status);
}

void MAPICreateCISemiPeriodChan(tTask* task, const tString& counter, const tString& nameToAssign,
                                double min, double max, tTimeUnits units,
                                const tString& scaleName, tStringList& names, tStatus2& status)
{
    // No edge is taken here, so the list is that of the pulse width without its fourth value.
    createChannels("MAPICreateCISemiPeriodChan", task, counter, nameToAssign,
                   {min, max, e(units), valueOf(scaleName)}, names, status);
}

// Both edges have the type tEdge, so a swap would compile unnoticed. The first goes with
// kChannelEdge and the second with kChannelSecondEdge.
void MAPICreateCITwoEdgeSepChan(tTask* task, const tString& counter, const tString& nameToAssign,
                                double min, double max, tTimeUnits units, tEdge firstEdge,
                                tEdge secondEdge, const tString& scaleName, tStringList& names,
                                tStatus2& status)
{
    createChannels("MAPICreateCITwoEdgeSepChan", task, counter, nameToAssign,
                   {min, max, e(units), e(firstEdge), e(secondEdge), valueOf(scaleName)}, names,
                   status);
}

// Takes no min or max: the decoding leads, and the units come only fifth, after the three Z index
// values.
void MAPICreateCILinEncoderChan(tTask* task, const tString& counter, const tString& nameToAssign,
                                tEncoderType decoding, uint32_t zIndexEnable, double zIndexValue,
                                tEncoderZIndexPhase zIndexPhase, tLengthUnits units,
                                double distancePerPulse, double initialPosition,
                                const tString& scaleName, tStringList& names, tStatus2& status)
{
    // zIndexEnable is a uint32_t, not a bool, and goes in as it came. zIndexValue and zIndexPhase
    // are passed even when it is 0, so the list keeps its length of eight.
    createChannels("MAPICreateCILinEncoderChan", task, counter, nameToAssign,
                   {e(decoding), zIndexEnable, zIndexValue, e(zIndexPhase), e(units),
                    distancePerPulse, initialPosition, valueOf(scaleName)},
                   names, status);
}

void MAPICreateCIAngEncoderChan(tTask* task, const tString& counter, const tString& nameToAssign,
                                tEncoderType decoding, uint32_t zIndexEnable, double zIndexValue,
                                tEncoderZIndexPhase zIndexPhase, tAngleUnits units,
                                uint32_t pulsesPerRevolution, double initialAngle,
                                const tString& scaleName, tStringList& names, tStatus2& status)
{
    // pulsesPerRevolution matches a U32 setting, where the linear encoder has a double distance
    // per pulse in the same sixth place. initialAngle lines up with kChannelInitialPosition, a
    // setting both encoder rows have.
    createChannels("MAPICreateCIAngEncoderChan", task, counter, nameToAssign,
                   {e(decoding), zIndexEnable, zIndexValue, e(zIndexPhase), e(units),
                    pulsesPerRevolution, initialAngle, valueOf(scaleName)},
                   names, status);
}

// In the velocity operations the range comes first and the decoding third, unlike the encoder
// operations, which start with the decoding.
void MAPICreateCILinVelocityChan(tTask* task, const tString& counter,
                                 const tString& nameToAssign, double min, double max,
                                 tEncoderType decoding, tVelocityUnits units,
                                 double distancePerPulse, const tString& scaleName,
                                 tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateCILinVelocityChan", task, counter, nameToAssign,
                   {min, max, e(decoding), e(units), distancePerPulse, valueOf(scaleName)},
                   names, status);
}

void MAPICreateCIAngVelocityChan(tTask* task, const tString& counter,
                                 const tString& nameToAssign, double min, double max,
                                 tEncoderType decoding, tAngularVelocityUnits units,
                                 uint32_t pulsesPerRevolution, const tString& scaleName,
                                 tStringList& names, tStatus2& status)
{
    // The fifth value is the one that differs in type from the linear velocity list: a uint32_t
    // for the row's U32 in place of a double for F64.
    createChannels("MAPICreateCIAngVelocityChan", task, counter, nameToAssign,
                   {min, max, e(decoding), e(units), pulsesPerRevolution, valueOf(scaleName)},
                   names, status);
}

void MAPICreateCIGPSTimestampChan(tTask* task, const tString& counter,
                                  const tString& nameToAssign, tTimeUnits units,
                                  tGpsSignalType syncMethod, const tString& scaleName,
                                  tStringList& names, tStatus2& status)
{
    // Both the units and syncMethod end up as int32_t through e(), so in swapped order they would
    // still compile; the row expects the units first.
    createChannels("MAPICreateCIGPSTimestampChan", task, counter, nameToAssign,
                   {e(units), e(syncMethod), valueOf(scaleName)}, names, status);
}

// The pulse input operations take no scale. Frequency and time differ only in the type of their
// units, which e() turns into int32_t for both, so the name string alone tells the two calls
// apart.
void MAPICreateCIPulseChanFreq(tTask* task, const tString& counter, const tString& nameToAssign,
                               double min, double max, tFrequencyUnits units, tStringList& names,
                               tStatus2& status)
{
    createChannels("MAPICreateCIPulseChanFreq", task, counter, nameToAssign,
                   {min, max, e(units)}, names, status);
}

void MAPICreateCIPulseChanTime(tTask* task, const tString& counter, const tString& nameToAssign,
                               double min, double max, tTimeUnits units, tStringList& names,
                               tStatus2& status)
{
    createChannels("MAPICreateCIPulseChanTime", task, counter, nameToAssign,
                   {min, max, e(units)}, names, status);
}

// Has no units. A source terminal is taken instead, and it comes first in the list, ahead of min
// and max; valueOf supplies it for the row's STR setting.
void MAPICreateCIPulseChanTicks(tTask* task, const tString& counter, const tString& nameToAssign,
                                const tString& sourceTerminal, double min, double max,
                                tStringList& names, tStatus2& status)
{
    createChannels("MAPICreateCIPulseChanTicks", task, counter, nameToAssign,
                   {valueOf(sourceTerminal), min, max}, names, status);
}

// The pulse outputs take neither a range nor a scale. The three doubles at the end, delay,
// frequency and duty cycle, are kept apart by position alone.
void MAPICreateCOPulseChanFreq(tTask* task, const tString& counter, const tString& nameToAssign,
                               tFrequencyUnits units, tLevel idleState, double initialDelay,
                               double frequency, double dutyCycle, tStringList& names,
                               tStatus2& status)
{
    createChannels("MAPICreateCOPulseChanFreq", task, counter, nameToAssign,
                   {e(units), e(idleState), initialDelay, frequency, dutyCycle}, names, status);
}

void MAPICreateCOPulseChanTime(tTask* task, const tString& counter, const tString& nameToAssign,
                               tTimeUnits units, tLevel idleState, double initialDelay,
                               double lowTime, double highTime, tStringList& names,
                               tStatus2& status)
{
    // lowTime and highTime stand where the frequency operation has frequency and dutyCycle. All
    // four are doubles, so these values would fit that operation's row by type as well, and the
    // name string must be the right one.
    createChannels("MAPICreateCOPulseChanTime", task, counter, nameToAssign,
                   {e(units), e(idleState), initialDelay, lowTime, highTime}, names, status);
}

void MAPICreateCOPulseChanTicks(tTask* task, const tString& counter, const tString& nameToAssign,
                                const tString& sourceTerminal, tLevel idleState,
                                uint32_t initialDelay, uint32_t lowTicks, uint32_t highTicks,
                                tStringList& names, tStatus2& status)
{
    // The delay and the two tick counts are uint32_t here, not double as in the time operation,
    // and go in unconverted to match the row's three U32 settings. The source terminal takes the
    // first place, where the other two pulse outputs have their units.
    createChannels("MAPICreateCOPulseChanTicks", task, counter, nameToAssign,
                   {valueOf(sourceTerminal), e(idleState), initialDelay, lowTicks, highTicks},
                   names, status);
}
}
