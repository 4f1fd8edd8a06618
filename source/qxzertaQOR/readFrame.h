// The frame every read runs around its one transfer from the framework task: the status pair,
// the reader, the channels and samples per channel, the host's data adapter sized and checked,
// the layout's strategy, the read timeout and the shrink after a short read. The generated
// exports are one call each of a template here, given their element type, scaled-data format
// and raise places.
#pragma once
#include "qxzertaQOR.h"
#include "Task.h"
#include "exportBoundary.h"
#include "readModes.h"
#include "statusPair.h"
#include "qxzertaQOR/readFunctionsPlaces.h"

#include "qxdrav/scalingStrategies.h"
#include "qxerr/errorCodes.h"
#include "qxerr/raise.h"
#include "qxvuna/read.h"
#include "qxvuna/tTask.h"

#include <cstdint>

namespace qxzertaQOR
{
namespace readFrame
{
constexpr int32_t kInterleaved = 0;
constexpr int32_t kNoninterleaved = 1;
constexpr int32_t kArrayPerChannel = 2;

// The adapter's length of a channel as the signed 32-bit samples per channel a read carries:
// a length of 2^31 or more is clamped rather than wrapped.
int32_t samplesHeld(uint64_t length);

// After a read that delivered fewer samples than the adapter holds: the adapter resized to
// what was read through a record of its own, whose outcome reaches the host only when the host
// record holds no error.
void shrinkAfterShortRead(DataAdapter* data, uint32_t channels, uint64_t samplesRead,
                          qxerr_Status* host);

// The pointer of channel `channel` from the adapter; -50004 at `place` when the adapter gives
// null for data that holds samples and reports nothing itself, so that the read does nothing.
void* channelData(DataAdapter* data, uint32_t channel, bool holdsSamples, qxerr_Status* host,
                  const qxerr::tStatusLocation& place);

// What the frame finds before it touches the adapter: the task's reader, the channels and
// read kind of the selector and the samples per channel resolved from the request.
struct tReadRequest
{
    nQXVUNA100::iTaskReader* reader = nullptr;  // null: the read stops
    uint32_t channels = 0;
    int32_t kind = -1;
    int32_t samples = 0;
};
tReadRequest resolveRequest(Task& task, int32_t readMode, int64_t requested, StatusPair& pair,
                            const VectorReadPlaces& places);
}

// A read of several channels into the host's data adapter as one block, interleaved (layout 0)
// or channel after channel (layout 1); layout 1 of one channel or one sample per channel reads
// as layout 0, and any other layout is refused. The samples per channel read, also when the
// status then holds an error; 0 on every early exit.
template <class T, int32_t Format>
uint64_t readVector(Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout,
                    int64_t requested, double timeout, qxerr_Status* status,
                    const VectorReadPlaces& places)
{
    StatusPair pair(status);
    const readFrame::tReadRequest request =
        readFrame::resolveRequest(*task, readMode, requested, pair, places);
    if (request.reader == nullptr) return 0;
    const uint32_t channels = request.channels;
    const DataAdapterInputNumericTable& adapter = *data->table.inputNumeric;
    adapter.resize(data, channels, request.samples, pair.host());
    if (pair.failed()) return 0;
    int32_t samples = request.samples;
    if (channels != 0) samples = readFrame::samplesHeld(adapter.getChannelLength(data, 0, pair.host()));
    if (layout->reserved != nullptr)
    {
        qxerr::raise(pair.host(), qxerr::kInvalidParameter, places.reserved);
        return 0;
    }
    if (layout->layout != readFrame::kArrayPerChannel && (samples == 1 || channels == 1))
        layout->layout = readFrame::kInterleaved;

    nQXDRAV100::tInterleavedInputScalingStrategy<T> interleaved(Format);
    nQXDRAV100::tNoninterleavedInputScalingStrategy<T> noninterleaved(Format);
    nQXDRAV100::tArrayPerChannelInputScalingStrategy<T> arrayPerChannel(Format);
    nQXDRAV100::tScalingStrategy* chosen = nullptr;
    const bool holdsSamples = channels != 0 && samples != 0;
    switch (layout->layout)
    {
    case readFrame::kInterleaved:
        interleaved.data = static_cast<T*>(
            readFrame::channelData(data, 0, holdsSamples, pair.host(), places.missingData));
        interleaved.channelCount = channels;
        chosen = &interleaved;
        break;
    case readFrame::kNoninterleaved:
    {
        T* block = static_cast<T*>(
            readFrame::channelData(data, 0, holdsSamples, pair.host(), places.missingData));
        if (pair.framework().isNotFatal()) noninterleaved.data = block;
        noninterleaved.channelCount = channels;
        chosen = &noninterleaved;
        break;
    }
    default:
        if (!holdsError(pair.host())) qxerr::raise(pair.host(), qxerr::kBadSelector, places.layout);
        return 0;
    }

    nQXVUNA100::tTask& framework = *task->frameworkTask;
    nQXVUNA100::updateReadTimeoutAttribute(timeout, framework, *request.reader,
                                           framework.readCache, pair.framework());
    uint64_t samplesRead = 0;
    request.reader->readSamples(request.kind, samples, chosen, &samplesRead, nullptr,
                                pair.framework());
    if (samplesRead < static_cast<uint64_t>(int64_t{samples}))
        readFrame::shrinkAfterShortRead(data, channels, samplesRead, pair.host());
    return samplesRead;
}
}
