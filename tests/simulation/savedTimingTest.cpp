// Saved tasks and task strings of the simulation with timing and triggers: round trips of
// every timing type and trigger, and of trigger settings set through their records; texts that
// are damaged, not exactly as written, or hold settings that configuring would refuse, and
// tasks whose records hold such settings, which do not save.
#include "simulatedTaskFixture.h"
#include "validTimingCalls.h"

#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskStorage.h"
#include "qxzrtfu/timingSettings.h"
#include "qxzrtfu/triggerOperations.h"
#include "qxzeb/tAttribute.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
using namespace nQXVUNA100;
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;

// Adds to SimulatedTiming the two halves of a round trip, text() and createFrom(), and
// settingsOf() to compare a task before and after it. text() saves the inherited `task`, so a test
// must point `task` at a loaded task before it can save that one.
class SavedTiming : public SimulatedTiming
{
protected:
    // The task string of the task `t`.
    std::u16string text()
    {
        tStatus2 status;
        tString result;
        nQXDUX100::tURL url(nQXZRTS100::tWideString(u"file:///x"), status);
        MAPISaveTaskToString(url, task, tString(), nQXDUX100::tURL::kSimulationText, result,
                             status);
        // EXPECT and not ASSERT, as a gtest ASSERT returns without a value and would not compile
        // in a function that returns a string.
        EXPECT_EQ(codeOf(status), 0);
        return std::u16string(result.data(), result.size());
    }
    // The code of creating a task from `text`; the task made is destroyed again.
    static int32_t createFrom(const std::u16string& text, tTask** made = nullptr)
    {
        tStatus2 status;
        tTask* created = nullptr;
        // The text is passed by c_str(), so it counts up to its first NUL. Cases that need a NUL
        // write it as the escape %0000 instead.
        MAPICreateTaskFromString(&created, tString(text.c_str()), nQXDUX100::tURL::kSimulationText,
                                 tString(), nullptr, tCreateTaskFlag(0), status);
        const int32_t code = codeOf(status);
        if (made != nullptr) *made = created;
        return code;
    }
    // Every setting's desired value and state, in identifier order.
    static std::vector<std::pair<nQXZRTFU::tSettingValue, int32_t>> settingsOf(const char16_t* name)
    {
        // The result holds no identifiers, so two of them compare by position, which needs both
        // tasks to have the same settings. Actual values are left out, and identifiers from 13000
        // on are not asked for.
        std::vector<std::pair<nQXZRTFU::tSettingValue, int32_t>> all;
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
        nQXZRTFUControl::reset();
        task = create(u"t");
        tStatus2 status;
        c.call(task, status);
        ASSERT_EQ(codeOf(status), 0) << c.operation;
        // Taken while the first task exists: settingsOf() looks a task up by name, and the loaded
        // task will have the same name.
        const auto settings = settingsOf(u"t");
        const std::u16string saved = text();
        // The text carries the name t, and loading a name that is in use gives -200089, so the
        // first task has to go before its text is loaded.
        MAPIDestroyTask(task, nullptr, status);
        tTask* again = nullptr;
        ASSERT_EQ(createFrom(saved, &again), 0) << c.operation;
        task = again;
        // The values come back as they were asked for; a disabled trigger's states do not
        // survive, as nothing of it is saved.
        const auto loaded = settingsOf(u"t");
        // ASSERT, as the loop uses one index for both vectors.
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

// Sets the timing object's record of `id`, of class A, as the attribute sets do.
template <class A, class V>
std::function<void(tTask*)> setRecord(uint32_t id, V value)
{
    // The function is kept in a case table and runs after setRecord() has returned, so it copies
    // `id` and `value`. The result of find() is dereferenced at once: the timing object must
    // already have a record for `id`.
    return [=](tTask* task) {
        auto* record = static_cast<A*>(
            task->run().attributes.timingObjects.front().find(id)->attribute->dynamicCast(
                &A::___classID));
        // A null means the record is not of class A. The ASSERT leaves just this lambda; the test
        // itself goes on with the setting unchanged.
        ASSERT_NE(record, nullptr);
        // Written straight into the record, past the checks of a configuring call. That is how an
        // edge of 99 gets in, and why the save has to refuse it.
        record->desiredValue = record->actualValue = value;
        record->state = nQXZEB200::kStateRequested;
    };
}

TEST_F(SavedTiming, ATriggerSettingSetThroughItsRecordSavesOnlyWhereItsTextLoads)
{
    const auto folder = std::filesystem::path(QX_BINARY_DIR) / "testStorage" / "recordTriggers";
    // Clears what an earlier run left if it stopped before the removal at the end.
    std::filesystem::remove_all(folder);
    nQXZRTFUControl::setStorageFolder(folder.string());
    const struct
    {
        const char* label;
        std::function<void(tTask*)> set;
        int32_t code;  // configuring's for what the settings make; 0: the round trip holds
    } cases[] = {
        {"another terminal", setRecord<nQXZEB200::tStringAttribute>(nQXZRTFU::kStartTrigger.source, tString(u"/Dev1/trig1")), 0},
        {"the other edge", setRecord<nQXZEB200::tI32Attribute>(nQXZRTFU::kStartTrigger.edge, int32_t{QXZRTFU_EDGE_FALLING}), 0},
        {"a device that does not exist", setRecord<nQXZEB200::tStringAttribute>(nQXZRTFU::kStartTrigger.source, tString(u"/Dev9/trig0")), -200012},
        {"an edge out of range", setRecord<nQXZEB200::tI32Attribute>(nQXZRTFU::kStartTrigger.edge, int32_t{99}), -200010},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        nQXZRTFUControl::reset();
        // Set again after the reset, so that MAPISaveTask writes below this folder in each case,
        // whatever reset() does with the setting.
        nQXZRTFUControl::setStorageFolder(folder.string());
        task = create(u"t");
        tStatus2 status;
        // A valid trigger comes first, so a case differs from it in one setting. With the edge at
        // 99 the source is still /Dev1/trig0, so -200010 is about the edge; with /Dev9/trig0 the
        // edge is still rising, so -200012 is about the device.
        MAPICfgDigEdgeStartTrig(task, tString(u"/Dev1/trig0"), tEdge(QXZRTFU_EDGE_RISING), status);
        ASSERT_EQ(codeOf(status), 0);
        c.set(task);
        tString saved;
        nQXDUX100::tURL url(nQXZRTS100::tWideString(u"file:///x"), status);
        // Called directly and not through text(), which expects code 0. The save to storage below
        // must give the same code as this one.
        MAPISaveTaskToString(url, task, tString(), nQXDUX100::tURL::kSimulationText, saved, status);
        EXPECT_EQ(codeOf(status), c.code);
        MAPISaveTask(task, tString(u"kept"), tString(), 1, 0, 0, 0, status);
        EXPECT_EQ(codeOf(status), c.code);
        if (c.code != 0) continue;
        const auto settings = settingsOf(u"t");
        MAPIDestroyTask(task, nullptr, status);
        const std::u16string text(saved.data(), saved.size());
        ASSERT_EQ(createFrom(text, &task), 0);
        // States are compared here as well, with no exception for reset ones.
        EXPECT_EQ(settingsOf(u"t"), settings);
        // `this->` is needed because the local `text` hides the method.
        EXPECT_EQ(this->text(), text);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(SavedTiming, ASavedTaskKeepsItsTimingAndBothTriggers)
{
    const auto folder = std::filesystem::path(QX_BINARY_DIR) / "testStorage" / "savedTiming";
    std::filesystem::remove_all(folder);
    nQXZRTFUControl::setStorageFolder(folder.string());
    tStatus2 status;
    // Puts three calls of the shared list on one task: a timing, a start trigger and a reference
    // trigger. Comparing with a std::string compares characters, not pointers.
    for (const validTiming::tCall& c : validTiming::calls())
        if (c.operation == std::string("MAPICfgPipelinedSampClkTiming") ||
            c.operation == std::string("MAPICfgAnlgMultiEdgeStartTrig") ||
            c.operation == std::string("MAPICfgDigPatternRefTrig"))
            c.call(task, status);
    ASSERT_EQ(codeOf(status), 0);
    const auto settings = settingsOf(u"t");
    MAPISaveTask(task, tString(u"kept"), tString(u"me"), 0, 0, 0, 0, status);
    ASSERT_EQ(codeOf(status), 0);
    tTask* loaded = nullptr;
    // The first task still exists, but the loaded one goes by the name it was saved under, so the
    // two do not clash and settingsOf() can tell them apart.
    MAPILoadTask(&loaded, tString(u"kept"), status);
    ASSERT_EQ(codeOf(status), 0);
    EXPECT_EQ(settingsOf(u"kept"), settings);
    std::filesystem::remove_all(folder);
}

TEST_F(SavedTiming, OnlyTheWrittenFormLoadsAndItsSettingsAreCheckedAsConfiguringChecksThem)
{
    // Builds a complete text from its varying lines, so that a case shows just what it changes.
    // The task is named b, which keeps it apart from the fixture's t.
    auto v6 = [](const std::u16string& timing, const std::u16string& start,
                 const std::u16string& reference, const std::u16string& logging = u"0 0 % %",
                 const std::u16string& saved = u"% 0 0 0 0") {
        return u"qxzrtfu-task 6\nname b\nkind measurement\ntiming " + timing +
               u"\nstartTrigger " + start + u"\nreferenceTrigger " + reference + u"\nlogging " +
               logging + u"\nsaved " + saved + u"\nend\n";
    };
    // Shows the list form of a trigger: a count before its items, here 2 slopes and then 2 levels.
    // The level -0 is accepted, while the table below refuses -0 in a time trigger and in the
    // logging line.
    const std::u16string good = v6(u"sampleClock % 1000 14101 14001 10",
                                   u"digitalEdge /Dev1/trig0 14101",
                                   u"analogMultiEdge Dev1/ai0:1 2 14111 14112 2 0.5 -0 5");
    // The task b made here stays, and the next loads rely on it: -200089 shows that their text was
    // accepted and just the name was refused.
    ASSERT_EQ(createFrom(good), 0);
    ASSERT_EQ(createFrom(v6(u"onDemand", u"none", u"none")), -200089);  // loads, but b is taken
    // The text with timing attribute lines.
    auto withAttributes = [](const std::u16string& text, const std::u16string& lines) {
        // The lines go between the reference trigger and the logging line, and must end in a
        // newline. The search takes the first "logging ", so no earlier field may contain it.
        const std::size_t logging = text.find(u"logging ");
        return text.substr(0, logging) + lines + text.substr(logging);
    };
    const std::u16string start = v6(u"onDemand", u"digitalEdge /Dev1/trig0 14101", u"none");
    // This attribute line agrees with the startTrigger line, so the load gets as far as the name.
    // The same line with /Dev1/trig1 contradicts it and gives -209010 below.
    ASSERT_EQ(createFrom(withAttributes(start, u"attribute 1413 1 /Dev1/trig0\n")), -200089);
    // Removes b, so that the cases are not refused for its name, and leaves no task behind for the
    // liveTasks() check.
    nQXZRTFUControl::reset();
    const struct
    {
        std::u16string text;
        int32_t code;
    } cases[] = {
        // Damaged, or not exactly as written.
        {v6(u"sampleClock % 1000 14101 14001", u"none", u"none"), -209010},       // a field short
        {v6(u"sampleClock % 1000 14101 14001 10 1", u"none", u"none"), -209010},  // one too many
        {v6(u"sampleClock % 0x10 14101 14001 10", u"none", u"none"), -209010},
        {v6(u"sampleClock % 1e3 14101 14001 10", u"none", u"none"), -209010},
        {v6(u"sampleClock % 1000 014101 14001 10", u"none", u"none"), -209010},
        {v6(u"sampleClock % 1000 +14101 14001 10", u"none", u"none"), -209010},
        {v6(u"sampleClock %0041 1000 14101 14001 10", u"none", u"none"), -209010},
        {v6(u"onDemand", u"time 1 -0 14151", u"none"), -209010},
        {v6(u"onDemand", u"digitalEdge /Dev1/trig0 14101", u"digitalEdge /Dev1/trig0 14101"), -209010},
        {v6(u"onDemand", u"none", u"time 1 2 14151"), -209010},  // no time reference trigger
        {v6(u"onDemand", u"digitalPattern 99 a 0 14161", u"none"), -209010},  // count too large
        {v6(u"onDemand x", u"none", u"none"), -209010},
        {v6(u"robot", u"none", u"none"), -209010},
        {v6(u"onDemand", u"none", u"none", u"-0 0 % %"), -209010},
        {v6(u"onDemand", u"none", u"none", u"0 0 % %", u"% 01 0 0 0"), -209010},
        {v6(u"onDemand", u"none", u"none", u"0 0 a%0000b %"), -209010},  // NUL in the path
        {u"qxzrtfu-task 5" + v6(u"onDemand", u"none", u"none").substr(14), -209010},  // older
        // Written correctly, but what configuring refuses.
        {v6(u"sampleClock % -1 14101 14001 10", u"none", u"none"), -200011},
        {v6(u"sampleClock % nan 14101 14001 10", u"none", u"none"), -200011},
        {v6(u"sampleClock Dev1/ai0 1000 14101 14001 10", u"none", u"none"), -200014},
        {v6(u"handshake 1 10", u"none", u"none"), -200010},
        {v6(u"onDemand", u"digitalPattern 1 Dev1/port0/line0:1 1 14161", u"none"), -200016},
        {v6(u"onDemand", u"none", u"analogMultiEdge Dev1/ai0:1 1 14111 1 0.5 5"), -200015},
        {v6(u"onDemand", u"analogEdge Dev7/ai0 14111 1", u"none"), -200012},
        {v6(u"sampleClock %0000 1000 14101 14001 10", u"none", u"none"), -200012},
        // Attribute lines that change a configuration of the text: what configuring refuses
        // in what they make, else damaged (the writer gives a configuration as they leave it).
        {withAttributes(start, u"attribute 1413 1 /Dev9/trig0\n"), -200012},
        {withAttributes(start, u"attribute 1415 1 99\n"), -200010},
        {withAttributes(start, u"attribute 1413 1 /Dev1/trig1\n"), -209010},
        {withAttributes(start, u"attribute 1412 0 10400\n"), -209010},  // reset: no trigger
        {withAttributes(v6(u"onDemand", u"none", u"none"), u"attribute 4935 1 10388\n"), -209010},
    };
    for (const auto& c : cases)
    {
        // The message leaves out 42 characters. The lines for form, name and kind take 15 + 7 + 17
        // = 39 of them, so it begins inside the word timing.
        EXPECT_EQ(createFrom(c.text), c.code) << std::string(c.text.begin() + 42, c.text.end());
        // A refused text must not leave a partly made task behind.
        EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
    }
}

TEST_F(SavedTiming, ALoggingPathWithANulIsRefused)
{
    tStatus2 status;
    // The length 3 is given because the string would otherwise end at the a. Refusing the path
    // here fits the loader, which refuses a%0000b as damaged.
    MAPIConfigureLogging(task, tString(u"a\0b", 3), nQXZRTA100::tLoggingMode(0), tString(),
                         nQXZRTA100::tLoggingOperation(0), status);
    EXPECT_EQ(codeOf(status), -209013);
    MAPIConfigureLogging(task, tString(u"a.log"), nQXZRTA100::tLoggingMode(0), tString(),
                         nQXZRTA100::tLoggingOperation(0), status);
    ASSERT_EQ(codeOf(status), 0);
    // Length 2 takes in the NUL written after the b, so a NUL at the end is refused just as one in
    // the middle is.
    MAPIStartNewFile(task, tString(u"b\0", 2), status);
    EXPECT_EQ(codeOf(status), -209013);
}
}
