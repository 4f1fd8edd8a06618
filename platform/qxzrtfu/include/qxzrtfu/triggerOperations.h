// Configuring and disabling a task's start and reference triggers, and sending a software
// trigger. The configure and disable operations take the framework status last, do nothing
// when it already holds an error and are refused while the task runs. Analog triggers take
// analog inputs, digital edges terminals, patterns digital lines (one of 0, 1 or X per line).
// Verify, commit and start refuse a reference trigger unless the acquisition is finite with
// fewer pretrigger samples than samples per channel. A triggered task acquires from its
// start: the simulated signals arrive at once.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/tVector.h"
#include "qxzrtfu/vocabulary.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
using nQXZRTA100::tEdge;
using nQXZRTA100::tSlope;
using nQXZRTA100::tTimescale;
using nQXZRTA100::tWindowTriggerCondition1;
using nQXZRTS100::tString;
using nQXZRTS100::tStringVector;

QXZRTFU_API void MAPICfgAnlgEdgeRefTrig(tTask* task, const tString& source, tSlope slope,
                                        double level, uint32_t pretriggerSamples,
                                        nQXTRAZ100::tStatus2& status);
QXZRTFU_API void MAPICfgAnlgEdgeStartTrig(tTask* task, const tString& source, tSlope slope,
                                          double level, nQXTRAZ100::tStatus2& status);
// `source` is a list of analog inputs (colon syntax) that expands to one name per slope and
// level.
QXZRTFU_API void MAPICfgAnlgMultiEdgeRefTrig(tTask* task, const tString& source,
                                             const nQXZRTS100::vector<int32_t>& slopes,
                                             const nQXZRTS100::vector<double>& levels,
                                             uint32_t pretriggerSamples,
                                             nQXTRAZ100::tStatus2& status);
QXZRTFU_API void MAPICfgAnlgMultiEdgeStartTrig(tTask* task, const tString& source,
                                               const nQXZRTS100::vector<int32_t>& slopes,
                                               const nQXZRTS100::vector<double>& levels,
                                               nQXTRAZ100::tStatus2& status);
QXZRTFU_API void MAPICfgAnlgWindowRefTrig(tTask* task, const tString& source,
                                          tWindowTriggerCondition1 condition, double windowTop,
                                          double windowBottom, uint32_t pretriggerSamples,
                                          nQXTRAZ100::tStatus2& status);
QXZRTFU_API void MAPICfgAnlgWindowStartTrig(tTask* task, const tString& source,
                                            tWindowTriggerCondition1 condition, double windowTop,
                                            double windowBottom, nQXTRAZ100::tStatus2& status);
QXZRTFU_API void MAPICfgDigEdgeRefTrig(tTask* task, const tString& source, tEdge edge,
                                       uint32_t pretriggerSamples, nQXTRAZ100::tStatus2& status);
QXZRTFU_API void MAPICfgDigEdgeStartTrig(tTask* task, const tString& source, tEdge edge,
                                         nQXTRAZ100::tStatus2& status);
QXZRTFU_API void MAPICfgDigPatternRefTrig(tTask* task, const tStringVector& lines,
                                          const tString& pattern, int32_t when,
                                          uint32_t pretriggerSamples,
                                          nQXTRAZ100::tStatus2& status);
QXZRTFU_API void MAPICfgDigPatternStartTrig(tTask* task, const tStringVector& lines,
                                            const tString& pattern, int32_t when,
                                            nQXTRAZ100::tStatus2& status);
// The time is passed by value, its 16 bytes as they are.
QXZRTFU_API void MAPICfgTimeStartTrig(tTask* task, tKQTimeAbsolute when, tTimescale timescale,
                                      nQXTRAZ100::tStatus2& status);
// Every setting of the trigger back to its default (state 0).
QXZRTFU_API void MAPIDisableRefTrig(tTask* task, nQXTRAZ100::tStatus2& status);
QXZRTFU_API void MAPIDisableStartTrig(tTask* task, nQXTRAZ100::tStatus2& status);

// Needs a running task and QXZRTFU_SOFTWARE_TRIGGER_ADVANCE; the test control counts them.
QXZRTFU_API void MAPISendSoftwareTrigger(tTask* task, int32_t trigger, const tString& name,
                                         nQXTRAZ100::tStatus2& status);
}
