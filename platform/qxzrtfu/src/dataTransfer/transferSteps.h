// The steps reads and writes share: the kind and strategy checks with their refusals, and the
// blocks a transfer moves in.
#pragma once
#include "taskTransfers.h"

#include "../simulation.h"

#include <algorithm>

namespace nQXZRTFU
{
// The kinds each side knows: the reader's 1 to 4, the writer's 1 to 3. Every kind covers
// all of the task's channels.
constexpr int32_t kLastReadKind = 4;
constexpr int32_t kLastWriteKind = 3;

// Reports a transfer kind its side does not know.
void refuseKind(tOperation& operation);
// False (reported) for a transfer kind outside 1 to `lastKind`.
inline bool checkKind(tOperation& operation, int32_t kind, int32_t lastKind)
{
    if (kind >= 1 && kind <= lastKind) return true;
    refuseKind(operation);
    return false;
}

// Elements of one sample of `channel` in `format`: one byte a line for the line formats, one
// value of the format's type for the others; 0 for a format the channel lacks.
uint32_t elementsOf(const tEngineChannel& channel, int32_t format);
// The widest sample of the transfers' channels in `format`, in elements.
uint32_t widestElements(const tTaskTransfers& transfers, int32_t format);

// Prepares every channel's scaler for the strategy's format and line mask, and plans the
// blocks; false (reported) for a null strategy, a format the channels lack, or a refusal: a
// declared channel count other than the channels moved, a scalar transfer on several
// channels, a scalar line transfer on a channel of several lines.
bool prepareTransfer(tOperation& operation, tTaskTransfers& transfers,
                     nQXDRAV100::iScalingStrategy* strategy, uint64_t samplesPerChannel);

// Moves `count` samples per channel in blocks whose footprint in the caller's memory stays in
// cache: for each block `fill` prepares the framework's side (reads), the strategy's scale
// converts it, `drain` takes the framework's side (writes); then endScaling(S, moved). An
// error on the status stops it after the block that met it. Returns the samples moved.
template <class Fill, class Drain>
uint64_t moveBlocks(tTaskTransfers& transfers, nQXDRAV100::iScalingStrategy& strategy,
                uint64_t samplesPerChannel, uint64_t count, uint64_t firstIndex,
                nQXTRAZ100::tStatus2& status, Fill fill, Drain drain)
{
    strategy.setChannelIDVtr(transfers.ids, status);
    strategy.setScalerVtr(transfers.scalerVector, status);
    unsigned char* block = reinterpret_cast<unsigned char*>(transfers.block.data());
    uint64_t done = 0;
    while (done < count && status.isNotFatal())
    {
        const uint64_t length = std::min(transfers.blockLength, count - done);
        fill(block, firstIndex + done, length);
        const uint64_t valueA = length, valueB = firstIndex + done;
        strategy.scale(samplesPerChannel, done, block, valueA, valueB, status);
        // A block the strategy refused holds nothing of the caller's: it is neither kept nor
        // counted.
        if (status.isFatal()) break;
        drain(block, length);
        done += length;
    }
    strategy.endScaling(samplesPerChannel, done, status);
    return done;
}
}
