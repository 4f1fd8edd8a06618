// Every code the library raises, each once, with the constant text its reports carry (null:
// the report has no "error_constant" item). A raise place names one of these; no file keeps a
// code of its own.
#pragma once
#include <cstdint>

namespace qxerr
{
struct tErrorCode
{
    int32_t code;
    const char* constant;
};

// Arguments and host objects.
constexpr tErrorCode kInvalidParameter{-52005, "qxaqorerr_invalidParameter"};
constexpr tErrorCode kBadPointer{-50004, "qxqorerr_badPointer"};
// A selector (a text encoding) of no known value.
constexpr tErrorCode kBadSelector{-50003, "qxqorerr_badSelector"};
constexpr tErrorCode kFeatureUnsupported{-52002, "qxaqorerr_featureUnsupported"};
constexpr tErrorCode kBufferTooSmall{-52019, "qxaqorerr_bufferTooSmall"};
constexpr tErrorCode kResourceNotFound{-52006, "qxaqorerr_resourceNotFound"};

// Memory.
constexpr tErrorCode kMemoryFull{-52000, "qxaqorerr_memoryFull"};
constexpr tErrorCode kAllocationFailed{-50352, nullptr};

// The library's own faults and the framework's names for what it refuses.
constexpr tErrorCode kSoftwareFault{-50150, "qxqorerr_softwareFault"};
// The timing sources' name for the same fault.
constexpr tErrorCode kTimingSourceFault{-50150, "(-150 + -50000)"};
constexpr tErrorCode kNameChanged{-50256, "(-256 + -50000)"};
constexpr tErrorCode kEmptyString{-200467, "nQXKWEN100::kErrorEmptyString"};
// A handle of the wrong kind, whichever kind was expected.
constexpr tErrorCode kInvalidHandle{-200088, "nQXKWEN::kErrorInvalidTask"};
constexpr tErrorCode kInterfaceNotSupported{-89000, nullptr};
// Attributes: one the task's state keeps from changing (reported with the framework's own
// description), and copies of one attribute that disagree, by where they were looked up.
constexpr tErrorCode kAttributeLocked{-200557, nullptr};
constexpr tErrorCode kChannelsDifferInTask{-200658, nullptr};
constexpr tErrorCode kChannelsDifferInName{-200659, nullptr};
constexpr tErrorCode kChannelsDifferInNames{-200657, nullptr};
constexpr tErrorCode kTimingObjectsDiffer{-200708, nullptr};
constexpr tErrorCode kDevicesDiffer{-224506, nullptr};
// Timed loops: a task that already runs, or has signal events of its own.
constexpr tErrorCode kTimedLoopTaskRunning{-200740,
                                           "nQXKWEN::kErrorTimingSrcTaskStartedBeforeTimedLoop"};
constexpr tErrorCode kTimedLoopHasSignalEvents{
    -200948, "nQXKWEN::kErrorCannotHaveTimedLoopAndZertaSignalEventsInSameTask"};
// Attribute accessors: names given where the scope takes none, and an identifier the
// accessor does not serve.
constexpr tErrorCode kAttributeNotSupportedInTaskContext{
    -200452, "nQXKWEN100::kErrorAttributeNotSupportedInTaskContext"};
constexpr tErrorCode kAttrNotSupported{-200197, "nQXKWEN100::kErrorAttrNotSupported"};
// A task without the reader (writer) a read attribute (write attribute) asks, and a value
// outside an attribute's discrete set of allowed values.
constexpr tErrorCode kNoReaderOrWriter{-200092, nullptr};
constexpr tErrorCode kValueNotAllowed{-200077, nullptr};
// A read that asks for fewer than -1 samples per channel (-1: all that are available).
constexpr tErrorCode kInvalidSamplesPerChannel{-200096, nullptr};
// An every-N-samples event type the framework has no registration for.
constexpr tErrorCode kInvalidEventType{-50003, nullptr};
// A read mode selector of no read kind.
constexpr tErrorCode kUnknownReadMode{-50003, nullptr};
// A read of a duration: negative, on a task whose timing is not a sample clock's, or whose
// samples per channel the signed 32-bit count cannot hold or come to none.
constexpr tErrorCode kNegativeDuration{-209822, nullptr};
constexpr tErrorCode kDurationWithoutSampleClock{-209819, nullptr};
constexpr tErrorCode kDurationTooLong{-209820, nullptr};
constexpr tErrorCode kDurationTooShort{-209821, nullptr};
// A task record missing where a read needs one.
constexpr tErrorCode kMissingTaskRecord{-52005, nullptr};
// Host data of more channels than the task transfers.
constexpr tErrorCode kChannelCountMismatch{-200042, nullptr};
// A write mode selector of no write kind.
constexpr tErrorCode kUnknownWriteMode{-50003, nullptr};
// Raw data to write that is not a whole number of the writer's raw samples.
constexpr tErrorCode kPartialRawSample{-200103, nullptr};
// A waveform whose sample interval is not above 0 cannot time the task.
constexpr tErrorCode kSampleIntervalNotPositive{-200327, nullptr};
// A waveform write's timing attribute that more than one clock master of the task holds.
constexpr tErrorCode kSeveralClockMasters{-224506, nullptr};

// String conversions that failed for another reason than a short target.
constexpr tErrorCode kToWideFailed{-200811, nullptr};
constexpr tErrorCode kToNarrowFailed{-200810, nullptr};

// A positive warning: a big-endian read ran past the end of its data.
constexpr tErrorCode kEndOfData{88800, nullptr};

// The version check's outcomes, handed back as a bare code.
constexpr tErrorCode kVersionRangeReversed{-50000, nullptr};
constexpr tErrorCode kCallerTooOld{-50253, nullptr};
constexpr tErrorCode kCallerTooNew{-50252, nullptr};
}
