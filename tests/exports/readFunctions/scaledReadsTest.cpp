// The two scaled read exports: the duration form's conversion, one array per channel through
// the task's pointer table, the waveform attributes by mode and accessor, and the second
// delivery after a short read.
#include "readFixture.h"

#include "qxzrtfu/dataTransfer/simulatedSamples.h"
#include "qxzrtfu/dataTransferControl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace
{
using namespace readTests;
using qxhost::AdapterKind;
using qxhost::AdapterStorage;
using qxhost::HostStatusRecord;
using qxhost::RecordingDataAdapter;
namespace samples = nQXZRTFU;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Matches the start of a logged call, so arguments can be left out: "getChannelData" finds the
// call for any channel. A prefix ending in a number also finds longer numbers, as "resize 1 4"
// finds "resize 1 40".
bool called(const std::vector<std::string>& calls, const std::string& prefix)
{
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
}

class ScaledReads : public ReadTask
{
protected:
    // Reads S samples per channel with a layout descriptor of its own. What the export writes back
    // into the descriptor is lost on return, so a test that checks the layout afterwards has to
    // call the export itself.
    uint64_t read(RecordingDataAdapter& adapter, int32_t layoutValue, int64_t S,
                  qxerr_Status* record)
    {
        LayoutDescriptor layout{layoutValue, nullptr};
        return qxzertaQOR_readScaledVectorF64(task, kReadMode, adapter.get(), &layout, S, 10.0,
                                              record);
    }
    // Takes sample j from the channel's own array, so it suits an adapter with one array per
    // channel; in a shared block the index would depend on the layout. The copy avoids reading a
    // double through a byte pointer.
    double value(RecordingDataAdapter& adapter, uint32_t channel, uint64_t j)
    {
        double out = 0;
        std::memcpy(&out, adapter.channelData(channel) + j * sizeof out, sizeof out);
        return out;
    }
    // Sets the mode under the name "reads", the same name under which the custom attributes are
    // given below.
    void mode(int32_t value) { ASSERT_TRUE(nQXZRTFUControl::setWaveformAttributeMode(u"reads", value)); }
};

TEST_F(ScaledReads, DurationsBecomeSamplesPerChannelThroughTheSampleClock)
{
    struct tCase
    {
        const char* what;
        double rate;
        double seconds;
        int32_t code;
        const char* file;
        int64_t line;
        const char* resize;  // the adapter's first call; "" for none
    } cases[] = {
        {"zero", 1000, 0, 0, "", 0, "resize 1 0"},
        {"within the tolerance of zero", 1000, 5e-8, 0, "", 0, "resize 1 0"},
        {"negative", 1000, -0.5, -209822, "read.cpp", 95, ""},
        {"half a sample", 1000, 0.0005, -209821, "read.cpp", 131, ""},
        {"a product just under 3", 1, 2.99999995, 0, "", 0, "resize 1 3"},
        {"a product further under 3", 1, 2.9999998, 0, "", 0, "resize 1 2"},
        {"2^31 samples", 1e6, 2147.483648, -209820, "read.cpp", 124, ""},
        {"not a number", 1000, kNaN, -209820, "read.cpp", 124, ""},
    };
    for (const tCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        voltages("Dev1/ai0");
        timed(100000000, c.rate);
        RecordingDataAdapter adapter(AdapterKind::inputNumeric, 8);
        LayoutDescriptor layout{QXZERTAQOR_LAYOUT_INTERLEAVED, nullptr};
        HostStatusRecord record;
        qxzertaQOR_readScaledVectorDurationF64(task, kReadMode, adapter.get(), &layout, c.seconds,
                                               10.0, record);
        const tReport report = reportOf(record);
        EXPECT_EQ(report.code, c.code) << record.text();
        if (c.code != 0)
        {
            EXPECT_EQ(report.file, c.file);
            EXPECT_EQ(report.line, c.line);
            EXPECT_EQ(report.constant, "");
            EXPECT_TRUE(adapter.calls().empty());
        }
        else
        {
            ASSERT_FALSE(adapter.calls().empty());
            EXPECT_EQ(adapter.calls()[0], c.resize);
        }
    }
}

TEST_F(ScaledReads, AllAvailableIsMinusOneWithinTheTolerance)
{
    voltages("Dev1/ai0");
    for (double seconds : {-1.0, -1.00000005})
    {
        RecordingDataAdapter adapter(AdapterKind::inputNumeric, 8);
        LayoutDescriptor layout{QXZERTAQOR_LAYOUT_INTERLEAVED, nullptr};
        HostStatusRecord record;
        // Untimed: all available is one sample per channel.
        EXPECT_EQ(qxzertaQOR_readScaledVectorDurationF64(task, kReadMode, adapter.get(), &layout,
                                                         seconds, 10.0, record),
                  1u);
        EXPECT_EQ(record.status.code, 0) << record.text();
    }
}

TEST_F(ScaledReads, ADurationNeedsASampleClock)
{
    voltages("Dev1/ai0");
    RecordingDataAdapter adapter(AdapterKind::inputNumeric, 8);
    LayoutDescriptor layout{QXZERTAQOR_LAYOUT_INTERLEAVED, nullptr};
    HostStatusRecord record;
    qxzertaQOR_readScaledVectorDurationF64(task, kReadMode, adapter.get(), &layout, 1.0, 10.0,
                                           record);
    EXPECT_EQ(reportOf(record).code, -209819);
    EXPECT_EQ(reportOf(record).line, 107);
    EXPECT_TRUE(adapter.calls().empty());
}

TEST_F(ScaledReads, OneArrayPerChannelIsFilledChannelByChannel)
{
    voltages("Dev1/ai0:2");
    timed(1000);
    RecordingDataAdapter adapter(AdapterKind::inputNumeric, 8, AdapterStorage::arrayPerChannel);
    HostStatusRecord record;
    EXPECT_EQ(read(adapter, 2, 4, record), 4u);
    EXPECT_EQ(record.status.code, 0) << record.text();
    EXPECT_EQ(adapter.calls(),
              (std::vector<std::string>{"resize 3 4", "getChannelLength 0", "getChannelData 0",
                                        "getChannelData 1", "getChannelData 2",
                                        "getWfmAttributeAccessorUtf8",
                                        "getWfmAttributeAccessorMbcs"}));
    for (uint32_t c = 0; c < 3; ++c)
        for (uint64_t j = 0; j < 4; ++j)
            EXPECT_EQ(value(adapter, c, j), samples::analogInputValue(c, j, -10, 10)) << c << " " << j;
    EXPECT_TRUE(adapter.canariesIntact());

    // One sample per channel, or one channel, stays layout 2.
    LayoutDescriptor layout{QXZERTAQOR_LAYOUT_ARRAY_PER_CHANNEL, nullptr};
    HostStatusRecord again;
    qxzertaQOR_readScaledVectorF64(task, kReadMode, adapter.get(), &layout, 1, 10.0, again);
    EXPECT_EQ(again.status.code, 0) << again.text();
    EXPECT_EQ(layout.layout, 2);
}

TEST_F(ScaledReads, APointerTableThatCannotGrowStopsTheRead)
{
    voltages("Dev1/ai0:2");
    timed(1000);
    RecordingDataAdapter adapter(AdapterKind::inputNumeric, 8, AdapterStorage::arrayPerChannel);
    // Refuses one growth, so the first read below fails and the second succeeds without the
    // setting being taken back.
    nQXZRTFUControl::refuseCacheGrowth(1);
    HostStatusRecord record;
    EXPECT_EQ(read(adapter, 2, 4, record), 0u);
    const tReport report = reportOf(record);
    EXPECT_EQ(report.code, -50352);
    EXPECT_EQ(report.constant, "");
    EXPECT_EQ(report.file, "readFunctions.cpp");
    EXPECT_EQ(report.line, 1704);
    EXPECT_FALSE(called(adapter.calls(), "getChannelData"));
    // The adapter had been sized for four samples by then. The last call shrinks it to none, so
    // the host isn't left with arrays that look filled.
    EXPECT_EQ(adapter.calls().back(), "resize 3 0");

    // The next read's growth succeeds: the failure was not kept.
    HostStatusRecord next;
    EXPECT_EQ(read(adapter, 2, 4, next), 4u);
    EXPECT_EQ(next.status.code, 0) << next.text();
}

TEST_F(ScaledReads, AnAdapterErrorOfOneChannelStillAsksTheNext)
{
    voltages("Dev1/ai0:2");
    timed(1000);
    RecordingDataAdapter adapter(AdapterKind::inputNumeric, 8, AdapterStorage::arrayPerChannel);
    adapter.recorder.failOperation = "getChannelData";
    // Pointers are fetched in the order 0, 1, 2, so the second call is the one for channel 1.
    // Channel 2 is asked all the same, but the read returns 0 samples and keeps the adapter's own
    // code.
    adapter.recorder.failOnCall = 2;
    adapter.recorder.failCode = -123;
    HostStatusRecord record;
    EXPECT_EQ(read(adapter, 2, 4, record), 0u);
    EXPECT_EQ(record.status.code, -123);
    EXPECT_TRUE(called(adapter.calls(), "getChannelData 2"));
}

TEST_F(ScaledReads, TheModeAndTheAccessorsDecideWhatReachesTheHost)
{
    struct tCase
    {
        const char* what;
        int32_t mode;
        bool utf8, mbcs;
        // The multibyte operation is expected just where the multibyte accessor alone is offered;
        // with both or with neither the read goes through readSamples.
        const char* read;                 // the reader operation of the read
        // Prefixes of the accessor's calls, in order. Their number must match exactly, so an extra
        // call fails the case as well. With attributes off no setT0 arrives, but each channel
        // still gets a setDt with "f=0 s=1".
        std::vector<std::string> calls;   // what the offered accessor received
    } cases[] = {
        {"times over UTF-8", 10140, true, true, "iTaskReader::readSamples",
         {"setT0 0", "setDt 0", "setT0 1", "setDt 1"}},
        {"custom attributes too", 10141, true, false, "iTaskReader::readSamples",
         {"setT0 0", "setDt 0", "setAttributeF64 0 gain 2.500000", "setT0 1", "setDt 1"}},
        {"attributes off", 10287, true, false, "iTaskReader::readSamples",
         {"setDt 0 f=0 s=1", "setDt 1 f=0 s=1"}},
        {"multibyte only", 10140, false, true, "iTaskReader::readSamplesMbcs",
         {"setT0 0", "setDt 0", "setT0 1", "setDt 1"}},
        {"multibyte only, attributes off", 10287, false, true, "iTaskReader::readSamplesMbcs",
         {"setDt 0 f=0 s=1", "setDt 1 f=0 s=1"}},
        {"no accessor, attributes off", 10287, false, false, "iTaskReader::readSamples", {}},
    };
    for (const tCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        voltages("Dev1/ai0:1");
        timed(1000);
        mode(c.mode);
        nQXZRTFUControl::tStreamAttributes given;
        given.custom.push_back({"gain", 2.5});
        // Given to stream 0 alone. That is why "gain" is expected once, for channel 0, and only in
        // mode 10141; the cases in mode 10140 show that it is held back there.
        ASSERT_TRUE(nQXZRTFUControl::setStreamAttributes(u"reads", 0, given));
        qxhost::RecordingAccessorUtf8 utf8;
        qxhost::RecordingAccessorMbcs mbcs;
        RecordingDataAdapter adapter(AdapterKind::inputNumeric, 8);
        if (c.utf8) adapter.utf8Accessor = utf8.get();
        if (c.mbcs) adapter.mbcsAccessor = mbcs.get();
        logCalls();
        HostStatusRecord record;
        EXPECT_EQ(read(adapter, 1, 3, record), 3u);
        EXPECT_EQ(record.status.code, 0) << record.text();
        EXPECT_EQ(nQXZRTFUControl::callCount(c.read), 1u);
        // Without any accessor this picks the multibyte recorder, which was never handed to the
        // adapter and so has no calls, matching the empty list.
        const auto& received = c.utf8 ? utf8.calls() : mbcs.calls();
        ASSERT_EQ(received.size(), c.calls.size());
        for (size_t i = 0; i < received.size(); ++i)
            EXPECT_EQ(received[i].rfind(c.calls[i], 0), 0u) << received[i];
        // Where both are offered UTF-8 wins, and the multibyte accessor must not be called in
        // addition.
        if (c.utf8)
        {
            EXPECT_TRUE(mbcs.calls().empty());
        }
    }
}

TEST_F(ScaledReads, AShortReadDeliversTheAttributesAgainAndDropsThatDeliverysError)
{
    // Two short reads out of 100 samples: nothing at all, and 40. Only the second has samples
    // whose attributes need delivering again.
    for (uint64_t delivered : {uint64_t{0}, uint64_t{40}})
    {
        SCOPED_TRACE(delivered);
        TearDown();
        SetUp();
        voltages("Dev1/ai0");
        timed(1000);
        qxhost::RecordingAccessorUtf8 utf8;
        RecordingDataAdapter adapter(AdapterKind::inputNumeric, 8);
        adapter.utf8Accessor = utf8.get();
        logCalls();
        nQXZRTFUControl::scriptNextRead(delivered, 0);
        // Makes the second delivery fail. The status must still be 0 afterwards, since the samples
        // have already been read.
        nQXZRTFUControl::failCall("iTaskReader::deliverStreamAttributes", {-200999});
        HostStatusRecord record;
        EXPECT_EQ(read(adapter, 0, 100, record), delivered);
        EXPECT_EQ(record.status.code, 0) << record.text();
        // After a short read the adapter is sized down to what came, "resize 1 40" for the second
        // pass, so the host's length equals the returned count.
        EXPECT_TRUE(called(adapter.calls(), "resize 1 " + std::to_string(delivered)));
        EXPECT_EQ(adapter.length(0), delivered);
        // With no samples the second delivery is left out altogether; with 40 it happens once.
        EXPECT_EQ(nQXZRTFUControl::callCount("iTaskReader::deliverStreamAttributes"),
                  delivered == 0 ? 0u : 1u);
    }
}
}
