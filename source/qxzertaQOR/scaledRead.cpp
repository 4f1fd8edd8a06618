#include "scaledRead.h"

namespace qxzertaQOR
{
namespace scaledRead
{
int32_t getSamplesForDuration(Task* task, double seconds, nQXTRAZ100::tStatus2& status,
                              const qxerr::tStatusLocation& place)
{
    if (status.isFatal()) return 0;
    if (task == nullptr)
    {
        qxerr::raise(status, qxerr::kMissingTaskRecord, place);
        return 0;
    }
    int32_t samples = 0;
    nQXVUNA100::convertDurationToSamples(*task->frameworkTask, seconds, samples, status);
    return samples;
}

void setOneSecondIntervals(DataAdapter* data, uint32_t channels, StatusPair& pair)
{
    static constexpr qxzertaQOR_AbsoluteTime kOneSecond{0, 1};
    const DataAdapterInputNumericTable& adapter = *data->table.inputNumeric;
    // An accessor error of one channel goes into the record alone: the next is still set.
    if (qxkavoru_IWfmAttributeAccessorUtf8* utf8 = adapter.getWfmAttributeAccessorUtf8(data))
    {
        for (uint32_t i = 0; i < channels && !pair.bothFailed(); ++i)
            utf8->table->setDt(utf8, i, &kOneSecond, pair.host());
    }
    else if (qxkavoru_IWfmAttributeAccessorMbcs* mbcs = adapter.getWfmAttributeAccessorMbcs(data))
    {
        for (uint32_t i = 0; i < channels && !pair.bothFailed(); ++i)
            mbcs->table->setDt(mbcs, i, &kOneSecond, pair.host());
    }
}
}
}
