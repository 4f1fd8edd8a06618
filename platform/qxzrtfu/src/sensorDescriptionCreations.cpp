// What the sensor-description creation operations make: their settings in the operations'
// order, then those their sensor descriptions give.
#include "channelParameters.h"

namespace nQXZRTFU
{
void addSensorDescriptionCreations(std::vector<tCreation>& creations)
{
    using namespace parameters;
    // Named once because both thermistor operations take these three coefficients from the sensor
    // description.
    const tChannelParameter resistanceConfiguration{kChannelResistanceConfiguration, I32},
        thermistorA{kChannelThermistorA, F64}, thermistorB{kChannelThermistorB, F64},
        thermistorC{kChannelThermistorC, F64};
    const tRangeKind none = tRangeKind::none;
    constexpr int32_t AI = QXZRTFU_CHANNEL_ANALOG_INPUT;
    const auto plain = tEntries::channels;
    // The order is that of the values the RTD and thermistor operations pass to createChannels.
    // The two lists meet by position, so a change in one needs the same change in the other. These
    // operations take no scale name, hence no `scale` at the end.
    const std::vector<tChannelParameter> resistive = {min, max, units, resistanceConfiguration,
                                                      excitationSource, excitationValue};
    // Shared by the force, pressure, torque and plain bridge operations, which differ in their
    // units type but pass their values in the same order.
    const std::vector<tChannelParameter> bridge = {min, max, units, excitationSource,
                                                   excitationValue, scale};
    // What the description gives for a bridge sensor with a physical scale: the bridge itself,
    // then two electrical values and two physical values, each pair followed by its units. The
    // caller passes none of these.
    const std::vector<tChannelParameter> bridgeScale = {
        bridgeConfiguration, nominalBridgeResistance, {kChannelFirstElectricalValue, F64},
        {kChannelSecondElectricalValue, F64}, {kChannelElectricalUnits, I32},
        {kChannelFirstPhysicalValue, F64}, {kChannelSecondPhysicalValue, F64},
        {kChannelPhysicalUnits, I32}};
    // Like `bridge`, but with the terminal configuration in front.
    const std::vector<tChannelParameter> excited = {terminal, min, max, units, excitationSource,
                                                    excitationValue, scale};
    const std::vector<tChannelParameter> position = {
        min, max, units, excitationSource, excitationValue,
        {kChannelExcitationFrequency, F64}, {kChannelACExcitWireMode, I32}, scale};
    // Works on a copy, so that `resistive` stays as it is for the RTD and Iex entries. The
    // resistor goes last because the operation passes `r1` after the excitation value.
    std::vector<tChannelParameter> thermistorVex = resistive;
    thermistorVex.push_back({kChannelThermistorR1, F64});
    // Adds one record. `parameters` are the settings the caller passes, in call order; `given` are
    // those read from the sensor description. The other fields are the same for every entry here,
    // so an operation that needs different ones cannot go through this lambda.
    auto described = [&](const char* operation, int32_t measurement, tRangeKind range,
                         std::vector<tChannelParameter> parameters,
                         std::vector<tChannelParameter> given) {
        creations.push_back({operation, measurement, range, false, std::move(parameters), AI,
                             plain, true, std::move(given)});
    };

    // The empty last list means that the description adds no further settings; the caller passes
    // all five.
    described("MAPICreateTEDSAIVoltageChan", QXZRTFU_MEASUREMENT_VOLTAGE, tRangeKind::voltage,
              {terminal, min, max, units, scale}, {});
    described("MAPICreateTEDSAICurrentChan", QXZRTFU_MEASUREMENT_CURRENT, tRangeKind::current,
              {terminal, min, max, units, {kChannelShuntResistorLocation, I32},
               {kChannelShuntResistorValue, F64}, scale},
              {});
    // The thermocouple type is no argument of the operation; it comes from the description, while
    // the cold-junction source and value still come from the caller.
    described("MAPICreateTEDSAIThrmcplChan", QXZRTFU_MEASUREMENT_THERMOCOUPLE, none,
              {min, max, units, {kChannelCJCSource, I32}, {kChannelCJCValue, F64}, scale},
              {{kChannelThermocoupleType, I32}});
    described("MAPICreateTEDSAIRTDChan", QXZRTFU_MEASUREMENT_RTD, none, resistive,
              {{kChannelRTDType, I32}, {kChannelR0, F64}});
    described("MAPICreateTEDSAIThrmstrChanIex", QXZRTFU_MEASUREMENT_THERMISTOR_IEX, none,
              resistive, {thermistorA, thermistorB, thermistorC});
    described("MAPICreateTEDSAIThrmstrChanVex", QXZRTFU_MEASUREMENT_THERMISTOR_VEX, none,
              thermistorVex, {thermistorA, thermistorB, thermistorC});
    // Spelled out, not built from `resistive`, because this operation also ends with a scale name.
    described("MAPICreateTEDSAIResistanceChan", QXZRTFU_MEASUREMENT_RESISTANCE, none,
              {min, max, units, resistanceConfiguration, excitationSource, excitationValue, scale},
              {});
    // Gage factor and Poisson ratio are the caller's and sit between units and excitation; the
    // bridge type, initial voltage and both resistances are the description's.
    described("MAPICreateTEDSAIStrainGageChan", QXZRTFU_MEASUREMENT_STRAIN_GAGE, none,
              {min, max, units, {kChannelGageFactor, F64}, {kChannelPoissonRatio, F64},
               excitationSource, excitationValue, scale},
              {{kChannelStrainBridgeType, I32}, {kChannelInitialBridgeVoltage, F64},
               {kChannelNominalGageResistance, F64}, {kChannelLeadWireResistance, F64}});
    described("MAPICreateTEDSAIForceBridgeChan", QXZRTFU_MEASUREMENT_FORCE_BRIDGE, none, bridge,
              bridgeScale);
    described("MAPICreateTEDSAIPressureBridgeChan", QXZRTFU_MEASUREMENT_PRESSURE_BRIDGE, none,
              bridge, bridgeScale);
    described("MAPICreateTEDSAITorqueBridgeChan", QXZRTFU_MEASUREMENT_TORQUE_BRIDGE, none, bridge,
              bridgeScale);
    // The plain bridge gets no scale points from the description, only its configuration and
    // nominal resistance.
    described("MAPICreateTEDSAIBridgeChan", QXZRTFU_MEASUREMENT_BRIDGE, none, bridge,
              {bridgeConfiguration, nominalBridgeResistance});
    // The caller passes the excitation, but whether it is used for scaling comes from the
    // description.
    described("MAPICreateTEDSAIVoltageChanWithExcit", QXZRTFU_MEASUREMENT_VOLTAGE_WITH_EXCITATION,
              tRangeKind::voltage, excited,
              {bridgeConfiguration, {kChannelUseExcitForScaling, U32}});
    // Both position sensors share one parameter list; only the measurement differs, and the units
    // type in the operation.
    described("MAPICreateTEDSAIPosLVDTChan", QXZRTFU_MEASUREMENT_POSITION_LVDT, none, position,
              {sensitivity, sensitivityUnits});
    described("MAPICreateTEDSAIPosRVDTChan", QXZRTFU_MEASUREMENT_POSITION_RVDT, none, position,
              {sensitivity, sensitivityUnits});
    described("MAPICreateTEDSAIAccelChan", QXZRTFU_MEASUREMENT_ACCELERATION, none, excited,
              {sensitivity, sensitivityUnits});
    described("MAPICreateTEDSAIForceIEPEChan", QXZRTFU_MEASUREMENT_FORCE_IEPE, none, excited,
              {sensitivity, sensitivityUnits});
    // Takes no minimum or maximum: the highest sound pressure level stands in their place, after
    // the units. The description gives the sensitivity without units, unlike for the other sensors
    // with a sensitivity.
    described("MAPICreateTEDSAIMicrophoneChan", QXZRTFU_MEASUREMENT_SOUND_PRESSURE_MICROPHONE,
              none,
              {terminal, units, {kChannelMaxSoundPressureLevel, F64}, excitationSource,
               excitationValue, scale},
              {sensitivity});
}
}
