// The host-object proxies and the array-view adapter: what each gives and where each reports.
#include "qxkavoru/cpp/ArrayViewAdapter.h"
#include "qxkavoru/cpp/ItemAdderProxy.h"
#include "qxkavoru/cpp/StringProxy.h"

#include "adapters/reportItems.h"
#include "host/hostItemAdder.h"
#include "host/hostStringObject.h"

#include <gtest/gtest.h>

using qxhost::HostStatusRecord;
using qxtest::reportItems;
using qxtest::reportKeys;

namespace
{
// Compared as a vector, so the order of the keys counts as well as their presence.
const std::vector<std::string> kConstantReport = {"error_constant", "file", "line", "component"};

// A count of 0 gives a null view even when the pointer is not null, so "pointer, 0" ends as null
// and 0. Null with a count of 3 is refused, but only if no error is held: with -9 before, the same
// arguments leave -9. A warning such as 4 neither blocks the view nor gets cleared.
TEST(ArrayViewAdapter, GivesTheViewOnlyWhenPointerAndCountAgree)
{
    const uint32_t values[3] = {1, 2, 3};
    const struct
    {
        const char* name;
        const uint32_t* data;
        uint64_t count;
        int32_t before;
        const uint32_t* viewData;
        uint64_t viewCount;
        int32_t after;
    } cases[] = {
        {"null, 0", nullptr, 0, 0, nullptr, 0, 0},
        {"pointer, 0", values, 0, 0, nullptr, 0, 0},
        {"pointer, 3", values, 3, 0, values, 3, 0},
        {"null, 3", nullptr, 3, 0, nullptr, 0, -52005},
        {"warning, pointer, 3", values, 3, 4, values, 3, 4},
        {"error, pointer, 3", values, 3, -9, nullptr, 0, -9},
        {"error, null, 3", nullptr, 3, -9, nullptr, 0, -9},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The record starts with a text of its own, so the check below can show that it is left
        // alone whenever the adapter reports nothing.
        HostStatusRecord record(c.before, "{\"kept\":1}", 32);
        qxkavoru::ArrayViewAdapter<uint32_t> adapter(c.data, c.count, record);
        EXPECT_EQ(adapter.data(), c.viewData);
        EXPECT_EQ(adapter.count(), c.viewCount);
        EXPECT_EQ(record.status.code, c.after);
        if (c.after == -52005)
        {
            EXPECT_EQ(reportKeys(record), kConstantReport);
            const auto items = reportItems(record);
            EXPECT_EQ(items["error_constant"], "qxaqorerr_invalidParameter");
            EXPECT_EQ(items["file"], "ArrayViewAdapter.h");
            // The exact line is pinned, so moving the refusal within ArrayViewAdapter.h means
            // changing this number too.
            EXPECT_EQ(items["line"], 63);
        }
        else
        {
            EXPECT_EQ(record.text(), "{\"kept\":1}");
        }
    }
}

// Each proxy gets its own record, because an error already held would hide the next report. The
// calls after construction show that a proxy over a null object can still be used: they do
// nothing, and data gives null.
TEST(HostProxies, ANullHostObjectIsReportedFromTheProxysOwnPlace)
{
    HostStatusRecord names, numbers, text;
    qxkavoru::ItemAdderProxy<const char*> nameProxy(nullptr, names);
    qxkavoru::ItemAdderProxy<int32_t> numberProxy(nullptr, numbers);
    qxkavoru::StringProxy stringProxy(nullptr, text);
    nameProxy.add("x", names);
    stringProxy.resize(3, text);
    EXPECT_EQ(stringProxy.data(text), nullptr);

    for (HostStatusRecord* record : {&names, &numbers, &text})
    {
        EXPECT_EQ(record->status.code, -52005);
        EXPECT_EQ(reportKeys(*record), kConstantReport);
        EXPECT_EQ(reportItems(*record)["error_constant"], "qxaqorerr_invalidParameter");
    }
    EXPECT_EQ(reportItems(names)["file"], "ItemAdderProxy.h");
    EXPECT_EQ(reportItems(numbers)["file"], "ItemAdderProxy.h");
    // The text and the number adder share a header but must report from different lines, which
    // tells the two apart.
    EXPECT_NE(reportItems(names)["line"], reportItems(numbers)["line"]);
    EXPECT_EQ(reportItems(text)["file"], "StringProxy.h");
}

// Both host objects are valid here, so the held -3 alone is what keeps the calls away from them.
TEST(HostProxies, NothingReachesTheHostWhileTheStatusHoldsAnError)
{
    qxhost::RecordingItemAdder<int32_t> adder;
    qxhost::RecordingStringObject string;
    HostStatusRecord record(-3);
    qxkavoru::ItemAdderProxy<int32_t> adderProxy(adder.get(), record);
    qxkavoru::StringProxy stringProxy(string.get(), record);
    const int32_t items[2] = {4, 5};
    adderProxy.reserve(2, record);
    adderProxy.add(1, record);
    adderProxy.addItems(items, 2, record);
    stringProxy.resize(3, record);
    EXPECT_EQ(stringProxy.data(record), nullptr);
    EXPECT_TRUE(adder.calls.empty());
    EXPECT_TRUE(string.calls.empty());

    // The same adder now gets its calls, which shows that the empty record above came from the
    // status and not from a recorder that fails to record. Its items are 1 from add, then 4 and 5
    // from addItems.
    HostStatusRecord fine;
    qxkavoru::ItemAdderProxy<int32_t> working(adder.get(), fine);
    working.reserve(3, fine);
    working.add(1, fine);
    working.addItems(items, 2, fine);
    EXPECT_EQ(adder.calls, (std::vector<std::string>{"reserve 3", "add", "addItems 2"}));
    EXPECT_EQ(adder.items, (std::vector<int32_t>{1, 4, 5}));
    EXPECT_EQ(fine.status.code, 0);
}
}
