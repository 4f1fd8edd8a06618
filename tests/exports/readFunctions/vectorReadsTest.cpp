// The ten vector read exports, typed here apart from the generator's table: each one's lines,
// its layouts and its samples against the simulation's documented functions, counter records
// of two channels channel after channel, and layout 2 refused.
#include "readFixture.h"

#include "qxzrtfu/dataTransfer/simulatedSamples.h"
#include "qxzrtfu/dataTransferControl.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace readTests;
using qxhost::AdapterKind;
using qxhost::HostStatusRecord;
using qxhost::RecordingDataAdapter;
namespace samples = nQXZRTFU;

using tVectorRead = uint64_t (*)(qxzertaQOR_Task*, int32_t, DataAdapter*, LayoutDescriptor*,
                                 int64_t, double, qxerr_Status*);

// Selects the pair of channels that twoChannels() creates. The functions for the expected values
// take the position 0 or 1 in that pair, not the device's channel number.
enum class tDevice
{
    analog,   // Dev1/ai1 and Dev1/ai3, -10 to 10 V
    port,     // Dev1/port0 and Dev1/port1
    counter,  // Dev1/ctr0 and Dev1/ctr1
};

// The values of element e (0 or 1 of a record, else 0) of sample j of the row's channel c.
using tExpected = std::function<double(uint32_t c, uint64_t j, int e)>;

// Position 0 is ai1 and position 1 is ai3, hence 1 + 2 * c. The double holds any 32 bit code
// exactly, so the rows can convert it back to int32_t.
double analogCode(uint32_t c, uint64_t j) { return samples::analogInputCode(1 + 2 * c, j); }
double portValue(uint32_t c, uint64_t j)
{
    uint32_t value = 0;
    for (uint32_t line = 0; line < 8; ++line)
        value |= uint32_t(samples::lineState(32 * c + line, j)) << line;
    return value;
}

struct tVectorRow
{
    const char* name;
    tVectorRead read;
    // Distance from one sample to the next in the block. For a counter record it covers both
    // values, 16 bytes for two doubles; the adapter is created with the same size.
    uint32_t elementBytes;
    // Where the export reports a null argument, a set reserved pointer and a refused layout. In
    // every row the second lies 36 lines after the first and the third 33 after the second, a
    // quick check when a row is added or the numbers move.
    uint32_t pointerLine, reservedLine, layoutLine;
    tDevice device;
    int elements;  // values per sample: 2 for the counter records
    tExpected expected;
};

// Reads element e of sample `index` of `bytes` as the row's element type would hold it.
double valueAt(const tVectorRow& row, const unsigned char* block, uint64_t index, int e)
{
    // Index counts whole samples, records included: sample 3 of a 16 byte record starts at byte
    // 48, and its element 1 is read from byte 56.
    const unsigned char* at = block + index * row.elementBytes;
    const std::string name = row.name;
    // The argument serves for its type alone, which sets how many bytes are copied. Copying also
    // works at an address that isn't aligned for that type.
    auto as = [&](auto value, std::size_t offset) {
        std::memcpy(&value, at + offset, sizeof value);
        return double(value);
    };
    if (name.find("I16") != std::string::npos) return as(int16_t{}, 0);
    if (name.find("I32") != std::string::npos) return as(int32_t{}, 0);
    // Has to come before the plain U32 test, which this name would pass too. That test reads at
    // offset 0, so both elements of a ticks record would yield the first value.
    if (name.find("TicksU32") != std::string::npos) return as(uint32_t{}, 4 * e);
    if (name.find("F64") != std::string::npos) return as(double{}, 8 * e);
    if (name.find("U16") != std::string::npos) return as(uint16_t{}, 0);
    if (name.find("U32") != std::string::npos) return as(uint32_t{}, 0);
    // Reached by the 8 bit port read. A new export whose name has none of the endings above would
    // also land here and be read as single bytes.
    return as(uint8_t{}, 0);
}

// Signed rows compare with the simulation's code itself, unsigned ones with its offset binary
// form, both for the same channel and sample. Values are compared as doubles, which lets one
// function type serve all the element types.
const std::vector<tVectorRow>& vectorRows()
{
    static const std::vector<tVectorRow> rows = {
        {"qxzertaQOR_readBinaryVectorI16", qxzertaQOR_readBinaryVectorI16, 2, 634, 670, 703,
         tDevice::analog, 1, [](uint32_t c, uint64_t j, int) { return analogCode(c, j); }},
        {"qxzertaQOR_readBinaryVectorI32", qxzertaQOR_readBinaryVectorI32, 4, 747, 783, 816,
         tDevice::analog, 1, [](uint32_t c, uint64_t j, int) { return analogCode(c, j); }},
        {"qxzertaQOR_readBinaryVectorU16", qxzertaQOR_readBinaryVectorU16, 2, 860, 896, 929,
         tDevice::analog, 1,
         [](uint32_t c, uint64_t j, int) { return samples::offsetBinary(int32_t(analogCode(c, j))); }},
        {"qxzertaQOR_readBinaryVectorU32", qxzertaQOR_readBinaryVectorU32, 4, 973, 1009, 1042,
         tDevice::analog, 1,
         [](uint32_t c, uint64_t j, int) { return samples::offsetBinary(int32_t(analogCode(c, j))); }},
        {"qxzertaQOR_readVectorCounterDutyCycleAndFrequencyF64",
         qxzertaQOR_readVectorCounterDutyCycleAndFrequencyF64, 16, 2027, 2063, 2096,
         tDevice::counter, 2,
         [](uint32_t c, uint64_t j, int e) {
             // Element 0 is the duty cycle and element 1 the frequency, in the order in which the
             // record lies in memory. The duty cycle depends on the sample alone, not on the
             // channel.
             return e == 0 ? samples::counterDutyCycle(j) : samples::counterFrequency(c, j);
         }},
        {"qxzertaQOR_readVectorCounterHighAndLowTimesF64",
         qxzertaQOR_readVectorCounterHighAndLowTimesF64, 16, 2140, 2176, 2209, tDevice::counter, 2,
         [](uint32_t c, uint64_t j, int e) {
             return e == 0 ? samples::counterHighTime(c, j) : samples::counterLowTime(c, j);
         }},
        {"qxzertaQOR_readVectorCounterHighAndLowTicksU32",
         qxzertaQOR_readVectorCounterHighAndLowTicksU32, 8, 2253, 2289, 2322, tDevice::counter, 2,
         [](uint32_t c, uint64_t j, int e) {
             return e == 0 ? samples::counterHighTicks(c, j) : samples::counterLowTicks(c, j);
         }},
        {"qxzertaQOR_readPortVectorU8", qxzertaQOR_readPortVectorU8, 1, 2512, 2548, 2581,
         tDevice::port, 1, [](uint32_t c, uint64_t j, int) { return portValue(c, j); }},
        {"qxzertaQOR_readPortVectorU16", qxzertaQOR_readPortVectorU16, 2, 2625, 2661, 2694,
         tDevice::port, 1, [](uint32_t c, uint64_t j, int) { return portValue(c, j); }},
        {"qxzertaQOR_readPortVectorU32", qxzertaQOR_readPortVectorU32, 4, 2738, 2774, 2807,
         tDevice::port, 1, [](uint32_t c, uint64_t j, int) { return portValue(c, j); }},
    };
    return rows;
}

class VectorReads : public ReadTask
{
protected:
    // Two channels of the row's device, finite at 1 kHz.
    void twoChannels(const tVectorRow& row)
    {
        // Analog channels 1 and 3 leave a gap, so an export that took the position in the task for
        // the channel number would deliver other samples than expected.
        if (row.device == tDevice::analog) voltages("Dev1/ai1,Dev1/ai3");
        if (row.device == tDevice::port) ports("Dev1/port0:1");
        if (row.device == tDevice::counter) counters("Dev1/ctr0:1");
        timed(1000);
    }
};

TEST_F(VectorReads, EachExportReportsAtItsOwnLines)
{
    for (const tVectorRow& row : vectorRows())
    {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        twoChannels(row);
        RecordingDataAdapter adapter(AdapterKind::inputNumeric, row.elementBytes);
        LayoutDescriptor layout{QXZERTAQOR_LAYOUT_INTERLEAVED, nullptr};
        int reserved = 0;
        struct tCase
        {
            const char* what;
            qxzertaQOR_Task* task;
            DataAdapter* data;
            LayoutDescriptor descriptor;
            bool nullDescriptor;
            int64_t samples;
            int32_t code;
            const char* constant;
            uint32_t line;
            int32_t layoutAfter;
        } cases[] = {
            {"null adapter", task, nullptr, layout, false, 2, -52005, "qxaqorerr_invalidParameter",
             row.pointerLine, 0},
            {"null task", nullptr, adapter.get(), layout, false, 2, -52005,
             "qxaqorerr_invalidParameter", row.pointerLine, 0},
            {"null layout", task, adapter.get(), layout, true, 2, -52005,
             "qxaqorerr_invalidParameter", row.pointerLine, 0},
            {"reserved pointer", task, adapter.get(), {0, &reserved}, false, 2, -52005,
             "qxaqorerr_invalidParameter", row.reservedLine, 0},
            {"layout 5", task, adapter.get(), {5, nullptr}, false, 2, -50003, "qxqorerr_badSelector",
             row.layoutLine, 5},
            {"layout 2", task, adapter.get(), {2, nullptr}, false, 2, -50003, "qxqorerr_badSelector",
             row.layoutLine, 2},
        };
        for (tCase& c : cases)
        {
            SCOPED_TRACE(c.what);
            HostStatusRecord record;
            adapter.recorder.calls.clear();
            EXPECT_EQ(row.read(c.task, kReadMode, c.data, c.nullDescriptor ? nullptr : &c.descriptor,
                               c.samples, 10.0, record),
                      0u);
            const tReport report = reportOf(record);
            EXPECT_EQ(report.code, c.code);
            EXPECT_EQ(report.constant, c.constant);
            EXPECT_EQ(report.file, "readFunctions.cpp");
            EXPECT_EQ(report.line, c.line);
            EXPECT_EQ(c.descriptor.layout, c.layoutAfter);
            if (c.data != nullptr && c.task != nullptr && !c.nullDescriptor)
            {
                // Refused after the adapter was sized: it keeps that size.
                EXPECT_EQ(adapter.channelCount(), 2u);
                EXPECT_EQ(adapter.length(0), 2u);
            }
        }
    }
}

TEST_F(VectorReads, SamplesEqualTheDocumentedFunctionsInBothLayouts)
{
    for (const tVectorRow& row : vectorRows())
        for (int32_t layoutValue : {0, 1})
        {
            SCOPED_TRACE(std::string(row.name) + " layout " + std::to_string(layoutValue));
            TearDown();
            SetUp();
            twoChannels(row);
            RecordingDataAdapter adapter(AdapterKind::inputNumeric, row.elementBytes);
            // The lengths differ so that a stride kept from the first read would show: in layout 1
            // channel 1 begins at index 7 in the first read and at index 5 in the second.
            constexpr uint64_t kFirst = 7, kSecond = 5;
            // Position in the task's sample stream. After the first read it is 7, so the second
            // must deliver samples 7 to 11 and not begin again at 0.
            uint64_t start = 0;
            for (uint64_t S : {kFirst, kSecond})  // the second read goes on from the first
            {
                HostStatusRecord record;
                LayoutDescriptor layout{layoutValue, nullptr};
                ASSERT_EQ(row.read(task, kReadMode, adapter.get(), &layout, int64_t(S), 10.0, record), S)
                    << record.text();
                ASSERT_EQ(record.status.code, 0) << record.text();
                EXPECT_EQ(layout.layout, layoutValue);
                // Both channels lie in one block here, so everything is found from the start of
                // channel 0.
                const unsigned char* bytes = adapter.channelData(0);
                for (uint32_t c = 0; c < 2; ++c)
                    for (uint64_t j = 0; j < S; ++j)
                        for (int e = 0; e < row.elements; ++e)
                        {
                            // Layout 0 interleaves the channels and layout 1 puts one after the
                            // other. Sample 3 of channel 1 is at 3 * 2 + 1 = 7 in the first and,
                            // with S = 7, at 1 * 7 + 3 = 10 in the second. The two values of a
                            // counter record stay together in both.
                            const uint64_t index = layoutValue == 0 ? j * 2 + c : c * S + j;
                            EXPECT_EQ(valueAt(row, bytes, index, e), row.expected(c, start + j, e))
                                << "channel " << c << " sample " << j << " element " << e;
                        }
                EXPECT_TRUE(adapter.canariesIntact());
                start += S;
            }
        }
}

// An adapter whose shrink keeps what its block holds, as a host's vector does (the recording
// double fills new storage instead).
struct tKeepingAdapter
{
    DataAdapter adapter;  // first member: the entries find the rest from it
    std::vector<int16_t> block;
    uint64_t length = 0;

    static tKeepingAdapter& of(DataAdapter* self) { return *reinterpret_cast<tKeepingAdapter*>(self); }
    static uint64_t channelLength(DataAdapter* self, uint32_t, qxerr_Status*) { return of(self).length; }
    static void resize(DataAdapter* self, uint32_t channels, int64_t perChannel, qxerr_Status*)
    {
        of(self).length = uint64_t(perChannel);
        of(self).block.resize(channels * uint64_t(perChannel));
    }
    static void* data(DataAdapter* self, uint32_t, qxerr_Status*) { return of(self).block.data(); }
    static qxkavoru_IWfmAttributeAccessorUtf8* noUtf8(DataAdapter*) { return nullptr; }
    static qxkavoru_IWfmAttributeAccessorMbcs* noMbcs(DataAdapter*) { return nullptr; }
};
const DataAdapterInputNumericTable kKeepingTable{nullptr, tKeepingAdapter::channelLength, {},
                                                 tKeepingAdapter::resize, tKeepingAdapter::data,
                                                 tKeepingAdapter::noUtf8, tKeepingAdapter::noMbcs};

TEST_F(VectorReads, AShortReadGroupedByChannelLeavesEachChannelsSamplesTogether)
{
    voltages("Dev1/ai1,Dev1/ai3");
    timed(1000);
    tKeepingAdapter keeping{{}, {}, 0};
    keeping.adapter.table.inputNumeric = &kKeepingTable;
    nQXZRTFUControl::scriptNextRead(3, 0);
    HostStatusRecord record;
    LayoutDescriptor layout{QXZERTAQOR_LAYOUT_GROUPED_BY_CHANNEL, nullptr};
    ASSERT_EQ(qxzertaQOR_readBinaryVectorI16(task, kReadMode, &keeping.adapter, &layout, 7, 10.0,
                                             record),
              3u);
    ASSERT_EQ(keeping.block.size(), 6u);
    for (uint32_t c = 0; c < 2; ++c)
        for (uint64_t j = 0; j < 3; ++j)
            EXPECT_EQ(keeping.block[c * 3 + j], analogCode(c, j)) << c << " " << j;
}

// With one sample per channel both layouts put channel c at index c, since 0 * 2 + c equals c * 1
// + 0. The export then reads interleaved and writes 0 into the descriptor to tell the host.
TEST_F(VectorReads, OneChannelOrOneSampleReadsInterleavedAndSaysSo)
{
    voltages("Dev1/ai0:1");
    timed(1000);
    RecordingDataAdapter adapter(AdapterKind::inputNumeric, 2);
    struct tCase
    {
        // Even the unlisted layout 7 passes with one sample, and is refused and kept with two.
        // Layout 2 is refused even with one, because it means separate arrays and not another
        // order within a block.
        int32_t layout;
        int64_t samples;
        int32_t code;
        int32_t after;
    } cases[] = {{1, 1, 0, 0}, {7, 1, 0, 0}, {7, 2, -50003, 7}, {2, 1, -50003, 2}};
    for (const tCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.layout) + " " + std::to_string(c.samples));
        HostStatusRecord record;
        LayoutDescriptor layout{c.layout, nullptr};
        qxzertaQOR_readBinaryVectorI16(task, kReadMode, adapter.get(), &layout, c.samples, 10.0,
                                       record);
        EXPECT_EQ(record.status.code, c.code);
        EXPECT_EQ(layout.layout, c.after);
    }
}
}
