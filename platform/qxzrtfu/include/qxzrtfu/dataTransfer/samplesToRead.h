// How many samples per channel a read asks for when the host wants all available ones.
#pragma once
#include "qxzrtfu/api.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
class tTask;

// An untimed task: 1. A running timed task: the samples its clock has produced and no read
// has taken yet (for a finite task at most what is left of it). A timed task that is not
// running: 0. Nothing (0) on an error status.
QXZRTFU_API int64_t MAPICalculateNumberOfSamplesToRead(tTask* task, nQXTRAZ100::tStatus2& status);
}
