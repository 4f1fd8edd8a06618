// The write frames on a simulated task: the order of the vector frame's checks, the layouts it
// takes and rewrites, empty data and a refused mode, the samples the writer receives in every
// layout, the refusals of short, missing or too few arrays, the pointer vector of one array
// per channel, the line mask, a waveform's timing and the scalar frame.
#include "simulation/transferStrategy.h"

#include "host/hostDataAdapter.h"
#include "host/hostStatusRecord.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/writeFrame.h"
#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/outputDigitalCounterCreation.h"
#include "qxzrtfu/dataTransferControl.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
using namespace transferTests;
using qxhost::AdapterKind;
using qxhost::AdapterStorage;
using qxhost::HostStatusRecord;
using qxhost::RecordingDataAdapter;
using qxzertaQOR::tWriteData;

constexpr int32_t kWriteMode = QXZERTAQOR_WRITE_MODE_KIND_1;
constexpr const char* kFile = "writeFunctions.cpp";

// The places of a block and a waveform write, each line its own.
qxzertaQOR::VectorWritePlaces blockPlacesFrom(uint32_t first)
{
    return {qxerr::placeAt(kFile, first + 22), qxerr::placeAt(kFile, first + 63),
            qxerr::placeAt(kFile, first + 80)};
}
qxzertaQOR::WaveformWritePlaces placesFrom(uint32_t first)
{
    return {qxerr::placeAt(kFile, first + 22), qxerr::placeAt(kFile, first + 78),
            qxerr::placeAt(kFile, first + 67), qxerr::placeAt(kFile, first + 80),
            qxerr::placeAt(kFile, first + 81), qxerr::placeAt(kFile, first + 82)};
}
const qxzertaQOR::VectorWritePlaces kBinaryPlaces = blockPlacesFrom(1011);
const qxzertaQOR::WaveformWritePlaces kScaledPlaces = placesFrom(555);

// Returns the raw text after "name": up to the next comma or closing brace. Strings keep their
// quotes, which is why file names are compared with quotes included, and numbers come back as
// text. A name that is absent gives an empty string.
std::string itemOf(const std::string& json, const std::string& name)
{
    const std::size_t at = json.find("\"" + name + "\":");
    if (at == std::string::npos) return "";
    // The 3 skips the two quotes around the name and the colon: for "line":1033 found at position
    // 0, the value starts at 4 + 3 = 7.
    const std::size_t start = at + name.size() + 3;
    return json.substr(start, json.find_first_of(",}", start) - start);
}

// Starts each test with a task that has two voltage output channels and with a record pointing at
// that task. The frames are called with the record, while the tests inspect the simulation by the
// task's name "t". Expected sample counts are per channel and rest on there being two channels.
class WriteFrame : public SimulatedTransfers
{
protected:
    void SetUp() override
    {
        SimulatedTransfers::SetUp();
        voltageOutputs(u"Dev1/ao0:1", -10, 10);
        // Has to come after the base SetUp, which provides the task.
        record.frameworkTask = task;
    }
    void TearDown() override
    {
        record.frameworkTask = nullptr;  // the simulation's reset destroys the task
        SimulatedTransfers::TearDown();
    }
    // A new simulation with a new task "t" without channels, as SetUp leaves it before them.
    void fresh()
    {
        // The pointer is dropped before the reset and set again once the new task exists. Call
        // logging and the clock mode are set anew after the reset, as the tests count calls
        // through the log.
        record.frameworkTask = nullptr;
        nQXZRTFUControl::reset();
        nQXZRTFUControl::setCallLogging(true);
        nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::neverSleeps);
        task = create(u"t");
        record.frameworkTask = task;
    }

    // Writes int16_t samples, so adapters passed here are built with a sample width of 2. The
    // layout is taken by reference because the frame may rewrite it and the tests look at it
    // afterwards.
    uint64_t writeBinary(RecordingDataAdapter& adapter, LayoutDescriptor& layout,
                         HostStatusRecord& status, int32_t mode = kWriteMode)
    {
        return qxzertaQOR::writeVector<int16_t, 5, tWriteData::numeric>(
            &record, mode, adapter.get(), &layout, 0, 10.0, status, kBinaryPlaces);
    }
    // Writes double samples, so adapters need a width of 8. Unlike writeBinary it also takes
    // layout 2, one array per channel.
    uint64_t writeScaled(RecordingDataAdapter& adapter, LayoutDescriptor& layout,
                         HostStatusRecord& status)
    {
        return qxzertaQOR::writeWaveform<double, 2, tWriteData::scaledWaveform>(
            &record, kWriteMode, adapter.get(), &layout, 0, 10.0, status, kScaledPlaces);
    }
    // Fills channel i, sample j of an f64 adapter with value(i, j) as the layout lays it out.
    static double value(uint32_t i, uint64_t j) { return 0.5 * i - 0.125 * double(j); }
    static void fill(RecordingDataAdapter& adapter, uint32_t n, uint64_t S, int32_t layout)
    {
        // Shaping comes first because the loop then writes n * S samples through the adapter's
        // pointers. With n or S at 0 only the shape is set.
        adapter.shape(n, S);
        for (uint32_t i = 0; i < n; ++i)
            for (uint64_t j = 0; j < S; ++j)
            {
                // Layout 2 takes each channel's own array. The others index one block from channel
                // 0's start, and any value besides 0 and 2 is filled as non-interleaved. The cast
                // comes before the addition, so offsets count doubles and not bytes.
                double* at = layout == 2 ? reinterpret_cast<double*>(adapter.channelData(i)) + j
                                         : reinterpret_cast<double*>(adapter.channelData(0)) +
                                               transferTests::at(layout == 0 ? tLayout::interleaved
                                                                             : tLayout::noninterleaved,
                                                                 n, S, i, j);
                *at = value(i, j);
            }
    }
    // Counts the writer calls since the log was last cleared. Tests that do not clear it between
    // two writes see the sum.
    uint64_t writes() { return nQXZRTFUControl::callCount("iTaskWriter::write"); }
    static std::string line(HostStatusRecord& status) { return itemOf(status.text(), "line"); }
    static std::string file(HostStatusRecord& status) { return itemOf(status.text(), "file"); }

    qxzertaQOR::Task record;
};

TEST_F(WriteFrame, ATaskWithoutAWriterStopsBeforeTheSelectorAndTheAdapter)
{
    RecordingDataAdapter adapter(AdapterKind::outputNumeric, 2);
    adapter.shape(2, 3);
    LayoutDescriptor layout{QXZERTAQOR_LAYOUT_INTERLEAVED, nullptr};
    ASSERT_TRUE(nQXZRTFUControl::removeReaderOrWriter(u"t", nQXZRTFUControl::tOwnerKind::writer));
    adapter.recorder.calls.clear();
    nQXZRTFUControl::clearCallLog();
    HostStatusRecord status;
    EXPECT_EQ(writeBinary(adapter, layout, status, 0), 0u);
    EXPECT_EQ(status.status.code, -200092);
    EXPECT_EQ(file(status), "\"tTask.cpp\"");
    EXPECT_EQ(line(status), "46");
    EXPECT_TRUE(adapter.calls().empty());
    EXPECT_EQ(writes(), 0u);
}

TEST_F(WriteFrame, AReservedPointerComesBeforeARefusedLayout)
{
    RecordingDataAdapter adapter(AdapterKind::outputNumeric, 2);
    adapter.shape(2, 3);
    int reserved = 0;
    LayoutDescriptor layout{9, &reserved};
    HostStatusRecord status;
    EXPECT_EQ(writeBinary(adapter, layout, status), 0u);
    EXPECT_EQ(status.status.code, -52005);
    EXPECT_EQ(line(status), "1033");
    EXPECT_EQ(writes(), 0u);
}

TEST_F(WriteFrame, LayoutsAreRewrittenForOneChannelOrOneSampleAndRefusedOtherwise)
{
    // `after` is the layout left in the caller's descriptor. A rewrite to 0 shows there, while a
    // refused layout keeps its value. Layout 7 shows that the rewrite comes before the check: it
    // passes with one sample and is refused with two. Layout 2 is refused even for one channel.
    const struct
    {
        int32_t layout;
        uint32_t n;
        uint64_t S;
        int32_t after;
        int32_t code;
        uint64_t written;
    } cases[] = {
        {1, 2, 1, 0, 0, 1},        // one sample: interleaved
        {7, 2, 1, 0, 0, 1},        // any layout is rewritten under the condition
        {7, 2, 2, 7, -50003, 0},   // and refused when it is not met
        {2, 2, 5, 2, -50003, 0},   // one array per channel is for the waveforms only
        {2, 1, 5, 2, -50003, 0},   // also for one channel
        {1, 1, 100, 0, 0, 0},      // one channel: interleaved (the task has two)
        {1, 2, 4, 1, 0, 4},
        {0, 2, 4, 0, 0, 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.layout) + " " + std::to_string(c.n) + "x" + std::to_string(c.S));
        RecordingDataAdapter adapter(AdapterKind::outputNumeric, 2);
        adapter.shape(c.n, c.S);
        // Two bytes per int16_t sample, so the whole block holds defined values whichever layout
        // reads it.
        std::memset(adapter.channelData(0), 0, c.n * c.S * 2);
        LayoutDescriptor layout{c.layout, nullptr};
        HostStatusRecord status;
        const uint64_t written = writeBinary(adapter, layout, status);
        EXPECT_EQ(layout.layout, c.after);
        // Refusals are checked for any channel count. The row with one channel and code 0 is there
        // for the rewritten layout only: the task has two channels, so neither its status nor its
        // sample count is compared.
        if (c.code != 0)
        {
            EXPECT_EQ(status.status.code, c.code);
            EXPECT_EQ(line(status), "1074");
            EXPECT_NE(status.text().find("qxqorerr_badSelector"), std::string::npos);
        }
        else if (c.n == 2)
        {
            EXPECT_EQ(status.status.code, 0) << status.text();
        }
        if (c.n == 2)
        {
            // The result is samples per channel, not the total: 2 channels of 4 samples give 4.
            EXPECT_EQ(written, c.written);
        }
    }
}

TEST_F(WriteFrame, EmptyDataWritesZeroSamplesWithoutAChannelCountAndARefusedModeWritesNothing)
{
    RecordingDataAdapter adapter(AdapterKind::outputNumeric, 2);
    adapter.shape(0, 0);
    LayoutDescriptor layout{QXZERTAQOR_LAYOUT_INTERLEAVED, nullptr};
    HostStatusRecord status;
    EXPECT_EQ(writeBinary(adapter, layout, status), 0u);
    EXPECT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(writes(), 1u);
    EXPECT_EQ(nQXZRTFUControl::lastStrategyFields().channelCount, 0u);
    const auto logged = nQXZRTFUControl::callLog();
    ASSERT_FALSE(logged.empty());

    // Selector 0: the size is still asked and the write is made with kind -1, on the error.
    adapter.shape(2, 3);
    adapter.recorder.calls.clear();
    HostStatusRecord refused;
    EXPECT_EQ(writeBinary(adapter, layout, refused, 0), 0u);
    EXPECT_EQ(refused.status.code, -50003);
    EXPECT_EQ(line(refused), "86");
    EXPECT_EQ(refused.text().find("error_constant"), std::string::npos);
    ASSERT_GE(adapter.calls().size(), 2u);
    EXPECT_EQ(adapter.calls()[0], "getChannelCount");
    EXPECT_EQ(writes(), 2u);
    EXPECT_TRUE(nQXZRTFUControl::writtenSamples(u"t", 0).empty());
}

TEST_F(WriteFrame, AWarningOnEntryStays)
{
    RecordingDataAdapter adapter(AdapterKind::outputNumeric, 8);
    fill(adapter, 2, 3, 0);
    LayoutDescriptor layout{QXZERTAQOR_LAYOUT_INTERLEAVED, nullptr};
    HostStatusRecord status(5);
    EXPECT_EQ(writeScaled(adapter, layout, status), 3u);
    EXPECT_EQ(status.status.code, 5);
}

TEST_F(WriteFrame, ScaledSamplesLandAsTheHostHoldsThemInEveryLayout)
{
    for (int32_t chosen : {0, 1, 2})
    {
        SCOPED_TRACE(chosen);
        // A new task for each layout, so the samples compared below can only come from this
        // round's write.
        fresh();
        voltageOutputs(u"Dev1/ao0:1", -10, 10);
        // Layout 2 needs an adapter that stores separate arrays; the other two read from one
        // block.
        RecordingDataAdapter adapter(AdapterKind::outputNumeric, 8,
                                     chosen == 2 ? AdapterStorage::arrayPerChannel
                                                 : AdapterStorage::oneBlock);
        fill(adapter, 2, 5, chosen);
        LayoutDescriptor layout{chosen, nullptr};
        HostStatusRecord status;
        EXPECT_EQ(writeScaled(adapter, layout, status), 5u);
        EXPECT_EQ(status.status.code, 0) << status.text();
        for (uint32_t i = 0; i < 2; ++i)
        {
            std::vector<double> expected;
            for (uint64_t j = 0; j < 5; ++j) expected.push_back(value(i, j));
            // The expected samples are the same for all three layouts, so a stride or offset taken
            // from the wrong layout would show up as swapped or shifted values.
            EXPECT_EQ(nQXZRTFUControl::writtenSamples(u"t", i), expected) << i;
        }
        EXPECT_TRUE(adapter.canariesIntact());
    }
}

TEST_F(WriteFrame, DataThatWouldBeReadPastItsEndOrThroughNullIsRefused)
{
    const struct
    {
        const char* label;
        int32_t layout;
        uint32_t channels;  // of the task's two
        bool shortChannel, nullData;
        // 0 does not mean success in this table. It marks rows where any negative code will do,
        // and the file is then not checked; the other rows name the exact code.
        int32_t code;
    } cases[] = {
        {"fewer channels, interleaved", 0, 1, false, false, 0},
        {"fewer channels, non-interleaved", 1, 1, false, false, 0},
        {"fewer channels, one array each", 2, 1, false, false, 0},
        {"a short second array", 2, 2, true, false, -52005},
        {"a null block", 1, 2, false, true, -50004},
        {"null arrays", 2, 2, false, true, -50004},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        RecordingDataAdapter adapter(AdapterKind::outputNumeric, 8,
                                     c.layout == 2 ? AdapterStorage::arrayPerChannel
                                                   : AdapterStorage::oneBlock);
        fill(adapter, c.channels, 4, c.layout);
        // The first array holds 4 samples and the second 3, so taking the first one's length for
        // both channels would read one sample past the end of the second.
        if (c.shortChannel) adapter.shapeLengths({4, 3});
        adapter.nullData = c.nullData;
        LayoutDescriptor layout{c.layout, nullptr};
        HostStatusRecord status;
        EXPECT_EQ(writeScaled(adapter, layout, status), 0u);
        EXPECT_LT(status.status.code, 0);
        if (c.code != 0)
        {
            EXPECT_EQ(status.status.code, c.code) << status.text();
            EXPECT_EQ(file(status), "\"writeFunctions.cpp\"");
        }
        // A return of 0 alone could hide a partial write, so the simulation is asked whether
        // anything reached channel 0.
        EXPECT_TRUE(nQXZRTFUControl::writtenSamples(u"t", 0).empty());
    }
}

class WaveformWrite : public WriteFrame
{
protected:
    // The task times itself from its own sample clock (timing attribute 12540 not 0), with a
    // rate the framework may replace.
    void ownClock()
    {
        timed(QXZRTFU_ACQUISITION_FINITE, 1000, 1000);
        rate()->state = nQXZEB200::kStateDerived;
        samples()->state = nQXZEB200::kStateDerived;
    }
    template <class A = nQXZEB200::tF64Attribute>
    A* clockMaster(uint32_t id)
    {
        nQXVUNA100::tAttributeList list;
        nQXTRAZ100::tStatus2 status;
        nQXVUNA100::getClockMasterTimingAttributePtrList(*task, nQXVUNA100::tConstCache::emptyListW,
                                                         id, list, status);
        EXPECT_EQ(codeOf(status), 0);
        return list.size() == 1 ? static_cast<A*>(list.front()) : nullptr;
    }
    nQXZEB200::tF64Attribute* rate() { return clockMaster(4932); }
    nQXZEB200::tU64Attribute* samples() { return clockMaster<nQXZEB200::tU64Attribute>(4880); }
    uint64_t gathered(uint32_t channels, HostStatusRecord& status)
    {
        RecordingDataAdapter adapter(AdapterKind::outputNumeric, 8, AdapterStorage::arrayPerChannel);
        fill(adapter, channels, 3, 2);
        adapter.utf8Accessor = accessor.get();
        LayoutDescriptor layout{QXZERTAQOR_LAYOUT_ARRAY_PER_CHANNEL, nullptr};
        const uint64_t written = writeScaled(adapter, layout, status);
        EXPECT_EQ(layout.layout, 2);
        const auto& pointers = task->writeCache.scaledData;
        EXPECT_EQ(pointers.size(), channels);
        for (uint32_t i = 0; i < channels && i < pointers.size(); ++i)
        {
            EXPECT_EQ(static_cast<const void*>(pointers[i]), adapter.channelData(i)) << i;
        }
        return written;
    }
    qxhost::RecordingAccessorUtf8 accessor;
};

TEST_F(WaveformWrite, ThePointerVectorFollowsTheAdapterAndTheTimingStepStillRunsWithoutChannels)
{
    ownClock();
    accessor.intervals = {{uint64_t{1} << 62, 0}};  // 0.25 s
    // The task's two channels, none, and two again: the vector shrinks and grows back.
    for (uint32_t channels : {2u, 0u, 2u})
    {
        SCOPED_TRACE(channels);
        HostStatusRecord status;
        EXPECT_EQ(gathered(channels, status), channels == 0 ? 0u : 3u);
        EXPECT_EQ(status.status.code, 0) << status.text();
    }
    EXPECT_EQ(rate()->desiredValue, 4.0);
    EXPECT_EQ(samples()->desiredValue, 3u);

    // No channel at all: nothing to gather, the write is asked for 0, and the timing step
    // still asks channel 0's interval and sets the samples per channel to 0.
    accessor.recorder.calls.clear();
    nQXZRTFUControl::clearCallLog();
    HostStatusRecord status;
    gathered(0, status);
    EXPECT_EQ(writes(), 1u);
    ASSERT_EQ(accessor.calls().size(), 1u);
    EXPECT_EQ(accessor.calls()[0].rfind("getDt 0", 0), 0u) << accessor.calls()[0];
    EXPECT_EQ(samples()->desiredValue, 0u);
}

TEST_F(WaveformWrite, APointerVectorThatCannotGrowQueriesNoChannel)
{
    HostStatusRecord first;
    ASSERT_EQ(gathered(0, first), 0u);
    nQXZRTFUControl::refuseCacheGrowth(1);
    RecordingDataAdapter adapter(AdapterKind::outputNumeric, 8, AdapterStorage::arrayPerChannel);
    fill(adapter, 2, 3, 2);
    adapter.recorder.calls.clear();
    LayoutDescriptor layout{QXZERTAQOR_LAYOUT_ARRAY_PER_CHANNEL, nullptr};
    HostStatusRecord status;
    EXPECT_EQ(writeScaled(adapter, layout, status), 0u);
    EXPECT_EQ(status.status.code, -50352);
    EXPECT_EQ(line(status), "622");
    EXPECT_EQ(status.text().find("error_constant"), std::string::npos);
    for (const std::string& call : adapter.calls())
    {
        EXPECT_EQ(call.find("getConstChannelData"), std::string::npos) << call;
    }
    // The next write that can grow it goes through.
    HostStatusRecord again;
    EXPECT_EQ(gathered(2, again), 3u);
}

TEST_F(WaveformWrite, TheIntervalOfChannelZeroTimesTheTaskWhenItIsItsOwnClockMaster)
{
    const struct
    {
        const char* label;
        bool ownClock, offered, unreadable;
        qxzertaQOR_AbsoluteTime interval;
        int32_t code;
        uint64_t written;
        double rate;
    } cases[] = {
        {"no accessor", true, false, false, {0, 0}, 0, 3, 1000},
        {"not its own clock master", false, true, false, {0, 0}, 0, 3, 1000},
        {"attribute 12540 cannot be read", true, true, true, {uint64_t{1} << 63, 0}, 0, 3, 1000},
        {"a zero interval", true, true, false, {0, 0}, -200327, 0, 1000},
        {"a negative interval", true, true, false, {0, -1}, -200327, 0, 1000},
        {"half a second", true, true, false, {uint64_t{1} << 63, 0}, 0, 3, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        fresh();
        voltageOutputs(u"Dev1/ao0:1", -10, 10);
        if (c.ownClock)
            ownClock();
        else
        {
            rate()->state = nQXZEB200::kStateDerived;
            rate()->desiredValue = 1000;
        }
        accessor.intervals = {c.interval};
        RecordingDataAdapter adapter(AdapterKind::outputNumeric, 8);
        fill(adapter, 2, 3, 0);
        if (c.offered) adapter.mbcsAccessor = reinterpret_cast<qxkavoru_IWfmAttributeAccessorMbcs*>(accessor.get());
        if (c.unreadable)
        {
            nQXZRTFUControl::tFailure failure;
            nQXZRTFUControl::failCall("getClockMasterTimingAttributePtrList", failure);
        }
        LayoutDescriptor layout{QXZERTAQOR_LAYOUT_INTERLEAVED, nullptr};
        HostStatusRecord status;
        EXPECT_EQ(writeScaled(adapter, layout, status), c.written);
        EXPECT_EQ(status.status.code, c.code) << status.text();
        if (c.code != 0)
        {
            EXPECT_EQ(file(status), "\"write.cpp\"");
            EXPECT_EQ(line(status), "183");
        }
        EXPECT_EQ(rate()->desiredValue, c.rate);
    }
}

TEST_F(WriteFrame, DigitalWaveformsAndLinesSetUpTheLineMaskInEveryLayoutTheyTake)
{
    fresh();
    lineOutputs(u"Dev1/port0/line0");
    lineOutputs(u"Dev1/port0/line1");
    const qxzertaQOR::WaveformWritePlaces digitalPlaces = placesFrom(1614);
    for (int32_t chosen : {0, 1, 2})
    {
        SCOPED_TRACE(chosen);
        RecordingDataAdapter adapter(AdapterKind::outputDigital, 1,
                                     chosen == 2 ? AdapterStorage::arrayPerChannel
                                                 : AdapterStorage::oneBlock);
        adapter.shape(2, 3);
        for (uint32_t i = 0; i < (chosen == 2 ? 2u : 1u); ++i)
            std::memset(adapter.channelData(i), 1, chosen == 2 ? 3 : 6);
        adapter.lineCount = 1;
        adapter.lineMasks = {1, 1};
        LayoutDescriptor layout{chosen, nullptr};
        HostStatusRecord status;
        EXPECT_EQ((qxzertaQOR::writeWaveform<uint8_t, 18, tWriteData::digitalWaveform>(
                      &record, kWriteMode, adapter.get(), &layout, 0, 10.0, status,
                      digitalPlaces)),
                  3u);
        EXPECT_EQ(status.status.code, 0) << status.text();
        const auto fields = nQXZRTFUControl::lastStrategyFields();
        EXPECT_EQ(fields.lineCount, 1u);
        EXPECT_TRUE(fields.hasLineMask);
        EXPECT_EQ(fields.lineMask, (std::vector<uint32_t>{1, 1}));
    }

    // A line write with no data still sets the mask up, and never changes the caller's bytes.
    const qxzertaQOR::VectorWritePlaces linePlaces = blockPlacesFrom(1211);
    for (uint64_t S : {uint64_t{0}, uint64_t{3}})
    {
        SCOPED_TRACE(S);
        RecordingDataAdapter adapter(AdapterKind::outputDigital, 1);
        adapter.shape(2, S);
        if (S > 0) std::memset(adapter.channelData(0), 7, 2 * S);
        adapter.lineCount = 1;
        adapter.lineMasks = {1, 1};
        adapter.recorder.calls.clear();
        LayoutDescriptor layout{QXZERTAQOR_LAYOUT_GROUPED_BY_CHANNEL, nullptr};
        HostStatusRecord status;
        EXPECT_EQ((qxzertaQOR::writeVector<uint8_t, 17, tWriteData::lines>(
                      &record, kWriteMode, adapter.get(), &layout, 0, 10.0, status,
                      linePlaces)),
                  S);
        EXPECT_EQ(status.status.code, 0) << status.text();
        bool askedMask = false;
        for (const std::string& call : adapter.calls()) askedMask |= call.rfind("getLineMask", 0) == 0;
        EXPECT_TRUE(askedMask);
        EXPECT_TRUE(nQXZRTFUControl::lastStrategyFields().hasLineMask);
        for (uint32_t i = 0; i < 2; ++i)
        {
            EXPECT_EQ(adapter.bytes(i), std::vector<unsigned char>(S, 7));
        }
        EXPECT_TRUE(adapter.canariesIntact());
    }
}

TEST_F(WriteFrame, AScalarWriteTakesItsValueAsOneSampleOfOneChannel)
{
    // The target and the mode are parameters so that one lambda covers the accepted and the
    // refused calls; the value travels directly, with no adapter or layout involved.
    const auto scalar = [&](qxzertaQOR::Task* target, int32_t mode, double value,
                            HostStatusRecord& status) {
        return qxzertaQOR::writeScalar<double, 2>(target, mode, 0, 10.0, value, status);
    };
    {
        SCOPED_TRACE("two channels: the writer refuses");
        HostStatusRecord status;
        EXPECT_EQ(scalar(&record, kWriteMode, 1.0, status), 0u);
        // Only the sign is checked, because this refusal comes from the writer and not from the
        // frame.
        EXPECT_LT(status.status.code, 0);
    }
    // From here on the task has a single channel, which is what a scalar write needs to succeed.
    fresh();
    voltageOutputs(u"Dev1/ao0", -10, 10);
    {
        SCOPED_TRACE("a refused mode writes nothing");
        HostStatusRecord status;
        EXPECT_EQ(scalar(&record, 0, 1.0, status), 0u);
        EXPECT_EQ(status.status.code, -50003);
        EXPECT_TRUE(nQXZRTFUControl::writtenSamples(u"t", 0).empty());
    }
    HostStatusRecord status;
    EXPECT_EQ(scalar(&record, kWriteMode, 2.5, status), 1u);
    EXPECT_EQ(status.status.code, 0) << status.text();
    // Exactly one value is expected, so the refused call before it must not have left a sample
    // behind.
    EXPECT_EQ(nQXZRTFUControl::writtenSamples(u"t", 0), std::vector<double>{2.5});

    ASSERT_TRUE(nQXZRTFUControl::removeReaderOrWriter(u"t", nQXZRTFUControl::tOwnerKind::writer));
    HostStatusRecord noWriter;
    EXPECT_EQ(scalar(&record, 0, 1.0, noWriter), 0u);
    EXPECT_EQ(noWriter.status.code, -200092);
    EXPECT_EQ(line(noWriter), "46");
}

TEST_F(WriteFrame, ACounterTicksRecordIsWrittenAsOneSample)
{
    fresh();
    add([&](nQXZRTS100::tStringList& names, nQXTRAZ100::tStatus2& status) {
        nQXVUNA100::MAPICreateCOPulseChanTicks(task, nQXZRTS100::tString(u"Dev1/ctr0"), {},
                                               nQXZRTS100::tString(u"/Dev1/trig0"),
                                               nQXZRTA100::tLevel(QXZRTFU_LEVEL_LOW), 0, 10, 10,
                                               names, status);
    });
    HostStatusRecord status;
    // The sample type is a record of two tick counts. The frame counts it as one sample, so the
    // result is 1 even though two numbers are written.
    EXPECT_EQ((qxzertaQOR::writeScalar<nQXDRAV100::tTicksU32, 10>(
                  &record, kWriteMode, 0, 10.0, nQXDRAV100::tTicksU32{7, 9}, status)),
              1u);
    EXPECT_EQ(status.status.code, 0) << status.text();
    // The simulation lists the record's two members one after the other, which gives two entries
    // for the one sample, in the order of the initializer.
    EXPECT_EQ(nQXZRTFUControl::writtenSamples(u"t", 0), (std::vector<double>{7, 9}));
}
}
