// The six scaling strategies over the nine sample types: where each channel's samples lie in
// every layout, the width rule of the per-line formats, a null framework buffer, the
// compaction after a short read, identifier indirection, and the refusal of a per-channel
// pointer vector shorter than the channels.
#include "dataTransfer/recordingScaler.h"
#include "qxdrav/scalingStrategies.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <ostream>
#include <string>
#include <type_traits>

namespace qxtest
{
std::ostream& operator<<(std::ostream& out, const ScaleCall& call)
{
    return out << "{scaler " << call.scaler << " at " << call.position << " stride " << call.stride
               << " A " << call.valueA << " B " << call.valueB << " zero " << call.zero
               << " buffer " << call.frameworkBuffer << " format " << call.format << "}";
}
}

namespace
{
using namespace nQXDRAV100;
using qxtest::ScaleCall;
using qxtest::ScalerBench;

constexpr uint64_t kSamples = 10;            // S: samples per channel the buffer holds
constexpr std::size_t kChannelSpan = 1024;   // distance of the per-channel arrays in `memory`
constexpr uint64_t kValueA = 0xA1;
constexpr uint64_t kValueB = 0xB2;
constexpr uint32_t kUnusedWidth = 99;  // what the scalers answer where T's width must rule

enum class Layout { interleaved, noninterleaved, arrayPerChannel };

const char* nameOf(Layout layout)
{
    return layout == Layout::interleaved ? "interleaved"
           : layout == Layout::noninterleaved ? "non-interleaved" : "array per channel";
}

template <class Field>
struct PerChannelField : std::false_type
{
};
template <class Element>
struct PerChannelField<const nQXZRTS100::vector<Element*>*> : std::true_type
{
    using tElement = Element;
};

// Gives the strategy its data as a read or write function does (the block at `memory`, or one
// array per channel at memory + i * kChannelSpan), attaches the framework's vectors and
// transfers one block.
template <class Strategy>
void scaleOnce(Strategy& strategy, ScalerBench& bench, std::size_t channels, unsigned char* memory,
               uint64_t firstSample, void* frameworkBuffer)
{
    using tField = decltype(strategy.data);
    if constexpr (PerChannelField<tField>::value)
    {
        using tElement = typename PerChannelField<tField>::tElement;
        nQXZRTS100::vector<tElement*> perChannel;
        for (std::size_t i = 0; i < channels; ++i)
            perChannel.push_back(reinterpret_cast<tElement*>(memory + i * kChannelSpan));
        strategy.data = &perChannel;
        bench.attach(strategy);
        strategy.scale(kSamples, firstSample, frameworkBuffer, kValueA, kValueB, bench.status);
        strategy.data = nullptr;
    }
    else
    {
        strategy.data = reinterpret_cast<tField>(memory);
        bench.attach(strategy);
        strategy.scale(kSamples, firstSample, frameworkBuffer, kValueA, kValueB, bench.status);
    }
}

// The calls the layout's geometry gives: `widths` holds the width each channel position is
// laid out with.
std::vector<ScaleCall> expectedCalls(Layout layout, const std::vector<uint32_t>& ids,
                                     const std::vector<uint32_t>& widths, unsigned char* memory,
                                     uint64_t firstSample, void* frameworkBuffer, int32_t format)
{
    const uint64_t n = ids.size();
    std::vector<ScaleCall> calls;
    for (uint64_t i = 0; i < n; ++i)
    {
        const uint64_t w = widths[i];
        uint64_t offset = 0;
        uint32_t stride = static_cast<uint32_t>(w);
        if (layout == Layout::interleaved)
        {
            offset = n * w * firstSample + i * w;
            stride = static_cast<uint32_t>(n * w);
        }
        else if (layout == Layout::noninterleaved)
            offset = w * firstSample + i * w * kSamples;
        else
            offset = i * kChannelSpan + w * firstSample;
        calls.push_back({static_cast<int>(ids[i]), memory + offset, stride, kValueA, kValueB, 0,
                         frameworkBuffer, format});
    }
    return calls;
}

std::vector<uint32_t> identity(std::size_t n)
{
    std::vector<uint32_t> ids(n);
    std::iota(ids.begin(), ids.end(), 0u);
    return ids;
}

// Input and output strategies of one layout over T, for 0, 1 and 3 channels and a block at
// sample 0 and at sample 5: every channel's place and stride from T's width alone, the same in
// both directions.
template <class T, template <class> class Input, template <class> class Output>
void checkGeometry(Layout layout)
{
    constexpr int32_t kFormat = 2;
    char frameworkSide[16];
    for (std::size_t n : {0u, 1u, 3u})
        for (uint64_t first : {0u, 5u})
        {
            SCOPED_TRACE(std::string(nameOf(layout)) + ", width " + std::to_string(sizeof(T)) +
                         ", " + std::to_string(n) + " channels, first sample " +
                         std::to_string(first));
            std::vector<unsigned char> memory(3 * kChannelSpan);
            const std::vector<uint32_t> ids = identity(n);
            ScalerBench reads(std::vector<uint32_t>(n, kUnusedWidth), ids);
            Input<T> input(kFormat);
            scaleOnce(input, reads, n, memory.data(), first, frameworkSide);
            ScalerBench writes(std::vector<uint32_t>(n, kUnusedWidth), ids);
            Output<T> output(kFormat);
            scaleOnce(output, writes, n, memory.data(), first, frameworkSide);

            EXPECT_EQ(reads.log.calls,
                      expectedCalls(layout, ids, std::vector<uint32_t>(n, sizeof(T)),
                                    memory.data(), first, frameworkSide, kFormat));
            EXPECT_EQ(writes.log.calls, reads.log.calls);
            EXPECT_EQ(reads.log.widthQueries + writes.log.widthQueries, 0);
        }
}

template <class T>
void checkEveryLayout()
{
    checkGeometry<T, tInterleavedInputScalingStrategy, tInterleavedOutputScalingStrategy>(
        Layout::interleaved);
    checkGeometry<T, tNoninterleavedInputScalingStrategy, tNoninterleavedOutputScalingStrategy>(
        Layout::noninterleaved);
    checkGeometry<T, tArrayPerChannelInputScalingStrategy, tArrayPerChannelOutputScalingStrategy>(
        Layout::arrayPerChannel);
}

TEST(ScalingStrategyGeometry, EveryLayoutPlacesEachChannelByTheWidthOfItsType)
{
    checkEveryLayout<unsigned char>();
    checkEveryLayout<int16_t>();
    checkEveryLayout<uint16_t>();
    checkEveryLayout<int32_t>();
    checkEveryLayout<uint32_t>();
    checkEveryLayout<double>();
    checkEveryLayout<tTicksU32>();
    checkEveryLayout<tCounterHighAndLowTimesF64>();
    checkEveryLayout<tCounterDutyCycleAndFrequencyF64>();
}

// Runs every strategy over unsigned char once for each first sample in `firsts` and gives the
// log of each layout, input direction.
struct LayoutRun
{
    Layout layout;
    std::vector<ScaleCall> calls;
    int widthQueries;
    int32_t code;
};

template <template <class> class Strategy>
LayoutRun runLayout(Layout layout, const std::vector<uint32_t>& widths,
                    const std::vector<uint32_t>& ids, unsigned char* memory, int32_t format,
                    std::initializer_list<uint64_t> firsts, void* frameworkBuffer)
{
    ScalerBench bench(widths, ids);
    for (uint64_t first : firsts)
    {
        Strategy<unsigned char> strategy(format);
        scaleOnce(strategy, bench, ids.size(), memory, first, frameworkBuffer);
    }
    return {layout, bench.log.calls, bench.log.widthQueries, bench.status._code};
}

std::vector<LayoutRun> runInputLayouts(const std::vector<uint32_t>& widths,
                                       const std::vector<uint32_t>& ids, unsigned char* memory,
                                       int32_t format, std::initializer_list<uint64_t> firsts,
                                       void* frameworkBuffer)
{
    return {runLayout<tInterleavedInputScalingStrategy>(Layout::interleaved, widths, ids, memory,
                                                        format, firsts, frameworkBuffer),
            runLayout<tNoninterleavedInputScalingStrategy>(Layout::noninterleaved, widths, ids,
                                                           memory, format, firsts,
                                                           frameworkBuffer),
            runLayout<tArrayPerChannelInputScalingStrategy>(Layout::arrayPerChannel, widths, ids,
                                                            memory, format, firsts,
                                                            frameworkBuffer)};
}

TEST(ScalingStrategyWidths, PerLineFormatsGiveBlockLayoutsTheWidestChannelAndArraysTheirOwn)
{
    // Channels of 3 and 5 lines. Per-line formats (17, 18) take widths from the framework: the
    // widest for both channels in the block layouts, asked once per block, each channel's own
    // for arrays. Format -1 is below 16 as a signed number: T's width, nothing asked.
    struct Case
    {
        int32_t format;
        std::vector<uint32_t> blockWidths;  // interleaved and non-interleaved
        std::vector<uint32_t> arrayWidths;
        int queriesPerBlock;
    };
    const Case cases[] = {{17, {5, 5}, {3, 5}, 2}, {18, {5, 5}, {3, 5}, 2}, {-1, {1, 1}, {1, 1}, 0}};
    char frameworkSide[16];
    for (const Case& c : cases)
    {
        std::vector<unsigned char> memory(3 * kChannelSpan);
        const std::vector<uint32_t> ids{0, 1};
        for (const LayoutRun& run :
             runInputLayouts({3, 5}, ids, memory.data(), c.format, {0, 5}, frameworkSide))
        {
            SCOPED_TRACE(std::string(nameOf(run.layout)) + ", format " + std::to_string(c.format));
            const std::vector<uint32_t>& widths =
                run.layout == Layout::arrayPerChannel ? c.arrayWidths : c.blockWidths;
            std::vector<ScaleCall> expected =
                expectedCalls(run.layout, ids, widths, memory.data(), 0, frameworkSide, c.format);
            for (const ScaleCall& call : expectedCalls(run.layout, ids, widths, memory.data(), 5,
                                                       frameworkSide, c.format))
                expected.push_back(call);
            EXPECT_EQ(run.calls, expected);
            EXPECT_EQ(run.widthQueries, 2 * c.queriesPerBlock);
        }
    }
}

TEST(ScalingStrategyWidths, NoChannelsCallNoScaler)
{
    char frameworkSide[16];
    std::vector<unsigned char> memory(kChannelSpan);
    for (int32_t format : {2, 17})
        for (const LayoutRun& run :
             runInputLayouts({3, 5}, {}, memory.data(), format, {5}, frameworkSide))
        {
            EXPECT_TRUE(run.calls.empty()) << nameOf(run.layout);
            EXPECT_EQ(run.code, 0);
        }
}

TEST(ScalingStrategyBuffers, ANullFrameworkBufferStopsOnlyTheArrayLayout)
{
    std::vector<unsigned char> memory(3 * kChannelSpan);
    const std::vector<uint32_t> ids{0, 1, 2};
    for (int32_t format : {3, 17})
        for (const LayoutRun& run :
             runInputLayouts({1, 1, 1}, ids, memory.data(), format, {0}, nullptr))
        {
            SCOPED_TRACE(std::string(nameOf(run.layout)) + ", format " + std::to_string(format));
            if (run.layout == Layout::arrayPerChannel)
            {
                EXPECT_TRUE(run.calls.empty());
                EXPECT_EQ(run.widthQueries, 0);
            }
            else
                EXPECT_EQ(run.calls, expectedCalls(run.layout, ids, {1, 1, 1}, memory.data(), 0,
                                                   nullptr, format));
        }
}

TEST(ScalingStrategyIdentifiers, EachPositionCallsTheScalerItsIdentifierNamesEvenAfterAnError)
{
    // Identifiers {2, 0}: scaler 2 serves position 0 and reports an error; scaler 0 is still
    // called for position 1, and the error stays.
    char frameworkSide[16];
    std::vector<unsigned char> memory(3 * kChannelSpan);
    const std::vector<uint32_t> ids{2, 0};
    const auto run = [&](auto layoutTag, Layout layout) {
        using tStrategy = typename decltype(layoutTag)::type;
        ScalerBench bench({1, 1, 1}, ids);
        bench.scaler(2).scaleCode = -300;
        tStrategy strategy(3);
        scaleOnce(strategy, bench, ids.size(), memory.data(), 5, frameworkSide);
        EXPECT_EQ(bench.log.calls,
                  expectedCalls(layout, ids, {1, 1}, memory.data(), 5, frameworkSide, 3))
            << nameOf(layout);
        EXPECT_EQ(bench.status._code, -300);
    };
    run(std::common_type<tInterleavedInputScalingStrategy<unsigned char>>{}, Layout::interleaved);
    run(std::common_type<tNoninterleavedOutputScalingStrategy<unsigned char>>{},
        Layout::noninterleaved);
    run(std::common_type<tArrayPerChannelInputScalingStrategy<unsigned char>>{},
        Layout::arrayPerChannel);
}

// Samples of channel k, index j: k * 100 + j, laid out non-interleaved in blocks of S.
std::vector<int16_t> blocks(std::size_t channels, uint64_t samples)
{
    std::vector<int16_t> values(channels * samples);
    for (std::size_t k = 0; k < channels; ++k)
        for (uint64_t j = 0; j < samples; ++j)
            values[k * samples + j] = static_cast<int16_t>(k * 100 + j);
    return values;
}

template <class Strategy>
std::vector<int16_t> endScalingOf(std::size_t channels, uint64_t samples, uint64_t transferred)
{
    std::vector<int16_t> values = blocks(channels, samples);
    ScalerBench bench(std::vector<uint32_t>(channels, 2), identity(channels));
    Strategy strategy(5);
    strategy.data = values.data();
    bench.attach(strategy);
    strategy.endScaling(samples, transferred, bench.status);
    EXPECT_EQ(bench.status._code, 0);
    EXPECT_EQ(bench.log.widthQueries, 0);
    return values;
}

TEST(ScalingStrategyCompaction, AShortReadMovesEachBlockDownWithEverySampleIntact)
{
    // S 10, R 7, three 2-byte channels: channel 1 moves from byte 20 to 14, channel 2 from 40
    // to 28; the first move overlaps its own source.
    const std::vector<int16_t> after =
        endScalingOf<tNoninterleavedInputScalingStrategy<int16_t>>(3, 10, 7);
    for (std::size_t k = 0; k < 3; ++k)
        for (uint64_t j = 0; j < 7; ++j)
            EXPECT_EQ(after[k * 7 + j], static_cast<int16_t>(k * 100 + j)) << k << ", " << j;
}

TEST(ScalingStrategyCompaction, NothingMovesUnlessAReadOfSeveralChannelsFellShort)
{
    struct Case
    {
        const char* what;
        std::size_t channels;
        uint64_t transferred;
    };
    const Case cases[] = {{"nothing read", 3, 0},
                          {"all read", 3, 10},
                          {"more than the buffer", 3, 12},
                          {"one channel", 1, 7}};
    for (const Case& c : cases)
        EXPECT_EQ((endScalingOf<tNoninterleavedInputScalingStrategy<int16_t>>(c.channels, 10,
                                                                             c.transferred)),
                  blocks(c.channels, 10))
            << c.what;
    EXPECT_EQ((endScalingOf<tNoninterleavedOutputScalingStrategy<int16_t>>(3, 10, 7)),
              blocks(3, 10))
        << "a write keeps the host's data where it is";
}

TEST(ScalingStrategyCompaction, PerLineFormatsMoveByTheWidestChannelAndMergeItsQueryByPrecedence)
{
    // Three channels of 3, 5 and 2 lines: blocks of 5 bytes per sample, S 4, R 2. The width
    // query reports -200 on a status of its own, which the caller's takes only when clean.
    for (int32_t callerCode : {0, -7})
    {
        std::vector<unsigned char> memory(3 * 5 * 4);
        for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<unsigned char>(i);
        std::vector<unsigned char> expected = memory;
        for (std::size_t k = 1; k < 3; ++k)
            std::memcpy(expected.data() + k * 10, memory.data() + k * 20, 10);
        ScalerBench bench({3, 5, 2}, {0, 1, 2});
        bench.scaler(1).widthCode = -200;
        if (callerCode != 0) bench.status.setCodeOnly(callerCode);
        tNoninterleavedInputScalingStrategy<unsigned char> strategy(18);
        strategy.data = memory.data();
        bench.attach(strategy);
        strategy.endScaling(4, 2, bench.status);
        EXPECT_EQ(memory, expected) << callerCode;
        EXPECT_EQ(bench.log.widthQueries, 3);
        EXPECT_EQ(bench.status._code, callerCode == 0 ? -200 : callerCode);
    }
}

// A write's per-channel pointers come from the host adapter's channel count, which can be below
// the task's: the array strategies refuse instead of reading past the pointer vector.
template <class Strategy>
void checkShortPointerVector(std::size_t pointers, int32_t format)
{
    using tElement = typename PerChannelField<decltype(Strategy::data)>::tElement;
    std::vector<unsigned char> memory(3 * kChannelSpan);
    nQXZRTS100::vector<tElement*> perChannel;
    for (std::size_t i = 0; i < pointers; ++i)
        perChannel.push_back(reinterpret_cast<tElement*>(memory.data() + i * kChannelSpan));
    ScalerBench bench({1, 1, 1}, {0, 1, 2});
    Strategy strategy(format);
    strategy.data = pointers == 0 ? nullptr : &perChannel;
    bench.attach(strategy);
    char frameworkSide[16];
    strategy.scale(kSamples, 0, frameworkSide, kValueA, kValueB, bench.status);

    EXPECT_TRUE(bench.log.calls.empty());
    EXPECT_EQ(bench.log.widthQueries, 0);
    ASSERT_EQ(bench.status._code, -52005);
    ASSERT_NE(bench.status._implementation, nullptr);
    EXPECT_STREQ(bench.status._implementation->getFile(), "scalingStrategies.h");
    EXPECT_STREQ(bench.status._implementation->getComponent(), "qxzertaQOR");
    EXPECT_GT(bench.status._implementation->getLine(), 0u);
}

TEST(ScalingStrategyRefusals, MoreChannelsThanPerChannelPointersCallNoScaler)
{
    checkShortPointerVector<tArrayPerChannelOutputScalingStrategy<double>>(2, 2);
    checkShortPointerVector<tArrayPerChannelInputScalingStrategy<double>>(2, 2);
    checkShortPointerVector<tArrayPerChannelOutputScalingStrategy<unsigned char>>(2, 18);
    checkShortPointerVector<tArrayPerChannelOutputScalingStrategy<int16_t>>(0, 5);
}
}
