// Sensor descriptions in the simulation: an input without one, or with one of another sensor
// kind, refused naming the physical channel; Dev2's built-in ones and those the test control
// sets giving the left-out values to the channel's settings, carried through the task string.
#include "simulatedTaskFixture.h"
#include "taskStrings.h"

#include "qxzrtfu/channelControl.h"
#include "qxzrtfu/channelCreation.h"
#include "qxzrtfu/channelErrors.h"
#include "qxzrtfu/channelValues.h"
#include "qxzrtfu/sensorDescriptionControl.h"
#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskStorage.h"
#include "qxzrtfu/tGenericStatusDescription.h"
#include "qxzrtfu/simulationValues.h"

namespace
{
using namespace nQXVUNA100;
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;
using nQXZRTFU::tSettingValue;

using SensorDescriptions = SimulatedTiming;

// Gives the physical channel that an error names. It is empty when the status has no description,
// one of another type, or one without that entry, so a missing name fails a comparison and does
// not crash the test.
std::u16string physicalOf(const tStatus2& status)
{
    const auto* description =
        dynamic_cast<const nQXKWEN100::tGenericStatusDescription*>(status.getDescription());
    const tString* text = description == nullptr ? nullptr : description->get(nQXZRTFU::kUsagePhysicalChannel);
    return text == nullptr ? std::u16string() : std::u16string(text->data(), text->size());
}

// This and the next two helpers share one signature, so that the case table can hold them as
// function pointers. The 0.004 is the excitation value that a later test expects in the channel;
// no sensitivity is passed, as that comes from the description.
void accelerometer(tTask* task, const char16_t* physical, tStringList& names, tStatus2& status)
{
    MAPICreateTEDSAIAccelChan(task, tString(physical), tString(), tTerminalConfiguration(QXZRTFU_TERMINAL_DEFAULT), -50, 50,
                              tAccelUnits(0), tExcitationSource(0), 0.004, tString(), names, status);
}

void thermocouple(tTask* task, const char16_t* physical, tStringList& names, tStatus2& status)
{
    MAPICreateTEDSAIThrmcplChan(task, tString(physical), tString(), 0, 100, tTemperatureUnits(0),
                                tCJCSource(0), 25, tString(), names, status);
}

// Its description gives the same settings as an accelerometer's.
void forceSensor(tTask* task, const char16_t* physical, tStringList& names, tStatus2& status)
{
    // As the settings are the same, just the sensor kind can tell the two descriptions apart. The
    // case that uses this on Dev2/ai5 fails if the kind is not compared.
    MAPICreateTEDSAIForceIEPEChan(task, tString(physical), tString(), tTerminalConfiguration(QXZRTFU_TERMINAL_DEFAULT), -50,
                                  50, tForceUnits(0), tExcitationSource(0), 0.004, tString(), names,
                                  status);
}

TEST_F(SensorDescriptions, AnInputWithoutOneOrWithAnotherKindIsRefusedByName)
{
    // The name is matched without regard to case and with a leading slash. The second call gives
    // false because the description is already gone.
    EXPECT_TRUE(nQXZRTFUControl::clearSensorDescription(u"/DEV2/ai7"));
    EXPECT_FALSE(nQXZRTFUControl::clearSensorDescription(u"Dev2/ai7"));
    // An analog output takes no description, not even a well-formed one.
    EXPECT_FALSE(nQXZRTFUControl::setSensorDescription(
        u"Dev1/ao0", nQXZRTFUControl::builtInSensorDescription(QXZRTFU_MEASUREMENT_VOLTAGE)));
    nQXZRTFUControl::tSensorDescription lacking =
        nQXZRTFUControl::builtInSensorDescription(QXZRTFU_MEASUREMENT_ACCELERATION);
    // Leaves one of the two values of the accelerometer's description. The kind still matches, so
    // the refusal of Dev2/ai2 is due to the missing value.
    lacking.values.pop_back();
    ASSERT_TRUE(nQXZRTFUControl::setSensorDescription(u"Dev2/ai2", lacking));
    const struct
    {
        const char* label;
        void (*create)(tTask*, const char16_t*, tStringList&, tStatus2&);
        const char16_t* physical;
        int32_t code;
    } cases[] = {
        {"an input without a description", accelerometer, u"Dev2/ai0", nQXZRTFU::kErrorNoSensorDescription},
        {"a description cleared", accelerometer, u"Dev2/ai7", nQXZRTFU::kErrorNoSensorDescription},
        {"a thermocouple's description", accelerometer, u"Dev2/ai4", nQXZRTFU::kErrorSensorKindMismatch},
        {"an accelerometer's description", thermocouple, u"Dev2/ai5", nQXZRTFU::kErrorSensorKindMismatch},
        {"an accelerometer's description for a force sensor", forceSensor, u"Dev2/ai5", nQXZRTFU::kErrorSensorKindMismatch},
        {"a description lacking a value", accelerometer, u"Dev2/ai2", nQXZRTFU::kErrorSensorKindMismatch},
        {"the second of two inputs", accelerometer, u"Dev2/ai5:6", nQXZRTFU::kErrorSensorKindMismatch},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        tStatus2 status;
        tStringList names;
        c.create(task, c.physical, names, status);
        // For a range, the error names the input at fault and not the text passed in: Dev2/ai5 has
        // a fitting description, so Dev2/ai5:6 fails on ai6.
        EXPECT_EQ(physicalOf(status), c.physical == std::u16string(u"Dev2/ai5:6") ? u"Dev2/ai6" : c.physical);
        EXPECT_EQ(codeOf(status), c.code);
        EXPECT_TRUE(names.empty());
    }
    std::vector<nQXZRTFU::tChannel> channels;
    ASSERT_TRUE(nQXZRTFUControl::taskChannels(u"t", channels));
    // The cases share one task, so this covers them together. It also shows that a range is
    // refused as a whole: ai5 was not added before ai6 failed.
    EXPECT_TRUE(channels.empty());
}

TEST_F(SensorDescriptions, TheLeftOutValuesComeFromTheDescriptionAndSurviveTheTaskString)
{
    nQXZRTFUControl::tSensorDescription own =
        nQXZRTFUControl::builtInSensorDescription(QXZRTFU_MEASUREMENT_ACCELERATION);
    // Checked before values[0] is written, as the index would otherwise be out of range.
    ASSERT_EQ(own.values.size(), 2u);
    own.values[0].second = 42.5;  // the sensitivity
    // The different case shows that setting a description matches names as clearing does. The
    // channel is created below as Dev2/ai1.
    ASSERT_TRUE(nQXZRTFUControl::setSensorDescription(u"dev2/AI1", own));
    tStatus2 status;
    tStringList names;
    // The order of these two calls fixes the indexes below: before[0] is ai5 with the built-in
    // 100.0, and before[1] is ai1 with 42.5. Two different values show that the description set
    // for ai1 did not reach ai5.
    accelerometer(task, u"Dev2/ai5", names, status);
    accelerometer(task, u"Dev2/ai1", names, status);
    ASSERT_EQ(codeOf(status), 0);
    std::vector<nQXZRTFU::tChannel> before;
    ASSERT_TRUE(nQXZRTFUControl::taskChannels(u"t", before));
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before[0].settings.find(nQXZRTFU::kChannelSensitivity)->actual, tSettingValue(100.0));
    EXPECT_EQ(before[1].settings.find(nQXZRTFU::kChannelSensitivity)->actual, tSettingValue(42.5));
    EXPECT_EQ(before[1].settings.find(nQXZRTFU::kChannelExcitationValue)->actual, tSettingValue(0.004));

    int32_t code = 0;
    const std::string text = savedTaskText(task, code);
    ASSERT_EQ(code, 0);
    // Frees the name t for the loaded task, so that taskChannels() below finds that one.
    MAPIDestroyTask(task, nullptr, status);
    ASSERT_NE(taskFromText(text, code), nullptr) << code;
    std::vector<nQXZRTFU::tChannel> after;
    ASSERT_TRUE(nQXZRTFUControl::taskChannels(u"t", after));
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
    {
        ASSERT_EQ(after[i].settings.entries().size(), before[i].settings.entries().size());
        // Entries are compared by position, so the text has to keep their order as well as their
        // values.
        for (std::size_t k = 0; k < after[i].settings.entries().size(); ++k)
            EXPECT_EQ(after[i].settings.entries()[k].actual, before[i].settings.entries()[k].actual);
    }
}

TEST_F(SensorDescriptions, Dev2CarriesDescriptionsForItsBuiltInSensors)
{
    tStatus2 status;
    tStringList names;
    // The three channels are created in the order in which they are indexed below. Dev2/ai7 needs
    // its built-in description, which the first test clears, so each test has to start from the
    // built-in state.
    thermocouple(task, u"Dev2/ai4", names, status);
    MAPICreateTEDSAIForceBridgeChan(task, tString(u"Dev2/ai6"), tString(), 0, 100, tForceUnits(0),
                                    tExcitationSource(0), 2.5, tString(), names, status);
    MAPICreateTEDSAIMicrophoneChan(task, tString(u"Dev2/ai7"), tString(), tTerminalConfiguration(QXZRTFU_TERMINAL_DEFAULT),
                                   tSoundPressureUnits(0), 120, tExcitationSource(0), 0.004,
                                   tString(), names, status);
    ASSERT_EQ(codeOf(status), 0);
    std::vector<nQXZRTFU::tChannel> channels;
    ASSERT_TRUE(nQXZRTFUControl::taskChannels(u"t", channels));
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_NE(channels[0].settings.find(nQXZRTFU::kChannelThermocoupleType), nullptr);
    // 350.0 comes from the description of ai6, as the call passes no resistance. For the other two
    // channels just the presence of the setting is checked.
    EXPECT_EQ(channels[1].settings.find(nQXZRTFU::kChannelNominalBridgeResistance)->actual, tSettingValue(350.0));
    EXPECT_NE(channels[2].settings.find(nQXZRTFU::kChannelSensitivity), nullptr);
}
}
