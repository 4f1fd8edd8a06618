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

// The samples per channel the task's sample clock gives in `seconds`: 0 for a duration within
// 1e-7 of 0, -1 (all available) within 1e-7 of -1, else floor(rate x seconds + 1e-7) from
// timing attributes 4935 (which must be 10388) and 4932. Errors, with nothing stored unless
// said: -209822 (line 95) for a negative duration, -209819 (107) for another timing type,
// -209820 (124) for more than 2147483647 or a duration or rate that is not a number, -209821
// (131) for none at all, with 0 stored.
void convertDurationToSamples(tTask& task, double seconds, int32_t& samples,
                              nQXTRAZ100::tStatus2& status);
}
