// What digital line transfers hand their scaling strategy from the host's digital adapter:
// the adapter's line count and its line mask, one unsigned 32-bit entry per channel. Reads
// pass the input digital kind's table, writes the output digital kind's; both kinds keep
// getChannelCount, getLineCount and getLineMask at the same positions.
#pragma once
#include "qxzertaQOR.h"
#include "qxzrtfu/dataTransfer/scalingStrategy.h"
#include "qxzrtfu/tVector.h"

#include <cstdint>

namespace qxzertaQOR
{
constexpr const char* kDataAccessUtilitiesFile = "dataAccessUtilities.cpp";
constexpr uint32_t kSetupLineMaskNullAdapterLine = 76;
constexpr uint32_t kGetLineMaskNullAdapterLine = 28;

// getLineMask's answer for channel 0 when the adapter has no line mask, compared as 64 bits:
// a value with any upper bit set is a mask.
constexpr uint64_t kNoLineMask = 4294967295u;

// A line's state as the host sees it: the framework's bytes 1 and 4 are a high line, every
// other byte a low one. Two compares and an or, so that a loop over many lines does not branch.
constexpr uint8_t normalizeLineState(uint8_t byte)
{
    return static_cast<uint8_t>((byte == 1) | (byte == 4));
}

// Sets the strategy's line count from the adapter, then its line mask as
// getLineMaskFromAdapter does. Nothing on an error record; a null adapter reports -52005.
template <class DigitalTable>
void setupLineMask(nQXDRAV100::tScalingStrategy& strategy, DataAdapter* adapter,
                   nQXZRTS100::vector<uint32_t>& lineMask, uint32_t taskChannels,
                   qxerr_Status* status);

// Fills `lineMask` with the low 32 bits of each channel's getLineMask and points the strategy
// at it, unless the adapter has no channels or answers kNoLineMask for channel 0 (then the
// strategy gets no mask). The mask is the task's: an adapter that claims more channels than
// the `taskChannels` the transfer moves is refused with -200042 before any mask is asked for
// or stored, so that a claim costs nothing. An adapter error stops it once channel 0 has been
// asked; a vector that cannot grow reports -50352 with no place of its own.
template <class DigitalTable>
void getLineMaskFromAdapter(nQXDRAV100::tScalingStrategy& strategy, DataAdapter* adapter,
                            nQXZRTS100::vector<uint32_t>& lineMask, uint32_t taskChannels,
                            qxerr_Status* status);
}
