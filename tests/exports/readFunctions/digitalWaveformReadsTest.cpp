// The two digital waveform reads: per-channel line counts in one array per channel, the
// widest count for every channel of one block, short and failed reads, the duration form, the
// multibyte accessor and the raise places.
#include "readFixture.h"

#include "qxzrtfu/dataTransfer/simulatedSamples.h"
#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/dataTransferControl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using namespace readTests;
using qxhost::AdapterKind;
using qxhost::AdapterStorage;
using qxhost::HostStatusRecord;
using qxhost::RecordingDataAdapter;

// Keeps the recorded calls that begin with the given name, in call order. An entry holds the
// operation and its arguments as one text, such as resizeLines {8,4} 20, so comparing the result
// checks the arguments, number and order of the calls together.
std::vector<std::string> callsNamed(const RecordingDataAdapter& adapter, const std::string& name)
{
    std::vector<std::string> out;
    for (const std::string& call : adapter.calls())
        if (call.rfind(name, 0) == 0) out.push_back(call);
    return out;
}

// The two channels differ in width, 8 lines and 4, so that a read which keeps each channel's own
// count, {8,4}, can be told from one that uses the widest, {8,8}.
class DigitalWaveformReads : public ReadTask
{
protected:
    // Two channels: lines 0-7 of port 0 and lines 0-3 of port 1.
    void twoChannels(uint64_t samples)
    {
        lines("Dev1/port0/line0:7");
        lines("Dev1/port1/line0:3");
        timed(samples);
    }
    // Returns void because a fatal gtest assertion needs that; a failure leaves this helper only,
    // and the caller goes on.
    void lines(const char* physical)
    {
        HostStatusRecord record;
        qxzertaQOR_createDIChannel(task, physical, "", 0, names.get(), record);
        ASSERT_EQ(record.status.code, 0) << record.text();
    }
    // Layout 0 puts the channels side by side within each sample, 1 puts channel after channel,
    // and 2 uses one array per channel. The descriptor is local, so a change the call makes to it
    // is not seen by the tests.
    uint64_t read(RecordingDataAdapter& adapter, int32_t layoutValue, int64_t S,
                  qxerr_Status* record)
    {
        LayoutDescriptor layout{layoutValue, nullptr};
        return qxzertaQOR_readDigitalWaveformVectorU8(task, kReadMode, adapter.get(), &layout, S,
                                                      10.0, record);
    }
};

// The adapter is first sized for the full request, then resized when fewer samples arrive. A clean
// short read passes the line counts again, a failed one passes none, and both still return the 10
// delivered samples.
TEST_F(DigitalWaveformReads, OneArrayPerChannelKeepsEachChannelsLineCount)
{
    struct tCase
    {
        const char* what;
        uint64_t delivered;  // 0: all
        int32_t code;
        const char* shrink;  // "" for none
    } cases[] = {
        {"a full read", 0, 0, ""},
        {"a clean short read", 10, 0, "resizeLines {8,4} 10"},
        {"a failed read", 10, -200279, "resizeLines {} 10"},
    };
    for (const tCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // gtest has already run SetUp for this test, so each pass first undoes the previous one;
        // the last pass is left to gtest's own TearDown.
        TearDown();
        SetUp();
        twoChannels(20);
        // The script applies to the next read, so it has to be set before the call below.
        if (c.delivered != 0) nQXZRTFUControl::scriptNextRead(c.delivered, c.code);
        RecordingDataAdapter adapter(AdapterKind::inputDigital, 1, AdapterStorage::arrayPerChannel);
        HostStatusRecord record;
        EXPECT_EQ(read(adapter, 2, 20, record), c.delivered == 0 ? 20u : c.delivered);
        EXPECT_EQ(record.status.code, c.code) << record.text();
        std::vector<std::string> expected{"resizeLines {8,4} 20"};
        if (*c.shrink) expected.push_back(c.shrink);
        EXPECT_EQ(callsNamed(adapter, "resizeLines"), expected);
        EXPECT_TRUE(adapter.canariesIntact());
    }
}

TEST_F(DigitalWaveformReads, OneBlockGivesEveryChannelTheWidestLineCount)
{
    for (int32_t layout : {0, 1})
    {
        SCOPED_TRACE(layout);
        TearDown();
        SetUp();
        twoChannels(3);
        RecordingDataAdapter adapter(AdapterKind::inputDigital, 1);
        HostStatusRecord record;
        EXPECT_EQ(read(adapter, layout, 3, record), 3u);
        EXPECT_EQ(record.status.code, 0) << record.text();
        EXPECT_EQ(callsNamed(adapter, "resizeLines"),
                  std::vector<std::string>{"resizeLines {8,8} 3"});
        EXPECT_TRUE(adapter.canariesIntact());
        // Line 0 of channel 1 (device line 32) at sample 1.
        const unsigned char* block = adapter.channelData(0);
        // The row index is sample * channels + channel in layout 0 and channel * samples + sample
        // in layout 1, which gives bytes 24 and 32. The factor is 8 for channel 1 as well, though
        // it has only 4 lines of its own.
        const uint64_t at = layout == 0 ? (1 * 2 + 1) * 8 : (1 * 3 + 1) * 8;
        EXPECT_EQ(block[at], nQXZRTFU::lineState(32, 1));
    }
}

TEST_F(DigitalWaveformReads, DurationsThatGiveNoCountLeaveTheLineCountsAlone)
{
    twoChannels(20);
    RecordingDataAdapter adapter(AdapterKind::inputDigital, 1, AdapterStorage::arrayPerChannel);
    HostStatusRecord first;
    ASSERT_EQ(read(adapter, 2, 5, first), 5u);
    for (const auto& [seconds, code] : {std::pair<double, int32_t>{-2, -209822}, {-1, 0}})
    {
        SCOPED_TRACE(seconds);
        adapter.recorder.calls.clear();
        HostStatusRecord record;
        LayoutDescriptor layout{QXZERTAQOR_LAYOUT_ARRAY_PER_CHANNEL, nullptr};
        qxzertaQOR_readDigitalWaveformVectorDurationU8(task, kReadMode, adapter.get(), &layout,
                                                       seconds, 10.0, record);
        EXPECT_EQ(record.status.code, code) << record.text();
        if (code != 0)
        {
            EXPECT_TRUE(adapter.calls().empty());
        }
        else
        {
            EXPECT_EQ(callsNamed(adapter, "resizeLines").at(0).rfind("resizeLines {8,4} ", 0), 0u);
        }
    }
}

TEST_F(DigitalWaveformReads, CustomAttributesReachAMultibyteOnlyAdapter)
{
    twoChannels(3);
    ASSERT_TRUE(nQXZRTFUControl::setWaveformAttributeMode(u"reads", QXZERTAQOR_WAVEFORM_ATTRIBUTES_ALL));
    nQXZRTFUControl::tStreamAttributes attributes;
    attributes.custom.push_back({"probe", int32_t{7}});
    ASSERT_TRUE(nQXZRTFUControl::setStreamAttributes(u"reads", 0, attributes));
    qxhost::RecordingAccessorMbcs accessor;
    RecordingDataAdapter adapter(AdapterKind::inputDigital, 1, AdapterStorage::arrayPerChannel);
    adapter.mbcsAccessor = accessor.get();
    logCalls();
    HostStatusRecord record;
    EXPECT_EQ(read(adapter, 2, 3, record), 3u);
    EXPECT_EQ(record.status.code, 0) << record.text();
    EXPECT_EQ(nQXZRTFUControl::callCount("iTaskReader::readSamplesMbcs"), 1u);
    bool custom = false;
    for (const std::string& call : accessor.calls()) custom |= call.find("probe") != std::string::npos;
    EXPECT_TRUE(custom);
}

TEST_F(DigitalWaveformReads, RaisePlacesOfBothForms)
{
    struct tCase
    {
        const char* what;
        bool duration;
        int32_t layout;
        bool reserved;
        bool failScratch;
        bool failTable;
        int32_t code;
        // Compared exactly with the line that the report gives for readFunctions.cpp, so an edit
        // there that moves a raise place has to be followed here.
        int64_t line;
    } cases[] = {
        {"count: null adapter", false, 2, false, false, false, -52005, 2851},
        {"count: scratch", false, 2, false, true, false, -50352, 2876},
        {"count: reserved", false, 2, true, false, false, -52005, 2899},
        {"count: table", false, 2, false, false, true, -50352, 2938},
        {"count: layout", false, 5, false, false, false, -50003, 2948},
        {"duration: null adapter", true, 2, false, false, false, -52005, 3062},
        {"duration: scratch", true, 2, false, true, false, -50352, 3090},
        {"duration: reserved", true, 2, true, false, false, -52005, 3113},
        {"duration: table", true, 2, false, false, true, -50352, 3152},
        {"duration: layout", true, 5, false, false, false, -50003, 3162},
    };
    for (const tCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        twoChannels(20);
        RecordingDataAdapter adapter(AdapterKind::inputDigital, 1, AdapterStorage::arrayPerChannel);
        // The two null-adapter rows are recognised by their expected line, so those numbers must
        // change here together with the table.
        DataAdapter* data = c.line == 2851 || c.line == 3062 ? nullptr : adapter.get();
        // The line counts of two channels are the first block of more than 4 bytes the read asks for.
        if (c.failScratch) nQXQORUControl::failAllocationsAbove(4);
        // Armed, like the allocation limit, after twoChannels has built the task, so that the
        // set-up itself is not refused.
        if (c.failTable) nQXZRTFUControl::refuseCacheGrowth(1);
        HostStatusRecord record;
        LayoutDescriptor layout{c.layout, c.reserved ? &adapter : nullptr};
        // The duration rows use -1, which is accepted when nothing else is wrong, so the reported
        // code comes from the condition the row sets up.
        if (c.duration)
            qxzertaQOR_readDigitalWaveformVectorDurationU8(task, kReadMode, data, &layout, -1,
                                                           10.0, record);
        else
            qxzertaQOR_readDigitalWaveformVectorU8(task, kReadMode, data, &layout, 5, 10.0, record);
        // Lifts the limit before the report is read and the next task is built, as both may need
        // memory.
        nQXQORUControl::failAllocationsAbove(SIZE_MAX);
        const tReport report = reportOf(record);
        EXPECT_EQ(report.code, c.code) << record.text();
        EXPECT_EQ(report.file, "readFunctions.cpp");
        EXPECT_EQ(report.line, c.line);
        // Only the -50352 rows are bound here: their report must carry no constant name.
        EXPECT_EQ(report.constant, c.code == -50352 ? "" : report.constant);
    }
}

// The framework then gets a failed status and writes nothing.
TEST_F(DigitalWaveformReads, ANullRowPointerIsRefused)
{
    // Layout 0 takes its rows from one block and layout 2 from an array per channel; both must
    // give -50004 and return 0.
    for (int32_t layout : {0, 2})
    {
        SCOPED_TRACE(layout);
        TearDown();
        SetUp();
        twoChannels(5);
        RecordingDataAdapter adapter(AdapterKind::inputDigital, 1,
                                     layout == 2 ? AdapterStorage::arrayPerChannel
                                                 : AdapterStorage::oneBlock);
        adapter.nullData = true;
        HostStatusRecord record;
        EXPECT_EQ(read(adapter, layout, 5, record), 0u);
        const tReport report = reportOf(record);
        EXPECT_EQ(report.code, -50004);
        EXPECT_EQ(report.constant, "qxqorerr_badPointer");
        EXPECT_EQ(report.file, "readFunctions.cpp");
    }
}
}
