// Configuring the timing source a timed loop on the task follows. Each takes the framework
// status last, does nothing when it already holds an error, and keeps what it is given as the
// task's timing-source settings (timingSettings.h: kind, name, signal and value), so that the
// timing attributes show it and the task's signal-event observers follow it (simulationValues.h
// says how each form ticks). The texts and numbers are kept as given.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXZRTA100
{
using tSignal = uint32_t;
}

namespace nQXVUNA100
{
QXZRTFU_API void configureTimingSourceSignalFromTask(tTask* task, const nQXZRTS100::tString& source,
                                                     nQXZRTA100::tSignal signal,
                                                     nQXTRAZ100::tStatus2& status);
QXZRTFU_API void configureTimingSourceFrequency(tTask* task, const nQXZRTS100::tString& source,
                                                nQXZRTA100::tSignal signal,
                                                nQXTRAZ100::tStatus2& status);
QXZRTFU_API void configureTimingSourceDigitalEdgeUsingCounter(tTask* task,
                                                              const nQXZRTS100::tString& source,
                                                              nQXZRTA100::tSignal signal,
                                                              uint32_t value,
                                                              nQXTRAZ100::tStatus2& status);
QXZRTFU_API void configureTimingSourceDigitalChangeDetection(tTask* task,
                                                             const nQXZRTS100::tString& source,
                                                             nQXZRTA100::tSignal signal,
                                                             nQXTRAZ100::tStatus2& status);
}
