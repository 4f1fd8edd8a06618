// The timing-source record's own checks, which no export reaches: a null handle, a task
// without a framework task, and a record without an observer manager.
#include "host/hostStatusRecord.h"
#include "qxzertaQOR/TimingSource.h"
#include "qxzertaQOR/timingSources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
using nlohmann::json;

// Calls the timing-source functions directly with input they must refuse, and reads the code,
// file, line and constant of each refusal from the host's record. Most of the places are handed in
// by the tests with here.cpp lines of their own, so the reported line tells which place was used;
// the handle check reports its own line in TimingSource.cpp. The last test builds a record over an
// error, tries to add and remove an observer, then destroys it and reads the tag back.
void expectAt(const qxhost::HostStatusRecord& status, int32_t code, const char* file,
              uint32_t line, const char* constant)
{
    EXPECT_EQ(status.status.code, code) << status.text();
    const json r = json::parse(status.text(), nullptr, false);
    EXPECT_EQ(r.value("file", ""), file);
    EXPECT_EQ(r.value("line", 0u), line);
    EXPECT_EQ(r.value("error_constant", ""), constant);
}

TEST(TimingSourceRecord, ANullHandleIsRefusedAtItsFixedLine)
{
    qxhost::HostStatusRecord status;
    EXPECT_EQ(qxzertaQOR::getTimingSourceFromHandle(nullptr, status), nullptr);
    expectAt(status, -52005, "TimingSource.cpp", 69, "qxaqorerr_invalidParameter");
}

TEST(TimingSourceRecord, ATaskWithoutAFrameworkTaskIsABadPointer)
{
    // All six lines differ, so a refusal raised from the wrong place would show as 2 to 6 instead
    // of 39.
    const qxzertaQOR::tTimingSourceCreationPlaces places{
        qxerr::placeAt("here.cpp", 39), qxerr::placeAt("here.cpp", 2), qxerr::placeAt("here.cpp", 3),
        qxerr::placeAt("here.cpp", 4), qxerr::placeAt("here.cpp", 5), qxerr::placeAt("here.cpp", 6)};
    qxhost::HostStatusRecord status;
    qxzertaQOR::checkTaskCanBeTimingSource(nullptr, status, places);
    expectAt(status, -50004, "here.cpp", 39, "qxqorerr_badPointer");
}

TEST(TimingSourceRecord, ARecordWithoutAnObserverManagerAddsAndRemovesNothing)
{
    // Built over an error, the record looks nothing up; its tag is still set, and cleared
    // when it goes.
    qxhost::HostStatusRecord failed(-1);
    // Raw storage outlives the record, so the tag can still be read after the destructor has run.
    alignas(qxzertaQOR::TimingSource) unsigned char block[sizeof(qxzertaQOR::TimingSource)];
    auto* record = new (block) qxzertaQOR::TimingSource(nullptr, failed);
    EXPECT_EQ(record->observerManager, nullptr);
    EXPECT_EQ(record->tag, qxzertaQOR::kTimingSourceTag);

    const qxzertaQOR::tSignalEventObserverPlaces add{qxerr::placeAt("here.cpp", 149),
                                                     qxerr::placeAt("here.cpp", 7),
                                                     qxerr::placeAt("here.cpp", 8)};
    qxhost::HostStatusRecord adding;
    EXPECT_EQ(qxzertaQOR::addSignalEventObserver(record, 1, adding, add), 0u);
    // The constant is the text of the expression and the code is its value: -150 + -50000 =
    // -50150.
    expectAt(adding, -50150, "here.cpp", 149, "(-150 + -50000)");

    const qxzertaQOR::tObserverRemovalPlaces remove{qxerr::placeAt("here.cpp", 192)};
    // A fresh record, because the error left by the add would hide whether the removal reports its
    // own.
    qxhost::HostStatusRecord removing;
    qxzertaQOR::removeSignalEventObserver(record, 1, removing, remove);
    expectAt(removing, -50150, "here.cpp", 192, "(-150 + -50000)");

    record->~TimingSource();
    uint32_t tag;
    std::memcpy(&tag, block + offsetof(qxzertaQOR::TimingSource, tag), sizeof tag);
    EXPECT_EQ(tag, 0u);
}
}
