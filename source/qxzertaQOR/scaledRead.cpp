/*
 * Turns a read's duration into samples per channel by asking the framework, once the status and
 * the task record have been checked.
 */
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
}
}
