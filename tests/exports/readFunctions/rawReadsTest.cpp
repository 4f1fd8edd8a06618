// The six raw read exports, typed here apart from the generator's table: each one's lines, the
// row sized in bytes and padded with zeros for every element width, the bytes against the
// simulation's documented packing of its documented codes, and the ways a raw read fails.
#include "readFixture.h"

#include "qxzrtfu/dataTransfer/simulatedSamples.h"
#include "qxzrtfu/dataTransferControl.h"

#include <string>
#include <vector>

namespace
{
using namespace readTests;
using qxhost::AdapterKind;
using qxhost::HostStatusRecord;
using qxhost::RecordingDataAdapter;

using tRawRead = uint64_t (*)(qxzertaQOR_Task*, int32_t, DataAdapter*, int64_t, double,
                              uint64_t*, qxerr_Status*);

struct tRawRow
{
    const char* name;
    tRawRead read;
    uint32_t elementBytes;
    int64_t pointerLine;
};

const std::vector<tRawRow>& rawRows()
{
    static const std::vector<tRawRow> rows = {
        {"qxzertaQOR_readRawI8", qxzertaQOR_readRawI8, 1, 1086},
        {"qxzertaQOR_readRawI16", qxzertaQOR_readRawI16, 2, 1177},
        {"qxzertaQOR_readRawI32", qxzertaQOR_readRawI32, 4, 1268},
        {"qxzertaQOR_readRawU8", qxzertaQOR_readRawU8, 1, 1359},
        {"qxzertaQOR_readRawU16", qxzertaQOR_readRawU16, 2, 1450},
        {"qxzertaQOR_readRawU32", qxzertaQOR_readRawU32, 4, 1541},
    };
    return rows;
}

// The simulation's packing written out bit by bit: the codes of samples first.. of the analog
// inputs `inputs` (Dev1/ai1 alone by default), one of each input a sample, each its low `bits`
// bits, one after the other in a little-endian stream of ceil(count·inputs·bits/8) bytes.
std::vector<unsigned char> packedCodes(uint64_t first, uint64_t count, uint32_t bits,
                                       const std::vector<uint32_t>& inputs = {1})
{
    std::vector<unsigned char> bytes((count * inputs.size() * bits + 7) / 8, 0);
    uint64_t at = 0;
    for (uint64_t j = 0; j < count; ++j)
        for (const uint32_t p : inputs)
        {
            const uint32_t code = uint16_t(nQXZRTFU::analogInputCode(p, first + j));
            for (uint32_t b = 0; b < bits; ++b, ++at)
                if ((code >> b) & 1u) bytes[at / 8] |= uint8_t(1u << (at % 8));
        }
    return bytes;
}

std::vector<unsigned char> withPad(std::vector<unsigned char> bytes, std::size_t total)
{
    bytes.resize(total, 0);
    return bytes;
}

class RawReads : public ReadTask
{
protected:
    // One voltage input of 12-bit codes, finite at 1 kHz.
    void twelveBitTask(bool timedTask = true)
    {
        nQXZRTFUControl::tDeviceDataSettings settings;
        settings.rawBitsPerCode = 12;
        nQXZRTFUControl::setDeviceDataSettings(settings);
        voltages("Dev1/ai1");
        if (timedTask) timed(1000);
    }
    // A fresh task for each row.
    void again()
    {
        TearDown();
        SetUp();
    }
};

TEST_F(RawReads, EachExportChecksItsPointersAtItsOwnLine)
{
    for (const tRawRow& row : rawRows())
    {
        SCOPED_TRACE(row.name);
        again();
        twelveBitTask(false);
        RecordingDataAdapter adapter(AdapterKind::inputNumeric, row.elementBytes);
        uint64_t bytesPerSample = 77;
        const struct
        {
            const char* what;
            qxzertaQOR_Task* task;
            DataAdapter* data;
            uint64_t* out;
        } cases[] = {
            {"null task", nullptr, adapter.get(), &bytesPerSample},
            {"null adapter", task, nullptr, &bytesPerSample},
            {"null bytes per sample", task, adapter.get(), nullptr},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.what);
            HostStatusRecord record(5);  // a warning on entry is replaced
            EXPECT_EQ(row.read(c.task, kReadMode, c.data, 1, 1.0, c.out, record), 0u);
            const tReport report = reportOf(record);
            EXPECT_EQ(report.code, -52005);
            EXPECT_EQ(report.constant, "qxaqorerr_invalidParameter");
            EXPECT_EQ(report.file, "readFunctions.cpp");
            EXPECT_EQ(report.line, row.pointerLine);
        }
        // An error on entry: nothing is touched.
        HostStatusRecord failed;
        failed.status.code = -1;
        EXPECT_EQ(row.read(task, kReadMode, adapter.get(), 1, 1.0, &bytesPerSample, failed), 0u);
        EXPECT_EQ(bytesPerSample, 77u);
        EXPECT_TRUE(adapter.calls().empty());
    }
}

TEST_F(RawReads, TheRowHoldsThePackedBytesWithZeroPadsAndShrinksToAShortRead)
{
    // Three samples of 12 bits are 5 bytes: rows of 5, 3 and 2 elements. One more sample after
    // them is 2 bytes: the row shrinks to 2, 1 and 1 elements.
    const struct
    {
        uint32_t elementBytes;
        int64_t fullRow, shortRow;
    } widths[] = {{1, 5, 2}, {2, 3, 1}, {4, 2, 1}};
    for (const tRawRow& row : rawRows())
        for (const auto& w : widths)
        {
            if (w.elementBytes != row.elementBytes) continue;
            SCOPED_TRACE(row.name);
            again();
            twelveBitTask();
            RecordingDataAdapter adapter(AdapterKind::inputNumeric, row.elementBytes);
            uint64_t bytesPerSample = 0;
            HostStatusRecord record;
            EXPECT_EQ(row.read(task, kReadMode, adapter.get(), 3, 1.0, &bytesPerSample, record), 3u);
            EXPECT_EQ(record.status.code, 0) << record.text();
            EXPECT_EQ(bytesPerSample, 2u);
            EXPECT_EQ(adapter.calls(), (std::vector<std::string>{
                                           "resize 1 " + std::to_string(w.fullRow), "getChannelLength 0", "getChannelData 0"}));
            EXPECT_EQ(adapter.bytes(0), withPad(packedCodes(0, 3, 12), w.fullRow * w.elementBytes));
            EXPECT_TRUE(adapter.canariesIntact());

            nQXZRTFUControl::scriptNextRead(1, 0);
            adapter.recorder.calls.clear();
            EXPECT_EQ(row.read(task, kReadMode, adapter.get(), 3, 1.0, &bytesPerSample, record), 1u);
            EXPECT_EQ(record.status.code, 0) << record.text();
            EXPECT_EQ(adapter.calls().back(), "resize 1 " + std::to_string(w.shortRow));
            EXPECT_EQ(adapter.bytes(0), withPad(packedCodes(3, 1, 12), w.shortRow * w.elementBytes));
            EXPECT_TRUE(adapter.canariesIntact());
        }
}

TEST_F(RawReads, TheReadFillsNoMoreThanTheRowTheAdapterGranted)
{
    // Three samples of 12 bits ask for rows of 5, 3 and 2 elements; a row one element short
    // holds two samples in every width, none holds nothing.
    const struct
    {
        const char* what;
        int64_t shortBy;  // elements below the row asked for; -1: a row of none
        uint64_t samples;
    } grants[] = {{"one element less", 1, 2}, {"all of it", 0, 3}, {"none", -1, 0}};
    for (const tRawRow& row : rawRows())
        for (const auto& g : grants)
        {
            SCOPED_TRACE(std::string(row.name) + ", " + g.what);
            again();
            twelveBitTask();
            const int64_t asked = row.elementBytes == 1 ? 5 : row.elementBytes == 2 ? 3 : 2;
            RecordingDataAdapter adapter(AdapterKind::inputNumeric, row.elementBytes);
            adapter.grantCap = g.shortBy < 0 ? 0 : asked - g.shortBy;
            uint64_t bytesPerSample = 0;
            HostStatusRecord record;
            EXPECT_EQ(row.read(task, kReadMode, adapter.get(), 3, 1.0, &bytesPerSample, record),
                      g.samples);
            EXPECT_EQ(record.status.code, 0) << record.text();
            EXPECT_EQ(adapter.calls().front(), "resize 1 " + std::to_string(asked));
            EXPECT_TRUE(adapter.canariesIntact());
            // The row ends with the samples it holds, padded to a whole element.
            EXPECT_EQ(adapter.length(0),
                      ((g.samples * 12 + 7) / 8 + row.elementBytes - 1) / row.elementBytes);
            EXPECT_EQ(adapter.bytes(0),
                      withPad(packedCodes(0, g.samples, 12), adapter.length(0) * row.elementBytes));
        }
}

TEST_F(RawReads, EachSampleHoldsOneCodeOfEveryChannelInChannelOrder)
{
    for (const uint32_t bits : {16u, 12u})
    {
        SCOPED_TRACE(bits);
        again();
        nQXZRTFUControl::tDeviceDataSettings settings;
        settings.rawBitsPerCode = bits;
        nQXZRTFUControl::setDeviceDataSettings(settings);
        voltages("Dev1/ai1,Dev1/ai3,Dev1/ai0");
        timed(5000);
        // Enough samples for more than one of the framework's blocks.
        constexpr uint64_t kSamples = 2500;
        RecordingDataAdapter adapter(AdapterKind::inputNumeric, 4);
        uint64_t bytesPerSample = 0;
        HostStatusRecord record;
        EXPECT_EQ(qxzertaQOR_readRawU32(task, kReadMode, adapter.get(), kSamples, 10.0, &bytesPerSample, record), kSamples);
        EXPECT_EQ(record.status.code, 0) << record.text();
        EXPECT_EQ(bytesPerSample, (3 * bits + 7) / 8);
        const std::vector<unsigned char> expected = packedCodes(0, kSamples, bits, {1, 3, 0});
        EXPECT_EQ(adapter.bytes(0), withPad(expected, (expected.size() + 3) / 4 * 4));
        EXPECT_TRUE(adapter.canariesIntact());
    }
}

TEST_F(RawReads, AReadThatFailsKeepsWhatItReadAndItsError)
{
    // Two of three samples, then an error: 3 bytes, in rows of 3, 2 and 1 elements.
    constexpr int32_t kTimedOut = -200284;
    const int64_t shortRows[] = {0, 3, 2, 0, 1};
    for (const tRawRow& row : rawRows())
    {
        SCOPED_TRACE(row.name);
        again();
        twelveBitTask();
        RecordingDataAdapter adapter(AdapterKind::inputNumeric, row.elementBytes);
        uint64_t bytesPerSample = 0;
        HostStatusRecord record;
        nQXZRTFUControl::scriptNextRead(2, kTimedOut);
        EXPECT_EQ(row.read(task, kReadMode, adapter.get(), 3, 1.0, &bytesPerSample, record), 2u);
        EXPECT_EQ(record.status.code, kTimedOut);
        const int64_t elements = shortRows[row.elementBytes];
        EXPECT_EQ(adapter.calls().back(), "resize 1 " + std::to_string(elements));
        EXPECT_EQ(adapter.bytes(0), withPad(packedCodes(0, 2, 12), elements * row.elementBytes));
    }
}

TEST_F(RawReads, FailuresBeforeTheReadStillTellTheBytesPerSample)
{
    twelveBitTask(false);
    RecordingDataAdapter adapter(AdapterKind::inputNumeric, 2);
    {
        // An unlisted selector: the reader is then asked nothing, the row is sized to nothing
        // on the failed record, and the bytes per sample are still written.
        uint64_t bytesPerSample = 77;
        HostStatusRecord record;
        EXPECT_EQ(qxzertaQOR_readRawI16(task, 12345, adapter.get(), 3, 1.0, &bytesPerSample, record), 0u);
        const tReport report = reportOf(record);
        EXPECT_EQ(report.code, -50003);
        EXPECT_EQ(report.constant, "");
        EXPECT_EQ(report.file, "readFunctions.cpp");
        EXPECT_EQ(report.line, 48);
        EXPECT_EQ(bytesPerSample, 0u);
        EXPECT_EQ(adapter.calls(), std::vector<std::string>{"resize 1 0"});
    }
    {
        // Fewer than -1 samples per channel.
        uint64_t bytesPerSample = 77;
        HostStatusRecord record;
        EXPECT_EQ(qxzertaQOR_readRawI16(task, kReadMode, adapter.get(), -2, 1.0, &bytesPerSample, record), 0u);
        EXPECT_EQ(record.status.code, -200096);
        EXPECT_EQ(bytesPerSample, 0u);
    }
    {
        // A resize that fails stops the read with the adapter's code.
        adapter.recorder = {};
        adapter.recorder.failOnCall = 1;
        adapter.recorder.failCode = -7;
        uint64_t bytesPerSample = 0;
        HostStatusRecord record;
        EXPECT_EQ(qxzertaQOR_readRawI16(task, kReadMode, adapter.get(), 1, 1.0, &bytesPerSample, record), 0u);
        EXPECT_EQ(record.status.code, -7);
        EXPECT_EQ(bytesPerSample, 2u);
        EXPECT_EQ(adapter.calls(), std::vector<std::string>{"resize 1 1"});
    }
}

TEST_F(RawReads, AllAvailableSamplesOfAnUntimedTaskIsOne)
{
    twelveBitTask(false);
    RecordingDataAdapter adapter(AdapterKind::inputNumeric, 1);
    uint64_t bytesPerSample = 0;
    HostStatusRecord record;
    EXPECT_EQ(qxzertaQOR_readRawU8(task, kReadMode, adapter.get(), -1, 1.0, &bytesPerSample, record), 1u);
    EXPECT_EQ(record.status.code, 0) << record.text();
    EXPECT_EQ(adapter.bytes(0), packedCodes(0, 1, 12));
}

TEST_F(RawReads, ANullRowIsRefusedUnlessItHoldsNoBytes)
{
    twelveBitTask();
    RecordingDataAdapter adapter(AdapterKind::inputNumeric, 2);
    adapter.nullData = true;
    uint64_t bytesPerSample = 0;
    HostStatusRecord record;
    EXPECT_EQ(qxzertaQOR_readRawI16(task, kReadMode, adapter.get(), 3, 1.0, &bytesPerSample, record), 0u);
    const tReport refused = reportOf(record);
    EXPECT_EQ(refused.code, -50004);
    EXPECT_EQ(refused.constant, "qxqorerr_badPointer");
    EXPECT_EQ(refused.file, "readFunctions.cpp");
    EXPECT_NE(refused.line, 1177);
    EXPECT_EQ(adapter.calls().back(), "resize 1 0");

    // Nothing was read: the next read begins at the first sample.
    adapter.nullData = false;
    HostStatusRecord next;
    EXPECT_EQ(qxzertaQOR_readRawI16(task, kReadMode, adapter.get(), 3, 1.0, &bytesPerSample, next), 3u);
    EXPECT_EQ(adapter.bytes(0), withPad(packedCodes(0, 3, 12), 6));

    // Each export refuses at a line of its own.
    HostStatusRecord other;
    adapter.nullData = true;
    qxzertaQOR_readRawU16(task, kReadMode, adapter.get(), 3, 1.0, &bytesPerSample, other);
    EXPECT_EQ(reportOf(other).code, -50004);
    EXPECT_NE(reportOf(other).line, refused.line);

    // Samples of no bits need no row: a null one reads them cleanly.
    nQXZRTFUControl::tDeviceDataSettings settings;
    settings.rawBitsPerCode = 0;
    nQXZRTFUControl::setDeviceDataSettings(settings);
    bytesPerSample = 77;
    HostStatusRecord noBits;
    EXPECT_EQ(qxzertaQOR_readRawI16(task, kReadMode, adapter.get(), 3, 1.0, &bytesPerSample, noBits), 3u);
    EXPECT_EQ(noBits.status.code, 0) << noBits.text();
    EXPECT_EQ(bytesPerSample, 0u);
    EXPECT_EQ(adapter.calls().back(), "getChannelData 0");
    EXPECT_EQ(adapter.length(0), 0u);
}
}
