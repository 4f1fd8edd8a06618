// Task names that differ only in letter case are one name to the registry and to the storage
// alike, in every script the framework folds.
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskLifecycle.h"
#include "qxzrtfu/taskSimulationControl.h"
#include "qxzrtfu/taskStorage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
using namespace nQXVUNA100;
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;
namespace fs = std::filesystem;

// Expected from create() whenever a registered task already holds the name, in whatever letter
// case it was first given.
constexpr int32_t kNameInUse = -200089;

// Takes the code out, then releases the status and sets _code to 0, so the same status can go into
// the next call without an old error. The test below relies on this when saving and loading share
// one status.
int32_t codeOf(tStatus2& status)
{
    const int32_t code = status.getCode();
    status.releaseImplementation();
    status._code = 0;
    return code;
}

// Clears the pointer before the call, so a refused creation does not leave an earlier task in it.
int32_t create(const std::u16string& name, tTask*& task)
{
    task = nullptr;
    tString inOut(name.c_str());
    tStatus2 status;
    CreateWatchdogTimerTask(&task, inOut, tString(u"Dev1"), nullptr, tCreateTaskFlag(4), status);
    return codeOf(status);
}

void destroy(tTask* task)
{
    tStatus2 status;
    MAPIDestroyTask(task, nullptr, status);
}

TEST(NameFolding, RegistryAndStorageFoldCaseAlike)
{
    nQXZRTFUControl::reset();
    const fs::path folder = fs::path(QX_BINARY_DIR) / "testStorage" / "NameFolding";
    // A run that stopped early may have left saved tasks of these names behind. Removing a folder
    // that does not exist is no error.
    fs::remove_all(folder);
    nQXZRTFUControl::setStorageFolder(folder.string());
    // Both spellings of a pair have the same length and differ only in case. The first pair mixes
    // cases on both sides, so neither spelling is simply the upper-case form of the other.
    const std::pair<std::u16string, std::u16string> names[] = {
        {u"\u00C9t\u00E9", u"\u00E9T\u00C9"},              // Latin-1
        {u"\u0141\u00F3d\u017A", u"\u0142\u00D3D\u0179"},  // Latin Extended-A
        {u"\u03A3\u039F\u03A6", u"\u03C3\u03BF\u03C6"},    // Greek
        {u"\u0416\u0401", u"\u0436\u0451"},                // Cyrillic
        {u"\uFF21b", u"\uFF41B"},                          // fullwidth Latin
    };
    for (const auto& [first, second] : names)
    {
        SCOPED_TRACE(testing::Message() << first.size());
        tTask* task = nullptr;
        tTask* twin = nullptr;
        ASSERT_EQ(create(first, task), 0);
        EXPECT_EQ(create(second, twin), kNameInUse);  // the registry holds it already
        EXPECT_EQ(twin, nullptr);
        tStatus2 status;
        MAPISaveTask(task, tString(), tString(u"me"), 0, 0, 0, 0, status);
        EXPECT_EQ(codeOf(status), 0);
        // Saved first, then destroyed: with the name gone from the registry, the load below has to
        // find the task in storage.
        destroy(task);

        tTask* loaded = nullptr;
        MAPILoadTask(&loaded, tString(second.c_str()), status);  // the storage finds it too
        EXPECT_EQ(codeOf(status), 0);
        ASSERT_NE(loaded, nullptr);
        // Loaded through the second spelling, the task now blocks the first one, so folding is
        // shown in both directions.
        EXPECT_EQ(create(first, twin), kNameInUse);
        destroy(loaded);
    }
    nQXZRTFUControl::reset();
    fs::remove_all(folder);
}
}
