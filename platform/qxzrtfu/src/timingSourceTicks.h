// When a task's signal-event observers tick: the timing source the task is configured with,
// as simulationValues.h describes each kind, placed on the task's sample count.
#pragma once
#include "qxzrtfu/tSettingStore.h"

#include <cstdint>

namespace nQXZRTFU
{
struct tTimingSource
{
    int32_t kind;  // QXZRTFU_TIMING_SOURCE_...
    uint32_t signal;
    uint32_t value;
};

// The source the task's timing settings hold now.
tTimingSource timingSourceOf(const tSettingStore& settings);

// The sample count (per channel, a fraction where the tick falls between two sample clocks)
// that tick `tick` (from 1) of `source` falls at, on a task sampling at `rate`; infinite for a
// tick that never comes.
double tickPosition(const tTimingSource& source, uint64_t tick, double rate);
}
