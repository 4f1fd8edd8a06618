// The handle checks of tasks and contexts, as one table over both kinds: a new record's tag,
// null and the other kind refused with their own places, an error already held left alone,
// and a valid handle given back with a warning kept.
#include "qxzertaQOR/Context.h"
#include "qxzertaQOR/Task.h"

#include "host/hostStatusRecord.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using qxhost::HostStatusRecord;

// One record of each kind, so that each kind's check can be handed the other's.
struct tRecords
{
    qxzertaQOR::Task task;
    qxzertaQOR::Context context{nQXZRTS100::tString(u"lab")};
};

// One row of the table. The void* handles let a single test body drive checks whose handle types
// differ. own and other point into the tRecords passed in, so a handle is good only as long as
// that object lives.
struct tKind
{
    const char* name;
    const char* tagBytes;
    const char* file;
    // Bytes from the start of the record to its tag, so that the tag can be read through a void*
    // without knowing the type.
    size_t tagOffset;
    uint32_t nullLine;   // the prescribed lines of the two raise places; 0: not prescribed
    uint32_t wrongLine;
    void* (*own)(tRecords&);
    void* (*other)(tRecords&);
    void* (*check)(void* handle, qxerr_Status* status);
};

// The context row gives 0 for both lines, so its two places only have to differ from each other,
// while a task must report exactly 77 and 86.
const tKind kKinds[] = {
    {"task", "TROQ", "Task.cpp", offsetof(qxzertaQOR::Task, tag), 77, 86, [](tRecords& r) -> void* { return &r.task; },
     [](tRecords& r) -> void* { return &r.context; },
     [](void* h, qxerr_Status* s) -> void* {
         return qxzertaQOR::getTaskFromHandle(static_cast<qxzertaQOR_Task*>(h), s);
     }},
    {"context", "CROQ", "Context.cpp", offsetof(qxzertaQOR::Context, tag), 0, 0, [](tRecords& r) -> void* { return &r.context; },
     [](tRecords& r) -> void* { return &r.task; },
     [](void* h, qxerr_Status* s) -> void* {
         return qxzertaQOR::getContextFromHandle(static_cast<qxzertaQOR_Context*>(h), s);
     }},
};

// gtest finds this by argument-dependent lookup and prints the name instead of the struct's raw
// bytes.
void PrintTo(const tKind& kind, std::ostream* out) { *out << kind.name; }

// Text that is not JSON gives a discarded value here instead of a parse exception.
nlohmann::json report(const HostStatusRecord& status)
{
    return nlohmann::json::parse(status.text(), nullptr, false);
}

class HandleCheck : public ::testing::TestWithParam<tKind>
{
};

TEST_P(HandleCheck, ANewRecordCarriesItsTagAndComesBackWithAWarningKept)
{
    const tKind& kind = GetParam();
    tRecords records;
    void* own = kind.own(records);
    // The length of 4 is given because the tag has no terminating NUL after it.
    EXPECT_EQ(std::string(static_cast<const char*>(own) + kind.tagOffset, 4), kind.tagBytes);

    HostStatusRecord status(3, R"({"w":1})", 16);
    EXPECT_EQ(kind.check(own, status), own);
    EXPECT_EQ(status.status.code, 3);
    EXPECT_EQ(status.text(), R"({"w":1})");
}

TEST_P(HandleCheck, NullAndTheOtherKindAreRefusedEachFromItsOwnPlace)
{
    const tKind& kind = GetParam();
    tRecords records;
    const struct
    {
        const char* what;
        void* handle;
        int32_t codeBefore;
        int32_t code;
        const char* constant;
        uint32_t line;
    } cases[] = {
        {"null", nullptr, 0, -52005, "qxaqorerr_invalidParameter", kind.nullLine},
        {"null over a warning", nullptr, 5, -52005, "qxaqorerr_invalidParameter", kind.nullLine},
        {"the other kind", kind.other(records), 0, -200088, "nQXKWEN::kErrorInvalidTask",
         kind.wrongLine},
    };
    std::vector<uint32_t> lines;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        HostStatusRecord status(c.codeBefore, "{}", 16);
        EXPECT_EQ(kind.check(c.handle, status), nullptr);
        // A warning does not stop the check: the 5 held before gives way to -52005.
        EXPECT_EQ(status.status.code, c.code);
        const auto items = report(status);
        EXPECT_EQ(items.value("error_constant", ""), c.constant);
        EXPECT_EQ(items.value("file", ""), kind.file);
        EXPECT_EQ(items.value("component", ""), "qxzertaQOR");
        lines.push_back(items.value("line", 0u));
        if (c.line != 0)
        {
            EXPECT_EQ(lines.back(), c.line);
        }
    }
    // Entries 0 and 1 are the two null cases and must share one place; entry 2 is the wrong kind
    // and needs its own. For contexts this is the whole check of the lines.
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_NE(lines[0], lines[2]);
}

TEST_P(HandleCheck, AnErrorAlreadyHeldLeavesTheRecordAsItWas)
{
    const tKind& kind = GetParam();
    tRecords records;
    // The valid handle is in the list too: with an error held, even that one gives null.
    for (void* handle : {static_cast<void*>(nullptr), kind.own(records), kind.other(records)})
    {
        HostStatusRecord status(-1, R"({"x":1})", 16);
        // The text is only 7 characters long, but 16 bytes are compared, so a write behind it
        // shows as well.
        const std::vector<char> before(status.status.json, status.status.json + 16);
        EXPECT_EQ(kind.check(handle, status), nullptr);
        EXPECT_EQ(status.status.code, -1);
        EXPECT_EQ(std::vector<char>(status.status.json, status.status.json + 16), before);
    }
}

// The names become part of the test names, so a kind's name must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothKinds, HandleCheck, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });
}
