// Sample-clock timing from the onboard clock on a simulated task, through the framework's own
// timing operation, for the tests that need a task with a rate.
#pragma once
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/timingOperations.h"

namespace simulationTiming
{
// The acquisition is one of QXZRTFU_ACQUISITION_*; the code the operation reported.
inline int32_t configureSampleClock(nQXVUNA100::tTask* task, int32_t acquisition, double rate,
                                    uint64_t samplesPerChannel)
{
    nQXTRAZ100::tStatus2 status;
    nQXVUNA100::MAPICfgSampClkTiming(task, nQXZRTS100::tString(), rate,
                                     nQXZRTA100::tEdge(QXZRTFU_EDGE_RISING),
                                     nQXZRTA100::tAcquisitionType(acquisition),
                                     samplesPerChannel, status);
    const int32_t code = status.getCode();
    status.releaseImplementation();
    return code;
}
}
