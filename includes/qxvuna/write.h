// What every write does to the framework task before it transfers: the host's auto-start flag
// stored in the task's auto-start attribute, the write timeout attribute brought up to the
// timeout the host asks for, and, for waveforms that carry their own sample interval, the
// task's sample clock rate and samples per channel taken from the data.
#pragma once
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/dataTransfer/taskCaches.h"
#include "qxzrtfu/dataTransfer/taskReader.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
// Stores `autoStart` unchanged (2 stays 2) unless the attribute's desired value already is
// that, whatever its state; a task without the attribute ignores the flag. Then -200092
// (file tTask.cpp, line 46) without a writer, and the timeout as updateWriteTimeoutAttribute
// brings it.
void setWriteAutoStartAndTimeout(tTask& task, uint32_t autoStart, double timeout,
                                 nQXTRAZ100::tStatus2& status);

// Sets and commits write attribute 5217 to `timeout` unless the cache says the previous write
// of the task already did; a NaN never matches, so it is applied on every write. A missing
// attribute gives -200452 (file write.cpp, line 44, attribute 5217 as report item 43), one of
// another class the bare -89000. The cache takes the timeout only when all went well.
void updateWriteTimeoutAttribute(double timeout, tTask& task, iTaskWriter& writer,
                                 tWriteCache& cache, nQXTRAZ100::tStatus2& status);

// Sets the clock-master rate 4932 to 1 / `interval` and samples per channel 4880 to
// `samplesPerChannel`, both in state 2, marking the task when either changed. An interval not
// above 0 is -200327 (write.cpp, 183). Nothing changes while the task runs (state 4) or when
// the rate was set by the user (state 1). For the rate (the samples per channel): a list that
// cannot be allocated -50352 at 198 (236), no attribute -200452 at 208 (246), more than one
// -224506 at 213 (251); the samples are left alone once the rate failed.
void applyWaveformTiming(tTask& task, double interval, uint64_t samplesPerChannel,
                         nQXTRAZ100::tStatus2& status);
}
