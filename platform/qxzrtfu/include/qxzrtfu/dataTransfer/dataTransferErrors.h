// The errors the simulated reader and writer report. Every refusal is reported before anything
// is moved, and leaves the count the transfer was to fill unchanged.
// Their codes and what each means stand in simulationValues.h, for hosts too.
#pragma once
#include "qxzrtfu/simulationValues.h"
#include <cstdint>

namespace nQXZRTFU
{
// A read whose timeout passed before all its samples were due: it delivered those that were.
constexpr int32_t kErrorReadTimeout = QXZRTFU_ERROR_READ_TIMEOUT;
// A continuous task's buffer overwrote samples no read had taken: nothing is delivered, and
// every later read of that run reports it again (a restart begins a fresh buffer).
constexpr int32_t kErrorSamplesOverwritten = QXZRTFU_ERROR_SAMPLES_OVERWRITTEN;
// A strategy declaring a channel count other than the channels the transfer moves.
constexpr int32_t kErrorChannelCountMismatch = QXZRTFU_ERROR_CHANNEL_COUNT_MISMATCH;
// A scalar transfer (one channel declared, one sample) on a task of several channels.
constexpr int32_t kErrorScalarOnSeveralChannels = QXZRTFU_ERROR_SCALAR_ON_SEVERAL_CHANNELS;
// A scalar line transfer (one line declared) on a channel of several lines.
constexpr int32_t kErrorScalarOnSeveralLines = QXZRTFU_ERROR_SCALAR_ON_SEVERAL_LINES;
// A format the task's channels do not deliver or take.
constexpr int32_t kErrorFormatNotSupported = QXZRTFU_ERROR_FORMAT_NOT_SUPPORTED;
// A finite task asked for more than it has left: what was left is delivered.
constexpr int32_t kErrorReadPastEnd = QXZRTFU_ERROR_READ_PAST_END;
// (A timed read of a task that is not running reports the task operations' -209002.)
// A read kind outside 1 to 4, or a write kind outside 1 to 3.
constexpr int32_t kErrorUnknownTransferKind = QXZRTFU_ERROR_UNKNOWN_TRANSFER_KIND;
// A null strategy or data pointer, or a negative count.
constexpr int32_t kErrorInvalidTransferArgument = QXZRTFU_ERROR_INVALID_TRANSFER_ARGUMENT;
}
