// A channel's settings: its type, physical channel and measurement, and every argument of the
// operation that created it, each an entry of the same shape as a timing setting (identifier,
// value type, default, desired and actual value, state). Creation gives each entry its value
// as default and desired; the actual range of a voltage or current input is the smallest
// device range that holds the desired one, every other actual value is the desired one.
#pragma once
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/api.h"
#include "qxzrtfu/attributes/tAttributeBase.h"
#include "qxzrtfu/customAttributes.h"
#include "qxzrtfu/timingSettings.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace nQXZRTFU
{
constexpr uint32_t kChannelType = 0x187F;             // i32, QXZRTFU_CHANNEL_...
constexpr uint32_t kChannelPhysicalChannel = QXZRTFU_ATTRIBUTE_CHANNEL_PHYSICAL_CHANNEL;
constexpr uint32_t kChannelMeasurement = 0x0695;      // i32, QXZRTFU_MEASUREMENT_... (generic: as given)
constexpr uint32_t kChannelMin = QXZRTFU_ATTRIBUTE_CHANNEL_MINIMUM;
constexpr uint32_t kChannelMax = QXZRTFU_ATTRIBUTE_CHANNEL_MAXIMUM;
constexpr uint32_t kChannelTerminalConfiguration = QXZRTFU_ATTRIBUTE_CHANNEL_TERMINAL_CONFIGURATION;
constexpr uint32_t kChannelUnits = QXZRTFU_ATTRIBUTE_CHANNEL_UNITS;
constexpr uint32_t kChannelScaleName = 0x17E0;        // string
constexpr uint32_t kChannelLineGrouping = 0x2101;     // i32 (generic creation)
constexpr uint32_t kChannelSensitivity = 0x0692;      // f64
constexpr uint32_t kChannelSensitivityUnits = 0x219C; // i32
constexpr uint32_t kChannelExcitationSource = 0x17F4; // i32
constexpr uint32_t kChannelExcitationValue = 0x17F5;  // f64
constexpr uint32_t kChannelUseExcitForScaling = 0x17FC;  // u32
constexpr uint32_t kChannelShuntResistorLocation = 0x17F2;  // i32
constexpr uint32_t kChannelShuntResistorValue = 0x17F3;     // f64
constexpr uint32_t kChannelThermocoupleType = 0x1050; // i32
constexpr uint32_t kChannelCJCSource = 0x1035;        // i32
constexpr uint32_t kChannelCJCValue = QXZRTFU_ATTRIBUTE_CHANNEL_CJC_VALUE;
constexpr uint32_t kChannelCJCChannel = 0x1034;       // string, a thermocouple's (set afterwards)
constexpr uint32_t kChannelRTDType = 0x1032;          // i32
constexpr uint32_t kChannelResistanceConfiguration = 0x1881;  // i32
constexpr uint32_t kChannelR0 = 0x1030;               // f64
constexpr uint32_t kChannelThermistorA = 0x18C9;      // f64
constexpr uint32_t kChannelThermistorB = 0x18CB;      // f64
constexpr uint32_t kChannelThermistorC = 0x18CA;      // f64
constexpr uint32_t kChannelThermistorR1 = 0x1061;     // f64
constexpr uint32_t kChannelThresholdLevel = 0x0815;   // f64
constexpr uint32_t kChannelHysteresis = 0x0816;       // f64
constexpr uint32_t kChannelStrainBridgeType = 0x0984; // i32
constexpr uint32_t kChannelGageFactor = 0x0994;       // f64
constexpr uint32_t kChannelPoissonRatio = 0x0998;     // f64
constexpr uint32_t kChannelInitialBridgeVoltage = 0x17ED;   // f64
constexpr uint32_t kChannelNominalGageResistance = 0x2FEA;  // f64
constexpr uint32_t kChannelLeadWireResistance = 0x17EE;     // f64
constexpr uint32_t kChannelRosetteType = 0x2FE4;      // i32
constexpr uint32_t kChannelGageOrientation = 0x2FE5;  // f64
constexpr uint32_t kChannelRosetteMeasurements = 0x2FE6;    // i32 vector
constexpr uint32_t kChannelBridgeConfiguration = 0x0087;    // i32
constexpr uint32_t kChannelNominalBridgeResistance = 0x17EC;  // f64
constexpr uint32_t kChannelFirstElectricalValue = 0x2F8A;   // f64
constexpr uint32_t kChannelSecondElectricalValue = 0x2F8B;  // f64
constexpr uint32_t kChannelElectricalUnits = 0x2F87;  // i32
constexpr uint32_t kChannelFirstPhysicalValue = 0x2F8C;     // f64
constexpr uint32_t kChannelSecondPhysicalValue = 0x2F8D;    // f64
constexpr uint32_t kChannelPhysicalUnits = 0x2F88;    // i32
constexpr uint32_t kChannelElectricalValues = 0x2F8E; // f64 vector
constexpr uint32_t kChannelPhysicalValues = 0x2F8F;   // f64 vector
constexpr uint32_t kChannelForwardCoefficients = 0x2F90;    // f64 vector
constexpr uint32_t kChannelReverseCoefficients = 0x2F91;    // f64 vector
constexpr uint32_t kChannelExcitationFrequency = 0x3120;  // f64
constexpr uint32_t kChannelACExcitWireMode = 0x3121;      // i32
constexpr uint32_t kChannelMaxSoundPressureLevel = 0x3122;  // f64
constexpr uint32_t kChannelFunctionType = 0x3100;     // i32
constexpr uint32_t kChannelFrequency = 0x3101;        // f64
constexpr uint32_t kChannelAmplitude = 0x3102;        // f64
constexpr uint32_t kChannelOffset = 0x3103;           // f64
constexpr uint32_t kChannelEdge = 0x3104;             // i32 (the first edge of two)
constexpr uint32_t kChannelSecondEdge = 0x3105;       // i32
constexpr uint32_t kChannelCounterMethod = 0x3106;    // i32
constexpr uint32_t kChannelMeasurementTime = 0x3107;  // f64
constexpr uint32_t kChannelDivisor = 0x3108;          // u32
constexpr uint32_t kChannelInitialCount = 0x3109;     // u32
constexpr uint32_t kChannelCountDirection = 0x310A;   // i32
constexpr uint32_t kChannelEncoderType = 0x310B;      // i32
constexpr uint32_t kChannelZIndexEnable = 0x310C;     // u32
constexpr uint32_t kChannelZIndexValue = 0x310D;      // f64
constexpr uint32_t kChannelZIndexPhase = 0x310E;      // i32
constexpr uint32_t kChannelDistancePerPulse = 0x310F; // f64
constexpr uint32_t kChannelInitialPosition = 0x3110;  // f64 (an angle for angular encoders)
constexpr uint32_t kChannelPulsesPerRevolution = 0x3111;  // u32
constexpr uint32_t kChannelGpsSyncMethod = 0x3112;    // i32
constexpr uint32_t kChannelSourceTerminal = 0x3113;   // string, a terminal of a device
constexpr uint32_t kChannelIdleState = 0x3114;        // i32
constexpr uint32_t kChannelInitialDelay = 0x3115;     // f64, or u32 ticks
constexpr uint32_t kChannelDutyCycle = 0x3116;        // f64
constexpr uint32_t kChannelLowTime = 0x3117;          // f64, or u32 ticks
constexpr uint32_t kChannelHighTime = 0x3118;         // f64, or u32 ticks

// The settings of one channel, in the order creation added them. Each is kept in a framework
// attribute record, which the channel's attribute owner shares once the channel is in a task:
// what the attribute operations change there is what this class reads. A copy shares the
// records.
class QXZRTFU_API tChannelSettings
{
public:
    // Null for an identifier the channel lacks.
    const tSetting* find(uint32_t id) const;
    // A new entry with `value` as its default, desired and actual value, untouched. False
    // when its record could not be stored (the entry is added all the same).
    bool add(uint32_t id, tSettingValue value);
    // The actual value of an entry the channel has. False (the entry unchanged) for an
    // identifier the channel lacks, or when its record is missing or does not take the value.
    bool setActual(uint32_t id, tSettingValue value);
    // Asks for `desired`, which the simulation takes as it is. False (nothing changed) for an
    // identifier the channel lacks, a value of another type or one its record has no storage
    // for, or a setting creation checked
    // (type, physical channel, measurement, range): only creating the channel again changes
    // those, so that no channel escapes the checks of its creation.
    // The setting records `state` (a set 1; a saved task loads the state it saved).
    bool set(uint32_t id, const tSettingValue& desired, int32_t state = kStateSet);
    const std::vector<tSetting>& entries() const;
    // The records, in the order of the entries; one is null when its values could not be
    // stored (the entry then keeps them itself).
    const std::vector<std::shared_ptr<nQXZEB200::tAttributeBase>>& records() const
    {
        return records_;
    }
    // Whether creation checked the setting `id` (see set).
    static bool isChecked(uint32_t id);

private:
    // Copies an entry into its record; false (the entry read back, unchanged) when the record
    // could not take it.
    bool publish(std::size_t index);

    // Each entry holds the copy of its record last read: a look reads the record again.
    mutable std::vector<tSetting> entries_;
    std::vector<std::shared_ptr<nQXZEB200::tAttributeBase>> records_;
};

// A channel of a task.
struct tChannel
{
    std::u16string name;
    std::string operation;    // the operation that created it
    double maxSampleRate = 0; // of its device
    tChannelSettings settings;
    // A digital channel's lines, in order (what its reads and writes cover); empty otherwise.
    std::vector<std::u16string> lines;
    // Made by a creation that reported an error after making it: a rollback removes it.
    bool fromFailedCreation = false;
    tCustomAttributes custom;
};

// What a task's channels occupy (lines, or physical channels without lines; without a leading
// '/') and how they are named, each lowered as the framework compares names, so that a
// creation checks its channels against the task's without a pass over them. It holds the
// channels before position `indexed`; a removal of channels makes it stale, and the next
// creation builds it again.
struct tChannelIndex
{
    std::unordered_set<std::u16string> parts, names;
    std::size_t indexed = 0;

    void forget() { indexed = kStale; }
    static constexpr std::size_t kStale = ~std::size_t{0};
};
}
