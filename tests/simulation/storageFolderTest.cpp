// Where the simulation keeps saved tasks when no test sets the folder: the variable, else the
// user's data folder, chosen once; and no task name leads out of it.
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskLifecycle.h"
#include "qxzrtfu/taskSimulationControl.h"
#include "qxzrtfu/taskStorage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace
{
using namespace nQXVUNA100;
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;
namespace fs = std::filesystem;

// Saves tasks under different environments and looks at where their files land. Each test works in
// a folder of its own, points these variables into it through useEnvironment(), saves through
// saveTask() and walks the folder with expectEverythingIn(). The order of the names matters: the
// saved values and the arguments of useEnvironment() are matched to them by index.
const char* const kVariables[] = {"QXZRTFU_STORAGE", "XDG_DATA_HOME", "HOME"};

class DefaultStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXZRTFUControl::reset();
        for (const char* name : kVariables)
        {
            const char* value = std::getenv(name);
            // Copied, because a later setenv() may invalidate the pointer. An unset variable is
            // kept apart from an empty one, so that TearDown() can unset it again.
            saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        outer = fs::path(QX_BINARY_DIR) / "testStorage" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files left by an earlier run would otherwise be counted by expectEverythingIn().
        fs::remove_all(outer);
        fs::create_directories(outer);
    }
    void TearDown() override
    {
        nQXZRTFUControl::reset();
        for (size_t i = 0; i < saved.size(); ++i)
        {
            if (saved[i]) setenv(kVariables[i], saved[i]->c_str(), 1);
            else unsetenv(kVariables[i]);
        }
        // Comes after the variables are restored, so that nothing chosen from the test's values
        // remains.
        nQXZRTFUControl::setStorageFolder("");
        fs::remove_all(outer);
    }

    // The environment of a host that set nothing but these (null: unset), and the default
    // chosen again.
    void useEnvironment(const char* storage, const char* dataHome, const char* home)
    {
        const char* values[] = {storage, dataHome, home};
        for (size_t i = 0; i < 3; ++i)
        {
            if (values[i] != nullptr) setenv(kVariables[i], values[i], 1);
            else unsetenv(kVariables[i]);
        }
        // Comes last, since the default depends on the variables just set.
        nQXZRTFUControl::setStorageFolder("");
    }
    // Reads the code before releasing the implementation, then clears it, so that the same status
    // can go into the next call.
    static int32_t codeOf(tStatus2& status)
    {
        const int32_t code = status.getCode();
        status.releaseImplementation();
        status._code = 0;
        return code;
    }
    // Saves a task of this name and destroys it; the code of the save.
    static int32_t saveTask(const char16_t* name)
    {
        tTask* task = nullptr;
        tString inOut(name);
        tStatus2 status;
        CreateWatchdogTimerTask(&task, inOut, tString(u"Dev1"), nullptr, tCreateTaskFlag(4), status);
        // Here -1 means the task could not be made, which keeps that apart from a failed save.
        if (codeOf(status) != 0) return -1;
        MAPISaveTask(task, tString(u""), tString(u"me"), 0, 0, 0, 0, status);
        const int32_t code = codeOf(status);
        // Runs after a failed save too, so the name is free for the next case.
        MAPIDestroyTask(task, nullptr, status);
        return code;
    }
    // Every file under the test's folder lies directly in `folder`.
    void expectEverythingIn(const fs::path& folder)
    {
        int files = 0;
        for (const auto& entry : fs::recursive_directory_iterator(outer))
        {
            if (!entry.is_regular_file()) continue;
            // Paths are compared as text, so `folder` has to be built from `outer`. A file in a
            // subfolder fails as well.
            EXPECT_EQ(entry.path().parent_path(), folder) << entry.path();
            ++files;
        }
        // Without this, a save that wrote nothing would pass.
        EXPECT_GT(files, 0);
    }

    // One entry for each of kVariables, in the same order; no value means the variable was unset.
    std::vector<std::optional<std::string>> saved;
    fs::path outer;
};

TEST_F(DefaultStorage, SavesUnderTheVariableElseTheUsersDataFolder)
{
    const std::string base = outer.string();
    struct Case
    {
        const char* name;
        std::string storage, dataHome, home;  // "-": unset
        std::string expected;
    };
    const Case cases[] = {
        {"data home", "-", base + "/data", base + "/home", base + "/data/qxzrtfu/tasks"},
        {"home only", "-", "-", base + "/home", base + "/home/.local/share/qxzrtfu/tasks"},
        {"relative data home ignored", "-", "data", base + "/home", base + "/home/.local/share/qxzrtfu/tasks"},
        {"the variable moves it", base + "/moved", base + "/data", base + "/home", base + "/moved"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases use different folders, so files of the previous case would count as misplaced.
        fs::remove_all(outer);
        fs::create_directories(outer);
        // Returns a pointer into the string it is given, which stays valid because the cases
        // outlive the calls.
        auto given = [](const std::string& v) { return v == "-" ? nullptr : v.c_str(); };
        useEnvironment(given(c.storage), given(c.dataHome), given(c.home));
        EXPECT_EQ(nQXZRTFUControl::storageFolder(), c.expected);
        EXPECT_EQ(saveTask(u"Found"), 0);
        // In the first case, three steps up from base/data/qxzrtfu/tasks is base itself, so an
        // escaped file would still be found by the walk and fail the test.
        EXPECT_EQ(saveTask(u"../../../Escaped"), 0);
        EXPECT_EQ(saveTask(u"/a/../b"), 0);
        expectEverythingIn(c.expected);
    }
}

TEST_F(DefaultStorage, IsChosenOnceAndTheTestControlStillSetsItsOwn)
{
    useEnvironment(nullptr, (outer / "first").c_str(), "/nonexistent");
    ASSERT_EQ(saveTask(u"kept"), 0);
    // Set directly, because useEnvironment() would have the default chosen again. Both saves must
    // land under "first".
    setenv("XDG_DATA_HOME", (outer / "second").c_str(), 1);
    ASSERT_EQ(saveTask(u"kept too"), 0);
    expectEverythingIn(outer / "first" / "qxzrtfu" / "tasks");

    nQXZRTFUControl::setStorageFolder((outer / "tests").string());
    ASSERT_EQ(saveTask(u"a test's"), 0);
    // Only existence is checked, as the files under "first" are still there.
    EXPECT_TRUE(fs::exists(outer / "tests"));
}
}
