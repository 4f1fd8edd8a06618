// A plain scaling strategy of the tests' own for the simulated reader and writer, in each of
// the three layouts, recording the blocks it was given; a device of lines wider than a line
// mask; and a fixture with a fresh simulation on the clock that never sleeps, channel makers
// and a status helper.
#pragma once
#include "simulatedTaskFixture.h"
#include "sampleClockTiming.h"

#include "qxzrtfu/channelCreation.h"
#include "qxzrtfu/dataTransfer/scalingStrategy.h"
#include "qxzrtfu/dataTransferControl.h"
#include "qxzrtfu/outputDigitalCounterCreation.h"
#include "qxzrtfu/simulationValues.h"

#include <cstring>
#include <utility>
#include <vector>

namespace transferTests
{
enum class tLayout
{
    interleaved,
    noninterleaved,
    arrayPerChannel,
};

struct tBlock
{
    uint64_t samplesInBuffer, firstSample, valueA, valueB;
};

// Lays samples of T in `data` (or the arrays of `perChannel`) as the layout says; the sample
// width of formats 17 and 18 is the framework's widest.
template <class T>
class tTestStrategy final : public nQXDRAV100::tScalingStrategy
{
public:
    tTestStrategy(int32_t format, tLayout layout) : tScalingStrategy(format), layout(layout) {}

    // Lays `channels` channels of S samples of `elements` each over `base`, declaring their
    // count for layouts 0 and 1.
    void over(T* base, uint32_t channels, uint64_t S, uint32_t elements = 1)
    {
        data = base;
        for (uint32_t i = 0; i < channels; ++i) perChannel.push_back(base + i * S * elements);
        if (layout != tLayout::arrayPerChannel) channelCount = channels;
    }

    void scale(uint64_t samplesInBuffer, uint64_t firstSample, void* frameworkBuffer,
               const uint64_t& valueA, const uint64_t& valueB,
               nQXTRAZ100::tStatus2& status) override
    {
        blocks.push_back({samplesInBuffer, firstSample, valueA, valueB});
        const uint64_t w = format < 16 ? sizeof(T) : _getMaximumScaledDataWidth(status);
        const uint64_t n = channelIDs->size();
        for (uint64_t i = 0; i < n; ++i)
        {
            nQXDRAV100::iScaler* scaler = (*scalers)[(*channelIDs)[i]].scaler;
            unsigned char* base = reinterpret_cast<unsigned char*>(data);
            if (layout == tLayout::interleaved)
                scaler->scaleSamples(base + (firstSample * n + i) * w, uint32_t(n * w), valueA,
                                     valueB, 0, frameworkBuffer, format, status);
            else if (layout == tLayout::noninterleaved)
                scaler->scaleSamples(base + (i * samplesInBuffer + firstSample) * w, uint32_t(w),
                                     valueA, valueB, 0, frameworkBuffer, format, status);
            else
            {
                const uint64_t own = format < 16 ? sizeof(T) : scaler->getScaledDataWidth(format, status);
                scaler->scaleSamples(reinterpret_cast<unsigned char*>(perChannel[i]) + firstSample * own,
                                     uint32_t(own), valueA, valueB, 0, frameworkBuffer, format, status);
            }
        }
    }
    void endScaling(uint64_t samplesInBuffer, uint64_t transferred,
                    nQXTRAZ100::tStatus2&) override
    {
        ends.emplace_back(samplesInBuffer, transferred);
    }

    tLayout layout;
    T* data = nullptr;
    std::vector<T*> perChannel;
    std::vector<tBlock> blocks;
    std::vector<std::pair<uint64_t, uint64_t>> ends;
};

// The element of sample j of channel i in a buffer of S samples per channel of n channels,
// `elements` of T a sample.
inline std::size_t at(tLayout layout, std::size_t n, std::size_t S, std::size_t i, std::size_t j,
                      std::size_t elements = 1)
{
    return (layout == tLayout::interleaved ? j * n + i : i * S + j) * elements;
}

// A device of one port of 40 lines, Dev3: a line channel wider than a 32-bit line mask.
inline nQXZRTFUControl::tDeviceDescription wideLineDevice()
{
    nQXZRTFUControl::tDeviceDescription device;
    device.name = u"Dev3";
    device.ports = 1;
    device.linesPerPort = 40;
    device.maxSampleRate = 1e6;
    return device;
}

class SimulatedTransfers : public SimulatedTiming
{
protected:
    // Adds channels through `create(names, status)`.
    template <class Create>
    void add(Create create)
    {
        nQXZRTS100::tStringList names;
        nQXTRAZ100::tStatus2 status;
        create(names, status);
        ASSERT_EQ(codeOf(status), 0);
    }
    void voltageInputs(const char16_t* physical, double min, double max)
    {
        add([&](nQXZRTS100::tStringList& names, nQXTRAZ100::tStatus2& status) {
            nQXVUNA100::MAPICreateAIVoltageChan(task, nQXZRTS100::tString(physical), {},
                                                nQXZRTA100::tTerminalConfiguration(10083), min,
                                                max, nQXZRTA100::tVoltageUnits(10348), {}, names,
                                                status);
        });
    }
    void voltageOutputs(const char16_t* physical, double min, double max)
    {
        add([&](nQXZRTS100::tStringList& names, nQXTRAZ100::tStatus2& status) {
            nQXVUNA100::MAPICreateAOVoltageChan(task, nQXZRTS100::tString(physical), {},
                                                nQXZRTA100::tTerminalConfiguration(10083), min,
                                                max, nQXZRTA100::tVoltageUnits(10348), {}, names,
                                                status);
        });
    }
    void lineInputs(const char16_t* lines)
    {
        add([&](nQXZRTS100::tStringList& names, nQXTRAZ100::tStatus2& status) {
            nQXVUNA100::MAPICreateDILineChan(task, nQXZRTS100::tString(lines), {}, names, status);
        });
    }
    void lineOutputs(const char16_t* lines)
    {
        add([&](nQXZRTS100::tStringList& names, nQXTRAZ100::tStatus2& status) {
            nQXVUNA100::MAPICreateDOLineChan(task, nQXZRTS100::tString(lines), {}, names, status);
        });
    }
    void portInputs(const char16_t* ports)
    {
        add([&](nQXZRTS100::tStringList& names, nQXTRAZ100::tStatus2& status) {
            nQXVUNA100::MAPICreateDIPortChan(task, nQXZRTS100::tString(ports), {}, names, status);
        });
    }
    void edgeCounters(const char16_t* counters)
    {
        add([&](nQXZRTS100::tStringList& names, nQXTRAZ100::tStatus2& status) {
            nQXVUNA100::MAPICreateCICountEdgesChan(task, nQXZRTS100::tString(counters), {},
                                                   nQXZRTA100::tEdge(QXZRTFU_EDGE_RISING), 0,
                                                   nQXZRTA100::tCountDirection(0), names,
                                                   status);
        });
    }
    void timed(int32_t acquisition, double rate, uint64_t samples)
    {
        ASSERT_EQ(simulationTiming::configureSampleClock(task, acquisition, rate, samples), 0);
    }
    // Reads through `strategy`; the code the read left, with the count in *read.
    template <class T>
    int32_t read(tTestStrategy<T>& strategy, int64_t samples, uint64_t& read)
    {
        nQXTRAZ100::tStatus2 status;
        task->reader()->readSamples(1, samples, &strategy, &read, nullptr, status);
        return codeOf(status);
    }
};
}
