// What the framework task's reader and writer answer about the transfers they would make,
// beside the attributes they own (attributeLookups.h). Each query is an operation: it takes the
// framework status last, does nothing and answers 0 when the status already holds an error,
// and reports -200092 when the task has no reader (writer).
//
// The answers are those of the task's reader and writer objects (tTask::reader, tTask::writer),
// which the reads and writes ask: the reader knows kinds 1 to 4 and the writer 1 to 3, each
// covering all channels (another kind is -200048); a channel's sample in a format is one
// element, one per line for the line formats 17 and 18, none for a format it lacks; a raw
// sample holds one code of every channel, so the reader's size is channels x bits per code
// and the writer's channels x 2 bytes. The names come from the task's channels.
// A test can make a query answer a value of its own for a kind (attributeOwnersControl.h).
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
// Whether the task has a reader (writer) at all; no operation, nothing logged.
QXZRTFU_API bool taskHasReader(tTask& task);
QXZRTFU_API bool taskHasWriter(tTask& task);

QXZRTFU_API uint32_t getReaderRawSampleSizeInBits(tTask& task, nQXTRAZ100::tStatus2& status);
QXZRTFU_API uint32_t getReaderChannelCount(tTask& task, int32_t readKind,
                                           nQXTRAZ100::tStatus2& status);
QXZRTFU_API uint32_t getReaderMaximumScaledDataWidth(tTask& task, int32_t readKind,
                                                     int32_t format, nQXTRAZ100::tStatus2& status);
// The names of the channels of `readKind`, in task order, appended to `names`.
QXZRTFU_API void getReaderChannelNames(tTask& task, int32_t readKind,
                                       nQXZRTS100::tStringVector& names,
                                       nQXTRAZ100::tStatus2& status);

QXZRTFU_API uint32_t getWriterRawBytesPerSample(tTask& task, nQXTRAZ100::tStatus2& status);
QXZRTFU_API uint32_t getWriterChannelCount(tTask& task, int32_t writeKind,
                                           nQXTRAZ100::tStatus2& status);
QXZRTFU_API uint32_t getWriterMaximumScaledDataWidth(tTask& task, int32_t writeKind,
                                                     int32_t format, nQXTRAZ100::tStatus2& status);
}
