// The creation parameters many channel creations share, and the value types by short names,
// for the tables of creations.
#pragma once
#include "channelCreations.h"

#include "qxzrtfu/channelSettings.h"

namespace nQXZRTFU::parameters
{
constexpr tValueType I32 = tValueType::i32, U32 = tValueType::u32, F64 = tValueType::f64,
                     STR = tValueType::string;
constexpr tChannelParameter terminal{kChannelTerminalConfiguration, I32}, min{kChannelMin, F64},
    max{kChannelMax, F64}, units{kChannelUnits, I32}, scale{kChannelScaleName, STR},
    sensitivity{kChannelSensitivity, F64}, sensitivityUnits{kChannelSensitivityUnits, I32},
    excitationSource{kChannelExcitationSource, I32}, excitationValue{kChannelExcitationValue, F64},
    bridgeConfiguration{kChannelBridgeConfiguration, I32},
    nominalBridgeResistance{kChannelNominalBridgeResistance, F64};
}
