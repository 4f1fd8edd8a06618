// Test control of the simulated devices: the devices a task's physical channels, clock and
// trigger sources may name. Reset brings back Dev1 (multifunction) and Dev2 (sensor input).
// Used only by tests and benchmarks.
#pragma once
#include "qxzrtfu/api.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nQXZRTFUControl
{
struct tRange
{
    double low;
    double high;
};

// A device's channels are named <name>/ai<i>, <name>/ao<i>, <name>/port<p>,
// <name>/port<p>/line<l>, <name>/ctr<i> and <name>/trig<i> (terminals), each also with a
// leading '/', letter case aside.
struct tDeviceDescription
{
    std::u16string name;
    uint32_t analogInputs = 0;
    std::vector<tRange> voltageInputRanges;  // volts
    std::vector<tRange> currentInputRanges;  // amperes
    bool measuresEveryAnalogInputKind = false;  // a sensor input device
    uint32_t analogOutputs = 0;
    std::vector<tRange> voltageOutputRanges;
    std::vector<tRange> currentOutputRanges;
    uint32_t ports = 0;
    uint32_t linesPerPort = 0;
    uint32_t counters = 0;
    uint32_t terminals = 0;
    double maxSampleRate = 0;  // samples per second per channel
};

// Adds the device, or replaces the one of that name.
QXZRTFU_API void addDevice(const tDeviceDescription& device);
// False when there is no such device.
QXZRTFU_API bool removeDevice(const std::u16string& name);
// The devices, in the order they were added.
QXZRTFU_API std::vector<tDeviceDescription> devices();
}
