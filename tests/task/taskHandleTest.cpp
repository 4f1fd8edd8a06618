// The task handle check: a new task's tag, bad handles, an error already held.
#include "host/hostStatusRecord.h"
#include "qxzertaQOR/Task.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using qxhost::HostStatusRecord;
using qxzertaQOR::getTaskFromHandle;
using qxzertaQOR::Task;

namespace
{
// A record of another kind with its own tag where a task keeps its tag.
struct OtherRecord
{
    // Fills the first 8 bytes on a 64-bit build, so that the tag lands at the offset where a task
    // has its own.
    void* first = nullptr;
    uint32_t tag = qxzertaQOR::kContextTag;
};

// A static_cast from void* checks nothing, so a record of any kind gets through to the function
// under test, which has to tell them apart by the tag.
qxzertaQOR_Task* handleOf(void* record) { return static_cast<qxzertaQOR_Task*>(record); }
}

TEST(TaskHandle, ANewTaskIsTaggedTroq)
{
    Task task;
    // Compares the bytes as they lie in memory, so the stored order T, R, O, Q is what counts, not
    // how the integer constant is written.
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&task) + offsetof(Task, tag), "TROQ", 4), 0);
}

TEST(TaskHandle, BadHandlesAreReportedAndGiveNull)
{
    OtherRecord context;
    struct Case
    {
        const char* what;
        void* handle;
        int32_t codeBefore;
        int32_t code;
        std::string text;
    };
    // The whole text is compared, so the order of the keys and the lack of spaces count as much as
    // the line number.
    const std::string nullReport =
        R"({"error_constant":"qxaqorerr_invalidParameter","file":"Task.cpp","line":77,"component":"qxzertaQOR"})";
    const Case cases[] = {
        {"null", nullptr, 0, -52005, nullReport},
        {"null over a warning", nullptr, 5, -52005, nullReport},
        {"a context", &context, 0, -200088,
         R"({"error_constant":"nQXKWEN::kErrorInvalidTask","file":"Task.cpp","line":86,"component":"qxzertaQOR"})"},
    };
    for (const Case& c : cases)
    {
        HostStatusRecord status(c.codeBefore, "{}", 16);
        EXPECT_EQ(getTaskFromHandle(handleOf(c.handle), status), nullptr) << c.what;
        // The 5 held before is a warning and is replaced by the error, whereas a negative code
        // would have ended the check.
        EXPECT_EQ(status.status.code, c.code) << c.what;
        EXPECT_EQ(status.text(), c.text) << c.what;
    }
}

TEST(TaskHandle, AnErrorAlreadyHeldLeavesTheRecordAsItWas)
{
    Task task;
    // A bad and a good handle must behave alike here, since the error already held settles the
    // result.
    for (void* handle : {static_cast<void*>(nullptr), static_cast<void*>(&task)})
    {
        HostStatusRecord status(-1, R"({"x":1})", 16);
        const std::vector<char> before(status.status.json, status.status.json + 16);
        EXPECT_EQ(getTaskFromHandle(handleOf(handle), status), nullptr);
        EXPECT_EQ(status.status.code, -1);
        EXPECT_EQ(std::vector<char>(status.status.json, status.status.json + 16), before);
    }
}

TEST(TaskHandle, AValidTaskComesBackWithNothingReported)
{
    Task task;
    // 3 is a warning, so the check still runs and gives the handle back; the code and the text
    // must both outlast it.
    HostStatusRecord status(3, R"({"w":1})", 16);
    EXPECT_EQ(getTaskFromHandle(handleOf(&task), status), &task);
    EXPECT_EQ(status.status.code, 3);
    EXPECT_EQ(status.text(), R"({"w":1})");
}
