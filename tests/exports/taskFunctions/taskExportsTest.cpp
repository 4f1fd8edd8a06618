// The task exports as a host meets them: creation and its failures, destroy, the results
// handed back whatever the framework reported, the order of saveTaskToString, flag bytes, and
// waits for the next sample clock from two threads.
#include "qxzertaQOR.h"
#include "exports/exportCalls.h"
#include "host/hostItemAdder.h"
#include "host/hostStatusRecord.h"
#include "host/hostStringObject.h"
#include "simulation/parkedSampleClockWait.h"

#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/channelControl.h"
#include "qxzrtfu/defaultAttributesControl.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/taskSimulationControl.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <thread>

namespace
{
using nQXZRTFUControl::callCount;
using nQXZRTFUControl::tArgument;
using qxhost::HostStatusRecord;

// The action start() hands to qxzertaQOR_controlTask.
constexpr uint32_t kStart = 0;

// Gives each test a context and a storage folder of its own, and checks on the way out that the
// test left no blocks behind. The helpers fall in two groups: create() and destroy() wrap the
// exports with a fresh status, while report() and lastArguments() read back what the library told
// the host and what it passed to the framework.
class TaskExports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qxcalls::prepareFramework();
        // The folder carries the name of the running test, so files saved by one test cannot be
        // found by another.
        folder = std::filesystem::path(QX_BINARY_DIR) / "testStorage" / "exports" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run may have left when it stopped before TearDown; the test that
        // counts saved files needs an empty start.
        std::filesystem::remove_all(folder);
        nQXZRTFUControl::setStorageFolder(folder.string());
        HostStatusRecord status;
        context = qxzertaQOR_createContext("lab", status);
        ASSERT_NE(context, nullptr);
        // Taken after the context is made, so its own blocks belong to the baseline. Tests compare
        // against this number while the context is alive.
        blocks = nQXQORUControl::liveBlocks();
    }
    void TearDown() override
    {
        // Must run before the context is destroyed, because blocks was counted with the context in
        // place.
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);  // every task record given back
        HostStatusRecord status;
        qxzertaQOR_destroyContext(context, status);
        nQXQORUControl::resetAllocator();
        nQXZRTFUControl::reset();
        std::filesystem::remove_all(folder);
    }

    // For tests that expect a failure or a warning: the caller owns the status and judges it, and
    // the result may be null.
    qxzertaQOR_Task* create(const char* name, HostStatusRecord& status)
    {
        return qxzertaQOR_createTask(context, name, "", "", 0, status);
    }
    qxzertaQOR_Task* create(const char* name)
    {
        HostStatusRecord status;
        qxzertaQOR_Task* task = create(name, status);
        // EXPECT and not ASSERT, since an ASSERT macro returns without a value and cannot stand in
        // a function that returns one. After a failure the caller goes on with whatever pointer
        // came back.
        EXPECT_EQ(status.status.code, 0) << status.text();
        return task;
    }
    static void destroy(qxzertaQOR_Task* task)
    {
        // A fresh status matters here: qxzertaQOR_destroyTask does nothing when the status it is
        // given already holds an error, and the task would stay alive.
        HostStatusRecord status;
        qxzertaQOR_destroyTask(task, status);
        EXPECT_EQ(status.status.code, 0) << status.text();
    }
    static void start(qxzertaQOR_Task* task)
    {
        HostStatusRecord status;
        uint8_t changed = 0;
        qxzertaQOR_controlTask(task, kStart, &changed, status);
        // A failed ASSERT leaves this helper only; the calling test continues and fails at its
        // end.
        ASSERT_EQ(status.status.code, 0) << status.text();
    }

    static nlohmann::json report(const HostStatusRecord& status)
    {
        // The last argument turns off exceptions in the parser, so text that is not JSON gives a
        // discarded value here instead of throwing.
        return nlohmann::json::parse(status.text(), nullptr, false);
    }
    // The arguments of the last logged call of `operation`.
    static std::vector<tArgument> lastArguments(const char* operation)
    {
        const auto log = nQXZRTFUControl::callLog();
        // Searches from the end, so that earlier calls of the same operation, such as those of a
        // previous loop round, are passed over.
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->operation == operation) return it->arguments;
        // Without a matching call the test is marked as failed and the caller gets an empty
        // vector, so an index into the result is valid only when the call was made.
        ADD_FAILURE() << operation << " was not called";
        return {};
    }

    qxzertaQOR_Context* context = nullptr;
    int64_t blocks = 0;
    std::filesystem::path folder;
};

// The three creators that take a name in and out, and the framework operation of each.
struct NamedCreator
{
    const char* label;
    // The name under which the framework's log counts the call, used with callCount().
    const char* operation;
    // Takes the context, the name and the status; the lambdas fill in the other arguments, so that
    // the tests can treat the creators alike.
    std::function<qxzertaQOR_Task*(qxzertaQOR_Context*, const char*, qxerr_Status*)> create;
};

std::vector<NamedCreator> namedCreators()
{
    return {
        {"createTask", "MAPICreateTask",
         [](qxzertaQOR_Context* c, const char* n, qxerr_Status* s) {
             return qxzertaQOR_createTask(c, n, "", "", 0, s);
         }},
        {"createWatchdogTimerTask", "CreateWatchdogTimerTask",
         [](qxzertaQOR_Context* c, const char* n, qxerr_Status* s) {
             return qxzertaQOR_createWatchdogTimerTask(c, n, "Dev1", s);
         }},
        {"createSwitchScanlist", "MAPICreateSwitchScanlist",
         [](qxzertaQOR_Context* c, const char* n, qxerr_Status* s) {
             return qxzertaQOR_createSwitchScanlist(c, n, "sw/ch0->com0", s);
         }},
    };
}

TEST_F(TaskExports, AnEmptyNameIsRefusedBeforeTheFrameworkExceptByLoadTask)
{
    std::vector<NamedCreator> creators = namedCreators();
    // Added here and not in namedCreators(), because its text is a saved task and not a name: it
    // shares the refusal of an empty string but has no part in the renaming test.
    creators.push_back({"createTaskFromString", "MAPICreateTaskFromString",
                        [](qxzertaQOR_Context* c, const char* text, qxerr_Status* s) {
                            return qxzertaQOR_createTaskFromString(c, text, 0, "", s);
                        }});
    for (const NamedCreator& creator : creators)
    {
        SCOPED_TRACE(creator.label);
        HostStatusRecord status;
        EXPECT_EQ(creator.create(context, "", status), nullptr);
        EXPECT_EQ(status.status.code, -200467);
        const auto items = report(status);
        EXPECT_EQ(items.value("error_constant", ""), "nQXKWEN100::kErrorEmptyString");
        EXPECT_EQ(items.value("file", ""), "taskFunctions.cpp");
        // No call in the log proves that the check comes before the framework, and the unchanged
        // block count that the refusal gave back whatever it had allocated.
        EXPECT_EQ(callCount(creator.operation), 0u);
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
    }

    HostStatusRecord status;
    EXPECT_EQ(qxzertaQOR_loadTask(context, "", status), nullptr);
    ASSERT_EQ(callCount("MAPILoadTask"), 1u);
    // Argument 1 of this operation is the name: the empty string is passed on as it is, and the
    // refusal is left to the framework.
    EXPECT_EQ(std::get<std::u16string>(lastArguments("MAPILoadTask")[1]), u"");
    EXPECT_LT(status.status.code, 0);  // the framework's own refusal
}

TEST_F(TaskExports, ANameChangedBeyondLetterCaseIsAnErrorAndTheNewTaskIsDestroyed)
{
    for (const NamedCreator& creator : namedCreators())
    {
        SCOPED_TRACE(creator.label);
        // The framework answers "MYTASK" to a request for "myTask". The two differ in letter case
        // alone, so the library accepts the name and keeps the task.
        nQXZRTFUControl::renameNextTask(u"MYTASK");
        HostStatusRecord kept;
        qxzertaQOR_Task* task = creator.create(context, "myTask", kept);
        EXPECT_NE(task, nullptr);
        EXPECT_EQ(kept.status.code, 0);
        destroy(task);

        // The destroy() above has logged a MAPIDestroyTask of its own; without clearing it the
        // count below would be 2 and not 1.
        nQXZRTFUControl::clearCallLog();
        nQXZRTFUControl::renameNextTask(u"other");
        HostStatusRecord status;
        EXPECT_EQ(creator.create(context, "myTask", status), nullptr);
        EXPECT_EQ(status.status.code, -50256);
        // The report carries the constant as the text of an expression, whose value is the code
        // above: -256 + -50000 = -50256.
        EXPECT_EQ(report(status).value("error_constant", ""), "(-256 + -50000)");
        // The new name is known only once the framework has made the task, so the library has to
        // destroy that task before it returns null. One call, no live task and the old block count
        // show that both sides were cleaned up.
        EXPECT_EQ(callCount("MAPIDestroyTask"), 1u);
        EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
    }
}

TEST_F(TaskExports, CreationFlagsKeepBitsZeroAndOneAndAlwaysSetBitTwo)
{
    // Pairs of the flags given and the flags the framework must see, which is (given & 3) | 4. So
    // 3 gives 7, 8 loses its only bit and gives 4, and 0xFFFFFFFF is cut down to 7.
    const std::pair<uint32_t, uint64_t> flags[] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {8, 4},
                                                   {0xFFFFFFFF, 7}};
    for (const auto& [given, passed] : flags)
    {
        HostStatusRecord status;
        qxzertaQOR_Task* task = qxzertaQOR_createTask(context, "flagged", "", "", given, status);
        ASSERT_NE(task, nullptr);
        // The flags are argument 6 in the log of MAPICreateTask, but argument 4 for the two
        // creators below, which take fewer parameters.
        EXPECT_EQ(std::get<uint64_t>(lastArguments("MAPICreateTask")[6]), passed) << given;
        destroy(task);
    }

    // The other creators that take flags always pass 4.
    HostStatusRecord status;
    qxzertaQOR_Task* watchdog = qxzertaQOR_createWatchdogTimerTask(context, "w", "Dev1", status);
    qxzertaQOR_Task* scanlist = qxzertaQOR_createSwitchScanlist(context, "s", "", status);
    ASSERT_EQ(status.status.code, 0);
    EXPECT_EQ(std::get<uint64_t>(lastArguments("CreateWatchdogTimerTask")[4]), 4u);
    EXPECT_EQ(std::get<uint64_t>(lastArguments("MAPICreateSwitchScanlist")[4]), 4u);
    destroy(watchdog);
    destroy(scanlist);
}

TEST_F(TaskExports, AFrameworkWarningKeepsTheTaskAndAnErrorLeavesNothingBehind)
{
    // A positive code is a warning. With afterWork the framework does its work first and then
    // returns the code, so there is a task to keep.
    nQXZRTFUControl::failCall("MAPICreateTask", {7, nQXZRTFUControl::tWhen::afterWork});
    HostStatusRecord warned;
    qxzertaQOR_Task* task = create("warned", warned);
    EXPECT_NE(task, nullptr);
    EXPECT_EQ(warned.status.code, 7);
    destroy(task);

    // An error before the task was written, and one after it.
    for (auto when : {nQXZRTFUControl::tWhen::beforeWork, nQXZRTFUControl::tWhen::afterWork})
    {
        // Drops the destroy calls logged so far, by the warned task or the round before, so that
        // the count below belongs to this round.
        nQXZRTFUControl::clearCallLog();
        nQXZRTFUControl::failCall("MAPICreateTask", {-200100, when});
        HostStatusRecord status;
        EXPECT_EQ(create("failed", status), nullptr);
        EXPECT_EQ(status.status.code, -200100);
        // With afterWork the framework has already made a task, which the library must destroy;
        // with beforeWork there is none, and a destroy call would have nothing to act on.
        const uint64_t destroyed = when == nQXZRTFUControl::tWhen::afterWork ? 1 : 0;
        EXPECT_EQ(callCount("MAPIDestroyTask"), destroyed);
        EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
    }

    // A framework that reports success but writes no task gives no handle.
    nQXZRTFUControl::setNextResult("CreateWatchdogTimerTask", 0);
    HostStatusRecord status;
    EXPECT_EQ(qxzertaQOR_createWatchdogTimerTask(context, "ghost", "Dev1", status), nullptr);
    // Success without a task cannot be passed on as success, since the host would get null and no
    // reason for it; the library reports an error of its own.
    EXPECT_EQ(status.status.code, -50150);
    EXPECT_EQ(report(status).value("error_constant", ""), "qxqorerr_softwareFault");
}

TEST_F(TaskExports, EveryFailedAllocationOfACreationIsReportedAndLeaksNothing)
{
    // The allocations of createTask, in order: the three temporaries, the record, the event
    // manager's map (absorbed: the task works, only its event registrations would fail), and
    // the name copy after it.
    const struct
    {
        int32_t code;
        // When null, the report must have no error_constant at all.
        const char* constant;  // null: none
        const char* file;      // null: the call succeeds
    } expected[] = {
        {-50352, nullptr, "taskFunctions.cpp"},
        {-50352, nullptr, "taskFunctions.cpp"},
        {-50352, nullptr, "taskFunctions.cpp"},
        {-52000, "qxaqorerr_memoryFull", "taskFunctions.cpp"},
        {0, nullptr, nullptr},
        {-50352, nullptr, "taskFunctions.cpp"},
    };
    // Fails allocation 1, then 2, and so on. The table has six entries and the loop runs to 7:
    // that last round, in which no allocation is left to fail, proves that the table covers them
    // all.
    for (uint64_t n = 1; n <= std::size(expected) + 1; ++n)
    {
        SCOPED_TRACE(n);
        // Each round starts from a reset allocator, so that nothing of the round before carries
        // over.
        nQXQORUControl::resetAllocator();
        nQXQORUControl::failAllocationNumber(n);
        HostStatusRecord status;
        qxzertaQOR_Task* task = create("tight", status);
        // Lifts the failure before the checks, so that it cannot hit the destroy below.
        nQXQORUControl::resetAllocator();
        const bool past = n > std::size(expected);  // past the last allocation: it works
        // In the round past the table, entry 0 is taken just to keep the index in range; past is
        // tested first, so its contents do not matter.
        const auto& e = expected[past ? 0 : n - 1];
        if (past || e.file == nullptr)
        {
            EXPECT_NE(task, nullptr);
            EXPECT_EQ(status.status.code, 0) << status.text();
            destroy(task);
        }
        else
        {
            EXPECT_EQ(task, nullptr);
            EXPECT_EQ(status.status.code, e.code);
            const auto items = report(status);
            // value() returns "none" when the key is absent, so a null constant in the table
            // checks that the report does not name one.
            EXPECT_EQ(items.value("error_constant", "none"), e.constant != nullptr ? e.constant : "none");
            EXPECT_EQ(items.value("file", ""), e.file) << status.text();
        }
        EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
    }
}

// Loading a saved task of each shape with the N-th platform allocation failing, for every N
// the loading reaches: a memory failure is reported as one, never as a damaged text, and
// leaves no task and no block behind.
// The settings of the live tasks' channels that have no attribute record.
std::size_t unrecordedSettings()
{
    std::size_t missing = 0;
    for (const std::u16string& name : nQXZRTFUControl::liveTaskNames())
    {
        std::vector<nQXZRTFU::tChannel> channels;
        nQXZRTFUControl::taskChannels(name, channels);
        for (const nQXZRTFU::tChannel& channel : channels)
            for (const auto& record : channel.settings.records()) missing += record == nullptr;
    }
    return missing;
}

// What the owners of the live tasks hold, task by task.
std::string ownersListing()
{
    std::string listing;
    for (const std::u16string& name : nQXZRTFUControl::liveTaskNames())
        listing += nQXZRTFUControl::attributeOwnersListing(name) + "--\n";
    return listing;
}

TEST_F(TaskExports, EveryFailedAllocationOfLoadingIsAMemoryFailure)
{
    for (const auto& entry : std::filesystem::directory_iterator(QX_SOURCE_DIR "/tests/fuzz/savedTasks"))
    {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(file), {});
        HostStatusRecord unfailedStatus;
        qxzertaQOR_Task* unfailed =
            qxzertaQOR_createTaskFromString(context, text.c_str(), 0, "", unfailedStatus);
        ASSERT_NE(unfailed, nullptr) << unfailedStatus.text();
        const std::string owners = ownersListing();
        destroy(unfailed);
        bool reached = true;
        for (uint64_t n = 1; reached; ++n)
        {
            SCOPED_TRACE(n);
            nQXQORUControl::resetAllocator();
            nQXQORUControl::failAllocationNumber(n);
            HostStatusRecord status;
            qxzertaQOR_Task* task = qxzertaQOR_createTaskFromString(context, text.c_str(), 0, "", status);
            reached = nQXQORUControl::allocationCount() >= n;
            nQXQORUControl::resetAllocator();
            if (task != nullptr)
            {
                // The whole task: its text is the seed again, and every setting of every
                // channel reached its attribute record.
                EXPECT_EQ(status.status.code, 0) << status.text();
                qxhost::RecordingStringObject saved;
                qxzertaQOR_saveTaskToString(task, "file:///loaded", "", 0, saved.get(), status);
                EXPECT_EQ(saved.text(), text);
                EXPECT_EQ(unrecordedSettings(), 0u);
                EXPECT_EQ(ownersListing(), owners);  // every default attribute of every owner
                destroy(task);
            }
            else
            {
                EXPECT_TRUE(status.status.code == -50352 || status.status.code == -52000) << status.text();
            }
            EXPECT_TRUE(reached || task != nullptr);
            EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
            EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
        }
    }
}

TEST_F(TaskExports, TasksOfADestroyedContextStayUsable)
{
    HostStatusRecord status;
    // A second context, so that the fixture's own stays alive for TearDown and its block count.
    qxzertaQOR_Context* other = qxzertaQOR_createContext("short-lived", status);
    qxzertaQOR_Task* task = qxzertaQOR_createTask(other, "orphan", "", "", 0, status);
    ASSERT_NE(task, nullptr);
    // From here on the task has to work without the context it was made in: timing, start, wait,
    // query and save are tried in turn.
    qxzertaQOR_destroyContext(other, status);
    ASSERT_EQ(status.status.code, 0);

    qxzertaQOR_configureSampleClockTiming(task, "", 1000, QXZRTFU_EDGE_RISING,
                                          QXZRTFU_ACQUISITION_FINITE, 10, status);
    start(task);
    qxzertaQOR_waitUntilTaskDone(task, 1, status);
    EXPECT_EQ(qxzertaQOR_isTaskDone(task, status), 1);
    qxhost::RecordingStringObject saved;
    qxzertaQOR_saveTaskToString(task, "file:///orphan", "", 0, saved.get(), status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    EXPECT_FALSE(saved.text().empty());
    // The logged handle must be that of the live framework task named "orphan". The lookup is by
    // name among live tasks, so it has to come before destroy().
    EXPECT_EQ(lastArguments("MAPIIsTaskDone")[0], tArgument(nQXZRTFUControl::liveTask(u"orphan")));
    destroy(task);
    EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
}

TEST_F(TaskExports, DestroyDoesNothingForNullOrAnErrorAndFreesTheRecordWhateverTheFramework)
{
    HostStatusRecord nothing;
    qxzertaQOR_destroyTask(nullptr, nothing);
    EXPECT_EQ(nothing.status.code, 0);

    qxzertaQOR_Task* task = create("kept");
    // A status that already holds an error on entry: the export must leave the task alone, and the
    // next lines show that it can still be used.
    HostStatusRecord failing(-1);
    qxzertaQOR_destroyTask(task, failing);
    EXPECT_EQ(callCount("MAPIDestroyTask"), 0u);
    HostStatusRecord status;
    qxzertaQOR_isTaskDone(task, status);  // still usable
    EXPECT_EQ(status.status.code, 0);

    nQXZRTFUControl::failCall("MAPIDestroyTask", {-200200});
    HostStatusRecord refused;
    qxzertaQOR_destroyTask(task, refused);
    EXPECT_EQ(refused.status.code, -200200);
    EXPECT_EQ(callCount("MAPIDestroyTask"), 1u);  // the record's teardown does not try again
    // The record is freed although the framework refused, so the host's pointer is dead after the
    // call and must not be destroyed a second time.
    EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
}

TEST_F(TaskExports, ResultsAreHandedBackAsZeroOrOneWhateverTheFrameworkReported)
{
    qxzertaQOR_Task* task = create("results");
    HostStatusRecord wrong;
    // A context passed as a task: the library recognises the wrong kind of handle, returns 0 and
    // does not call the framework.
    EXPECT_EQ(qxzertaQOR_isTaskDone(reinterpret_cast<qxzertaQOR_Task*>(context), wrong), 0);
    EXPECT_EQ(wrong.status.code, -200088);
    EXPECT_EQ(callCount("MAPIIsTaskDone"), 0u);

    struct Case
    {
        const char* label;
        // Sets up the framework's answer for the one call that follows.
        std::function<void()> script;
        uint8_t expected;
    };
    const Case controls[] = {
        {"error without a result", [] { nQXZRTFUControl::failCall("MAPIControl130", {-200300}); }, 0},
        {"result 5", [] { nQXZRTFUControl::setNextResult("MAPIControl130", 5); }, 1},
    };
    for (const Case& c : controls)
    {
        c.script();
        HostStatusRecord status;
        // 0xAA is neither 0 nor 1, so a flag the export leaves unwritten fails the comparison.
        uint8_t flag = 0xAA;
        qxzertaQOR_controlTask(task, 2, &flag, status);
        EXPECT_EQ(flag, c.expected) << c.label;
    }
    // 5 stands for any value other than 0 and 1: the host must get 1, not the number itself.
    nQXZRTFUControl::setNextResult("MAPIIsTaskDone", 5);
    HostStatusRecord status;
    EXPECT_EQ(qxzertaQOR_isTaskDone(task, status), 1);

    // The wait for the next sample clock: an error (the task does not run) leaves 0; a late
    // value of 5 gives 1.
    uint8_t late = 0xAA;
    qxzertaQOR_waitForNextSampleClock(task, 1, &late, status);
    EXPECT_LT(status.status.code, 0);
    EXPECT_EQ(late, 0);
    // A new status, because the failed wait above has left an error in the old one.
    HostStatusRecord timed;
    qxzertaQOR_configureSampleClockTiming(task, "", 100, QXZRTFU_EDGE_RISING,
                                          QXZRTFU_ACQUISITION_HW_TIMED_SINGLE_POINT, 0, timed);
    ASSERT_EQ(timed.status.code, 0) << timed.text();
    start(task);
    nQXZRTFUControl::setNextResult("waitForNextSampleClock", 5);
    HostStatusRecord waited;
    late = 0xAA;
    qxzertaQOR_waitForNextSampleClock(task, 1, &late, waited);
    EXPECT_EQ(waited.status.code, 0) << waited.text();
    EXPECT_EQ(late, 1);

    // The time: sixteen zero bytes when the framework sets nothing, else its sixteen bytes.
    qxzertaQOR_AbsoluteTime time;
    // Filled with 0xAA so that the zeros expected below can come only from the export.
    std::memset(&time, 0xAA, sizeof time);
    nQXZRTFUControl::failCall("MAPIWaitForValidTimestamp", {-200400});
    HostStatusRecord failed;
    qxzertaQOR_waitForValidTimestamp(task, 0, 1, &time, failed);
    EXPECT_EQ(failed.status.code, -200400);
    const unsigned char zeros[16] = {};
    EXPECT_EQ(std::memcmp(&time, zeros, 16), 0);
    // The two halves have different values and the seconds are negative, so swapped fields or a
    // lost sign would show.
    nQXZRTFUControl::setNextTimestamp({0x0807060504030201u, -0x0102030405060708});
    HostStatusRecord stamped;
    qxzertaQOR_waitForValidTimestamp(task, 1, 1, &time, stamped);
    EXPECT_EQ(time.fractionalSeconds, 0x0807060504030201u);
    EXPECT_EQ(time.seconds, -0x0102030405060708);
    destroy(task);
}

TEST_F(TaskExports, SaveTaskToStringWritesTheHostStringEvenWhenTheSaveFails)
{
    qxzertaQOR_Task* task = create("stringy");
    qxhost::RecordingStringObject saved;
    HostStatusRecord status;
    qxzertaQOR_saveTaskToString(task, "file:///lab", "", 0, saved.get(), status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    // Argument 0 of this operation is the URL, not the task.
    EXPECT_EQ(std::get<std::u16string>(lastArguments("MAPISaveTaskToString")[0]), u"file:///lab");

    // The framework fails after writing its text: the host gets the text and the error.
    nQXZRTFUControl::failCall("MAPISaveTaskToString", {-200500, nQXZRTFUControl::tWhen::afterWork});
    qxhost::RecordingStringObject failed;
    HostStatusRecord failing;
    qxzertaQOR_saveTaskToString(task, "file:///lab", "", 0, failed.get(), failing);
    EXPECT_EQ(failing.status.code, -200500);
    // The task has not changed between the two saves, so the text written along with the error
    // must equal that of the good save.
    EXPECT_EQ(failed.text(), saved.text());
    EXPECT_FALSE(failed.calls.empty());

    // No URL object: nothing saved, the host's string untouched, the object still destroyed.
    nQXZRTFUControl::clearCallLog();
    // Makes the URL object fail, which the library needs before it can save.
    nQXZRTFUControl::failCall("tURL", {-200600});
    qxhost::RecordingStringObject untouched;
    HostStatusRecord noURL;
    qxzertaQOR_saveTaskToString(task, "file:///lab", "", 0, untouched.get(), noURL);
    EXPECT_EQ(noURL.status.code, -200600);
    EXPECT_EQ(callCount("MAPISaveTaskToString"), 0u);
    EXPECT_TRUE(untouched.calls.empty());
    // Counts over all three saves, so it covers the two that did get a URL object as well.
    EXPECT_EQ(nQXZRTFUControl::liveURLs(), 0);
    destroy(task);

    // The text makes the same task again.
    HostStatusRecord again;
    const std::string text = saved.text();
    // The first task is destroyed by now, so the copy can come only from the text.
    qxzertaQOR_Task* copy = qxzertaQOR_createTaskFromString(context, text.c_str(), 0, "", again);
    ASSERT_NE(copy, nullptr) << again.text();
    destroy(copy);
}

TEST_F(TaskExports, EveryFailedAllocationOfSaveTaskToStringIsReported)
{
    qxzertaQOR_Task* task = create("tight");
    const std::string url(300, 'u');  // long enough to need buffers of its own
    bool succeeded = false;
    // The number of allocations is not written down here: n rises until the save succeeds, which
    // means that it has passed the last one. If a save made five, rounds 1 to 5 would fail and
    // round 6 would succeed. The limit of 100 only stops a loop that does not end.
    for (uint64_t n = 1; !succeeded && n < 100; ++n)
    {
        nQXQORUControl::resetAllocator();
        nQXQORUControl::failAllocationNumber(n);
        qxhost::RecordingStringObject result;
        HostStatusRecord status;
        qxzertaQOR_saveTaskToString(task, url.c_str(), "", 0, result.get(), status);
        nQXQORUControl::resetAllocator();
        succeeded = status.status.code == 0;
        if (!succeeded)
        {
            EXPECT_EQ(status.status.code, -50352) << n << ": " << status.text();
        }
    }
    EXPECT_TRUE(succeeded);
    // Checked after all the rounds: a URL object left behind by any failed save would still be
    // counted here.
    EXPECT_EQ(nQXZRTFUControl::liveURLs(), 0);
    destroy(task);
}

TEST_F(TaskExports, EachFlagByteArrivesWidenedAndUnchangedInItsOwnSlot)
{
    qxzertaQOR_Task* task = create("flags");
    {
        HostStatusRecord status;
        qxhost::RecordingItemAdder<const char*> names;
        qxzertaQOR_createAIVoltageChannel(task, "Dev1/ai0", "ai0", QXZRTFU_TERMINAL_DEFAULT, -1, 1, QXZRTFU_UNITS_VOLTS, "", names.get(),
                                          status);
        ASSERT_EQ(status.status.code, 0) << status.text();
    }
    // Every option gets a value of its own, and every value visits every option; the first
    // option (overwrite) is never 0, so that each save may replace the one before.
    const uint8_t values[] = {1, 2, 0x80, 0xFF};
    for (int turn = 0; turn < 4; ++turn)
    {
        uint8_t f[4];
        for (int i = 0; i < 4; ++i) f[i] = values[(turn + i) % 4];
        SCOPED_TRACE(testing::Message() << "turn " << turn);
        HostStatusRecord status;
        qxzertaQOR_saveTask(task, "", "me", f[0], f[1], f[2], f[3], status);
        qxzertaQOR_saveChannel(task, "ai0", "", "me", f[0], f[1], f[2], f[3], status);
        EXPECT_EQ(status.status.code, 0) << status.text();
        const auto saveTask = lastArguments("MAPISaveTask");
        const auto saveChannel = lastArguments("MAPISaveChannel");
        ASSERT_EQ(saveTask.size(), 7u);
        ASSERT_EQ(saveChannel.size(), 8u);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(std::get<uint64_t>(saveTask[3 + i]), f[i]) << "saveTask option " << i + 1;
            EXPECT_EQ(std::get<uint64_t>(saveChannel[4 + i]), f[i]) << "saveChannel option " << i + 1;
        }
    }
    destroy(task);
}

TEST_F(TaskExports, SavedTasksLoadAgainAndNoNameWritesOutsideTheStorageFolder)
{
    // Used directly as file names, these would lead to the parent folder, to a subfolder, and to a
    // drive root on Windows.
    for (const char* name : {"../x", "a/b", "C:\\x"})
    {
        SCOPED_TRACE(name);
        qxzertaQOR_Task* task = create(name);
        HostStatusRecord status;
        qxzertaQOR_saveTask(task, "", "me", 0, 0, 0, 0, status);
        EXPECT_EQ(status.status.code, 0) << status.text();
        destroy(task);
        // Loads by the same raw name, so saving and loading must turn a name into a file in the
        // same way.
        qxzertaQOR_Task* loaded = qxzertaQOR_loadTask(context, name, status);
        ASSERT_NE(loaded, nullptr) << status.text();
        destroy(loaded);
    }
    // Three plain files in the folder itself; nothing beside it or below it.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "x"));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        // A name such as "a/b" taken as a path would have made a folder here.
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        ++files;
    }
    // One file per name also shows that no two of the names ended up in the same file.
    EXPECT_EQ(files, 3);
}

TEST_F(TaskExports, ASampleClockWaitAllocatesNothingAndASecondCallerQueuesBehindTheFirst)
{
    qxzertaQOR_Task* task = create("clocked");
    HostStatusRecord timed;
    qxzertaQOR_configureSampleClockTiming(task, "", 1000, QXZRTFU_EDGE_RISING,
                                          QXZRTFU_ACQUISITION_HW_TIMED_SINGLE_POINT, 0, timed);
    ASSERT_EQ(timed.status.code, 0) << timed.text();
    start(task);
    // Once the wait interface is made, a wait allocates nothing in the library.
    HostStatusRecord first;
    uint8_t late = 0;
    // The first wait makes the wait interface, which may allocate; it is done before the count is
    // taken so that it does not spoil the comparison.
    qxzertaQOR_waitForNextSampleClock(task, -1, &late, first);
    const uint64_t allocations = nQXQORUControl::allocationCount();
    for (int i = 0; i < 10; ++i) qxzertaQOR_waitForNextSampleClock(task, -1, &late, first);
    EXPECT_EQ(nQXQORUControl::allocationCount(), allocations);
    EXPECT_EQ(first.status.code, 0);

    qxsimulation::expectASecondWaitToQueueBehindAParkedOne([&] {
        // Status and flag are local to the callback, so that two waits running at the same time do
        // not write to the same ones.
        HostStatusRecord status;
        uint8_t late = 0xAA;
        qxzertaQOR_waitForNextSampleClock(task, -1, &late, status);
        EXPECT_EQ(status.status.code, 0) << status.text();
        EXPECT_EQ(late, 0);
    });
    // One for the whole test: the eleven waits above and the queued ones share the interface.
    EXPECT_EQ(callCount("initializeWaitForNextSampleClockExperttInterface"), 1u);
    destroy(task);
}
}
