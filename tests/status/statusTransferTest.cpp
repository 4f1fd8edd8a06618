// Copying and moving a status between records, and the library's local record.
#include "qxerr/statusRecord.h"

#include "host/hostStatusRecord.h"
#include "status/libraryRecord.h"

#include <gtest/gtest.h>

#include <cstring>

using qxhost::HostStatusRecord;
using qxtest::LibraryRecord;

namespace
{
TEST(StatusTransfer, MergeTakesOverTheBufferWhenOneFunctionManagesBoth)
{
    LibraryRecord destination(0, R"({"old":1})");
    LibraryRecord source(-7, R"({"moved":1})");
    char* buffer = source.status.json;
    uint32_t capacity = source.status.jsonCapacity;

    EXPECT_TRUE(qxerr::mergeStatusRecord(destination.get(), source.get()));
    EXPECT_EQ(destination.status.code, -7);
    EXPECT_EQ(destination.status.json, buffer);
    EXPECT_EQ(destination.status.jsonCapacity, capacity);
    EXPECT_EQ(source.status.json, nullptr);
    EXPECT_EQ(source.status.jsonCapacity, 0u);
    EXPECT_EQ(source.status.code, -7);  // the source's code is left as it was
}

TEST(StatusTransfer, MergeCopiesTheTextAcrossDifferentFunctions)
{
    HostStatusRecord destination;
    LibraryRecord source(-7, R"({"copied":1})");
    char* buffer = source.status.json;

    EXPECT_TRUE(qxerr::mergeStatusRecord(destination, source.get()));
    EXPECT_EQ(destination.status.code, -7);
    EXPECT_EQ(destination.text(), R"({"copied":1})");
    EXPECT_TRUE(destination.keepsContract());
    EXPECT_EQ(source.status.json, buffer);
    EXPECT_EQ(source.text(), R"({"copied":1})");

    HostStatusRecord empty;
    LibraryRecord noText(-7);
    EXPECT_TRUE(qxerr::mergeStatusRecord(empty, noText.get()));
    EXPECT_EQ(empty.text(), "{}");
}

// A destination whose buffer cannot be released keeps it and gets a copy: taking over the
// source's buffer then would lose the destination's one.
TEST(StatusTransfer, MergeCopiesWhenTheDestinationsBufferCannotBeReleased)
{
    HostStatusRecord destination(0, R"({"old":1})", 32);
    destination.refuseRelease = true;
    HostStatusRecord source(-7, R"({"moved":1})", 32);
    char* ownBuffer = destination.status.json;

    EXPECT_TRUE(qxerr::mergeStatusRecord(destination, source));
    EXPECT_EQ(destination.status.json, ownBuffer);
    EXPECT_EQ(destination.text(), R"({"moved":1})");
    EXPECT_NE(source.status.json, nullptr);
}

TEST(StatusTransfer, CopyNeverChangesItsSource)
{
    LibraryRecord source(-7, R"({"kept":"\u00e9"})");
    char before[sizeof(qxerr_Status)];
    std::memcpy(before, &source.status, sizeof before);
    std::string text = source.text();

    HostStatusRecord destination(3, R"({"warning":1})", 16);
    EXPECT_TRUE(qxerr::copyStatusRecord(destination, source.get()));
    EXPECT_EQ(destination.status.code, -7);
    EXPECT_EQ(destination.text(), text);
    EXPECT_TRUE(destination.keepsContract());
    EXPECT_EQ(std::memcmp(before, &source.status, sizeof before), 0);
    EXPECT_EQ(source.text(), text);
}

// A local record comes back from a host's callback with whatever the host wrote into it: a
// buffer with no NUL in it gives its code and an empty report, and is not read past its end.
TEST(StatusTransfer, ASourceTextWithoutItsNulIsNotReadPastItsBuffer)
{
    for (bool merge : {false, true})
    {
        SCOPED_TRACE(merge ? "merge" : "copy");
        LibraryRecord source(-7, R"({"host":1})");
        std::memset(source.status.json, 'x', source.status.jsonCapacity);
        HostStatusRecord destination(3, R"({"warning":1})", 16);

        EXPECT_TRUE(merge ? qxerr::mergeStatusRecord(destination, source.get())
                          : qxerr::copyStatusRecord(destination, source.get()));
        EXPECT_EQ(destination.status.code, -7);
        EXPECT_EQ(destination.text(), "{}");
        EXPECT_TRUE(destination.keepsContract());
    }
}

TEST(StatusTransfer, ALocalRecordReportsIntoItsTargetWhenClosed)
{
    const qxerr::tStatusLocation location{"f.cpp", 3, qxerr::kComponent};
    struct Case
    {
        int32_t targetCode;
        int32_t localCode;  // 0: the local record takes no code
        int32_t code;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, 0, R"({"t":1})"},
        {5, 0, 5, R"({"t":1})"},
        {5, -3, -3, R"({"file":"f.cpp","line":3,"component":"qxzertaQOR"})"},
        {-1, -3, -1, R"({"t":1})"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.targetCode << " <- " << c.localCode);
        HostStatusRecord target(c.targetCode, R"({"t":1})", 16);
        char* targetBuffer = target.status.json;
        {
            qxerr::LocalStatusRecord local(target);
            qxerr::setStatusWithLocation(local, c.localCode, &location);
        }  // closed here; its buffer is freed (the sanitizer build checks)
        EXPECT_EQ(target.status.code, c.code);
        EXPECT_EQ(target.text(), c.text);
        if (c.code == c.targetCode)
        {
            EXPECT_EQ(target.status.json, targetBuffer);
        }
        EXPECT_TRUE(target.keepsContract());
    }

    HostStatusRecord target;
    qxerr::LocalStatusRecord local(target);
    qxerr::setStatusWithLocation(local, -3, &location);
    local.close();
    EXPECT_EQ(local.get()->code, 0);
    EXPECT_EQ(local.get()->json, nullptr);
    qxerr::setStatusWithLocation(local, -4, &location);
    local.close();  // a second close does nothing: the target keeps the first report
    EXPECT_EQ(target.status.code, -3);
    qxerr::resizeStatusBuffer(local, 0);
}
}
