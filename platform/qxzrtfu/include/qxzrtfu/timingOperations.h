// Configuring how a task is timed. Every operation takes the framework status last, does
// nothing when it already holds an error, and is refused while the task runs. Enumerations
// take the values of simulationValues.h; a rate must be finite, positive and within what the
// devices can do; sources and lines must be of the right kind on a known device. Each sets
// the timing type setting (4935) and the settings of its arguments (timingSettings.h).
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/vocabulary.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
using nQXZRTA100::tAcquisitionType;
using nQXZRTA100::tEdge;
using nQXZRTA100::tLevel;
using nQXZRTA100::tPolarity;
using nQXZRTS100::tString;
using nQXZRTS100::tStringVector;

// The burst clock comes in at terminal `clockSource`.
QXZRTFU_API void MAPICfgBurstHandshakingTimingImportClock(
    tTask* task, tAcquisitionType acquisitionType, uint64_t samplesPerChannel, double rate,
    const tString& clockSource, tEdge clockEdge, tLevel pauseLevel, tPolarity readyPolarity,
    nQXTRAZ100::tStatus2& status);
// The burst clock goes out at the terminals `clockOutputs`.
QXZRTFU_API void MAPICfgBurstHandshakingTimingExportClock(
    tTask* task, tAcquisitionType acquisitionType, uint64_t samplesPerChannel, double rate,
    const tStringVector& clockOutputs, tPolarity clockPolarity, tLevel pauseLevel,
    tPolarity readyPolarity, nQXTRAZ100::tStatus2& status);
// A sample whenever one of the lines changes; at least one line in all.
QXZRTFU_API void MAPICfgChangeDetectionTiming(tTask* task, const tStringVector& risingLines,
                                              const tStringVector& fallingLines,
                                              tAcquisitionType acquisitionType,
                                              uint64_t samplesPerChannel,
                                              nQXTRAZ100::tStatus2& status);
QXZRTFU_API void MAPICfgHandshakingTiming(tTask* task, tAcquisitionType acquisitionType,
                                          uint64_t samplesPerChannel,
                                          nQXTRAZ100::tStatus2& status);
QXZRTFU_API void MAPICfgImplicitTiming(tTask* task, tAcquisitionType acquisitionType,
                                       uint64_t samplesPerChannel, nQXTRAZ100::tStatus2& status);
// `source` is a terminal, or empty for the onboard clock. The actual rate is the nearest one a
// 100 MHz timebase divides to.
QXZRTFU_API void MAPICfgPipelinedSampClkTiming(tTask* task, const tString& source, double rate,
                                               tEdge activeEdge, tAcquisitionType acquisitionType,
                                               uint64_t samplesPerChannel,
                                               nQXTRAZ100::tStatus2& status);
QXZRTFU_API void MAPICfgSampClkTiming(tTask* task, const tString& source, double rate,
                                      tEdge activeEdge, tAcquisitionType acquisitionType,
                                      uint64_t samplesPerChannel, nQXTRAZ100::tStatus2& status);
}
