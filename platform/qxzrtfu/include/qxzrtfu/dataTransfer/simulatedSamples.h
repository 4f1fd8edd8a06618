// What the simulated devices deliver: every sample is a pure function of the physical channel,
// the sample index j since the task's start and the channel's range, never of the clock or a
// seed. The reader's scalers and the tests use these same functions.
//
// Physical channels are numbered by their name: ai<p>, ao<p>, ctr<p> and port<p> give p; a
// line port<P>/line<L> is line q = 32·P + L of its device. Every integer below is exact in f64.
#pragma once
#include <cstdint>

namespace nQXZRTFU
{
// The 16-bit code of analog input p at sample j: a ramp through the whole code range that
// starts 4096 codes further on for each next channel.
constexpr int16_t analogInputCode(uint32_t p, uint64_t j)
{
    return int16_t(int32_t((4096u * uint64_t(p) + j) % 65536u) - 32768);
}

// A code in volts (or the channel's units) of the range [min, max]: 65536 steps over the range,
// code 0 at its middle.
constexpr double scaledCode(int32_t code, double min, double max)
{
    return code * ((max - min) / 65536.0) + (max + min) / 2;
}

constexpr double analogInputValue(uint32_t p, uint64_t j, double min, double max)
{
    return scaledCode(analogInputCode(p, j), min, max);
}

// A binary read of a code: the signed formats take it as it is, the unsigned ones offset by
// 32768 (offset binary), so that every code keeps its order.
constexpr uint32_t offsetBinary(int32_t code) { return uint32_t(code + 32768); }

// Line q at sample j: line 0 toggles every sample, line 1 every second, ... line 7 every 128th;
// the lines of every odd group of eight are inverted.
constexpr uint8_t lineState(uint32_t q, uint64_t j)
{
    return uint8_t(((j >> (q % 8)) ^ (q / 8)) & 1u);
}

// Counter p at sample j: a count that starts at 1000·p and rises by one a sample.
constexpr uint32_t counterCount(uint32_t p, uint64_t j) { return uint32_t(1000u * p + j); }
// Its pulse records: ticks, times of those ticks on a 1024 Hz timebase, and a frequency with
// a duty cycle in sixteenths.
constexpr uint32_t counterHighTicks(uint32_t p, uint64_t j) { return 2 + p + uint32_t(j % 8); }
constexpr uint32_t counterLowTicks(uint32_t p, uint64_t j) { return 10 + p + uint32_t(j % 16); }
constexpr double counterHighTime(uint32_t p, uint64_t j) { return counterHighTicks(p, j) / 1024.0; }
constexpr double counterLowTime(uint32_t p, uint64_t j) { return counterLowTicks(p, j) / 1024.0; }
constexpr double counterFrequency(uint32_t p, uint64_t j) { return 1000.0 * (p + 1) + double(j); }
constexpr double counterDutyCycle(uint64_t j) { return double(j % 8 + 1) / 16; }

// A raw sample of a task is one code of each channel in channel order: an analog input's
// code, a digital channel's port value (line i in bit i), a counter's count. At b bits per
// code (16, or 12 by a device setting) code c of a read lies at bits [b·c, b·c + b) of one
// little-endian bit stream, its low b bits kept, so r samples of n channels take exactly
// ceil(r·n·b / 8) bytes.
}
