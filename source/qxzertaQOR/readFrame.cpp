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

tReadRequest findReader(Task& task, int32_t readMode, StatusPair& pair,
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

bool sizeAdapter(DataAdapter* data, LayoutDescriptor* layout, uint32_t channels,
                 int32_t& samples, StatusPair& pair, const qxerr::tStatusLocation& reservedPlace)
{
    const DataAdapterInputNumericTable& adapter = *data->table.inputNumeric;
    adapter.resize(data, channels, samples, pair.host());
    return checkSizedAdapter<DataAdapterInputNumericTable>(data, layout, channels, samples, pair,
                                                           reservedPlace);
}

void refuseLayout(StatusPair& pair, const qxerr::tStatusLocation& place)
{
    if (!holdsError(pair.host())) qxerr::raise(pair.host(), qxerr::kBadSelector, place);
}
}
}
