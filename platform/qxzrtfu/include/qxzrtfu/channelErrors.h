// The errors the simulation's channel creation reports. Each comes with a description that
// names the physical channel or the channel name at fault (usage kUsagePhysicalChannel or
// kUsageChannelName of its generic status description).
// Their codes and what each means stand in simulationValues.h, for hosts too.
#pragma once
#include "qxzrtfu/simulationValues.h"
#include <cstdint>

namespace nQXZRTFU
{
constexpr int32_t kErrorWrongChannelKind = QXZRTFU_ERROR_WRONG_CHANNEL_KIND;
constexpr int32_t kErrorMeasurementNotMade = QXZRTFU_ERROR_MEASUREMENT_NOT_MADE;
constexpr int32_t kErrorRangeNotSupported = QXZRTFU_ERROR_RANGE_NOT_SUPPORTED;
constexpr int32_t kErrorMinNotBelowMax = QXZRTFU_ERROR_MIN_NOT_BELOW_MAX;
constexpr int32_t kErrorPhysicalChannelInTask = QXZRTFU_ERROR_PHYSICAL_CHANNEL_IN_TASK;
constexpr int32_t kErrorDuplicateChannelName = QXZRTFU_ERROR_DUPLICATE_CHANNEL_NAME;
constexpr int32_t kErrorChannelTypeMismatch = QXZRTFU_ERROR_CHANNEL_TYPE_MISMATCH;
constexpr int32_t kErrorNameCountMismatch = QXZRTFU_ERROR_NAME_COUNT_MISMATCH;
constexpr int32_t kErrorNoSuchChannel = QXZRTFU_ERROR_NO_SUCH_CHANNEL;
constexpr int32_t kErrorNoPhysicalChannel = QXZRTFU_ERROR_NO_PHYSICAL_CHANNEL;
constexpr int32_t kErrorNotATerminal = QXZRTFU_ERROR_NOT_A_TERMINAL;
constexpr int32_t kErrorNoSensorDescription = QXZRTFU_ERROR_NO_SENSOR_DESCRIPTION;
constexpr int32_t kErrorSensorKindMismatch = QXZRTFU_ERROR_SENSOR_KIND_MISMATCH;
constexpr int32_t kErrorNotAThermocouple = QXZRTFU_ERROR_NOT_A_THERMOCOUPLE;
constexpr int32_t kErrorEmptyAttributeName = QXZRTFU_ERROR_EMPTY_ATTRIBUTE_NAME;

constexpr int32_t kUsagePhysicalChannel = 1;
constexpr int32_t kUsageChannelName = 2;
}
