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

void refuseLayout(StatusPair& pair, const qxerr::tStatusLocation& place)
{
    if (!holdsError(pair.host())) qxerr::raise(pair.host(), qxerr::kBadSelector, place);
}
}
}
