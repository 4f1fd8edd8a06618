// The simulation's own text form of a saved task and of a saved channel: ASCII lines, one
// setting a line, in a fixed order, every text field escaped so that it holds no space.
//
//     qxzrtfu-task 6
//     name myTask
//     kind measurement
//     timing sampleClock % 1000 14101 14001 500
//     startTrigger digitalEdge /Dev1/trig0 14101
//     referenceTrigger none
//     attribute 1413 1 /Dev1/trig0
//     attribute 4932 1 1000
//     channel MAPICreateAIVoltageChan Voltage0 Dev1/ai0 10083 -10 10 10348 %
//     setting 4244 10349
//     attribute 6112 0 %
//     custom f64 gain 2.5
//     logging 0 0 % %
//     saved author 1 0 0 0
//     end
//
// A timing or trigger line names what configured it (timingConfigurations.h) and gives its
// arguments in the operation's order; a list is its length followed by its entries. A channel
// line names the operation that created it, the channel's name and physical channel, and the
// operation's further arguments (channelCreations.h), one line per channel in task order. The
// arguments are the channel's creation; each setting set since follows it on a setting line of
// its own (identifier and desired value, in the channel's order), applied on load as setting
// it was; a setting reset or derived since is an attribute line in that order (identifier,
// state, desired value). After them come the channel's custom attributes, one custom line each
// in the order they were first written: type (bool, i32, f64 or string), name and value. The
// attribute lines after the trigger lines give every timing and trigger setting changed since
// the task was made, in identifier order, with its state and desired value, applied after the
// configurations. The reader reads this version of the text only; the header's number tells
// it from the older ones, which no host has.
//
// A saved channel holds its creation line with its custom lines and then one line per
// setting: identifier, state, default, desired and actual value.
//
// A saved file is outside input: the reader accepts exactly what the writer writes and nothing
// else. It does not check the settings; the loader does that as configuring does, and takes a
// text only where the operations it stands for would take it: each configuration line as
// configuring checks it, and again as the attribute lines leave it, which must be the line
// itself (the writer gives a configuration as the settings are). So a text that loads saves
// to a text that loads and saves to itself. Saving asks the same checks of the task's own
// lines: settings set through their records to a configuration configuring refuses make the
// save fail with configuring's code, rather than write a text that does not load. A channel's
// checked settings (type, physical channel, measurement, range) are its creation line's
// alone: what their records took since is not saved.
#pragma once
#include "channelCreations.h"
#include "timingConfigurations.h"

#include "qxzrtfu/tTaskRun.h"

#include <cstdint>
#include <string>

namespace nQXZRTFU
{
// What configured one timing or trigger group; null for on-demand timing or no trigger.
struct tSavedConfiguration
{
    const tConfiguration* configuration = nullptr;
    tValues values;
};

// A setting changed since it was made: its identifier, desired value and state (1 after a
// set, 0 after a reset, 2 when the framework derived it).
struct tChangedSetting
{
    uint32_t id = 0;
    tSettingValue desired;
    int32_t state = kStateSet;
};

// What created one channel and what was set since: loading creates it again through the same
// checks, then sets the settings as setting them did.
struct tSavedChannel
{
    const tCreation* creation = nullptr;
    std::u16string name;
    std::u16string physicalChannel;
    tValues values;
    std::vector<tChangedSetting> settings;
    tCustomAttributes custom;
};

struct tSavedTask
{
    std::u16string name;
    nQXVUNA100::tTaskKind kind = nQXVUNA100::tTaskKind::measurement;
    tSavedConfiguration timing;
    tSavedConfiguration startTrigger;
    tSavedConfiguration referenceTrigger;
    // Every timing and trigger setting changed since the task was made, in identifier order;
    // loading gives each its desired value and state after the configurations.
    std::vector<tChangedSetting> timingAttributes;
    std::vector<tSavedChannel> channels;
    nQXVUNA100::tLogging logging;
    std::u16string author;
    uint32_t options[4] = {0, 0, 0, 0};
};

// What a task's settings say configured each group.
tSavedConfiguration savedConfiguration(const tSettingStore& settings, tGroup group);
// Whether the two give the same line of a text (values compared as written: a NaN is itself).
bool sameConfiguration(const tSavedConfiguration& a, const tSavedConfiguration& b);

// The code loading gives the task's timing and trigger lines: each configuration as
// configuring checks it, then as the attribute lines leave it (taskTextChecks.cpp); 0 when it
// takes them. Saving asks it of the task's own lines, so that a text that saves loads.
int32_t configurationsCode(const tSavedTask& task);

std::string writeTaskText(const tSavedTask& task);
// False when `text` is not a saved task; `task` may then hold part of it.
bool readTaskText(const std::string& text, tSavedTask& task);

// What created the channel.
tSavedChannel savedChannel(const tChannel& channel);

std::string writeChannelText(const tChannel& channel, const std::u16string& task,
                             const std::u16string& author, const uint32_t options[4]);

// The text's units as bytes, or false when one is not ASCII.
bool asciiOf(const char16_t* units, std::size_t count, std::string& text);
}
