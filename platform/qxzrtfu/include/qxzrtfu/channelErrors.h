// The errors the simulation's channel creation reports. Each comes with a description that
// names the physical channel or the channel name at fault (usage kUsagePhysicalChannel or
// kUsageChannelName of its generic status description).
#pragma once
#include <cstdint>

namespace nQXZRTFU
{
constexpr int32_t kErrorWrongChannelKind = -200101;      // e.g. an analog output as an input
constexpr int32_t kErrorMeasurementNotMade = -200102;    // e.g. a thermocouple on Dev1
constexpr int32_t kErrorRangeNotSupported = -200103;     // outside every device range
constexpr int32_t kErrorMinNotBelowMax = -200104;
constexpr int32_t kErrorPhysicalChannelInTask = -200105; // already a channel (or line) of the task
constexpr int32_t kErrorDuplicateChannelName = -200106;  // letter case aside
constexpr int32_t kErrorChannelTypeMismatch = -200107;   // another type than the task's
constexpr int32_t kErrorNameCountMismatch = -200108;     // neither none, one nor one each
constexpr int32_t kErrorNoSuchChannel = -200109;         // not a channel of the task
constexpr int32_t kErrorNoPhysicalChannel = -200110;     // an empty physical channel list
constexpr int32_t kErrorNotATerminal = -200111;          // a source terminal of no device
constexpr int32_t kErrorNoSensorDescription = -200112;   // an input without a sensor description
constexpr int32_t kErrorSensorKindMismatch = -200113;    // a description of another sensor kind
constexpr int32_t kErrorNotAThermocouple = -200114;      // cold-junction parameters elsewhere
constexpr int32_t kErrorEmptyAttributeName = -200115;    // a custom attribute without a name

constexpr int32_t kUsagePhysicalChannel = 1;
constexpr int32_t kUsageChannelName = 2;
}
