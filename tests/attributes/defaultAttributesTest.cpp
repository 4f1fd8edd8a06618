// The attributes a simulated task starts with, seen through the library's attribute
// operations: the timing object, reader, writer and auto-start record of the default table,
// each channel's owner, the one value the timing (and channel) operations and the attribute
// operations share, a coerced rate that times the acquisition, the guard of a running task,
// the mark that sends a verified task back, and verification naming a rate the devices cannot
// follow.
#include "attributes/attributeOwnersFixture.h"
#include "simulation/sampleClockTiming.h"
#include "simulation/simulatedTaskFixture.h"

#include "qxzeb/tAttribute.h"
#include "qxzrtfu/channelControl.h"
#include "qxzrtfu/channelCreation.h"
#include "qxzrtfu/channelManagement.h"
#include "qxzrtfu/channelSettings.h"
#include "qxzrtfu/defaultAttributes.h"
#include "qxzrtfu/defaultAttributesControl.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/outputDigitalCounterCreation.h"
#include "qxzrtfu/tSettingStore.h"

#include <cmath>
#include <limits>

namespace
{
using namespace nQXZEB200;
using nQXTRAZ100::tStatus2;
using nQXVUNA100::tTask;
using tState = nQXVUNA100::tTask::tState;

// Checks that a simulated task's attribute records and its timing or channel settings are two
// views of the same values. The helpers fetch a record by identifier from the current task and
// cast it to its typed class; tests then set it with the library's attribute functions and look at
// the settings, the task state or the acquisition. Setup calls such as configure and addChannel go
// through the ordinary task operations, so a change made on either side must show on the other.
constexpr int32_t kLocked = -200557;
constexpr int32_t kRateOutOfRange = -200011;
constexpr int32_t kNoReaderOrWriter = -200092;
constexpr int32_t kWaitTimedOut = -209004;
// Used both to fetch the rate record and to check which attribute an error names.
constexpr uint32_t kRate = 4932;

class DefaultAttributes : public SimulatedTiming
{
protected:
    // The record `id` of the task's timing object, as class A (null when it is not one).
    template <class A>
    A* timing(uint32_t id)
    {
        nQXVUNA100::tAttributeList list;
        tStatus2 status;
        nQXVUNA100::getTimingAttributePtrList(*task, nQXVUNA100::tConstCache::emptyListW, id, list,
                                              status);
        EXPECT_EQ(codeOf(status), 0) << id;
        // Exactly one record is required: an empty list or several matches give null, which the
        // callers' checks then catch.
        return list.size() == 1 ? cast<A>(list.front()) : nullptr;
    }
    // The code is the status expected from the lookup, so a test can also ask for a reader that
    // the task does not have.
    template <class A>
    A* reader(uint32_t id, int32_t code = 0)
    {
        tStatus2 status;
        iAttribute* found = nQXVUNA100::getReadAttributePtr(*task, id, status);
        EXPECT_EQ(codeOf(status), code) << id;
        return cast<A>(found);
    }
    // Mirrors reader for the output side, with the same expected code.
    template <class A>
    A* writer(uint32_t id, int32_t code = 0)
    {
        tStatus2 status;
        iAttribute* found = nQXVUNA100::getWriteAttributePtr(*task, id, status);
        EXPECT_EQ(codeOf(status), code) << id;
        return cast<A>(found);
    }
    // dynamicCast is asked for A's own class ID and the static_cast only gives its result a type.
    // A null record stays null, so a failed lookup can be passed straight in.
    template <class A>
    static A* cast(iAttribute* attribute)
    {
        return attribute == nullptr ? nullptr
                                    : static_cast<A*>(attribute->dynamicCast(&A::___classID));
    }

    void addChannel(bool output)
    {
        tStatus2 status;
        nQXZRTS100::tStringList created;
        const auto terminal = nQXVUNA100::tTerminalConfiguration(10083);
        const auto units = nQXVUNA100::tVoltageUnits(10348);
        if (output)
            nQXVUNA100::MAPICreateAOVoltageChan(task, nQXZRTS100::tString(u"Dev1/ao0"), {},
                                                terminal, -1, 1, units, {}, created, status);
        else
            nQXVUNA100::MAPICreateAIVoltageChan(task, nQXZRTS100::tString(u"Dev1/ai0"), {},
                                                terminal, -1, 1, units, {}, created, status);
        ASSERT_EQ(codeOf(status), 0);
    }
    // Finite sample-clock timing of `samples` at `rate`.
    void configure(double rate, uint64_t samples)
    {
        ASSERT_EQ(simulationTiming::configureSampleClock(task, QXZRTFU_ACQUISITION_FINITE, rate,
                                                         samples),
                  0);
    }
    // Sets the rate through its attribute, as the library's set operations do; the code left.
    int32_t setRate(double rate, bool commit = true)
    {
        tF64Attribute* record = timing<tF64Attribute>(kRate);
        if (record == nullptr) return 1;
        tStatus2 status;
        if (commit)
            setF64AttributeAndCommit(*record, kStateRequested, rate, status);
        else
            setF64AttributeValue(*record, kStateRequested, rate, status);
        return codeOf(status);
    }
    // Voltage input channels on `physical`, named `names`, of the range [-max, max].
    int32_t addVoltage(const char16_t* physical, const char16_t* names, double max)
    {
        tStatus2 status;
        nQXZRTS100::tStringList created;
        nQXVUNA100::MAPICreateAIVoltageChan(task, nQXZRTS100::tString(physical),
                                            nQXZRTS100::tString(names),
                                            nQXVUNA100::tTerminalConfiguration(10083), -max, max,
                                            nQXVUNA100::tVoltageUnits(10348), {}, created, status);
        return codeOf(status);
    }
    // The attribute `id` of every channel owner the names select (every one for no names).
    std::vector<iAttribute*> channelAttributes(uint32_t id, std::initializer_list<const char16_t*> names)
    {
        nQXVUNA100::tAttributeList list;
        tStatus2 status;
        nQXVUNA100::getChannelAttributeList(*task, id, AttributeOwners::namesOf(names), list, status);
        EXPECT_EQ(codeOf(status), 0) << id;
        std::vector<iAttribute*> found;
        for (iAttribute* attribute : list) found.push_back(attribute);
        return found;
    }
    int32_t markNotVerified()
    {
        tStatus2 status;
        nQXVUNA100::setAttributeStateNotVerified(*task, status);
        return codeOf(status);
    }
};

// Fresh means constructed state, flag 0 and the same default, desired and actual value. The
// function returns void because ASSERT_NE needs that.
template <class A, class V>
void expectFresh(const A* record, const V& value)
{
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->state, kStateConstructed);
    EXPECT_EQ(record->flag, 0u);
    EXPECT_EQ(record->defaultValue, value);
    EXPECT_EQ(record->desiredValue, value);
    EXPECT_EQ(record->actualValue, value);
}

TEST_F(DefaultAttributes, EveryTaskStartsWithItsTimingObjectAndAutoStartRecord)
{
    expectFresh(timing<tF64Attribute>(kRate), 1000.0);
    expectFresh(timing<tI32Attribute>(4935), int32_t{QXZRTFU_TIMING_ON_DEMAND});
    expectFresh(timing<tU32Attribute>(12540), 0u);
    expectFresh(timing<tU64Attribute>(4880), uint64_t{1000});
    expectFresh(timing<tI32Attribute>(1412), int32_t{QXZRTFU_TRIGGER_NONE});  // start trigger type
    expectFresh(timing<tStringAttribute>(1413), tString());
    // Without channels the task neither reads nor writes.
    EXPECT_EQ(reader<tF64Attribute>(4644, kNoReaderOrWriter), nullptr);
    EXPECT_EQ(writer<tF64Attribute>(5217, kNoReaderOrWriter), nullptr);
    expectFresh(task->autoStartAttribute(), 0u);
    // Taking the record away shows that the accessor returns what the task holds now, here null.
    ASSERT_TRUE(nQXZRTFUControl::setAutoStartAttribute(u"t", nullptr));
    EXPECT_EQ(task->autoStartAttribute(), nullptr);
}

TEST_F(DefaultAttributes, AnInputChannelBringsTheReaderAndAnOutputChannelTheWriter)
{
    addChannel(false);
    expectFresh(reader<tF64Attribute>(4644), 10.0);
    expectFresh(reader<tI32Attribute>(4645), int32_t{10140});
    expectFresh(reader<tU32Attribute>(4629), 0u);
    EXPECT_EQ(writer<tF64Attribute>(5217, kNoReaderOrWriter), nullptr);

    // The helpers follow the task member, so from here on they work on a new task that has no
    // input channel.
    task = create(u"output");
    addChannel(true);
    expectFresh(writer<tF64Attribute>(5217), 10.0);
    EXPECT_EQ(reader<tF64Attribute>(4644, kNoReaderOrWriter), nullptr);
}

TEST_F(DefaultAttributes, TheTimingOperationsAndTheAttributeOperationsShareOneValue)
{
    // Goes in through the timing operation; the lines below read the result back through the
    // attribute records.
    configure(2000, 100);
    // The pointer is kept for the whole test. The later sets fetch the record again, so their
    // values showing up here prove that it is the same record.
    const tF64Attribute* rate = timing<tF64Attribute>(kRate);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->desiredValue, 2000.0);
    EXPECT_EQ(rate->state, kStateRequested);
    EXPECT_EQ(timing<tI32Attribute>(4935)->actualValue, int32_t{QXZRTFU_TIMING_SAMPLE_CLOCK});
    EXPECT_EQ(timing<tU32Attribute>(12540)->actualValue, 1u);
    EXPECT_EQ(timing<tU64Attribute>(4880)->desiredValue, uint64_t{100});

    // The rate set through its attribute is coerced to what the timebase divides to, and the
    // task's settings read that.
    EXPECT_EQ(setRate(3000.3), 0);
    const double made = nQXZRTFU::timebaseRate(3000.3);
    // Makes sure 3000.3 really needs coercing; otherwise desired and actual would be equal and the
    // checks below could not tell them apart.
    EXPECT_NE(made, 3000.3);
    EXPECT_EQ(rate->desiredValue, 3000.3);
    EXPECT_EQ(rate->actualValue, made);
    // The settings keep the same pair as the record: 3000.3 as asked and the divided rate as made.
    EXPECT_EQ(setting(kRate).desired, nQXZRTFU::tSettingValue(3000.3));
    EXPECT_EQ(setting(kRate).actual, nQXZRTFU::tSettingValue(made));
    EXPECT_EQ(setting(kRate).state, 1);

    // A rate no clock can have is refused, naming the attribute, and changes nothing.
    for (double refused : {0.0, -5.0, std::nan(""), std::numeric_limits<double>::infinity()})
    {
        SCOPED_TRACE(refused);
        // A new status for each rate, because a set does nothing when it enters with an error.
        tStatus2 status;
        EXPECT_EQ(setF64AttributeValue(*timing<tF64Attribute>(kRate), kStateRequested, refused,
                                       status),
                  0u);
        EXPECT_EQ(AttributeOwners::attributeNamed(status), int32_t{kRate});
        EXPECT_EQ(codeOf(status), kRateOutOfRange);
        // Both values from the last accepted set must survive, so neither the refused rate nor a
        // coerced form of it was stored.
        EXPECT_EQ(rate->desiredValue, 3000.3);
        EXPECT_EQ(rate->actualValue, made);
    }
}

TEST_F(DefaultAttributes, TheRateSetThroughItsAttributeTimesTheAcquisition)
{
    // 100 samples: at 1 kHz they are in after 0.1 s, at 100 Hz only after 1 s.
    const struct
    {
        double rate;
        int32_t waitCode;
    } cases[] = {{1000, 0}, {100, kWaitTimedOut}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rate);
        // Puts the rate back to 1000 in each pass, so the set through the attribute is the only
        // cause of a different duration.
        configure(1000, 100);
        ASSERT_EQ(setRate(c.rate), 0);
        ASSERT_EQ(control(nQXVUNA100::kActionStart), 0);
        tStatus2 status;
        // The wait of 0.5 s lies between the two durations: 0.1 s at 1000 Hz finishes in time, 1 s
        // at 100 Hz does not.
        nQXVUNA100::MAPIWaitUntilDone(task, 0.5, status);
        EXPECT_EQ(codeOf(status), c.waitCode);
        // After the timeout the acquisition is still under way, and a running task would refuse
        // the rate set of a next pass.
        ASSERT_EQ(control(nQXVUNA100::kActionStop), 0);
    }
}

TEST_F(DefaultAttributes, ARunningTaskRefusesASetWithoutCommittal)
{
    // The input channel is what gives the task the reader whose timeout is set below.
    addChannel(false);
    configure(1000, 100);
    ASSERT_EQ(control(nQXVUNA100::kActionStart), 0);
    // Both forms of the set must end at the lock and leave the 1000 from configure in place.
    for (bool commit : {false, true})
    {
        SCOPED_TRACE(commit);
        EXPECT_EQ(setRate(2000, commit), kLocked);
        EXPECT_EQ(timing<tF64Attribute>(kRate)->desiredValue, 1000.0);
    }
    // The reads set their timeout on a running task.
    tStatus2 status;
    // The same running task accepts this record, so the lock is decided per attribute and not for
    // the task as a whole.
    EXPECT_EQ(setF64AttributeAndCommit(*reader<tF64Attribute>(4644), kStateRequested, 2.5, status), 1u);
    EXPECT_EQ(codeOf(status), 0);

    ASSERT_EQ(control(nQXVUNA100::kActionStop), 0);
    // The value refused above goes in once the task has stopped, so only the running state was in
    // the way.
    EXPECT_EQ(setRate(2000), 0);
    EXPECT_EQ(timing<tF64Attribute>(kRate)->desiredValue, 2000.0);
    // The clock-master flag is the simulation's alone, running or not.
    EXPECT_EQ(setU32AttributeValue(*timing<tU32Attribute>(12540), 1u, status), 0u);
    EXPECT_EQ(codeOf(status), kLocked);
}

TEST_F(DefaultAttributes, AMarkSendsAVerifiedTaskBackUntilItIsVerifiedAgain)
{
    configure(1000, 100);
    for (uint32_t action : {nQXVUNA100::kActionVerify, nQXVUNA100::kActionCommit})
    {
        SCOPED_TRACE(action);
        ASSERT_EQ(control(action), 0);
        // Checked only as not created, so that one line serves both the verify and the commit
        // action.
        EXPECT_NE(task->state(), tState::created);
        EXPECT_EQ(setRate(1500), 0);  // as a set export does: set, then mark
        EXPECT_EQ(markNotVerified(), 0);
        EXPECT_EQ(task->state(), tState::created);
        // The new rate of 1500 must pass verification again before the task counts as verified.
        ASSERT_EQ(control(nQXVUNA100::kActionVerify), 0);
        EXPECT_EQ(task->state(), tState::verified);
        // Returns the task to created, so the next action, or the start after the loop, begins
        // from there.
        ASSERT_EQ(markNotVerified(), 0);
    }
    // A running task goes on with what it started with.
    ASSERT_EQ(control(nQXVUNA100::kActionStart), 0);
    EXPECT_EQ(markNotVerified(), 0);
    EXPECT_EQ(task->state(), tState::running);
    // Two marks in each of the two passes and one on the running task make 5. The last one is
    // counted although it left the state alone.
    EXPECT_EQ(nQXZRTFUControl::attributeStateMarks(u"t"), 5u);
}

TEST_F(DefaultAttributes, VerificationNamesARateTheDevicesCannotFollow)
{
    nQXZRTFUControl::tDeviceDescription device;
    device.name = u"Dev7";
    device.analogInputs = 1;
    device.voltageInputRanges = {{-10, 10}};
    // The limit of 1000 lies between the two rates used below: 500 can be followed, 5000 cannot.
    device.maxSampleRate = 1e3;
    nQXZRTFUControl::addDevice(device);
    tStatus2 status;
    nQXZRTS100::tStringList created;
    nQXVUNA100::MAPICreateAIVoltageChan(task, nQXZRTS100::tString(u"Dev7/ai0"), {},
                                        nQXVUNA100::tTerminalConfiguration(10083), -1, 1,
                                        nQXVUNA100::tVoltageUnits(10348), {}, created, status);
    ASSERT_EQ(codeOf(status), 0);
    configure(500, 100);
    // Passing at 500 first shows that channel and device are in order, so the later failure comes
    // from the rate alone.
    ASSERT_EQ(control(nQXVUNA100::kActionVerify), 0);
    // The set itself succeeds: the device's limit is not looked at until verification.
    ASSERT_EQ(setRate(5000), 0);

    nQXVUNA100::verifyAttributes(*task, status);
    EXPECT_EQ(AttributeOwners::attributeNamed(status), int32_t{kRate});
    EXPECT_EQ(codeOf(status), kRateOutOfRange);
    // Starting must run into the same refusal as an explicit verify, naming the same attribute.
    for (uint32_t action : {nQXVUNA100::kActionVerify, nQXVUNA100::kActionStart})
    {
        SCOPED_TRACE(action);
        uint32_t changed = 0;
        nQXVUNA100::MAPIControl130(task, action, changed, status);
        EXPECT_EQ(AttributeOwners::attributeNamed(status), int32_t{kRate});
        EXPECT_EQ(codeOf(status), kRateOutOfRange);
    }
    EXPECT_NE(task->state(), tState::running);
    // The refused verifyAttributes call above has left this count at 0.
    EXPECT_EQ(nQXZRTFUControl::attributeVerifications(u"t"), 0u);
}

TEST_F(DefaultAttributes, EachChannelOwnsItsSettingsAsAttributes)
{
    addChannel(false);
    const auto channel = [&](uint32_t id) {
        nQXVUNA100::tAttributeList list;
        tStatus2 status;
        nQXVUNA100::getChannelAttributeList(*task, id, AttributeOwners::namesOf({u"dev1/AI0"}),
                                            list, status);
        EXPECT_EQ(codeOf(status), 0) << id;
        return list.size() == 1 ? list.front() : nullptr;
    };
    const auto* max = cast<tF64Attribute>(channel(nQXZRTFU::kChannelMax));
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->desiredValue, 1.0);
    EXPECT_EQ(max->actualValue, 1.0);
    EXPECT_EQ(max->state, kStateConstructed);
    auto* scale = cast<tScaleNameAttribute>(channel(nQXZRTFU::kChannelScaleName));
    ASSERT_NE(scale, nullptr);

    // A set through the attribute is the channel's setting, and the other way round.
    tStatus2 status;
    EXPECT_EQ(setScaleNameAttributeValue(*scale, tString(u"Scale1"), status), 1u);
    EXPECT_EQ(codeOf(status), 0);
    std::vector<nQXZRTFU::tChannel> channels;
    ASSERT_TRUE(nQXZRTFUControl::taskChannels(u"t", channels));
    const nQXZRTFU::tSetting* kept = channels[0].settings.find(nQXZRTFU::kChannelScaleName);
    EXPECT_EQ(kept->desired, nQXZRTFU::tSettingValue(std::u16string(u"Scale1")));
    EXPECT_EQ(kept->state, 1);
    ASSERT_TRUE(nQXZRTFUControl::setChannelSetting(u"t", u"Dev1/ai0", nQXZRTFU::kChannelScaleName,
                                                   std::u16string(u"Scale2")));
    EXPECT_EQ(std::u16string(scale->desiredValue.data(), scale->desiredValue.size()), u"Scale2");

    // What creation checked only creation changes; the rest waits while the task runs.
    EXPECT_EQ(setF64AttributeValue(*cast<tF64Attribute>(channel(nQXZRTFU::kChannelMax)),
                                   kStateRequested, 5.0, status),
              0u);
    EXPECT_EQ(codeOf(status), kLocked);
    configure(1000, 100);
    ASSERT_EQ(control(nQXVUNA100::kActionStart), 0);
    EXPECT_EQ(setScaleNameAttributeValue(*scale, tString(u"Scale3"), status), 0u);
    EXPECT_EQ(codeOf(status), kLocked);
}

// A rolled-back channel takes its owner along, and its device's owner once no channel of the
// task is on that device: a channel made again under its name owns its own settings.
TEST_F(DefaultAttributes, ARolledBackChannelLeavesNoOwnerBehind)
{
    ASSERT_EQ(addVoltage(u"Dev1/ai0", u"kept", 1), 0);
    nQXZRTFUControl::failCall("MAPICreateAIVoltageChan", {-200300, nQXZRTFUControl::tWhen::afterWork});
    ASSERT_EQ(addVoltage(u"Dev1/ai1, Dev2/ai0", u"again, gone", 10), -200300);
    tStatus2 status;
    nQXVUNA100::MAPIRollbackFailedChannelCreations(task, nQXZRTS100::tString(), status);
    ASSERT_EQ(codeOf(status), 0);

    // Only the kept channel and its device own attributes.
    EXPECT_EQ(channelAttributes(nQXZRTFU::kChannelMax, {}).size(), 1u);
    nQXVUNA100::tAttributeVector devices;
    nQXVUNA100::getDeviceAttributePtrVtr(*task, nQXZRTFU::kDeviceSerialNumber, devices, status);
    ASSERT_EQ(codeOf(status), 0);
    EXPECT_EQ(devices.size(), 1u);

    // The name made again on another channel and range: its creation's values, a default of
    // its own physical channel, and a set that reaches the channel.
    ASSERT_EQ(addVoltage(u"Dev1/ai2", u"again", 0.2), 0);
    const auto again = [&](uint32_t id) {
        const std::vector<iAttribute*> found = channelAttributes(id, {u"again"});
        EXPECT_EQ(found.size(), 1u) << id;
        return found.size() == 1 ? found.front() : nullptr;
    };
    const auto* max = cast<tF64Attribute>(again(nQXZRTFU::kChannelMax));
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->actualValue, 0.2);
    const auto* number = cast<tU32Attribute>(again(nQXZRTFU::kChannelNumber));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->actualValue, 2u);
    auto* scale = cast<tScaleNameAttribute>(again(nQXZRTFU::kChannelScaleName));
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(setScaleNameAttributeValue(*scale, tString(u"Scale1"), status), 1u);
    EXPECT_EQ(codeOf(status), 0);
    std::vector<nQXZRTFU::tChannel> channels;
    ASSERT_TRUE(nQXZRTFUControl::taskChannels(u"t", channels));
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[1].settings.find(nQXZRTFU::kChannelScaleName)->desired,
              nQXZRTFU::tSettingValue(std::u16string(u"Scale1")));
}

TEST_F(DefaultAttributes, ATaskARollbackLeavesWithoutChannelsTakesTheSideItsNextChannelTakes)
{
    nQXZRTFUControl::failCall("MAPICreateAIVoltageChan", {-200300, nQXZRTFUControl::tWhen::afterWork});
    ASSERT_EQ(addVoltage(u"Dev1/ai0", u"", 1), -200300);
    tStatus2 status;
    nQXVUNA100::MAPIRollbackFailedChannelCreations(task, nQXZRTS100::tString(), status);
    ASSERT_EQ(codeOf(status), 0);
    EXPECT_EQ(reader<tF64Attribute>(4644, kNoReaderOrWriter), nullptr);

    addChannel(true);
    expectFresh(writer<tF64Attribute>(5217), 10.0);
    EXPECT_EQ(reader<tF64Attribute>(4644, kNoReaderOrWriter), nullptr);
}
}
