// The cost of the common road: a framework operation called through the export boundary
// (status bridge in and out) beside the same operation called directly; a context created and
// destroyed through its exports; one event registration added and removed.
#include "qxerr/statusRecord.h"
#include "qxzertaQOR/EventManager.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskLifecycle.h"

#include <benchmark/benchmark.h>

namespace
{
// Both framework rows run this same body, one calling it directly and one handing it to
// callFramework, so the difference between them is the boundary.
void createAndDestroyTask(nQXTRAZ100::tStatus2& status)
{
    nQXVUNA100::tTask* task = nullptr;
    nQXZRTS100::tString name(u"bench"), none;
    nQXVUNA100::MAPICreateTask(&task, name, none, none, nullptr, none,
                               nQXVUNA100::tCreateTaskFlag(4), status);
    nQXVUNA100::MAPIDestroyTask(task, nullptr, status);
}

void frameworkCallDirect(benchmark::State& state)
{
    nQXZRTFUControl::reset();
    for (auto _ : state)
    {
        // Made inside the loop, so building and destroying the status is part of the direct cost.
        nQXTRAZ100::tStatus2 status;
        createAndDestroyTask(status);
        benchmark::DoNotOptimize(status._code);
    }
}
BENCHMARK(frameworkCallDirect);

void frameworkCallThroughTheBoundary(benchmark::State& state)
{
    nQXZRTFUControl::reset();
    // One record serves every round and is read only after the loop, which keeps the error check
    // out of the measured time.
    qxerr_Status status{0, 0, &qxerr::resizeStatusBuffer, nullptr};
    for (auto _ : state)
    {
        qxzertaQOR::callFramework(&status, createAndDestroyTask);
        benchmark::DoNotOptimize(status.code);
    }
    if (status.code != 0) state.SkipWithError("the framework call failed");
    qxerr::resizeStatusBuffer(&status, 0);
}
BENCHMARK(frameworkCallThroughTheBoundary);

void contextCreateAndDestroy(benchmark::State& state)
{
    qxerr_Status status{0, 0, &qxerr::resizeStatusBuffer, nullptr};
    for (auto _ : state)
    {
        qxzertaQOR_Context* context = qxzertaQOR_createContext("bench context", &status);
        qxzertaQOR_destroyContext(context, &status);
    }
    if (status.code != 0) state.SkipWithError("a context failed");
    qxerr::resizeStatusBuffer(&status, 0);
}
BENCHMARK(contextCreateAndDestroy);

void eventAddAndRemove(benchmark::State& state)
{
    qxzertaQOR::EventManager manager;
    qxerr_Status status{0, 0, &qxerr::resizeStatusBuffer, nullptr};
    // Standing registrations take even handles: for 64 they are 0, 2 and so on up to 126.
    for (int64_t handle = 0; handle < state.range(0); ++handle)
        manager.addEvent(uint64_t(handle) * 2, 1, &status);  // registrations already there
    state.counters["registrations"] = double(manager.registrations.size());
    uint64_t handle = 1;
    for (auto _ : state)
    {
        // Each handle is removed in the round that added it, so every round meets the same number
        // of standing registrations.
        manager.addEvent(handle, 7, &status);
        benchmark::DoNotOptimize(manager.removeEvent(handle, &status));
        // The modulus is even, so an odd handle stays odd and never meets a standing one. For 64
        // the handles run 1, 3, up to 127, then (127 + 2) % 128 = 1 starts over; for 1 the handle
        // stays 1.
        handle = (handle + 2) % (uint64_t(state.range(0)) * 2);  // odd: between the others
    }
    if (status.code != 0) state.SkipWithError("a registration failed");
    qxerr::resizeStatusBuffer(&status, 0);
}
BENCHMARK(eventAddAndRemove)->Arg(1)->Arg(64)->Arg(4096);
}
