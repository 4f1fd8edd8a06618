// Test control of the analog inputs' sensor descriptions: at most one per input, holding its
// sensor kind and the values the sensor-description creations leave out. Reset brings back
// Dev2's built-in ones: a thermocouple on ai4, an accelerometer on ai5, a force bridge on ai6
// and a microphone on ai7. Used only by tests.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/timingSettings.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace nQXZRTFUControl
{
struct tSensorDescription
{
    int32_t sensorKind = 0;  // the QXZRTFU_MEASUREMENT_... its channels make
    std::vector<std::pair<uint32_t, nQXZRTFU::tSettingValue>> values;  // by setting identifier
};

// The description built into the simulation for sensors of `sensorKind`, a value for each
// setting its creation leaves out; sensorKind 0 when no creation makes channels of that kind
// from descriptions.
QXZRTFU_API tSensorDescription builtInSensorDescription(int32_t sensorKind);
// Gives the analog input `physicalChannel` the description, in place of any it had; false
// (and nothing changed) when it names no analog input of a device.
QXZRTFU_API bool setSensorDescription(const std::u16string& physicalChannel,
                                      const tSensorDescription& description);
// False when the input had no description.
QXZRTFU_API bool clearSensorDescription(const std::u16string& physicalChannel);
}
