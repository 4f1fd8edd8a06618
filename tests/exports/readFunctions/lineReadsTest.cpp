// The digital line read: line counts of the widest channel, the block cleared before the read
// and normalised after it, short and failed reads, the adapter's line mask, layouts, the
// adapter that holds fewer samples than asked for, and channels without lines.
#include "readFixture.h"

#include "qxzrtfu/dataTransfer/simulatedSamples.h"
#include "qxzrtfu/dataTransferControl.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using namespace readTests;
using qxhost::AdapterKind;
using qxhost::HostStatusRecord;
using qxhost::RecordingDataAdapter;

// The wider of the two channels has 5 lines, the other 3. Rows are this wide for both, so one
// sample takes 2 * 5 = 10 bytes of the block.
constexpr uint32_t kMaxLines = 5;
constexpr uint32_t kChannels = 2;

std::vector<std::string> callsNamed(const RecordingDataAdapter& adapter, const std::string& name)
{
    std::vector<std::string> out;
    for (const std::string& call : adapter.calls())
        if (call.rfind(name, 0) == 0) out.push_back(call);
    return out;
}

// The adapter is a member, so the TearDown and SetUp calls inside a test's loop do not renew it:
// its recorded calls and settings carry over to the next pass unless the test or twoChannels sets
// them again.
class LineReads : public ReadTask
{
protected:
    // Two channels: lines 0-2 of port 0 and lines 0-4 of port 1.
    void twoChannels(uint64_t samples, uint8_t highByte = 1)
    {
        adapter.lineMasks = {4294967295u};  // every line
        adapter.keepBytes = true;
        nQXZRTFUControl::tDeviceDataSettings settings;
        settings.highLineByte = highByte;
        nQXZRTFUControl::setDeviceDataSettings(settings);
        lines("Dev1/port0/line0:2");
        lines("Dev1/port1/line0:4");
        timed(samples);
    }
    void lines(const char* physical)
    {
        HostStatusRecord record;
        qxzertaQOR_createDIChannel(task, physical, "", 0, names.get(), record);
        ASSERT_EQ(record.status.code, 0) << record.text();
    }
    // Keeps the descriptor's layout as the call left it in layoutAfter, since the call may rewrite
    // it: layout 7 with one channel comes back as 0.
    uint64_t read(int32_t layoutValue, int64_t S, qxerr_Status* record, void* reserved = nullptr)
    {
        LayoutDescriptor layout{layoutValue, reserved};
        const uint64_t r = qxzertaQOR_readLineVectorU8(task, kReadMode, adapter.get(), &layout, S,
                                                       10.0, record);
        layoutAfter = layout.layout;
        return r;
    }
    // What the framework delivers for line l of channel i at sample j, before normalisation.
    static uint8_t expected(uint32_t i, uint32_t l, uint64_t j, uint8_t high = 1)
    {
        const uint32_t lines = i == 0 ? 3 : 5;
        if (l >= lines) return 0;
        return nQXZRTFU::lineState(32 * i + l, j) ? high : 0;
    }

    // The one block of every channel's bytes, `samples` per channel.
    std::vector<unsigned char> block(uint64_t samples, uint32_t channels = kChannels)
    {
        const unsigned char* at = adapter.channelData(0);
        // The count must not exceed what the adapter holds at that moment; block(2) copies 2 * 2 *
        // 5 = 20 bytes.
        return std::vector<unsigned char>(at, at + samples * channels * kMaxLines);
    }

    RecordingDataAdapter adapter{AdapterKind::inputDigital, 1};
    int32_t layoutAfter = -1;
};

TEST_F(LineReads, EveryChannelTakesTheWidestLineCountAndEveryByteIsZeroOrOne)
{
    for (int32_t layout : {0, 1})
    {
        SCOPED_TRACE(layout);
        TearDown();
        SetUp();
        // The device gives 4 for a high line here, so a byte of 1 shows that it was normalised.
        twoChannels(4, 4);
        // Without this the second pass would also list the resize of the first.
        adapter.recorder.calls.clear();
        HostStatusRecord record;
        EXPECT_EQ(read(layout, 4, record), 4u);
        EXPECT_EQ(record.status.code, 0) << record.text();
        EXPECT_EQ(callsNamed(adapter, "resizeLines"),
                  std::vector<std::string>{"resizeLines {5,5} 4"});
        EXPECT_EQ(adapter.bytes(0).size(), 4u * kMaxLines);
        const std::vector<unsigned char> bytes = block(4);
        for (uint32_t i = 0; i < kChannels; ++i)
            for (uint64_t j = 0; j < 4; ++j)
                for (uint32_t l = 0; l < kMaxLines; ++l)
                {
                    const uint64_t at = layout == 0 ? (j * kChannels + i) * kMaxLines + l
                                                    : (i * 4 + j) * kMaxLines + l;
                    EXPECT_EQ(bytes[at], expected(i, l, j)) << i << " " << j << " " << l;
                }
        EXPECT_TRUE(adapter.canariesIntact());
    }
}

TEST_F(LineReads, FourIsAHighLineAndTwoALowOne)
{
    // Normalising is not a test for non-zero: 4 and 1 become 1, but 2 becomes 0. The byte looked
    // at is number 1 * 2 * 5 = 10, the first of sample 1 in layout 0.
    for (const auto& [high, becomes] : {std::pair<uint8_t, uint8_t>{4, 1}, {2, 0}, {1, 1}})
    {
        SCOPED_TRACE(int(high));
        TearDown();
        SetUp();
        twoChannels(2, high);
        HostStatusRecord record;
        ASSERT_EQ(read(0, 2, record), 2u);
        // Line 0 of channel 0 is high at sample 1.
        EXPECT_EQ(block(2)[1 * kChannels * kMaxLines], becomes);
    }
}

// Layout 1 puts channel after channel, so with room for 4 samples channel 1 starts at byte 4 * 5 =
// 20. Only 2 samples arrive, and its rows must move to byte 2 * 5 = 10 before the block is shrunk
// to 20 bytes, or the shrink would cut them off.
TEST_F(LineReads, ACleanShortReadIsNormalisedAndCompactedAndShrunkWithItsLineCounts)
{
    twoChannels(4, 4);
    nQXZRTFUControl::scriptNextRead(2, 0);
    HostStatusRecord record;
    EXPECT_EQ(read(1, 4, record), 2u);
    EXPECT_EQ(record.status.code, 0) << record.text();
    EXPECT_EQ(callsNamed(adapter, "resizeLines"),
              (std::vector<std::string>{"resizeLines {5,5} 4", "resizeLines {5,5} 2"}));
    EXPECT_EQ(adapter.bytes(0).size(), 2u * kMaxLines);
    const std::vector<unsigned char> bytes = block(2);
    for (uint32_t i = 0; i < kChannels; ++i)
        for (uint64_t j = 0; j < 2; ++j)
            for (uint32_t l = 0; l < kMaxLines; ++l)
                EXPECT_EQ(bytes[(i * 2 + j) * kMaxLines + l], expected(i, l, j));
}

TEST_F(LineReads, AFailedReadLeavesItsBytesAndShrinksWithAnEmptyView)
{
    twoChannels(4, 4);
    nQXZRTFUControl::scriptNextRead(2, -200279);
    // The shrink is refused, so that the block stays to be looked at; its code stays behind
    // the read's.
    adapter.recorder.failOperation = "resizeLines";
    // The first resizeLines call sizes the block and the second is the shrink, so the refusal hits
    // the shrink alone.
    adapter.recorder.failOnCall = 2;
    HostStatusRecord record;
    EXPECT_EQ(read(0, 4, record), 2u);
    EXPECT_EQ(record.status.code, -200279);
    EXPECT_EQ(callsNamed(adapter, "resizeLines"),
              (std::vector<std::string>{"resizeLines {5,5} 4", "resizeLines {} 2"}));
    // Line 0 of channel 0 at sample 1 still holds the framework's 4.
    EXPECT_EQ(block(2)[1 * kChannels * kMaxLines], 4);
}

// Masks are 64-bit in the adapter and reach the strategy as their low 32 bits: 0x1000000F0 becomes
// 0xF0. The marker is compared in full width, so 4294967295 in the first entry means no mask,
// while 0x1FFFFFFFF is a mask whose low half is 0xFFFFFFFF.
TEST_F(LineReads, TheAdaptersLineMaskReachesTheStrategy)
{
    struct tCase
    {
        const char* what;
        std::vector<uint64_t> masks;
        bool hasMask;
        std::vector<uint32_t> entries;
    } cases[] = {
        {"a mask per channel", {0x0F, 0x1000000F0ull}, true, {0x0F, 0xF0}},
        {"the no-mask marker", {4294967295u, 3}, false, {}},
        {"an upper bit makes it a mask", {0x1FFFFFFFFull, 3}, true, {0xFFFFFFFF, 3}},
    };
    for (const tCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        twoChannels(2);
        logCalls();
        // Differs from both channel widths, 3 and 5, so the 7 found in the strategy must have come
        // from the adapter.
        adapter.lineCount = 7;
        // Has to follow twoChannels, which puts the every-line marker into lineMasks.
        adapter.lineMasks = c.masks;
        HostStatusRecord record;
        EXPECT_EQ(read(0, 2, record), 2u);
        EXPECT_EQ(record.status.code, 0) << record.text();
        const nQXZRTFUControl::tStrategyFields fields = nQXZRTFUControl::lastStrategyFields();
        EXPECT_EQ(fields.format, 17);
        EXPECT_EQ(fields.channelCount, kChannels);
        EXPECT_EQ(fields.lineCount, 7u);
        EXPECT_EQ(fields.hasLineMask, c.hasMask);
        if (c.hasMask)
        {
            EXPECT_EQ(fields.lineMask, c.entries);
        }
    }
}

TEST_F(LineReads, LayoutsAndTheReservedPointer)
{
    struct tCase
    {
        const char* what;
        int32_t layout;
        void* reserved;
        int32_t code;
        const char* constant;
        int64_t line;
        int32_t layoutAfter;
    } cases[] = {
        {"one array per channel, one channel", 2, nullptr, -50003, "qxqorerr_badSelector", 2464, 2},
        {"layout 7 of one channel reads interleaved", 7, nullptr, 0, "", 0, 0},
        {"a reserved pointer", 0, &adapter, -52005, "qxaqorerr_invalidParameter", 2426, 0},
    };
    for (const tCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        lines("Dev1/port1/line0:4");
        timed(3);
        HostStatusRecord record;
        const uint64_t r = read(c.layout, 3, record, c.reserved);
        const tReport report = reportOf(record);
        EXPECT_EQ(report.code, c.code) << record.text();
        EXPECT_EQ(report.constant, c.constant);
        EXPECT_EQ(report.line, c.line);
        EXPECT_EQ(report.file, c.code == 0 ? "" : "readFunctions.cpp");
        EXPECT_EQ(r, c.code == 0 ? 3u : 0u);
        EXPECT_EQ(layoutAfter, c.layoutAfter);
        // Sized before the descriptor is looked at; cleared only by a read that goes on.
        const unsigned char left = c.code == 0 ? 0 : RecordingDataAdapter::kFill;
        EXPECT_EQ(adapter.bytes(0), std::vector<unsigned char>(3 * kMaxLines, left)) << c.what;
    }
}

TEST_F(LineReads, AnAdapterHoldingFewerSamplesIsClearedAndReadWithinItsBlock)
{
    twoChannels(4, 4);
    // The adapter grants 2 samples although 4 are asked for. The read is then cut to 2 and still
    // reported as a success, and it must stay within the 2 * 2 * 5 = 20 bytes the adapter holds.
    adapter.grantCap = 2;
    HostStatusRecord record;
    EXPECT_EQ(read(0, 4, record), 2u);
    EXPECT_EQ(record.status.code, 0) << record.text();
    EXPECT_EQ(adapter.bytes(0).size(), 2u * kMaxLines);
    for (unsigned char b : block(2)) EXPECT_LE(b, 1);
    EXPECT_TRUE(adapter.canariesIntact());
}

TEST_F(LineReads, ANullBlockIsRefusedBeforeTheRead)
{
    twoChannels(2);
    logCalls();
    adapter.nullData = true;
    HostStatusRecord record;
    EXPECT_EQ(read(0, 2, record), 0u);
    const tReport report = reportOf(record);
    EXPECT_EQ(report.code, -50004);
    EXPECT_EQ(report.constant, "qxqorerr_badPointer");
    EXPECT_EQ(report.file, "readFunctions.cpp");
    EXPECT_NE(report.line, 2366);
    EXPECT_EQ(nQXZRTFUControl::callCount("iTaskReader::readSamples"), 0u);
}

TEST_F(LineReads, EveryByteTheFrameworkLeavesAloneIsClearedInEveryChannelsShare)
{
    // The host's block still holds high lines. The framework writes nothing into lines 3 and 4
    // of the narrower channel 0 nor into the masked lines 1 and 3 of channel 1, whose share
    // lies past channel 0's in both layouts.
    constexpr uint64_t kSamples = 4;
    constexpr uint32_t kMasks[kChannels] = {0x5, 0x15};
    for (int32_t layout : {0, 1})
    {
        SCOPED_TRACE(layout);
        TearDown();
        SetUp();
        twoChannels(kSamples);
        adapter.lineMasks = {kMasks[0], kMasks[1]};
        adapter.shape(kChannels, kSamples, {kMaxLines, kMaxLines});
        std::memset(adapter.channelData(0), 1, kSamples * kChannels * kMaxLines);
        HostStatusRecord record;
        ASSERT_EQ(read(layout, kSamples, record), kSamples);
        ASSERT_EQ(record.status.code, 0) << record.text();
        const std::vector<unsigned char> bytes = block(kSamples);
        for (uint32_t i = 0; i < kChannels; ++i)
            for (uint64_t j = 0; j < kSamples; ++j)
                for (uint32_t l = 0; l < kMaxLines; ++l)
                {
                    const uint64_t at = layout == 0 ? (j * kChannels + i) * kMaxLines + l
                                                    : (i * kSamples + j) * kMaxLines + l;
                    const bool moved = (kMasks[i] >> l & 1u) != 0;
                    EXPECT_EQ(bytes[at], moved ? expected(i, l, j) : 0) << i << " " << j << " " << l;
                }
        EXPECT_TRUE(adapter.canariesIntact());
    }
}

TEST_F(LineReads, ChannelsWithoutLinesNeedNoBlockAndTheFrameworkRefusesThem)
{
    // Voltage channels have no lines: the block is of no bytes, so a null one is no bad
    // pointer, and the framework refuses the line format itself.
    for (bool nullBlock : {false, true})
    {
        SCOPED_TRACE(nullBlock);
        TearDown();
        SetUp();
        voltages("Dev1/ai0:1");
        timed(4);
        logCalls();
        adapter.recorder.calls.clear();
        adapter.nullData = nullBlock;
        HostStatusRecord record;
        EXPECT_EQ(read(0, 4, record), 0u);
        const tReport report = reportOf(record);
        EXPECT_EQ(report.code, -200045) << record.text();
        EXPECT_EQ(report.file, "transferSteps.cpp");
        EXPECT_EQ(nQXZRTFUControl::callCount("iTaskReader::readSamples"), 1u);
        const std::vector<std::string> resizes = callsNamed(adapter, "resizeLines");
        ASSERT_FALSE(resizes.empty());
        EXPECT_EQ(resizes.front(), "resizeLines {0,0} 4");
        EXPECT_EQ(resizes.back(), "resizeLines {} 0");
        EXPECT_TRUE(adapter.canariesIntact());
    }
}
}
