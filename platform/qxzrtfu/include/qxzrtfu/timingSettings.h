// The settings of a task's timing object: their identifiers and the values they hold. Every
// setting has a default, a desired value (what was asked for) and an actual value (what the
// simulated hardware does), and a state: 3 until it is first set, 1 after a set, 0 after a
// reset, 2 when the framework derived it. Trigger settings take identifiers of the framework's trigger set; the others lie
// outside it.
#pragma once
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/vocabulary.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace nQXZRTFU
{
// Timing. Those a host reads most take their identifiers from simulationValues.h, where their
// types stand.
constexpr uint32_t kSettingSamplesPerChannel = QXZRTFU_ATTRIBUTE_SAMPLES_PER_CHANNEL;
constexpr uint32_t kSettingSampleClockRate = QXZRTFU_ATTRIBUTE_SAMPLE_CLOCK_RATE;
constexpr uint32_t kSettingTimingType = QXZRTFU_ATTRIBUTE_TIMING_TYPE;
constexpr uint32_t kSettingClockMaster = 12540;        // u32, read only: not 0 while the task's
                                                       // own sample clock times it
constexpr uint32_t kSettingAcquisitionType = QXZRTFU_ATTRIBUTE_ACQUISITION_TYPE;
constexpr uint32_t kSettingSampleClockSource = QXZRTFU_ATTRIBUTE_SAMPLE_CLOCK_SOURCE;
constexpr uint32_t kSettingSampleClockEdge = 4872;     // i32
constexpr uint32_t kSettingBurstClockSource = 4873;    // string
constexpr uint32_t kSettingBurstClockEdge = 4874;      // i32
constexpr uint32_t kSettingBurstPauseLevel = 4875;     // i32
constexpr uint32_t kSettingBurstReadyPolarity = 4876;  // i32
constexpr uint32_t kSettingBurstClockOutputs = 4877;   // string vector
constexpr uint32_t kSettingBurstClockPolarity = 4878;  // i32
constexpr uint32_t kSettingChangeRisingLines = 4879;   // string vector
constexpr uint32_t kSettingChangeFallingLines = 4881;  // string vector
// The timing source a timed loop follows (timingSourceOperations.h).
constexpr uint32_t kSettingTimingSourceKind = 12560;    // i32, QXZRTFU_TIMING_SOURCE_...
constexpr uint32_t kSettingTimingSourceName = 12561;    // string
constexpr uint32_t kSettingTimingSourceSignal = 12562;  // u32
constexpr uint32_t kSettingTimingSourceValue = 12563;   // u32; the counter form's value

// The identifiers of one trigger's settings.
struct tTriggerSettings
{
    uint32_t type;            // i32, QXZRTFU_TRIGGER_...
    uint32_t source;          // string (the joined list for a multi-edge trigger)
    uint32_t edge;            // i32
    uint32_t slope;           // i32
    uint32_t level;           // f64
    uint32_t windowCondition; // i32
    uint32_t windowTop;       // f64
    uint32_t windowBottom;    // f64
    uint32_t patternLines;    // string vector
    uint32_t pattern;         // string
    uint32_t patternWhen;     // i32
    uint32_t slopes;          // i32 vector
    uint32_t levels;          // f64 vector
    uint32_t time;            // absolute time
    uint32_t timescale;       // i32
    uint32_t pretriggerSamples;  // u32; reference trigger only, 0 for the start trigger
};

// No trigger setting takes an identifier that the library treats as an observable timing
// attribute (observableAttributes.h) unless its type is the observable one (the start
// trigger's pattern condition, 4966): the start trigger's slopes, time and timescale and
// seven of the reference trigger's settings lie on trigger identifiers that no attribute
// export routes specially (5121 to 5159).
constexpr tTriggerSettings kStartTrigger = {1412, 1413, 1415, 1424, 1425, 1426, 4944, 4960,
                                            4962, 4965, 4966, 5121, 4977, 5124, 5127, 0};
constexpr tTriggerSettings kReferenceTrigger = {5136, 4980, 5137, 5140, 4985, 4992, 4993, 4996,
                                                4998, 5000, 5010, 5141, 5143, 5155, 5015, 5159};

enum class tValueType
{
    i32,
    u32,
    u64,
    f64,
    string,
    strings,
    i32s,
    f64s,
    time,
};

// A setting's value; the alternatives are in the order of tValueType.
using tSettingValue = std::variant<int32_t, uint32_t, uint64_t, double, std::u16string,
                                   std::vector<std::u16string>, std::vector<int32_t>,
                                   std::vector<double>, tKQTimeAbsolute>;

inline tValueType typeOf(const tSettingValue& value) { return tValueType(value.index()); }

struct tSetting
{
    uint32_t id = 0;
    tValueType type = tValueType::i32;
    tSettingValue defaultValue;
    tSettingValue desired;
    tSettingValue actual;
    int32_t state = 3;
};

constexpr int32_t kStateReset = 0;
constexpr int32_t kStateSet = 1;
constexpr int32_t kStateDerived = 2;  // the framework derived it (a waveform's timing)
constexpr int32_t kStateUntouched = 3;
}
