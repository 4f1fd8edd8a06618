// A whole task through the library's exports only, as a host builds it: channels of two
// devices with cold-junction parameters and a custom attribute, timing and a trigger, a run,
// then saved, destroyed, loaded back by its name and compared as text.
#include "host/hostItemAdder.h"
#include "host/hostStatusRecord.h"
#include "host/hostStringObject.h"

#include "qxzertaQOR.h"
#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/channelControl.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/taskSimulationControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
using qxhost::HostStatusRecord;
using Names = std::vector<std::u16string>;

constexpr uint32_t kStart = 0, kStop = 1;

// Saves the task through the export into a local recorder and returns the recorded text. The
// caller's status is passed straight on and not checked here, so a failed save shows only when the
// caller looks at the status.
std::string savedText(qxzertaQOR_Task* task, qxerr_Status* status)
{
    qxhost::RecordingStringObject text;
    qxzertaQOR_saveTaskToString(task, "", "", 0, text.get(), status);
    return text.text();
}

// Reads the names from the simulation instead of through an export, in the order the simulation
// lists them. An unknown task is a non-fatal failure here and gives an empty list, so the caller's
// comparison fails as well.
Names channelNames(const std::u16string& task)
{
    std::vector<nQXZRTFU::tChannel> channels;
    EXPECT_TRUE(nQXZRTFUControl::taskChannels(task, channels));
    Names names;
    for (const auto& channel : channels) names.push_back(channel.name);
    return names;
}

TEST(EndToEnd, ATaskRunsIsSavedLoadedBackAsItWasAndLeavesNothingBehind)
{
    nQXZRTFUControl::reset();
    // The finite run below then finishes without waiting in real time.
    nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::neverSleeps);
    const auto folder = std::filesystem::path(QX_BINARY_DIR) / "testStorage" / "endToEnd";
    // Removes what an earlier run left before the folder is set as storage, so the load further
    // down can find only the task this run saved.
    std::filesystem::remove_all(folder);
    nQXZRTFUControl::setStorageFolder(folder.string());
    // The baseline for the leak check at the end, taken before the context exists so that the
    // context's own blocks count too.
    const int64_t blocksBefore = nQXQORUControl::liveBlocks();

    HostStatusRecord status;  // one record for the whole run: the first failure stays in it
    qxzertaQOR_Context* context = qxzertaQOR_createContext("end to end", status);
    qxzertaQOR_Task* task = qxzertaQOR_createTask(context, "whole task", "", "", 0, status);
    qxhost::RecordingItemAdder<const char*> voltages, thermocouple;
    // One call makes four channels: the range 0:3 with an empty name gives Dev1/ai0 to Dev1/ai3,
    // each named after its physical channel, as the expected list shows.
    qxzertaQOR_createAIVoltageChannel(task, "Dev1/ai0:3", "", 10083, -10, 10, 10348, "",
                                      voltages.get(), status);
    qxzertaQOR_createAIThrmcplChannel(task, "Dev2/ai0", "junction", 0, 100, 10143, 10072, 10200,
                                      25, "", thermocouple.get(), status);
    const char* const thermocouples[] = {"junction"};
    const ArrayViewString junction = {thermocouples, 1};
    // Applies to the channel by its given name, junction, not by Dev2/ai0. The source Dev2/ai7 is
    // looked for again in the saved text.
    qxzertaQOR_setCJCParameters(task, &junction, 10202, "Dev2/ai7", status);
    // The letter case differs from the created names on purpose: dev1/ai0, DEV1/AI2 and Junction
    // must still find their channels.
    const char* const everyChannel[] = {"dev1/ai0", "Dev1/ai1", "DEV1/AI2", "Dev1/ai3", "Junction"};
    const ArrayViewString all = {everyChannel, 5};
    qxzertaQOR_setCustomWaveformAttributeF64(task, &all, "gain", 2.5, status);
    // A finite acquisition of 100 samples ends by itself, which the wait after the start relies
    // on.
    qxzertaQOR_configureSampleClockTiming(task, "", 1000, QXZRTFU_EDGE_RISING,
                                          QXZRTFU_ACQUISITION_FINITE, 100, status);
    qxzertaQOR_configureDigitalEdgeStartTrigger(task, "/Dev1/trig0", QXZRTFU_EDGE_RISING, status);
    uint8_t changed = 0;
    qxzertaQOR_controlTask(task, kStart, &changed, status);
    qxzertaQOR_waitUntilTaskDone(task, 10, status);
    EXPECT_EQ(qxzertaQOR_isTaskDone(task, status), 1);
    qxzertaQOR_controlTask(task, kStop, &changed, status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    const Names created = {u"Dev1/ai0", u"Dev1/ai1", u"Dev1/ai2", u"Dev1/ai3", u"junction"};
    EXPECT_EQ(channelNames(u"whole task"), created);

    // Taken while the first task still exists; it is the reference for the text of the loaded one.
    const std::string before = savedText(task, status);
    // Must come before the destroy, since loading by name reads what this call stored.
    qxzertaQOR_saveTask(task, "", "end to end", 1, 0, 0, 0, status);
    qxzertaQOR_destroyTask(task, status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    // With no live task left, the load below cannot be answered by the old task of the same name.
    EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);

    qxzertaQOR_Task* loaded = qxzertaQOR_loadTask(context, "whole task", status);
    const std::string after = savedText(loaded, status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(after, before);
    // Equal texts would also result if both saves lost the same setting, so the custom attribute
    // and the cold-junction source are looked for by themselves.
    EXPECT_NE(before.find("custom f64 gain 2.5\n"), std::string::npos) << before;
    EXPECT_NE(before.find("setting 4148 Dev2/ai7\n"), std::string::npos) << before;
    EXPECT_EQ(channelNames(u"whole task"), created);

    // The task goes before the context it was made in, and both before the counts of live tasks
    // and blocks are compared.
    qxzertaQOR_destroyTask(loaded, status);
    qxzertaQOR_destroyContext(context, status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
    EXPECT_EQ(nQXQORUControl::liveBlocks(), blocksBefore);
    nQXZRTFUControl::reset();
    std::filesystem::remove_all(folder);
}
}
