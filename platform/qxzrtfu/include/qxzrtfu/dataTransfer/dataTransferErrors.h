// The errors the simulated reader and writer report. Every refusal is reported before anything
// is moved, and leaves the count the transfer was to fill unchanged.
#pragma once
#include <cstdint>

namespace nQXZRTFU
{
// A read whose timeout passed before all its samples were due: it delivered those that were.
constexpr int32_t kErrorReadTimeout = -200040;
// A continuous task's buffer overwrote samples no read had taken: nothing is delivered, and
// every later read of that run reports it again (a restart begins a fresh buffer).
constexpr int32_t kErrorSamplesOverwritten = -200041;
// A strategy declaring a channel count other than the channels the transfer moves.
constexpr int32_t kErrorChannelCountMismatch = -200042;
// A scalar transfer (one channel declared, one sample) on a task of several channels.
constexpr int32_t kErrorScalarOnSeveralChannels = -200043;
// A scalar line transfer (one line declared) on a channel of several lines.
constexpr int32_t kErrorScalarOnSeveralLines = -200044;
// A format the task's channels do not deliver or take.
constexpr int32_t kErrorFormatNotSupported = -200045;
// A finite task asked for more than it has left: what was left is delivered.
constexpr int32_t kErrorReadPastEnd = -200046;
// (A timed read of a task that is not running reports the task operations' -209002.)
// A read kind outside 1 to 4, or a write kind outside 1 to 3.
constexpr int32_t kErrorUnknownTransferKind = -200048;
// A null strategy or data pointer, or a negative count.
constexpr int32_t kErrorInvalidTransferArgument = -200049;
}
