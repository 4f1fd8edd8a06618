// The simulated writer: written buffers equal the host's data in every layout, the cap and the
// limit, auto-start, raw writes of one block and of several, and refusals; and the task's caches
// and its reader and writer.
#include "transferStrategy.h"

#include "qxzrtfu/dataTransfer/dataTransferErrors.h"

#include <cmath>
#include <vector>

namespace
{
using namespace transferTests;
using nQXDRAV100::iScaler;
using nQXTRAZ100::tStatus2;

// Sends host buffers through the simulated task's writer and compares them with the samples the
// simulation keeps for each channel. A strategy describes the host's side: over() points it at a
// buffer with a channel and sample count, write() hands it to the writer with a fresh status, and
// written() reads back what task "t" has received. Kept samples add up over the writes of a test,
// so later expectations include earlier writes.
class SimulatedWrites : public SimulatedTransfers
{
protected:
    template <class T>
    int32_t write(tTestStrategy<T>& strategy, uint64_t samples, uint64_t& written)
    {
        tStatus2 status;
        task->writer()->write(1, samples, &strategy, &written, status);
        return codeOf(status);
    }
    static std::vector<double> written(uint32_t channel)
    {
        return nQXZRTFUControl::writtenSamples(u"t", channel);
    }
};

TEST_F(SimulatedWrites, WrittenBuffersEqualTheHostsDataInEveryLayout)
{
    voltageOutputs(u"Dev1/ao0:1", -10, 10);
    EXPECT_EQ(task->reader(), nullptr);
    ASSERT_NE(task->writer(), nullptr);
    // Gathers all three layouts, because each write appends to the kept samples: 18 per channel
    // after the loop.
    std::vector<double> expected[2];
    for (tLayout layout : {tLayout::interleaved, tLayout::noninterleaved, tLayout::arrayPerChannel})
    {
        std::vector<double> data(2 * 6);
        // Multiples of 0.25 are exact in a double, so the samples can be compared with ==.
        // Subtracting the layout's number gives each round different data.
        for (std::size_t k = 0; k < data.size(); ++k) data[k] = 0.25 * double(k) - int(layout);
        tTestStrategy<double> strategy(iScaler::kScaledF64, layout);
    strategy.over(data.data(), 2, 6);
        uint64_t count = 0;
        ASSERT_EQ(write(strategy, 6, count), 0);
        EXPECT_EQ(count, 6u);
        // One pair of samples asked for and samples taken: the strategy was told of the end
        // exactly once.
        EXPECT_EQ(strategy.ends, (std::vector<std::pair<uint64_t, uint64_t>>{{6, 6}}));
        for (uint32_t i = 0; i < 2; ++i)
            for (std::size_t j = 0; j < 6; ++j) expected[i].push_back(data[at(layout, 2, 6, i, j)]);
    }
    EXPECT_EQ(written(0), expected[0]);
    EXPECT_EQ(written(1), expected[1]);

    // Two samples for each of two channels, one channel after the other: channel 0 gets -32768 and
    // 5, channel 1 gets 32767 and -1.
    std::vector<int16_t> codes = {-32768, 5, 32767, -1};
    tTestStrategy<int16_t> binary(iScaler::kBinaryI16, tLayout::noninterleaved);
    binary.over(codes.data(), 2, 2);
    uint64_t count = 0;
    ASSERT_EQ(write(binary, 2, count), 0);
    const std::vector<double> second = written(1);
    // Only the last two are compared, since the 18 scaled samples of the loop come before them.
    // Binary samples are kept as codes, not turned into volts.
    EXPECT_EQ(std::vector<double>(second.end() - 2, second.end()), (std::vector<double>{32767, -1}));
}

TEST_F(SimulatedWrites, LinesCountersAndRawCodesLandAsTheHostGaveThem)
{
    lineOutputs(u"Dev1/port0/line0:2");
    std::vector<uint8_t> lines = {1, 0, 1, 0, 1, 1};
    nQXVUNA100::tCacheVector<uint32_t> mask;
    ASSERT_TRUE(mask.resize(1));
    mask[0] = 0x3;  // line 2 keeps its latest state (0)
    tTestStrategy<uint8_t> strategy(iScaler::kLineU8, tLayout::interleaved);
    strategy.over(lines.data(), 1, 2);
    // The strategy holds only the mask's address, so the mask has to outlive the write.
    strategy.lineMask = &mask;
    uint64_t count = 0;
    ASSERT_EQ(write(strategy, 2, count), 0);
    EXPECT_EQ(written(0), (std::vector<double>{1, 0, 0, 0, 1, 0}));

    // Setting up again gives a new task, so the raw codes below are not mixed with the line states
    // above.
    SetUp();
    voltageOutputs(u"Dev1/ao0:1", -10, 10);
    const int16_t raw[] = {1, -2, 3, -4, 5, -6};
    tStatus2 status;
    // Two channels of 2-byte codes make 4 bytes for one sample of the whole task.
    EXPECT_EQ(task->writer()->getRawBytesPerSample(status), 4u);
    // The count is per channel: 3 samples take all six codes, channel 0 first in each pair.
    task->writer()->writeRaw(3, raw, &count, status);
    ASSERT_EQ(codeOf(status), 0);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(written(0), (std::vector<double>{1, 3, 5}));
    EXPECT_EQ(written(1), (std::vector<double>{-2, -4, -6}));
}

TEST_F(SimulatedWrites, AChannelOfMoreThan32LinesTakesEveryLinePastItsMask)
{
    nQXZRTFUControl::addDevice(wideLineDevice());
    lineOutputs(u"Dev3/port0/line0:39");
    nQXVUNA100::tCacheVector<uint32_t> mask;
    ASSERT_TRUE(mask.resize(1));
    mask[0] = 0x1;  // line 0 of the first 32; lines 32 to 39 have no bit and always move
    std::vector<uint8_t> lines(2 * 40, 1);
    tTestStrategy<uint8_t> strategy(iScaler::kLineU8, tLayout::interleaved);
    strategy.over(lines.data(), 1, 2);
    strategy.lineMask = &mask;
    uint64_t count = 0;
    ASSERT_EQ(write(strategy, 2, count), 0);
    EXPECT_EQ(count, 2u);
    std::vector<double> expected;
    for (int j = 0; j < 2; ++j)
        for (uint32_t l = 0; l < 40; ++l) expected.push_back(l == 0 || l >= 32 ? 1 : 0);
    EXPECT_EQ(written(0), expected);
}

TEST_F(SimulatedWrites, ARawWriteOfSeveralBlocksKeepsEveryChannelsCodesInOrder)
{
    // The writer takes raw codes 512 samples at a time: runs that end on a block's edge, just
    // past it and inside the third, cut by the cap or kept only in part by the limit.
    const struct
    {
        uint64_t samples, cap, limit;
        uint64_t count;  // samples the write reports
        uint64_t first;  // of those, the first the device keeps
    } cases[] = {
        {1024, ~uint64_t{0}, 1 << 20, 1024, 0},
        {1025, ~uint64_t{0}, 1 << 20, 1025, 0},
        {1300, ~uint64_t{0}, 1 << 20, 1300, 0},
        {1300, 700, 1 << 20, 700, 0},
        {1300, ~uint64_t{0}, 600, 1300, 700},
    };
    // Code of sample j of channel c: every one differs from every other.
    const auto code = [](uint64_t j, uint32_t c) { return int16_t(int64_t(2 * j + c) - 30000); };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.samples) + " " + std::to_string(c.cap) + " " +
                     std::to_string(c.limit));
        SetUp();
        voltageOutputs(u"Dev1/ao0:1", -10, 10);
        nQXZRTFUControl::tDeviceDataSettings settings;
        settings.writeCap = c.cap;
        settings.writtenLimit = c.limit;
        nQXZRTFUControl::setDeviceDataSettings(settings);
        std::vector<int16_t> raw(2 * c.samples);
        for (uint64_t j = 0; j < c.samples; ++j)
            for (uint32_t channel = 0; channel < 2; ++channel) raw[2 * j + channel] = code(j, channel);
        tStatus2 status;
        uint64_t count = 0;
        task->writer()->writeRaw(c.samples, raw.data(), &count, status);
        ASSERT_EQ(codeOf(status), 0);
        EXPECT_EQ(count, c.count);
        for (uint32_t channel = 0; channel < 2; ++channel)
        {
            std::vector<double> kept;
            for (uint64_t j = c.first; j < c.count; ++j) kept.push_back(code(j, channel));
            EXPECT_EQ(written(channel), kept) << channel;
        }
    }
}

TEST_F(SimulatedWrites, TheCapLimitsAWriteAndTheLimitKeepsTheLatestSamples)
{
    voltageOutputs(u"Dev1/ao0", -10, 10);
    nQXZRTFUControl::tDeviceDataSettings settings;
    settings.writeCap = 4;
    settings.writtenLimit = 6;
    nQXZRTFUControl::setDeviceDataSettings(settings);
    // The first write keeps 1 to 4 and the second 11 to 14. That makes eight samples against a
    // limit of six, so 1 and 2 are dropped.
    for (double base : {0.0, 10.0})
    {
        std::vector<double> data = {base + 1, base + 2, base + 3, base + 4, base + 5};
        tTestStrategy<double> strategy(iScaler::kScaledF64, tLayout::interleaved);
    strategy.over(data.data(), 1, 5);
        uint64_t count = 0;
        // A write cut short by the cap still succeeds; only the count tells the host that the
        // fifth sample was not taken.
        ASSERT_EQ(write(strategy, 5, count), 0);
        EXPECT_EQ(count, 4u);
        EXPECT_EQ(strategy.ends.back(), (std::pair<uint64_t, uint64_t>{5, 4}));
    }
    EXPECT_EQ(written(0), (std::vector<double>{3, 4, 11, 12, 13, 14}));
}

TEST_F(SimulatedWrites, ANonZeroAutoStartStartsAStoppedTask)
{
    voltageOutputs(u"Dev1/ao0", -10, 10);
    std::vector<double> data = {1};
    uint64_t count = 0;
    tTestStrategy<double> first(iScaler::kScaledF64, tLayout::interleaved);
    first.over(data.data(), 1, 1);
    ASSERT_EQ(write(first, 1, count), 0);
    EXPECT_EQ(nQXZRTFUControl::taskState(u"t"), "created") << "auto-start 0";
    ASSERT_NE(task->autoStartAttribute(), nullptr);
    task->autoStartAttribute()->actualValue = 1;
    tTestStrategy<double> second(iScaler::kScaledF64, tLayout::interleaved);
    second.over(data.data(), 1, 1);
    ASSERT_EQ(write(second, 1, count), 0);
    EXPECT_EQ(nQXZRTFUControl::taskState(u"t"), "running");
    ASSERT_TRUE(nQXZRTFUControl::removeAutoStartAttribute(u"t"));
    // Once the attribute is removed the accessor gives null, so its result has to be checked
    // before use.
    EXPECT_EQ(task->autoStartAttribute(), nullptr);
}

TEST_F(SimulatedWrites, RefusalsAndAnErrorStatusWriteNothing)
{
    voltageOutputs(u"Dev1/ao0:1", -10, 10);
    std::vector<double> data(4, 1.5);
    tTestStrategy<double> strategy(iScaler::kScaledF64, tLayout::interleaved);
    strategy.over(data.data(), 2, 2);
    uint64_t count = 42;
    tStatus2 status;
    // The same failed status goes through all three calls, which must do no work and leave the
    // code as it was.
    status._code = -7;
    task->writer()->write(1, 2, &strategy, &count, status);
    task->writer()->writeRaw(1, data.data(), &count, status);
    EXPECT_EQ(task->writer()->getRawBytesPerSample(status), 0u);
    EXPECT_EQ(status._code, -7);
    strategy.channelCount = 3;
    EXPECT_EQ(write(strategy, 2, count), nQXZRTFU::kErrorChannelCountMismatch);
    // A count of 1 on a task of two channels has its own error, apart from the general mismatch
    // that 3 gets.
    strategy.channelCount = 1;
    EXPECT_EQ(write(strategy, 1, count), nQXZRTFU::kErrorScalarOnSeveralChannels);
    // Cleared first, or the waiting -7 would stop the call before the null strategy is looked at.
    status._code = 0;
    task->writer()->write(1, 2, nullptr, &count, status);
    EXPECT_EQ(codeOf(status), nQXZRTFU::kErrorInvalidTransferArgument);
    // The starting value of 42 shows that no refused call wrote to the count.
    EXPECT_EQ(count, 42u);
    EXPECT_TRUE(strategy.blocks.empty());
    EXPECT_TRUE(written(0).empty());
}

TEST_F(SimulatedWrites, CachesStartEmptyAndTheirMarksTellTheLatestResize)
{
    EXPECT_EQ(task->reader(), nullptr) << "no channels yet";
    EXPECT_EQ(task->writer(), nullptr);
    // NaN stands for no timeout so far. It equals nothing, itself included, so isnan() is needed
    // here.
    EXPECT_TRUE(std::isnan(task->readCache.lastReadTimeout));
    EXPECT_TRUE(std::isnan(task->writeCache.lastWriteTimeout));
    EXPECT_EQ(task->cachedWaveformAttributeMode, 10140);
    ASSERT_TRUE(nQXZRTFUControl::setWaveformAttributeMode(u"t", 10287));
    EXPECT_EQ(task->cachedWaveformAttributeMode, 10287);

    auto& pointers = task->readCache.scaledData;
    // Counts growths from here on: 0 to 4 passes, 4 to 8 is refused and leaves the size at 4.
    nQXZRTFUControl::refuseCacheGrowth(2);
    EXPECT_TRUE(pointers.resize(4));
    EXPECT_FALSE(pointers.resize(8)) << "the second growth";
    EXPECT_TRUE(pointers.allocationFailed());
    EXPECT_EQ(pointers.size(), 4u);
    EXPECT_TRUE(pointers.resize(2)) << "no growth";
    EXPECT_FALSE(pointers.allocationFailed());
    // The scripted refusal was used up above, so another cache can grow again.
    EXPECT_TRUE(task->writeCache.lineMask.resize(8));
    EXPECT_FALSE(task->writeCache.lineMask.allocationFailed());
}
}
