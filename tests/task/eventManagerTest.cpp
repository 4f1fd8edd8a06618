// The event manager: registrations by handle and type, errors held by the caller, failed inserts.
#include "qxzertaQOR/EventManager.h"

#include "host/hostStatusRecord.h"
#include "qxqoru/allocatorControl.h"
#include "win32/criticalSectionControl.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace
{
using qxhost::HostStatusRecord;
using qxzertaQOR::EventManager;

nlohmann::json report(const HostStatusRecord& status) { return nlohmann::json::parse(status.text()); }

class EventManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { nQXQORUControl::resetAllocator(); }
    // Both kinds of injected failure outlive a test, so they are cleared here even when an
    // assertion ends the test early. For critical sections, 0 means that none fails.
    void TearDown() override
    {
        nQXQORUControl::resetAllocator();
        nQXWIN32Control::failCriticalSectionNumber(0);
    }
};

TEST_F(EventManagerTest, ADuplicateKeepsTheFirstTypeAndAnUnknownHandleIsNotFound)
{
    EventManager manager;
    HostStatusRecord added;
    manager.addEvent(7, 1, added);
    EXPECT_EQ(added.status.code, 0);

    HostStatusRecord duplicate;
    manager.addEvent(7, 2, duplicate);
    EXPECT_EQ(duplicate.status.code, -50150);
    const auto duplicateReport = report(duplicate);
    EXPECT_EQ(duplicateReport["error_constant"], "qxqorerr_softwareFault");
    EXPECT_EQ(duplicateReport["file"], "EventManager.cpp");
    // This value follows the position of the reporting statement in EventManager.cpp. Moving code
    // there means updating it, along with the 53 below and the 34 in the failed insert test.
    EXPECT_EQ(duplicateReport["line"], 36);
    EXPECT_EQ(duplicateReport["component"], "qxzertaQOR");

    HostStatusRecord removed;
    // The result is the type of the first registration, 1, and not the 2 of the refused duplicate.
    EXPECT_EQ(manager.removeEvent(7, removed), 1u);
    EXPECT_EQ(removed.status.code, 0);

    for (uint64_t handle : {uint64_t{7}, uint64_t{99}})  // removed twice, never added
    {
        HostStatusRecord missing;
        EXPECT_EQ(manager.removeEvent(handle, missing), 0u);
        EXPECT_EQ(missing.status.code, -52006);
        const auto missingReport = report(missing);
        EXPECT_EQ(missingReport["error_constant"], "qxaqorerr_resourceNotFound");
        EXPECT_EQ(missingReport["file"], "EventManager.cpp");
        EXPECT_EQ(missingReport["line"], 53);
    }
    EXPECT_EQ(manager.registrations.size(), 0u);
}

TEST_F(EventManagerTest, GivesBackExactlyTheTypeOfEveryHandle)
{
    // Handles 0 and 2^63 share the same low 32 bits, so a key cut to 32 bits would make them
    // collide and the second add would fail as a duplicate.
    const uint64_t handles[] = {0, 1, uint64_t{1} << 63, UINT64_MAX};
    const uint32_t types[] = {0, 1, 0x80000000u, 0xFFFFFFFFu};
    EventManager manager;
    for (uint32_t type : types)
    {
        HostStatusRecord status;
        // The XOR gives handles different types within a round: for type 1 they are 1, 0, 1 and
        // 0xFFFFFFFE. Some types are 0, which removeEvent also returns for an unknown handle, so
        // only the status check after the loops tells the two apart.
        for (uint64_t handle : handles) manager.addEvent(handle, type ^ uint32_t(handle), status);
        for (uint64_t handle : handles)
            EXPECT_EQ(manager.removeEvent(handle, status), type ^ uint32_t(handle)) << handle;
        EXPECT_EQ(status.status.code, 0);
    }
}

TEST_F(EventManagerTest, AnErrorInTheCallersRecordStopsBothAndAWarningDoesNot)
{
    EventManager manager;
    HostStatusRecord clean;
    manager.addEvent(5, 3, clean);

    HostStatusRecord failed(-1);
    manager.addEvent(6, 4, failed);
    EXPECT_EQ(manager.removeEvent(5, failed), 0u);
    EXPECT_EQ(failed.status.code, -1);
    // The record came in with an error and no text, and neither call may add one. The single
    // registration left is handle 5: it was not removed, and 6 was not added.
    EXPECT_EQ(failed.status.json, nullptr);
    EXPECT_EQ(manager.registrations.size(), 1u);

    HostStatusRecord warned(5);
    manager.addEvent(6, 4, warned);
    EXPECT_EQ(manager.removeEvent(5, warned), 3u);
    EXPECT_EQ(manager.removeEvent(6, warned), 4u);
    EXPECT_EQ(warned.status.code, 5);
}

TEST_F(EventManagerTest, AFailedInsertLeavesNothingAndDoesNotFailTheNextOne)
{
    EventManager manager;
    HostStatusRecord status;
    uint64_t handle = 0;
    while (manager.registrations.size() < 8) manager.addEvent(handle++, 1, status);  // room full
    ASSERT_EQ(status.status.code, 0);

    // The loop used handles 0 to 7 and left no room, so adding handle 8 has to allocate and runs
    // into this failure.
    nQXQORUControl::failAllocationNumber(1);
    HostStatusRecord failed;
    manager.addEvent(handle, 2, failed);
    EXPECT_EQ(failed.status.code, -50352);
    const auto failedReport = report(failed);
    EXPECT_FALSE(failedReport.contains("error_constant"));
    EXPECT_EQ(failedReport["file"], "EventManager.cpp");
    EXPECT_EQ(failedReport["line"], 34);
    EXPECT_EQ(manager.registrations.size(), 8u);

    HostStatusRecord again;
    // The same handle goes in now. The failed insert left no entry that would count as a
    // duplicate, and its error stayed in the caller's record instead of blocking the manager for
    // later calls.
    manager.addEvent(handle, 2, again);
    EXPECT_EQ(again.status.code, 0);
    EXPECT_EQ(manager.removeEvent(handle, again), 2u);
}

// One way to make the constructor fail: inject arms the fault, and the other fields are what each
// later call must report.
struct tConstructionFailure
{
    const char* name;
    void (*inject)();
    int32_t code;
    const char* file;
    const char* component;
};

TEST_F(EventManagerTest, AConstructionFailureReachesEveryLaterCallAndChangesNothing)
{
    const tConstructionFailure failures[] = {
        {"lock", [] { nQXWIN32Control::failCriticalSectionNumber(1); }, -52000,
         "synchronization.cpp", "qxzertaQO"},
        {"map", [] { nQXQORUControl::failAllocationNumber(1); }, -50352, "EventManager.cpp",
         "qxzertaQOR"},
    };
    for (const auto& failure : failures)
    {
        SCOPED_TRACE(failure.name);
        const int64_t sections = nQXWIN32Control::liveCriticalSections();
        const int64_t blocks = nQXQORUControl::liveBlocks();
        {
            // The fault is armed just before the constructor and cleared right after it. The calls
            // below therefore run with working allocations and locks, and their errors can only
            // come from the status the manager kept.
            failure.inject();
            EventManager manager;
            nQXQORUControl::resetAllocator();
            nQXWIN32Control::failCriticalSectionNumber(0);
            EXPECT_EQ(manager.status.code, failure.code);

            HostStatusRecord added;
            manager.addEvent(1, 2, added);
            HostStatusRecord removed;
            EXPECT_EQ(manager.removeEvent(1, removed), 0u);
            // Both callers receive the stored failure with its original file and component, not
            // the place of their own call.
            for (const HostStatusRecord* status : {&added, &removed})
            {
                EXPECT_EQ(status->status.code, failure.code);
                const auto kept = report(*status);
                EXPECT_FALSE(kept.contains("error_constant"));
                EXPECT_EQ(kept["file"], failure.file);
                EXPECT_EQ(kept["component"], failure.component);
            }
            EXPECT_EQ(manager.registrations.size(), 0u);
        }
        // The inner block has ended, so the manager and the records are destroyed before counting.
        // A half-built manager must give back whatever it had acquired.
        EXPECT_EQ(nQXWIN32Control::liveCriticalSections(), sections);
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
    }
}
}
