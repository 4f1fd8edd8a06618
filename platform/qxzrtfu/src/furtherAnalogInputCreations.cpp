// What the further analog input creation operations make: their settings in the operations'
// order.
#include "channelParameters.h"

namespace nQXZRTFU
{
// Each row gives an operation's name, its measurement, its range kind, a flag and its settings.
// The settings must keep the number and order of the values that the operation of that name passes
// in furtherAnalogInputOperations.cpp, since those values carry no names of their own.
void addFurtherAnalogInputCreations(std::vector<tCreation>& creations)
{
    using namespace parameters;
    // Named here because the shared list below uses them; a setting that a single row needs is
    // written in that row.
    const tChannelParameter excitationFrequency{kChannelExcitationFrequency, F64},
        wireMode{kChannelACExcitWireMode, I32};
    const tRangeKind none = tRangeKind::none;
    const std::vector<tChannelParameter> differential = {
        min, max, units, sensitivity, sensitivityUnits, excitationSource, excitationValue,
        excitationFrequency, wireMode, scale};
    // Differs from the differential list in two ways: it starts with the terminal configuration,
    // and it has neither excitation frequency nor wire mode.
    const std::vector<tChannelParameter> iepe = {terminal, min, max, units, sensitivity,
                                                 sensitivityUnits, excitationSource,
                                                 excitationValue, scale};

    // Only the voltage row has a range kind other than none. The channel kind and entries that
    // rows in outputDigitalCounterCreations.cpp add at their end are left to their defaults here.
    const tCreation added[] = {
        {"MAPICreateAIVoltageChanWithExcit", QXZRTFU_MEASUREMENT_VOLTAGE_WITH_EXCITATION,
         tRangeKind::voltage, false,
         {terminal, min, max, units, bridgeConfiguration, excitationSource, excitationValue,
          {kChannelUseExcitForScaling, U32}, scale}},
        {"MAPICreateAIBridgeChan", QXZRTFU_MEASUREMENT_BRIDGE, none, false,
         {min, max, units, bridgeConfiguration, excitationSource, excitationValue,
          nominalBridgeResistance, scale}},
        {"MAPICreateAITempBuiltInSensorChan", QXZRTFU_MEASUREMENT_TEMPERATURE_BUILT_IN_SENSOR,
         none, false, {units}},
        {"MAPICreateAIPosLVDTChan", QXZRTFU_MEASUREMENT_POSITION_LVDT, none, false, differential},
        {"MAPICreateAIPosRVDTChan", QXZRTFU_MEASUREMENT_POSITION_RVDT, none, false, differential},
        {"MAPICreateAIPosEddyCurrProxProbeChan",
         QXZRTFU_MEASUREMENT_POSITION_EDDY_CURRENT_PROXIMITY_PROBE, none, false,
         {min, max, units, sensitivity, sensitivityUnits, scale}},
        {"MAPICreateAIAccelChan", QXZRTFU_MEASUREMENT_ACCELERATION, none, false, iepe},
        {"MAPICreateAIVelocityIEPEChan", QXZRTFU_MEASUREMENT_VELOCITY_IEPE, none, false, iepe},
        {"MAPICreateAIForceIEPEChan", QXZRTFU_MEASUREMENT_FORCE_IEPE, none, false, iepe},
        {"MAPICreateAIMicrophoneChan", QXZRTFU_MEASUREMENT_SOUND_PRESSURE_MICROPHONE, none, false,
         {terminal, units, sensitivity, {kChannelMaxSoundPressureLevel, F64}, excitationSource,
          excitationValue, scale}},
    };
    // Added at the end, so rows already in creations keep their order.
    creations.insert(creations.end(), std::begin(added), std::end(added));
}
}
