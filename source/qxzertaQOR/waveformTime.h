// A waveform's 16-byte time value (a signed 128-bit fixed-point count of seconds with 64
// fraction bits) in seconds, as the writes take a waveform's sample interval.
#pragma once
#include "qxzertaQOR.h"

namespace qxzertaQOR
{
// Four multiplications by exact powers of two in place of 128-bit arithmetic; a negative value
// is converted as its negation and negated back. Never fails.
double convertTimeValueToSeconds(const qxzertaQOR_AbsoluteTime& value);
}
