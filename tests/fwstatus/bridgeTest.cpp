// The bridge between framework statuses and the host's status record, in both directions.
#include "sampleStatuses.h"

#include "host/hostStatusRecord.h"
#include "qxerr/statusRecord.h"
#include "qxerr/tools/status2Base64.h"
#include "qxerr/tools/frameworkStatusBridge.h"
#include "qxqoru/allocatorControl.h"

#include <gtest/gtest.h>

#include <string>

using nQXTRAZ100::tStatus2;
using qxerr::makeFrameworkStatus;
using qxerr::mergeFrameworkStatus;
using qxhost::HostStatusRecord;

namespace
{
// Merges framework statuses into host records with mergeFrameworkStatus, makes them back with
// makeFrameworkStatus, and compares codes, locations and texts. A described error travels as JSON
// whose translator_info holds the whole status in base64, while a JSON description travels as its
// bare text. Most cases run from tables that pair a host code with a framework code and name the
// expected winner. The helpers pull the JSON text, the base64 item and the location out of a
// result so that each can be checked apart. Leak checks take the live block count first and
// release each status before comparing.
const char* jsonOf(const tStatus2& status)
{
    const nQXTRAZ100::tJSONStatusDescription* json =
        nQXKEL100::kelCast<nQXTRAZ100::tJSONStatusDescription>(status.getDescription());
    return json != nullptr ? json->getJSON() : nullptr;
}

// Cuts out the characters between the item's opening quote and the next quote, which works because
// base64 has no quote or backslash. Without the item the result is empty. The tests splice the
// result back into the expected text, so the JSON around it is compared exactly while the stream
// itself is checked by decoding.
std::string base64Of(const std::string& text)
{
    const std::string start = "\"tStatus2_base64\":\"";
    const std::size_t at = text.find(start);
    if (at == std::string::npos) return "";
    const std::size_t from = at + start.size();
    return text.substr(from, text.find('"', from) - from);
}

// A record with the library's own reallocation, released at the end of its scope.
struct LibraryRecord
{
    // Starts at code 0 with no text, so a merge that has text to store must first ask
    // resizeStatusBuffer for room.
    qxerr_Status status{0, 0, &qxerr::resizeStatusBuffer, nullptr};
    // Size 0 asks the same callback to free the text.
    ~LibraryRecord() { qxerr::resizeStatusBuffer(&status, 0); }
};

struct Location
{
    std::string component;
    std::string file;
    uint32_t line;
};

Location locationOf(const tStatus2& status)
{
    const nQXTRAZ100::iStatus2Implementation* implementation = status._implementation;
    if (implementation == nullptr) return {"<none>", "<none>", 0};
    return {implementation->getComponent() != nullptr ? implementation->getComponent() : "<null>",
            implementation->getFile(), implementation->getLine()};
}
}

TEST(StatusBridge, FrameworkErrorTravelsThroughTheHostWhole)
{
    tStatus2 original;
    qxtest::makeDescribedError(original);
    HostStatusRecord host;
    LibraryRecord library;
    // The same merge and return runs once on the host's own record and once on one that grows
    // through the library's callback, so neither way of reallocating may change the text.
    for (qxerr_Status* record : {host.get(), &library.status})
    {
        EXPECT_TRUE(mergeFrameworkStatus(&original, record));
        EXPECT_EQ(record->code, -200077);
        const std::string text = qxhost::statusText(*record);
        const std::string base64 = base64Of(text);
        // The location stands in plain JSON outside, where a host can read it without knowing the
        // translator; the base64 item repeats the status whole.
        EXPECT_EQ(text, "{\"file\":\"f\",\"line\":9,\"component\":\"comp\",\"translator\":\"traz\","
                        "\"translator_info\":{\"tStatus2_base64\":\"" + base64 + "\"}}");
        EXPECT_GT(base64.size(), 72u);
        EXPECT_EQ(base64.size() % 4, 0u);
        // At more than 72 characters libb64 would have broken the line, and a raw line break is
        // not allowed inside a JSON string.
        EXPECT_EQ(base64.find('\n'), std::string::npos);
        EXPECT_TRUE(qxhost::statusKeepsContract(*record));

        tStatus2 back;
        EXPECT_TRUE(makeFrameworkStatus(record, &back));
        EXPECT_TRUE(nQXTRAZ100::statusesEqual(original, back));
        back.releaseImplementation();
    }
    original.releaseImplementation();
}

TEST(StatusBridge, SuccessPathTouchesNothing)
{
    HostStatusRecord host(0, "{}", 16);
    tStatus2 framework;
    // Reset once both objects exist, so that the count below covers just the two calls.
    nQXQORUControl::resetAllocator();
    EXPECT_TRUE(makeFrameworkStatus(host, &framework));
    EXPECT_TRUE(mergeFrameworkStatus(&framework, host));
    EXPECT_EQ(nQXQORUControl::allocationCount(), 0u);
    // The host's growth callback was not asked for room either.
    EXPECT_TRUE(host.asked.empty());
    EXPECT_EQ(framework._implementation, nullptr);
    EXPECT_EQ(host.status.code, 0);
}

TEST(StatusBridge, JsonDescriptionIsMergedAsItsTextAlone)
{
    tStatus2 framework;
    qxtest::makeJsonError(framework, "{\"a\":1}");
    // The buffer of 64 already has room, and the old text must be replaced rather than added to.
    HostStatusRecord host(0, "{\"old\":2}", 64);
    EXPECT_TRUE(mergeFrameworkStatus(&framework, host));
    EXPECT_EQ(host.status.code, -50150);
    // No file, line or translator is wrapped around it: the description is already the JSON a host
    // expects.
    EXPECT_EQ(host.text(), "{\"a\":1}");
    framework.releaseImplementation();
}

TEST(StatusBridge, StatusWithoutImplementationMergesEmptyLocation)
{
    tStatus2 bare;
    bare.setCodeOnly(-89000);
    HostStatusRecord host;
    EXPECT_TRUE(mergeFrameworkStatus(&bare, host));
    EXPECT_EQ(host.status.code, -89000);
    const std::string base64 = base64Of(host.text());
    // With no implementation there is no location to report, so the file and component are empty
    // strings and the line is 0; the three items are still written.
    EXPECT_EQ(host.text(), "{\"file\":\"\",\"line\":0,\"component\":\"\",\"translator\":\"traz\","
                           "\"translator_info\":{\"tStatus2_base64\":\"" + base64 + "\"}}");
    tStatus2 back;
    makeFrameworkStatus(host, &back);
    EXPECT_EQ(back.getCode(), -89000);
    // A status built from the outer JSON would have an implementation to hold its location. A null
    // one shows that the status came out of the base64 stream.
    EXPECT_EQ(back._implementation, nullptr);
}

// A framework error replaces anything but a host error, and a framework warning is taken just when
// the record holds 0. Merging returns true also when the record is left as it was.
TEST(StatusBridge, MergeFollowsTheRuleOfPrecedence)
{
    const struct
    {
        const char* name;
        int32_t host;
        int32_t framework;
        int32_t after;
    } cases[] = {
        {"framework success changes nothing", 7, 0, 7},
        {"host error stays", -1, -2, -1},
        {"framework error replaces a warning", 7, -2, -2},
        {"warning does not replace a warning", 7, 8, 7},
        {"warning fills an empty record", 0, 8, 8},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        HostStatusRecord host(c.host, "{\"keep\":1}", 32);
        tStatus2 framework;
        // For code 0 the status stays untouched, with no implementation.
        if (c.framework != 0) framework._allocateImplementationObject(c.framework, "comp", "f", 1, nullptr);
        EXPECT_TRUE(mergeFrameworkStatus(&framework, host));
        EXPECT_EQ(host.status.code, c.after);
        // The text must change exactly when the code does. With host 7 and framework -2 the code
        // becomes -2, so the old text must be gone; with 7 and 8 both stay. This works because no
        // case uses the same code on both sides.
        EXPECT_EQ(host.text() == "{\"keep\":1}", c.after == c.host);
        framework.releaseImplementation();
    }
}

TEST(StatusBridge, MakeTakesTheRecordsLocationAndTextUnderPrecedence)
{
    HostStatusRecord error(0);
    qxerr::setStatusWithConstant(error, -200088, "nQXKWEN::kErrorInvalidTask", "Task.cpp", 86, "qxzertaQOR");
    // 150 characters, of which the last 100 are kept: the 50 a's go and the b's stay.
    const std::string longFile = std::string(50, 'a') + std::string(100, 'b');
    // The component has 7 + 23 = 30 characters and keeps its last 23, the z's. Code 5 is a
    // warning, which an empty framework status accepts.
    HostStatusRecord cut(5, "{\"file\":\"" + longFile + "\",\"line\":3,\"component\":\"" +
                                "0123456" + std::string(23, 'z')  /* 30 characters */ + "\"}", 512);
    // No text at all: the status gets a fixed location in place of the missing one, and "{}" as
    // its description.
    HostStatusRecord noText(-7);
    HostStatusRecord escaped(-8, "{\"file\":\"a\\\"b\\u00e9\",\"component\":42}", 64);

    const struct
    {
        const char* name;
        qxerr_Status* host;
        Location location;
        // Null stands for the record's own text, unchanged; long or escaped values are shortened
        // or decoded for the location but not in the description.
        const char* json;
    } cases[] = {
        {"constant report", error, {"qxzertaQOR", "Task.cpp", 86}, nullptr},
        {"long texts keep their ends", cut, {std::string(23, 'z'), std::string(100, 'b'), 3}, nullptr},
        {"no text", noText, {"qxzertaQOR", "json empty trazStatus_errStatus.h", 0}, "{}"},
        {"escapes decoded, a number is no component", escaped, {"", "a\"b\xC3\xA9", 0}, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        tStatus2 framework;
        EXPECT_TRUE(makeFrameworkStatus(c.host, &framework));
        EXPECT_EQ(framework.getCode(), c.host->code);
        const Location location = locationOf(framework);
        EXPECT_EQ(location.component, c.location.component);
        EXPECT_EQ(location.file, c.location.file);
        EXPECT_EQ(location.line, c.location.line);
        ASSERT_NE(jsonOf(framework), nullptr);
        EXPECT_EQ(std::string(jsonOf(framework)), c.json != nullptr ? c.json : qxhost::statusText(*c.host));
        framework.releaseImplementation();
    }
}

// The status is kept when the host has success, when it already holds an error, or when both sides
// hold warnings. Making returns true in these cases, so the result does not tell whether the
// host's status was taken.
TEST(StatusBridge, MakeLeavesAStatusAloneThatNeedNotChange)
{
    const struct
    {
        const char* name;
        int32_t host;
        int32_t framework;
    } cases[] = {
        {"host success", 0, 0},
        {"framework error stays before a host warning", 5, -1},
        {"framework error stays before a host error", -5, -1},
        {"framework warning stays before a host warning", 5, 6},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The text names a file of its own, "h", so taking the record by mistake would show in the
        // location.
        HostStatusRecord host(c.host, "{\"file\":\"h\"}", 32);
        tStatus2 framework;
        if (c.framework != 0) framework._allocateImplementationObject(c.framework, "fw", "fw.cpp", 2, nullptr);
        EXPECT_TRUE(makeFrameworkStatus(host, &framework));
        EXPECT_EQ(framework.getCode(), c.framework);
        // A status with code 0 has no implementation here, hence no file to compare.
        if (c.framework != 0)
        {
            EXPECT_EQ(locationOf(framework).file, "fw.cpp");
        }
        framework.releaseImplementation();
    }
}

TEST(StatusBridge, TranslatorTextThatCarriesNoWholeStatusIsNotTaken)
{
    tStatus2 other;
    // This stream is whole and decodes well, but its code is -5 while the record says -200077, so
    // it may not stand in for the record.
    other.setCodeOnly(-5);
    nQXKEL100::tBuffer<char> otherCode;
    ASSERT_TRUE(qxerr::encodeStatus2Base64(other, otherCode));
    tStatus2 described;
    qxtest::makeDescribedError(described, -200077);
    nQXKEL100::tBuffer<char> whole;
    ASSERT_TRUE(qxerr::encodeStatus2Base64(described, whole));
    described.releaseImplementation();
    // Twelve characters are three quads, so the base64 stays well formed and the status stream is
    // what breaks off.
    const std::string cut(whole.data(), whole.size() - 12);
    // Left without its closing brace so that each case can add its own translator_info.
    const std::string head = "{\"file\":\"h.cpp\",\"line\":4,\"component\":\"hc\",\"translator\":\"traz\"";

    const struct
    {
        const char* name;
        std::string text;
        // The result and the description are separate outcomes: a false result can come with the
        // record's text as description, as for the cut stream, or without any, as when
        // translator_info is missing. The code and location come from the record in every case.
        bool result;
        bool describedByText;
    } cases[] = {
        {"no translator_info", head + "}", false, false},
        {"translator_info not an object", head + ",\"translator_info\":3}", true, true},
        {"no base64 item", head + ",\"translator_info\":{\"x\":1}}", true, true},
        {"empty base64", head + ",\"translator_info\":{\"tStatus2_base64\":\"\"}}", true, true},
        {"another code", head + ",\"translator_info\":{\"tStatus2_base64\":\"" + otherCode.data() + "\"}}", false, true},
        {"cut stream", head + ",\"translator_info\":{\"tStatus2_base64\":\"" + cut + "\"}}", false, true},
        {"garbage", head + ",\"translator_info\":{\"tStatus2_base64\":\"////////AAAA\"}}", false, true},
        {"another translator", "{\"file\":\"h.cpp\",\"line\":4,\"component\":\"hc\",\"translator\":\"trazz\"}", true, true},
    };
    // Taken while the encoded texts above are still held, so they do not count as leaks.
    const int64_t before = nQXQORUControl::liveBlocks();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        HostStatusRecord host(-200077, c.text, 1024);
        tStatus2 framework;
        EXPECT_EQ(makeFrameworkStatus(host, &framework), c.result);
        EXPECT_EQ(framework.getCode(), -200077);
        const Location location = locationOf(framework);
        EXPECT_EQ(location.file, "h.cpp");
        EXPECT_EQ(location.component, "hc");
        EXPECT_EQ(location.line, 4u);
        if (c.describedByText)
        {
            ASSERT_NE(jsonOf(framework), nullptr);
            EXPECT_EQ(std::string(jsonOf(framework)), c.text);
        }
        else
        {
            EXPECT_EQ(framework.getDescription(), nullptr);
        }
        framework.releaseImplementation();
    }
    EXPECT_EQ(nQXQORUControl::liveBlocks(), before);
}

TEST(StatusBridge, RefusedGrowthLeavesTheCodeWithAnEmptyReport)
{
    tStatus2 framework;
    qxtest::makeDescribedError(framework);
    // Eight bytes hold "{}" but not the report, so the merge has to ask for more and is refused.
    HostStatusRecord refusing(0, "{}", 8);
    refusing.refuseAll = true;
    EXPECT_FALSE(mergeFrameworkStatus(&framework, refusing));
    // The code is stored although the result is false, so a caller that looks at nothing but the
    // code still sees the error.
    EXPECT_EQ(refusing.status.code, -200077);
    // What remains must be a complete JSON text, not the cut start of the report.
    EXPECT_EQ(refusing.text(), "{}");
    EXPECT_TRUE(refusing.keepsContract());

    // The second record has no text to begin with, and the code must reach it all the same.
    HostStatusRecord none;
    none.refuseAll = true;
    EXPECT_FALSE(mergeFrameworkStatus(&framework, none));
    EXPECT_EQ(none.status.code, -200077);
    framework.releaseImplementation();
}

// Fails the first, second and further allocations in turn until a run goes through untouched,
// first for merging and then for making. Whatever fails, the code must arrive and the live blocks
// must return to the baseline.
TEST(StatusBridge, FailingEachAllocationOfBothDirectionsLeaksNothing)
{
    tStatus2 original;
    qxtest::makeDescribedError(original);
    const int64_t before = nQXQORUControl::liveBlocks();
    bool merged = false;
    for (uint64_t n = 1; !merged && n < 100; ++n)
    {
        // Built before the reset, so that allocation 1 is the first one of the merge itself.
        HostStatusRecord host;
        nQXQORUControl::resetAllocator();
        nQXQORUControl::failAllocationNumber(n);
        merged = mergeFrameworkStatus(&original, host);
        nQXQORUControl::resetAllocator();
        EXPECT_EQ(host.status.code, -200077);
        if (!merged)
        {
            // A failed merge leaves no text or an empty object, but no half-written report.
            EXPECT_TRUE(host.text().empty() || host.text() == "{}") << n;
        }
        EXPECT_EQ(nQXQORUControl::liveBlocks(), before) << n;
    }
    ASSERT_TRUE(merged);

    HostStatusRecord host;
    // Filled with no failure planned, so the second loop starts from a complete record each time.
    mergeFrameworkStatus(&original, host);
    bool whole = false;
    for (uint64_t n = 1; !whole && n < 100; ++n)
    {
        tStatus2 back;
        nQXQORUControl::resetAllocator();
        nQXQORUControl::failAllocationNumber(n);
        makeFrameworkStatus(host, &back);
        nQXQORUControl::resetAllocator();
        EXPECT_EQ(back.getCode(), -200077) << n;
        // Equality decides when to stop, not the returned value: the loop ends at the first n that
        // lets the whole status come back, description included.
        whole = nQXTRAZ100::statusesEqual(original, back);
        back.releaseImplementation();
        EXPECT_EQ(nQXQORUControl::liveBlocks(), before) << n;
    }
    EXPECT_TRUE(whole);
    original.releaseImplementation();
}
