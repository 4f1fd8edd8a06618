// Setting a code with its location items, the buffer a record gets, and growth.
#include "qxerr/statusRecord.h"

#include "fwstatus/sampleStatuses.h"
#include "host/hostStatusRecord.h"
#include "qxerr/tools/frameworkStatusBridge.h"
#include "qxerr/tools/trazStatus_errStatus.h"
#include "status/libraryRecord.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <string>
#include <vector>

using qxerr::tStatusLocation;
using qxhost::HostStatusRecord;
using qxtest::LibraryRecord;

namespace
{
// Shared by the precedence and host buffer tests. The text in kLocationReport has to match these
// three values exactly, since the tests compare whole strings, including the order of the items.
const tStatusLocation kLocation{"f.cpp", 12, "qxzertaQOR"};
const char kLocationReport[] = R"({"file":"f.cpp","line":12,"component":"qxzertaQOR"})";

// The record and its buffer, byte for byte.
std::string bytesOf(const qxerr_Status& status)
{
    // status is a reference, so sizeof gives the size of the whole record. The json pointer's own
    // bytes are included, so a buffer that moved counts as a change even if its text is the same.
    // The buffer is appended up to its capacity, not up to the NUL, so a stray write behind the
    // text shows too.
    char record[sizeof status];
    std::memcpy(record, &status, sizeof status);
    std::string bytes(record, sizeof record);
    if (status.json != nullptr) bytes.append(status.json, status.jsonCapacity);
    return bytes;
}

// Every operation that takes a code applies the same rule of precedence.
enum class Operation { location, constant, copy, merge };

// One pair of codes and whether the new one may replace the old one. Negative codes are errors,
// positive ones warnings, and 0 is no status.
struct PrecedenceCase
{
    int32_t oldCode;
    int32_t newCode;
    bool taken;
};

// Runs each operation over the same table, with a fresh target and source per case. An accepted
// code must bring its own text with it; a refused one must leave both records byte for byte as
// they were.
TEST(StatusPrecedence, EveryOperationTakesACodeOnlyOverNothingOrAWarning)
{
    // An error replaces a warning (5, then -3), but a second warning does not (5, then 7), and
    // nothing replaces an error. A new code of 0 is refused even over 0, so reporting success does
    // not wipe the text that is there.
    const PrecedenceCase cases[] = {
        {0, -5, true}, {0, 5, true},   {0, 0, false},  {5, -3, true},  {5, 7, false},
        {5, 0, false}, {-1, -2, false}, {-1, 3, false}, {-1, 0, false},
    };
    for (Operation operation : {Operation::location, Operation::constant, Operation::copy, Operation::merge})
        for (const PrecedenceCase& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "operation " << static_cast<int>(operation) << ", old "
                                            << c.oldCode << ", new " << c.newCode);
            EXPECT_EQ(qxerr::takesPrecedence(c.oldCode, c.newCode), c.taken);
            // The target starts with a text of its own, so a stale item left in front of or behind
            // the new report would fail the comparison.
            HostStatusRecord target(c.oldCode, R"({"x":1})", 64);
            LibraryRecord source(c.newCode, R"({"s":1})");
            // Both snapshots must be taken before the operation runs: merge is able to change its
            // source as well as its target.
            std::string targetBefore = bytesOf(target.status);
            std::string sourceBefore = bytesOf(source.status);

            bool taken = false;
            std::string expected = kLocationReport;
            switch (operation)
            {
            case Operation::location:
                taken = qxerr::setStatusWithLocation(target, c.newCode, &kLocation);
                break;
            case Operation::constant:
                qxerr::setStatusWithConstant(target, c.newCode, "qxaqorerr_x", "f.cpp", 12, "qxzertaQOR");
                // Comparing bytes works here because the old and new codes differ in every case
                // that is taken, so an accepted call changes at least the code field.
                taken = bytesOf(target.status) != targetBefore;  // it gives no answer of its own
                expected = R"({"error_constant":"qxaqorerr_x","file":"f.cpp","line":12,"component":"qxzertaQOR"})";
                break;
            case Operation::copy:
                taken = qxerr::copyStatusRecord(target, source.get());
                expected = R"({"s":1})";
                break;
            case Operation::merge:
                taken = qxerr::mergeStatusRecord(target, source.get());
                expected = R"({"s":1})";
                break;
            }
            EXPECT_EQ(taken, c.taken);
            if (c.taken)
            {
                EXPECT_EQ(target.status.code, c.newCode);
                EXPECT_EQ(target.text(), expected);  // the old text is gone
                EXPECT_TRUE(target.keepsContract());
            }
            else
            {
                // A refused merge must not have emptied the source either, which is why its bytes
                // are compared as well.
                EXPECT_EQ(bytesOf(target.status), targetBefore);
                EXPECT_EQ(bytesOf(source.status), sourceBefore);
            }
        }
}

// The library record starts with a null buffer, so the first report has to allocate one. The
// second case has a null component, which drops that item from the text instead of writing an
// empty one.
TEST(StatusReport, AFirstReportGivesALibraryRecordA512ByteBuffer)
{
    struct Case
    {
        const char* component;
        const char* text;
    };
    const Case cases[] = {
        {"qxzertaQOR", kLocationReport},
        {nullptr, R"({"file":"f.cpp","line":12})"},
    };
    for (const Case& c : cases)
    {
        LibraryRecord record;
        const tStatusLocation location{"f.cpp", 12, c.component};
        EXPECT_TRUE(qxerr::setStatusWithLocation(record.get(), -200088, &location));
        EXPECT_EQ(record.status.code, -200088);
        // Stops the test on a wrong capacity, because the next checks index the buffer up to byte
        // 511.
        ASSERT_EQ(record.status.jsonCapacity, 512u);
        EXPECT_EQ(record.text(), c.text);
        // The last byte of the buffer holds the marker 'J', and the bytes from the end of the text
        // up to index 510 are zero. Code that writes text must therefore leave room for a NUL and
        // the marker.
        EXPECT_EQ(record.status.json[511], 'J');
        for (size_t i = std::strlen(c.text); i < 511; ++i) ASSERT_EQ(record.status.json[i], '\0') << i;
    }
}

TEST(StatusReport, TheConstantComesFirstAndReplacesAWarningsText)
{
    // The buffer has 16 bytes, too few for the new report, so this also covers growing while a
    // warning's text is being replaced.
    HostStatusRecord record(5, R"({"x":1})", 16);
    qxerr::setStatusWithConstant(record, -52005, "qxaqorerr_invalidParameter", "Task", 77, "qxzertaQOR");
    EXPECT_EQ(record.status.code, -52005);
    EXPECT_EQ(record.text(),
              R"({"error_constant":"qxaqorerr_invalidParameter","file":"Task","line":77,"component":"qxzertaQOR"})");
    EXPECT_TRUE(record.keepsContract());
}

// Starts from the smallest buffer that holds "{}" with its NUL and marker, 4 bytes, and records
// each size the host is asked for.
TEST(StatusReport, ItemsGrowAHostBufferByTwiceTheCapacityLessTwo)
{
    const std::string file(40, 'f');
    const tStatusLocation location{file.c_str(), 1, "qxzertaQOR"};

    HostStatusRecord record(0, "{}", 4);
    EXPECT_TRUE(qxerr::setStatusWithLocation(record, -1, &location));
    // Each request is twice the capacity less two: 4 gives 6, 6 gives 10, and so on. The finished
    // text has 85 characters and needs 87 bytes with its NUL and marker, so 66 is still too small
    // and 130 ends the growth.
    EXPECT_EQ(record.asked, (std::vector<uint32_t>{6, 10, 18, 34, 66, 130}));
    EXPECT_EQ(record.text(), R"({"file":")" + file + R"(","line":1,"component":"qxzertaQOR"})");
    EXPECT_TRUE(record.keepsContract());

    // One refusal ends the attempt: 6 is asked for once and not retried. The code is reported
    // without its items, and the text stays valid JSON.
    HostStatusRecord refusing(0, "{}", 4);
    refusing.refuseAll = true;
    EXPECT_TRUE(qxerr::setStatusWithLocation(refusing, -1, &location));  // the code is still taken
    EXPECT_EQ(refusing.status.code, -1);
    EXPECT_EQ(refusing.text(), "{}");
    EXPECT_EQ(refusing.asked, (std::vector<uint32_t>{6}));
}

TEST(StatusReport, GrowthStopsAtItsBound)
{
    struct Case
    {
        uint32_t capacity;
        std::vector<uint32_t> asked;
    };
    // 1073741825 would lead to a request of 2147483648, which is past the bound, so the host is
    // not asked; 1073741824 leads to 2147483646, which is still allowed. A capacity of 1 would
    // give 0, and 0 would wrap around below zero, so neither leads to a request.
    const Case cases[] = {
        {1073741825u, {}}, {0u, {}}, {1u, {}}, {1073741824u, {2147483646u}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.capacity);
        HostStatusRecord record;
        record.refuseAll = true;
        record.status.jsonCapacity = c.capacity;  // no buffer is touched: growth is refused first
        EXPECT_EQ(qxerr::growStatusJson(nullptr, record), nullptr);
        EXPECT_EQ(record.asked, c.asked);
        // Puts the capacity back in step with the null buffer before the record is destroyed.
        record.status.jsonCapacity = 0;
    }
}

TEST(StatusReport, GrowthKeepsThePositionInTheMovedText)
{
    // Nine bytes are an exact fit: seven characters, the NUL and the marker. Growth then asks for
    // 2 * 9 - 2 = 16.
    HostStatusRecord record(0, R"({"a":1})", 9);
    // Offset 6 is the closing brace, the place where a writer would add the next item.
    char* closing = record.status.json + 6;
    // The buffer may move, so a writer has to go on with the returned pointer; the one passed in
    // may point into freed memory afterwards.
    char* moved = qxerr::growStatusJson(closing, record);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(record.status.jsonCapacity, 16u);
    EXPECT_EQ(moved, record.status.json + 6);
    EXPECT_EQ(*moved, '}');
}

// Host functions outside the contract never make a writer overrun the buffer or retry for
// ever; a host record without a buffer still gets its items.
TEST(StatusReport, HostBuffersOutsideTheContractAreNeverOverrun)
{
    struct Case
    {
        const char* name;
        uint32_t capacity;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*prepare)(HostStatusRecord&);
        std::string text;
    };
    const std::string full = kLocationReport;
    // With 4 bytes the items need growth, and when that growth cannot be relied on the text stays
    // "{}". The 64-byte buffer already has room for the report, 51 characters plus two bytes, so
    // its missing marker does not keep the items out.
    const Case cases[] = {
        {"success claimed without growing", 4, [](HostStatusRecord& r) { r.claimWithoutGrowing = true; }, "{}"},
        {"grown buffer without its marker", 4, [](HostStatusRecord& r) { r.dropMarker = true; }, "{}"},
        {"buffer without its marker", 64, [](HostStatusRecord& r) { r.status.json[63] = '\0'; }, full},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HostStatusRecord record(0, "{}", c.capacity);
        // Runs after construction, so the record starts out well formed and only the one prepared
        // fault is in play.
        c.prepare(record);
        EXPECT_TRUE(qxerr::setStatusWithLocation(record, -1, &kLocation));
        EXPECT_EQ(record.status.code, -1);
        EXPECT_EQ(record.text(), c.text);
    }

    HostStatusRecord empty;  // json null: the first buffer the host gives holds no text
    EXPECT_TRUE(qxerr::setStatusWithLocation(empty, -1, &kLocation));
    // The first request covers just "{}", its NUL and the marker. The items then make the buffer
    // grow as usual.
    EXPECT_EQ(empty.asked.front(), 4u);
    EXPECT_EQ(empty.text(), full);
    EXPECT_TRUE(empty.keepsContract());
}

TEST(StatusReport, ResizeStatusBufferGivesPowersOfTwoFrom512)
{
    struct Case
    {
        uint32_t before;  // 0: no buffer
        uint32_t asked;
        bool ok;
        uint32_t after;
    };
    // Requests are rounded up to a power of two and to at least 512: 513 gives 1024 and 4097 gives
    // 8192. A request of 3 does not shrink a 512-byte buffer, 0 releases the buffer and counts as
    // success, and 2147483648 is refused with the record unchanged.
    const Case cases[] = {
        {0, 513, true, 1024},       {0, 512, true, 512},         {0, 1, true, 512},
        {0, 2147483648u, false, 0}, {512, 3, true, 512},         {512, 0, true, 0},
        {512, 1024, true, 1024},    {512, 4097, true, 8192},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.before << " asked " << c.asked);
        LibraryRecord record;
        // Setting a short text is what gives the record its 512-byte buffer; the capacity check
        // below confirms that starting point.
        if (c.before != 0)
        {
            ASSERT_TRUE(qxerr::setStatusJson(record.get(), R"({"k":"v"})"));
        }
        ASSERT_EQ(record.status.jsonCapacity, c.before);
        char* before = record.status.json;
        EXPECT_EQ(qxerr::resizeStatusBuffer(record.get(), c.asked) != 0, c.ok);
        EXPECT_EQ(record.status.jsonCapacity, c.after);
        // Reached by the refused request and by the release. Both end without a buffer, so there
        // is no text to look at.
        if (c.after == 0)
        {
            EXPECT_EQ(record.status.json, nullptr);
            continue;
        }
        // A request that is already met must keep the buffer in place, so pointers into it remain
        // valid.
        if (c.after == c.before)
        {
            EXPECT_EQ(record.status.json, before);
        }
        // A first buffer starts as "{}", while a larger one takes over the old text.
        EXPECT_EQ(record.text(), c.before == 0 ? "{}" : R"({"k":"v"})");
        EXPECT_TRUE(qxhost::statusKeepsContract(record.status));
    }
}

// The library's records are handed to host callbacks, which can leave a buffer with no NUL
// in it; growing it then starts the new buffer empty instead of reading past the old one.
TEST(StatusReport, ResizeStatusBufferDoesNotReadAnUnterminatedTextPastItsBuffer)
{
    LibraryRecord record(-7, R"({"k":"v"})");
    // Overwrites the whole capacity, the NUL and the final marker included, so a search for the
    // end of the text finds none inside the buffer.
    std::memset(record.status.json, 'x', record.status.jsonCapacity);

    EXPECT_NE(qxerr::resizeStatusBuffer(record.get(), 1024), 0);
    EXPECT_EQ(record.status.jsonCapacity, 1024u);
    EXPECT_EQ(record.text(), "{}");
    EXPECT_TRUE(qxhost::statusKeepsContract(record.status));
}

TEST(StatusReport, SetStatusJsonAsksForTheTextsLengthPlusTwo)
{
    HostStatusRecord record;
    EXPECT_TRUE(qxerr::setStatusJson(record, R"({"a":1})"));
    // Seven characters, the NUL and the marker make 9.
    EXPECT_EQ(record.asked, (std::vector<uint32_t>{9}));
    EXPECT_EQ(record.text(), R"({"a":1})");
    // A null text is stored as "{}", which needs 4 of the 9 bytes already there.
    EXPECT_TRUE(qxerr::setStatusJson(record, nullptr));  // fits: nothing asked
    EXPECT_EQ(record.text(), "{}");
    EXPECT_EQ(record.asked.size(), 1u);

    HostStatusRecord refusing;
    refusing.refuseAll = true;
    // Here a refused buffer makes the call fail. setStatusWithLocation differs: it returns true in
    // that situation because its answer is about the code.
    EXPECT_FALSE(qxerr::setStatusJson(refusing, "{}"));
    EXPECT_EQ(refusing.status.json, nullptr);
}

TEST(StatusReport, ResetGivesASmallBufferFourBytesAndLeavesNoBufferAlone)
{
    // Two bytes hold only an empty text's NUL and the marker, so "{}" cannot be written until the
    // buffer has grown to 4.
    HostStatusRecord small(0, "", 2);
    qxerr::resetStatusJson(small);
    EXPECT_EQ(small.asked, (std::vector<uint32_t>{4}));
    EXPECT_EQ(small.text(), "{}");
    EXPECT_TRUE(small.keepsContract());

    HostStatusRecord none;
    qxerr::resetStatusJson(none);
    EXPECT_TRUE(none.asked.empty());
    EXPECT_EQ(none.status.json, nullptr);
}

TEST(StatusReport, EveryReportParsesAsJson)
{
    std::string hostile;
    // Covers the quote, the backslash and the control characters that JSON requires to be escaped.
    // It starts at 1 because a NUL would end the C string.
    for (int byte = 1; byte < 128; ++byte) hostile += static_cast<char>(byte);
    hostile += "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // é € U+1F600
    LibraryRecord record;
    qxerr::setStatusWithConstant(record.get(), -1, hostile.c_str(), hostile.c_str(), 4294967295u, "qxzertaQOR");
    ASSERT_TRUE(nlohmann::json::accept(record.text())) << record.text();
    nlohmann::json report = nlohmann::json::parse(record.text());
    // The parser has undone the escapes, so equality means that each byte survived the round trip.
    EXPECT_EQ(report["error_constant"], hostile);
    EXPECT_EQ(report["file"], hostile);
    EXPECT_EQ(report["line"], -1);  // "line" is written as a signed number
    EXPECT_EQ(report["component"], "qxzertaQOR");

    // The library's own reader gives back what was written.
    qxerr::tJsonValue value{};
    ASSERT_NE(qxerr::parseJsonValue(qxerr::findJsonMember(record.status.json, "file"), &value), nullptr);
    ASSERT_EQ(value.type, qxerr::kJsonString);
    // value.length counts the text while it is still escaped. Decoding does not lengthen it, so
    // that length plus one for the NUL is enough room.
    std::string decoded(value.length + 1, '\0');
    ASSERT_NE(qxerr::unescapeJsonString(value.start, value.length, &decoded[0]), nullptr);
    // Compares up to the NUL, since decoded is longer than the unescaped text and ends in unused
    // zeros.
    EXPECT_STREQ(decoded.c_str(), hostile.c_str());
    EXPECT_EQ(qxerr::getJsonInt(qxerr::findJsonMember(record.status.json, "line")), -1);
}

// Every path that writes a report (location items, a merged legacy record, a merged framework
// status with its base64 form or without any location) leaves text a standard parser accepts,
// into a record with no buffer, one that held a warning's text, and the library's own record.
TEST(StatusReport, EveryWayOfReportingParsesAsJson)
{
    // Static, so the lambdas below can use it without a capture and still convert to function
    // pointers. It mixes characters that need escaping with braces, commas and colons that would
    // upset a reader which ignores quoting.
    static const std::string hostile = "q\"\\\x01\x1f\x7f/\xC3\xA9}{,:";
    const struct
    {
        const char* name;
        void (*report)(qxerr_Status*);
    } writers[] = {
        {"location without component",
         [](qxerr_Status* s) {
             const tStatusLocation place{hostile.c_str(), 3, nullptr};
             qxerr::setStatusWithLocation(s, -1, &place);
         }},
        {"legacy record",
         [](qxerr_Status* s) {
             // The legacy record collects the error first; ending the scope is what carries it
             // over into s.
             qxerr::tLegacyStatus legacy = qxerr::freshLegacyStatus();
             qxerr::setLegacyStatus(&legacy, -1, hostile.c_str(), hostile.c_str(), 7);
             qxerr::endLocalStatusScope(&legacy, s);
         }},
        {"framework status with a description",
         [](qxerr_Status* s) {
             nQXTRAZ100::tStatus2 framework;
             qxtest::makeDescribedError(framework);
             // Merging reads from the framework status, so the release has to come after it.
             qxerr::mergeFrameworkStatus(&framework, s);
             framework.releaseImplementation();
         }},
        {"framework status with a hostile location",
         [](qxerr_Status* s) {
             nQXTRAZ100::tStatus2 framework;
             framework._allocateImplementationObject(-1, hostile.c_str(), hostile.c_str(), 9, nullptr);
             qxerr::mergeFrameworkStatus(&framework, s);
             framework.releaseImplementation();
         }},
        {"bare framework code",
         [](qxerr_Status* s) {
             nQXTRAZ100::tStatus2 bare;
             // Only a code is set, with no file or line, so the merge has no location to write and
             // the text must still parse.
             bare.setCodeOnly(-89000);
             qxerr::mergeFrameworkStatus(&bare, s);
         }},
    };
    for (const auto& writer : writers)
    {
        SCOPED_TRACE(writer.name);
        HostStatusRecord fresh;
        HostStatusRecord warned(5, R"({"file":"w.cpp","line":1})", 32);
        LibraryRecord library;
        // Each writer reports a negative code, which is taken over both the 0 of the two new
        // records and the warning 5, so every combination ends up holding a report.
        for (qxerr_Status* record : {fresh.get(), warned.get(), library.get()})
        {
            writer.report(record);
            EXPECT_LT(record->code, 0);
            const std::string text = qxhost::statusText(*record);
            EXPECT_TRUE(nlohmann::json::accept(text)) << text;
            EXPECT_TRUE(qxhost::statusKeepsContract(*record));
        }
    }
}
}
