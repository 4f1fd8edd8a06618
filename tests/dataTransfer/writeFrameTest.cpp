// The write frames on a simulated task: the order of the vector frame's checks, the layouts it
// takes and rewrites, empty data and a refused mode, the samples the writer receives in every
// layout, the refusals of short, missing or too few arrays, the pointer vector of one array
// per channel, the line mask, a waveform's timing and the scalar frame.
#include "simulation/transferStrategy.h"

#include "host/hostDataAdapter.h"
#include "host/hostStatusRecord.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/writeFrame.h"
#include "qxzrtfu/attributeOwnersControl.h"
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

constexpr int32_t kWriteMode = 10102;
constexpr const char* kFile = "writeFunctions.cpp";

// The places of a vector write, each line its own.
qxzertaQOR::tVectorWritePlaces placesFrom(uint32_t first)
{
    return {qxerr::placeAt(kFile, first), qxerr::placeAt(kFile, first + 22),
            qxerr::placeAt(kFile, first + 63), qxerr::placeAt(kFile, first + 67),
            qxerr::placeAt(kFile, first + 80), qxerr::placeAt(kFile, first + 81)};
}
const qxzertaQOR::tVectorWritePlaces kBinaryPlaces = placesFrom(1011);
const qxzertaQOR::tVectorWritePlaces kScaledPlaces = placesFrom(555);

std::string itemOf(const std::string& json, const std::string& name)
{
    const std::size_t at = json.find("\"" + name + "\":");
    if (at == std::string::npos) return "";
    const std::size_t start = at + name.size() + 3;
    return json.substr(start, json.find_first_of(",}", start) - start);
}

class WriteFrame : public SimulatedTransfers
{
protected:
    void SetUp() override
    {
        SimulatedTransfers::SetUp();
        voltageOutputs(u"Dev1/ao0:1", -10, 10);
        record.frameworkTask = task;
    }
    void TearDown() override
    {
        record.frameworkTask = nullptr;  // the simulation's reset destroys the task
        SimulatedTransfers::TearDown();
    }
    qxzertaQOR_Task* handle() { return qxzertaQOR::toHandle(&record); }

    uint64_t writeBinary(RecordingDataAdapter& adapter, LayoutDescriptor& layout,
                         HostStatusRecord& status, int32_t mode = kWriteMode)
    {
        return qxzertaQOR::writeVector<int16_t, tWriteData::numeric>(
            handle(), mode, adapter.get(), &layout, 0, 10.0, status, 5, kBinaryPlaces);
    }
    uint64_t writeScaled(RecordingDataAdapter& adapter, LayoutDescriptor& layout,
                         HostStatusRecord& status)
    {
        return qxzertaQOR::writeVector<double, tWriteData::scaledWaveform>(
            handle(), kWriteMode, adapter.get(), &layout, 0, 10.0, status, 2, kScaledPlaces);
    }
    // Fills channel i, sample j of an f64 adapter with value(i, j) as the layout lays it out.
    static double value(uint32_t i, uint64_t j) { return 0.5 * i - 0.125 * double(j); }
    static void fill(RecordingDataAdapter& adapter, uint32_t n, uint64_t S, int32_t layout)
    {
        adapter.shape(n, S);
        for (uint32_t i = 0; i < n; ++i)
            for (uint64_t j = 0; j < S; ++j)
            {
                double* at = layout == 2 ? reinterpret_cast<double*>(adapter.channelData(i)) + j
                                         : reinterpret_cast<double*>(adapter.channelData(0)) +
                                               transferTests::at(layout == 0 ? tLayout::interleaved
                                                                             : tLayout::noninterleaved,
                                                                 n, S, i, j);
                *at = value(i, j);
            }
    }
    uint64_t writes() { return nQXZRTFUControl::callCount("iTaskWriter::write"); }
    static std::string line(HostStatusRecord& status) { return itemOf(status.text(), "line"); }
    static std::string file(HostStatusRecord& status) { return itemOf(status.text(), "file"); }

    qxzertaQOR::Task record;
};

TEST_F(WriteFrame, PointersAreCheckedFirstThenTheWriterThenTheReservedField)
{
    RecordingDataAdapter adapter(AdapterKind::outputNumeric, 2);
    adapter.shape(2, 3);
    LayoutDescriptor layout{0, nullptr};
    int bogus = 0;
    {
        SCOPED_TRACE("a null adapter with a bad handle");
        HostStatusRecord status;
        EXPECT_EQ((qxzertaQOR::writeVector<int16_t, tWriteData::numeric>(
                      reinterpret_cast<qxzertaQOR_Task*>(&bogus), kWriteMode, nullptr, &layout, 0,
                      1.0, status, 5, kBinaryPlaces)),
                  0u);
        EXPECT_EQ(status.status.code, -52005);
        EXPECT_EQ(line(status), "1011");
    }
    {
        SCOPED_TRACE("a null layout descriptor");
        HostStatusRecord status;
        EXPECT_EQ((qxzertaQOR::writeVector<int16_t, tWriteData::numeric>(
                      handle(), kWriteMode, adapter.get(), nullptr, 0, 1.0, status, 5,
                      kBinaryPlaces)),
                  0u);
        EXPECT_EQ(status.status.code, -52005);
        EXPECT_EQ(line(status), "1011");
    }
    {
        SCOPED_TRACE("no writer with a bad selector: nothing else is called");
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
        std::memset(adapter.channelData(0), 0, c.n * c.S * 2);
        LayoutDescriptor layout{c.layout, nullptr};
        HostStatusRecord status;
        const uint64_t written = writeBinary(adapter, layout, status);
        EXPECT_EQ(layout.layout, c.after);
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
            EXPECT_EQ(written, c.written);
        }
    }
}

TEST_F(WriteFrame, EmptyDataWritesZeroSamplesWithoutAChannelCountAndARefusedModeWritesNothing)
{
    RecordingDataAdapter adapter(AdapterKind::outputNumeric, 2);
    adapter.shape(0, 0);
    LayoutDescriptor layout{0, nullptr};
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
    LayoutDescriptor layout{0, nullptr};
    HostStatusRecord status(5);
    EXPECT_EQ(writeScaled(adapter, layout, status), 3u);
    EXPECT_EQ(status.status.code, 5);
}

TEST_F(WriteFrame, ScaledSamplesLandAsTheHostHoldsThemInEveryLayout)
{
    for (int32_t chosen : {0, 1, 2})
    {
        SCOPED_TRACE(chosen);
        nQXZRTFUControl::reset();
        task = create(u"t");
        record.frameworkTask = task;
        voltageOutputs(u"Dev1/ao0:1", -10, 10);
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
        EXPECT_TRUE(nQXZRTFUControl::writtenSamples(u"t", 0).empty());
    }
}
}
