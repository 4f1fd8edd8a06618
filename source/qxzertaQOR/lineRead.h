// The digital line read: one byte per line of every channel, interleaved or channel after
// channel, in a block of samples × channels × maxLines bytes that is cleared before the read
// and normalised to 0 and 1 after it. The line counts the adapter is sized with live in the
// task record's scratch vector, every entry maxLines, so that a read of an unchanged task
// allocates nothing for them.
#pragma once
#include "dataAccessUtilities.h"
#include "readFrame.h"

#include "qxkavoru/cpp/ArrayViewAdapter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace qxzertaQOR
{
namespace lineRead
{
// The adapter sized by `counts` and `samples` through a view built on `status`: an empty view
// when the record already holds an error.
inline void resizeLines(DataAdapter* data, const tU32Vector& counts, int64_t samples,
                        qxerr_Status* status)
{
    const qxkavoru::ArrayViewAdapter<uint32_t> view(counts.data(), counts.size(), status);
    data->table.inputDigital->resizeLines(data, view.get(), samples, status);
}

// After a read that delivered fewer samples than the adapter holds: resized to what was read
// through a record of its own, whose outcome reaches the host only when the host record holds
// no error. The view is built on the host record, so it is empty after a failed read.
void shrinkAfterShortRead(DataAdapter* data, const tU32Vector& counts, uint64_t samplesRead,
                          qxerr_Status* host);

// Every line byte 0 or 1: one pass without branches, so that the compiler vectorises it.
void normalizeLines(uint8_t* block, std::size_t bytes);

}

// A read of line samples of several channels into the host's digital adapter as one block of
// maxLines bytes a channel sample: layout 0 interleaved, 1 channel after channel (1 of one
// channel or one sample reads as 0); every other layout, 2 included, is refused, and so is an
// adapter that claims more channels than the read moves. The block is written only once
// nothing can refuse the read any more: cleared then, normalised after the read. The samples
// per channel read, also when the status then holds an error (its bytes are then left as the
// framework wrote them); 0 on every early exit.
template <int32_t Format>
uint64_t readLineVector(Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout,
                        int64_t requested, double timeout, qxerr_Status* status,
                        const LineReadPlaces& places)
{
    StatusPair pair(status);
    const readFrame::tReadRequest request =
        readFrame::findReader(*task, readMode, pair, places.channelCount, places.readMode);
    if (request.reader == nullptr) return 0;
    nQXVUNA100::iTaskReader& reader = *request.reader;
    nQXVUNA100::tTask& framework = *task->frameworkTask;
    const uint32_t channels = request.channels;
    int32_t samples = nQXVUNA100::getSamplesPerChannelToRead(framework, requested, pair.framework());
    const uint32_t maxLines = reader.getMaximumScaledDataWidth(request.kind, Format, pair.framework());
    tU32Vector& counts = task->scratch;
    if (!counts.assign(channels, maxLines))
        qxerr::raise(pair.host(), qxerr::kAllocationFailed, places.scratch);
    lineRead::resizeLines(data, counts, samples, pair.host());

    const DataAdapterInputDigitalTable& adapter = *data->table.inputDigital;
    const bool holdsBytes = channels != 0 && maxLines != 0 && samples != 0;
    uint8_t* block = static_cast<uint8_t*>(readFrame::channelData<DataAdapterInputDigitalTable>(
        data, 0, holdsBytes, pair.host(), places.missingData));
    if (pair.failed()) return 0;
    // The block holds no more than the adapter says channel 0 holds, however many samples were
    // asked for: that is what is cleared and normalised.
    const int32_t asked = samples;
    uint64_t held = 0;
    if (channels != 0)
    {
        held = adapter.getChannelLength(data, 0, pair.host());
        samples = readFrame::samplesHeld(held);
        if (pair.failed()) return 0;
    }
    const std::size_t sampleBytes = std::size_t{channels} * maxLines;
    const std::size_t heldSamples = std::min<uint64_t>(uint64_t(asked < 0 ? 0 : asked), held);
    if (!readFrame::settleLayout(layout, channels, samples, pair, places.reserved)) return 0;

    readFrame::tInputStrategies<uint8_t> strategies(Format);
    // Both statuses hold no error here: the block goes to either strategy.
    nQXDRAV100::tScalingStrategy* chosen = readFrame::strategyOver(
        strategies, layout->layout, block, channels, [] { return true; });
    if (chosen == nullptr)
    {
        readFrame::refuseLayout(pair, places.layout);
        return 0;
    }
    // The mask lives in the read cache, so a masked read of a task allocates only while its
    // channel count grows.
    setupLineMask<DataAdapterInputDigitalTable>(*chosen, data, framework.readCache.lineMask,
                                                channels, pair.host());
    nQXVUNA100::updateReadTimeoutAttribute(timeout, framework, reader, framework.readCache,
                                           pair.framework());
    if (!pair.failed() && block != nullptr) std::memset(block, 0, heldSamples * sampleBytes);
    uint64_t samplesRead = 0;
    reader.readSamples(request.kind, samples, chosen, &samplesRead, nullptr, pair.framework());
    if (!pair.failed() && block != nullptr)
        lineRead::normalizeLines(
            block, std::min<std::size_t>(samplesRead, std::size_t(samples)) * sampleBytes);
    if (samplesRead < static_cast<uint64_t>(int64_t{samples}))
        lineRead::shrinkAfterShortRead(data, counts, samplesRead, pair.host());
    return samplesRead;
}
}
