// The framework's base of every scaling strategy: keeps the vectors the framework hands it and
// answers the widest sample over the channels they select.
#include "qxzrtfu/dataTransfer/scalingStrategy.h"

namespace nQXDRAV100
{
tScalingStrategy::~tScalingStrategy() = default;

int32_t tScalingStrategy::getScaledDataFormat(nQXTRAZ100::tStatus2&) { return format; }

void tScalingStrategy::setChannelIDVtr(const nQXZRTS100::vector<uint32_t>& ids,
                                       nQXTRAZ100::tStatus2& status)
{
    // Keeps the address, not a copy: the vector must outlive its use here, and later changes to it
    // are seen. A fatal status leaves the previous vector in place.
    if (status.isNotFatal()) channelIDs = &ids;
}

void tScalingStrategy::setScalerVtr(const nQXZRTS100::vector<tScaler>& vector,
                                    nQXTRAZ100::tStatus2& status)
{
    if (status.isNotFatal()) scalers = &vector;
}

void tScalingStrategy::endScaling(uint64_t, uint64_t, nQXTRAZ100::tStatus2&) {}

uint32_t tScalingStrategy::setMask(uint32_t, const unsigned char*, nQXTRAZ100::tStatus2&)
{
    return 0;
}

uint32_t tScalingStrategy::_getMaximumScaledDataWidth(nQXTRAZ100::tStatus2& status)
{
    // Until both vectors have been set there is nothing to measure, and the width is 0.
    if (status.isFatal() || channelIDs == nullptr || scalers == nullptr) return 0;
    uint32_t widest = 0;
    for (uint32_t id : *channelIDs)
    {
        // An id is an index into the scalers; one past the end or without a scaler is passed over.
        // With ids 0, 2 and 5, three scalers and widths 4 and 8 for the first two ids, id 5 is
        // skipped and the answer is 8.
        if (id >= scalers->size() || (*scalers)[id].scaler == nullptr) continue;
        const uint32_t width = (*scalers)[id].scaler->getScaledDataWidth(format, status);
        if (width > widest) widest = width;
    }
    return widest;
}
}
