// The read and write gets answered by the reader's or writer's own queries and sums, one
// template per query over the side asked: the name list must be empty, and the query runs only
// when the framework status holds no error and the task has that side (the sums ask no side).
#pragma once
#include "qxzertaQOR/attributeFunctionsRoutes.h"
#include "qxzertaQOR/attributes/attributeOperation.h"

#include "qxvuna/tTask.h"
#include "qxzrtfu/readerWriterQueries.h"

#include <cstdint>

namespace qxzertaQOR
{
struct tReaderQueries
{
    static constexpr auto require = nQXVUNA100::requireReader;
    static constexpr auto sampleSize = nQXVUNA100::getReaderRawSampleSizeInBits;
    static constexpr auto sumCounts = nQXVUNA100::sumReaderCounts;
    static constexpr auto widestSample = nQXVUNA100::getReaderMaximumScaledDataWidth;
};

struct tWriterQueries
{
    static constexpr auto require = nQXVUNA100::requireWriter;
    static constexpr auto sampleSize = nQXVUNA100::getWriterRawBytesPerSample;
    static constexpr auto sumCounts = nQXVUNA100::sumWriterCounts;
    static constexpr auto widestSample = nQXVUNA100::getWriterMaximumScaledDataWidth;
};

// What the widest-sample queries are asked for: every channel of kind 2 in format 17.
constexpr int32_t kWidestSampleKind = 2;
constexpr int32_t kWidestSampleFormat = 17;

// The empty-name rule, then `operation` on the framework task when the framework status holds
// no error.
template <class Operation>
void getFromTask(Task* task, nQXZRTS100::tStringList& names, qxerr_Status* status,
                 const tEmptyNamePlaces& places, Operation&& operation)
{
    requireEmptyNameList(names, status, places.emptyNames);
    onFrameworkTask(task, status, [&](nQXVUNA100::tTask& frameworkTask,
                                      nQXTRAZ100::tStatus2& frameworkStatus) {
        if (frameworkStatus.isNotFatal()) operation(frameworkTask, frameworkStatus);
    });
}

template <class Side>
void getSampleSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID,
                   uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getFromTask(task, names, status, places, [&](nQXVUNA100::tTask& frameworkTask,
                                                 nQXTRAZ100::tStatus2& frameworkStatus) {
        if (Side::require(frameworkTask, frameworkStatus))
            value = Side::sampleSize(frameworkTask, frameworkStatus);
    });
}

template <class Side>
void getCounts(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID,
               uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getFromTask(task, names, status, places, [&](nQXVUNA100::tTask& frameworkTask,
                                                 nQXTRAZ100::tStatus2& frameworkStatus) {
        Side::sumCounts(frameworkTask, value, frameworkStatus);
    });
}

template <class Side>
void getWidestSample(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID,
                     uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getFromTask(task, names, status, places, [&](nQXVUNA100::tTask& frameworkTask,
                                                 nQXTRAZ100::tStatus2& frameworkStatus) {
        if (Side::require(frameworkTask, frameworkStatus))
            value = Side::widestSample(frameworkTask, kWidestSampleKind, kWidestSampleFormat,
                                       frameworkStatus);
    });
}
}
