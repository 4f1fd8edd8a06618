// The read and write gets with logic of their own: the name list must be empty; then the
// framework task's cached copies (no framework call at all), or the reader's and writer's
// queries and sums, each only when the framework status holds no error.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/getAccessors.h"

#include "qxvuna/tTask.h"
#include "qxzrtfu/readerWriterQueries.h"

namespace qxzertaQOR
{
namespace
{
using nQXVUNA100::tTask;
using nQXTRAZ100::tStatus2;

// What the reader's and writer's widest-sample queries are asked for: every channel of kind 2
// in format 17.
constexpr int32_t kWidestSampleKind = 2;
constexpr int32_t kWidestSampleFormat = 17;

template <class Operation>
void taskGet(Task* task, tNames& names, qxerr_Status* status, const tEmptyNamePlaces& places,
             Operation&& operation)
{
    requireEmptyNameList(names, status, places.emptyNames);
    onFrameworkTask(task, status, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
        if (frameworkStatus.isNotFatal()) operation(frameworkTask, frameworkStatus);
    });
}
}

void getCachedReadFlag(Task* task, tNames& names, tID, uint32_t& value, qxerr_Status* status,
                       const tEmptyNamePlaces& places)
{
    taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2&) {
        value = frameworkTask.cachedReadAttribute4629;
    });
}

void getCachedWaveformMode(Task* task, tNames& names, tID, int32_t& value, qxerr_Status* status,
                           const tEmptyNamePlaces& places)
{
    taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2&) {
        value = frameworkTask.cachedWaveformAttributeMode;
    });
}

void getReaderChannelNames(Task* task, tNames& names, tID, nQXZRTS100::tStringVector& value,
                           qxerr_Status* status, const tEmptyNamePlaces& places)
{
    taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
        if (nQXVUNA100::requireReader(frameworkTask, frameworkStatus))
            nQXVUNA100::getReaderChannelNames(frameworkTask, 0, value, frameworkStatus);
    });
}

void getReaderSampleSize(Task* task, tNames& names, tID, uint32_t& value, qxerr_Status* status,
                         const tEmptyNamePlaces& places)
{
    taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
        if (nQXVUNA100::requireReader(frameworkTask, frameworkStatus))
            value = nQXVUNA100::getReaderRawSampleSizeInBits(frameworkTask, frameworkStatus);
    });
}

void getReaderCounts(Task* task, tNames& names, tID, uint32_t& value, qxerr_Status* status,
                     const tEmptyNamePlaces& places)
{
    taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
        nQXVUNA100::sumReaderCounts(frameworkTask, value, frameworkStatus);
    });
}

void getReaderWidestSample(Task* task, tNames& names, tID, uint32_t& value, qxerr_Status* status,
                           const tEmptyNamePlaces& places)
{
    taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
        if (nQXVUNA100::requireReader(frameworkTask, frameworkStatus))
            value = nQXVUNA100::getReaderMaximumScaledDataWidth(
                frameworkTask, kWidestSampleKind, kWidestSampleFormat, frameworkStatus);
    });
}

void getWriterSampleSize(Task* task, tNames& names, tID, uint32_t& value, qxerr_Status* status,
                         const tEmptyNamePlaces& places)
{
    taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
        if (nQXVUNA100::requireWriter(frameworkTask, frameworkStatus))
            value = nQXVUNA100::getWriterRawBytesPerSample(frameworkTask, frameworkStatus);
    });
}

void getWriterCounts(Task* task, tNames& names, tID, uint32_t& value, qxerr_Status* status,
                     const tEmptyNamePlaces& places)
{
    taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
        nQXVUNA100::sumWriterCounts(frameworkTask, value, frameworkStatus);
    });
}

void getWriterWidestSample(Task* task, tNames& names, tID, uint32_t& value, qxerr_Status* status,
                           const tEmptyNamePlaces& places)
{
    taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
        if (nQXVUNA100::requireWriter(frameworkTask, frameworkStatus))
            value = nQXVUNA100::getWriterMaximumScaledDataWidth(
                frameworkTask, kWidestSampleKind, kWidestSampleFormat, frameworkStatus);
    });
}
}
