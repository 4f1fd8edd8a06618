// What every read asks of the framework task before it transfers: the samples per channel it
// reads, and the read timeout attribute brought up to the timeout the host asks for.
#pragma once
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/dataTransfer/taskCaches.h"
#include "qxzrtfu/dataTransfer/taskReader.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
// The host's request resolved: -1 becomes what the framework judges available, 0 and above
// stay, all clamped to 2147483647. Below -1: -200096 (file read.cpp, line 160) with the request
// as report item 48. 0 whenever the status holds an error on entry or after resolution.
int32_t getSamplesPerChannelToRead(tTask& task, int64_t requested, nQXTRAZ100::tStatus2& status);

// Sets and commits read attribute 4644 to `timeout` unless the cache says the previous read
// of the task already did; a NaN never matches, so it is applied on every read. A missing
// attribute gives -200452 (file read.cpp, line 51, attribute 4644 as report item 43), one of
// another class the bare -89000. The cache takes the timeout only when all went well.
void updateReadTimeoutAttribute(double timeout, tTask& task, iTaskReader& reader,
                                tReadCache& cache, nQXTRAZ100::tStatus2& status);
}
