#include "lineRead.h"

#include "qxerr/statusRecord.h"

namespace qxzertaQOR
{
namespace lineRead
{
void shrinkAfterShortRead(DataAdapter* data, const tU32Vector& counts, uint64_t samplesRead,
                          qxerr_Status* host)
{
    const qxkavoru::ArrayViewAdapter<uint32_t> view(counts.data(), counts.size(), host);
    // A record of the shrink's own: it gets a buffer only when the adapter reports into it.
    qxerr_Status local{0, 0, &qxerr::resizeStatusBuffer, nullptr};
    data->table.inputDigital->resizeLines(data, view.get(), static_cast<int64_t>(samplesRead),
                                          &local);
    qxerr::copyStatusRecord(host, &local);
    qxerr::resizeStatusBuffer(&local, 0);
}

void normalizeLines(uint8_t* block, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; ++i) block[i] = normalizeLineState(block[i]);
}
}
}
