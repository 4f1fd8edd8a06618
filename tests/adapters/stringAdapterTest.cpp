// The string adapter over a host string object: copying out, refused mutators, reads under an error.
#include "qxkavoru/cpp/StringAdapter.h"

#include "adapters/reportItems.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

using qxhost::HostStatusRecord;
using qxkavoru::StringAdapter;
using qxtest::reportItems;

namespace
{
const std::string kHello = "hello";

// The adapter is given pointers to the text's begin and end, so the text must outlive it. kHello
// does, being a constant at namespace scope.
StringAdapter helloAdapter() { return StringAdapter(kHello.data(), kHello.data() + kHello.size()); }

// With five characters of text, size 3 copies "hel" and reports the cut, size 5 takes the whole
// text without a terminator and without an error, and size 6 has room for the terminator as well.
// Size 0 writes nothing but is still too small.
TEST(StringAdapter, CopyToCutsWithAnErrorAndTerminatesOnlyWhenThereIsRoom)
{
    const struct
    {
        uint64_t size;
        std::string buffer;  // what the 8-byte buffer holds afterwards ('#' untouched)
        int32_t code;
        const char* constant;
    } cases[] = {
        {3, "hel#####", -52019, "qxaqorerr_bufferTooSmall"},
        {5, "hello###", 0, nullptr},
        {6, std::string("hello\0##", 8), 0, nullptr},
        {0, "########", -52019, "qxaqorerr_bufferTooSmall"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.size);
        StringAdapter adapter = helloAdapter();
        HostStatusRecord record;
        char buffer[8];
        // Filling with '#' makes each byte that copyTo leaves alone visible, including those past
        // the given size.
        std::memset(buffer, '#', sizeof buffer);
        adapter.table.copyTo(adapter.get(), buffer, c.size, record);
        EXPECT_EQ(std::string(buffer, sizeof buffer), c.buffer);
        EXPECT_EQ(record.status.code, c.code);
        if (c.constant != nullptr)
        {
            EXPECT_EQ(reportItems(record)["error_constant"], c.constant);
            EXPECT_EQ(reportItems(record)["file"], "StringAdapter.cpp");
        }
        EXPECT_TRUE(record.keepsContract());
    }
}

// A null buffer with a size of 3 is an invalid parameter, not a buffer that is too small, so the
// code differs from the cut above.
TEST(StringAdapter, CopyToANullBufferIsRefused)
{
    StringAdapter adapter = helloAdapter();
    HostStatusRecord record;
    adapter.table.copyTo(adapter.get(), nullptr, 3, record);
    EXPECT_EQ(record.status.code, -52005);
    EXPECT_EQ(reportItems(record)["error_constant"], "qxaqorerr_invalidParameter");
}

// The slot number only selects a call in the switch. Slot 5 is refused along with the others
// because it would hand out a writable pointer; its null result is checked in addition to the
// error.
TEST(StringAdapter, MutatorsAreRejectedEachFromItsOwnLine)
{
    StringAdapter adapter = helloAdapter();
    StringObject* object = adapter.get();
    const StringObjectTable& table = *object->table;
    std::set<int> lines;
    for (int slot : {2, 3, 5, 6})
    {
        SCOPED_TRACE(slot);
        HostStatusRecord record;
        char writable[4] = "abc";
        switch (slot)
        {
        case 2: table.clear(object, record); break;
        case 3: table.assign(object, writable, 3, record); break;
        case 5: EXPECT_EQ(table.data(object, record), nullptr); break;
        case 6: table.resize(object, 2, record); break;
        }
        EXPECT_EQ(record.status.code, -52002);
        const auto items = reportItems(record);
        EXPECT_EQ(items["error_constant"], "qxaqorerr_featureUnsupported");
        EXPECT_EQ(items["file"], "StringAdapter.cpp");
        EXPECT_EQ(items["component"], "qxzertaQOR");
        lines.insert(items["line"].get<int>());
    }
    // Four refused calls must give four different lines, so the report alone identifies the call.
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::string(adapter.begin, adapter.end), kHello);
}

// Reads succeed first on a clean status, so the 0 and null that follow come from the held error.
// The resize, which is refused with -52002 elsewhere, must not replace the -7 or its text.
TEST(StringAdapter, ReadsGiveNothingWhileTheStatusHoldsAnError)
{
    StringAdapter adapter = helloAdapter();
    StringObject* object = adapter.get();
    HostStatusRecord fine;
    EXPECT_EQ(object->table->size(object, fine), 5u);
    EXPECT_EQ(object->table->constData(object, fine), kHello.data());

    HostStatusRecord failed(-7, "{\"a\":1}", 16);
    EXPECT_EQ(object->table->size(object, failed), 0u);
    EXPECT_EQ(object->table->constData(object, failed), nullptr);
    char buffer[8] = "#######";
    object->table->copyTo(object, buffer, sizeof buffer, failed);
    object->table->resize(object, 1, failed);
    EXPECT_STREQ(buffer, "#######");
    EXPECT_EQ(failed.status.code, -7);
    EXPECT_EQ(failed.text(), "{\"a\":1}");

    // Equal begin and end make an empty text. constData then gives null although the adapter was
    // built from a valid pointer, and that is no error, so callers must go by the size.
    StringAdapter empty(kHello.data(), kHello.data());
    EXPECT_EQ(empty.get()->table->constData(empty.get(), fine), nullptr);
    EXPECT_EQ(fine.status.code, 0);
}
}
