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
#include <variant>

namespace qxzertaQOR
{
namespace readFrame
{
constexpr int32_t kInterleaved = QXZERTAQOR_LAYOUT_INTERLEAVED;
constexpr int32_t kNoninterleaved = QXZERTAQOR_LAYOUT_GROUPED_BY_CHANNEL;
constexpr int32_t kArrayPerChannel = QXZERTAQOR_LAYOUT_ARRAY_PER_CHANNEL;

// The adapter's length of a channel as the signed 32-bit samples per channel a read carries:
// a length of 2^31 or more is clamped rather than wrapped.
int32_t samplesHeld(uint64_t length);

// After a read that delivered fewer samples than the adapter holds: the adapter resized to
// what was read through a record of its own, whose outcome reaches the host only when the host
// record holds no error.
void shrinkAfterShortRead(DataAdapter* data, uint32_t channels, uint64_t samplesRead,
                          qxerr_Status* host);

// The input adapter's table of the kind a read takes: numeric, or digital (whose same
// operations stand at other positions).
template <class Table>
const Table& inputTable(DataAdapter* data);
template <>
inline const DataAdapterInputNumericTable& inputTable(DataAdapter* data)
{
    return *data->table.inputNumeric;
}
template <>
inline const DataAdapterInputDigitalTable& inputTable(DataAdapter* data)
{
    return *data->table.inputDigital;
}

// The pointer of channel `channel` from the adapter; -50004 at `place` when the adapter gives
// null for data that holds samples and reports nothing itself, so that the read does nothing.
template <class Table = DataAdapterInputNumericTable>
void* channelData(DataAdapter* data, uint32_t channel, bool holdsSamples, qxerr_Status* host,
                  const qxerr::tStatusLocation& place)
{
    void* pointer = inputTable<Table>(data).getChannelData(data, channel, host);
    if (pointer == nullptr && holdsSamples && !holdsError(host))
        qxerr::raise(host, qxerr::kBadPointer, place);
    return pointer;
}

// The task's reader with the channels and read kind of the selector; a null reader stops the
// read.
struct tReadRequest
{
    nQXVUNA100::iTaskReader* reader = nullptr;
    uint32_t channels = 0;
    int32_t kind = -1;
};
// Inline, as is sizeAdapter: every read calls each once, and the call would cost more than
// their few steps of their own.
inline tReadRequest findReader(Task& task, int32_t readMode, StatusPair& pair,
                               const qxerr::tStatusLocation& channelCountPlace,
                               const qxerr::tStatusLocation& readModePlace)
{
    tReadRequest request;
    nQXVUNA100::tTask& framework = *task.frameworkTask;
    nQXVUNA100::iTaskReader* found = nQXVUNA100::findReader(framework, pair.framework());
    if (found == nullptr || pair.failed()) return request;
    nQXVUNA100::iTaskReader& reader = *found;
    const uint32_t selector = static_cast<uint32_t>(readMode);
    // No check between these and the samples per channel that follow: once one fails, the
    // others raise nothing more, and the adapter is still sized (to nothing).
    request.channels = getChannelCountForReadMode(selector, reader, pair.framework(),
                                                  channelCountPlace);
    request.kind = convertReadModeSelector(selector, pair.framework(), readModePlace);
    request.reader = &reader;
    return request;
}

// The reserved field checked (-52005 at `reservedPlace`) and the layout of one channel or one
// sample per channel rewritten to 0; false when the read stops here.
inline bool settleLayout(LayoutDescriptor* layout, uint32_t channels, int32_t samples,
                         StatusPair& pair, const qxerr::tStatusLocation& reservedPlace)
{
    if (layout->reserved != nullptr)
    {
        qxerr::raise(pair.host(), qxerr::kInvalidParameter, reservedPlace);
        return false;
    }
    if (layout->layout != kArrayPerChannel && (samples == 1 || channels == 1))
        layout->layout = kInterleaved;
    return true;
}

// What follows the resize of sizeAdapter, for either kind of adapter.
template <class Table>
bool checkSizedAdapter(DataAdapter* data, LayoutDescriptor* layout, uint32_t channels,
                       int32_t& samples, StatusPair& pair,
                       const qxerr::tStatusLocation& reservedPlace)
{
    if (pair.failed()) return false;
    if (channels != 0)
        samples = samplesHeld(inputTable<Table>(data).getChannelLength(data, 0, pair.host()));
    return settleLayout(layout, channels, samples, pair, reservedPlace);
}

// The adapter sized to the request, the samples per channel then taken from its channel 0,
// the reserved field checked (-52005 at `reservedPlace`) and the layout of one channel or one
// sample per channel rewritten to 0; false when the read stops here.
inline bool sizeAdapter(DataAdapter* data, LayoutDescriptor* layout, uint32_t channels,
                        int32_t& samples, StatusPair& pair,
                        const qxerr::tStatusLocation& reservedPlace)
{
    const DataAdapterInputNumericTable& adapter = *data->table.inputNumeric;
    adapter.resize(data, channels, samples, pair.host());
    return checkSizedAdapter<DataAdapterInputNumericTable>(data, layout, channels, samples, pair,
                                                           reservedPlace);
}

// A layout the read does not take: -50003 "qxqorerr_badSelector" unless the record holds an
// error already.
void refuseLayout(StatusPair& pair, const qxerr::tStatusLocation& place);

// The input strategy of a read, on its stack: only the one its layout chooses is made, on
// first asking, so that a read builds and destroys one strategy rather than three.
template <class T>
class tInputStrategies
{
public:
    using tInterleaved = nQXDRAV100::tInterleavedInputScalingStrategy<T>;
    using tNoninterleaved = nQXDRAV100::tNoninterleavedInputScalingStrategy<T>;
    using tArrayPerChannel = nQXDRAV100::tArrayPerChannelInputScalingStrategy<T>;

    explicit tInputStrategies(int32_t format) : format_(format) {}
    tInterleaved& interleaved() { return made<tInterleaved>(); }
    tNoninterleaved& noninterleaved() { return made<tNoninterleaved>(); }
    tArrayPerChannel& arrayPerChannel() { return made<tArrayPerChannel>(); }

private:
    template <class Strategy>
    Strategy& made()
    {
        if (Strategy* held = std::get_if<Strategy>(&chosen_)) return *held;
        return chosen_.template emplace<Strategy>(format_);
    }

    int32_t format_;
    std::variant<std::monostate, tInterleaved, tNoninterleaved, tArrayPerChannel> chosen_;
};

// Layout 0 or 1: its strategy over `block` for `channels`; null for any other layout. The
// grouped strategy is given the block only when `takesBlock()` says so.
template <class T, class TakesBlock>
nQXDRAV100::tScalingStrategy* strategyOver(tInputStrategies<T>& strategies, int32_t layout,
                                           T* block, uint32_t channels, TakesBlock takesBlock)
{
    if (layout == kInterleaved)
    {
        auto& interleaved = strategies.interleaved();
        interleaved.data = block;
        interleaved.channelCount = channels;
        return &interleaved;
    }
    if (layout != kNoninterleaved) return nullptr;
    auto& noninterleaved = strategies.noninterleaved();
    if (takesBlock()) noninterleaved.data = block;
    noninterleaved.channelCount = channels;
    return &noninterleaved;
}

// Layout 0 or 1: its strategy over the adapter's one block; null for any other layout.
template <class T, class Table = DataAdapterInputNumericTable>
nQXDRAV100::tScalingStrategy* blockStrategy(tInputStrategies<T>& strategies, int32_t layout,
                                            DataAdapter* data, uint32_t channels,
                                            int32_t samples, StatusPair& pair,
                                            const qxerr::tStatusLocation& missingDataPlace)
{
    if (layout != kInterleaved && layout != kNoninterleaved) return nullptr;
    T* block = static_cast<T*>(channelData<Table>(data, 0, channels != 0 && samples != 0, pair.host(),
                                           missingDataPlace));
    return strategyOver(strategies, layout, block, channels,
                        [&pair] { return pair.framework().isNotFatal(); });
}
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
        readFrame::findReader(*task, readMode, pair, places.channelCount, places.readMode);
    if (request.reader == nullptr) return 0;
    nQXVUNA100::tTask& framework = *task->frameworkTask;
    int32_t samples = nQXVUNA100::getSamplesPerChannelToRead(framework, requested, pair.framework());
    if (!readFrame::sizeAdapter(data, layout, request.channels, samples, pair, places.reserved))
        return 0;
    readFrame::tInputStrategies<T> strategies(Format);
    nQXDRAV100::tScalingStrategy* chosen = readFrame::blockStrategy(
        strategies, layout->layout, data, request.channels, samples, pair, places.missingData);
    if (chosen == nullptr)
    {
        readFrame::refuseLayout(pair, places.layout);
        return 0;
    }
    nQXVUNA100::updateReadTimeoutAttribute(timeout, framework, *request.reader,
                                           framework.readCache, pair.framework());
    uint64_t samplesRead = 0;
    request.reader->readSamples(request.kind, samples, chosen, &samplesRead, nullptr,
                                pair.framework());
    if (samplesRead < static_cast<uint64_t>(int64_t{samples}))
        readFrame::shrinkAfterShortRead(data, request.channels, samplesRead, pair.host());
    return samplesRead;
}
}
