// Transfers nobody watches (the call log off, nothing scripted) take the simulation's short
// ways: each gives what the same transfer gives with the log on, a script still finds its call,
// and a transfer like the one before it still sets its line mask and makes its refusals.
#include "transferStrategy.h"

#include "qxzrtfu/dataTransfer/dataTransferErrors.h"
#include "qxzrtfu/dataTransfer/simulatedSamples.h"

#include <string>
#include <vector>

namespace
{
using namespace transferTests;
using nQXDRAV100::iScaler;
using nQXTRAZ100::tStatus2;

// What one read left: its samples, its count and its status with the status's place.
struct tOutcome
{
    std::vector<double> samples;
    uint64_t count = 0;
    int32_t code = 0;
    std::string file;
    uint32_t line = 0;
};

class UnwatchedTransfers : public SimulatedTransfers
{
protected:
    // Reads S samples of the three channels in `layout` with `status`, starting from the
    // code `incoming`; the kind 9 is one the reader does not know.
    tOutcome readOnce(tLayout layout, uint64_t S, int32_t incoming = 0, int32_t kind = 1)
    {
        tOutcome got;
        got.samples.assign(3 * S, -99);
        got.count = 77;
        tTestStrategy<double> strategy(iScaler::kScaledF64, layout);
        strategy.over(got.samples.data(), 3, S);
        tStatus2 status;
        status._code = incoming;
        task->reader()->readSamples(kind, int64_t(S), &strategy, &got.count, nullptr, status);
        got.code = status.getCode();
        if (status._implementation != nullptr)
        {
            got.file = status._implementation->getFile();
            got.line = status._implementation->getLine();
        }
        status.releaseImplementation();
        return got;
    }

    // The same reads in a fresh simulation with the call log on or off: twice alike (the
    // second finds its preparation done), after a change of the device settings, refused,
    // on an error status, scripted, and failing at the call a script chose.
    std::vector<tOutcome> reads(bool logged)
    {
        SetUp();
        nQXZRTFUControl::setCallLogging(logged);
        voltageInputs(u"Dev1/ai0,Dev1/ai3,Dev1/ai7", -5, 5);
        timed(QXZRTFU_ACQUISITION_CONTINUOUS, 1000, 1000);
        EXPECT_EQ(control(nQXVUNA100::kActionStart), 0);
        std::vector<tOutcome> outcomes;
        outcomes.push_back(readOnce(tLayout::noninterleaved, 50));
        outcomes.push_back(readOnce(tLayout::noninterleaved, 50));
        nQXZRTFUControl::tDeviceDataSettings settings;
        settings.analogInputsAsF64 = true;
        nQXZRTFUControl::setDeviceDataSettings(settings);
        outcomes.push_back(readOnce(tLayout::interleaved, 30));
        outcomes.push_back(readOnce(tLayout::interleaved, 30, 0, 9));
        outcomes.push_back(readOnce(tLayout::interleaved, 30, -1));
        outcomes.push_back(readOnce(tLayout::interleaved, 30, 5));
        nQXZRTFUControl::scriptNextRead(7, -200123);
        outcomes.push_back(readOnce(tLayout::arrayPerChannel, 10));
        nQXZRTFUControl::failCall("iTaskReader::readSamples",
                                  {-200555, nQXZRTFUControl::tWhen::afterWork}, 2);
        outcomes.push_back(readOnce(tLayout::interleaved, 20));
        outcomes.push_back(readOnce(tLayout::interleaved, 20));
        outcomes.push_back(readOnce(tLayout::interleaved, 20));
        return outcomes;
    }
};

TEST_F(UnwatchedTransfers, ReadsWithTheLogOffGiveWhatTheyGiveWithItOn)
{
    const std::vector<tOutcome> watched = reads(true);
    const std::vector<tOutcome> unwatched = reads(false);
    ASSERT_EQ(watched.size(), unwatched.size());
    for (std::size_t r = 0; r < watched.size(); ++r)
    {
        SCOPED_TRACE(r);
        EXPECT_EQ(unwatched[r].samples, watched[r].samples);
        EXPECT_EQ(unwatched[r].count, watched[r].count);
        EXPECT_EQ(unwatched[r].code, watched[r].code);
        EXPECT_EQ(unwatched[r].file, watched[r].file);
        EXPECT_EQ(unwatched[r].line, watched[r].line);
    }
    // What the log-on reads gave is itself right: the samples follow on from read to read,
    // the refusal, the error status, the script and the failing call each tell.
    const uint32_t ps[] = {0, 3, 7};
    for (uint32_t i = 0; i < 3; ++i)
        EXPECT_EQ(watched[1].samples[i * 50], nQXZRTFU::analogInputValue(ps[i], 50, -5, 5));
    EXPECT_EQ(watched[2].samples[1], nQXZRTFU::analogInputValue(3, 100, -5, 5));
    EXPECT_EQ(watched[3].code, nQXZRTFU::kErrorUnknownTransferKind);
    EXPECT_EQ(watched[3].file, "transferSteps.cpp");
    EXPECT_EQ(watched[4].code, -1);
    EXPECT_EQ(watched[4].count, 77u);
    EXPECT_EQ(watched[5].code, 5);
    EXPECT_EQ(watched[5].count, 30u);
    EXPECT_EQ(watched[6].count, 7u);
    EXPECT_EQ(watched[6].code, -200123);
    EXPECT_EQ(watched[7].code, 0);
    EXPECT_EQ(watched[8].code, -200555);
    EXPECT_EQ(watched[8].count, 20u) << "a failure after the work: the samples moved";
    EXPECT_EQ(watched[9].code, 0) << "the script fired once";
}

// The second read finds its format prepared; its line mask (none: every line) and the refusal
// of a scalar line transfer on a channel of four lines still come as for a first read.
TEST_F(UnwatchedTransfers, ATransferLikeTheOneBeforeItStillTakesItsLineMaskAndRefusals)
{
    nQXZRTFUControl::setCallLogging(false);
    lineInputs(u"Dev1/port0/line0:3");
    nQXVUNA100::tCacheVector<uint32_t> mask;
    ASSERT_TRUE(mask.resize(1));
    mask[0] = 0x5;  // lines 0 and 2
    std::vector<uint8_t> bytes(4 * 8, 0xEE);
    tTestStrategy<uint8_t> strategy(iScaler::kLineU8, tLayout::interleaved);
    strategy.data = bytes.data();
    strategy.lineCount = 4;
    uint64_t count = 0, first = 0;  // each read goes on from where the last one ended
    for (bool masked : {true, false, true})
    {
        SCOPED_TRACE(masked);
        bytes.assign(bytes.size(), 0xEE);
        strategy.lineMask = masked ? &mask : nullptr;
        ASSERT_EQ(read(strategy, 8, count), 0);
        for (uint64_t j = 0; j < 8; ++j)
            for (uint32_t l = 0; l < 4; ++l)
                ASSERT_EQ(bytes[j * 4 + l],
                          masked && l % 2 ? 0xEE : nQXZRTFU::lineState(l, first + j) ? 1 : 0)
                    << j << " " << l;
        first += 8;
    }
    strategy.lineMask = nullptr;
    ASSERT_EQ(read(strategy, 8, count), 0);
    strategy.channelCount = 1;
    strategy.lineCount = 1;
    EXPECT_EQ(read(strategy, 1, count), nQXZRTFU::kErrorScalarOnSeveralLines);
}

// A channel added after a read has a scaler of its own that the next read prepares.
TEST_F(UnwatchedTransfers, AChannelAddedAfterAReadIsPreparedForTheNext)
{
    nQXZRTFUControl::setCallLogging(false);
    voltageInputs(u"Dev1/ai0", -5, 5);
    std::vector<double> data(2 * 10, -99);
    tTestStrategy<double> strategy(iScaler::kScaledF64, tLayout::noninterleaved);
    strategy.data = data.data();
    uint64_t count = 0;
    ASSERT_EQ(read(strategy, 10, count), 0);
    voltageInputs(u"Dev1/ai4", -5, 5);
    ASSERT_EQ(read(strategy, 10, count), 0);
    ASSERT_EQ(count, 10u);
    for (uint64_t j = 0; j < 10; ++j)
    {
        EXPECT_EQ(data[j], nQXZRTFU::analogInputValue(0, 10 + j, -5, 5)) << j;
        EXPECT_EQ(data[10 + j], nQXZRTFU::analogInputValue(4, 10 + j, -5, 5)) << j;
    }
}
}
