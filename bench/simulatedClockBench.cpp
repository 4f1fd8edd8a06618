// The simulation's default clock against the wall: a finite task of 500 samples at 1 kHz
// should take about half a second from its start to the end of the wait for it.
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/taskLifecycle.h"
#include "qxzrtfu/taskOperations.h"
#include "qxzrtfu/timingOperations.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
void finiteTaskOnTheWallClock(benchmark::State& state)
{
    nQXZRTFUControl::reset();  // the wall clock is the default
    nQXTRAZ100::tStatus2 status;
    nQXVUNA100::tTask* task = nullptr;
    nQXZRTS100::tString name(u"walled");
    nQXVUNA100::MAPICreateTask(&task, name, {}, {}, nullptr, nQXZRTS100::tString(u"bench"),
                               nQXVUNA100::tCreateTaskFlag(0), status);
    nQXVUNA100::MAPICfgSampClkTiming(task, {}, 1000, nQXZRTA100::tEdge(QXZRTFU_EDGE_RISING),
                                     nQXZRTA100::tAcquisitionType(QXZRTFU_ACQUISITION_FINITE),
                                     500, status);
    for (auto _ : state)
    {
        const auto begin = std::chrono::steady_clock::now();
        uint32_t changed = 0;
        nQXVUNA100::MAPIControl130(task, nQXVUNA100::kActionStart, changed, status);
        nQXVUNA100::MAPIWaitUntilDone(task, 10, status);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        nQXVUNA100::MAPIControl130(task, nQXVUNA100::kActionStop, changed, status);
    }
    if (status.getCode() != 0) state.SkipWithError("the task failed");
    status.releaseImplementation();
    nQXZRTFUControl::reset();
}
BENCHMARK(finiteTaskOnTheWallClock)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}
