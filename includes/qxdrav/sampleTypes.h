// The nine sample types a scaling strategy lays out, with the width each takes in the caller's
// memory. The framework's long and unsigned long are 32 bits wide (LLP64), so they are int32_t
// and uint32_t here; a strategy depends on nothing but these widths.
#pragma once
#include "qxzrtfu/dataTransfer/sampleRecords.h"

#include <cstdint>

namespace nQXDRAV100
{
using tTicksU32 = tCounterHighAndLowTicks<uint32_t>;

static_assert(sizeof(unsigned char) == 1, "port and line bytes");
static_assert(sizeof(int16_t) == 2 && sizeof(uint16_t) == 2, "binary and port 16-bit samples");
static_assert(sizeof(int32_t) == 4 && sizeof(uint32_t) == 4, "the framework's long types");
static_assert(sizeof(double) == 8, "scaled samples");
static_assert(sizeof(tTicksU32) == 8, "counter ticks: two unsigned 32-bit values");
static_assert(sizeof(tCounterHighAndLowTimesF64) == 16, "counter times: two doubles");
static_assert(sizeof(tCounterDutyCycleAndFrequencyF64) == 16, "duty cycle and frequency");

// Formats at and above this one carry one byte per digital line: their width is the channel's
// line count, which only the framework knows.
constexpr int32_t kFirstPerLineFormat = 16;
}
