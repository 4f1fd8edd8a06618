// Channels in the simulation: physical channel lists and names, every refusal with the
// physical channel or name it names (a refused creation leaves the task's channels as they
// were), the settings each channel keeps, the rate verify allows, and saved tasks and task
// strings that carry the channels and the settings set since their creation, damaged channel
// and setting lines refused.
#include "simulatedTaskFixture.h"

#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/channelControl.h"
#include "qxzrtfu/channelCreation.h"
#include "qxzrtfu/channelErrors.h"
#include "qxzrtfu/channelManagement.h"
#include "qxzrtfu/channelValues.h"
#include "qxzrtfu/deviceControl.h"
#include "qxzrtfu/furtherAnalogInputCreation.h"
#include "qxzrtfu/outputDigitalCounterCreation.h"
#include "qxzrtfu/sensorDescriptionCreation.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskStorage.h"
#include "qxzrtfu/tGenericStatusDescription.h"
#include "qxzrtfu/timingOperations.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace
{
using namespace nQXVUNA100;
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;
using Names = std::vector<std::u16string>;

using SimulatedChannels = SimulatedTiming;

// Copies by data and size, so the result does not hang on a terminating NUL, and turns the
// library's text into a standard string that the expectations can compare with a literal.
std::u16string plain(const tString& text) { return std::u16string(text.data(), text.size()); }

Names listed(const tStringList& list)
{
    Names names;
    for (const tString& name : list) names.push_back(plain(name));
    return names;
}

// Reads the channel names back from the simulation and not from what a creation returned, so a
// test can tell a channel reported from a channel really in the task. The check inside is an
// EXPECT because an ASSERT cannot be used in a function that returns a value: for a task that does
// not exist the test is marked failed and the list comes back empty.
Names channelsOf(const char16_t* task = u"t")
{
    std::vector<nQXZRTFU::tChannel> channels;
    EXPECT_TRUE(nQXZRTFUControl::taskChannels(task, channels));
    Names names;
    for (const nQXZRTFU::tChannel& channel : channels) names.push_back(channel.name);
    return names;
}

// The text the status's description gives for `usage`, or "".
std::u16string described(const tStatus2& status, int32_t usage)
{
    // The cast gives null both for a status without a description and for a description of another
    // class. Both then end as the empty text, as does a usage the description holds nothing for.
    const auto* description =
        dynamic_cast<const nQXKWEN100::tGenericStatusDescription*>(status.getDescription());
    const tString* text = description == nullptr ? nullptr : description->get(usage);
    return text == nullptr ? std::u16string() : plain(*text);
}

// Uses a status of its own, so that destroying a task in the middle of a test leaves the test's
// status as it was.
void destroy(tTask* task)
{
    tStatus2 status;
    MAPIDestroyTask(task, nullptr, status);
    status.releaseImplementation();
}

// Creates voltage channels with everything fixed but the channels, the names and the range. The
// literals 10083 and 10348 and the empty scale name matter to later tests: the saved text shows
// them as "10083 -0.5 0.75 10348 %", and the settings test reads both numbers back. Change one
// here and those expectations have to follow.
void voltage(tTask* task, const char16_t* physical, const char16_t* names, double min, double max,
             tStringList& created, tStatus2& status)
{
    MAPICreateAIVoltageChan(task, tString(physical), tString(names), tTerminalConfiguration(10083),
                            min, max, tVoltageUnits(10348), tString(), created, status);
}

TEST_F(SimulatedChannels, PhysicalChannelListsAndNamesGiveTheChannelsInOrder)
{
    const struct
    {
        const char16_t* physical;
        const char16_t* names;
        // The names in the order asked for. A range that counts down, ai3:0, stays in that order;
        // a list of two names is matched to two channels one by one; a single name for four
        // channels gets the numbers 0 to 3 appended, v to v0 ... v3; and without a name the
        // physical channel is the name, in the letters it was given (/dev1/AI7).
        Names expected;
    } cases[] = {
        {u"Dev1/ai0:3", u"", {u"Dev1/ai0", u"Dev1/ai1", u"Dev1/ai2", u"Dev1/ai3"}},
        {u"Dev1/ai0, Dev1/ai5", u"", {u"Dev1/ai0", u"Dev1/ai5"}},
        {u"Dev1/ai3:0", u"", {u"Dev1/ai3", u"Dev1/ai2", u"Dev1/ai1", u"Dev1/ai0"}},
        {u"Dev1/ai0:1", u"left, right", {u"left", u"right"}},
        {u"Dev1/ai0:3", u"v", {u"v0", u"v1", u"v2", u"v3"}},
        {u"/dev1/AI7", u"", {u"/dev1/AI7"}},
    };
    for (const auto& c : cases)
    {
        // Narrows each char16_t to a char for the trace, which loses nothing because the physical
        // channel lists here are plain ASCII.
        SCOPED_TRACE(std::string(c.physical, c.physical + std::char_traits<char16_t>::length(c.physical)));
        // Five of the six cases use Dev1/ai0, and a task takes a physical channel once, so each
        // case needs a fresh simulation and a new task t.
        nQXZRTFUControl::reset();
        task = create(u"t");
        tStatus2 status;
        tStringList created;
        voltage(task, c.physical, c.names, -1, 1, created, status);
        ASSERT_EQ(codeOf(status), 0);
        // The list handed back and the task's own channels are checked separately, since one could
        // be right while the other is in the wrong order.
        EXPECT_EQ(listed(created), c.expected);
        EXPECT_EQ(channelsOf(), c.expected);
    }
}

// Each case runs against the same task, which holds one channel from the start. Because a refusal
// must leave nothing behind, no case needs a reset, and a channel left by one case would show at
// once in the comparison that ends each round.
TEST_F(SimulatedChannels, EachRefusalNamesItsSubjectAndCreatesNothing)
{
    tStatus2 status;
    tStringList first;
    // Takes both the physical channel Dev1/ai0 and the name kept, so that the duplicate cases
    // below have something to collide with. They collide in other letters (/DEV1/ai0, KEPT), which
    // shows that the comparison ignores case and the leading slash.
    voltage(task, u"Dev1/ai0", u"kept", -1, 1, first, status);
    ASSERT_EQ(codeOf(status), 0);
    const struct
    {
        const char* label;
        std::function<void(tTask*, tStatus2&, tStringList&)> call;
        int32_t code;
        // Which text of the status's description to read, the physical channel or the channel
        // name. The unknown channel type has no subject: it asks for usage 0 and expects the empty
        // text.
        int32_t usage;
        // The subject is the one offending item in the spelling of the request, not the whole
        // list: Dev1/ai1:16 is refused for Dev1/ai16, and "a, A" for A. Where the number of names
        // is wrong no single name is to blame, so the whole "a, b" is expected.
        const char16_t* subject;
    } cases[] = {
        {"unknown device", [](tTask* t, tStatus2& s, tStringList& l) { voltage(t, u"Dev9/ai0", u"", -1, 1, l, s); }, -200012, nQXZRTFU::kUsagePhysicalChannel, u"Dev9/ai0"},
        {"unknown channel", [](tTask* t, tStatus2& s, tStringList& l) { voltage(t, u"Dev1/ai1:16", u"", -1, 1, l, s); }, -200013, nQXZRTFU::kUsagePhysicalChannel, u"Dev1/ai16"},
        {"an output as an input", [](tTask* t, tStatus2& s, tStringList& l) { voltage(t, u"Dev1/ao0", u"", -1, 1, l, s); }, nQXZRTFU::kErrorWrongChannelKind, nQXZRTFU::kUsagePhysicalChannel, u"Dev1/ao0"},
        {"a counter as an input", [](tTask* t, tStatus2& s, tStringList& l) { voltage(t, u"Dev1/ctr0", u"", -1, 1, l, s); }, nQXZRTFU::kErrorWrongChannelKind, nQXZRTFU::kUsagePhysicalChannel, u"Dev1/ctr0"},
        {"a thermocouple on Dev1", [](tTask* t, tStatus2& s, tStringList& l) { MAPICreateAIThrmcplChan(t, tString(u"Dev1/ai1"), tString(), 0, 100, tTemperatureUnits(0), tThermocoupleType(0), tCJCSource(0), 25, tString(), l, s); }, nQXZRTFU::kErrorMeasurementNotMade, nQXZRTFU::kUsagePhysicalChannel, u"Dev1/ai1"},
        {"voltage beyond every range", [](tTask* t, tStatus2& s, tStringList& l) { voltage(t, u"Dev1/ai1", u"", -11, 1, l, s); }, nQXZRTFU::kErrorRangeNotSupported, nQXZRTFU::kUsagePhysicalChannel, u"Dev1/ai1"},
        {"current beyond every range", [](tTask* t, tStatus2& s, tStringList& l) { MAPICreateAICurrentChan(t, tString(u"Dev1/ai1"), tString(), tTerminalConfiguration(QXZRTFU_TERMINAL_DEFAULT), -0.03, 0.01, tCurrentUnits(0), tCurrentShuntResistorLocation(0), 249, tString(), l, s); }, nQXZRTFU::kErrorRangeNotSupported, nQXZRTFU::kUsagePhysicalChannel, u"Dev1/ai1"},
        {"min not below max", [](tTask* t, tStatus2& s, tStringList& l) { voltage(t, u"Dev1/ai1", u"", 1, 1, l, s); }, nQXZRTFU::kErrorMinNotBelowMax, nQXZRTFU::kUsagePhysicalChannel, u"Dev1/ai1"},
        {"physical channel in the task", [](tTask* t, tStatus2& s, tStringList& l) { voltage(t, u"Dev1/ai1, /DEV1/ai0", u"", -1, 1, l, s); }, nQXZRTFU::kErrorPhysicalChannelInTask, nQXZRTFU::kUsagePhysicalChannel, u"/DEV1/ai0"},
        {"physical channel twice", [](tTask* t, tStatus2& s, tStringList& l) { voltage(t, u"Dev1/ai1, Dev1/ai1", u"", -1, 1, l, s); }, nQXZRTFU::kErrorPhysicalChannelInTask, nQXZRTFU::kUsagePhysicalChannel, u"Dev1/ai1"},
        {"name in the task", [](tTask* t, tStatus2& s, tStringList& l) { voltage(t, u"Dev1/ai1", u"KEPT", -1, 1, l, s); }, nQXZRTFU::kErrorDuplicateChannelName, nQXZRTFU::kUsageChannelName, u"KEPT"},
        {"name twice", [](tTask* t, tStatus2& s, tStringList& l) { voltage(t, u"Dev1/ai1:2", u"a, A", -1, 1, l, s); }, nQXZRTFU::kErrorDuplicateChannelName, nQXZRTFU::kUsageChannelName, u"A"},
        {"names and channels disagree", [](tTask* t, tStatus2& s, tStringList& l) { voltage(t, u"Dev1/ai1:3", u"a, b", -1, 1, l, s); }, nQXZRTFU::kErrorNameCountMismatch, nQXZRTFU::kUsageChannelName, u"a, b"},
        {"another channel type", [](tTask* t, tStatus2& s, tStringList& l) { MAPICreateChannel(t, tString(u"Dev1/ao0"), tString(), 0, tChannelType(QXZRTFU_CHANNEL_ANALOG_OUTPUT), tLineGrouping(0), tString(), l, s); }, nQXZRTFU::kErrorChannelTypeMismatch, nQXZRTFU::kUsagePhysicalChannel, u"Dev1/ao0"},
        {"unknown channel type", [](tTask* t, tStatus2& s, tStringList& l) { MAPICreateChannel(t, tString(u"Dev1/ai1"), tString(), 0, tChannelType(7), tLineGrouping(0), tString(), l, s); }, -200010, 0, u""},
        {"no physical channel", [](tTask* t, tStatus2& s, tStringList& l) { voltage(t, u"", u"", -1, 1, l, s); }, nQXZRTFU::kErrorNoPhysicalChannel, nQXZRTFU::kUsagePhysicalChannel, u""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        tStringList created;
        c.call(task, status, created);
        EXPECT_EQ(described(status, c.usage), c.subject);
        EXPECT_EQ(codeOf(status), c.code);
        EXPECT_TRUE(created.empty());
        // Several cases begin with channels that are free, such as Dev1/ai1 before /DEV1/ai0.
        // Finding kept alone proves that the list is refused as a whole and its good part is not
        // created.
        EXPECT_EQ(channelsOf(), Names{u"kept"});
    }
}

// First makes a creation fail after it has added its channels, then rolls it back, then tries to
// take the same channels and names again to see which of them are free.
TEST_F(SimulatedChannels, ARolledBackCreationFreesItsChannelsAndNamesAndNoOthers)
{
    tStatus2 status;
    tStringList created;
    voltage(task, u"Dev1/ai0", u"kept", -1, 1, created, status);
    // With afterWork the call does its work and reports the error afterwards. That is what leaves
    // gone1 and gone2 in the task for the rollback to remove; a creation refused in the ordinary
    // way adds nothing.
    nQXZRTFUControl::failCall("MAPICreateAIVoltageChan", {-200300, nQXZRTFUControl::tWhen::afterWork});
    voltage(task, u"Dev1/ai1:2", u"gone1, gone2", -1, 1, created, status);
    ASSERT_EQ(codeOf(status), -200300);
    // The error is cleared by hand, implementation first and then the code, so that the rollback
    // starts with code 0 and the 0 expected from it is its own result.
    status.releaseImplementation();
    status._code = 0;
    // Checks the starting point: the failed creation's channels must still be there, or the
    // rollback below would have nothing to show.
    ASSERT_EQ(channelsOf(), (Names{u"kept", u"gone1", u"gone2"}));
    MAPIRollbackFailedChannelCreations(task, tString(), status);
    ASSERT_EQ(codeOf(status), 0);
    ASSERT_EQ(channelsOf(), Names{u"kept"});

    // What the rolled-back channels held is free again; what the kept one holds is not.
    const struct
    {
        const char* label;
        const char16_t* physical;
        const char16_t* names;
        int32_t code;
    } cases[] = {
        {"a rolled-back name, other letters", u"Dev1/ai2", u"GONE1", 0},
        {"a rolled-back channel, other letters", u"dev1/ai1", u"gone2", 0},
        {"the kept channel", u"/Dev1/ai0", u"other", nQXZRTFU::kErrorPhysicalChannelInTask},
        {"the kept name", u"Dev1/ai3", u"KEPT", nQXZRTFU::kErrorDuplicateChannelName},
        {"the channel just taken again", u"Dev1/AI2", u"again", nQXZRTFU::kErrorPhysicalChannelInTask},
    };
    // The cases build on each other and must stay in this order, with no reset between them. The
    // first takes Dev1/ai2 as GONE1 and the second dev1/ai1 as gone2; the last is refused because
    // the first already holds Dev1/ai2.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // A status for each attempt keeps the refusal of one case out of the next.
        tStatus2 attempt;
        tStringList names;
        voltage(task, c.physical, c.names, -1, 1, names, attempt);
        EXPECT_EQ(codeOf(attempt), c.code);
    }
    // The two successful attempts are appended behind kept in the letters they were given, GONE1
    // and not gone1, so nothing of the rolled-back names lives on.
    EXPECT_EQ(channelsOf(), (Names{u"kept", u"GONE1", u"gone2"}));
}

// Every creation that takes a terminal configuration refuses one simulationValues.h does not
// list, and the voltage creations refuse units other than volts; each listed wiring is taken.
TEST_F(SimulatedChannels, TerminalConfigurationsAndVoltageUnitsOutsideTheListedOnesAreRefused)
{
    constexpr int32_t kWired = QXZRTFU_TERMINAL_DEFAULT, kVolts = QXZRTFU_UNITS_VOLTS;
    using Create = std::function<void(tTask*, int32_t, int32_t, tStringList&, tStatus2&)>;
    // Shared by the refusals and by the loop over the accepted wirings, so both exercise the same
    // call and differ in the wiring or the units alone.
    const Create voltageInput = [](tTask* t, int32_t wiring, int32_t units, tStringList& l, tStatus2& s) {
        MAPICreateAIVoltageChan(t, tString(u"Dev2/ai0"), tString(), tTerminalConfiguration(wiring), -1, 1, tVoltageUnits(units), tString(), l, s);
    };
    // Most rows spoil one argument and keep the other valid, so the refusal can be pinned on it.
    // The row with a terminal configuration's value as units swaps the two constants, which are
    // both plain int32_t here: it shows that a value valid for one parameter is not accepted for
    // the other.
    const struct
    {
        const char* label;
        Create create;
        int32_t wiring;
        int32_t units;
    } cases[] = {
        {"voltage input, wiring 0", voltageInput, 0, kVolts},
        {"voltage input, units 0", voltageInput, kWired, 0},
        {"voltage input, a terminal configuration's value as units", voltageInput, kVolts, kWired},
        {"RMS voltage, units 0", [](tTask* t, int32_t wiring, int32_t units, tStringList& l, tStatus2& s) { MAPICreateAIVoltageRMSChan(t, tString(u"Dev2/ai0"), tString(), tTerminalConfiguration(wiring), -1, 1, tVoltageUnits(units), tString(), l, s); }, kWired, 0},
        {"voltage with excitation, wiring 0", [](tTask* t, int32_t wiring, int32_t units, tStringList& l, tStatus2& s) { MAPICreateAIVoltageChanWithExcit(t, tString(u"Dev2/ai0"), tString(), tTerminalConfiguration(wiring), -1, 1, tVoltageUnits(units), tBridgeConfiguration(0), tExcitationSource(0), 2.5, 0, tString(), l, s); }, 0, kVolts},
        {"voltage with excitation, units 0", [](tTask* t, int32_t wiring, int32_t units, tStringList& l, tStatus2& s) { MAPICreateAIVoltageChanWithExcit(t, tString(u"Dev2/ai0"), tString(), tTerminalConfiguration(wiring), -1, 1, tVoltageUnits(units), tBridgeConfiguration(0), tExcitationSource(0), 2.5, 0, tString(), l, s); }, kWired, 0},
        {"voltage from a sensor description, units 0", [](tTask* t, int32_t wiring, int32_t units, tStringList& l, tStatus2& s) { MAPICreateTEDSAIVoltageChan(t, tString(u"Dev2/ai1"), tString(), tTerminalConfiguration(wiring), -1, 1, tVoltageUnits(units), tString(), l, s); }, kWired, 0},
        {"current input, wiring 0", [](tTask* t, int32_t wiring, int32_t units, tStringList& l, tStatus2& s) { MAPICreateAICurrentChan(t, tString(u"Dev2/ai0"), tString(), tTerminalConfiguration(wiring), -0.01, 0.01, tCurrentUnits(units), tCurrentShuntResistorLocation(0), 249, tString(), l, s); }, 0, 0},
        {"voltage output, units 0", [](tTask* t, int32_t wiring, int32_t units, tStringList& l, tStatus2& s) { MAPICreateAOVoltageChan(t, tString(u"Dev1/ao0"), tString(), tTerminalConfiguration(wiring), -1, 1, tVoltageUnits(units), tString(), l, s); }, kWired, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        tStatus2 status;
        tStringList created;
        c.create(task, c.wiring, c.units, created, status);
        EXPECT_EQ(codeOf(status), QXZRTFU_ERROR_VALUE_NOT_SUPPORTED);
        EXPECT_TRUE(created.empty());
        // The task starts without channels and each case is refused, so the cases can share it; a
        // creation that slipped through would also show up in the cases after it.
        EXPECT_EQ(channelsOf(), Names{});
    }
    for (const int32_t wiring :
         {QXZRTFU_TERMINAL_DEFAULT, QXZRTFU_TERMINAL_REFERENCED_SINGLE_ENDED,
          QXZRTFU_TERMINAL_NONREFERENCED_SINGLE_ENDED, QXZRTFU_TERMINAL_DIFFERENTIAL,
          QXZRTFU_TERMINAL_PSEUDO_DIFFERENTIAL})
    {
        SCOPED_TRACE(wiring);
        // Every wiring is tried on Dev2/ai0, which a task can hold once, so the simulation and the
        // task start anew for each.
        nQXZRTFUControl::reset();
        task = create(u"t");
        tStatus2 status;
        tStringList created;
        voltageInput(task, wiring, kVolts, created, status);
        EXPECT_EQ(codeOf(status), 0);
        EXPECT_EQ(channelsOf(), Names{u"Dev2/ai0"});
    }
}

TEST_F(SimulatedChannels, AChannelKeepsItsCreationAsSettingsWithTheDeviceRangeAsActual)
{
    tStatus2 status;
    tStringList created;
    voltage(task, u"Dev1/ai2", u"v", -0.5, 0.75, created, status);
    ASSERT_EQ(codeOf(status), 0);
    std::vector<nQXZRTFU::tChannel> channels;
    ASSERT_TRUE(nQXZRTFUControl::taskChannels(u"t", channels));
    ASSERT_EQ(channels.size(), 1u);
    const auto& settings = channels[0].settings;
    // The desired value is what the creation asked for, the actual one what the device gives for
    // it. The two differ for the range, while the other settings are checked by their actual
    // value.
    auto desired = [&](uint32_t id) { return settings.find(id)->desired; };
    auto actual = [&](uint32_t id) { return settings.find(id)->actual; };
    EXPECT_EQ(actual(nQXZRTFU::kChannelType), nQXZRTFU::tSettingValue(int32_t{QXZRTFU_CHANNEL_ANALOG_INPUT}));
    EXPECT_EQ(actual(nQXZRTFU::kChannelPhysicalChannel), nQXZRTFU::tSettingValue(std::u16string(u"Dev1/ai2")));
    EXPECT_EQ(actual(nQXZRTFU::kChannelMeasurement), nQXZRTFU::tSettingValue(int32_t{QXZRTFU_MEASUREMENT_VOLTAGE}));
    EXPECT_EQ(actual(nQXZRTFU::kChannelTerminalConfiguration), nQXZRTFU::tSettingValue(int32_t{10083}));
    EXPECT_EQ(actual(nQXZRTFU::kChannelUnits), nQXZRTFU::tSettingValue(int32_t{10348}));
    // The request of -0.5 to 0.75 is kept as desired although the device measures in a wider
    // range; the actual minimum and maximum become the limits of that range, -1 and 1.
    EXPECT_EQ(desired(nQXZRTFU::kChannelMin), nQXZRTFU::tSettingValue(-0.5));
    EXPECT_EQ(actual(nQXZRTFU::kChannelMin), nQXZRTFU::tSettingValue(-1.0));  // the ±1 V range
    EXPECT_EQ(actual(nQXZRTFU::kChannelMax), nQXZRTFU::tSettingValue(1.0));
    // Seven settings are read above. The count makes the test fail as well when a voltage creation
    // starts to keep one more setting or loses one.
    EXPECT_EQ(settings.entries().size(), 8u);
}

TEST_F(SimulatedChannels, TheActualRangeIsTheSmallestOfTheDeviceThatHoldsTheDesiredOne)
{
    // Listed largest first, so that the first range holding the desired one is not the answer.
    nQXZRTFUControl::tDeviceDescription device;
    device.name = u"Dev7";
    device.analogInputs = 4;
    device.voltageInputRanges = {{-10, 10}, {-1, 1}, {-5, 5}, {-0.1, 2}};
    device.maxSampleRate = 1e3;
    const struct
    {
        // The range asked for and the device range expected. For -0.5 to 0.75 the range -0.1 to 2
        // is out because it starts too high, and of the three left -1 to 1 is the smallest. -2 to
        // 3 needs -5 to 5, 0 to 1.5 does not fit below 1 and gets -0.1 to 2, and -6 to 1 fits in
        // nothing but -10 to 10.
        double min, max, low, high;
    } cases[] = {{-0.5, 0.75, -1, 1}, {-2, 3, -5, 5}, {0, 1.5, -0.1, 2}, {-6, 1, -10, 10}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.min);
        nQXZRTFUControl::reset();
        // Added after the reset and before the creation that names Dev7, in every round.
        nQXZRTFUControl::addDevice(device);
        task = create(u"t");
        tStatus2 status;
        tStringList created;
        voltage(task, u"Dev7/ai0", u"", c.min, c.max, created, status);
        ASSERT_EQ(codeOf(status), 0);
        std::vector<nQXZRTFU::tChannel> channels;
        ASSERT_TRUE(nQXZRTFUControl::taskChannels(u"t", channels));
        EXPECT_EQ(channels[0].settings.find(nQXZRTFU::kChannelMin)->actual, nQXZRTFU::tSettingValue(c.low));
        EXPECT_EQ(channels[0].settings.find(nQXZRTFU::kChannelMax)->actual, nQXZRTFU::tSettingValue(c.high));
    }
}

// The rate stays at 1 MHz throughout while channels are added, so a changed answer from verify
// comes from the channels alone.
TEST_F(SimulatedChannels, VerifyRefusesARateAboveTheSlowestDeviceOfTheChannels)
{
    tStatus2 status;
    tStringList created;
    voltage(task, u"Dev1/ai0", u"", -1, 1, created, status);
    // Configured while Dev1 is the only device in the task. The Dev2 channel added later makes
    // this accepted rate too high, so the check has to be made again at verify and cannot rest on
    // the one made here.
    MAPICfgSampClkTiming(task, tString(), 1e6, tEdge(QXZRTFU_EDGE_RISING),
                         tAcquisitionType(QXZRTFU_ACQUISITION_FINITE), 10, status);
    ASSERT_EQ(codeOf(status), 0);
    EXPECT_EQ(control(2), 0);  // Dev1 goes to 2 MHz
    voltage(task, u"Dev2/ai0", u"", -1, 1, created, status);
    ASSERT_EQ(codeOf(status), 0);
    EXPECT_EQ(control(2), -200011);  // Dev2 only to 100 kHz
    voltage(task, u"Dev1/ai1", u"", -1, 1, created, status);
    ASSERT_EQ(codeOf(status), 0);
    EXPECT_EQ(control(2), -200011);  // the slowest, not the last added, sets the limit
}

TEST_F(SimulatedChannels, ARateExactlyAtADevicesMaximumIsAcceptedAndOneAboveIsNot)
{
    // Configuring checks the rate against the fastest device, verifying against the slowest
    // of the task's channels (Dev1 to 2 MHz, Dev2 to 100 kHz). Both maxima are rates of the
    // 100 MHz timebase, so the actual rate is the one asked for.
    const struct
    {
        const char16_t* physical;
        double rate;
        // The codes expected from configuring the rate and from verifying the task afterwards. The
        // smallest double above 2 MHz is refused when configured, and verify then gives 0, so the
        // refused rate has not stayed in the task. 100 MHz / 999 is about 100.1 kHz, the next
        // timebase rate above Dev2's maximum: configuring takes it, being far below 2 MHz, and
        // verify refuses it for Dev2.
        int32_t configured, verified;
    } cases[] = {
        {u"Dev1/ai0", 2e6, 0, 0},
        {u"Dev1/ai0", std::nextafter(2e6, 3e6), -200011, 0},
        {u"Dev2/ai0", 100e3, 0, 0},
        {u"Dev2/ai0", 100e6 / 999, 0, -200011},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.rate));
        // Called by hand to give each case the fixture's starting state, a task without channels
        // or timing from the case before.
        SetUp();
        tStatus2 status;
        tStringList created;
        voltage(task, c.physical, u"", -1, 1, created, status);
        ASSERT_EQ(codeOf(status), 0);
        MAPICfgSampClkTiming(task, tString(), c.rate, tEdge(QXZRTFU_EDGE_RISING),
                             tAcquisitionType(QXZRTFU_ACQUISITION_FINITE), 10, status);
        EXPECT_EQ(codeOf(status), c.configured);
        EXPECT_EQ(control(2), c.verified);
    }
}

// Fixture for the saving tests: a task with channels from three different creations, a sample
// clock, and settings changed after creation, plus a storage folder of its own. The tests compare
// literal lines of the saved text, so a change to a value in SetUp changes what they must expect.
class SavedChannels : public SimulatedTiming
{
protected:
    void SetUp() override
    {
        // Runs first, because the rest of the set-up adds to the task and the simulation it
        // prepares.
        SimulatedTiming::SetUp();
        // A folder per test: ctest runs the tests of this fixture side by side.
        folder = std::filesystem::path(QX_BINARY_DIR) / "testStorage" / "savedChannels" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an interrupted earlier run may have left, since a test here looks through
        // the folder for the file it has saved.
        std::filesystem::remove_all(folder);
        nQXZRTFUControl::setStorageFolder(folder.string());
        tStatus2 status;
        tStringList created, gages;
        voltage(task, u"Dev2/ai0:1", u"v", -0.5, 0.75, created, status);
        // Two coefficient lists of different lengths, so that a mix-up or a wrong count shows in
        // the text. Each is saved as its count and then its values: "1 1.5" and "2 -2.25 3".
        nQXZRTS100::vector<double> forward, reverse;
        forward.push_back(1.5);
        reverse.push_back(-2.25);
        reverse.push_back(3);
        // The name holds a space and a percent sign on purpose. Values in a saved line are
        // separated by spaces and % introduces an escape, so such a name survives only if it is
        // escaped on saving and restored on loading.
        MAPICreateAIForceBridgePolynomialChan(task, tString(u"Dev2/ai2"), tString(u"force %1"), 0,
                                              100, tForceUnits(1), tBridgeConfiguration(2),
                                              tExcitationSource(3), 2.5, 350, forward, reverse,
                                              tBridgeElectricalUnits(4), tBridgePhysicalUnits(5),
                                              tString(u"scale"), created, status);
        nQXZRTS100::vector<tStrainGageRosetteMeasurementType> measurements;
        measurements.push_back(tStrainGageRosetteMeasurementType(8));
        MAPICreateAIRosetteStrainGageChan(task, tString(u"Dev2/ai3"), tString(u"r"), -1, 1,
                                          tStrainGageRosetteType(1), 45, measurements,
                                          tStrainGageBridgeType(2), 2.1, tExcitationSource(3), 2.5,
                                          120, 0.3, 0, nullptr, created, gages, status);
        MAPICfgSampClkTiming(task, tString(), 5000, tEdge(QXZRTFU_EDGE_RISING),
                             tAcquisitionType(QXZRTFU_ACQUISITION_FINITE), 100, status);
        ASSERT_EQ(codeOf(status), 0);
        // Settings asked for after creation, as an attribute would set them.
        ASSERT_TRUE(nQXZRTFUControl::setChannelSetting(u"t", u"v0", nQXZRTFU::kChannelUnits,
                                                       int32_t{10349}));
        ASSERT_TRUE(nQXZRTFUControl::setChannelSetting(u"t", u"force %1",
                                                       nQXZRTFU::kChannelScaleName,
                                                       std::u16string(u"other scale")));
        // Set after the scale name, yet the saved text has the excitation value (6133) before the
        // scale name (6112). The lines follow the order of the channel's settings and not the
        // order in which they were set.
        ASSERT_TRUE(nQXZRTFUControl::setChannelSetting(u"t", u"force %1",
                                                       nQXZRTFU::kChannelExcitationValue, 5.0));
    }
    void TearDown() override
    {
        SimulatedTiming::TearDown();
        // Comes last, after the base fixture is done. A run that stops before this point leaves
        // the folder for the next SetUp to remove.
        std::filesystem::remove_all(folder);
    }

    // Gives the task as simulation text, narrowed to chars so that the tests can search it with
    // ordinary literals. The names and values these tests save are ASCII, so nothing is lost.
    std::string textOf(tTask* saved)
    {
        tStatus2 status;
        nQXDUX100::tURL url(nQXZRTS100::tWideString(u"file:///x"), status);
        tString text;
        MAPISaveTaskToString(url, saved, tString(), nQXDUX100::tURL::kSimulationText, text, status);
        EXPECT_EQ(codeOf(status), 0);
        return std::string(text.data(), text.data() + text.size());
    }
    // The way back from textOf: widens the text and creates a task from it. The outcome goes to
    // `code`, and the result stays null when the text is refused. The status is local, so one
    // refused text cannot influence the next.
    tTask* fromText(const std::string& text, int32_t& code)
    {
        tTask* made = nullptr;
        tStatus2 status;
        const std::u16string wide(text.begin(), text.end());
        MAPICreateTaskFromString(&made, tString(wide.data(), wide.size()),
                                 nQXDUX100::tURL::kSimulationText, tString(), nullptr,
                                 tCreateTaskFlag(0), status);
        code = codeOf(status);
        return made;
    }

    std::filesystem::path folder;
};

TEST_F(SavedChannels, ChannelsAndTimingSurviveSaveLoadAndTheTaskString)
{
    const std::string text = textOf(task);
    EXPECT_NE(text.find("qxzrtfu-task 6\n"), std::string::npos);
    // The creation as it was, then what was set since, in the channel's order.
    EXPECT_NE(text.find("channel MAPICreateAIVoltageChan v0 Dev2/ai0 10083 -0.5 0.75 10348 %\n"
                        "setting 4244 10349\n"
                        "channel MAPICreateAIVoltageChan v1 "),
              std::string::npos) << text;
    EXPECT_NE(text.find(" 2.5 350 1 1.5 2 -2.25 3 4 5 scale\n"
                        "setting 6133 5\n"
                        "setting 6112 other%0020scale\n"),
              std::string::npos) << text;
    // Taken while the first task still exists; it is destroyed below, and these copies are what
    // the task made from the text is compared with.
    std::vector<nQXZRTFU::tChannel> before;
    ASSERT_TRUE(nQXZRTFUControl::taskChannels(u"t", before));

    tStatus2 status;
    MAPISaveTask(task, tString(u"kept"), tString(), 1, 0, 0, 0, status);
    ASSERT_EQ(codeOf(status), 0);
    destroy(task);
    tTask* loaded = nullptr;
    MAPILoadTask(&loaded, tString(u"kept"), status);
    ASSERT_EQ(codeOf(status), 0);
    // A loaded task carries the name it was saved under, so its text must equal the original in
    // everything but the name line. The expected text is put together from what stands before the
    // first "name ", the new name line, and everything from the kind line on, which follows the
    // name directly.
    EXPECT_EQ(textOf(loaded), text.substr(0, text.find("name ")) + "name kept" +
                                  text.substr(text.find("\nkind")));
    destroy(loaded);

    int32_t code = 0;
    // The text still names the task t. That the first t was destroyed above is what lets the
    // lookup of t below find the new task.
    tTask* again = fromText(text, code);
    ASSERT_EQ(code, 0);
    std::vector<nQXZRTFU::tChannel> after;
    ASSERT_TRUE(nQXZRTFUControl::taskChannels(u"t", after));
    ASSERT_EQ(after.size(), before.size());
    // Compares the settings one by one and in order, with default, desired and actual value and
    // state. The text alone would not show an actual value that was derived wrongly on the way
    // back.
    for (std::size_t i = 0; i < after.size(); ++i)
    {
        EXPECT_EQ(after[i].name, before[i].name);
        ASSERT_EQ(after[i].settings.entries().size(), before[i].settings.entries().size());
        for (std::size_t k = 0; k < after[i].settings.entries().size(); ++k)
        {
            const nQXZRTFU::tSetting& was = before[i].settings.entries()[k];
            const nQXZRTFU::tSetting& is = after[i].settings.entries()[k];
            EXPECT_EQ(is.id, was.id);
            EXPECT_EQ(is.defaultValue, was.defaultValue);
            EXPECT_EQ(is.desired, was.desired);
            EXPECT_EQ(is.actual, was.actual);
            EXPECT_EQ(is.state, was.state);
        }
    }
    EXPECT_EQ(textOf(again), text);
    destroy(again);
}

TEST_F(SavedChannels, EveryAttributeKeepsItsDesiredValueAndStateAcrossTheText)
{
    // A rate the framework derived and a channel setting reset, as the attribute operations
    // leave them.
    const auto record = [&](bool timing, uint32_t id) -> nQXZEB200::tAttributeBase* {
        // Looks the attribute up in the task as it is now: a timing attribute by its identifier
        // alone, a channel attribute for v0. It hands out the task's own record, so writing
        // through it changes what is saved next. It gives null unless exactly one record was
        // found, and must be called again once `task` has been replaced.
        nQXVUNA100::tAttributeList list;
        tStatus2 status;
        tStringList names;
        if (timing)
            nQXVUNA100::getTimingAttributePtrList(*task, names, id, list, status);
        else
        {
            names.push_back(tString(u"v0"));
            nQXVUNA100::getChannelAttributeList(*task, id, names, list, status);
        }
        EXPECT_EQ(codeOf(status), 0);
        return list.size() == 1 ? static_cast<nQXZEB200::tAttributeBase*>(list.front()) : nullptr;
    };
    auto* rate = static_cast<nQXZEB200::tF64Attribute*>(record(true, nQXZRTFU::kSettingSampleClockRate));
    rate->desiredValue = rate->actualValue = 250;
    rate->state = nQXZEB200::kStateDerived;
    auto* units = static_cast<nQXZEB200::tI32Attribute*>(record(false, nQXZRTFU::kChannelUnits));
    // SetUp had set these units to 10349. Back at the default they equal the 10348 on the
    // channel's creation line, so the value no longer tells a reset setting from one the creation
    // gave; the state does, and it has to be saved for that.
    units->desiredValue = units->actualValue = units->defaultValue;
    units->state = nQXZEB200::kStateDefault;

    const std::string text = textOf(task);
    EXPECT_NE(text.find("referenceTrigger none\nattribute 4870 1 14001\n"), std::string::npos) << text;
    // An attribute line holds identifier, state and value: 4932 is the derived rate, state 2, 250.
    // The channel's line below has state 0 for the reset units and stands where SetUp's "setting
    // 4244 10349" would have been.
    EXPECT_NE(text.find("attribute 4932 2 250\nattribute 4935 1 10388\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 10348 %\nattribute 4244 0 10348\nchannel "), std::string::npos) << text;
    destroy(task);
    int32_t code = 0;
    // Assigned to the fixture's `task`, so that the lookups that follow read the task made from
    // the text.
    task = fromText(text, code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(record(true, nQXZRTFU::kSettingSampleClockRate)->state, nQXZEB200::kStateDerived);
    EXPECT_EQ(record(false, nQXZRTFU::kChannelUnits)->state, nQXZEB200::kStateDefault);
    EXPECT_EQ(textOf(task), text);
    destroy(task);

    // The text with the line that begins with `start` replaced by `with` (lines).
    auto lineAs = [&](const std::string& start, const std::string& with) {
        // Finds the first occurrence, so `start` must be in the text and be long enough to hit the
        // line meant. The line goes with its newline, which is why each replacement brings its
        // own.
        const std::size_t at = text.find(start);
        return text.substr(0, at) + with + text.substr(text.find('\n', at) + 1);
    };
    const struct
    {
        // Each text has one damaged spot and is otherwise the valid text from above. State 1 is
        // fine on the timing line for 4870 but refused on a channel's line, so the last case shows
        // that the two kinds of line have different rules.
        const char* label;
        std::string text;
    } cases[] = {
        {"a state above 2", lineAs("attribute 4870 ", "attribute 4870 3 14001\n")},
        {"no state", lineAs("attribute 4870 ", "attribute 4870\n")},
        {"a value of another type", lineAs("attribute 4870 ", "attribute 4870 1 x\n")},
        {"an identifier of no timing setting", lineAs("attribute 4870 ", "attribute 4000 1 1\nattribute 4870 1 14001\n")},
        {"out of order", lineAs("attribute 4870 ", "attribute 4871 1 %\nattribute 4870 1 14001\n")},
        {"a channel attribute in state 1", lineAs("attribute 4244 ", "attribute 4244 1 10348\n")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(fromText(c.text, code), nullptr);
        EXPECT_EQ(code, -209010);
    }
}

TEST_F(SavedChannels, DamagedChannelLinesAreRefusedAndCreateNothing)
{
    const std::string text = textOf(task);
    // Destroyed before the damaged texts are tried, so that the count of live tasks below can be
    // 0.
    destroy(task);
    const std::size_t line = text.find("channel MAPICreateAIVoltageChan v0");
    const std::size_t end = text.find('\n', line) + 1;
    const std::string channel = text.substr(line, end - line);
    // Swaps the whole line of v0, newline included, for `with`; the lines before and after stay as
    // they were, so `with` has to end in a newline too.
    auto replaced = [&](const std::string& with) { return text.substr(0, line) + with + text.substr(end); };
    const std::string setting = "setting 4244 10349\n";
    // Makes sure that a setting line follows the channel line directly; the setting cases are
    // built around that place in the text.
    ASSERT_EQ(text.substr(end, setting.size()), setting);
    auto settingAs = [&](const std::string& with) { return replaced(channel + with); };
    // The text without the lines that begin so.
    auto without = [&](std::initializer_list<const char*> starts) {
        std::string kept;
        // Steps from line to line, with `next` just behind the newline. The last line must end in
        // a newline as well: a failed find gives npos, npos + 1 wraps to 0, and the loop would
        // start over.
        for (std::size_t at = 0, next = 0; at < text.size(); at = next)
        {
            next = text.find('\n', at) + 1;
            bool drop = false;
            for (const char* start : starts) drop = drop || text.compare(at, std::strlen(start), start) == 0;
            if (!drop) kept += text.substr(at, next - at);
        }
        return kept;
    };
    // The texts for the older version numbers. Dropping the attribute lines, or the setting lines
    // too, leaves the version number as the thing to refuse. "qxzrtfu-task " has 13 characters and
    // the version one digit, so substr(14) below keeps everything behind the number; a version of
    // two digits would need another offset.
    const std::string stateless = without({"attribute "});
    const std::string unset = without({"attribute ", "setting "});
    const struct
    {
        const char* label;
        std::string text;
        // A line that cannot be read gives -209010, and this includes values that are readable but
        // not spelled as saving writes them, such as -0.50 for -0.5. A line that reads well but
        // asks for something impossible gives the creation's own error, as for the channel twice
        // or a minimum of -20.
        int32_t code;
    } cases[] = {
        {"unknown operation", replaced("channel MAPICreateAIRobotChan v0 Dev2/ai0 10083 -0.5 0.75 10348 %\n"), -209010},
        {"a value short", replaced("channel MAPICreateAIVoltageChan v0 Dev2/ai0 10083 -0.5 0.75 10348\n"), -209010},
        {"a value too many", replaced(channel.substr(0, channel.size() - 1) + " 1\n"), -209010},
        {"a number spelled otherwise", replaced("channel MAPICreateAIVoltageChan v0 Dev2/ai0 10083 -0.50 0.75 10348 %\n"), -209010},
        {"no name", replaced("channel MAPICreateAIVoltageChan\n"), -209010},
        {"a name for several channels", replaced("channel MAPICreateAIVoltageChan w Dev2/ai4:5 10083 -0.5 0.75 10348 %\n"), -209010},
        {"a name for a list", replaced("channel MAPICreateAIVoltageChan a,b Dev2/ai0 10083 -0.5 0.75 10348 %\n"), -209010},
        {"a name for a range", replaced("channel MAPICreateAIVoltageChan v0:1 Dev2/ai0 10083 -0.5 0.75 10348 %\n"), -209010},
        {"a name no creation trims so", replaced("channel MAPICreateAIVoltageChan %0020v0 Dev2/ai0 10083 -0.5 0.75 10348 %\n"), -209010},
        {"the channel twice", replaced(channel + channel), nQXZRTFU::kErrorPhysicalChannelInTask},
        {"a range the device lacks", replaced("channel MAPICreateAIVoltageChan v0 Dev2/ai0 10083 -20 0.75 10348 %\n"), nQXZRTFU::kErrorRangeNotSupported},
        {"channels in version 2", "qxzrtfu-task 2" + text.substr(14), -209010},
        {"setting lines in version 3", "qxzrtfu-task 3" + stateless.substr(14), -209010},
        {"attribute lines in version 4", "qxzrtfu-task 4" + text.substr(14), -209010},
        {"a setting the creation lacks", settingAs("setting 4245 10349\n"), -209010},
        {"a setting of another type", settingAs("setting 4244 1.5\n"), -209010},
        {"a setting value too many", settingAs("setting 4244 10349 1\n"), -209010},
        {"a setting with no value", settingAs("setting 4244\n"), -209010},
        {"a setting twice", settingAs(setting + setting), -209010},
        {"settings out of order", settingAs("setting 6112 x\nsetting 4244 10349\n"), -209010},
        {"a setting the creation checked", settingAs("setting 6110 -20\n"), -209010},
        {"a setting before any channel", text.substr(0, line) + setting + text.substr(line), -209010},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        int32_t code = 0;
        EXPECT_EQ(fromText(c.text, code), nullptr);
        EXPECT_EQ(code, c.code);
        // A refused text must not leave a half-made task behind, even when the damage comes after
        // lines that were already good.
        EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
    }
    // Only the current version is read: older numbers are damaged even without the lines
    // they lacked.
    for (const std::string& older : {"qxzrtfu-task 3" + unset.substr(14), "qxzrtfu-task 4" + stateless.substr(14)})
    {
        int32_t code = 0;
        EXPECT_EQ(fromText(older, code), nullptr);
        EXPECT_EQ(code, -209010);
    }
}

TEST_F(SavedChannels, ASavedChannelHoldsItsSettingsAndOnlyATasksChannelIsSaved)
{
    tStatus2 status;
    // The failing save comes first and names the missing channel in its description; the save
    // after it must succeed all the same.
    MAPISaveChannel(task, tString(u"nothing"), tString(), tString(), 1, 0, 0, 0, status);
    EXPECT_EQ(described(status, nQXZRTFU::kUsageChannelName), u"nothing");
    EXPECT_EQ(codeOf(status), nQXZRTFU::kErrorNoSuchChannel);
    // Asked for as V1, found as v1: the lookup ignores case, and the file below carries the name
    // in the task's spelling.
    MAPISaveChannel(task, tString(u"V1"), tString(u"saved v1"), tString(u"me"), 1, 0, 0, 0, status);
    ASSERT_EQ(codeOf(status), 0);
    std::string text;
    // The folder belongs to this test and one save succeeded, so one channel file is expected; the
    // name of the file itself is not relied on.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".channel")
        {
            std::ifstream file(entry.path());
            text.assign(std::istreambuf_iterator<char>(file), {});
        }
    EXPECT_NE(text.find("name v1\ntask t\nchannel MAPICreateAIVoltageChan v1 Dev2/ai1 10083 -0.5 0.75 10348 %\n"),
              std::string::npos) << text;
    // The minimum: untouched, given -0.5, and Dev2's one range gives -10.
    EXPECT_NE(text.find("setting 6110 3 -0.5 -0.5 -10\n"), std::string::npos) << text;
}
}
