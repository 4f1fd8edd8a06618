// The read gets with logic of their own besides the reader's and writer's queries
// (sideQueries.h): the framework task's cached copies (no framework call at all) and the
// reader's channel names, after the empty-name rule.
#include "qxzertaQOR/attributes/getAccessors.h"
#include "qxzertaQOR/attributes/sideQueries.h"

namespace qxzertaQOR
{
namespace
{
using nQXVUNA100::tTask;
using nQXTRAZ100::tStatus2;
}

void getCachedReadFlag(Task* task, tNames& names, tID, uint32_t& value, qxerr_Status* status,
                       const tEmptyNamePlaces& places)
{
    getFromTask(task, names, status, places, [&](tTask& frameworkTask, tStatus2&) {
        value = frameworkTask.cachedReadAttribute4629;
    });
}

void getCachedWaveformMode(Task* task, tNames& names, tID, int32_t& value, qxerr_Status* status,
                           const tEmptyNamePlaces& places)
{
    getFromTask(task, names, status, places, [&](tTask& frameworkTask, tStatus2&) {
        value = frameworkTask.cachedWaveformAttributeMode;
    });
}

void getReaderChannelNames(Task* task, tNames& names, tID, nQXZRTS100::tStringVector& value,
                           qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getFromTask(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
        if (nQXVUNA100::requireReader(frameworkTask, frameworkStatus))
            nQXVUNA100::getReaderChannelNames(frameworkTask, 0, value, frameworkStatus);
    });
}
}
