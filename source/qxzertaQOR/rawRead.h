// The raw reads: the task's raw samples, packed as the devices deliver them, straight into
// row 0 of the host's numeric adapter in elements of T, through the read frame's status pair and
// common operations but with no strategy and no layout.
#pragma once
#include "readFrame.h"

#include <cstring>

namespace qxzertaQOR
{
namespace rawRead
{
// Sizes in unsigned 64-bit arithmetic: `samples` raw samples of `bits` take ceil(samples·bits/8)
// bytes with no gap between them, held in ceil(bytes/elementBytes) elements. A resolved count
// is below 2^31 and bits below 2^32, so the product cannot wrap.
constexpr uint64_t bytesFor(uint64_t samples, uint64_t bits) { return (samples * bits + 7) / 8; }
constexpr uint64_t elementsFor(uint64_t bytes, uint64_t elementBytes)
{
    return (bytes + elementBytes - 1) / elementBytes;
}

// The raw samples of `bits` that a row of `granted` elements holds, at most `wanted`: the
// samples whose bytes, pad included, lie within the row. A row as long as asked for holds
// them all; a shorter one holds fewer than 2^60 bytes, so its bits cannot wrap.
constexpr uint64_t samplesHeldBy(uint64_t granted, uint64_t asked, uint64_t elementBytes,
                                 uint64_t bits, uint64_t wanted)
{
    if (granted >= asked || bits == 0) return wanted;
    const uint64_t fit = granted * elementBytes * 8 / bits;
    return fit < wanted ? fit : wanted;
}
}

// A raw read into one row of elements of T: the bytes per raw sample stored through the
// host's pointer as soon as the reader tells them (also when the read then fails), the row sized
// to the request and read no further than the adapter then says the row holds, the pad bytes
// after the last raw byte zeroed and the row shrunk to what was read after a short read (or
// into a short row). The samples read, also when the status then holds an error; 0 on every
// early exit.
template <class T>
uint64_t readRaw(Task* task, int32_t readMode, DataAdapter* data, int64_t requested,
                 double timeout, uint64_t* bytesPerSample, qxerr_Status* status,
                 const RawReadPlaces& places)
{
    constexpr uint64_t kElementBytes = sizeof(T);
    StatusPair pair(status);
    nQXVUNA100::tTask& framework = *task->frameworkTask;
    if (!nQXVUNA100::requireReader(framework, pair.framework()) || pair.failed()) return 0;
    nQXVUNA100::iTaskReader& reader = *framework.reader();
    // A raw read takes no read kind: only the selector's check serves, and an unlisted one
    // leaves its error for the steps below, which then do nothing.
    convertReadModeSelector(static_cast<uint32_t>(readMode), pair.framework(), places.readMode);
    const int32_t samples =
        nQXVUNA100::getSamplesPerChannelToRead(framework, requested, pair.framework());
    const uint64_t bits = reader.getRawSampleSizeInBits(pair.framework());
    *bytesPerSample = (bits + 7) / 8;

    const DataAdapterInputNumericTable& adapter = *data->table.inputNumeric;
    const uint64_t length =
        rawRead::elementsFor(rawRead::bytesFor(uint64_t(samples), bits), kElementBytes);
    adapter.resize(data, 1, static_cast<int64_t>(length), pair.host());
    if (pair.failed()) return 0;
    // The adapter may grant less than asked: the row it reports is what the read may fill.
    const uint64_t granted = adapter.getChannelLength(data, 0, pair.host());
    if (pair.failed()) return 0;
    const uint64_t wanted =
        rawRead::samplesHeldBy(granted, length, kElementBytes, bits, uint64_t(samples));
    nQXVUNA100::updateReadTimeoutAttribute(timeout, framework, reader, framework.readCache,
                                           pair.framework());
    // A null row that should hold bytes is refused: the framework would write through it.
    auto* row = static_cast<unsigned char*>(readFrame::channelData(
        data, 0, rawRead::bytesFor(wanted, bits) != 0, pair.host(), places.missingData));
    uint64_t samplesRead = 0;
    reader.readRawSamples(static_cast<int64_t>(wanted), row, &samplesRead, nullptr,
                          pair.framework());

    // The pad bytes lie in the last element that holds raw data: zeroed through the row of
    // the read, before the shrink may give that storage up.
    const uint64_t bytes = rawRead::bytesFor(samplesRead, bits);
    if (row != nullptr && bytes % kElementBytes != 0)
        std::memset(row + bytes, 0, kElementBytes - bytes % kElementBytes);
    // A row granted shorter than asked for can hold elements past the whole samples it took:
    // it ends where they end, as after a short read.
    const uint64_t filled = rawRead::elementsFor(bytes, kElementBytes);
    if (samplesRead < wanted || (granted < length && filled < granted))
        readFrame::shrinkAfterShortRead(data, 1, filled, pair.host());
    return samplesRead;
}
}
