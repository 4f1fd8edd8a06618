// The errors the simulation's devices, channel lists, timing and triggers report.
#pragma once
#include <cstdint>

namespace nQXZRTFU
{
constexpr int32_t kErrorValueNotSupported = -200010;    // an enumeration value it lacks
constexpr int32_t kErrorRateOutOfRange = -200011;       // not finite, not positive or too high
constexpr int32_t kErrorUnknownDevice = -200012;        // a name on no known device
constexpr int32_t kErrorUnknownPhysicalChannel = -200013;  // no such channel on the device
constexpr int32_t kErrorWrongSourceKind = -200014;      // e.g. an analog trigger on a line
constexpr int32_t kErrorMultiEdgeCountMismatch = -200015;  // names, slopes and levels differ
constexpr int32_t kErrorInvalidPattern = -200016;       // not 0, 1 or X per line, one per line
constexpr int32_t kErrorReferenceNeedsFinite = -200017; // a reference trigger, not finite
constexpr int32_t kErrorTooManyPretriggerSamples = -200018;  // not below samples per channel
constexpr int32_t kErrorMalformedChannelList = -200019;
constexpr int32_t kErrorChannelListTooLong = -200020;   // expands beyond kMaxExpandedNames
constexpr int32_t kErrorInvalidSampleCount = -200021;   // a finite acquisition of 0 samples
constexpr int32_t kErrorNoLines = -200022;              // change detection on no line
constexpr int32_t kErrorEventAlreadyRegistered = -200023;  // a second one of a type
constexpr int32_t kErrorUnknownSignal = -200024;        // a signal event of an unknown signal
constexpr int32_t kErrorEventNotRegistered = -200025;   // unregistering a type without one
constexpr int32_t kErrorInvalidEventCount = -200026;    // every 0 samples, or a null action

// The most names one channel list may expand to.
constexpr uint64_t kMaxExpandedNames = 65536;
}
