#include "readFrame.h"

#include "qxerr/statusRecord.h"

#include <limits>

namespace qxzertaQOR
{
namespace readFrame
{
int32_t samplesHeld(uint64_t length)
{
    constexpr uint64_t kMost = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(length > kMost ? kMost : length);
}

void shrinkAfterShortRead(DataAdapter* data, uint32_t channels, uint64_t samplesRead,
                          qxerr_Status* host)
{
    // A record of the shrink's own: it gets a buffer only when the adapter reports into it.
    qxerr_Status local{0, 0, &qxerr::resizeStatusBuffer, nullptr};
    data->table.inputNumeric->resize(data, channels, static_cast<int64_t>(samplesRead), &local);
    qxerr::copyStatusRecord(host, &local);
    qxerr::resizeStatusBuffer(&local, 0);
}

void* channelData(DataAdapter* data, uint32_t channel, bool holdsSamples, qxerr_Status* host,
                  const qxerr::tStatusLocation& place)
{
    void* pointer = data->table.inputNumeric->getChannelData(data, channel, host);
    if (pointer == nullptr && holdsSamples && !holdsError(host))
        qxerr::raise(host, qxerr::kBadPointer, place);
    return pointer;
}

tReadRequest resolveRequest(Task& task, int32_t readMode, int64_t requested, StatusPair& pair,
                            const VectorReadPlaces& places)
{
    tReadRequest request;
    nQXVUNA100::tTask& framework = *task.frameworkTask;
    if (!nQXVUNA100::requireReader(framework, pair.framework()) || pair.failed()) return request;
    nQXVUNA100::iTaskReader& reader = *framework.reader();
    const uint32_t selector = static_cast<uint32_t>(readMode);
    // No check between these three: once one fails, the others raise nothing more.
    request.channels = getChannelCountForReadMode(selector, reader, pair.framework(),
                                                  places.channelCount);
    request.kind = convertReadModeSelector(selector, pair.framework(), places.readMode);
    request.samples = nQXVUNA100::getSamplesPerChannelToRead(framework, requested, pair.framework());
    request.reader = &reader;
    return request;
}
}
}
