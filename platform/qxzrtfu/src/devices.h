// The simulated devices, and what a physical channel name denotes on them.
#pragma once
#include "qxzrtfu/deviceControl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nQXZRTFU
{
enum class tChannelKind
{
    analogInput,
    analogOutput,
    port,
    line,
    counter,
    terminal,
};

struct tPhysicalChannel
{
    tChannelKind kind = tChannelKind::analogInput;
    double maxSampleRate = 0;  // of its device
    // What its device's analog inputs can do.
    std::vector<nQXZRTFUControl::tRange> voltageInputRanges;
    std::vector<nQXZRTFUControl::tRange> currentInputRanges;
    bool measuresEveryAnalogInputKind = false;
    std::vector<nQXZRTFUControl::tRange> voltageOutputRanges;
    std::vector<nQXZRTFUControl::tRange> currentOutputRanges;
    uint32_t linesPerPort = 0;
};

// 0 with `found` filled, or the error the name deserves: kErrorUnknownDevice or
// kErrorUnknownPhysicalChannel.
int32_t lookUpChannel(const std::u16string& name, tPhysicalChannel& found);
// The device a physical channel name ("Dev1/ai0", "/Dev1/ai0") is on, letter case aside; false
// when no device has the name before its first '/'.
bool deviceOfChannel(const std::u16string& name, nQXZRTFUControl::tDeviceDescription& device);
// The highest maximum sample rate of any device; 0 without devices.
double fastestSampleRate();

// Back to Dev1 and Dev2; part of reset.
void resetDevices();
}
