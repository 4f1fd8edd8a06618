// The wait for a task's next sample clock, serialised per task through the framework's
// counted mutex.
#pragma once
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace qxzertaQOR
{
// Under the task's counted mutex: makes the task's wait interface when it has none yet (a
// wait after a failed attempt tries again), then waits with it. Without a mutex from the
// framework both steps run unlocked, as the framework then wants.
void waitForNextSampleClockLocked(nQXVUNA100::tTask* task, double timeout, uint32_t* late,
                                  nQXTRAZ100::tStatus2& status);
}
