// The errors the simulation's devices, channel lists, timing and triggers report.
// Their codes and what each means stand in simulationValues.h, for hosts too.
#pragma once
#include "qxzrtfu/simulationValues.h"
#include <cstdint>

namespace nQXZRTFU
{
constexpr int32_t kErrorValueNotSupported = QXZRTFU_ERROR_VALUE_NOT_SUPPORTED;
constexpr int32_t kErrorRateOutOfRange = QXZRTFU_ERROR_RATE_OUT_OF_RANGE;
constexpr int32_t kErrorUnknownDevice = QXZRTFU_ERROR_UNKNOWN_DEVICE;
constexpr int32_t kErrorUnknownPhysicalChannel = QXZRTFU_ERROR_UNKNOWN_PHYSICAL_CHANNEL;
constexpr int32_t kErrorWrongSourceKind = QXZRTFU_ERROR_WRONG_SOURCE_KIND;
constexpr int32_t kErrorMultiEdgeCountMismatch = QXZRTFU_ERROR_MULTI_EDGE_COUNT_MISMATCH;
constexpr int32_t kErrorInvalidPattern = QXZRTFU_ERROR_INVALID_PATTERN;
constexpr int32_t kErrorReferenceNeedsFinite = QXZRTFU_ERROR_REFERENCE_NEEDS_FINITE;
constexpr int32_t kErrorTooManyPretriggerSamples = QXZRTFU_ERROR_TOO_MANY_PRETRIGGER_SAMPLES;
constexpr int32_t kErrorMalformedChannelList = QXZRTFU_ERROR_MALFORMED_CHANNEL_LIST;
constexpr int32_t kErrorChannelListTooLong = QXZRTFU_ERROR_CHANNEL_LIST_TOO_LONG;
constexpr int32_t kErrorInvalidSampleCount = QXZRTFU_ERROR_INVALID_SAMPLE_COUNT;
constexpr int32_t kErrorNoLines = QXZRTFU_ERROR_NO_LINES;
constexpr int32_t kErrorEventAlreadyRegistered = QXZRTFU_ERROR_EVENT_ALREADY_REGISTERED;
constexpr int32_t kErrorUnknownSignal = QXZRTFU_ERROR_UNKNOWN_SIGNAL;
constexpr int32_t kErrorEventNotRegistered = QXZRTFU_ERROR_EVENT_NOT_REGISTERED;
constexpr int32_t kErrorInvalidEventCount = QXZRTFU_ERROR_INVALID_EVENT_COUNT;

// The most names one channel list may expand to.
constexpr uint64_t kMaxExpandedNames = 65536;
}
