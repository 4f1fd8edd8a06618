// Creating analog output, digital and counter channels, on the terms of channelCreation.h.
// Analog outputs take a range within one of the output's; digital line operations take lines
// only and make one channel per comma-separated entry (Dev1/port0/line0:3 is one channel of
// four lines), port operations take ports only and make one channel of eight lines per port;
// no line belongs to two channels of a task. Counters are ctr0-ctr3, each in one channel of
// a task; a source terminal must name a terminal of a device.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXZRTA100
{
// Enums without braces here may be defined in another header of the same translation unit, since
// repeating an opaque declaration is allowed. tEdge and tLevel reach the functions below through
// the headers included above, so trimming those includes can break the counter declarations.
enum tVoltageUnits : int32_t;
enum tCurrentUnits : int32_t;
enum tTerminalConfiguration : int32_t;
enum tFrequencyUnits : int32_t;
enum tLengthUnits : int32_t;
// The braces make this the defining header for the function type. An enum that another header also
// needs should be declared there without braces, as a second definition in one translation unit is
// an error.
enum tFuncGenType : int32_t {};
enum tCounterFrequencyMethod : int32_t {};
enum tTimeUnits : int32_t {};
enum tCountDirection : int32_t {};
enum tEncoderType : int32_t {};
enum tEncoderZIndexPhase : int32_t {};
// The angle and velocity units get their empty definitions in furtherAnalogInputCreation.h; the
// angular velocity unit is a separate type defined here, so the two velocity units cannot be mixed
// up in a call.
enum tAngleUnits : int32_t;
enum tVelocityUnits : int32_t;
enum tAngularVelocityUnits : int32_t {};
enum tGpsSignalType : int32_t {};
}

namespace nQXVUNA100
{
using namespace nQXZRTA100;
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;
using nQXZRTS100::tStringList;

// The result is void, so a caller learns the outcome through names and status. The minimum comes
// before the maximum, and the compiler cannot notice a swap.
QXZRTFU_API void MAPICreateAOVoltageChan(tTask* task, const tString& physicalChannel,
                                         const tString& nameToAssign,
                                         tTerminalConfiguration terminalConfiguration, double min,
                                         double max, tVoltageUnits units,
                                         const tString& scaleName, tStringList& names,
                                         tStatus2& status);
// A current output has no terminal configuration, so its range follows the assigned name directly.
QXZRTFU_API void MAPICreateAOCurrentChan(tTask* task, const tString& physicalChannel,
                                         const tString& nameToAssign, double min, double max,
                                         tCurrentUnits units, const tString& scaleName,
                                         tStringList& names, tStatus2& status);
// Frequency, amplitude and offset take the place of a range, unit and scale. They are three
// adjacent doubles, so their order is the caller's responsibility.
QXZRTFU_API void MAPICreateAOFuncGenChan(tTask* task, const tString& physicalChannel,
                                         const tString& nameToAssign, tFuncGenType type,
                                         double frequency, double amplitude, double offset,
                                         tStringList& names, tStatus2& status);

// The commas decide the grouping: Dev1/port0/line0:3,Dev1/port0/line4 makes two channels, of four
// lines and of one. Adding an entry for line2 to that list would break the rule that a line
// belongs to one channel of the task.
QXZRTFU_API void MAPICreateDILineChan(tTask* task, const tString& lines,
                                      const tString& nameToAssign, tStringList& names,
                                      tStatus2& status);
// Grouping is by port here, not by list entry, so two ports give two channels of eight lines,
// sixteen in all. The channels claim whole ports, which leaves none of those lines for a line
// channel in the same task.
QXZRTFU_API void MAPICreateDIPortChan(tTask* task, const tString& ports,
                                      const tString& nameToAssign, tStringList& names,
                                      tStatus2& status);
// Line grouping works as for digital input. An entry line0:7 gives one channel of eight lines, the
// same width as a port channel, but it must still be written as lines.
QXZRTFU_API void MAPICreateDOLineChan(tTask* task, const tString& lines,
                                      const tString& nameToAssign, tStringList& names,
                                      tStatus2& status);
// One port makes one channel of eight lines. To drive part of a port, use the line call, which
// takes as few as one line.
QXZRTFU_API void MAPICreateDOPortChan(tTask* task, const tString& ports,
                                      const tString& nameToAssign, tStringList& names,
                                      tStatus2& status);

// Measurement time and divisor are passed whatever the method is. The counter is then taken for
// this task: with ctr0 measuring frequency, a period channel in the same task needs another
// counter.
QXZRTFU_API void MAPICreateCIFreqChan(tTask* task, const tString& counter,
                                      const tString& nameToAssign, double min, double max,
                                      tFrequencyUnits units, tEdge edge,
                                      tCounterFrequencyMethod method, double measurementTime,
                                      uint32_t divisor, const tString& scaleName,
                                      tStringList& names, tStatus2& status);
// The arguments mirror the frequency call except for the unit type. A range carried over from
// there must be inverted and its ends exchanged: 100 to 1000 Hz corresponds to 0.001 to 0.01 s.
QXZRTFU_API void MAPICreateCIPeriodChan(tTask* task, const tString& counter,
                                        const tString& nameToAssign, double min, double max,
                                        tTimeUnits units, tEdge edge,
                                        tCounterFrequencyMethod method, double measurementTime,
                                        uint32_t divisor, const tString& scaleName,
                                        tStringList& names, tStatus2& status);
// A count has no range, unit or scale. The initial count is unsigned, so a negative argument
// wraps: -1 becomes 4294967295.
QXZRTFU_API void MAPICreateCICountEdgesChan(tTask* task, const tString& counter,
                                            const tString& nameToAssign, tEdge edge,
                                            uint32_t initialCount, tCountDirection direction,
                                            tStringList& names, tStatus2& status);
// No unit is passed, since a duty cycle is a ratio; the edge therefore follows the range directly.
QXZRTFU_API void MAPICreateCIDutyCycleChan(tTask* task, const tString& counter,
                                           const tString& nameToAssign, double min, double max,
                                           tEdge edge, const tString& scaleName,
                                           tStringList& names, tStatus2& status);
// The starting edge chooses which pulses are measured: a rising edge begins a high pulse, a
// falling edge a low one.
QXZRTFU_API void MAPICreateCIPulseWidthChan(tTask* task, const tString& counter,
                                            const tString& nameToAssign, double min, double max,
                                            tTimeUnits units, tEdge startingEdge,
                                            const tString& scaleName, tStringList& names,
                                            tStatus2& status);
// Unlike the pulse width call, this one has no edge argument.
QXZRTFU_API void MAPICreateCISemiPeriodChan(tTask* task, const tString& counter,
                                            const tString& nameToAssign, double min, double max,
                                            tTimeUnits units, const tString& scaleName,
                                            tStringList& names, tStatus2& status);
// Both edges have the same type, so exchanging them compiles but asks for the interval in the
// opposite order.
QXZRTFU_API void MAPICreateCITwoEdgeSepChan(tTask* task, const tString& counter,
                                            const tString& nameToAssign, double min, double max,
                                            tTimeUnits units, tEdge firstEdge, tEdge secondEdge,
                                            const tString& scaleName, tStringList& names,
                                            tStatus2& status);
// The Z index value and phase are passed even when zIndexEnable is 0. Distance per pulse and
// initial position are adjacent doubles, with the distance first.
QXZRTFU_API void MAPICreateCILinEncoderChan(tTask* task, const tString& counter,
                                            const tString& nameToAssign, tEncoderType decoding,
                                            uint32_t zIndexEnable, double zIndexValue,
                                            tEncoderZIndexPhase zIndexPhase, tLengthUnits units,
                                            double distancePerPulse, double initialPosition,
                                            const tString& scaleName, tStringList& names,
                                            tStatus2& status);
QXZRTFU_API void MAPICreateCIAngEncoderChan(tTask* task, const tString& counter,
                                            const tString& nameToAssign, tEncoderType decoding,
                                            uint32_t zIndexEnable, double zIndexValue,
                                            tEncoderZIndexPhase zIndexPhase, tAngleUnits units,
                                            uint32_t pulsesPerRevolution, double initialAngle,
                                            const tString& scaleName, tStringList& names,
                                            tStatus2& status);
// The range comes before the decoding type here, whereas the position encoder calls start with the
// decoding. There is no Z index or starting position.
QXZRTFU_API void MAPICreateCILinVelocityChan(tTask* task, const tString& counter,
                                             const tString& nameToAssign, double min, double max,
                                             tEncoderType decoding, tVelocityUnits units,
                                             double distancePerPulse, const tString& scaleName,
                                             tStringList& names, tStatus2& status);
// The unit type and the integer pulse count set this apart from the linear velocity call; the
// order is otherwise the same.
QXZRTFU_API void MAPICreateCIAngVelocityChan(tTask* task, const tString& counter,
                                             const tString& nameToAssign, double min, double max,
                                             tEncoderType decoding, tAngularVelocityUnits units,
                                             uint32_t pulsesPerRevolution,
                                             const tString& scaleName, tStringList& names,
                                             tStatus2& status);
// No range is passed; the synchronization method follows the unit.
QXZRTFU_API void MAPICreateCIGPSTimestampChan(tTask* task, const tString& counter,
                                              const tString& nameToAssign, tTimeUnits units,
                                              tGpsSignalType syncMethod, const tString& scaleName,
                                              tStringList& names, tStatus2& status);
// The three pulse input calls take neither an edge nor a scale name. This one and the time form
// differ in the unit enum alone.
QXZRTFU_API void MAPICreateCIPulseChanFreq(tTask* task, const tString& counter,
                                           const tString& nameToAssign, double min, double max,
                                           tFrequencyUnits units, tStringList& names,
                                           tStatus2& status);
QXZRTFU_API void MAPICreateCIPulseChanTime(tTask* task, const tString& counter,
                                           const tString& nameToAssign, double min, double max,
                                           tTimeUnits units, tStringList& names,
                                           tStatus2& status);
// A source terminal replaces the unit, because ticks have meaning only relative to the signal
// being counted. The range is still given as doubles.
QXZRTFU_API void MAPICreateCIPulseChanTicks(tTask* task, const tString& counter,
                                            const tString& nameToAssign,
                                            const tString& sourceTerminal, double min, double max,
                                            tStringList& names, tStatus2& status);

// The pulse is described by frequency and duty cycle. At 1000 Hz and a quarter duty cycle the
// period is 1 ms, 0.25 ms high and 0.75 ms low.
QXZRTFU_API void MAPICreateCOPulseChanFreq(tTask* task, const tString& counter,
                                           const tString& nameToAssign, tFrequencyUnits units,
                                           tLevel idleState, double initialDelay,
                                           double frequency, double dutyCycle, tStringList& names,
                                           tStatus2& status);
// The same pulse is given here by its two parts, low time before high time: 0.00075 and 0.00025 s
// for the 1000 Hz example above. Swapping them keeps the period but turns a quarter duty cycle
// into three quarters.
QXZRTFU_API void MAPICreateCOPulseChanTime(tTask* task, const tString& counter,
                                           const tString& nameToAssign, tTimeUnits units,
                                           tLevel idleState, double initialDelay, double lowTime,
                                           double highTime, tStringList& names,
                                           tStatus2& status);
// Delay, low and high are whole ticks of the source terminal, in that order. With 30 low and 10
// high ticks the period is 40 ticks and the duty cycle a quarter. They are unsigned, so a negative
// value wraps to a very long count, and a fraction is cut off.
QXZRTFU_API void MAPICreateCOPulseChanTicks(tTask* task, const tString& counter,
                                            const tString& nameToAssign,
                                            const tString& sourceTerminal, tLevel idleState,
                                            uint32_t initialDelay, uint32_t lowTicks,
                                            uint32_t highTicks, tStringList& names,
                                            tStatus2& status);
}
