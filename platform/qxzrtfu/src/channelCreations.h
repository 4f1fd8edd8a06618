// What each channel creation operation makes: its measurement, the settings its arguments land
// in (in the operation's order, after the physical channel and the names) and the range it
// checks. The operations and the loading of saved tasks both create through addChannels, so
// that a saved channel is checked as creating it was.
#pragma once
#include "timingConfigurations.h"

#include "qxzrtfu/channelValues.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nQXZRTFU
{
enum class tRangeKind
{
    none,     // the range is in the measurement's own units: only min < max is checked
    voltage,  // within a voltage input range of the device
    current,  // within a current input range of the device
    voltageOutput,  // within a voltage output range of the device
    currentOutput,  // within a current output range of the device
};

// What the physical channel list of a creation denotes.
enum class tEntries
{
    channels,  // one channel per physical channel it expands to
    lines,     // digital: one channel per comma-separated entry, of the lines it expands to
    ports,     // digital: one channel per port it expands to, of all the port's lines
};

struct tChannelParameter
{
    uint32_t setting;
    tValueType type;
};

struct tCreation
{
    std::string operation;
    int32_t measurement;  // 0: the generic creation, whose arguments give type and measurement
    tRangeKind range;
    bool callback;        // takes a localized-string callback after its arguments
    std::vector<tChannelParameter> parameters;
    int32_t type = QXZRTFU_CHANNEL_ANALOG_INPUT;  // of the channels made (but for the generic one)
    tEntries entries = tEntries::channels;
    // Made from sensor descriptions of its measurement: the settings they give, after the
    // parameters.
    bool fromSensorDescription = false;
    std::vector<tChannelParameter> described = {};
};

// The one path of every creation operation: logs the call, checks and adds the channels of
// `name`'s creation with `values` as their settings and lists their names. `gages`, where the
// operation has it, gets the physical channel of each channel created.
void createChannels(const char* name, nQXVUNA100::tTask* task,
                    const nQXZRTS100::tString& physicalChannel,
                    const nQXZRTS100::tString& nameToAssign, tValues values,
                    nQXZRTS100::tStringList& names, nQXTRAZ100::tStatus2& status,
                    const void* callback = nullptr, nQXZRTS100::tStringList* gages = nullptr);

// The further analog input creations, appended to `creations`.
void addFurtherAnalogInputCreations(std::vector<tCreation>& creations);

// The sensor-description creations, appended to `creations`.
void addSensorDescriptionCreations(std::vector<tCreation>& creations);

// The analog output, digital and counter creations, appended to `creations`.
void addOutputDigitalCounterCreations(std::vector<tCreation>& creations);

// The settings a channel of `creation` holds beyond its arguments, set only by later
// operations (a thermocouple's cold-junction channel), each a text that creation leaves empty.
const std::vector<tChannelParameter>& settingsAfterCreation(const tCreation& creation);

// The creation of that operation, or null.
const tCreation* creationOf(const std::string& operation);
// The creation that makes channels of `measurement` from sensor descriptions, or null.
const tCreation* sensorDescriptionCreationOf(int32_t measurement);

// What a refused creation reports: its code and the physical channel or name at fault.
struct tRefusal
{
    int32_t code = 0;
    int32_t usage = 0;  // kUsagePhysicalChannel or kUsageChannelName; 0: nothing named
    std::u16string subject;
};

// How addChannels reads the names it is given: as the list a host gives a creation (none, one
// for all, or one per channel, "a0:3" standing for four), or as the name of the one channel a
// saved task holds, taken as it is (a line channel of lines 0 to 3 may be named after them,
// "Dev1/port0/line0:3"); a saved name no creation gives, or for several channels, is damaged.
enum class tNaming
{
    list,
    saved,
};

// Adds the channels `physicalChannels` denotes to the task under `namesToAssign`, with
// `values` (one per parameter, of its type) as their settings; `created` gets their names.
// On a refusal nothing is added. The caller holds the task's lock.
tRefusal addChannels(nQXVUNA100::tTaskRun& run, const tCreation& creation,
                     const std::u16string& physicalChannels, const std::u16string& namesToAssign,
                     const tValues& values, std::vector<std::u16string>& created,
                     tNaming naming = tNaming::list);

// The arguments that created the channel (its settings' defaults), in its creation's order, as addChannels takes them
// again for one physical channel under the channel's name.
tValues creationValues(const tChannel& channel, const tCreation& creation);

// Reports the refusal on the status, with a description naming its subject.
void reportRefusal(nQXTRAZ100::tStatus2& status, const tRefusal& refusal, const char* file,
                   uint32_t line);

// The lowest maximum sample rate of the devices of the task's channels; 0 without channels.
double slowestChannelDevice(const nQXVUNA100::tTaskRun& run);
}
