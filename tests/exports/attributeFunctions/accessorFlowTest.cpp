// The attribute gets' common road: an error on entry, null arguments per form and scope, a
// context as task, the empty-name rule, the hand-over after a failed call and its vector
// shapes, a framework error ahead of the host object's, flags and warnings; the dispatch of
// identifiers that have operations of their own, seen through the call log; and what the
// reader's and writer's queries and the multi-device gets answer.
#include "attributeOwnersTask.h"

#include "host/hostItemAdder.h"
#include "host/hostStatusRecord.h"
#include "host/hostStringObject.h"

#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/simulationValues.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace nQXZEB200;
using nQXZRTFUControl::tOwnerKind;
using nlohmann::json;
using qxhost::HostStatusRecord;

// Each code below is compared with status.code. In expectRaised calls it is paired with the
// constant name that must appear in the JSON report, for example -52005 with
// qxaqorerr_invalidParameter and -200452 with
// nQXKWEN100::kErrorAttributeNotSupportedInTaskContext.
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kNamesNotAllowed = -200452;
constexpr int32_t kAttrNotSupported = -200197;
constexpr int32_t kInvalidTask = -200088;
// Expected in the report's "file" field for errors the attribute functions raise themselves.
// Errors for a missing reader or writer name tTask.cpp instead, so they can't be checked through
// expectRaised.
constexpr const char* kFile = "attributeFunctions.cpp";

// Parses with exceptions switched off, so malformed status text gives a discarded value instead of
// throwing. Calling value() on something that is not an object would still throw, which is why
// expectRaised checks is_object() first.
json report(const HostStatusRecord& status) { return json::parse(status.text(), nullptr, false); }

const char* const kOneName[] = {"ch0"};
const ArrayViewString kChannel{kOneName, 1};
// A view with a null pointer and a count of 0 means "no names" and is a valid argument. It differs
// from a null ArrayViewString pointer, which is refused with -52005.
const ArrayViewString kNoNames{nullptr, 0};
const char* const kOther[] = {"a"};
// "a" matches no owner the fixture adds. It serves where any non-empty list must be refused, so
// the refusal can't depend on whether the name exists.
const ArrayViewString kSomeName{kOther, 1};

class AttributeGets : public AttributeOwnersTask
{
protected:
    AttributeGets()
        : AttributeOwnersTask("attributes", tSetUpCalls::cleared,
                              {{tOwnerKind::reader, u"Dev1"}, {tOwnerKind::writer, u"Dev1"},
                               {tOwnerKind::device, u"Dev1"}, {tOwnerKind::channel, u"ch0"}})
    {
    }
    template <class A, class V>
    A* give(tOwnerKind kind, uint32_t id, const V& value)
    {
        const char16_t* owner = kind == tOwnerKind::channel ? u"ch0" : u"Dev1";
        return nQXZRTFUControl::addAttribute<A>(u"t", kind, owner, id, value);
    }
    static void expectRaised(const HostStatusRecord& status, int32_t code, const char* constant)
    {
        EXPECT_EQ(status.status.code, code) << status.text();
        const json r = report(status);
        ASSERT_TRUE(r.is_object()) << status.text();
        EXPECT_EQ(r.value("error_constant", ""), constant);
        EXPECT_EQ(r.value("file", ""), kFile);
        EXPECT_EQ(r.value("component", ""), "qxzertaQOR");
    }
};

// The attribute exists with value 2.5, so a result of 0.0 shows that the get never read it. The
// same status passes through all five calls, so one check of code and text at the end proves that
// none of them altered it.
TEST_F(AttributeGets, AnErrorOnEntryTouchesNothingAndReturnsZero)
{
    give<tF64Attribute>(tOwnerKind::channel, 0x7001, 2.5);
    // A negative code is an error and stops the call. The positive codes used in other tests are
    // warnings and let it go on.
    HostStatusRecord status(-1, "{\"kept\":1}", 64);
    qxhost::RecordingStringObject text;
    qxhost::RecordingItemAdder<int32_t> adder;
    qxzertaQOR_AbsoluteTime time;
    // The 0xAA pattern reveals any write to the struct, zeroing included. A get that fails after
    // entry does zero it, as AFailedGetStillHandsItsHolderOver shows, so the two cases must stay
    // distinct.
    std::memset(&time, 0xAA, sizeof time);

    EXPECT_EQ(qxzertaQOR_getChannelAttributeF64(task, &kChannel, 0x7001, status), 0.0);
    EXPECT_EQ(qxzertaQOR_getReadAttributeBool(task, &kNoNames, 0x7001, status), 0);
    qxzertaQOR_getChannelAttributeString(task, &kChannel, 0x7001, text.get(), status);
    qxzertaQOR_getChannelAttributeI32Vtr(task, &kChannel, 0x7001, adder.get(), status);
    qxzertaQOR_getTimingAttributeAbsoluteTime(task, &kChannel, 0x7001, &time, status);

    // Not even the "resize 0" that a failed string get sends may appear here, because an error on
    // entry skips the hand-over as well.
    EXPECT_TRUE(text.calls.empty());
    EXPECT_TRUE(adder.calls.empty());
    // Walks the struct as raw bytes, so padding and fields are checked alike.
    for (uint8_t byte : std::vector<uint8_t>((uint8_t*)&time, (uint8_t*)&time + sizeof time))
        EXPECT_EQ(byte, 0xAA);
    EXPECT_EQ(status.status.code, -1);
    EXPECT_EQ(status.text(), "{\"kept\":1}");
    EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
}

// One row per form and scope with a null in one pointer: -52005, nothing called, 0 returned,
// a warning on entry replaced.
TEST_F(AttributeGets, ANullArgumentIsRefusedInEveryFormAndScope)
{
    qxhost::RecordingStringObject text;
    qxhost::RecordingItemAdder<double> numbers;
    qxhost::RecordingItemAdder<const char*> strings;
    qxzertaQOR_AbsoluteTime time{};
    using tCall = std::function<uint64_t(qxerr_Status*)>;
    // Every result is converted to uint64_t, so 0, 0.0 and a false flag all compare with 0u, and
    // the void gets return a literal zero. The buffer row uses 0x186C, an identifier that get
    // accepts, so its refusal can only come from the null names. The other rows can use the
    // arbitrary identifier 1 because the null check comes before any lookup.
    const std::vector<std::pair<const char*, tCall>> rows = {
        {"null task, channel", [&](qxerr_Status* s) { return uint64_t(qxzertaQOR_getChannelAttributeF64(nullptr, &kChannel, 1, s)); }},
        {"null task, task scope", [&](qxerr_Status* s) { return uint64_t(qxzertaQOR_getTaskAttributeU32(nullptr, 1, s)); }},
        {"null names, buffer", [&](qxerr_Status* s) { return qxzertaQOR_getBufferAttributeSize(task, nullptr, 0x186C, s); }},
        {"null names, channel", [&](qxerr_Status* s) { return uint64_t(qxzertaQOR_getChannelAttributeU32(task, nullptr, 1, s)); }},
        {"null names, device", [&](qxerr_Status* s) { return uint64_t(qxzertaQOR_getDeviceAttributeI32(task, nullptr, 1, s)); }},
        {"null names, timing", [&](qxerr_Status* s) { return uint64_t(qxzertaQOR_getTimingAttributeU64(task, nullptr, 1, s)); }},
        {"null names, read", [&](qxerr_Status* s) { return uint64_t(qxzertaQOR_getReadAttributeBool(task, nullptr, 1, s)); }},
        {"null names, write", [&](qxerr_Status* s) { return uint64_t(qxzertaQOR_getWriteAttributeOffset(task, nullptr, 1, s)); }},
        {"null time", [&](qxerr_Status* s) { qxzertaQOR_getChannelAttributeAbsoluteTime(task, &kChannel, 1, nullptr, s); return uint64_t{0}; }},
        {"null string object", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeString(task, &kNoNames, 1, nullptr, s); return uint64_t{0}; }},
        {"null string object, task scope", [&](qxerr_Status* s) { qxzertaQOR_getTaskAttributeString(task, 1, nullptr, s); return uint64_t{0}; }},
        {"null number adder", [&](qxerr_Status* s) { qxzertaQOR_getTimingAttributeF64Vtr(task, &kChannel, 1, nullptr, s); return uint64_t{0}; }},
        {"null strings adder", [&](qxerr_Status* s) { qxzertaQOR_getDeviceAttributeStringVtr(task, &kNoNames, 1, nullptr, s); return uint64_t{0}; }},
        {"null strings adder, task scope", [&](qxerr_Status* s) { qxzertaQOR_getTaskAttributeStringVtr(task, 1, nullptr, s); return uint64_t{0}; }},
    };
    for (const auto& [label, call] : rows)
    {
        SCOPED_TRACE(label);
        // Cleared for each row, so the empty-log check below speaks for that row alone.
        nQXZRTFUControl::clearCallLog();
        // Code 5 is a warning, so it doesn't stop the call. The error must then replace both the
        // code and the JSON text, since the text given here has no error_constant for expectRaised
        // to find.
        HostStatusRecord status(5, "{\"warning\":1}", 64);
        EXPECT_EQ(call(status), 0u);
        expectRaised(status, kInvalidParameter, "qxaqorerr_invalidParameter");
        EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
    }
    (void)text, (void)numbers, (void)strings, (void)time;
}

// The context pointer is not null, so it passes the null check and must be turned down by a test
// of what the handle really is. That gives -200088 rather than -52005.
TEST_F(AttributeGets, AContextHandleIsNoTask)
{
    HostStatusRecord status;
    auto* notATask = reinterpret_cast<qxzertaQOR_Task*>(context);
    EXPECT_EQ(qxzertaQOR_getTaskAttributeI32(notATask, 1, status), 0);
    EXPECT_EQ(status.status.code, kInvalidTask) << status.text();
    EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
}

TEST_F(AttributeGets, NamesWhereTheScopeTakesNoneAreRefusedFromOneSharedLine)
{
    // Reader and device both hold 0x7002 with value 7. A result of 0 therefore comes from the
    // names being refused, not from a missing attribute.
    give<tU32Attribute>(tOwnerKind::reader, 0x7002, 7u);
    give<tU32Attribute>(tOwnerKind::device, 0x7002, 7u);
    HostStatusRecord read(3, "{}", 16);  // a warning is replaced
    EXPECT_EQ(qxzertaQOR_getReadAttributeU32(task, &kSomeName, 0x7002, read), 0u);
    expectRaised(read, kNamesNotAllowed, "nQXKWEN100::kErrorAttributeNotSupportedInTaskContext");
    // The refusal comes before the attributes are verified, so the task's verification count is
    // still zero.
    EXPECT_EQ(nQXZRTFUControl::attributeVerifications(u"t"), 0u);  // the get did nothing

    // A second record is needed because the first now holds an error, and a get that starts with
    // an error does nothing.
    HostStatusRecord device;
    EXPECT_EQ(qxzertaQOR_getDeviceAttributeU32(task, &kSomeName, 0x7002, device), 0u);
    expectRaised(device, kNamesNotAllowed, "nQXKWEN100::kErrorAttributeNotSupportedInTaskContext");
    // Both scopes must report the same source line, which holds as long as they raise the error
    // from one common place. Giving each scope its own check would break this.
    EXPECT_EQ(report(read).value("line", 0), report(device).value("line", 0));

    // With an empty list the same two gets reach their attributes and return 7, which shows that
    // the refusal depends on the names and not on the identifier.
    HostStatusRecord empty;
    EXPECT_EQ(qxzertaQOR_getReadAttributeU32(task, &kNoNames, 0x7002, empty), 7u);
    EXPECT_EQ(qxzertaQOR_getDeviceAttributeU32(task, &kNoNames, 0x7002, empty), 7u);
    EXPECT_EQ(empty.status.code, 0) << empty.text();
}

TEST_F(AttributeGets, TheBufferGetRefusesOtherIdentifiersWithoutLookingAtTheNames)
{
    // 0x186E is not among the identifiers the buffer get accepts. With kSomeName both rules are
    // broken, and the identifier error must win, so the identifier has to be checked before the
    // names.
    for (const ArrayViewString* names : {&kNoNames, &kSomeName})
    {
        HostStatusRecord status;
        EXPECT_EQ(qxzertaQOR_getBufferAttributeSize(task, names, 0x186E, status), 0u);
        expectRaised(status, kAttrNotSupported, "nQXKWEN100::kErrorAttrNotSupported");
        EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
    }
    // Once the identifier is accepted, as 0x186C is, the rule on names applies and gives -200452.
    HostStatusRecord named;
    qxzertaQOR_getBufferAttributeSize(task, &kSomeName, 0x186C, named);
    expectRaised(named, kNamesNotAllowed, "nQXKWEN100::kErrorAttributeNotSupportedInTaskContext");
    HostStatusRecord refused;
    qxzertaQOR_getBufferAttributeSize(task, &kNoNames, 1, refused);
    // The two refusals come from different lines, so a report tells which rule was broken.
    EXPECT_NE(report(named).value("line", 0), report(refused).value("line", 0));
}

TEST_F(AttributeGets, AFailedGetStillHandsItsHolderOver)
{
    HostStatusRecord missing;
    qxhost::RecordingStringObject text;
    // Old content is put in first, because an object that was empty from the start couldn't show
    // that the failed get cleared it.
    text.bytes = {'o', 'l', 'd'};
    qxzertaQOR_getChannelAttributeString(task, &kChannel, 0x7FFF, text.get(), missing);
    EXPECT_LT(missing.status.code, 0);
    EXPECT_EQ(text.text(), "");
    // The failed get still hands over an empty text, and the first step of that is a resize to 0.
    EXPECT_EQ(text.calls.front(), "resize 0");

    HostStatusRecord failed;
    qxzertaQOR_AbsoluteTime time;
    // The pattern must turn into zeros: the get failed, yet its zeroed result is still copied out.
    // After an error on entry the same pattern survives.
    std::memset(&time, 0xAA, sizeof time);
    qxzertaQOR_getChannelAttributeAbsoluteTime(task, &kChannel, 0x7FFF, &time, failed);
    EXPECT_LT(failed.status.code, 0);
    const qxzertaQOR_AbsoluteTime zero{};
    EXPECT_EQ(std::memcmp(&time, &zero, sizeof time), 0);

    // The attribute exists and holds "kept", but the names are refused first. The caller's text
    // must end up empty, holding neither the old "x" nor the stored value.
    give<tStringAttribute>(tOwnerKind::reader, 0x7003, tString(u"kept"));
    HostStatusRecord named;
    qxhost::RecordingStringObject readText;
    readText.bytes = {'x'};
    qxzertaQOR_getReadAttributeString(task, &kSomeName, 0x7003, readText.get(), named);
    EXPECT_EQ(named.status.code, kNamesNotAllowed);
    EXPECT_EQ(readText.text(), "");
}

// The shape of the hand-over depends on the element type: doubles arrive in one addItems call,
// while 32-bit integers arrive as a reserve followed by one add each.
TEST_F(AttributeGets, VectorsReachTheAdderInTheirShapes)
{
    tF64Vector f64s;
    for (double v : {1.0, 2.0, 3.0}) f64s.push_back(v);
    give<tF64VectorAttribute>(tOwnerKind::channel, 0x7004, f64s);
    tI32Vector i32s;
    for (int32_t v : {4, 5, 6}) i32s.push_back(v);
    give<tI32VectorAttribute>(tOwnerKind::channel, 0x7005, i32s);
    // An empty vector, used below to show that the adder then gets no call at all, not even a
    // reserve of 0.
    give<tI32VectorAttribute>(tOwnerKind::channel, 0x7006, tI32Vector());

    // Shared by the three gets that should succeed, so the single check after the last of them
    // covers all three.
    HostStatusRecord status;
    qxhost::RecordingItemAdder<double> bulk;
    qxzertaQOR_getChannelAttributeF64Vtr(task, &kChannel, 0x7004, bulk.get(), status);
    EXPECT_EQ(bulk.calls, std::vector<std::string>{"addItems 3"});
    EXPECT_EQ(bulk.items, (std::vector<double>{1, 2, 3}));

    qxhost::RecordingItemAdder<int32_t> each;
    qxzertaQOR_getChannelAttributeI32Vtr(task, &kChannel, 0x7005, each.get(), status);
    EXPECT_EQ(each.calls, (std::vector<std::string>{"reserve 3", "add", "add", "add"}));
    EXPECT_EQ(each.items, (std::vector<int32_t>{4, 5, 6}));

    qxhost::RecordingItemAdder<int32_t> none;
    qxzertaQOR_getChannelAttributeI32Vtr(task, &kChannel, 0x7006, none.get(), status);
    EXPECT_TRUE(none.calls.empty());
    EXPECT_EQ(status.status.code, 0) << status.text();

    HostStatusRecord refused;
    qxhost::RecordingItemAdder<int32_t> failing;
    // Calls are counted from 1 with the reserve included: 1 is the reserve, 2 adds the value 4 and
    // 3 adds the value 5. The value 6 is never offered, because the loop stops at the first
    // failure, and the adder's code ends up in the status.
    failing.failOnCall = 3;  // the second add
    failing.failCode = -12345;
    qxzertaQOR_getChannelAttributeI32Vtr(task, &kChannel, 0x7005, failing.get(), refused);
    EXPECT_EQ(failing.calls, (std::vector<std::string>{"reserve 3", "add", "add"}));
    EXPECT_EQ(refused.status.code, -12345);
}

// Two failures meet here: the framework doesn't know 0x7FFF, and the string object then fails on
// its first call. The first error must stay in the status.
TEST_F(AttributeGets, AFrameworkErrorStaysAheadOfTheHostObjects)
{
    HostStatusRecord status;
    qxhost::RecordingStringObject text;
    text.failOnCall = 1;
    text.failCode = -777;
    qxzertaQOR_getChannelAttributeString(task, &kChannel, 0x7FFF, text.get(), status);
    EXPECT_LT(status.status.code, 0);
    EXPECT_NE(status.status.code, -777);
    // Shows that the hand-over really took place. Without it, the absence of -777 would prove
    // nothing.
    EXPECT_FALSE(text.calls.empty());
}

TEST_F(AttributeGets, AFlagIsOneWhateverItsValueAndAWarningIsKept)
{
    // The stored value 2 must come back as 1, so the flag is made from "not zero" rather than by
    // passing on the number. The second attribute covers zero.
    give<tU32Attribute>(tOwnerKind::reader, 0x7007, 2u);
    give<tU32Attribute>(tOwnerKind::reader, 0x7008, 0u);
    // A successful get leaves a warning that was there on entry untouched, both code and text. An
    // error would replace it.
    HostStatusRecord status(7, "{\"warning\":7}", 64);
    EXPECT_EQ(qxzertaQOR_getReadAttributeBool(task, &kNoNames, 0x7007, status), 1);
    EXPECT_EQ(qxzertaQOR_getReadAttributeBool(task, &kNoNames, 0x7008, status), 0);
    EXPECT_EQ(status.status.code, 7);
    EXPECT_EQ(status.text(), "{\"warning\":7}");
}

// Identifiers with operations of their own reach them, seen in the call log; the identifier
// beside each reaches the accessor's default route.
TEST_F(AttributeGets, SingledOutIdentifiersReachTheirOwnOperations)
{
    // One call and the framework operation it must reach. The default of one call lets most rows
    // leave out the count.
    struct tRow
    {
        const char* label;
        std::function<void(qxerr_Status*)> call;
        const char* operation;  // null: no framework call at all
        uint64_t calls = 1;
    };
    // Both names must belong to devices of the task, so "Dev2" is added before the loop. SetUp
    // supplies only "Dev1".
    const char* const devices[] = {"Dev1", "Dev2"};
    const ArrayViewString twoDevices{devices, 2};
    qxhost::RecordingStringObject text;
    qxhost::RecordingItemAdder<const char*> strings;
    // A route depends on identifier, scope and value type together. 0x1215 read as a flag makes no
    // framework call, but read as a U32 it goes to the attribute. 0x217D is singled out for the
    // writer and not for the reader, and 0x305F for F64 and not for I32. The attributes themselves
    // are not set up, so the loop looks at the log and not at the results or status codes.
    const std::vector<tRow> rows = {
        {"buffer 0x230A", [&](qxerr_Status* s) { qxzertaQOR_getBufferAttributeSize(task, &kNoNames, 0x230A, s); }, "get230A"},
        {"channel flag 0x2304 with its names", [&](qxerr_Status* s) { qxzertaQOR_getChannelAttributeBool(task, &kChannel, 0x2304, s); }, "get2304"},
        {"channel flag, another", [&](qxerr_Status* s) { qxzertaQOR_getChannelAttributeBool(task, &kChannel, 0x2305, s); }, "getChannelAttributeList"},
        {"channel text 0x21E0", [&](qxerr_Status* s) { qxzertaQOR_getChannelAttributeString(task, &kChannel, 0x21E0, text.get(), s); }, "get21E0"},
        {"read flag 0x2A96", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeBool(task, &kNoNames, 0x2A96, s); }, "get2A96"},
        {"read flag, another", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeBool(task, &kNoNames, 0x2A97, s); }, "getReadAttributePtr"},
        {"read strings 0x3193", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeStringVtr(task, &kNoNames, 0x3193, strings.get(), s); }, "get3193"},
        {"read U32 0x3088", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeU32(task, &kNoNames, 0x3088, s); }, "get3088"},
        {"write flag 0x313F", [&](qxerr_Status* s) { qxzertaQOR_getWriteAttributeBool(task, &kNoNames, 0x313F, s); }, "get313F"},
        {"write strings 0x3140", [&](qxerr_Status* s) { qxzertaQOR_getWriteAttributeStringVtr(task, &kNoNames, 0x3140, strings.get(), s); }, "get3140"},
        {"write strings, another", [&](qxerr_Status* s) { qxzertaQOR_getWriteAttributeStringVtr(task, &kNoNames, 0x3141, strings.get(), s); }, "getWriteAttributePtr"},
        {"task flag 0x1274", [&](qxerr_Status* s) { qxzertaQOR_getTaskAttributeBool(task, 0x1274, s); }, "get1274"},
        {"task flag, another", [&](qxerr_Status* s) { qxzertaQOR_getTaskAttributeBool(task, 0x1275, s); }, "getTaskAttribute"},
        {"task I32 has none of its own", [&](qxerr_Status* s) { qxzertaQOR_getTaskAttributeI32(task, 0x1274, s); }, "getTaskAttribute"},
        {"task text 0x1276", [&](qxerr_Status* s) { qxzertaQOR_getTaskAttributeString(task, 0x1276, text.get(), s); }, "get1276"},
        {"task strings 0x230E", [&](qxerr_Status* s) { qxzertaQOR_getTaskAttributeStringVtr(task, 0x230E, strings.get(), s); }, "get230E"},
        {"task U32 0x29BA", [&](qxerr_Status* s) { qxzertaQOR_getTaskAttributeU32(task, 0x29BA, s); }, "get29BA"},
        {"read flag 0x1215, the copy", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeBool(task, &kNoNames, 0x1215, s); }, nullptr},
        {"read U32 0x1215, the attribute", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeU32(task, &kNoNames, 0x1215, s); }, "getReadAttributePtr"},
        {"read I32 0x1225, the copy", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeI32(task, &kNoNames, 0x1225, s); }, nullptr},
        {"read I32, another", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeI32(task, &kNoNames, 0x1226, s); }, "getReadAttributePtr"},
        {"read U32 0x217A", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeU32(task, &kNoNames, 0x217A, s); }, "getReaderRawSampleSizeInBits"},
        {"read U32 0x217B", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeU32(task, &kNoNames, 0x217B, s); }, "getReaderChannelCount", 4},
        {"read U32 0x217C", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeU32(task, &kNoNames, 0x217C, s); }, "getReaderMaximumScaledDataWidth"},
        {"read U32, another", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeU32(task, &kNoNames, 0x217D, s); }, "getReadAttributePtr"},
        {"read strings 0x1823", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeStringVtr(task, &kNoNames, 0x1823, strings.get(), s); }, "getReaderChannelNames"},
        {"read strings, another", [&](qxerr_Status* s) { qxzertaQOR_getReadAttributeStringVtr(task, &kNoNames, 0x1824, strings.get(), s); }, "getReadAttributePtr"},
        {"write U32 0x217D", [&](qxerr_Status* s) { qxzertaQOR_getWriteAttributeU32(task, &kNoNames, 0x217D, s); }, "getWriterRawBytesPerSample"},
        {"write U32 0x217E", [&](qxerr_Status* s) { qxzertaQOR_getWriteAttributeU32(task, &kNoNames, 0x217E, s); }, "getWriterChannelCount", 3},
        {"write U32 0x217F", [&](qxerr_Status* s) { qxzertaQOR_getWriteAttributeU32(task, &kNoNames, 0x217F, s); }, "getWriterMaximumScaledDataWidth"},
        {"write U32, another", [&](qxerr_Status* s) { qxzertaQOR_getWriteAttributeU32(task, &kNoNames, 0x217A, s); }, "getWriteAttributePtr"},
        {"device F64 0x305F, names passed", [&](qxerr_Status* s) { qxzertaQOR_getDeviceAttributeF64(task, &twoDevices, 0x305F, s); }, "getDeviceMultiAttributePtr"},
        {"device F64, another", [&](qxerr_Status* s) { qxzertaQOR_getDeviceAttributeF64(task, &kNoNames, 0x21A7, s); }, "getDeviceAttributePtrVtr"},
        {"device I32 0x21A7", [&](qxerr_Status* s) { qxzertaQOR_getDeviceAttributeI32(task, &twoDevices, 0x21A7, s); }, "getDeviceMultiAttributePtr"},
        {"device I32 0x305E", [&](qxerr_Status* s) { qxzertaQOR_getDeviceAttributeI32(task, &twoDevices, 0x305E, s); }, "getDeviceMultiAttributePtr"},
        {"device I32 0x3060", [&](qxerr_Status* s) { qxzertaQOR_getDeviceAttributeI32(task, &twoDevices, 0x3060, s); }, "getDeviceMultiAttributePtr"},
        {"device I32 0x305F is no multi-device one", [&](qxerr_Status* s) { qxzertaQOR_getDeviceAttributeI32(task, &kNoNames, 0x305F, s); }, "getDeviceAttributePtrVtr"},
    };
    ASSERT_TRUE(nQXZRTFUControl::addAttributeOwner(u"t", tOwnerKind::device, u"Dev2"));
    for (const tRow& row : rows)
    {
        SCOPED_TRACE(row.label);
        // callCount covers the whole log, so entries from the previous row would spoil this row's
        // count.
        nQXZRTFUControl::clearCallLog();
        HostStatusRecord status;
        row.call(status);
        // A row without an operation demands an entirely empty log, which is stricter than the
        // count in the other branch.
        if (row.operation == nullptr)
        {
            EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
        }
        else
        {
            // Counts only the named operation. Other entries, such as verifyAttributes, may be in
            // the log as well.
            EXPECT_EQ(nQXZRTFUControl::callCount(row.operation), row.calls);
        }
    }
}

// Every identifier a read or write accessor hands to the framework accessor named after it.
TEST_F(AttributeGets, EachNamedIdentifierReachesTheAccessorOfItsOwnName)
{
    qxhost::RecordingItemAdder<const char*> strings;
    // A way to call one accessor with any identifier, and the identifiers that must each reach a
    // framework accessor of their own. A newly singled-out identifier belongs in the list of its
    // group.
    struct tGroup
    {
        const char* accessor;
        std::function<void(uint32_t, qxerr_Status*)> call;
        std::vector<uint32_t> ids;
    };
    const std::vector<tGroup> groups = {
        {"read flag", [&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getReadAttributeBool(task, &kNoNames, id, s); },
         {0x2174, 0x29E6, 0x2A09, 0x2A96, 0x2A98, 0x2F70, 0x3081, 0x3100, 0x3118, 0x313D, 0x318F, 0x3192}},
        {"read strings", [&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getReadAttributeStringVtr(task, &kNoNames, id, strings.get(), s); },
         {0x2175, 0x29E7, 0x2A0A, 0x2A97, 0x2A99, 0x2F71, 0x3082, 0x3089, 0x3101, 0x3119, 0x313E, 0x3190, 0x3193}},
        {"write flag", [&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getWriteAttributeBool(task, &kNoNames, id, s); },
         {0x29E8, 0x29EA, 0x29EC, 0x2A84, 0x3084, 0x30BB, 0x313F}},
        {"write strings", [&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getWriteAttributeStringVtr(task, &kNoNames, id, strings.get(), s); },
         {0x29E9, 0x29EB, 0x29ED, 0x3083, 0x3085, 0x30BC, 0x3140}},
        {"task flag", [&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getTaskAttributeBool(task, id, s); }, {0x1274}},
        {"task U32", [&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getTaskAttributeU32(task, id, s); }, {0x2181, 0x29BA}},
        {"buffer", [&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getBufferAttributeSize(task, &kNoNames, id, s); },
         {0x186C, 0x186D, 0x230A, 0x230B}},
    };
    for (const tGroup& group : groups)
    {
        for (uint32_t id : group.ids)
        {
            // Exactly large enough: "get", four hex digits and the terminating zero make 8
            // characters. 0x186C becomes "get186C". An identifier with five digits would be cut
            // short.
            char name[8];
            std::snprintf(name, sizeof name, "get%04X", static_cast<unsigned>(id));
            SCOPED_TRACE(std::string(group.accessor) + " " + name);
            nQXZRTFUControl::clearCallLog();
            HostStatusRecord status;
            group.call(id, status);
            // No values were set for these identifiers, yet each call must succeed, so the named
            // accessors answer with defaults where an unknown attribute would be an error.
            EXPECT_EQ(status.status.code, 0) << status.text();
            const auto log = nQXZRTFUControl::callLog();
            // Exactly one entry means that nothing else was logged on this route, no verification
            // either. It also guards the access to log[0] below.
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0].operation, name);
        }
    }
}

TEST_F(AttributeGets, ANamedAccessorAndTheTaskAttributeAnswerTheTasksValues)
{
    // The value needs more than 32 bits, so a size cut to 32 bits on the way would come back as 0.
    // The braces make the shift itself 64 bits wide.
    ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x186D, uint64_t{1} << 40));
    ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x7010, int32_t{-3}));
    ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x7011, std::u16string(u"value")));
    HostStatusRecord status;
    EXPECT_EQ(qxzertaQOR_getBufferAttributeSize(task, &kNoNames, 0x186D, status), uint64_t{1} << 40);
    EXPECT_EQ(qxzertaQOR_getBufferAttributeSize(task, &kNoNames, 0x186C, status), 0u);  // default
    EXPECT_EQ(qxzertaQOR_getTaskAttributeI32(task, 0x7010, status), -3);
    qxhost::RecordingStringObject text;
    qxzertaQOR_getTaskAttributeString(task, 0x7011, text.get(), status);
    EXPECT_EQ(text.text(), "value");
    EXPECT_EQ(status.status.code, 0) << status.text();

    // 0x7010 holds a signed 32-bit value. Asking for it as unsigned is a type mismatch and gives
    // -89000 with a result of 0, not a converted -3.
    HostStatusRecord wrongType;
    EXPECT_EQ(qxzertaQOR_getTaskAttributeU32(task, 0x7010, wrongType), 0u);
    EXPECT_EQ(wrongType.status.code, -89000);
    // 0x7012 was never set. Unlike the named accessors, the general task route has no default and
    // reports an error.
    HostStatusRecord unknown;
    EXPECT_EQ(qxzertaQOR_getTaskAttributeI32(task, 0x7012, unknown), 0);
    EXPECT_LT(unknown.status.code, 0);
}

TEST_F(AttributeGets, ReadAndWriteGetsReadTheirOwnSide)
{
    // The same identifier holds -5 on the reader and 9 on the writer, so a get that looked at the
    // wrong side would return the other value.
    give<tOffsetAttribute>(tOwnerKind::reader, 0x7020, int64_t{-5});
    give<tOffsetAttribute>(tOwnerKind::writer, 0x7020, int64_t{9});
    give<tF64Attribute>(tOwnerKind::reader, 0x7021, 1.5);
    HostStatusRecord status;
    EXPECT_EQ(qxzertaQOR_getReadAttributeOffset(task, &kNoNames, 0x7020, status), -5);
    EXPECT_EQ(qxzertaQOR_getWriteAttributeOffset(task, &kNoNames, 0x7020, status), 9);
    EXPECT_EQ(status.status.code, 0) << status.text();
    // The reader's attribute is an F64 one, and a U32 get must refuse it with -89000 instead of
    // converting 1.5.
    HostStatusRecord wrongClass;
    EXPECT_EQ(qxzertaQOR_getReadAttributeU32(task, &kNoNames, 0x7021, wrongClass), 0u);
    EXPECT_EQ(wrongClass.status.code, -89000);
}
}

namespace
{
// The case differs on purpose from the owners added in MultiDeviceGetsPassTheirNames, "D1" and
// "d2", so a match there shows that the lookup ignores case.
const char* const kTwoDevices[] = {"d1", "D2"};
const ArrayViewString kDevices{kTwoDevices, 2};

// The reader's and writer's queries answer the task's channels, with the arguments the
// identifiers stand for; a side the task lacks is -200092 from the library, at its own line.
TEST_F(AttributeGets, TheReaderAndWriterQueriesAnswerWhatTheTaskHas)
{
    HostStatusRecord created;
    qxhost::RecordingItemAdder<const char*> channelNames;
    qxzertaQOR_createAIVoltageChannel(task, "Dev1/ai0:1", "", QXZRTFU_TERMINAL_DEFAULT, -1, 1, QXZRTFU_UNITS_VOLTS, "", channelNames.get(),
                                      created);
    ASSERT_EQ(created.status.code, 0) << created.text();
    ASSERT_TRUE(nQXZRTFUControl::setQueryAnswer(u"t", "getReaderRawSampleSizeInBits", 0, 7));
    ASSERT_TRUE(nQXZRTFUControl::setQueryAnswer(u"t", "getWriterRawBytesPerSample", 0, 9));
    ASSERT_TRUE(nQXZRTFUControl::setQueryAnswer(u"t", "getWriterMaximumScaledDataWidth", 2, 11));
    nQXZRTFUControl::clearCallLog();

    HostStatusRecord status;
    EXPECT_EQ(qxzertaQOR_getReadAttributeU32(task, &kNoNames, 0x217A, status), 7u);
    EXPECT_EQ(qxzertaQOR_getReadAttributeU32(task, &kNoNames, 0x217B, status), 8u);  // 4 kinds
    EXPECT_EQ(qxzertaQOR_getReadAttributeU32(task, &kNoNames, 0x217C, status), 0u);  // no lines
    EXPECT_EQ(qxzertaQOR_getWriteAttributeU32(task, &kNoNames, 0x217D, status), 9u);
    EXPECT_EQ(qxzertaQOR_getWriteAttributeU32(task, &kNoNames, 0x217E, status), 6u);  // 3 kinds
    EXPECT_EQ(qxzertaQOR_getWriteAttributeU32(task, &kNoNames, 0x217F, status), 11u);
    qxhost::RecordingItemAdder<const char*> names;
    qxzertaQOR_getReadAttributeStringVtr(task, &kNoNames, 0x1823, names.get(), status);
    EXPECT_EQ(names.items, (std::vector<std::string>{"Dev1/ai0", "Dev1/ai1"}));
    EXPECT_EQ(status.status.code, 0) << status.text();
    for (const auto& call : nQXZRTFUControl::callLog())
    {
        SCOPED_TRACE(call.operation);
        if (call.operation == "getReaderMaximumScaledDataWidth" ||
            call.operation == "getWriterMaximumScaledDataWidth")
        {
            EXPECT_EQ(call.arguments.at(1), nQXZRTFUControl::tArgument(int64_t{2}));
            EXPECT_EQ(call.arguments.at(2), nQXZRTFUControl::tArgument(int64_t{17}));
        }
        if (call.operation == "getReaderChannelNames")
        {
            EXPECT_EQ(call.arguments.at(1), nQXZRTFUControl::tArgument(int64_t{0}));
        }
    }

    ASSERT_TRUE(nQXZRTFUControl::removeReaderOrWriter(u"t", tOwnerKind::reader));
    ASSERT_TRUE(nQXZRTFUControl::removeReaderOrWriter(u"t", tOwnerKind::writer));
    struct tRow
    {
        const char* label;
        std::function<uint32_t(qxerr_Status*)> call;
        uint32_t line;
    };
    const std::vector<tRow> rows = {
        {"0x217A", [&](qxerr_Status* s) { return qxzertaQOR_getReadAttributeU32(task, &kNoNames, 0x217A, s); }, 32},
        {"0x217C", [&](qxerr_Status* s) { return qxzertaQOR_getReadAttributeU32(task, &kNoNames, 0x217C, s); }, 32},
        {"0x1823", [&](qxerr_Status* s) {
             qxzertaQOR_getReadAttributeStringVtr(task, &kNoNames, 0x1823, names.get(), s);
             return static_cast<uint32_t>(names.calls.size());
         }, 32},
        {"0x217D", [&](qxerr_Status* s) { return qxzertaQOR_getWriteAttributeU32(task, &kNoNames, 0x217D, s); }, 46},
        {"0x217F", [&](qxerr_Status* s) { return qxzertaQOR_getWriteAttributeU32(task, &kNoNames, 0x217F, s); }, 46},
    };
    names.calls.clear();
    for (const tRow& row : rows)
    {
        SCOPED_TRACE(row.label);
        nQXZRTFUControl::clearCallLog();
        HostStatusRecord missing;
        EXPECT_EQ(row.call(missing), 0u);
        EXPECT_EQ(missing.status.code, -200092) << missing.text();
        const json r = report(missing);
        EXPECT_EQ(r.value("file", ""), "tTask.cpp");
        EXPECT_EQ(r.value("line", 0u), row.line);
        EXPECT_EQ(r.value("component", ""), "qxzertaQOR");
        EXPECT_FALSE(r.contains("error_constant"));
        EXPECT_EQ(nQXZRTFUControl::callLog().size(), 0u);
    }
}

// The multi-device identifiers hand their names to the framework, which picks one attribute;
// every other device identifier takes no names.
TEST_F(AttributeGets, MultiDeviceGetsPassTheirNames)
{
    ASSERT_TRUE(nQXZRTFUControl::addAttributeOwner(u"t", tOwnerKind::device, u"D1"));
    ASSERT_TRUE(nQXZRTFUControl::addAttributeOwner(u"t", tOwnerKind::device, u"d2"));
    // Each value sits on one device only: 2.5 on "D1", -4 and the U32 on "d2". Passing both names
    // must find it whichever device owns it. The null checks make sure the attributes were really
    // added.
    ASSERT_NE(nQXZRTFUControl::addAttribute<tF64Attribute>(u"t", tOwnerKind::device, u"D1", 0x305F, 2.5), nullptr);
    ASSERT_NE(nQXZRTFUControl::addAttribute<tI32Attribute>(u"t", tOwnerKind::device, u"d2", 0x21A7, int32_t{-4}), nullptr);
    ASSERT_NE(nQXZRTFUControl::addAttribute<tU32Attribute>(u"t", tOwnerKind::device, u"d2", 0x3060, 1u), nullptr);

    HostStatusRecord status;
    EXPECT_EQ(qxzertaQOR_getDeviceAttributeF64(task, &kDevices, 0x305F, status), 2.5);
    const auto log = nQXZRTFUControl::callLog();
    // Guards the two index accesses below. The attributes must be verified first and the
    // multi-device lookup must follow.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].operation, "verifyAttributes");
    EXPECT_EQ(log[1].operation, "getDeviceMultiAttributePtr");
    // The names reach the framework as UTF-16 in the order and case the caller wrote, so the case
    // is not evened out on the way.
    EXPECT_EQ(log[1].arguments.at(1),
              nQXZRTFUControl::tArgument(std::vector<std::u16string>{u"d1", u"D2"}));
    EXPECT_EQ(qxzertaQOR_getDeviceAttributeI32(task, &kDevices, 0x21A7, status), -4);
    EXPECT_EQ(status.status.code, 0) << status.text();

    // 0x3060 is a multi-device identifier for I32, so the names are accepted and the attribute is
    // found. It is a U32 one, however, which gives -89000.
    HostStatusRecord wrongClass;
    EXPECT_EQ(qxzertaQOR_getDeviceAttributeI32(task, &kDevices, 0x3060, wrongClass), 0);
    EXPECT_EQ(wrongClass.status.code, -89000);
    // 0x21A7 takes names as an I32 get but not as an F64 one, and 0x305F below is the reverse. The
    // exemption from the rule on names thus belongs to the pair of identifier and value type.
    HostStatusRecord notMulti;
    EXPECT_EQ(qxzertaQOR_getDeviceAttributeF64(task, &kSomeName, 0x21A7, notMulti), 0.0);
    EXPECT_EQ(notMulti.status.code, kNamesNotAllowed);
    HostStatusRecord notMultiForI32;
    EXPECT_EQ(qxzertaQOR_getDeviceAttributeI32(task, &kSomeName, 0x305F, notMultiForI32), 0);
    EXPECT_EQ(notMultiForI32.status.code, kNamesNotAllowed);
}
}
