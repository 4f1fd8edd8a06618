// Analog output, digital and counter channels in the simulation: every refusal with the
// physical channel it names, and a task of each type (analog inputs too), with names given
// and without, whose channels, types and line counts the test control shows, carried
// unchanged through the task string, the range a record took since creation left out of it.
#include "simulatedTaskFixture.h"
#include "taskStrings.h"

#include "qxzrtfu/channelControl.h"
#include "qxzrtfu/channelCreation.h"
#include "qxzrtfu/channelErrors.h"
#include "qxzrtfu/channelValues.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskStorage.h"
#include "qxzrtfu/tGenericStatusDescription.h"
#include "qxzeb/tAttribute.h"

#include <functional>

namespace
{
using namespace nQXVUNA100;
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;
using nQXZRTFU::kUsagePhysicalChannel;

using OutputDigitalCounterChannels = SimulatedTiming;
using Call = std::function<void(tTask*, tStringList&, tStatus2&)>;

// Channel creations are wrapped as Call objects, which the builders below return and the case
// tables hold, so a test can run them later on a task it has made. What a call left behind is read
// back through channelsOf, and what a refusal concerns through physicalOf. The round trips save a
// task as text, destroy it, load the text and compare the two states. f64Record reaches the
// attribute record behind a setting, so that a range can be changed without going through
// creation. A task has to be destroyed before its text is loaded, since the text brings the name
// back.
std::u16string physicalOf(const tStatus2& status)
{
    // The cast gives null for a status without a description and for a description of another
    // class alike, so one null test covers both.
    const auto* description =
        dynamic_cast<const nQXKWEN100::tGenericStatusDescription*>(status.getDescription());
    const tString* text = description == nullptr ? nullptr : description->get(kUsagePhysicalChannel);
    // No description, no entry for the physical channel and an empty text all come back as an
    // empty string, which is what the row with an empty source expects. The text is copied out, so
    // the result outlives a release of the status.
    return text == nullptr ? std::u16string() : std::u16string(text->data(), text->size());
}

// Returns a snapshot by value, which stays readable after the task is destroyed; the round trip
// relies on that. EXPECT records a failure without stopping, so after an unknown task name the
// caller goes on with the vector as it stands.
std::vector<nQXZRTFU::tChannel> channelsOf(const char16_t* task)
{
    std::vector<nQXZRTFU::tChannel> channels;
    EXPECT_TRUE(nQXZRTFUControl::taskChannels(task, channels));
    return channels;
}

// The code the destruction reports is not checked here; the status is only released. The pointer
// must not be used afterwards.
void destroy(tTask* task)
{
    tStatus2 status;
    MAPIDestroyTask(task, nullptr, status);
    status.releaseImplementation();
}

// Only the physical channel and the range vary between rows: on Dev1/ao0 a range of -11 to 1 is
// refused, while -2 to 3 is accepted.
Call aoVoltage(const char16_t* physical, double min, double max)
{
    // The capture copies the pointer and not the text behind it, so the string must live until the
    // call runs. The callers pass literals, which last as long as the program. The same holds for
    // the builders that follow.
    return [=](tTask* t, tStringList& l, tStatus2& s) {
        MAPICreateAOVoltageChan(t, tString(physical), tString(), tTerminalConfiguration(QXZRTFU_TERMINAL_DEFAULT), min,
                                max, tVoltageUnits(QXZRTFU_UNITS_VOLTS), tString(), l, s);
    };
}
// The operation comes in as a pointer because the line and port creations, for input and output,
// share one signature. With empty names the channels are called after their physical channels.
Call digital(void (*operation)(tTask*, const tString&, const tString&, tStringList&, tStatus2&),
             const char16_t* physical, const char16_t* names = u"")
{
    return [=](tTask* t, tStringList& l, tStatus2& s) { operation(t, tString(physical), tString(names), l, s); };
}
Call aiVoltage(const char16_t* physical, const char16_t* names)
{
    return [=](tTask* t, tStringList& l, tStatus2& s) {
        MAPICreateAIVoltageChan(t, tString(physical), tString(names),
                                tTerminalConfiguration(QXZRTFU_TERMINAL_DEFAULT), -1, 1,
                                tVoltageUnits(QXZRTFU_UNITS_VOLTS), tString(), l, s);
    };
}
// The counter may be a range: Dev1/ctr0:1 with the name "edges" makes two channels, edges0 and
// edges1.
Call countEdges(const char16_t* counter, const char16_t* names = u"")
{
    return [=](tTask* t, tStringList& l, tStatus2& s) {
        MAPICreateCICountEdgesChan(t, tString(counter), tString(names), tEdge(QXZRTFU_EDGE_RISING),
                                   0, tCountDirection(0), l, s);
    };
}
// A refused source is itself the subject of the status, not the counter: with /Dev1/ai0 as source,
// the refusal names /Dev1/ai0 and not Dev1/ctr0.
Call inputTicks(const char16_t* counter, const char16_t* source)
{
    return [=](tTask* t, tStringList& l, tStatus2& s) {
        MAPICreateCIPulseChanTicks(t, tString(counter), tString(), tString(source), 2, 1000, l, s);
    };
}
Call outputTicks(const char16_t* counter, const char16_t* source)
{
    return [=](tTask* t, tStringList& l, tStatus2& s) {
        MAPICreateCOPulseChanTicks(t, tString(counter), tString(), tString(source), tLevel(0), 0,
                                   10, 20, l, s);
    };
}

// The record the task's channel `channel` keeps its F64 setting `id` in.
nQXZEB200::tF64Attribute* f64Record(tTask* task, const std::u16string& channel, uint32_t id)
{
    // The vector belongs to this function and ends with it, so the returned pointer is good only
    // while the task keeps the record. Callers use it before they destroy the task.
    for (const nQXZRTFU::tChannel& each : channelsOf(task->name().c_str()))
    {
        if (each.name != channel) continue;
        // entries() and records() run in parallel: the id is looked up in one, and the record is
        // taken from the other at the same index.
        for (std::size_t i = 0; i < each.settings.entries().size(); ++i)
            if (each.settings.entries()[i].id == id)
                return static_cast<nQXZEB200::tF64Attribute*>(
                    each.settings.records()[i]->dynamicCast(&nQXZEB200::tF64Attribute::___classID));
    }
    return nullptr;
}
// Resets the channel's range through its records, as the attribute resets do.
Call resetRange(const char16_t* channel)
{
    // The list and the status stay untouched, so the check after this step sees the code as it was
    // passed in.
    return [=](tTask* t, tStringList&, tStatus2&) {
        // Both records must exist, so in a table this step comes after the creation of the channel
        // it names.
        for (uint32_t id : {nQXZRTFU::kChannelMin, nQXZRTFU::kChannelMax})
            nQXZEB200::resetScalarAttributeValue(*f64Record(t, channel, id));
    };
}

TEST_F(OutputDigitalCounterChannels, EachRefusalNamesItsPhysicalChannelAndCreatesNothing)
{
    // An empty std::function tests as false, which is how a row says that its task starts with no
    // channels. Calling it would throw, hence the test before the call.
    const Call none;
    const struct
    {
        const char* label;
        Call before;  // what the task holds first
        Call call;
        int32_t code;
        // The subject is spelled as the call gave it, with its letter case and leading slash kept,
        // as in /Dev1/port2/line0. From a range only the offending item is named: line3:4 against
        // a held line0:3 gives line3, and line6:8 on a port without a line8 gives line8.
        const char16_t* subject;
    } cases[] = {
        {"voltage output beyond the output's range", none, aoVoltage(u"Dev1/ao0", -11, 1), nQXZRTFU::kErrorRangeNotSupported, u"Dev1/ao0"},
        {"current output beyond the output's range", none, [](tTask* t, tStringList& l, tStatus2& s) { MAPICreateAOCurrentChan(t, tString(u"Dev1/ao1"), tString(), -0.01, 0.01, tCurrentUnits(0), tString(), l, s); }, nQXZRTFU::kErrorRangeNotSupported, u"Dev1/ao1"},
        {"an output on an input", none, aoVoltage(u"Dev1/ai0", -1, 1), nQXZRTFU::kErrorWrongChannelKind, u"Dev1/ai0"},
        {"an output the device lacks", none, aoVoltage(u"Dev1/ao2", -1, 1), -200013, u"Dev1/ao2"},
        {"a port to the line operation", none, digital(MAPICreateDILineChan, u"Dev1/port0/line0, Dev1/port1"), nQXZRTFU::kErrorWrongChannelKind, u"Dev1/port1"},
        {"a line to the port operation", none, digital(MAPICreateDOPortChan, u"Dev1/port0/line1"), nQXZRTFU::kErrorWrongChannelKind, u"Dev1/port0/line1"},
        {"a line of another channel", digital(MAPICreateDOLineChan, u"Dev1/port0/line0:3"), digital(MAPICreateDOLineChan, u"Dev1/port0/line3:4"), nQXZRTFU::kErrorPhysicalChannelInTask, u"Dev1/port0/line3"},
        {"a line in two entries", none, digital(MAPICreateDILineChan, u"Dev1/port1/line0, Dev1/PORT1/line0:1"), nQXZRTFU::kErrorPhysicalChannelInTask, u"Dev1/PORT1/line0"},
        {"a port over a line channel", digital(MAPICreateDILineChan, u"Dev1/port2/line7"), digital(MAPICreateDIPortChan, u"Dev1/port2"), nQXZRTFU::kErrorPhysicalChannelInTask, u"Dev1/port2/line7"},
        {"a line over a port channel", digital(MAPICreateDIPortChan, u"Dev1/port2"), digital(MAPICreateDILineChan, u"/Dev1/port2/line0"), nQXZRTFU::kErrorPhysicalChannelInTask, u"/Dev1/port2/line0"},
        {"a line the port lacks", none, digital(MAPICreateDILineChan, u"Dev1/port0/line6:8"), -200013, u"Dev1/port0/line8"},
        {"a counter used twice", countEdges(u"Dev1/ctr1"), countEdges(u"Dev1/ctr1"), nQXZRTFU::kErrorPhysicalChannelInTask, u"Dev1/ctr1"},
        {"a counter the device lacks", none, countEdges(u"Dev1/ctr4"), -200013, u"Dev1/ctr4"},
        {"a counter on an analog input", none, countEdges(u"Dev1/ai0"), nQXZRTFU::kErrorWrongChannelKind, u"Dev1/ai0"},
        {"a source that is no terminal", none, inputTicks(u"Dev1/ctr0", u"/Dev1/ai0"), nQXZRTFU::kErrorNotATerminal, u"/Dev1/ai0"},
        {"a terminal the device lacks", none, outputTicks(u"Dev1/ctr0", u"/Dev1/trig8"), nQXZRTFU::kErrorNotATerminal, u"/Dev1/trig8"},
        {"an empty source", none, outputTicks(u"Dev1/ctr0", u""), nQXZRTFU::kErrorNotATerminal, u""},
        {"counter output after counter input", countEdges(u"Dev1/ctr0"), outputTicks(u"Dev1/ctr1", u"/Dev1/trig0"), nQXZRTFU::kErrorChannelTypeMismatch, u"Dev1/ctr1"},
    };
    int made = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Each row gets its own task name, "ra" for the first, "rb" for the second and so on, so
        // no row depends on another's task being gone.
        const std::u16string name = u"r" + std::u16string(1, char16_t(u'a' + made++));
        tTask* own = create(name.c_str());
        tStatus2 status;
        tStringList created;
        if (c.before) c.before(own, created, status);
        ASSERT_EQ(codeOf(status), 0);
        // Counted after the set-up, so that a channel left by a partly done call shows. In
        // "Dev1/port0/line0, Dev1/port1" the first entry is a valid line, yet the count must stay
        // at 0.
        const std::size_t held = channelsOf(name.c_str()).size();
        // The set-up may have put its own channels in the list; without the clear they would be
        // taken for channels the refused call created.
        created.clear();
        c.call(own, created, status);
        // The subject is read first, while the status still carries what the call reported.
        EXPECT_EQ(physicalOf(status), c.subject);
        EXPECT_EQ(codeOf(status), c.code);
        EXPECT_TRUE(created.empty());
        EXPECT_EQ(channelsOf(name.c_str()).size(), held);
        destroy(own);
    }
}

TEST_F(OutputDigitalCounterChannels, ATaskOfEachTypeShowsItsChannelsAndSurvivesItsTaskString)
{
    const struct
    {
        // Serves as the task's name, as the key for channelsOf and as the label of the trace.
        const char16_t* task;
        std::vector<Call> calls;
        int32_t type;
        // Names in order of creation. One name for several channels is numbered from 0, so "v"
        // over ai0:1 gives v0 and v1, but it stays plain for a single channel. As many names as
        // channels are dealt out one to one.
        std::vector<std::u16string> names;
        // Parallel to names. A digital channel counts the lines it covers, so line0:3 followed by
        // line5 gives 4 and 1, and a whole port gives 8; analog and counter channels have 0.
        std::vector<std::size_t> lines;
    } cases[] = {
        {u"analog output",
         {aoVoltage(u"Dev1/ao0", -2, 3),
          [](tTask* t, tStringList& l, tStatus2& s) { MAPICreateAOFuncGenChan(t, tString(u"Dev1/ao1"), tString(u"wave"), tFuncGenType(14751), 1250, 2.5, 0.25, l, s); }},
         QXZRTFU_CHANNEL_ANALOG_OUTPUT, {u"Dev1/ao0", u"wave"}, {0, 0}},
        {u"analog input",
         {aiVoltage(u"Dev1/ai0:1", u"v"), aiVoltage(u"Dev1/ai2", u"")},
         QXZRTFU_CHANNEL_ANALOG_INPUT, {u"v0", u"v1", u"Dev1/ai2"}, {0, 0, 0}},
        {u"digital input lines",
         {digital(MAPICreateDILineChan, u"Dev1/port0/line0:3, Dev1/port0/line5", u"low, five")},
         QXZRTFU_CHANNEL_DIGITAL_INPUT, {u"low", u"five"}, {4, 1}},
        {u"digital input lines under one name",
         {digital(MAPICreateDILineChan, u"Dev1/port0/line0:1, Dev1/port2/line0:7", u"in")},
         QXZRTFU_CHANNEL_DIGITAL_INPUT, {u"in0", u"in1"}, {2, 8}},
        // Named after their lines: a range stands in the name of one channel.
        {u"digital output lines without names",
         {digital(MAPICreateDOLineChan, u"Dev1/port0/line0:3, Dev1/port1/line2")},
         QXZRTFU_CHANNEL_DIGITAL_OUTPUT, {u"Dev1/port0/line0:3", u"Dev1/port1/line2"}, {4, 1}},
        {u"digital input ports with names",
         {digital(MAPICreateDIPortChan, u"Dev1/port1:2", u"a, b")},
         QXZRTFU_CHANNEL_DIGITAL_INPUT, {u"a", u"b"}, {8, 8}},
        {u"digital output ports",
         {digital(MAPICreateDOPortChan, u"Dev1/port1:2")},
         QXZRTFU_CHANNEL_DIGITAL_OUTPUT, {u"Dev1/port1", u"Dev1/port2"}, {8, 8}},
        {u"counter input",
         {countEdges(u"Dev1/ctr0"), inputTicks(u"Dev1/ctr3", u"/Dev1/trig2")},
         QXZRTFU_CHANNEL_COUNTER_INPUT, {u"Dev1/ctr0", u"Dev1/ctr3"}, {0, 0}},
        {u"counter input with names",
         {countEdges(u"Dev1/ctr0:1", u"edges")},
         QXZRTFU_CHANNEL_COUNTER_INPUT, {u"edges0", u"edges1"}, {0, 0}},
        {u"counter output",
         {outputTicks(u"Dev1/ctr1", u"/Dev1/trig7")},
         QXZRTFU_CHANNEL_COUNTER_OUTPUT, {u"Dev1/ctr1"}, {0}},
        // A range its creation checked, reset since through its records.
        {u"analog input with its range reset",
         {aiVoltage(u"Dev1/ai0", u"v"), resetRange(u"v")},
         QXZRTFU_CHANNEL_ANALOG_INPUT, {u"v"}, {0}},
    };
    for (const auto& c : cases)
    {
        // Narrows each unit to a char, which is enough for the plain ASCII names in the table.
        const std::string label(c.task, c.task + std::char_traits<char16_t>::length(c.task));
        SCOPED_TRACE(label);
        tTask* made = create(c.task);
        tStatus2 status;
        for (const Call& call : c.calls)
        {
            tStringList created;
            call(made, created, status);
            ASSERT_EQ(codeOf(status), 0);
        }
        // Taken before the task is destroyed, and after every call of the row. In the row with the
        // reset range it therefore shows the settings as they stand after the reset.
        const std::vector<nQXZRTFU::tChannel> before = channelsOf(c.task);
        // Fatal on a mismatch, because the loop below indexes names and lines by the channel's
        // position.
        ASSERT_EQ(before.size(), c.names.size());
        for (std::size_t i = 0; i < before.size(); ++i)
        {
            EXPECT_EQ(before[i].name, c.names[i]);
            // std::get throws when the value is held as another type, so this checks the stored
            // type together with the value.
            EXPECT_EQ(std::get<int32_t>(before[i].settings.find(nQXZRTFU::kChannelType)->actual), c.type);
            EXPECT_EQ(before[i].lines.size(), c.lines[i]);
        }

        int32_t code = 0;
        const std::string text = savedTaskText(made, code);
        ASSERT_EQ(code, 0);
        destroy(made);
        tTask* again = taskFromText(text, code);
        ASSERT_NE(again, nullptr) << code << text;
        const std::vector<nQXZRTFU::tChannel> after = channelsOf(c.task);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
        {
            EXPECT_EQ(after[i].name, before[i].name);
            EXPECT_EQ(after[i].operation, before[i].operation);
            EXPECT_EQ(after[i].lines, before[i].lines);
            // Entries are compared by position, so the loaded channel must list the same settings
            // in the same order, not merely the same set.
            ASSERT_EQ(after[i].settings.entries().size(), before[i].settings.entries().size());
            for (std::size_t k = 0; k < after[i].settings.entries().size(); ++k)
            {
                EXPECT_EQ(after[i].settings.entries()[k].desired, before[i].settings.entries()[k].desired);
                EXPECT_EQ(after[i].settings.entries()[k].actual, before[i].settings.entries()[k].actual);
            }
        }
        // Saving the loaded task must give the same text to the character, which also covers what
        // the snapshots above do not compare.
        EXPECT_EQ(savedTaskText(again, code), text);
        destroy(again);
    }
}

TEST_F(OutputDigitalCounterChannels, ARangeChangedInItsRecordSinceCreationSavesAsCreatedAndLoads)
{
    // Only creation changes a range: what a record took since, even a value creation would
    // refuse, is not the text's.
    const struct
    {
        const char* label;
        uint32_t id;
        // The channel is created with -2 to 3. The value -3 would pass at creation as well, while
        // 20 lies beyond the device's maximum of 10.
        double value;
    } cases[] = {
        {"minimum within the device's ranges", nQXZRTFU::kChannelMin, -3},
        {"maximum beyond them", nQXZRTFU::kChannelMax, 20},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        nQXZRTFUControl::reset();
        tTask* made = create(u"ranged");
        tStatus2 status;
        tStringList created;
        aoVoltage(u"Dev1/ao0", -2, 3)(made, created, status);
        ASSERT_EQ(codeOf(status), 0);
        int32_t code = 0;
        // The reference for the comparison, saved while the record still holds what creation gave
        // it.
        const std::string asCreated = savedTaskText(made, code);
        nQXZEB200::tF64Attribute* record = f64Record(made, u"Dev1/ao0", c.id);
        ASSERT_NE(record, nullptr);
        // The fields are written directly, so no range check can refuse the 20.
        record->desiredValue = record->actualValue = c.value;
        // With the state set too, the unchanged text shows that saving follows neither the
        // record's values nor its state.
        record->state = nQXZEB200::kStateRequested;

        const std::string changed = savedTaskText(made, code);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(changed, asCreated);
        destroy(made);
        // Loading creates the channel again from -2 to 3. Had the 20 reached the text, it would
        // have been outside the range that creation accepts.
        tTask* again = taskFromText(changed, code);
        ASSERT_NE(again, nullptr) << code;
        EXPECT_EQ(savedTaskText(again, code), changed);
        destroy(again);
    }
}

TEST_F(OutputDigitalCounterChannels, OutputsKeepTheDeviceRangeAndTheFunctionGeneratorSettings)
{
    tStatus2 status;
    tStringList created;
    aoVoltage(u"Dev1/ao0", -2, 3)(task, created, status);
    MAPICreateAOFuncGenChan(task, tString(u"Dev1/ao1"), tString(), tFuncGenType(14751), 1250, 2.5,
                            0.25, created, status);
    ASSERT_EQ(codeOf(status), 0);
    const std::vector<nQXZRTFU::tChannel> channels = channelsOf(u"t");
    ASSERT_EQ(channels.size(), 2u);
    // The desired value is the limit the caller asked for, the actual one the device range that
    // covers it: -2 to 3 is asked for, -10 to 10 is in force.
    EXPECT_EQ(channels[0].settings.find(nQXZRTFU::kChannelMin)->desired, nQXZRTFU::tSettingValue(-2.0));
    EXPECT_EQ(channels[0].settings.find(nQXZRTFU::kChannelMin)->actual, nQXZRTFU::tSettingValue(-10.0));
    EXPECT_EQ(channels[0].settings.find(nQXZRTFU::kChannelMax)->actual, nQXZRTFU::tSettingValue(10.0));
    const auto& wave = channels[1].settings;
    // A setting value compares by type as well as by number, so the expected side must be built
    // with the stored type: int32_t for the function type, double for the frequency, although the
    // call passes 1250 as an integer.
    EXPECT_EQ(wave.find(nQXZRTFU::kChannelFunctionType)->actual, nQXZRTFU::tSettingValue(int32_t{14751}));
    EXPECT_EQ(wave.find(nQXZRTFU::kChannelFrequency)->actual, nQXZRTFU::tSettingValue(1250.0));
    EXPECT_EQ(wave.find(nQXZRTFU::kChannelAmplitude)->actual, nQXZRTFU::tSettingValue(2.5));
    EXPECT_EQ(wave.find(nQXZRTFU::kChannelOffset)->actual, nQXZRTFU::tSettingValue(0.25));
    EXPECT_EQ(channels[0].lines.size(), 0u);
}
}
