// The version exports as a host meets them, and the package events of loading and unloading.
#include "qxzertaQORVersion.h"

#include "qxqoru/eventLogControl.h"
#include "qxtrazu/versionCheckControl.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
TEST(VersionExports, AHostChecksItsRangeThroughTheLibrary)
{
    nQXTRAZUControl::resetVersionCheck();
    // An arbitrary error value: both getters must answer in spite of it and leave it unchanged.
    int32_t status = -7;
    EXPECT_EQ(qxzertaQOR::getCurrentVersion(status)._value, 0x1310C000u);
    EXPECT_EQ(qxzertaQOR::getOldestCompatibleVersion(status)._value, 0x13004000u);
    EXPECT_EQ(status, -7);

    status = 0;
    qxzertaQOR::compareVersion(qxzertaQOR::getCurrentVersion(status),
                               qxzertaQOR::getOldestCompatibleVersion(status), status, "host");
    EXPECT_EQ(status, 0);
    // The host's current version, 0x13003000, is older than the oldest one the library accepts,
    // 0x13004000, so the ranges do not meet.
    qxzertaQOR::compareVersion(tKQVersion{0x13003000}, tKQVersion{0x13002000}, status, "host");
    EXPECT_EQ(status, -50253);
    // The count covers both comparisons since the reset, so the matching pair wrote no line.
    EXPECT_EQ(nQXTRAZUControl::traceLines().size(), 1u);
    nQXTRAZUControl::resetVersionCheck();
}

// A fresh copy of the library is a module of its own: loading it runs process attach, and
// unloading it process detach.
TEST(ModuleEntry, LoadingAndUnloadingLogTheStartAndStopEvents)
{
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("qxModuleEntry." + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path copy = folder / "libqxzertaQOR.so";
    // The loader recognises a library it already holds by its file, so opening the original again
    // could just raise a count and run no attach code. A copy is a different file.
    fs::copy_file(QX_LIBRARY_PATH, copy, fs::copy_options::overwrite_existing);

    nQXQORUControl::resetEventLogs();
    void* library = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    std::vector<int32_t> events;
    for (const auto& event : nQXQORUControl::packageEvents())
    {
        // The name comes from inside the library, not from the path it was loaded from.
        EXPECT_EQ(event.moduleFile, "qxzertaQOR.dll");
        EXPECT_EQ(event.mainName, "kqMain");
        events.push_back(event.event);
    }
    EXPECT_EQ(events, (std::vector<int32_t>{0, 2}));

    dlclose(library);
    // The event log runs on since the reset, so the list is rebuilt from the start: 0 and 2 from
    // loading, then 3 and 1 added by dlclose.
    events.clear();
    for (const auto& event : nQXQORUControl::packageEvents()) events.push_back(event.event);
    EXPECT_EQ(events, (std::vector<int32_t>{0, 2, 3, 1}));
    EXPECT_TRUE(nQXQORUControl::loggedEvents().empty());
    fs::remove_all(folder);
}
}
