// Saved tasks and task strings of the simulation with timing and triggers: round trips of
// every timing type and trigger, version-1 texts, and texts that are damaged, not exactly as
// written, or hold settings that configuring would refuse.
#include "simulatedTaskFixture.h"
#include "validTimingCalls.h"

#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskStorage.h"
#include "qxzrtfu/timingSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
using namespace nQXVUNA100;
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;

// Adds the two directions of a round trip to the timing fixture: text() writes the fixture's task,
// createFrom() builds a task from a text, and settingsOf() flattens a task's settings into a list.
// Tests can then compare a reloaded task both by its settings and by the text it writes again.
class SavedTiming : public SimulatedTiming
{
protected:
    // The task string of the task `t`.
    std::u16string text()
    {
        // This works on the fixture's `task`, so a test that recreates the task has to store the
        // new pointer there before calling it again.
        tStatus2 status;
        tString result;
        nQXDUX100::tURL url(nQXZRTS100::tWideString(u"file:///x"), status);
        MAPISaveTaskToString(url, task, tString(), nQXDUX100::tURL::kSimulationText, result,
                             status);
        EXPECT_EQ(codeOf(status), 0);
        // The copy uses the explicit size and not a terminator, so the comparison covers the full
        // string.
        return std::u16string(result.data(), result.size());
    }
    // The code of creating a task from `text`; the task made is destroyed again.
    static int32_t createFrom(const std::u16string& text, tTask** made = nullptr)
    {
        // A task that was created stays alive and keeps its name until it is destroyed or the
        // simulation is reset. A second text with the same name then gives -200089, so callers
        // reusing a name must clear it first.
        tStatus2 status;
        tTask* created = nullptr;
        MAPICreateTaskFromString(&created, tString(text.c_str()), nQXDUX100::tURL::kSimulationText,
                                 tString(), nullptr, tCreateTaskFlag(0), status);
        const int32_t code = codeOf(status);
        // After a refusal that sets no task the caller receives null, since `created` starts that
        // way.
        if (made != nullptr) *made = created;
        return code;
    }
    // Every setting's desired value and state, in identifier order.
    static std::vector<std::pair<nQXZRTFU::tSettingValue, int32_t>> settingsOf(const char16_t* name)
    {
        std::vector<std::pair<nQXZRTFU::tSettingValue, int32_t>> all;
        // Identifiers the task does not know are skipped, so the result has no gaps and no
        // identifiers, and two lists can be compared only position by position. The bound has to
        // stay above the highest identifier in use, or settings beyond it would silently drop out
        // of the comparison.
        for (uint32_t id = 0; id < 13000; ++id)
        {
            nQXZRTFU::tSetting s;
            if (nQXZRTFUControl::taskSetting(name, id, s)) all.push_back({s.desired, s.state});
        }
        return all;
    }
};

TEST_F(SavedTiming, EveryTimingTypeAndTriggerComesBackFromATaskString)
{
    for (const validTiming::tCall& c : validTiming::calls())
    {
        // This clears the fixture's task and whatever the previous round left, so each call
        // configures a fresh task named t and settings of one timing type cannot carry over into
        // the next.
        nQXZRTFUControl::reset();
        task = create(u"t");
        tStatus2 status;
        c.call(task, status);
        ASSERT_EQ(codeOf(status), 0) << c.operation;
        // Settings and text are both taken before the task is destroyed, as settingsOf() looks the
        // task up by name.
        const auto settings = settingsOf(u"t");
        const std::u16string saved = text();
        // The text carries the name t, so the original must be gone before createFrom() or the
        // name would be refused as taken.
        MAPIDestroyTask(task, nullptr, status);
        tTask* again = nullptr;
        ASSERT_EQ(createFrom(saved, &again), 0) << c.operation;
        // text() at the end of the round has to write the reloaded task.
        task = again;
        // The values come back as they were asked for; a disabled trigger's states do not
        // survive, as nothing of it is saved.
        const auto loaded = settingsOf(u"t");
        // The loop below indexes both lists with the same counter, so a difference in length must
        // stop the test here.
        ASSERT_EQ(loaded.size(), settings.size());
        for (std::size_t i = 0; i < loaded.size(); ++i)
        {
            EXPECT_EQ(loaded[i].first, settings[i].first) << c.operation << " " << i;
            if (settings[i].second != nQXZRTFU::kStateReset)
            {
                EXPECT_EQ(loaded[i].second, settings[i].second) << c.operation << " " << i;
            }
        }
        EXPECT_EQ(text(), saved) << c.operation;  // and the text is written the same again
    }
}

TEST_F(SavedTiming, ASavedTaskKeepsItsTimingAndBothTriggers)
{
    const auto folder = std::filesystem::path(QX_BINARY_DIR) / "testStorage" / "savedTiming";
    std::filesystem::remove_all(folder);
    nQXZRTFUControl::setStorageFolder(folder.string());
    tStatus2 status;
    // This puts one timing operation, one start trigger and one reference trigger on the same
    // task, in the order of the list. A name that is no longer in the list would be skipped
    // without a failure, so these strings have to follow any renaming there.
    for (const validTiming::tCall& c : validTiming::calls())
        if (c.operation == std::string("MAPICfgPipelinedSampClkTiming") ||
            c.operation == std::string("MAPICfgAnlgMultiEdgeStartTrig") ||
            c.operation == std::string("MAPICfgDigPatternRefTrig"))
            c.call(task, status);
    ASSERT_EQ(codeOf(status), 0);
    const auto settings = settingsOf(u"t");
    // Saving under another name lets the loaded task live beside t, so nothing needs to be
    // destroyed before the load.
    MAPISaveTask(task, tString(u"kept"), tString(u"me"), 0, 0, 0, 0, status);
    ASSERT_EQ(codeOf(status), 0);
    tTask* loaded = nullptr;
    MAPILoadTask(&loaded, tString(u"kept"), status);
    ASSERT_EQ(codeOf(status), 0);
    // States are compared here as well as values, without the exception the task string test makes
    // for reset states.
    EXPECT_EQ(settingsOf(u"kept"), settings);
    std::filesystem::remove_all(folder);
}

// Version 5 gave ten trigger settings the identifiers they had before they moved off the
// observable timing attributes: such a text loads each at its identifier of now, leaves the
// observable attributes under the former ones untouched, and is written again as version 6.
TEST_F(SavedTiming, AVersionFiveTextLoadsTheMovedTriggerSettingsWhereTheyAreNow)
{
    // If the file cannot be opened, the text is empty and the creation below fails, so a wrong
    // path does not pass unnoticed.
    std::ifstream file(QX_SOURCE_DIR "/tests/fuzz/savedTasks/version5-triggers.task");
    const std::string saved{std::istreambuf_iterator<char>(file), {}};
    // Widening char by char is right only while the file is pure ASCII.
    const std::u16string v5(saved.begin(), saved.end());
    tTask* loaded = nullptr;
    ASSERT_EQ(createFrom(v5, &loaded), 0);
    using nQXZRTFU::kReferenceTrigger;
    using nQXZRTFU::kStartTrigger;
    // Each row pairs the identifier written in the version 5 text with the one the value must be
    // found under now. The values carry their exact type, for example uint32_t for the pretrigger
    // samples but int32_t for the edges.
    const struct
    {
        uint32_t former;
        uint32_t now;
        nQXZRTFU::tSettingValue desired;
    } moved[] = {
        {4968, kStartTrigger.time, tKQTimeAbsolute{0x8000000000000000u, 3849638400}},
        {4969, kStartTrigger.timescale, int32_t{14152}},
        {4976, kStartTrigger.slopes, std::vector<int32_t>{14112}},
        {4979, kReferenceTrigger.type, int32_t{10402}},
        {4981, kReferenceTrigger.edge, int32_t{14101}},
        {4982, kReferenceTrigger.slope, int32_t{14112}},
        {5011, kReferenceTrigger.slopes, std::vector<int32_t>{14111, 14111, 14112}},
        {5013, kReferenceTrigger.levels, std::vector<double>{1, 1, 2}},
        {5014, kReferenceTrigger.time, tKQTimeAbsolute{0, 3849638401}},
        {5016, kReferenceTrigger.pretriggerSamples, uint32_t{5}},
    };
    for (const auto& m : moved)
    {
        // A failure in any row is reported with the former identifier, which is the one to search
        // for in the file.
        SCOPED_TRACE(m.former);
        EXPECT_EQ(setting(m.now, u"triggers").desired, m.desired);
        EXPECT_EQ(setting(m.now, u"triggers").state, nQXZRTFU::kStateSet);
        // Without this check a load that filled both identifiers would pass.
        EXPECT_EQ(setting(m.former, u"triggers").state, nQXZRTFU::kStateUntouched);
    }
    tStatus2 status;
    tString result;
    nQXDUX100::tURL url(nQXZRTS100::tWideString(u"file:///x"), status);
    MAPISaveTaskToString(url, loaded, tString(), nQXDUX100::tURL::kSimulationText, result, status);
    const std::u16string again(result.data(), result.size());
    // rfind with position 0 can match only at the very start, so this tests that the text begins
    // with the version line.
    EXPECT_EQ(again.rfind(u"qxzrtfu-task 6\n", 0), 0u);
    // 9223372036854775808 is 0x8000000000000000 in decimal, so this is the start trigger's time
    // from the first row, written under its identifier of now.
    EXPECT_NE(again.find(u"\nattribute 5124 1 9223372036854775808 3849638400\n"), std::u16string::npos);
    MAPIDestroyTask(loaded, nullptr, status);

    // Version 5 had none of the identifiers of now, and version 6 reads the former ones as
    // the observable attributes they are.
    std::u16string now = v5;
    // "attribute 5016 " is 15 characters long, so only the identifier changes and its value stays.
    // If the file lost that line, find would return npos and replace would throw.
    now.replace(now.find(u"attribute 5016 "), 15, u"attribute 5159 ");
    std::u16string six = v5;
    // The first 14 characters are the version line without its newline; the body keeps the former
    // identifiers.
    six.replace(0, 14, u"qxzrtfu-task 6");
    // The fixture's own task is still alive, so the refusals are checked against this count and
    // not against 0.
    const int live = nQXZRTFUControl::liveTasks();
    for (const std::u16string& damaged : {now, six})
    {
        EXPECT_EQ(createFrom(damaged), -209010);
        EXPECT_EQ(nQXZRTFUControl::liveTasks(), live);
    }
}

TEST_F(SavedTiming, AVersionOneTextStillLoadsAsSampleClockTiming)
{
    tTask* loaded = nullptr;
    ASSERT_EQ(createFrom(u"qxzrtfu-task 1\nname old\nkind measurement\ntiming continuous 250 7\n"
                         u"logging 0 0 % %\nsaved % 0 0 0 0\nend\n",
                         &loaded),
              0);
    // The version 1 text does not name a timing type: its timing line holds only the acquisition,
    // the rate 250 and the 7 samples, so sample clock timing has to be filled in by the loader.
    EXPECT_EQ(setting(nQXZRTFU::kSettingTimingType, u"old").actual,
              nQXZRTFU::tSettingValue(int32_t{QXZRTFU_TIMING_SAMPLE_CLOCK}));
    EXPECT_EQ(setting(nQXZRTFU::kSettingAcquisitionType, u"old").actual,
              nQXZRTFU::tSettingValue(int32_t{QXZRTFU_ACQUISITION_CONTINUOUS}));
    EXPECT_EQ(setting(nQXZRTFU::kSettingSampleClockRate, u"old").desired,
              nQXZRTFU::tSettingValue(250.0));
    EXPECT_EQ(setting(nQXZRTFU::kSettingSamplesPerChannel, u"old").desired,
              nQXZRTFU::tSettingValue(uint64_t{7}));
    EXPECT_EQ(createFrom(u"qxzrtfu-task 1\nname od\nkind measurement\ntiming onDemand 0 0\n"
                         u"logging 0 0 % %\nsaved % 0 0 0 0\nend\n"),
              0);
    // On-demand in version 1 must leave the timing type untouched, not set it to some value. The
    // name differs from the first text because that task is still alive.
    EXPECT_EQ(setting(nQXZRTFU::kSettingTimingType, u"od").state, nQXZRTFU::kStateUntouched);
}

TEST_F(SavedTiming, OnlyTheWrittenFormLoadsAndItsSettingsAreCheckedAsConfiguringChecksThem)
{
    // The lambdas below fill only the varying parts into a complete text, so a refusal is down to
    // the part given.
    const std::u16string head = u"qxzrtfu-task 2\nname b\nkind measurement\n";
    const std::u16string tail = u"logging 0 0 % %\nsaved % 0 0 0 0\nend\n";
    auto v2 = [&](const std::u16string& timing, const std::u16string& start,
                  const std::u16string& reference) {
        return head + u"timing " + timing + u"\nstartTrigger " + start + u"\nreferenceTrigger " +
               reference + u"\n" + tail;
    };
    auto v1 = [](const std::u16string& timing, const std::u16string& logging,
                 const std::u16string& saved) {
        return u"qxzrtfu-task 1\nname b\nkind measurement\ntiming " + timing + u"\nlogging " +
               logging + u"\nsaved " + saved + u"\nend\n";
    };
    // Two channels, Dev1/ai0:1, come with two slopes and two levels, and each list is preceded by
    // its count: 2 14111 14112, then 2 0.5 -0. The 5 at the end is a separate field. A level may
    // be -0, while in the integer fields of the cases below -0 is refused.
    const std::u16string good = v2(u"sampleClock % 1000 14101 14001 10",
                                   u"digitalEdge /Dev1/trig0 14101",
                                   u"analogMultiEdge Dev1/ai0:1 2 14111 14112 2 0.5 -0 5");
    ASSERT_EQ(createFrom(good), 0);
    // The task from `good` still holds the name b, so this code means the text itself was read and
    // only the name stood in the way.
    ASSERT_EQ(createFrom(v1(u"finite 1000 10", u"0 0 % %", u"% 0 0 0 0")), -200089);  // loads
    // With b still alive the well-formed cases could be refused for their name, and the live count
    // of 0 in the loop could not hold.
    nQXZRTFUControl::reset();
    // Two groups of codes are kept apart. -209010 stands for a text that is not in the written
    // form, even when its meaning is clear: 1e3 is refused where 1000 is written, and %0041 where
    // a plain A would be. The other codes come from the checks of configuring, so nan is read as a
    // rate and then refused with -200011.
    const struct
    {
        std::u16string text;
        int32_t code;
    } cases[] = {
        // Damaged, or not exactly as written.
        {v2(u"sampleClock % 1000 14101 14001", u"none", u"none"), -209010},       // a field short
        {v2(u"sampleClock % 1000 14101 14001 10 1", u"none", u"none"), -209010},  // one too many
        {v2(u"sampleClock % 0x10 14101 14001 10", u"none", u"none"), -209010},
        {v2(u"sampleClock % 1e3 14101 14001 10", u"none", u"none"), -209010},
        {v2(u"sampleClock % 1000 014101 14001 10", u"none", u"none"), -209010},
        {v2(u"sampleClock % 1000 +14101 14001 10", u"none", u"none"), -209010},
        {v2(u"sampleClock %0041 1000 14101 14001 10", u"none", u"none"), -209010},
        {v2(u"onDemand", u"time 1 -0 14151", u"none"), -209010},
        {v2(u"onDemand", u"digitalEdge /Dev1/trig0 14101", u"digitalEdge /Dev1/trig0 14101"), -209010},
        {v2(u"onDemand", u"none", u"time 1 2 14151"), -209010},  // no time reference trigger
        {v2(u"onDemand", u"digitalPattern 99 a 0 14161", u"none"), -209010},  // count too large
        {v2(u"onDemand x", u"none", u"none"), -209010},
        {v2(u"robot", u"none", u"none"), -209010},
        {v1(u"finite 0x10 10", u"0 0 % %", u"% 0 0 0 0"), -209010},
        {v1(u"finite 1000 10", u"-0 0 % %", u"% 0 0 0 0"), -209010},
        {v1(u"finite 1000 10", u"0 0 % %", u"% 01 0 0 0"), -209010},
        {v1(u"finite 1000 10", u"0 0 a%0000b %", u"% 0 0 0 0"), -209010},  // NUL in the path
        // Written correctly, but what configuring refuses.
        {v1(u"finite -1 10", u"0 0 % %", u"% 0 0 0 0"), -200011},
        {v2(u"sampleClock % nan 14101 14001 10", u"none", u"none"), -200011},
        {v2(u"sampleClock Dev1/ai0 1000 14101 14001 10", u"none", u"none"), -200014},
        {v2(u"handshake 1 10", u"none", u"none"), -200010},
        {v2(u"onDemand", u"digitalPattern 1 Dev1/port0/line0:1 1 14161", u"none"), -200016},
        {v2(u"onDemand", u"none", u"analogMultiEdge Dev1/ai0:1 1 14111 1 0.5 5"), -200015},
        {v2(u"onDemand", u"analogEdge Dev7/ai0 14111 1", u"none"), -200012},
        {v2(u"sampleClock %0000 1000 14101 14001 10", u"none", u"none"), -200012},
    };
    for (const auto& c : cases)
    {
        // The first 39 characters are the same in the texts but for the version digit, so the
        // message starts at 42, inside the word timing, and shows the part that differs.
        EXPECT_EQ(createFrom(c.text), c.code) << std::string(c.text.begin() + 42, c.text.end());
        EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
    }
}

TEST_F(SavedTiming, ALoggingPathWithANulIsRefused)
{
    tStatus2 status;
    // The explicit length 3 carries the NUL into the string; built from the pointer alone it would
    // end after a.
    MAPIConfigureLogging(task, tString(u"a\0b", 3), nQXZRTA100::tLoggingMode(0), tString(),
                         nQXZRTA100::tLoggingOperation(0), status);
    EXPECT_EQ(codeOf(status), -209013);
    // Logging is configured properly first, so the refusal of the new file below is about its
    // name.
    MAPIConfigureLogging(task, tString(u"a.log"), nQXZRTA100::tLoggingMode(0), tString(),
                         nQXZRTA100::tLoggingOperation(0), status);
    ASSERT_EQ(codeOf(status), 0);
    // Here the NUL is the last character, which must be refused as well and not dropped as a
    // terminator.
    MAPIStartNewFile(task, tString(u"b\0", 2), status);
    EXPECT_EQ(codeOf(status), -209013);
}
}
