// A framework scaler that converts nothing: it records each call (where, how far apart, which
// format and framework buffer) and can report a code from its width query or its conversion.
#pragma once
#include "qxzrtfu/dataTransfer/scalingStrategy.h"
#include "qxzrtfu/tVector.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>
#include <vector>

namespace qxtest
{
struct ScaleCall
{
    int scaler;            // which scaler was called, by its number in the fixture
    const void* position;  // where the block's first sample of the channel lies
    uint32_t stride;
    uint64_t valueA;
    uint64_t valueB;
    uint64_t zero;
    void* frameworkBuffer;
    int32_t format;
};

inline bool operator==(const ScaleCall& a, const ScaleCall& b)
{
    return a.scaler == b.scaler && a.position == b.position && a.stride == b.stride &&
           a.valueA == b.valueA && a.valueB == b.valueB && a.zero == b.zero &&
           a.frameworkBuffer == b.frameworkBuffer && a.format == b.format;
}

// One log for all the scalers of a strategy, so that their order shows.
struct ScalerLog
{
    std::vector<ScaleCall> calls;
    int widthQueries = 0;
};

class RecordingScaler final : public nQXDRAV100::iScaler
{
public:
    RecordingScaler(int number, uint32_t width, ScalerLog& log)
        : number_(number), width_(width), log_(log)
    {
    }
    virtual ~RecordingScaler() = default;

    int32_t widthCode = 0;  // reported by getScaledDataWidth when not 0
    int32_t scaleCode = 0;  // reported by scaleSamples when not 0

    uint32_t getRawDataWidth(nQXTRAZ100::tStatus2&) override { return 16; }
    uint32_t getScaledDataWidth(int32_t, nQXTRAZ100::tStatus2& status) override
    {
        ++log_.widthQueries;
        if (widthCode != 0 && status._code == 0) status.setCodeOnly(widthCode);
        return width_;
    }
    void scaleSamples(void* position, uint32_t stride, const uint64_t& valueA,
                      const uint64_t& valueB, uint64_t zero, void* frameworkBuffer, int32_t format,
                      nQXTRAZ100::tStatus2& status) override
    {
        log_.calls.push_back(
            {number_, position, stride, valueA, valueB, zero, frameworkBuffer, format});
        if (scaleCode != 0 && status._code == 0) status.setCodeOnly(scaleCode);
    }

private:
    int number_;
    uint32_t width_;
    ScalerLog& log_;
};

// The framework's side of a transfer: scalers of the given widths, indexed by identifier, and
// the identifiers of the caller's channels in order.
class ScalerBench
{
public:
    ScalerBench(const std::vector<uint32_t>& widths, const std::vector<uint32_t>& ids)
    {
        scalers_.reserve(widths.size());
        for (std::size_t i = 0; i < widths.size(); ++i)
            scalers_.emplace_back(static_cast<int>(i), widths[i], log);
        for (std::size_t i = 0; i < widths.size(); ++i)
            table_.push_back(nQXDRAV100::tScaler{static_cast<uint32_t>(i), &scalers_[i]});
        for (uint32_t id : ids) ids_.push_back(id);
    }
    ~ScalerBench() { status.releaseImplementation(); }

    // Hands the vectors to the strategy as the framework does before its first block.
    void attach(nQXDRAV100::tScalingStrategy& strategy)
    {
        nQXTRAZ100::tStatus2 clean;
        strategy.setChannelIDVtr(ids_, clean);
        strategy.setScalerVtr(table_, clean);
    }

    RecordingScaler& scaler(std::size_t i) { return scalers_[i]; }

    ScalerLog log;
    nQXTRAZ100::tStatus2 status;

private:
    std::vector<RecordingScaler> scalers_;
    nQXZRTS100::vector<nQXDRAV100::tScaler> table_;
    nQXZRTS100::vector<uint32_t> ids_;
};
}
