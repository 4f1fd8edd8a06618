// The task record: its tag, the framework task it owns, registrations and a destroyed record.
#include "qxzertaQOR/Task.h"

#include "qxzertaQOR/Context.h"

#include "host/hostStatusRecord.h"
#include "qxqoru/allocatorControl.h"
#include "qxtrazu/statusControl.h"
#include "qxzertaQOR/allocation.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskLifecycle.h"
#include "win32/criticalSectionControl.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using qxzertaQOR::Task;

// Builds task records with and without a framework task, destroys them, and reads from the
// framework, allocator and critical-section controls what that did. SetUp resets the framework and
// allocator controls before it takes three baseline counts. TearDown compares the counts again, so
// a test also fails when it leaves a memory block, a critical section or a status implementation
// behind. Records made with newObject must therefore go back through deleteObject.
class TaskRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXZRTFUControl::reset();
        nQXZRTFUControl::setCallLogging(true);
        nQXQORUControl::resetAllocator();
        blocks = nQXQORUControl::liveBlocks();
        sections = nQXWIN32Control::liveCriticalSections();
        implementations = nQXTRAZUControl::liveImplementations();
    }
    void TearDown() override
    {
        nQXZRTFUControl::reset();
        // Cancels a critical-section failure that a test planned but did not use up.
        nQXWIN32Control::failCriticalSectionNumber(0);
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
        EXPECT_EQ(nQXWIN32Control::liveCriticalSections(), sections);
        EXPECT_EQ(nQXTRAZUControl::liveImplementations(), implementations);
    }

    // Gives the record a framework task, as a creator does.
    static void attachFrameworkTask(Task* task, const char16_t* name)
    {
        nQXTRAZ100::tStatus2 status;
        nQXZRTS100::tString inOut(name), none;
        // The framework writes the new task straight into the record, and from then on the
        // record's destructor is what destroys it.
        nQXVUNA100::MAPICreateTask(&task->frameworkTask, inOut, none, none, nullptr, none,
                                   nQXVUNA100::tCreateTaskFlag(4), status);
        // A failed ASSERT returns only from this helper; the calling test runs on.
        ASSERT_EQ(status.getCode(), 0);
    }

    int64_t blocks = 0, sections = 0, implementations = 0;
};

TEST_F(TaskRecord, StartsTaggedWithoutAFrameworkTaskAndEmpty)
{
    Task task;
    unsigned char bytes[sizeof(Task)];
    // Reads the tag at the fixed offset 8 and not through the member, so a field moved in front of
    // it fails here even though task.tag would still read correctly.
    std::memcpy(bytes, &task, sizeof bytes);
    EXPECT_EQ(std::memcmp(bytes + 8, "TROQ", 4), 0);
    EXPECT_EQ(task.frameworkTask, nullptr);
    EXPECT_TRUE(task.scratch.empty());
    EXPECT_EQ(task.eventManager.status.code, 0);
}

TEST_F(TaskRecord, DestroysAFrameworkTaskStillSetOnceAndDropsTheOutcome)
{
    Task* task = qxzertaQOR::newObject<Task>();
    ASSERT_NE(task, nullptr);
    attachFrameworkTask(task, u"owned");
    // Kept because the record is gone when the log is examined; afterwards the pointer is only
    // compared, not followed.
    nQXVUNA100::tTask* frameworkTask = task->frameworkTask;
    // Drops the creation from the log, so that the single entry expected below can only be the
    // destroy.
    nQXZRTFUControl::clearCallLog();
    // The error comes after the framework has done its work, so no task is left alive even though
    // the call gives -200300.
    nQXZRTFUControl::failCall("MAPIDestroyTask", {-200300, nQXZRTFUControl::tWhen::afterWork});

    qxzertaQOR::deleteObject(task);

    const auto log = nQXZRTFUControl::callLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].operation, "MAPIDestroyTask");
    EXPECT_EQ(log[0].arguments[0], nQXZRTFUControl::tArgument(static_cast<const void*>(frameworkTask)));
    EXPECT_EQ(log[0].arguments[1], nQXZRTFUControl::tArgument(nullptr));
    // The destroy starts from a status without an error.
    EXPECT_EQ(log[0].incomingCode, 0);
    EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
}

TEST_F(TaskRecord, RegistrationsLeftAreDroppedWithoutTheFramework)
{
    Task* task = qxzertaQOR::newObject<Task>();
    ASSERT_NE(task, nullptr);
    qxhost::HostStatusRecord status;
    for (uint64_t handle : {11, 12, 13}) task->eventManager.addEvent(handle, 1, status);
    ASSERT_EQ(status.status.code, 0);

    qxzertaQOR::deleteObject(task);
    // No framework task was attached, so the log has been empty since SetUp; an entry would mean
    // that destruction tried to unregister the events.
    EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
}

TEST_F(TaskRecord, AnEventManagerThatFailedLeavesTheTaskWorking)
{
    // Must come before newObject, because the critical section that is to fail is made while the
    // record is being constructed.
    nQXWIN32Control::failCriticalSectionNumber(1);
    Task* task = qxzertaQOR::newObject<Task>();
    ASSERT_NE(task, nullptr);
    attachFrameworkTask(task, u"still works");
    EXPECT_NE(task->frameworkTask, nullptr);

    qxhost::HostStatusRecord status;
    // Construction gave no sign of the failure; it comes out as -52000 when a registration is
    // tried.
    task->eventManager.addEvent(1, 1, status);
    EXPECT_EQ(status.status.code, -52000);
    qxzertaQOR::deleteObject(task);
    EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
}

// A record's tag is gone once it is destroyed, so a handle used after its destroy meets no tag
// (the storage here stays ours, so reading it afterwards is safe).
template <class Record>
uint32_t tagAfterDestroy(Record* record)
{
    const unsigned char* storage = reinterpret_cast<const unsigned char*>(record);
    // The offset is worked out while the record is still alive; after the destructor only raw
    // bytes are read.
    const std::size_t at = reinterpret_cast<const unsigned char*>(&record->tag) - storage;
    record->~Record();
    uint32_t tag;
    // An optimizer may drop a plain store to an object that is about to die, and reading the bytes
    // back would reveal that.
    std::memcpy(&tag, storage + at, sizeof tag);
    return tag;
}

TEST_F(TaskRecord, ADestroyedRecordKeepsNoTag)
{
    // A char array alone promises an alignment of only 1, which is too little for placement new of
    // a record.
    alignas(Task) unsigned char taskStorage[sizeof(Task)];
    EXPECT_EQ(tagAfterDestroy(new (taskStorage) Task()), 0u);

    const nQXZRTS100::tString name(u"lab");
    alignas(qxzertaQOR::Context) unsigned char contextStorage[sizeof(qxzertaQOR::Context)];
    EXPECT_EQ(tagAfterDestroy(new (contextStorage) qxzertaQOR::Context(name)), 0u);
}
}
