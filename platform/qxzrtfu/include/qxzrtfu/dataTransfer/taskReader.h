// The framework task's reader and writer, as reads and writes reach them. Every operation
// takes the framework status last and does nothing when it already holds an error, leaving any
// count it was to fill unchanged. A read kind and a write kind select which channels a
// transfer covers (the simulated framework documents its kinds in its device engine).
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/attributes/tAttributeBase.h"
#include "qxzrtfu/dataTransfer/scalingStrategy.h"
#include "qxzrtfu/dataTransfer/streamAttributes.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
class QXZRTFU_API iTaskReader
{
public:
    // The read attribute `id`, or null.
    virtual nQXZEB200::iAttribute* getAttribute(uint32_t id, nQXTRAZ100::tStatus2& status) = 0;
    virtual uint32_t getChannelCount(int32_t readKind, nQXTRAZ100::tStatus2& status) = 0;
    // Elements of one sample of `channel` in `format`.
    virtual uint32_t getScaledDataWidth(int32_t readKind, uint32_t channel, int32_t format,
                                        nQXTRAZ100::tStatus2& status) = 0;
    virtual uint32_t getMaximumScaledDataWidth(int32_t readKind, int32_t format,
                                               nQXTRAZ100::tStatus2& status) = 0;
    // Raw codes of every channel in channel order; `reserved` is always null.
    virtual void readRawSamples(int64_t samples, void* buffer, uint64_t* samplesRead,
                                void* reserved, nQXTRAZ100::tStatus2& status) = 0;
    virtual uint32_t getRawSampleSizeInBits(nQXTRAZ100::tStatus2& status) = 0;
    virtual void readSamplesMbcs(int32_t readKind, int64_t samplesPerChannel,
                                 nQXDRAV100::iScalingStrategy* strategy, uint64_t* samplesRead,
                                 nQXROSK200::iMultiChannelStreamAttributes2* sink,
                                 nQXTRAZ100::tStatus2& status) = 0;
    virtual void deliverStreamAttributesMbcs(int32_t readKind,
                                             nQXROSK200::iMultiChannelStreamAttributes2* sink,
                                             nQXTRAZ100::tStatus2& status) = 0;
    virtual void readSamples(int32_t readKind, int64_t samplesPerChannel,
                             nQXDRAV100::iScalingStrategy* strategy, uint64_t* samplesRead,
                             nQXROSK200::iMultiChannelStreamAttributesUtf8* sink,
                             nQXTRAZ100::tStatus2& status) = 0;
    virtual void deliverStreamAttributes(int32_t readKind,
                                         nQXROSK200::iMultiChannelStreamAttributesUtf8* sink,
                                         nQXTRAZ100::tStatus2& status) = 0;

protected:
    ~iTaskReader() = default;
};

class QXZRTFU_API iTaskWriter
{
public:
    // The write attribute `id`, or null.
    virtual nQXZEB200::iAttribute* getAttribute(uint32_t id, nQXTRAZ100::tStatus2& status) = 0;
    virtual uint32_t getRawBytesPerSample(nQXTRAZ100::tStatus2& status) = 0;
    virtual void write(int32_t writeKind, uint64_t samplesPerChannel,
                       nQXDRAV100::iScalingStrategy* strategy, uint64_t* samplesWritten,
                       nQXTRAZ100::tStatus2& status) = 0;
    virtual void writeRaw(uint64_t samples, const void* data, uint64_t* samplesWritten,
                          nQXTRAZ100::tStatus2& status) = 0;

protected:
    ~iTaskWriter() = default;
};
}
