// The big-endian byte form of the data writer and reader: every slot, short reads, failed growth.
#include "qxjota/tArrayReader.h"
#include "qxjota/tGrowableArrayWriter.h"

#include "qxqoru/allocatorControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

using namespace nQXJOTA100;
using Bytes = std::vector<uint8_t>;
// The reader's positive end-of-data code.
constexpr int32_t kEndOfData = 88800;

namespace
{
// Writes values through tByteArrayDataWriter into a growable array and reads them through
// tByteArrayDataReader, checking the exact bytes, the status codes and the allocations. A table
// pairs each kind of value with its writing call, its reading call and its expected bytes, and two
// tests walk it, once with a good status and once with a negative one. The remaining tests use
// hand-made bytes for data that ends too early, and a planned allocation failure for the writer.
// The status is passed from call to call, so what one call leaves in it decides what the next one
// does.
struct Slot
{
    const char* name;
    std::function<void(nQXKEL100::iDataWriter&, int32_t&)> write;
    // Reads the value back and tells whether it is the one written.
    std::function<bool(nQXKEL100::iDataReader&, int32_t&)> readsBack;
    Bytes bytes;
};

// The one table for both walking tests, built on first use. Strings take a 32-bit count and then
// their units, so the wide "AB" has count 2 followed by 4 bytes. Values such as 0x01020304 have a
// different byte in each place and so show a swapped order; the negative ones show that the sign
// survives, as -200088 does in FF FC F2 68. No value is zero or empty, which the test with a
// negative status relies on.
const std::vector<Slot>& slots()
{
    static const std::vector<Slot> table = {
        {"string", [](auto& w, auto& s) { w.writeString("AB", 2, s); },
         [](auto& r, auto& s) { nQXKEL100::tBuffer<char> t; r.readString(t, s); return std::string(t.data(), t.size()) == "AB"; },
         {0, 0, 0, 2, 0x41, 0x42}},
        {"wstring", [](auto& w, auto& s) { w.writeWString(u"AB", 2, s); },
         [](auto& r, auto& s) { nQXKEL100::tBuffer<char16_t> t; r.readWString(t, s); return std::u16string(t.data(), t.size()) == u"AB"; },
         {0, 0, 0, 2, 0, 0x41, 0, 0x42}},
        {"u8", [](auto& w, auto& s) { w.writeU8(0xA5, s); }, [](auto& r, auto& s) { return r.readU8(s) == 0xA5; }, {0xA5}},
        {"i8", [](auto& w, auto& s) { w.writeI8(-1, s); }, [](auto& r, auto& s) { return r.readI8(s) == -1; }, {0xFF}},
        {"u16", [](auto& w, auto& s) { w.writeU16(0x0102, s); }, [](auto& r, auto& s) { return r.readU16(s) == 0x0102; }, {1, 2}},
        {"i16", [](auto& w, auto& s) { w.writeI16(-2, s); }, [](auto& r, auto& s) { return r.readI16(s) == -2; }, {0xFF, 0xFE}},
        {"u32", [](auto& w, auto& s) { w.writeU32(0x01020304, s); }, [](auto& r, auto& s) { return r.readU32(s) == 0x01020304u; }, {1, 2, 3, 4}},
        {"i32", [](auto& w, auto& s) { w.writeI32(-200088, s); }, [](auto& r, auto& s) { return r.readI32(s) == -200088; }, {0xFF, 0xFC, 0xF2, 0x68}},
        {"u64", [](auto& w, auto& s) { w.writeU64(0x0102030405060708ull, s); }, [](auto& r, auto& s) { return r.readU64(s) == 0x0102030405060708ull; }, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"i64", [](auto& w, auto& s) { w.writeI64(-1, s); }, [](auto& r, auto& s) { return r.readI64(s) == -1; }, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"f32", [](auto& w, auto& s) { w.writeF32(1.0f, s); }, [](auto& r, auto& s) { return r.readF32(s) == 1.0f; }, {0x3F, 0x80, 0, 0}},
        {"f64", [](auto& w, auto& s) { w.writeF64(1.0, s); }, [](auto& r, auto& s) { return r.readF64(s) == 1.0; }, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
    };
    return table;
}

struct Reader
{
    explicit Reader(Bytes source) : bytes(std::move(source)) {}
    Bytes bytes;
    // The order of the members matters: the array takes its pointer and size from bytes, and the
    // data reader keeps a pointer to the array. The object must stay where it was built, since a
    // copy would still point into the first one.
    tArrayReader<unsigned char> array{bytes.data(), static_cast<uint32_t>(bytes.size())};
    tByteArrayDataReader data{tDataReader<tArrayReader<unsigned char>>{&array}};
};
}

TEST(ByteForm, EverySlotWritesMostSignificantFirstAndReadsBack)
{
    for (const Slot& slot : slots())
    {
        SCOPED_TRACE(slot.name);
        tGrowableArrayWriter<unsigned char> array;
        // The writer keeps a pointer to the array, so the array is declared first and outlives it.
        tByteArrayDataWriter writer(tDataWriter<decltype(array)>{&array});
        int32_t status = 0;
        slot.write(writer, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(Bytes(array.data(), array.data() + array.size()), slot.bytes);
        // Even a single byte makes the first growth reserve 1024.
        EXPECT_EQ(array.capacity(), 1024u);

        Reader reader(slot.bytes);
        EXPECT_TRUE(slot.readsBack(reader.data, status));
        EXPECT_EQ(status, 0);
        // The read must consume exactly what was written, with nothing left over.
        EXPECT_EQ(reader.array.remaining(), 0u);
    }
}

TEST(ByteForm, NegativeStatusWritesAndReadsNothing)
{
    for (const Slot& slot : slots())
    {
        SCOPED_TRACE(slot.name);
        tGrowableArrayWriter<unsigned char> array;
        tByteArrayDataWriter writer(tDataWriter<decltype(array)>{&array});
        int32_t status = -1;
        slot.write(writer, status);
        EXPECT_EQ(array.size(), 0u);

        Reader reader(slot.bytes);
        // A reader that does nothing gives zero or an empty string, which differs from each value
        // in the table, so the comparison comes out false.
        EXPECT_FALSE(slot.readsBack(reader.data, status));
        EXPECT_EQ(status, -1);
        EXPECT_EQ(reader.array.remaining(), slot.bytes.size());
    }
}

TEST(ByteForm, ShortReadGivesEndOfDataAndZerosFromThenOn)
{
    Reader reader(Bytes{1, 2, 3, 4, 5});
    int32_t status = 0;
    EXPECT_EQ(reader.data.readU32(status), 0x01020304u);
    // One byte is left where four are needed. The result is 0, not a number made from the part
    // that is there.
    EXPECT_EQ(reader.data.readU32(status), 0u);
    EXPECT_EQ(status, kEndOfData);
    int32_t later = 0;  // a caller's own status sees the end as well
    // The byte 5 would have been enough for this read, yet the reader gives 0: once the end is
    // met, it stays met.
    EXPECT_EQ(reader.data.readU8(later), 0);
    EXPECT_EQ(later, kEndOfData);

    Reader warned(Bytes{7});
    int32_t error = 0;
    EXPECT_EQ(warned.data.readU8(error), 7);
    EXPECT_EQ(warned.data.readU16(error), 0);
    EXPECT_EQ(error, kEndOfData);
}

TEST(ByteForm, StringCountBeyondTheDataAllocatesNothing)
{
    const Bytes cases[] = {
        {0xFF, 0xFF, 0xFF, 0xFF, 'a'},  // forged count
        {0, 0, 0, 3, 'a', 'b'},         // one byte short
        {0, 0},                         // count itself cut
    };
    for (const Bytes& bytes : cases)
    {
        // The same bytes go to both string forms, each with a reader of its own because the end of
        // data sticks to a reader. For the count 3 the narrow form needs 3 bytes and the wide form
        // 6, and 2 are there.
        Reader narrow(bytes);
        Reader wide(bytes);
        nQXKEL100::tBuffer<char> text;
        nQXKEL100::tBuffer<char16_t> units;
        nQXQORUControl::resetAllocator();
        int32_t status = 0;
        narrow.data.readString(text, status);
        EXPECT_EQ(status, kEndOfData);
        status = 0;
        wide.data.readWString(units, status);
        EXPECT_EQ(status, kEndOfData);
        // The count must be held against the remaining bytes before any buffer is made. Otherwise
        // four forged bytes could ask for 4 GB.
        EXPECT_EQ(nQXQORUControl::allocationCount(), 0u);
        EXPECT_EQ(text.size(), 0u);
        EXPECT_EQ(units.size(), 0u);
    }
    // A wide count is counted in 16-bit units: 2 units need 4 bytes.
    Reader wide(Bytes{0, 0, 0, 2, 0, 'a', 0});
    nQXKEL100::tBuffer<char16_t> units;
    int32_t status = 0;
    // Three bytes remain. Comparing the count 2 directly with 3 would let the string through,
    // though it needs 4.
    wide.data.readWString(units, status);
    EXPECT_EQ(status, kEndOfData);
    // Nothing after a string that does not fit is read as if it were a value.
    Reader rest(Bytes{0, 0, 0, 9, 7});
    nQXKEL100::tBuffer<char> text;
    status = 0;
    rest.data.readString(text, status);
    int32_t after = 0;
    // The byte 7 belongs to the string that did not fit, so it must not come back as a value.
    EXPECT_EQ(rest.data.readU8(after), 0);
    EXPECT_EQ(after, kEndOfData);
}

TEST(ByteForm, FailedGrowthGivesAllocationFailure)
{
    tGrowableArrayWriter<unsigned char> array;
    tByteArrayDataWriter writer(tDataWriter<decltype(array)>{&array});
    nQXQORUControl::resetAllocator();
    nQXQORUControl::failAllocationNumber(1);
    int32_t status = 0;
    writer.writeU32(1, status);
    EXPECT_EQ(status, -50352);
    EXPECT_TRUE(array.allocationFailed());
    // With the negative code still in place the next write would do nothing, so the status is set
    // to a positive one to let it through.
    status = 5;  // a warning gives way
    writer.writeU8(1, status);
    // The second write gets its memory, and the earlier failure does not come back as a new error;
    // a successful write leaves the warning in place.
    EXPECT_EQ(status, 5);  // only the one allocation failed
    nQXQORUControl::resetAllocator();
}
