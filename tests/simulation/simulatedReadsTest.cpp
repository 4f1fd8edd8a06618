// The simulated reader: samples of every kind and layout equal the documented functions, the
// blocks it hands a strategy, timing on the task's clock and the continuous buffer's edge,
// refusals, raw packing and sinks; line channels wider than a line mask.
#include "transferStrategy.h"

#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/dataTransfer/dataTransferErrors.h"
#include "qxzrtfu/dataTransfer/samplesToRead.h"
#include "qxzrtfu/dataTransfer/sampleRecords.h"
#include "qxzrtfu/dataTransfer/simulatedSamples.h"

#include <cstring>
#include <vector>

namespace
{
using namespace transferTests;
using nQXDRAV100::iScaler;
using nQXZRTFUControl::tOwnerKind;
using nQXTRAZ100::tStatus2;
namespace samples = nQXZRTFU;

// A timed read of a task that is not running: the task operations' error.
constexpr int32_t kErrorTaskNotRunning = -209002;

constexpr tLayout kLayouts[] = {tLayout::interleaved, tLayout::noninterleaved,
                                tLayout::arrayPerChannel};

// The helpers here prepare buffers and strategies for the inherited read(). Destinations are
// filled with a pattern first, so a test can tell what a read wrote from what it left alone.
class SimulatedReads : public SimulatedTransfers
{
protected:
    // Reads S samples per channel of T in `layout` (arrays of S samples each for the third)
    // into a buffer pre-filled with 0xCC that ends in a canary; returns the code.
    template <class T>
    int32_t readInto(tLayout layout, int32_t format, uint32_t channels, uint64_t S,
                     std::vector<T>& buffer, uint64_t& count, uint32_t elements = 1)
    {
        // The one element more than the read needs is the canary: 3 channels of 50 samples make
        // 151 elements, and the last must keep its 0xCC bytes. With `elements` above 1, each
        // sample of a channel takes that many places.
        buffer.assign(channels * S * elements + 1, T{});
        // The cast to void* is there because T can be a struct, such as the counter ticks, and the
        // fill is by bytes.
        std::memset(static_cast<void*>(buffer.data()), 0xCC, buffer.size() * sizeof(T));
        tTestStrategy<T> strategy(format, layout);
        strategy.over(buffer.data(), channels, S, elements);
        return read(strategy, int64_t(S), count);
    }
    // Attribute 4644 of the task's reader holds the timeout in seconds. At 1000 samples a second,
    // 0.25 lets a read wait for 250 samples.
    void setReadTimeout(double seconds)
    {
        ASSERT_TRUE(nQXZRTFUControl::addAttributeOwner(u"t", tOwnerKind::reader, u""));
        ASSERT_NE((nQXZRTFUControl::addAttribute<nQXZEB200::tF64Attribute>(
                      u"t", tOwnerKind::reader, u"", 4644, seconds)),
                  nullptr);
    }
    void start() { ASSERT_EQ(control(nQXVUNA100::kActionStart), 0); }
    // Reads S samples of the task's one line channel of `lines` lines through `mask`,
    // interleaved, into bytes pre-filled with 0xEE; returns the code.
    int32_t readMaskedLines(uint32_t lines, uint32_t mask, uint64_t S, std::vector<uint8_t>& bytes)
    {
        // One mask for the one channel. The strategy keeps a pointer to this local, so it must not
        // be used after the function returns.
        nQXVUNA100::tCacheVector<uint32_t> masks;
        EXPECT_TRUE(masks.resize(1));
        masks[0] = mask;
        // 0xEE is none of the bytes that the tests use for a high or low line, so a masked-out
        // line shows as untouched.
        bytes.assign(lines * S, 0xEE);
        tTestStrategy<uint8_t> strategy(iScaler::kLineU8, tLayout::interleaved);
        strategy.data = bytes.data();
        strategy.lineMask = &masks;
        strategy.lineCount = lines;
        uint64_t count = 0;
        return read(strategy, int64_t(S), count);
    }
};

TEST_F(SimulatedReads, AnalogSamplesEqualTheDocumentedFunctionsInEveryLayoutAndFormat)
{
    voltageInputs(u"Dev1/ai0,Dev1/ai2,Dev1/ai5", -5, 5);
    // Long enough for the whole test: six rounds of 130 samples take 780 of the 100000.
    timed(QXZRTFU_ACQUISITION_FINITE, 1000, 100000);
    start();
    // The inputs' numbers by position in the task: the second channel is ai2, so its expected
    // samples are those of input 2, not 1.
    constexpr uint32_t ps[] = {0, 2, 5};
    uint64_t first = 0;  // each read goes on from where the last one ended
    for (bool asF64 : {false, true})
    {
        // The device's own sample type is switched while the task runs. The samples read must not
        // depend on it.
        nQXZRTFUControl::tDeviceDataSettings settings;
        settings.analogInputsAsF64 = asF64;
        nQXZRTFUControl::setDeviceDataSettings(settings);
        for (tLayout layout : kLayouts)
        {
            SCOPED_TRACE(int(layout) * 10 + asF64);
            uint64_t count = 0;
            std::vector<double> scaled;
            std::vector<int16_t> codes;
            std::vector<uint16_t> offset;
            std::vector<int32_t> signed32;
            std::vector<uint32_t> unsigned32;
            // Five reads in a row take 50 + 4 * 20 = 130 samples, and each starts where the one
            // before ended.
            ASSERT_EQ(readInto(layout, iScaler::kScaledF64, 3, 50, scaled, count), 0);
            ASSERT_EQ(count, 50u);
            ASSERT_EQ(readInto(layout, iScaler::kBinaryI16, 3, 20, codes, count), 0);
            ASSERT_EQ(readInto(layout, iScaler::kBinaryU16, 3, 20, offset, count), 0);
            ASSERT_EQ(readInto(layout, iScaler::kBinaryI32, 3, 20, signed32, count), 0);
            ASSERT_EQ(readInto(layout, iScaler::kBinaryU32, 3, 20, unsigned32, count), 0);
            for (uint32_t i = 0; i < 3; ++i)
            {
                for (uint64_t j = 0; j < 50; ++j)
                    ASSERT_EQ(scaled[at(layout, 3, 50, i, j)],
                              samples::analogInputValue(ps[i], first + j, -5, 5));
                for (uint64_t j = 0; j < 20; ++j)
                {
                    // `skip` is how many samples the reads between the scaled one and this one
                    // took: 0, 20, 40 and 60. The last unsigned 32-bit sample, j = 19, is
                    // therefore sample first + 129.
                    auto code = [&](uint64_t skip) {
                        return samples::analogInputCode(ps[i], first + 50 + skip + j);
                    };
                    ASSERT_EQ(codes[at(layout, 3, 20, i, j)], code(0));
                    // The unsigned formats carry the code as offset binary, while the 32-bit
                    // signed format carries the same number as the 16-bit one.
                    ASSERT_EQ(offset[at(layout, 3, 20, i, j)], samples::offsetBinary(code(20)));
                    ASSERT_EQ(signed32[at(layout, 3, 20, i, j)], code(40));
                    ASSERT_EQ(unsigned32[at(layout, 3, 20, i, j)], samples::offsetBinary(code(60)));
                }
            }
            first += 130;
            EXPECT_EQ(scaled.back(), scaled.back()) << "not NaN: an untouched 0xCC canary is";
            EXPECT_EQ(codes.back(), int16_t(0xCCCC));
            EXPECT_EQ(unsigned32.back(), 0xCCCCCCCCu);
        }
    }
    // The loops above take their expected values from these functions, so here the functions
    // themselves are held to fixed numbers. A code starts at -32768, plus 4096 for each input
    // number, and grows by one a sample: input 0 reaches 32767 at sample 65535 and is at 0, the
    // middle of -5 to 5, at sample 32768.
    EXPECT_EQ(samples::analogInputCode(0, 0), -32768);
    EXPECT_EQ(samples::analogInputCode(1, 0), -32768 + 4096);
    EXPECT_EQ(samples::analogInputCode(0, 65535), 32767);
    EXPECT_EQ(samples::analogInputValue(0, 32768, -5, 5), 0.0);
}

// Channel 15's ramp wraps at its sample 4096, in the first read, and channel 14's at 8192, in
// the second: every sample still equals the documented functions, in both framework forms and
// a strided layout.
TEST_F(SimulatedReads, AnalogSamplesFollowTheRampAcrossItsWrap)
{
    // Input 15 starts at -32768 + 15 * 4096 = 28672 and passes 32767 after 4096 samples, within
    // the first 6000. Input 14 starts at 24576 and wraps at 8192, within samples 6000 to 11999 of
    // the second read.
    constexpr uint64_t S = 6000;
    for (bool asF64 : {false, true})
    {
        nQXZRTFUControl::tDeviceDataSettings settings;
        settings.analogInputsAsF64 = asF64;
        for (tLayout layout : {tLayout::interleaved, tLayout::noninterleaved})
        {
            SCOPED_TRACE(int(layout) * 10 + asF64);
            // A new fixture state for each round, so samples count from 0 again. The channels and
            // the device settings have to be set after it.
            SetUp();
            voltageInputs(u"Dev1/ai15,Dev1/ai14", -5, 5);
            nQXZRTFUControl::setDeviceDataSettings(settings);
            uint64_t count = 0;
            std::vector<double> scaled;
            std::vector<int16_t> codes;
            ASSERT_EQ(readInto(layout, iScaler::kScaledF64, 2, S, scaled, count), 0);
            ASSERT_EQ(readInto(layout, iScaler::kBinaryI16, 2, S, codes, count), 0);
            for (uint32_t i = 0; i < 2; ++i)
                for (uint64_t j = 0; j < S; ++j)
                {
                    const uint32_t p = i == 0 ? 15 : 14;
                    ASSERT_EQ(scaled[at(layout, 2, S, i, j)],
                              samples::analogInputValue(p, j, -5, 5)) << i << " " << j;
                    // The second read goes on after the first, so its sample j is the task's
                    // sample S + j.
                    ASSERT_EQ(codes[at(layout, 2, S, i, j)], samples::analogInputCode(p, S + j))
                        << i << " " << j;
                }
        }
    }
}

// Interleaved rows of 24 channels on two devices: the second read's blocks end inside a
// group of the scaler's strided loop and channel 15's ramp wraps three samples into it, so
// runs of every length meet the loop's steps; every sample still equals the documented
// functions and nothing lands past the rows.
TEST_F(SimulatedReads, WideInterleavedRowsFollowTheRampAcrossBlocksAndWraps)
{
    constexpr uint32_t n = 24;
    // After 4093 samples, input 15 is three samples short of its wrap at 4096. The third read then
    // starts at 4093 + 1500 = 5593.
    constexpr uint64_t before = 4093, S = 1500;
    for (bool asF64 : {false, true})
    {
        SCOPED_TRACE(asF64);
        SetUp();
        voltageInputs(u"Dev1/ai0:15,Dev2/ai0:7", -10, 10);
        nQXZRTFUControl::tDeviceDataSettings settings;
        settings.analogInputsAsF64 = asF64;
        nQXZRTFUControl::setDeviceDataSettings(settings);
        uint64_t count = 0;
        std::vector<double> scaled;
        std::vector<int16_t> codes;
        // Moves the task forward; its data is dropped, as the next read fills the same vector
        // anew.
        ASSERT_EQ(readInto(tLayout::interleaved, iScaler::kScaledF64, n, before, scaled, count), 0);
        ASSERT_EQ(readInto(tLayout::interleaved, iScaler::kScaledF64, n, S, scaled, count), 0);
        ASSERT_EQ(readInto(tLayout::interleaved, iScaler::kBinaryI16, n, S, codes, count), 0);
        for (uint32_t i = 0; i < n; ++i)
            for (uint64_t j = 0; j < S; ++j)
            {
                // The numbering starts again on the second device: channel 16 is Dev2/ai0 and
                // gives the samples of input 0.
                const uint32_t p = i % 16;
                ASSERT_EQ(scaled[j * n + i], samples::analogInputValue(p, before + j, -10, 10))
                    << i << " " << j;
                ASSERT_EQ(codes[j * n + i], samples::analogInputCode(p, before + S + j))
                    << i << " " << j;
            }
        uint64_t canary = 0;
        // The canary is compared as bits and not as a double, so any changed byte shows.
        std::memcpy(&canary, &scaled.back(), sizeof canary);
        EXPECT_EQ(canary, 0xCCCCCCCCCCCCCCCCu);
        EXPECT_EQ(codes.back(), int16_t(0xCCCC));
    }
}

// A running task's timing is looked up once a run: the next run reads with the timing it
// was started with.
TEST_F(SimulatedReads, ARestartedTaskReadsWithTheTimingItStartedWith)
{
    voltageInputs(u"Dev1/ai1", -1, 1);
    std::vector<double> data(100);
    tTestStrategy<double> strategy(iScaler::kScaledF64, tLayout::interleaved);
    strategy.data = data.data();
    timed(QXZRTFU_ACQUISITION_FINITE, 1000, 50);
    start();
    uint64_t count = 0;
    // Asks for more than the 50 samples of this run. The read delivers those 50 and reports the
    // end with an error.
    EXPECT_EQ(read(strategy, 60, count), nQXZRTFU::kErrorReadPastEnd);
    EXPECT_EQ(count, 50u);
    ASSERT_EQ(control(nQXVUNA100::kActionStop), 0);
    timed(QXZRTFU_ACQUISITION_FINITE, 1000, 200);
    start();
    // 100 samples would again run past the end if the old timing of 50 were still in use. Sample
    // 99 in data[99] shows that the restart also began counting at 0.
    ASSERT_EQ(read(strategy, 100, count), 0);
    EXPECT_EQ(count, 100u);
    EXPECT_EQ(data[99], samples::analogInputValue(1, 99, -1, 1));
}

TEST_F(SimulatedReads, LinePortAndCounterSamplesEqualTheDocumentedFunctions)
{
    // One channel of three lines and one of five: line reads give every channel the widest.
    lineInputs(u"Dev1/port0/line0:2,Dev1/port1/line3:7");
    const std::vector<uint32_t> lines[] = {{0, 1, 2}, {35, 36, 37, 38, 39}};
    // The expected byte of line `l` of channel `i`. Channel 0 has three lines in a row of five, so
    // its places 3 and 4 are not written and keep the 0xCC of readInto().
    auto high = [&](uint32_t i, uint32_t l, uint64_t j) {
        return l < lines[i].size() ? samples::lineState(lines[i][l], j) : 0xCC;
    };
    tStatus2 status;
    // The width of one channel is its own count of lines, here 3, while the maximum is that of the
    // widest, 5. A port value has width 1 whatever the lines, and a format that these channels do
    // not have gives 0.
    EXPECT_EQ(task->reader()->getScaledDataWidth(1, 0, iScaler::kLineU8, status), 3u);
    EXPECT_EQ(task->reader()->getMaximumScaledDataWidth(1, iScaler::kDigitalWaveformU8, status), 5u);
    EXPECT_EQ(task->reader()->getMaximumScaledDataWidth(1, iScaler::kPortU32, status), 1u);
    EXPECT_EQ(task->reader()->getMaximumScaledDataWidth(1, iScaler::kScaledF64, status), 0u);
    EXPECT_EQ(task->reader()->getChannelCount(3, status), 2u);
    ASSERT_EQ(codeOf(status), 0);
    uint64_t first = 0, count = 0;
    for (tLayout layout : {tLayout::interleaved, tLayout::noninterleaved})
        for (int32_t format : {int32_t(iScaler::kLineU8), int32_t(iScaler::kDigitalWaveformU8)})
        {
            std::vector<uint8_t> bytes;
            // Five places for each sample, the widest channel's width: 2 * 12 * 5 bytes and the
            // canary.
            ASSERT_EQ(readInto(layout, format, 2, 12, bytes, count, 5), 0);
            for (uint32_t i = 0; i < 2; ++i)
                for (uint64_t j = 0; j < 12; ++j)
                    for (uint32_t l = 0; l < 5; ++l)
                        ASSERT_EQ(bytes[at(layout, 2, 12, i, j, 5) + l], high(i, l, first + j))
                            << i << " " << j << " " << l;
            first += 12;
        }
    std::vector<uint32_t> ports;
    ASSERT_EQ(readInto(tLayout::interleaved, iScaler::kPortU32, 2, 9, ports, count), 0);
    for (uint32_t i = 0; i < 2; ++i)
        for (uint64_t j = 0; j < 9; ++j)
        {
            uint32_t value = 0;
            for (uint32_t l = 0; l < lines[i].size(); ++l) value |= uint32_t(high(i, l, first + j)) << l;
            ASSERT_EQ(ports[j * 2 + i], value);
        }

    // Replaces the line task, as the next reads need counter channels and samples that count from
    // 0.
    SetUp();
    edgeCounters(u"Dev1/ctr0,Dev1/ctr1");
    std::vector<double> counts;
    std::vector<nQXDRAV100::tCounterHighAndLowTicks<uint32_t>> ticks;
    std::vector<nQXDRAV100::tCounterHighAndLowTimesF64> times;
    std::vector<nQXDRAV100::tCounterDutyCycleAndFrequencyF64> pulses;
    // Four reads of 4 samples each start at samples 0, 4, 8 and 12, which gives the offsets in the
    // comparisons below. Noninterleaved, counter p has its samples at p * 4 + j.
    ASSERT_EQ(readInto(tLayout::noninterleaved, iScaler::kScaledF64, 2, 4, counts, count), 0);
    ASSERT_EQ(readInto(tLayout::noninterleaved, iScaler::kCounterHighAndLowTicksU32, 2, 4, ticks, count), 0);
    ASSERT_EQ(readInto(tLayout::noninterleaved, iScaler::kCounterHighAndLowTimesF64, 2, 4, times, count), 0);
    ASSERT_EQ(readInto(tLayout::noninterleaved, iScaler::kCounterDutyCycleAndFrequencyF64, 2, 4, pulses, count), 0);
    for (uint32_t p = 0; p < 2; ++p)
        for (uint64_t j = 0; j < 4; ++j)
        {
            const std::size_t k = p * 4 + j;
            EXPECT_EQ(counts[k], samples::counterCount(p, j));
            EXPECT_EQ(ticks[k].highTicks, samples::counterHighTicks(p, 4 + j));
            EXPECT_EQ(ticks[k].lowTicks, samples::counterLowTicks(p, 4 + j));
            EXPECT_EQ(times[k].highTime, samples::counterHighTime(p, 8 + j));
            EXPECT_EQ(times[k].lowTime, samples::counterLowTime(p, 8 + j));
            // The duty cycle depends on the sample alone, so both counters give the same one; the
            // frequency also depends on the counter.
            EXPECT_EQ(pulses[k].dutyCycle, samples::counterDutyCycle(12 + j));
            EXPECT_EQ(pulses[k].frequency, samples::counterFrequency(p, 12 + j));
        }
}

TEST_F(SimulatedReads, TheLineMaskAndTheHighLineByteSelectWhatLinesGive)
{
    nQXZRTFUControl::tDeviceDataSettings settings;
    for (uint8_t byte : {uint8_t(2), uint8_t(4), uint8_t(5)})
    {
        SetUp();
        lineInputs(u"Dev1/port0/line0:3");
        // Set after SetUp() and before the read, so that this round's byte is the one in effect.
        settings.highLineByte = byte;
        nQXZRTFUControl::setDeviceDataSettings(settings);
        std::vector<uint8_t> bytes;
        ASSERT_EQ(readMaskedLines(4, 0x5, 8, bytes), 0);  // lines 0 and 2
        for (uint64_t j = 0; j < 8; ++j)
            for (uint32_t l = 0; l < 4; ++l)
                ASSERT_EQ(bytes[j * 4 + l], l % 2 ? 0xEE : samples::lineState(l, j) ? byte : 0);
    }
}

TEST_F(SimulatedReads, AChannelOfMoreThan32LinesGivesEveryLineAndItsMaskCoversTheFirst32)
{
    // The device has to exist before a channel can name its lines.
    nQXZRTFUControl::addDevice(wideLineDevice());
    lineInputs(u"Dev3/port0/line0:39");
    tStatus2 status;
    EXPECT_EQ(task->reader()->getScaledDataWidth(1, 0, iScaler::kLineU8, status), 40u);
    ASSERT_EQ(codeOf(status), 0);
    // Lines 0 and 2: a mask has no bit for lines 32 to 39.
    constexpr uint32_t kMask = 0x5;
    std::vector<uint8_t> bytes;
    ASSERT_EQ(readMaskedLines(40, kMask, 8, bytes), 0);
    for (uint64_t j = 0; j < 8; ++j)
        for (uint32_t l = 0; l < 40; ++l)
        {
            const bool moved = l >= 32 || (kMask >> l & 1u) != 0;
            ASSERT_EQ(bytes[j * 40 + l], moved ? samples::lineState(l, j) : 0xEE) << j << " " << l;
        }
    // As a port value: the first 32 lines, one bit each.
    std::vector<uint32_t> ports;
    uint64_t count = 0;
    ASSERT_EQ(readInto(tLayout::interleaved, iScaler::kPortU32, 1, 4, ports, count), 0);
    for (uint64_t j = 0; j < 4; ++j)
    {
        uint32_t value = 0;
        // Samples 8 to 11, as the masked read took the first 8. The loop stops at 32 lines because
        // a port value has 32 bits.
        for (uint32_t l = 0; l < 32; ++l) value |= uint32_t(samples::lineState(l, 8 + j)) << l;
        EXPECT_EQ(ports[j], value) << j;
    }
}

TEST_F(SimulatedReads, BlocksComeInOrderAndEndScalingTellsWhatWasRead)
{
    voltageInputs(u"Dev1/ai0:3", -10, 10);
    timed(QXZRTFU_ACQUISITION_CONTINUOUS, 100000, 1000);
    nQXZRTFUControl::tDeviceDataSettings settings;
    // 1048576 samples, far more than the 200101 that the loop reads, so no read fails by
    // overwriting.
    settings.continuousBufferSamples = 1 << 20;
    nQXZRTFUControl::setDeviceDataSettings(settings);
    start();
    // A single sample, a short read and one that needs many blocks: with 4 channels of 8-byte
    // values, 256 KiB hold 8192 samples, so 200000 take at least 25 blocks.
    for (uint64_t S : {1u, 100u, 200000u})
    {
        std::vector<double> data(4 * S);
        tTestStrategy<double> strategy(iScaler::kScaledF64, tLayout::noninterleaved);
        strategy.data = data.data();
        uint64_t count = 0;
        ASSERT_EQ(read(strategy, int64_t(S), count), 0);
        ASSERT_EQ(count, S);
        uint64_t next = 0;
        for (const tBlock& block : strategy.blocks)
        {
            // `firstSample` counts within this read and not from the task's start. Each block must
            // begin where the last one ended, without a gap or an overlap, and together they must
            // come to S.
            EXPECT_EQ(block.firstSample, next);
            EXPECT_EQ(block.samplesInBuffer, S);
            EXPECT_LE(4 * block.valueA * sizeof(double), 256u * 1024) << "a block stays in cache";
            next += block.valueA;
        }
        EXPECT_EQ(next, S);
        // One call at the end, with the samples asked for and the samples delivered. The short
        // read below gives 10 and 7.
        EXPECT_EQ(strategy.ends, (std::vector<std::pair<uint64_t, uint64_t>>{{S, S}}));
    }
    // A scripted short read: R < S blocks, then endScaling(S, R) and its code.
    nQXZRTFUControl::scriptNextRead(7, -200123);
    std::vector<double> data(40);
    tTestStrategy<double> strategy(iScaler::kScaledF64, tLayout::interleaved);
    strategy.data = data.data();
    uint64_t count = 0;
    EXPECT_EQ(read(strategy, 10, count), -200123);
    EXPECT_EQ(count, 7u);
    EXPECT_EQ(strategy.ends, (std::vector<std::pair<uint64_t, uint64_t>>{{10, 7}}));
}

TEST_F(SimulatedReads, NothingIsDoneOnAnErrorStatus)
{
    voltageInputs(u"Dev1/ai0", -10, 10);
    nQXVUNA100::iTaskReader* reader = task->reader();
    ASSERT_NE(reader, nullptr);
    // Cleared after the reader was fetched, so the count at the end covers the calls of this test
    // alone.
    nQXZRTFUControl::clearCallLog();
    tTestStrategy<double> strategy(iScaler::kScaledF64, tLayout::interleaved);
    // Known values in the destination, the count and the raw bytes show that the refused calls
    // wrote to none of them.
    double value = 7;
    strategy.data = &value;
    uint64_t count = 99;
    unsigned char raw[4] = {1, 2, 3, 4};
    tStatus2 status;
    // The error is set by hand and the same status goes through the calls below. It must come out
    // as it went in, still -1.
    status._code = -1;
    reader->readSamples(1, 1, &strategy, &count, nullptr, status);
    reader->readSamplesMbcs(1, 1, &strategy, &count, nullptr, status);
    reader->readRawSamples(1, raw, &count, nullptr, status);
    EXPECT_EQ(reader->getChannelCount(1, status), 0u);
    EXPECT_EQ(reader->getMaximumScaledDataWidth(1, 2, status), 0u);
    EXPECT_EQ(reader->getRawSampleSizeInBits(status), 0u);
    EXPECT_EQ(nQXVUNA100::MAPICalculateNumberOfSamplesToRead(task, status), 0);
    EXPECT_EQ(count, 99u);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(raw[0], 1);
    EXPECT_TRUE(strategy.blocks.empty());
    EXPECT_EQ(status._code, -1);
    EXPECT_EQ(nQXZRTFUControl::callCount("iTaskReader::readSamples"), 1u) << "logged, not done";
    // A warning does not stop a read.
    status._code = 5;
    reader->readSamples(1, 1, &strategy, &count, nullptr, status);
    EXPECT_EQ(count, 1u);
    // Sample 0, so the refused reads did not move the task forward either.
    EXPECT_EQ(value, samples::analogInputValue(0, 0, -10, 10));
}

TEST_F(SimulatedReads, ReadsWaitOnTheClockAndTimeOutWithWhatWasAcquired)
{
    voltageInputs(u"Dev1/ai0", -10, 10);
    setReadTimeout(0.25);
    timed(QXZRTFU_ACQUISITION_CONTINUOUS, 1000, 1000);
    std::vector<double> data(1000);
    tTestStrategy<double> strategy(iScaler::kScaledF64, tLayout::interleaved);
    strategy.data = data.data();
    uint64_t count = 0;
    // A timed task has to be started before it can be read, while an on-demand one can be read at
    // once.
    EXPECT_EQ(read(strategy, 10, count), kErrorTaskNotRunning) << "not started";
    EXPECT_EQ(count, 0u);
    start();
    // The clock that never sleeps moves as far as the read needs.
    ASSERT_EQ(read(strategy, 100, count), 0);
    EXPECT_EQ(count, 100u);
    // 100 samples at 1000 a second are due after 0.1 seconds. The read itself moved the clock
    // there, so the test takes no real time.
    EXPECT_DOUBLE_EQ(nQXZRTFUControl::taskClockSeconds(u"t"), 0.1);
    // One that needs more than its timeout moves by the timeout and delivers what was due.
    EXPECT_EQ(read(strategy, 1000, count), nQXZRTFU::kErrorReadTimeout);
    EXPECT_EQ(count, 250u);
    // The 250 samples that fall within the timeout follow the first 100, so the last one is sample
    // 349. The error does not hold them back.
    EXPECT_EQ(data[249], samples::analogInputValue(0, 349, -10, 10));
    // All available: what the clock produced and no read took.
    ASSERT_TRUE(nQXZRTFUControl::advanceTask(u"t", 30));
    tStatus2 status;
    EXPECT_EQ(nQXVUNA100::MAPICalculateNumberOfSamplesToRead(task, status), 30);
    // A reader too slow for the buffer gets the overwrite error, not skipped samples.
    ASSERT_TRUE(nQXZRTFUControl::advanceTask(u"t", 1200));
    // Set to 5 so that the 0 below is seen to be written: an overwritten read reports that it
    // delivered nothing, where a refused argument leaves the count as it was.
    count = 5;
    EXPECT_EQ(read(strategy, 10, count), nQXZRTFU::kErrorSamplesOverwritten);
    EXPECT_EQ(count, 0u);
}

TEST_F(SimulatedReads, AContinuousReadIsOverwrittenAtTheBufferPlusOnethSampleDueNotBefore)
{
    // Small, so that both sides of the edge are easy to reach. A task may have exactly 100 samples
    // waiting, and the 101st costs it the oldest.
    constexpr uint64_t kBuffer = 100;
    const struct
    {
        double rate;         // asked for 3000, the timebase gives a rate that is not whole
        uint64_t readFirst;  // samples read before the buffer fills
        uint64_t unread;     // samples due and not read when the next read comes
        int32_t code;
    } cases[] = {
        {1000, 0, kBuffer, 0},
        {1000, 0, kBuffer + 1, nQXZRTFU::kErrorSamplesOverwritten},
        {1000, 30, kBuffer, 0},
        {1000, 30, kBuffer + 1, nQXZRTFU::kErrorSamplesOverwritten},
        {3000, 30, kBuffer, 0},
        {3000, 30, kBuffer + 1, nQXZRTFU::kErrorSamplesOverwritten},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.rate) + " " + std::to_string(c.readFirst) + " " +
                     std::to_string(c.unread));
        SetUp();
        voltageInputs(u"Dev1/ai0", -10, 10);
        timed(QXZRTFU_ACQUISITION_CONTINUOUS, c.rate, 1000);
        nQXZRTFUControl::tDeviceDataSettings settings;
        settings.continuousBufferSamples = kBuffer;
        nQXZRTFUControl::setDeviceDataSettings(settings);
        start();
        std::vector<double> data(kBuffer + 1);
        uint64_t count = 0;
        // Reading 30 samples first moves the oldest unread one to sample 30, so the edge is tested
        // away from the start as well. The buffer then holds samples 30 to 129, and one more
        // overwrites sample 30.
        if (c.readFirst != 0)
        {
            tTestStrategy<double> first(iScaler::kScaledF64, tLayout::interleaved);
            first.data = data.data();
            ASSERT_EQ(read(first, int64_t(c.readFirst), count), 0);
        }
        // The first read left the clock where its last sample was due, so after this step exactly
        // `unread` samples are waiting.
        ASSERT_TRUE(nQXZRTFUControl::advanceTask(u"t", c.unread));
        tTestStrategy<double> strategy(iScaler::kScaledF64, tLayout::interleaved);
        strategy.data = data.data();
        // 77 is neither of the expected counts, so the read has to write 10 or 0.
        count = 77;
        EXPECT_EQ(read(strategy, 10, count), c.code);
        EXPECT_EQ(count, c.code == 0 ? 10u : 0u);
        if (c.code == 0)
        {
            // With the buffer exactly full, the oldest unread sample is still there and is the
            // first one delivered.
            EXPECT_EQ(data[0], samples::analogInputValue(0, c.readFirst, -10, 10));
        }
    }
}

TEST_F(SimulatedReads, FiniteAndOnDemandReadsCountFromTheStart)
{
    voltageInputs(u"Dev1/ai1", -1, 1);
    std::vector<double> data(300);
    tTestStrategy<double> strategy(iScaler::kScaledF64, tLayout::interleaved);
    strategy.data = data.data();
    uint64_t count = 0;
    tStatus2 status;
    // An on-demand task has no samples waiting, so asking for what is available gives one sample.
    EXPECT_EQ(nQXVUNA100::MAPICalculateNumberOfSamplesToRead(task, status), 1) << "on demand";
    ASSERT_EQ(read(strategy, 3, count), 0);
    EXPECT_EQ(data[2], samples::analogInputValue(1, 2, -1, 1));
    timed(QXZRTFU_ACQUISITION_FINITE, 1000, 250);
    EXPECT_EQ(nQXVUNA100::MAPICalculateNumberOfSamplesToRead(task, status), 0) << "not running";
    start();
    ASSERT_EQ(read(strategy, 200, count), 0);
    // The three samples read on demand do not count: the started run begins again at sample 0.
    EXPECT_EQ(data[0], samples::analogInputValue(1, 0, -1, 1)) << "a start begins at 0";
    EXPECT_EQ(read(strategy, 100, count), nQXZRTFU::kErrorReadPastEnd);
    // 200 of the 250 samples are taken, so 50 are left for a read of 100. They are delivered along
    // with the error, and the last is sample 249.
    EXPECT_EQ(count, 50u);
    EXPECT_EQ(data[49], samples::analogInputValue(1, 249, -1, 1));
    EXPECT_EQ(codeOf(status), 0);
}

TEST_F(SimulatedReads, RefusalsMoveNothingAndLeaveTheCount)
{
    voltageInputs(u"Dev1/ai0:2", -10, 10);
    // The task has three channels. Two or four in the strategy are a mismatch, but one channel
    // with one sample is the scalar form and has its own error.
    struct
    {
        uint32_t channelCount;
        int64_t samples;
        int32_t format;
        int32_t code;
    } cases[] = {
        {2, 10, iScaler::kScaledF64, nQXZRTFU::kErrorChannelCountMismatch},
        {4, 10, iScaler::kScaledF64, nQXZRTFU::kErrorChannelCountMismatch},
        {1, 1, iScaler::kScaledF64, nQXZRTFU::kErrorScalarOnSeveralChannels},
        {3, 10, iScaler::kLineU8, nQXZRTFU::kErrorFormatNotSupported},
        {3, -1, iScaler::kScaledF64, nQXZRTFU::kErrorInvalidTransferArgument},
    };
    for (const auto& c : cases)
    {
        // Room for more than the 3 * 10 values of the largest case, filled with 0.5, so that a
        // refused read that wrote something would show.
        std::vector<double> data(40, 0.5);
        tTestStrategy<double> strategy(c.format, tLayout::interleaved);
        strategy.data = data.data();
        strategy.channelCount = c.channelCount;
        uint64_t count = 77;
        EXPECT_EQ(read(strategy, c.samples, count), c.code) << c.channelCount;
        EXPECT_EQ(count, 77u);
        EXPECT_TRUE(strategy.blocks.empty());
        EXPECT_EQ(data, std::vector<double>(40, 0.5));
    }
    tStatus2 status;
    uint64_t count = 0;
    // The strategy is null here: an unknown kind has to be refused before the strategy is touched.
    task->reader()->readSamples(9, 1, nullptr, &count, nullptr, status);
    EXPECT_EQ(codeOf(status), nQXZRTFU::kErrorUnknownTransferKind);

    SetUp();
    lineInputs(u"Dev1/port0/line0:1");
    // A scalar read has room for one byte, but the channel has two lines. The read must be
    // refused, as a second byte would land past this one.
    uint8_t byte = 0xEE;
    tTestStrategy<uint8_t> line(iScaler::kLineU8, tLayout::interleaved);
    line.data = &byte;
    line.channelCount = 1;
    line.lineCount = 1;
    EXPECT_EQ(read(line, 1, count), nQXZRTFU::kErrorScalarOnSeveralLines);
    EXPECT_EQ(byte, 0xEE);
    // The strategy's fields are recorded even though the read was refused.
    const nQXZRTFUControl::tStrategyFields fields = nQXZRTFUControl::lastStrategyFields();
    EXPECT_EQ(fields.format, iScaler::kLineU8);
    EXPECT_EQ(fields.channelCount, 1u);
    EXPECT_EQ(fields.lineCount, 1u);
    EXPECT_FALSE(fields.hasLineMask);
}

TEST_F(SimulatedReads, OnTheWallClockAReadWaitsUntilItsSamplesAreDue)
{
    // From here on, waiting takes real time, so the timeout and the sample counts are kept small.
    nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::wallClock);
    voltageInputs(u"Dev1/ai0", -10, 10);
    // 10 samples at 1000 a second need 10 ms, which fits in 20 ms; the 1000 of the second read
    // would need a whole second and cannot.
    setReadTimeout(0.02);
    timed(QXZRTFU_ACQUISITION_CONTINUOUS, 1000, 1000);
    start();
    std::vector<double> data(1000);
    tTestStrategy<double> strategy(iScaler::kScaledF64, tLayout::interleaved);
    strategy.data = data.data();
    uint64_t count = 0;
    ASSERT_EQ(read(strategy, 10, count), 0);
    EXPECT_EQ(count, 10u);
    EXPECT_GE(nQXZRTFUControl::taskClockSeconds(u"t"), 0.01) << "not before the tenth sample";
    EXPECT_EQ(read(strategy, 1000, count), nQXZRTFU::kErrorReadTimeout);
    // No exact count, as on a real clock it depends on how long the steps took.
    EXPECT_LT(count, 1000u);
    // The second read goes on at sample 10 and delivers what was due, although it timed out.
    EXPECT_EQ(data[0], samples::analogInputValue(0, 10, -10, 10));
}

TEST_F(SimulatedReads, RawReadsPackCodesInChannelOrderAtTheDevicesBits)
{
    voltageInputs(u"Dev1/ai0,Dev1/ai3", -10, 10);
    nQXVUNA100::iTaskReader* reader = task->reader();
    for (uint32_t bits : {16u, 12u})
    {
        nQXZRTFUControl::tDeviceDataSettings settings;
        settings.rawBitsPerCode = bits;
        nQXZRTFUControl::setDeviceDataSettings(settings);
        tStatus2 status;
        ASSERT_EQ(reader->getRawSampleSizeInBits(status), 2 * bits);
        // Both rounds use the same task without a new start, so the second begins after the 3
        // samples of the first.
        const uint64_t first = bits == 16 ? 0 : 3;
        std::vector<uint8_t> bytes(20, 0xCC);
        uint64_t count = 0;
        reader->readRawSamples(3, bytes.data(), &count, nullptr, status);
        ASSERT_EQ(codeOf(status), 0);
        ASSERT_EQ(count, 3u);
        // The bits rounded up to whole bytes: 3 samples of 2 channels take 12 bytes at 16 bits and
        // 9 at 12 bits. The bytes after that must stay 0xCC.
        const std::size_t used = (3 * 2 * bits + 7) / 8;
        for (std::size_t b = used; b < bytes.size(); ++b) ASSERT_EQ(bytes[b], 0xCC) << b;
        for (uint32_t c = 0; c < 6; ++c)
        {
            uint32_t code = 0;
            for (uint32_t bit = 0; bit < bits; ++bit)
            {
                // Codes lie end to end, lowest bit first, without padding between them. At 12
                // bits, code 1 takes bits 12 to 23: the upper half of byte 1 and the whole of byte
                // 2.
                const uint32_t at = c * bits + bit;
                code |= uint32_t(bytes[at / 8] >> (at % 8) & 1) << bit;
            }
            // Code c belongs to sample c / 2 and channel c % 2, which is ai0 or ai3.
            const uint16_t expected = uint16_t(samples::analogInputCode(c % 2 ? 3 : 0, first + c / 2));
            // With 12 bits, the low 12 bits of the 16-bit code are kept, so the highest four are
            // lost and not the lowest.
            ASSERT_EQ(code, expected & ((1u << bits) - 1)) << bits << " " << c;
        }
    }
}

// A sink that writes down what it was given, as text.
template <class Interface>
struct tRecordingSink final : Interface
{
    void* dynamicCast(const nQXKEL100::tClassID&) const override { return nullptr; }
    void* dynamicCast(const nQXKEL100::tClassID&) override { return nullptr; }
    void setT0(uint32_t c, const tKQTimeAbsolute& t, tStatus2&) override
    {
        // Seconds come before the fraction in the text, the other way round from the braces with
        // which the test fills a time.
        seen.push_back(std::to_string(c) + " t0 " + std::to_string(t.seconds) + " " + std::to_string(t.fractionalSeconds));
    }
    void setDt(uint32_t c, const tKQTimeAbsolute& t, tStatus2&) override
    {
        seen.push_back(std::to_string(c) + " dt " + std::to_string(t.seconds) + " " + std::to_string(t.fractionalSeconds));
    }
    void setCustomAttributeString(uint32_t c, const char* name, const char* value, tStatus2&) override
    {
        seen.push_back(std::to_string(c) + " " + name + "=" + value);
    }
    void setCustomAttributeF64(uint32_t c, const char* name, const double& value, tStatus2&) override
    {
        // std::to_string gives a double six decimals, so 2.5 is expected as 2.500000. The marks ?
        // and # tell a bool and an integer from the other values.
        seen.push_back(std::to_string(c) + " " + name + "=" + std::to_string(value));
    }
    void setCustomAttributeBool(uint32_t c, const char* name, uint32_t value, tStatus2&) override
    {
        seen.push_back(std::to_string(c) + " " + name + "?" + std::to_string(value));
    }
    void setCustomAttributeI32(uint32_t c, const char* name, int32_t value, tStatus2&) override
    {
        seen.push_back(std::to_string(c) + " " + name + "#" + std::to_string(value));
    }
    // Entries are in the order of the calls, so comparing the whole vector also checks the order
    // of delivery.
    std::vector<std::string> seen;
};
}

#include "win32/codePageControl.h"

namespace
{
TEST_F(SimulatedReads, SinksGetEachChannelsAttributesInTheirEncoding)
{
    voltageInputs(u"Dev1/ai0:1", -10, 10);
    timed(QXZRTFU_ACQUISITION_FINITE, 4, 100);
    // In code page 1252 the accented letter is the single byte E9, in UTF-8 the two bytes C3 A9,
    // so the two sinks must see different bytes.
    nWIN32Control::setActiveCodePage(1252);
    nQXZRTFUControl::tStreamAttributes given;
    // The braces give the fraction first: {5, 6} is 6 seconds and a fraction of 5, and is expected
    // as "6 5".
    given.t0 = {5, 6};
    given.dt = {7, 0};
    given.custom = {{"Temp\xC3\xA9rature", std::string("h\xC3\xA9")}, {"gain", 2.5},
                    {"on", true}, {"n", int32_t(-3)}};
    // Given to channel 1 alone, so channel 0 shows what the reader makes up by itself.
    ASSERT_TRUE(nQXZRTFUControl::setStreamAttributes(u"t", 1, given));
    start();
    std::vector<double> data(4);
    tTestStrategy<double> strategy(iScaler::kScaledF64, tLayout::interleaved);
    strategy.data = data.data();
    tRecordingSink<nQXROSK200::iMultiChannelStreamAttributesUtf8> utf8;
    tRecordingSink<nQXROSK200::iMultiChannelStreamAttributes2> multibyte;
    uint64_t count = 0;
    tStatus2 status;
    // Two samples of two channels, which fill the four values. The fraction counts in 1 / 2^64
    // seconds: at 4 Hz dt is a quarter, 2^62, and the second read starts two samples later, at a
    // half, 2^63.
    task->reader()->readSamples(1, 2, &strategy, &count, &utf8, status);
    task->reader()->readSamplesMbcs(1, 2, &strategy, &count, &multibyte, status);
    ASSERT_EQ(codeOf(status), 0);
    // Channel 0 has the epoch plus its first sample at 4 Hz; channel 1 what the control gave.
    std::vector<std::string> expected = {"0 t0 3849638400 0", "0 dt 0 4611686018427387904",
                                         "1 t0 6 5", "1 dt 0 7", "1 Temp\xC3\xA9rature=h\xC3\xA9",
                                         "1 gain=2.500000", "1 on?1", "1 n#-3"};
    EXPECT_EQ(utf8.seen, expected);
    expected[0] = "0 t0 3849638400 9223372036854775808";  // two samples on
    // Both the name and the value are converted, not just the value.
    expected[4] = "1 Temp\xE9rature=h\xE9";
    EXPECT_EQ(multibyte.seen, expected);
    multibyte.seen.clear();
    // Delivers the attributes without reading samples. Just their number is compared with that of
    // a read.
    task->reader()->deliverStreamAttributesMbcs(1, &multibyte, status);
    EXPECT_EQ(multibyte.seen.size(), expected.size());
    // Goes back to UTF-8 (65001), so that code running after this test does not meet code page
    // 1252.
    nWIN32Control::setActiveCodePage(65001);
}
}
