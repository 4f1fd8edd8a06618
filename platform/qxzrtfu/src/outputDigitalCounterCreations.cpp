// What the analog output, digital and counter creation operations make: their settings in
// the operations' order and what their physical channel lists denote.
#include "channelParameters.h"

namespace nQXZRTFU
{
// A row must change together with its operation in outputDigitalCounterOperations.cpp: same name
// string, same number of settings, same order. For MAPICreateCIDutyCycleChan that means min, max,
// edge and scale, four settings for the four values passed.
void addOutputDigitalCounterCreations(std::vector<tCreation>& creations)
{
    using namespace parameters;
    // These settings each serve more than one row, so the attribute is paired with its value type
    // once, here. Others are written in the rows, where the type can differ for one attribute:
    // kChannelInitialDelay is F64 in the frequency and time pulse rows but U32 in the ticks row,
    // so one shared entry could not serve all three.
    const tChannelParameter edge{kChannelEdge, I32},
        method{kChannelCounterMethod, I32}, measurementTime{kChannelMeasurementTime, F64},
        divisor{kChannelDivisor, U32}, encoderType{kChannelEncoderType, I32},
        zIndexEnable{kChannelZIndexEnable, U32}, zIndexValue{kChannelZIndexValue, F64},
        zIndexPhase{kChannelZIndexPhase, I32}, source{kChannelSourceTerminal, STR},
        idleState{kChannelIdleState, I32};
    // The sixth field of a row. The digital rows depend on it: input and output rows share the
    // same lines and ports measurements, so besides the name only DI or DO tells them apart.
    constexpr int32_t AO = QXZRTFU_CHANNEL_ANALOG_OUTPUT, DI = QXZRTFU_CHANNEL_DIGITAL_INPUT,
                      DO = QXZRTFU_CHANNEL_DIGITAL_OUTPUT, CI = QXZRTFU_CHANNEL_COUNTER_INPUT,
                      CO = QXZRTFU_CHANNEL_COUNTER_OUTPUT;
    // Used by every row but AO voltage and AO current, which name voltageOutput and currentOutput.
    const tRangeKind none = tRangeKind::none;

    // The digital rows have an empty settings list, as their operations pass no values, and they
    // end with tEntries::lines or tEntries::ports to state what the physical channel list denotes.
    // The other rows leave that last field to its default. In the two edge separation row, edge
    // stands for the first edge, with kChannelSecondEdge beside it. In the ticks rows the source
    // terminal leads, ahead of min or the idle state.
    const tCreation added[] = {
        {"MAPICreateAOVoltageChan", QXZRTFU_MEASUREMENT_AO_VOLTAGE, tRangeKind::voltageOutput,
         false, {terminal, min, max, units, scale}, AO},
        {"MAPICreateAOCurrentChan", QXZRTFU_MEASUREMENT_AO_CURRENT, tRangeKind::currentOutput,
         false, {min, max, units, scale}, AO},
        {"MAPICreateAOFuncGenChan", QXZRTFU_MEASUREMENT_AO_FUNCTION_GENERATOR, none, false,
         {{kChannelFunctionType, I32}, {kChannelFrequency, F64}, {kChannelAmplitude, F64},
          {kChannelOffset, F64}},
         AO},
        {"MAPICreateDILineChan", QXZRTFU_MEASUREMENT_DIGITAL_LINES, none, false, {}, DI,
         tEntries::lines},
        {"MAPICreateDIPortChan", QXZRTFU_MEASUREMENT_DIGITAL_PORTS, none, false, {}, DI,
         tEntries::ports},
        {"MAPICreateDOLineChan", QXZRTFU_MEASUREMENT_DIGITAL_LINES, none, false, {}, DO,
         tEntries::lines},
        {"MAPICreateDOPortChan", QXZRTFU_MEASUREMENT_DIGITAL_PORTS, none, false, {}, DO,
         tEntries::ports},
        {"MAPICreateCIFreqChan", QXZRTFU_MEASUREMENT_CI_FREQUENCY, none, false,
         {min, max, units, edge, method, measurementTime, divisor, scale}, CI},
        {"MAPICreateCIPeriodChan", QXZRTFU_MEASUREMENT_CI_PERIOD, none, false,
         {min, max, units, edge, method, measurementTime, divisor, scale}, CI},
        {"MAPICreateCICountEdgesChan", QXZRTFU_MEASUREMENT_CI_COUNT_EDGES, none, false,
         {edge, {kChannelInitialCount, U32}, {kChannelCountDirection, I32}}, CI},
        {"MAPICreateCIDutyCycleChan", QXZRTFU_MEASUREMENT_CI_DUTY_CYCLE, none, false,
         {min, max, edge, scale}, CI},
        {"MAPICreateCIPulseWidthChan", QXZRTFU_MEASUREMENT_CI_PULSE_WIDTH, none, false,
         {min, max, units, edge, scale}, CI},
        {"MAPICreateCISemiPeriodChan", QXZRTFU_MEASUREMENT_CI_SEMI_PERIOD, none, false,
         {min, max, units, scale}, CI},
        {"MAPICreateCITwoEdgeSepChan", QXZRTFU_MEASUREMENT_CI_TWO_EDGE_SEPARATION, none, false,
         {min, max, units, edge, {kChannelSecondEdge, I32}, scale}, CI},
        {"MAPICreateCILinEncoderChan", QXZRTFU_MEASUREMENT_CI_LINEAR_ENCODER, none, false,
         {encoderType, zIndexEnable, zIndexValue, zIndexPhase, units,
          {kChannelDistancePerPulse, F64}, {kChannelInitialPosition, F64}, scale},
         CI},
        {"MAPICreateCIAngEncoderChan", QXZRTFU_MEASUREMENT_CI_ANGULAR_ENCODER, none, false,
         {encoderType, zIndexEnable, zIndexValue, zIndexPhase, units,
          {kChannelPulsesPerRevolution, U32}, {kChannelInitialPosition, F64}, scale},
         CI},
        {"MAPICreateCILinVelocityChan", QXZRTFU_MEASUREMENT_CI_LINEAR_VELOCITY, none, false,
         {min, max, encoderType, units, {kChannelDistancePerPulse, F64}, scale}, CI},
        {"MAPICreateCIAngVelocityChan", QXZRTFU_MEASUREMENT_CI_ANGULAR_VELOCITY, none, false,
         {min, max, encoderType, units, {kChannelPulsesPerRevolution, U32}, scale}, CI},
        {"MAPICreateCIGPSTimestampChan", QXZRTFU_MEASUREMENT_CI_GPS_TIMESTAMP, none, false,
         {units, {kChannelGpsSyncMethod, I32}, scale}, CI},
        {"MAPICreateCIPulseChanFreq", QXZRTFU_MEASUREMENT_CI_PULSE_FREQUENCY, none, false,
         {min, max, units}, CI},
        {"MAPICreateCIPulseChanTime", QXZRTFU_MEASUREMENT_CI_PULSE_TIME, none, false,
         {min, max, units}, CI},
        {"MAPICreateCIPulseChanTicks", QXZRTFU_MEASUREMENT_CI_PULSE_TICKS, none, false,
         {source, min, max}, CI},
        {"MAPICreateCOPulseChanFreq", QXZRTFU_MEASUREMENT_CO_PULSE_FREQUENCY, none, false,
         {units, idleState, {kChannelInitialDelay, F64}, {kChannelFrequency, F64},
          {kChannelDutyCycle, F64}},
         CO},
        {"MAPICreateCOPulseChanTime", QXZRTFU_MEASUREMENT_CO_PULSE_TIME, none, false,
         {units, idleState, {kChannelInitialDelay, F64}, {kChannelLowTime, F64},
          {kChannelHighTime, F64}},
         CO},
        {"MAPICreateCOPulseChanTicks", QXZRTFU_MEASUREMENT_CO_PULSE_TICKS, none, false,
         {source, idleState, {kChannelInitialDelay, U32}, {kChannelLowTime, U32},
          {kChannelHighTime, U32}},
         CO},
    };
    // The array is const, so its rows are copied into creations and do not depend on the local
    // array afterwards.
    creations.insert(creations.end(), std::begin(added), std::end(added));
}
}
