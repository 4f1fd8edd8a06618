// Handing results back to the host: item adders, string objects, wide text into a UTF-8
// buffer, and names lists converted into framework lists and vectors.
#include "qxkavoru/cpp/utf8StringConversion.h"

#include "adapters/reportItems.h"
#include "host/hostItemAdder.h"
#include "host/hostStringObject.h"
#include "qxqoru/allocatorControl.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using qxhost::HostStatusRecord;
using qxhost::RecordingItemAdder;
using qxhost::RecordingStringObject;
using qxtest::reportItems;
using qxtest::reportKeys;
using Strings = std::vector<std::string>;

namespace
{
// Five UTF-16 units that become seven UTF-8 bytes: G, r and e take one byte each, the two other
// letters two each. The tests below pass 5 as the length and expect 7.
const char16_t kGruesse[] = u"Gr\u00fc\u00dfe";
// The literal is split before the e because a hex escape takes every hex digit that follows it, so
// an unsplit \x9fe would be read as one escape.
const std::string kGruesseUtf8 = "Gr\xc3\xbc\xc3\x9f" "e";

nQXZRTS100::tStringVector wideVector(std::initializer_list<const char16_t*> texts)
{
    nQXZRTS100::tStringVector strings;
    for (const char16_t* text : texts) strings.push_back(nQXZRTS100::tString(text));
    return strings;
}

// The reserve counts as call 1, so failOnCall 3 hits the second add. The recorder lists the
// failing call too but keeps no item for it: calls end with two adds while items hold only "a". An
// empty vector makes no call at all, not even a reserve of 0.
TEST(ItemAdderHandOver, ReservesThenAddsInOrderAndStopsAtTheFirstError)
{
    const struct
    {
        const char* name;
        std::initializer_list<const char16_t*> texts;
        int failOnCall;
        Strings calls;
        Strings items;
        int32_t code;
    } cases[] = {
        {"empty", {}, 0, {}, {}, 0},
        {"three", {u"Dev1/ai0", kGruesse, u""}, 0,
         {"reserve 3", "add", "add", "add"}, {"Dev1/ai0", kGruesseUtf8, ""}, 0},
        {"second add fails", {u"a", u"b", u"c"}, 3, {"reserve 3", "add", "add"}, {"a"}, -77},
        {"reserve fails", {u"a", u"b"}, 1, {"reserve 2"}, {}, -77},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordingItemAdder<const char*> adder;
        adder.failOnCall = c.failOnCall;
        adder.failCode = -77;
        HostStatusRecord record;
        qxkavoru::copyStringVectorToItemAdder(wideVector(c.texts), adder.get(), record);
        EXPECT_EQ(adder.calls, c.calls);
        EXPECT_EQ(adder.items, c.items);
        EXPECT_EQ(record.status.code, c.code);
    }
}

// The null adder is reported from ItemAdderProxy.h, while a status already at -1 keeps its code
// and the working adder sees no call.
TEST(ItemAdderHandOver, NothingIsHandedToANullAdderOrUnderAnError)
{
    HostStatusRecord record;
    qxkavoru::copyStringVectorToItemAdder(wideVector({u"a"}), nullptr, record);
    EXPECT_EQ(record.status.code, -52005);
    EXPECT_EQ(reportItems(record)["file"], "ItemAdderProxy.h");

    RecordingItemAdder<const char*> adder;
    HostStatusRecord failed(-1);
    qxkavoru::copyStringVectorToItemAdder(wideVector({u"a"}), adder.get(), failed);
    EXPECT_TRUE(adder.calls.empty());
    EXPECT_EQ(failed.status.code, -1);
}

// The byte count has to be known before the host string is resized, and the data pointer is
// fetched only after that resize. Five units of text therefore give "resize 7" and then "data".
TEST(StringObjectHandOver, WritesTheUtf8TextAfterResizingTheHostString)
{
    RecordingStringObject string;
    HostStatusRecord record;
    qxkavoru::setStringProxyFromWide(kGruesse, 5, string.get(), record);
    EXPECT_EQ(record.status.code, 0);
    EXPECT_EQ(string.calls, (Strings{"resize 7", "data"}));
    EXPECT_EQ(string.text(), kGruesseUtf8);  // exactly 7 bytes: no terminator was written

    // Empty text still goes through both host calls, with a size of 0, and is no error.
    RecordingStringObject empty;
    qxkavoru::setStringProxyFromWide(u"", 0, empty.get(), record);
    EXPECT_EQ(record.status.code, 0);
    EXPECT_EQ(empty.calls, (Strings{"resize 0", "data"}));
}

// Each case stops the hand-over one step later or reports it from elsewhere. A null object is
// refused by the proxy with no host call, a failing resize keeps the host's own -77 and skips the
// data call, and null data is noticed by the conversion after the resize has succeeded.
TEST(StringObjectHandOver, AHostStringThatCannotTakeTheTextIsReported)
{
    const struct
    {
        const char* name;
        bool nullObject;
        bool nullData;
        int failOnCall;
        Strings calls;
        int32_t code;
        const char* file;
    } cases[] = {
        {"null object", true, false, 0, {}, -52005, "StringProxy.h"},
        {"null data", false, true, 0, {"resize 7", "data"}, -52005, "utf8StringConversion.cpp"},
        {"resize fails", false, false, 1, {"resize 7"}, -77, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordingStringObject string;
        string.nullData = c.nullData;
        string.failOnCall = c.failOnCall;
        string.failCode = -77;
        HostStatusRecord record;
        qxkavoru::setStringProxyFromWide(kGruesse, 5, c.nullObject ? nullptr : string.get(), record);
        EXPECT_EQ(string.calls, c.calls);
        EXPECT_EQ(record.status.code, c.code);
        // The failed resize has no file to compare, since its code comes from the host and not
        // from a report checked here.
        if (c.file != nullptr)
        {
            EXPECT_EQ(reportItems(record)["error_constant"], "qxaqorerr_invalidParameter");
            EXPECT_EQ(reportItems(record)["file"], c.file);
        }
    }
}

// A null target of size 0 asks only for the length, and a target of exactly 7 bytes is enough
// because no room for a terminator is demanded.
TEST(WideToUtf8Buffer, MeasuresConvertsAndReportsATooSmallTarget)
{
    HostStatusRecord record;
    EXPECT_EQ(qxkavoru::wideToUtf8Buffer(kGruesse, 5, nullptr, 0, record), 7u);
    char target[8] = "#######";
    EXPECT_EQ(qxkavoru::wideToUtf8Buffer(kGruesse, 5, target, 7, record), 7u);
    EXPECT_EQ(std::string(target, 7), kGruesseUtf8);
    EXPECT_EQ(target[7], '\0');
    EXPECT_EQ(record.status.code, 0);

    // Three bytes cannot take the seven needed. This report carries no error_constant, unlike the
    // refusals of invalid parameters in the tests above.
    qxkavoru::wideToUtf8Buffer(kGruesse, 5, target, 3, record);
    EXPECT_EQ(record.status.code, -52019);
    EXPECT_EQ(reportKeys(record), (Strings{"file", "line", "component"}));

    // Under an earlier error even the measuring call answers 0, so a 0 from here does not by
    // itself mean empty text.
    HostStatusRecord failed(-4);
    EXPECT_EQ(qxkavoru::wideToUtf8Buffer(kGruesse, 5, nullptr, 0, failed), 0u);
    EXPECT_EQ(failed.status.code, -4);
}

// Both name-list conversions, so that every case runs against the list and the vector.
struct tNameListTarget
{
    const char* name;
    // A plain function pointer, which the lambdas in kTargets can convert to because they capture
    // nothing. The result is a copy in standard strings, so it outlives the framework container
    // that was filled.
    std::vector<std::u16string> (*convert)(const ArrayView<const char*>* names, qxerr_Status* status);
};

template <class Container>
std::vector<std::u16string> contents(const Container& container)
{
    std::vector<std::u16string> texts;
    // Pointer and length are passed together, so the copy does not depend on a terminator.
    for (const nQXZRTS100::tString& text : container) texts.emplace_back(text.data(), text.size());
    return texts;
}

// Each lambda owns its container, which is destroyed before the lambda returns. The allocation
// test relies on this when it counts live blocks after the call.
const tNameListTarget kTargets[] = {
    {"list",
     [](const ArrayView<const char*>* names, qxerr_Status* status) {
         nQXZRTS100::tStringList list;
         qxkavoru::utf8ArrayToStringList(names, list, status);
         return contents(list);
     }},
    {"vector",
     [](const ArrayView<const char*>* names, qxerr_Status* status) {
         nQXZRTS100::tStringVector vector;
         qxkavoru::utf8ArrayToStringVector(names, vector, status);
         return contents(vector);
     }},
};

TEST(NameLists, ConvertEveryEntryInOrderWithInvalidUtf8Replaced)
{
    // The byte 0xff can never occur in UTF-8. It becomes one U+FFFD, the text before it survives,
    // and the status stays 0 because replacement is not an error.
    const char* entries[] = {"Dev1/ai0", "bad\xff", kGruesseUtf8.c_str()};
    const ArrayView<const char*> names{entries, 3};
    for (const tNameListTarget& target : kTargets)
    {
        SCOPED_TRACE(target.name);
        HostStatusRecord record;
        EXPECT_EQ(target.convert(&names, record),
                  (std::vector<std::u16string>{u"Dev1/ai0", u"bad\ufffd", kGruesse}));
        EXPECT_EQ(record.status.code, 0);
    }
}

// The null entry sits at index 1, behind a valid "ai0", so a count of 0 shows that the whole list
// is checked before the first append. A null pointer with count 0 is a valid empty list. Only
// negative codes stop the conversion: with 3 already held, the one entry is converted and the 3
// stays.
TEST(NameLists, AnUnreadableNameListIsRefusedBeforeAnythingIsAppended)
{
    const char* withNull[] = {"ai0", nullptr, "ai2"};
    const char* one[] = {"ai0"};
    const ArrayView<const char*> nullEntry{withNull, 3};
    const ArrayView<const char*> nullData{nullptr, 3};
    const ArrayView<const char*> emptyNull{nullptr, 0};
    const ArrayView<const char*> fine{one, 1};
    const struct
    {
        const char* name;
        const ArrayView<const char*>* names;
        int32_t before;
        int32_t after;
        size_t count;
    } cases[] = {
        {"null view", nullptr, 0, -52005, 0},
        {"null data with a count", &nullData, 0, -52005, 0},
        {"null entry", &nullEntry, 0, -52005, 0},
        {"null data without a count", &emptyNull, 0, 0, 0},
        {"an error already held", &fine, -3, -3, 0},
        {"a warning already held", &fine, 3, 3, 1},
    };
    for (const tNameListTarget& target : kTargets)
    {
        // Collected anew for each target. The three refused cases must report three different
        // lines, so a report tells which check failed.
        std::set<int> lines;
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(target.name) + ": " + c.name);
            HostStatusRecord record(c.before);
            EXPECT_EQ(target.convert(c.names, record).size(), c.count);
            EXPECT_EQ(record.status.code, c.after);
            if (c.after == -52005)
            {
                const auto items = reportItems(record);
                EXPECT_EQ(items["error_constant"], "qxaqorerr_invalidParameter");
                EXPECT_EQ(items["file"], "utf8StringConversion.cpp");
                lines.insert(items["line"].get<int>());
            }
        }
        EXPECT_EQ(lines.size(), 3u) << target.name;
    }
}

// Fails each allocation in turn: the conversion either completes or reports an error, and
// every block is given back.
TEST(NameLists, EveryFailedAllocationIsReportedAndNothingLeaks)
{
    const char* entries[] = {"Dev1/ai0", "Dev1/ai1", "Dev1/ai2"};
    const ArrayView<const char*> names{entries, 3};
    for (const tNameListTarget& target : kTargets)
    {
        SCOPED_TRACE(target.name);
        bool completed = false;
        // Allocation n fails in round n. Once n exceeds the number of allocations the conversion
        // makes, nothing fails and the loop ends; the limit of 100 keeps a conversion that never
        // succeeds from looping forever.
        for (uint64_t n = 1; !completed && n < 100; ++n)
        {
            SCOPED_TRACE(n);
            nQXQORUControl::resetAllocator();
            // Taken before the failure is set and before the conversion runs, so each round is
            // compared with its own starting point.
            const int64_t live = nQXQORUControl::liveBlocks();
            nQXQORUControl::failAllocationNumber(n);
            HostStatusRecord record;
            const std::vector<std::u16string> converted = target.convert(&names, record);
            completed = record.status.code == 0;
            if (completed)
                EXPECT_EQ(converted, (std::vector<std::u16string>{u"Dev1/ai0", u"Dev1/ai1", u"Dev1/ai2"}));
            else
                EXPECT_EQ(record.status.code, -50352) << record.text();
            // Checked while the converted copy and the record still exist, so neither of them may
            // hold a block that this counter sees.
            EXPECT_EQ(nQXQORUControl::liveBlocks(), live);
        }
        // Tells a finished conversion from a loop that merely ran into its limit.
        EXPECT_TRUE(completed);
        // The failure set in the last round may still be pending, so it is cleared before the next
        // target or test allocates.
        nQXQORUControl::resetAllocator();
    }
}

// Failing allocation 1 hits the vector's reservation, before an entry has been appended. The
// vector is held here directly, not through kTargets, so that it can be inspected after the
// failure.
TEST(NameLists, AFailedReservationIsReportedWithoutAConstant)
{
    const char* entries[] = {"a", "b"};
    const ArrayView<const char*> names{entries, 2};
    nQXQORUControl::resetAllocator();
    nQXQORUControl::failAllocationNumber(1);
    HostStatusRecord record;
    nQXZRTS100::tStringVector vector;
    qxkavoru::utf8ArrayToStringVector(&names, vector, record);
    // Normal allocation is restored before the report is read and checked.
    nQXQORUControl::resetAllocator();
    EXPECT_EQ(record.status.code, -50352);
    EXPECT_EQ(reportKeys(record), (Strings{"file", "line", "component"}));
    EXPECT_EQ(reportItems(record)["file"], "utf8StringConversion.cpp");
    EXPECT_TRUE(vector.empty());
}
}
