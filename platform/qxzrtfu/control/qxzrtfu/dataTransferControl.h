// Test control of the simulated reader, writer and devices: device settings, scripted reads,
// stream attributes, refused cache growths, the auto-start attribute, and what the last
// transfer and the writes left. Reset brings every setting back to its default. Used only by
// tests and benchmarks.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/vocabulary.h"

#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace nQXZRTFUControl
{
struct tDeviceDataSettings
{
    // 16, 12 for a device of 12-bit codes, or 0 for one without a raw form (its raw samples
    // take 0 bits to read and 0 bytes to write).
    uint32_t rawBitsPerCode = 16;
    bool analogInputsAsF64 = false;   // the framework keeps analog samples as f64 (same values)
    uint8_t highLineByte = 1;         // the byte a high line reads as (the library normalises)
    uint64_t writeCap = std::numeric_limits<uint64_t>::max();  // most samples one write takes
    uint64_t writtenLimit = uint64_t{1} << 20;  // latest samples per channel the writes keep
    // Samples per channel a continuous task keeps unread; 0: its samples per channel setting,
    // at least 1000.
    uint64_t continuousBufferSamples = 0;
};
QXZRTFU_API void setDeviceDataSettings(const tDeviceDataSettings& settings);
QXZRTFU_API tDeviceDataSettings deviceDataSettings();

// The next read (of any task) delivers at most `samplesPerChannel` at once, without waiting,
// then reports `code` (0: nothing).
QXZRTFU_API void scriptNextRead(uint64_t samplesPerChannel, int32_t code);

// What a sink receives for channel `channel` of the task `task`: t0, dt and custom attributes
// with UTF-8 names and texts (a multibyte sink gets them in the active code page). A channel
// without any gets t0 at the simulation's epoch plus its first sample and dt of its rate.
using tCustomValue = std::variant<std::string, double, bool, int32_t>;
struct tCustomAttribute
{
    std::string name;
    tCustomValue value;
};
struct tStreamAttributes
{
    tKQTimeAbsolute t0{};
    tKQTimeAbsolute dt{};
    std::vector<tCustomAttribute> custom;
};
// False when there is no such live task.
QXZRTFU_API bool setStreamAttributes(const std::u16string& task, uint32_t channel,
                                     const tStreamAttributes& attributes);
// Sets the task's cached waveform attribute mode; false when there is no such live task.
QXZRTFU_API bool setWaveformAttributeMode(const std::u16string& task, int32_t mode);

// The n-th growth (1 the next) of any task's cache vector from now is refused.
QXZRTFU_API void refuseCacheGrowth(uint64_t n);

// The task loses its auto-start attribute; false when there is no such live task.
QXZRTFU_API bool removeAutoStartAttribute(const std::u16string& task);

// The fields the last transfer's strategy held when the framework took it; kept while the
// call log is on, so that a transfer with the log off copies nothing.
struct tStrategyFields
{
    int32_t format = 0;
    uint32_t channelCount = 0;
    uint32_t lineCount = 0;
    bool hasLineMask = false;
    std::vector<uint32_t> lineMask;
};
QXZRTFU_API tStrategyFields lastStrategyFields();

// The elements channel `channel` of the task was written, oldest first: one a sample, the line
// bytes of a line sample, two of a counter record; raw writes give the codes.
QXZRTFU_API std::vector<double> writtenSamples(const std::u16string& task, uint32_t channel);
}
