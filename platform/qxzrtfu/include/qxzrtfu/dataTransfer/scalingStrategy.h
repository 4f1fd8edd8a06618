// How the framework moves samples between its blocks and the caller's memory. For every block
// of a transfer the framework calls the strategy's scale, which calls each channel's scaler
// once with where that channel's samples lie in the caller's memory and how far apart they
// are; the scaler converts between the framework's form and the caller's type. The strategy
// converts nothing and owns nothing it points at.
//
// valueA and valueB are the framework's own: the simulated framework passes the samples per
// channel of the block in valueA and the block's first sample index since the start in valueB;
// strategies hand both on unchanged. The zero argument of scaleSamples is always 0.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tVector.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXDRAV100
{
class QXZRTFU_API iScaler
{
public:
    // The framework's scaled-data formats (signed 32-bit). Formats 16 and above carry one
    // byte per digital line, so their width depends on the channel.
    enum tScaledDataFormat : int32_t
    {
        kScaledF64 = 2,
        kPortU8 = 3,
        kPortU32 = 4,
        kBinaryI16 = 5,
        kBinaryI32 = 6,
        kBinaryU32 = 7,
        kCounterDutyCycleAndFrequencyF64 = 8,
        kCounterHighAndLowTimesF64 = 9,
        kCounterHighAndLowTicksU32 = 10,
        kBinaryU16 = 11,
        kPortU16 = 12,
        kLineU8 = 17,
        kDigitalWaveformU8 = 18,
    };

    // Bits of one raw sample of the channel (not used by the strategies).
    virtual uint32_t getRawDataWidth(nQXTRAZ100::tStatus2& status) = 0;
    // Bytes of one sample of the channel in `format`.
    virtual uint32_t getScaledDataWidth(int32_t format, nQXTRAZ100::tStatus2& status) = 0;
    // Converts the block's samples of this channel: an input scaler writes them at position,
    // position + stride, ...; an output scaler reads them from there into frameworkBuffer.
    virtual void scaleSamples(void* position, uint32_t stride, const uint64_t& valueA,
                              const uint64_t& valueB, uint64_t zero, void* frameworkBuffer,
                              int32_t format, nQXTRAZ100::tStatus2& status) = 0;

protected:
    ~iScaler() = default;
};

// One entry of the framework's scaler vector, indexed by channel identifier.
struct tScaler
{
    uint32_t channelID = 0;
    iScaler* scaler = nullptr;  // the channel's scaler
};

class QXZRTFU_API iScalingStrategy
{
public:
    virtual ~iScalingStrategy() = default;
    virtual int32_t getScaledDataFormat(nQXTRAZ100::tStatus2& status) = 0;
    virtual void setChannelIDVtr(const nQXZRTS100::vector<uint32_t>& ids,
                                 nQXTRAZ100::tStatus2& status) = 0;
    virtual void setScalerVtr(const nQXZRTS100::vector<tScaler>& scalers,
                              nQXTRAZ100::tStatus2& status) = 0;
    virtual void scale(uint64_t samplesPerChannelInBuffer, uint64_t firstSample,
                       void* frameworkBuffer, const uint64_t& valueA, const uint64_t& valueB,
                       nQXTRAZ100::tStatus2& status) = 0;
    virtual void endScaling(uint64_t samplesPerChannelInBuffer, uint64_t samplesTransferred,
                            nQXTRAZ100::tStatus2& status) = 0;
    virtual uint32_t setMask(uint32_t count, const unsigned char* mask,
                             nQXTRAZ100::tStatus2& status) = 0;
};

// The framework's base of every strategy. Its fields are public and in this order: the
// library sets the channel count and the line fields, the framework the two vectors.
class QXZRTFU_API tScalingStrategy : public iScalingStrategy
{
public:
    explicit tScalingStrategy(int32_t format) : format(format) {}
    ~tScalingStrategy() override;
    tScalingStrategy(const tScalingStrategy&) = delete;
    tScalingStrategy& operator=(const tScalingStrategy&) = delete;

    int32_t getScaledDataFormat(nQXTRAZ100::tStatus2& status) override;
    void setChannelIDVtr(const nQXZRTS100::vector<uint32_t>& ids,
                         nQXTRAZ100::tStatus2& status) override;
    void setScalerVtr(const nQXZRTS100::vector<tScaler>& scalers,
                      nQXTRAZ100::tStatus2& status) override;
    // Does nothing: only a non-interleaved input strategy moves samples after a transfer.
    void endScaling(uint64_t samplesPerChannelInBuffer, uint64_t samplesTransferred,
                    nQXTRAZ100::tStatus2& status) override;
    // Keeps nothing and returns 0: line masks reach the framework through the lineMask field.
    uint32_t setMask(uint32_t count, const unsigned char* mask,
                     nQXTRAZ100::tStatus2& status) override;

    // The widest sample in `format` over the channels the identifiers select; 0 with none.
    // Asks each channel's scaler with `status`; nothing on an error status.
    uint32_t _getMaximumScaledDataWidth(nQXTRAZ100::tStatus2& status);

    int32_t format;
    uint32_t channelCount = 0;  // channels in the caller's data
    uint32_t lineCount = 0;     // digital line data only
    const nQXZRTS100::vector<uint32_t>* lineMask = nullptr;  // digital line data only
    const nQXZRTS100::vector<tScaler>* scalers = nullptr;    // by channel identifier
    const nQXZRTS100::vector<uint32_t>* channelIDs = nullptr;  // position i: i-th channel
};
}
