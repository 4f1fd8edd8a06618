// What the framework task's reader and writer answer about the transfers they would make,
// beside the attributes they own (attributeLookups.h). Each query is an operation: it takes the
// framework status last, does nothing and answers 0 when the status already holds an error,
// and reports -200092 when the task has no reader (writer).
//
// The answers come from the task's channels: every kind covers all of them; a channel's
// sample is one element, or one per line of a digital line channel; a raw sample is 16 bits.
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
