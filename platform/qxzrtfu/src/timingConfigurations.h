// What each timing and trigger operation configures: its parameters in the operation's order,
// the setting each lands in and the check each must pass. The operations and the loading of
// saved tasks both go through here, so that a saved task is checked as configuring it was.
#pragma once
#include "qxzrtfu/tSettingStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nQXZRTFU
{
enum class tGroup
{
    timing,
    startTrigger,
    referenceTrigger,
};

enum class tCheck
{
    any,
    acquisitionType,
    edge,
    slope,
    level,
    polarity,
    windowCondition,
    timescale,
    patternWhen,
    rate,             // finite, positive, no faster than the fastest device
    clockSource,      // empty (the onboard clock) or a terminal
    terminal,
    terminals,
    digitalLines,     // each entry a list of lines
    analogInput,
    multiEdgeSource,  // a list of analog inputs, one per slope and level
    slopes,
    pattern,          // 0, 1 or X for each of the pattern's lines
};

struct tParameter
{
    uint32_t setting;
    tValueType type;
    tCheck check;
};

struct tConfiguration
{
    std::string operation;  // the framework operation that configures it
    std::string keyword;    // its name in the task text
    tGroup group;
    int32_t type;           // the timing or trigger type it sets
    std::vector<tParameter> parameters;  // in the operation's order
};

using tValues = std::vector<tSettingValue>;

// The configuration of that operation; every timing and trigger operation has one.
const tConfiguration& configurationOf(const std::string& operation);
// The configuration the group's type setting names, or null (on-demand timing, no trigger).
const tConfiguration* configurationOf(tGroup group, int32_t type);
// The configuration of that keyword in that group, or null.
const tConfiguration* configurationNamed(tGroup group, const std::string& keyword);
// The setting that holds the group's timing or trigger type.
uint32_t typeSetting(tGroup group);

// 0 when `values` (one per parameter, of its type) can be configured, else the error.
int32_t check(const tConfiguration& configuration, const tValues& values);
// Sets the group's type and every parameter's setting, all or (false, for want of storage)
// none.
bool apply(tSettingStore& settings, const tConfiguration& configuration, const tValues& values);
// Resets every setting of a trigger, all or (false, for want of storage) none.
bool disable(tSettingStore& settings, tGroup trigger);
// The desired values of the configuration's settings, in its parameters' order.
tValues valuesOf(const tSettingStore& settings, const tConfiguration& configuration);

// 0 when the task's settings can run, else the error: a reference trigger needs a finite
// acquisition with fewer pretrigger samples than samples per channel.
int32_t verifyCode(const tSettingStore& settings);
}
