// The six raw write exports, typed here apart from the generator's table: each one's line, the
// samples counted from the row's bytes and the writer's raw sample size, the codes the devices
// receive, and the ways a raw write fails.
#include "exports/readFunctions/readFixture.h"

#include "qxzrtfu/dataTransferControl.h"

#include <cstring>
#include <vector>

namespace
{
using qxhost::AdapterKind;
using qxhost::HostStatusRecord;
using qxhost::RecordingDataAdapter;
using readTests::reportOf;
using readTests::tReport;

using tRawWrite = uint64_t (*)(qxzertaQOR_Task*, int32_t, DataAdapter*, uint8_t, double,
                               qxerr_Status*);
constexpr int32_t kWriteMode = QXZERTAQOR_WRITE_MODE_KIND_1;
constexpr int64_t kPartialSampleLine = 102;

// Expected values per export, kept by hand so that an error in the generator's table cannot hide
// by being repeated here.
struct tRawRow
{
    const char* name;
    tRawWrite write;
    uint32_t elementBytes;
    int64_t pointerLine;
};

const std::vector<tRawRow>& rawRows()
{
    static const std::vector<tRawRow> rows = {
        {"qxzertaQOR_writeRawI8", qxzertaQOR_writeRawI8, 1, 1772},
        {"qxzertaQOR_writeRawI16", qxzertaQOR_writeRawI16, 2, 1829},
        {"qxzertaQOR_writeRawI32", qxzertaQOR_writeRawI32, 4, 1886},
        {"qxzertaQOR_writeRawU8", qxzertaQOR_writeRawU8, 1, 1943},
        {"qxzertaQOR_writeRawU16", qxzertaQOR_writeRawU16, 2, 2000},
        {"qxzertaQOR_writeRawU32", qxzertaQOR_writeRawU32, 4, 2057},
    };
    return rows;
}

// A row that claims 2^63 elements: more bytes than 64 bits count once an element is wider
// than one byte.
uint64_t hugeLength(DataAdapter*, uint32_t, qxerr_Status*) { return uint64_t{1} << 63; }
// Gives a row pointer that is not null, so the refusal must come from the length and not from a
// missing row. The object is static so that its address outlives the call; it holds one code, far
// less than the length claims.
const void* someCode(DataAdapter*, uint32_t, qxerr_Status*)
{
    static const uint32_t code = 0;
    return &code;
}
// Filled just with the length and the row access; the other entries are null, so the write under
// test must get by without them.
const DataAdapterOutputNumericTable kHugeRowTable{nullptr, hugeLength, someCode, nullptr, nullptr};

// Builds on the read tests' task and adds output channels to it. outputs() fixes the raw sample
// size, 2 bytes per channel, which together with the adapter's row decides the sample count;
// rawWritesAsked() then shows what the writer was asked for and written() what each device
// received.
class RawWrites : public readTests::ReadTask
{
protected:
    // `count` output channels of 16-bit raw codes: voltage outputs up to 2, counter outputs
    // beyond.
    void outputs(uint32_t count)
    {
        // A count of 1 gives "Dev1/ao0", 2 gives "Dev1/ao0:1" and 4 gives "Dev1/ctr0:3".
        HostStatusRecord record;
        if (count <= 2)
            qxzertaQOR_createAOVoltageChannel(task, count == 1 ? "Dev1/ao0" : "Dev1/ao0:1", "",
                                              readTests::kDefaultTerminals, -10, 10,
                                              readTests::kVolts, "", names.get(), record);
        else
            qxzertaQOR_createCOPulseChannelTicks(task, ("Dev1/ctr0:" + std::to_string(count - 1)).c_str(),
                                                 "", "/Dev1/trig0", 0, 0, 10, 10, names.get(), record);
        ASSERT_EQ(record.status.code, 0) << record.text();
    }
    // The samples each writeRaw of the call log was asked for.
    static std::vector<uint64_t> rawWritesAsked()
    {
        std::vector<uint64_t> asked;
        for (const nQXZRTFUControl::tCall& call : nQXZRTFUControl::callLog())
            if (call.operation == "iTaskWriter::writeRaw")
                asked.push_back(std::get<uint64_t>(call.arguments[1]));
        return asked;
    }
    static std::vector<double> written(uint32_t channel)
    {
        // "reads" is the name the base fixture's task is found under.
        return nQXZRTFUControl::writtenSamples(u"reads", channel);
    }
};

TEST_F(RawWrites, EachExportChecksItsPointersAtItsOwnLine)
{
    outputs(1);
    RecordingDataAdapter adapter(AdapterKind::outputNumeric, 2);
    adapter.shape(1, 2);
    for (const tRawRow& row : rawRows())
    {
        SCOPED_TRACE(row.name);
        // Two rounds: a null task with a good adapter, then a good task with a null adapter. Both
        // must report the same line.
        for (const bool nullTask : {true, false})
        {
            HostStatusRecord record(5);  // a warning on entry is replaced
            EXPECT_EQ(row.write(nullTask ? nullptr : task, kWriteMode, nullTask ? adapter.get() : nullptr,
                                0, 1.0, record),
                      0u);
            const tReport report = reportOf(record);
            EXPECT_EQ(report.code, -52005);
            EXPECT_EQ(report.constant, "qxaqorerr_invalidParameter");
            EXPECT_EQ(report.file, "writeFunctions.cpp");
            EXPECT_EQ(report.line, row.pointerLine);
        }
        // With an error already in the status the export must return 0 and leave the adapter
        // alone, which the check after the loop confirms for all rows.
        HostStatusRecord failed;
        failed.status.code = -1;
        EXPECT_EQ(row.write(task, kWriteMode, adapter.get(), 0, 1.0, failed), 0u);
    }
    EXPECT_TRUE(adapter.calls().empty());
}

TEST_F(RawWrites, TheRowIsWrittenInWholeRawSamples)
{
    // The raw sample is 2 bytes times the channels, and the count is bytes divided by that. Four
    // channels make 8 bytes, so six 4-byte elements, 24 bytes, give 3 samples; one channel makes 2
    // bytes, so four 1-byte elements give 2. Three 2-byte elements on two channels are 6 bytes
    // against 4, and the row is refused whole, with no sample written.
    const struct
    {
        const char* label;
        uint32_t channels;  // 2 bytes of raw sample each
        tRawWrite write;
        uint32_t elementBytes;
        uint64_t elements;
        int32_t selector;
        uint64_t samples;
        int32_t code;
        int64_t line;
    } cases[] = {
        {"no data: no sample and no error", 1, qxzertaQOR_writeRawI16, 2, 0, kWriteMode, 0, 0, 0},
        {"6 bytes are no whole number of 4-byte samples", 2, qxzertaQOR_writeRawI16, 2, 3,
         kWriteMode, 0, -200103, kPartialSampleLine},
        {"24 bytes are three 8-byte samples", 4, qxzertaQOR_writeRawU32, 4, 6, kWriteMode, 3, 0, 0},
        {"a refused selector comes before the partial sample", 2, qxzertaQOR_writeRawI16, 2, 3, 0,
         0, -50003, 86},
        {"one-byte elements of one channel", 1, qxzertaQOR_writeRawI8, 1, 4, kWriteMode, 2, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Restarts the fixture by hand, so that channels, call log and written samples of one case
        // do not reach the next. The last SetUp is matched by the TearDown the test framework runs
        // itself.
        TearDown();
        SetUp();
        outputs(c.channels);
        logCalls();
        RecordingDataAdapter adapter(AdapterKind::outputNumeric, c.elementBytes);
        adapter.shape(1, c.elements);
        // Distinct codes: byte i holds 16 + i.
        for (uint64_t i = 0; i < c.elements * c.elementBytes; ++i)
            adapter.channelData(0)[i] = uint8_t(16 + i);
        HostStatusRecord record;
        EXPECT_EQ(c.write(task, c.selector, adapter.get(), 0, 1.0, record), c.samples);
        const tReport report = reportOf(record);
        EXPECT_EQ(report.code, c.code) << record.text();
        EXPECT_EQ(report.line, c.line);
        EXPECT_EQ(report.constant, "");
        // The write is made whatever came before it, with the samples counted.
        EXPECT_EQ(rawWritesAsked(), std::vector<uint64_t>{c.samples});
        // The devices receive the host's bytes as 16-bit codes, channel after channel within
        // each sample.
        const unsigned char* bytes = adapter.channelData(0);
        // With 0 samples the expected list stays empty, so the refused cases also prove that
        // nothing reached a device.
        for (uint32_t channel = 0; channel < c.channels; ++channel)
        {
            std::vector<double> expected;
            for (uint64_t s = 0; s < c.samples; ++s)
            {
                int16_t code;
                // Copied bytewise because the buffer is plain bytes with no int16_t in it. With
                // four channels, sample 2 of channel 3 starts at (2 * 4 + 3) * 2 = 22, the last
                // two of the 24 bytes.
                std::memcpy(&code, bytes + (s * c.channels + channel) * 2, sizeof code);
                expected.push_back(code);
            }
            EXPECT_EQ(written(channel), expected) << "channel " << channel;
        }
    }
}

TEST_F(RawWrites, ASampleSizeOfZeroOrAByteCountPast64BitsIsNoWholeNumberOfSamples)
{
    outputs(1);
    logCalls();
    {
        // Two bytes a sample, and 2^63 elements of two bytes.
        DataAdapter huge{};
        huge.table.outputNumeric = &kHugeRowTable;
        HostStatusRecord record;
        // 2^63 elements of 2 bytes make 2^64, which wraps to 0 in 64 bits. A plain multiplication
        // would take the row for an empty one and report success, so the overflow must be caught
        // before the division.
        EXPECT_EQ(qxzertaQOR_writeRawU16(task, kWriteMode, &huge, 0, 1.0, record), 0u);
        EXPECT_EQ(reportOf(record).code, -200103);
        EXPECT_EQ(reportOf(record).line, kPartialSampleLine);
    }
    // A device without a raw form: its raw samples take no bytes.
    nQXZRTFUControl::tDeviceDataSettings settings;
    // Makes the raw sample size 0, which the sample count must not divide by.
    settings.rawBitsPerCode = 0;
    nQXZRTFUControl::setDeviceDataSettings(settings);
    // Four elements are 8 bytes that no number of empty samples can hold, so they are refused; a
    // row of 0 elements is still no error.
    for (const uint64_t elements : {4, 0})
    {
        SCOPED_TRACE(elements);
        RecordingDataAdapter adapter(AdapterKind::outputNumeric, 2);
        adapter.shape(1, elements);
        HostStatusRecord record;
        EXPECT_EQ(qxzertaQOR_writeRawI16(task, kWriteMode, adapter.get(), 0, 1.0, record), 0u);
        EXPECT_EQ(reportOf(record).code, elements == 0 ? 0 : -200103);
    }
    // One entry for the huge row and two from the loop: the writer is called even after a refusal,
    // with 0 samples.
    EXPECT_EQ(rawWritesAsked(), (std::vector<uint64_t>{0, 0, 0}));
    EXPECT_TRUE(written(0).empty());
}

TEST_F(RawWrites, ANullRowThatHoldsSamplesIsRefused)
{
    outputs(1);
    int64_t firstLine = 0;
    // The signed and unsigned 16-bit exports, whose element is as wide as one channel's raw
    // sample, so the 4 elements would make 4 whole samples.
    for (const tRawRow& row : {rawRows()[1], rawRows()[4]})
    {
        SCOPED_TRACE(row.name);
        RecordingDataAdapter adapter(AdapterKind::outputNumeric, row.elementBytes);
        adapter.shape(1, 4);
        // The adapter still claims 4 elements but hands out a null row, which a check of the
        // arguments alone cannot notice.
        adapter.nullData = true;
        HostStatusRecord record;
        EXPECT_EQ(row.write(task, kWriteMode, adapter.get(), 0, 1.0, record), 0u);
        const tReport report = reportOf(record);
        EXPECT_EQ(report.code, -50004);
        EXPECT_EQ(report.constant, "qxqorerr_badPointer");
        EXPECT_EQ(report.file, "writeFunctions.cpp");
        // Differs from the line of the argument check, so a host can tell a null row from a null
        // adapter.
        EXPECT_NE(report.line, row.pointerLine);
        EXPECT_NE(report.line, firstLine);  // each export's own line
        firstLine = report.line;
    }
    EXPECT_TRUE(written(0).empty());
    // No data needs no row.
    RecordingDataAdapter empty(AdapterKind::outputNumeric, 2);
    empty.shape(1, 0);
    // The same null row with a length of 0 must pass, so the pointer may be refused only when
    // there are samples to read through it.
    empty.nullData = true;
    HostStatusRecord record;
    EXPECT_EQ(qxzertaQOR_writeRawI16(task, kWriteMode, empty.get(), 0, 1.0, record), 0u);
    EXPECT_EQ(record.status.code, 0) << record.text();
}
}
