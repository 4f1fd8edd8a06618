// Saving, loading and task strings in the simulation: round trips, hostile names that must not
// reach outside the storage folder, and damaged files that must be refused cleanly.
#include "qxzrtfu/channelCreation.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskLifecycle.h"
#include "qxzrtfu/taskSimulationControl.h"
#include "qxzrtfu/taskStorage.h"
#include "qxzrtfu/simulationValues.h"
#include "qxtrazu/statusControl.h"
#include "simulation/sampleClockTiming.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace
{
using namespace nQXVUNA100;
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;
namespace fs = std::filesystem;

// The fixture gives each test an empty storage folder of its own and counts the live status
// implementations before and after it, so a status left unreleased fails the test that left it.
// The helpers wrap one framework operation each and hand back its code, releasing the status on
// the way. The tests build a task, put it through a file or a text, destroy the original to free
// its name, and load it again. The damage test writes its files by hand and checks that nothing is
// created from them.
class SavedTask : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes before the count, so that leftovers of an earlier test are not part of
        // the baseline.
        nQXZRTFUControl::reset();
        implementations = nQXTRAZUControl::liveImplementations();
        outer = fs::path(QX_BINARY_DIR) / "testStorage" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an interrupted earlier run may have left under the same test name.
        fs::remove_all(outer);
        // The store lies one level below outer, so a name that climbs out with "../" lands in
        // outer, where a test can find it. The folder is not created here.
        folder = outer / "store";
        nQXZRTFUControl::setStorageFolder(folder.string());
    }
    void TearDown() override
    {
        // Tests may end with loaded tasks still open, so the reset has to come before the count is
        // compared and the folder removed.
        nQXZRTFUControl::reset();
        EXPECT_EQ(nQXTRAZUControl::liveImplementations(), implementations);
        fs::remove_all(outer);
    }

    static int32_t codeOf(tStatus2& status)
    {
        const int32_t code = status.getCode();
        status.releaseImplementation();
        // Clearing the code lets a test hand the same status to its next call; otherwise an
        // expected failure such as -200089 would still be in it when the following call has to
        // report 0.
        status._code = 0;
        return code;
    }

    tTask* watchdog(const char16_t* name)
    {
        tTask* task = nullptr;
        tString inOut(name);
        tStatus2 status;
        CreateWatchdogTimerTask(&task, inOut, tString(u"Dev1"), nullptr, tCreateTaskFlag(4),
                                status);
        // An ASSERT cannot stand in a function that returns a value, so a failure is only recorded
        // and the pointer is returned as it is.
        EXPECT_EQ(codeOf(status), 0);
        return task;
    }
    // With an empty saveAs the file goes under the task's own name, which the tests then load by.
    int32_t save(tTask* task, const char16_t* saveAs, uint32_t overwrite = 0)
    {
        tStatus2 status;
        MAPISaveTask(task, tString(saveAs), tString(u"me"), overwrite, 1, 2, 255, status);
        return codeOf(status);
    }
    int32_t load(const std::u16string& name, tTask*& task)
    {
        tStatus2 status;
        // Cleared first, so that a null pointer after a refused load shows that the load set
        // nothing.
        task = nullptr;
        MAPILoadTask(&task, tString(name.c_str()), status);
        return codeOf(status);
    }
    static void destroy(tTask* task)
    {
        tStatus2 status;
        MAPIDestroyTask(task, nullptr, status);
        EXPECT_EQ(codeOf(status), 0);
    }

    // Reads the requested value, not the one in force. A missing setting fails the test and yields
    // a default value.
    static nQXZRTFU::tSettingValue desired(const std::u16string& task, uint32_t id)
    {
        nQXZRTFU::tSetting setting;
        EXPECT_TRUE(nQXZRTFUControl::taskSetting(task, id, setting));
        return setting.desired;
    }

    int64_t implementations = 0;
    fs::path outer;
    fs::path folder;
};

TEST_F(SavedTask, ASavedTaskLoadsBackWithItsSettingsUnderTheNameAskedFor)
{
    tTask* task = watchdog(u"Keep Me");
    ASSERT_EQ(simulationTiming::configureSampleClock(task, QXZRTFU_ACQUISITION_FINITE, 250.5, 42), 0);
    tStatus2 status;
    // Fields in the saved text are separated by spaces, so the space in the file name and the
    // accented letter in the group show that both survive the writing and reading.
    MAPIConfigureLogging(task, tString(u"log file.tdms"), nQXZRTA100::tLoggingMode(2),
                         tString(u"group\u00E9"), nQXZRTA100::tLoggingOperation(1), status);
    ASSERT_EQ(codeOf(status), 0);
    ASSERT_EQ(save(task, u""), 0);
    EXPECT_EQ(save(task, u""), -209011);      // there already, and no overwrite
    EXPECT_EQ(save(task, u"", 1), 0);         // overwriting asked for
    destroy(task);

    tTask* loaded = nullptr;
    ASSERT_EQ(load(u"KEEP ME", loaded), 0);   // names are compared without letter case
    ASSERT_NE(loaded, nullptr);
    // The loaded task takes the spelling asked for, not the "Keep Me" it was saved under.
    EXPECT_EQ(loaded->name(), u"KEEP ME");
    EXPECT_EQ(loaded->run().kind, tTaskKind::watchdogTimer);
    EXPECT_EQ(desired(u"KEEP ME", nQXZRTFU::kSettingAcquisitionType),
              nQXZRTFU::tSettingValue(int32_t{QXZRTFU_ACQUISITION_FINITE}));
    EXPECT_EQ(desired(u"KEEP ME", nQXZRTFU::kSettingSampleClockRate), nQXZRTFU::tSettingValue(250.5));
    EXPECT_EQ(desired(u"KEEP ME", nQXZRTFU::kSettingSamplesPerChannel),
              nQXZRTFU::tSettingValue(uint64_t{42}));
    EXPECT_EQ(loaded->run().logging.filePath, u"log file.tdms");
    EXPECT_EQ(loaded->run().logging.groupName, u"group\u00E9");
    EXPECT_EQ(loaded->run().logging.mode, 2);

    tTask* missing = nullptr;
    EXPECT_EQ(load(u"never saved", missing), -209009);
    EXPECT_EQ(load(u"", missing), -209013);
    EXPECT_EQ(missing, nullptr);
}

TEST_F(SavedTask, ATaskStringCreatesTheSameTaskAgain)
{
    tTask* task = watchdog(u"stringy");
    ASSERT_EQ(simulationTiming::configureSampleClock(task, QXZRTFU_ACQUISITION_CONTINUOUS, 1e6, 7), 0);
    tStatus2 status;
    tString text;
    {
        // The block ends the life of url, so that the count of live URLs after it can be 0.
        nQXDUX100::tURL url(nQXZRTS100::tWideString(u"file:///x"), status);
        MAPISaveTaskToString(url, task, tString(), nQXDUX100::tURL::kSimulationText, text,
                             status);
        ASSERT_EQ(codeOf(status), 0);
        // The refused save is given the same string, and text must still hold the first result,
        // since the task is created from it below.
        MAPISaveTaskToString(url, task, tString(), nQXDUX100::tURL::tFileFormat(9), text, status);
        EXPECT_EQ(codeOf(status), -209008);
    }
    EXPECT_EQ(nQXZRTFUControl::liveURLs(), 0);
    tTask* again = nullptr;
    MAPICreateTaskFromString(&again, text, nQXDUX100::tURL::kSimulationText, tString(), nullptr,
                             tCreateTaskFlag(4), status);
    EXPECT_EQ(codeOf(status), -200089);  // the original still holds the name
    destroy(task);
    MAPICreateTaskFromString(&again, text, nQXDUX100::tURL::kSimulationText, tString(), nullptr,
                             tCreateTaskFlag(4), status);
    ASSERT_EQ(codeOf(status), 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name(), u"stringy");
    EXPECT_EQ(desired(u"stringy", nQXZRTFU::kSettingSampleClockRate), nQXZRTFU::tSettingValue(1e6));
    EXPECT_EQ(again->run().kind, tTaskKind::watchdogTimer);
}

TEST_F(SavedTask, NoNameReachesOutsideTheStorageFolder)
{
    // Parent steps, separators, a drive prefix, an absolute path, which would replace the folder
    // if simply joined to it, percent sequences and a letter outside ASCII.
    const std::u16string names[] = {u"../x", u"a/b", u"C:\\x", u"..", u"/etc/passwd",
                                    u"x\u0000y", u"%2e%2e", u"\u00C4rger"};
    for (const std::u16string& name : names)
    {
        tTask* task = watchdog(name.c_str());
        ASSERT_NE(task, nullptr);
        ASSERT_EQ(save(task, u""), 0);
        tStatus2 status;
        nQXZRTS100::tStringList created;
        MAPICreateAIVoltageChan(task, tString(u"Dev1/ai0"), tString(u"ai0"),
                                tTerminalConfiguration(QXZRTFU_TERMINAL_DEFAULT), -1, 1, tVoltageUnits(QXZRTFU_UNITS_VOLTS), tString(),
                                created, status);
        // The channel is saved under the same name as the task, so the name reaches the folder by
        // a second operation too.
        MAPISaveChannel(task, tString(u"ai0"), tString(name.c_str()), tString(), 0, 0, 0, 0,
                        status);
        EXPECT_EQ(codeOf(status), 0);
        destroy(task);
        tTask* loaded = nullptr;
        // Loading by the very same name shows that the name was not merely made harmless but can
        // be found again.
        ASSERT_EQ(load(name, loaded), 0);
        destroy(loaded);
    }
    // Everything landed in the folder itself, nothing beside or below it.
    for (const auto& entry : fs::recursive_directory_iterator(outer))
    {
        if (entry.path() == folder) continue;
        EXPECT_EQ(entry.path().parent_path(), folder) << entry.path();
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
    }
    // From the store folder "../x" would resolve to this path.
    EXPECT_FALSE(fs::exists(outer / "x"));
}

TEST_F(SavedTask, ADamagedFileIsRefusedAndCreatesNothing)
{
    // The text with timing `timing`, logging `logging` and saved line `saved`.
    auto text = [](const std::string& name, const std::string& timing,
                   const std::string& logging = "0 0 % %", const std::string& saved = "% 0 0 0 0") {
        // A lone % stands for an empty field. The layout matters to the edits below: the first
        // line without its newline is 14 characters long, and with the name b the text up to the
        // end of the kind line is 38, which is where the two substr calls cut.
        return "qxzrtfu-task 6\nname " + name + "\nkind measurement\ntiming " + timing +
               "\nstartTrigger none\nreferenceTrigger none\nlogging " + logging + "\nsaved " +
               saved + "\nend\n";
    };
    const std::string good = text("broken", "sampleClock % 1000 14101 14001 10");
    // The good text itself loads; every change below must not.
    const std::string damaged[] = {
        "",
        good.substr(0, good.size() - 1),  // last line unfinished
        good.substr(0, good.size() / 2),
        "qxzrtfu-task 5" + good.substr(14),
        good + "more\n",
        text("%", "onDemand"),  // no name
        text("b%ZZ", "onDemand"),
        "qxzrtfu-task 6\nname b\nkind robot" + text("b", "onDemand").substr(38),
        text("b", "sampleClock % 1e999 14101 14001 10"),
        text("b", "sampleClock % 1 14101 14001 99999999999999999999"),
        text("b", "onDemand", "2147483648 0 % %"),
        text("b", "onDemand", "0 0 % %", "% 4294967296 0 0 0"),
        text("b", "onDemand", "0 0  %"),
        std::string("\x00\xff\n", 3),
        std::string(2 << 20, 'x'),  // larger than any saved task
    };
    fs::create_directories(folder);
    auto write = [&](const std::string& text) {
        // Opening truncates the previous text, and the temporary stream closes at the end of the
        // statement, so the load that follows sees the whole file. Binary mode keeps the bytes as
        // given.
        std::ofstream(folder / "broken.task", std::ios::binary) << text;
    };
    write(good);
    tTask* task = nullptr;
    // Shows that the layout is accepted, so the refusals below come from the damage alone.
    ASSERT_EQ(load(u"broken", task), 0);
    destroy(task);
    for (const std::string& text : damaged)
    {
        write(text);
        // The message is cut to 80 characters because one of the texts is 2 MiB long.
        EXPECT_EQ(load(u"broken", task), -209010) << text.substr(0, 80);
        EXPECT_EQ(task, nullptr);
        EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
    }
    // Not a file at all: a folder, and a FIFO that no one writes to.
    fs::remove(folder / "broken.task");
    fs::create_directory(folder / "broken.task");
    EXPECT_EQ(load(u"broken", task), -209010);
    fs::remove(folder / "broken.task");
    // Opening a FIFO for reading normally blocks until a writer comes, so a load that simply
    // opened it would hang here instead of failing.
    ASSERT_EQ(::mkfifo((folder / "broken.task").c_str(), 0600), 0);
    EXPECT_EQ(load(u"broken", task), -209010);

    // A task string is outside input too.
    tStatus2 status;
    // The first line is valid and a character outside ASCII follows it; the code is the same as
    // for a damaged file.
    MAPICreateTaskFromString(&task, tString(u"qxzrtfu-task 6\n\u4E00"),
                             nQXDUX100::tURL::kSimulationText, tString(), nullptr,
                             tCreateTaskFlag(4), status);
    EXPECT_EQ(codeOf(status), -209010);
}
}
