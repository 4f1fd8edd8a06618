// The subject defaults (qxzrtfu/defaultAttributes.h): what a task's devices, channels, reader
// and writer start with, each value computed from the device's description and the channel.
#include "qxzrtfu/channelValues.h"
#include "qxzrtfu/defaultAttributes.h"

#include <algorithm>
#include <string>

namespace
{
using nQXZRTFU::tDefaultOwner;
using nQXZRTFU::tDefaultSubject;
using nQXZRTFU::tDefaultValue;
using nQXZRTFU::tGuarding;
using nQXZRTFU::tSubjectDefault;
using nQXZRTFUControl::tRange;
using strings = std::vector<std::u16string>;

std::u16string decimal(uint32_t value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// "<prefix>0" to "<prefix><count - 1>" after the device's name and `lead`.
strings numbered(const tDefaultSubject& subject, const char16_t* lead, const char16_t* prefix,
                 uint32_t count)
{
    strings names;
    for (uint32_t i = 0; i < count; ++i)
        names.push_back(lead + subject.device->name + u"/" + prefix + decimal(i));
    return names;
}

strings lines(const tDefaultSubject& subject)
{
    strings names;
    for (uint32_t port = 0; port < subject.device->ports; ++port)
        for (uint32_t line = 0; line < subject.device->linesPerPort; ++line)
            names.push_back(subject.device->name + u"/port" + decimal(port) + u"/line" +
                            decimal(line));
    return names;
}

uint32_t serialNumber(const std::u16string& name)
{
    uint32_t hash = 2166136261u;
    for (char16_t unit : name) hash = (hash ^ unit) * 16777619u;
    return hash;
}

double voltageInputBound(const tDefaultSubject& subject, bool high)
{
    double bound = 0;
    for (const tRange& range : subject.device->voltageInputRanges)
        bound = high ? std::max(bound, range.high) : std::min(bound, range.low);
    return bound;
}

// The channel's ranges: its device's voltage input or output ranges by its type.
const std::vector<tRange>* rangesOf(const tDefaultSubject& subject)
{
    if (subject.channelType == QXZRTFU_CHANNEL_ANALOG_INPUT)
        return &subject.device->voltageInputRanges;
    if (subject.channelType == QXZRTFU_CHANNEL_ANALOG_OUTPUT)
        return &subject.device->voltageOutputRanges;
    return nullptr;
}

std::vector<double> ranges(const tDefaultSubject& subject)
{
    std::vector<double> bounds;
    if (const std::vector<tRange>* offered = rangesOf(subject))
        for (const tRange& range : *offered)
        {
            bounds.push_back(range.low);
            bounds.push_back(range.high);
        }
    return bounds;
}

std::vector<uint32_t> rangeIndexes(const tDefaultSubject& subject)
{
    std::vector<uint32_t> indexes;
    if (const std::vector<tRange>* offered = rangesOf(subject))
        for (uint32_t i = 0; i < offered->size(); ++i) indexes.push_back(i);
    return indexes;
}

using tValueOf = tDefaultValue (*)(const tDefaultSubject&);

tSubjectDefault device(uint32_t id, tGuarding guarding, tValueOf value)
{
    return {id, tDefaultOwner::device, guarding, value};
}
tSubjectDefault channel(uint32_t id, tGuarding guarding, tValueOf value)
{
    return {id, tDefaultOwner::channel, guarding, value};
}

std::vector<tSubjectDefault> makeTable()
{
    using namespace nQXZRTFU;
    using S = const tDefaultSubject&;
    using V = tDefaultValue;
    constexpr tGuarding fixed = tGuarding::readOnly;
    constexpr tGuarding stopped = tGuarding::whileRunning;
    constexpr tGuarding open = tGuarding::none;
    return {
        device(kDeviceProductCategory, fixed,
               [](S s) -> V {
                   return s.device->analogOutputs > 0 ? kProductMultifunction : kProductSensorInput;
               }),
        device(kDeviceSerialNumber, fixed, [](S s) -> V { return serialNumber(s.device->name); }),
        device(kDeviceIsSimulated, fixed, [](S) -> V { return uint32_t{1}; }),
        device(kDeviceMaxSampleRate, fixed, [](S s) -> V { return s.device->maxSampleRate; }),
        device(kDeviceVoltageInputMin, fixed, [](S s) -> V { return voltageInputBound(s, false); }),
        device(kDeviceVoltageInputMax, fixed, [](S s) -> V { return voltageInputBound(s, true); }),
        device(kDeviceAnalogInputs, fixed,
               [](S s) -> V { return numbered(s, u"", u"ai", s.device->analogInputs); }),
        device(kDeviceAnalogOutputs, fixed,
               [](S s) -> V { return numbered(s, u"", u"ao", s.device->analogOutputs); }),
        device(kDeviceCounters, fixed,
               [](S s) -> V { return numbered(s, u"", u"ctr", s.device->counters); }),
        device(kDeviceLines, fixed, [](S s) -> V { return lines(s); }),
        device(kDeviceTerminals, fixed,
               [](S s) -> V { return numbered(s, u"/", u"trig", s.device->terminals); }),
        device(kDeviceAnalogInputCount, fixed, [](S s) -> V { return s.device->analogInputs; }),
        device(kDeviceInputMemory, stopped,
               [](S s) -> V { return uint64_t{4096} * s.device->analogInputs; }),
        device(kDeviceCalibrateAtStart, stopped, [](S) -> V { return uint32_t{0}; }),
        device(kDeviceSettlingTicks, stopped, [](S) -> V { return uint32_t{2}; }),
        device(kDeviceCalibrationTemperature, stopped, [](S) -> V { return 25.0; }),
        device(kDeviceCalibrationSet, stopped, [](S) -> V { return int32_t{0}; }),

        channel(kChannelNumber, fixed, [](S s) -> V { return s.channelNumber; }),
        channel(kChannelAveraging, stopped, [](S) -> V { return uint32_t{1}; }),
        channel(kChannelCalibrationTime, stopped,
                [](S s) -> V {
                    return tKQTimeAbsolute{0, kCalibrationDay + int64_t{86400} * s.channelNumber};
                }),
        channel(kChannelRanges, fixed, [](S s) -> V { return ranges(s); }),
        channel(kChannelScaleCoefficients, stopped,
                [](S) -> V { return std::vector<double>{0.0, 1.0}; }),
        channel(kChannelFilterOrders, stopped, [](S) -> V { return std::vector<int32_t>(); }),
        channel(kChannelCalibratedRanges, stopped, [](S s) -> V { return rangeIndexes(s); }),
        channel(kChannelNotes, stopped, [](S) -> V { return strings(); }),
        channel(kChannelAutoZero, stopped, [](S) -> V { return uint32_t{0}; }),

        {kReadOffset, tDefaultOwner::reader, open, [](S) -> V { return int64_t{0}; }},
        {kReadBufferSize, tDefaultOwner::reader, open, [](S) -> V { return uint64_t{0}; }},
        {kReadChannels, tDefaultOwner::reader, open, [](S) -> V { return std::u16string(); }},
        {kReadChannelOrder, tDefaultOwner::reader, open, [](S) -> V { return strings(); }},
        {kReadFirstSample, tDefaultOwner::reader, open, [](S) -> V { return uint64_t{0}; }},
        {kWriteRegeneration, tDefaultOwner::writer, open,
         [](S) -> V { return kRegenerationAllowed; }},
        {kWriteOffset, tDefaultOwner::writer, open, [](S) -> V { return int64_t{0}; }},
        {kWriteBufferSize, tDefaultOwner::writer, fixed, [](S) -> V { return uint64_t{0}; }},
        {kWriteFirstSample, tDefaultOwner::writer, fixed, [](S) -> V { return uint64_t{0}; }},
    };
}
}

namespace nQXZRTFU
{
const std::vector<tSubjectDefault>& subjectDefaults()
{
    static const std::vector<tSubjectDefault> table = makeTable();
    return table;
}
}
