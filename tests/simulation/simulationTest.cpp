// The simulated framework's test bed: named tasks, the call log, scripted failures and renames.
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskLifecycle.h"
#include "qxtrazu/statusControl.h"
#include "qxtrazu/tStatus2Description.h"

#include <gtest/gtest.h>

namespace
{
using namespace nQXZRTFUControl;
using nQXVUNA100::tTask;
using nQXZRTS100::tString;

// Exercises task creation in the simulated framework and checks the results, the call log and the
// scripted failures. Tests create tasks through create(), which passes recognisable arguments and
// keeps the name handed back in lastName. SetUp() notes how many status implementations are alive
// and TearDown() expects the same number, so a test has to release each status that received one.
class Simulation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        // Has to follow reset(), which turns the log off.
        setCallLogging(true);
        implementations = nQXTRAZUControl::liveImplementations();
    }
    void TearDown() override
    {
        // Destroys leftover tasks and scripts before the implementations are counted.
        reset();
        EXPECT_EQ(nQXTRAZUControl::liveImplementations(), implementations);
    }

    // Creates a task named `name` with `status`; the task written, or null.
    tTask* create(const char16_t* name, nQXTRAZ100::tStatus2& status)
    {
        tTask* task = nullptr;
        tString inOut(name);
        // Each text and the flag 6 differ, so an argument logged in the wrong place would show.
        nQXVUNA100::MAPICreateTask(&task, inOut, tString(u"2nd"), tString(u"3rd"), nullptr,
                                   tString(u"lab"), nQXVUNA100::tCreateTaskFlag(6), status);
        // The name is both input and output: the framework may have changed it. It is copied by
        // size while inOut still exists.
        lastName.assign(inOut.data(), inOut.size());
        return task;
    }

    // The number alive before the test; comparing with it, not with zero, leaves out what others
    // hold.
    int64_t implementations = 0;
    std::u16string lastName;
};

TEST_F(Simulation, CreatesAndDestroysNamedTasksAndLogsEveryArgument)
{
    nQXTRAZ100::tStatus2 status;
    tTask* task = create(u"ai", status);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(lastName, u"ai");
    EXPECT_EQ(liveTaskNames(), std::vector<std::u16string>{u"ai"});

    const auto log = callLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].operation, "MAPICreateTask");
    // Seven of the eight parameters: the status is not logged as an argument.
    ASSERT_EQ(log[0].arguments.size(), 7u);
    EXPECT_TRUE(std::holds_alternative<const void*>(log[0].arguments[0]));  // where to write
    // The first argument is an address that differs from run to run, so only its kind is checked;
    // the rest must match in value and in stored type.
    const std::vector<tArgument> rest(log[0].arguments.begin() + 1, log[0].arguments.end());
    const std::vector<tArgument> expected = {std::u16string(u"ai"), std::u16string(u"2nd"),
                                             std::u16string(u"3rd"), nullptr,
                                             std::u16string(u"lab"), uint64_t{6}};
    EXPECT_EQ(rest, expected);

    nQXVUNA100::MAPIDestroyTask(task, nullptr, status);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(liveTasks(), 0);

    // A stale pointer is answered with an error instead of being used as a task.
    nQXVUNA100::MAPIDestroyTask(task, nullptr, status);  // no longer a task
    EXPECT_EQ(status.getCode(), -200088);
    status.releaseImplementation();
}

TEST_F(Simulation, LogsCallsOnlyWhileTheLogIsOnAndResetTurnsItOff)
{
    setCallLogging(false);
    EXPECT_FALSE(callLogging());
    failCall("MAPICreateTask", {-200001}, 2);
    nQXTRAZ100::tStatus2 status;
    tTask* task = create(u"a name longer than a short string", status);
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(callLog().empty());
    // The count follows the log, while a script keeps its own count of calls.
    EXPECT_EQ(callCount("MAPICreateTask"), 0u);

    setCallLogging(true);
    EXPECT_EQ(create(u"second", status), nullptr);  // the script counted the unlogged call too
    EXPECT_EQ(status.getCode(), -200001);
    status.releaseImplementation();
    ASSERT_EQ(callLog().size(), 1u);
    EXPECT_EQ(callLog()[0].arguments.at(1), tArgument(std::u16string(u"second")));

    reset();
    EXPECT_FALSE(callLogging());
}

TEST_F(Simulation, AnIncomingErrorMeansDoNothingAndAWarningGoesOn)
{
    failCall("MAPICreateTask", {-200001});
    nQXTRAZ100::tStatus2 failed;
    // Setting the bare code attaches no implementation, so this status needs no release.
    failed._code = -1;
    EXPECT_EQ(create(u"a", failed), nullptr);
    EXPECT_EQ(failed.getCode(), -1);
    EXPECT_EQ(liveTasks(), 0);
    EXPECT_EQ(callLog().at(0).incomingCode, -1);  // logged, but the script still waits

    nQXTRAZ100::tStatus2 warned;
    warned._code = 5;
    EXPECT_EQ(create(u"a", warned), nullptr);  // the waiting script fires: error replaces 5
    EXPECT_EQ(warned.getCode(), -200001);
    warned.releaseImplementation();

    // The script fired once and is spent, so this call succeeds and the warning 5 stays in the
    // status.
    nQXTRAZ100::tStatus2 warnedAgain;
    warnedAgain._code = 5;
    EXPECT_NE(create(u"a", warnedAgain), nullptr);
    EXPECT_EQ(warnedAgain.getCode(), 5);
}

TEST_F(Simulation, ScriptedFailuresComeBeforeOrAfterTheWorkOnTheChosenCall)
{
    int32_t made = 0;
    nQXTRAZ100::tJSONStatusDescription description;
    description.setJSON(R"({"scripted":true})", made);
    ASSERT_EQ(made, 0);
    // The script refers to the description by address, so the description has to live until the
    // failure has been set.
    tFailure before{-200100, tWhen::beforeWork, "qxzrtfu", "scripted.cpp", 12, &description};
    tFailure after{-200200, tWhen::afterWork, nullptr, "later.cpp", 34};
    // Both scripts count calls of the same operation: the first call passes, the second meets
    // `before` and the third meets `after`.
    failCall("MAPICreateTask", before, 2);
    failCall("MAPICreateTask", after, 3);

    nQXTRAZ100::tStatus2 first, second, third;
    EXPECT_NE(create(u"one", first), nullptr);
    EXPECT_EQ(create(u"two", second), nullptr);
    ASSERT_NE(second._implementation, nullptr);
    EXPECT_EQ(second.getCode(), -200100);
    EXPECT_STREQ(second._implementation->getFile(), "scripted.cpp");
    EXPECT_EQ(second._implementation->getLine(), 12u);
    EXPECT_STREQ(second._implementation->getComponent(), "qxzrtfu");
    // The cast by class ID gives null for a description of another type, so the result is checked
    // before use.
    auto* attached = static_cast<nQXTRAZ100::tJSONStatusDescription*>(
        const_cast<nQXTRAZ100::iStatus2Description*>(second.getDescription())
            ->___CPPKRLDynamicCast(nQXTRAZ100::tJSONStatusDescription::___classID));
    ASSERT_NE(attached, nullptr);
    EXPECT_STREQ(attached->getJSON(), R"({"scripted":true})");

    EXPECT_NE(create(u"three", third), nullptr);  // the work is done, then the failure set
    EXPECT_EQ(third.getCode(), -200200);
    EXPECT_EQ(third._implementation->getComponent(), nullptr);
    // A failure before the work leaves no task "two". One after the work leaves "three" alive, so
    // its caller gets both a task and an error.
    EXPECT_EQ(liveTaskNames(), (std::vector<std::u16string>{u"one", u"three"}));
    second.releaseImplementation();
    third.releaseImplementation();
}

TEST_F(Simulation, RenamesTheNextTaskAndRefusesADuplicateName)
{
    // Only the next creation is renamed. The second one asks for "OTHER" itself and collides with
    // the name actually given, not with "asked".
    renameNextTask(u"Other");
    nQXTRAZ100::tStatus2 status;
    EXPECT_NE(create(u"asked", status), nullptr);
    EXPECT_EQ(lastName, u"Other");

    EXPECT_EQ(create(u"OTHER", status), nullptr);  // letter case aside, the name is taken
    EXPECT_EQ(status.getCode(), -200089);
    status.releaseImplementation();
    EXPECT_EQ(liveTasks(), 1);

    reset();  // destroys what is left
    EXPECT_EQ(liveTasks(), 0);
    EXPECT_TRUE(callLog().empty());
}
}
