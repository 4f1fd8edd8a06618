// The sensor descriptions of the devices' analog inputs.
#pragma once
#include "qxzrtfu/sensorDescriptionControl.h"

#include <string>

namespace nQXZRTFU
{
// True with `found` when the analog input has a description.
bool sensorDescriptionOf(const std::u16string& physicalChannel,
                         nQXZRTFUControl::tSensorDescription& found);
// The value a description gives the setting `id`; null when it gives none.
const tSettingValue* describedValue(const nQXZRTFUControl::tSensorDescription& description,
                                    uint32_t id);

// Back to Dev2's built-in descriptions; part of reset.
void resetSensorDescriptions();
}
