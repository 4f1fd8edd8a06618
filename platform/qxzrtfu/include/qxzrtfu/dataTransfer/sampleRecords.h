// The framework's counter sample records: two values per sample, in the order the counter
// scalers fill them. A strategy never looks inside them; only their widths matter to it.
#pragma once
#include <cstdint>

namespace nQXDRAV100
{
// High and low ticks of a pulse; the framework's ticks are unsigned 32-bit.
template <class Ticks>
struct tCounterHighAndLowTicks
{
    Ticks highTicks;
    Ticks lowTicks;
};

struct tCounterHighAndLowTimesF64
{
    double highTime;
    double lowTime;
};

struct tCounterDutyCycleAndFrequencyF64
{
    double dutyCycle;
    double frequency;
};

static_assert(sizeof(tCounterHighAndLowTicks<uint32_t>) == 8, "two unsigned 32-bit ticks");
static_assert(sizeof(tCounterHighAndLowTimesF64) == 16, "two doubles");
static_assert(sizeof(tCounterDutyCycleAndFrequencyF64) == 16, "two doubles");
}
