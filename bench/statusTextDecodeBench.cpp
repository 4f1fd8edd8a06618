// Decoding a host status text that carries a large framework description: one
// qxzertaQOR_isTaskDone given a warning record whose "tStatus2_base64" holds a generic
// description of N entries. The time per byte of text must stay flat as N grows.
#include "qxzertaQOR.h"
#include "qxerr/statusRecord.h"
#include "qxerr/tools/frameworkStatusBridge.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/tGenericStatusDescription.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace
{
constexpr int32_t kWarning = 200011;

// The record a host holds after a call that warned with a description of `entries` entries.
void makeCarryingRecord(int64_t entries, qxerr_Status& host)
{
    nQXKWEN100::tGenericStatusDescription description;
    for (int64_t i = 0; i < entries; ++i)
    {
        const std::u16string text = u"Dev1/ai" + std::u16string(1, char16_t(u'0' + i % 10));
        description.set(static_cast<int32_t>(i), nQXZRTS100::tString(text.c_str()));
    }
    nQXTRAZ100::tStatus2 warning;
    warning._allocateImplementationObject(kWarning, "qxzrtfu", "simulation.cpp", 1, &description);
    qxerr::mergeFrameworkStatus(&warning, &host);
    warning.releaseImplementation();
}

void isTaskDoneWithCarriedDescription(benchmark::State& state)
{
    nQXZRTFUControl::reset();
    qxerr_Status setup{0, 0, &qxerr::resizeStatusBuffer, nullptr};
    qxzertaQOR_Context* context = qxzertaQOR_createContext("bench", &setup);
    qxzertaQOR_Task* task = qxzertaQOR_createTask(context, "decoding", "", "", 0, &setup);

    qxerr_Status host{0, 0, &qxerr::resizeStatusBuffer, nullptr};
    makeCarryingRecord(state.range(0), host);
    const std::string before = host.json != nullptr ? host.json : "";
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(qxzertaQOR_isTaskDone(task, &host));
        nQXZRTFUControl::clearCallLog();
    }
    if (setup.code != 0 || host.code != kWarning || before != host.json)
        state.SkipWithError("the record was not carried through unchanged");
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(before.size()));
    state.counters["textBytes"] = static_cast<double>(before.size());

    qxzertaQOR_destroyTask(task, &setup);
    qxzertaQOR_destroyContext(context, &setup);
    qxerr::resizeStatusBuffer(&host, 0);
    qxerr::resizeStatusBuffer(&setup, 0);
    nQXZRTFUControl::reset();
}
BENCHMARK(isTaskDoneWithCarriedDescription)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
}
