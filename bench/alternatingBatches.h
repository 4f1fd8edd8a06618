// Two ways of making the same calls timed in alternating batches of one run, so that both see
// the same machine: the library cost rows' one harness.
#pragma once
#include "allocationCount.h"

#include "qxzertaQOR.h"
#include "qxtrazu/tStatus2.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace benchBatches
{
// A direct call's outcome, kept over the row: false once any call failed.
struct tDirectOutcome
{
    bool clean = true;
    // Takes the call's status and releases it.
    void take(nQXTRAZ100::tStatus2& status)
    {
        clean = clean && status._code >= 0;
        status.releaseImplementation();
    }
};

// Runs `throughExport()` and `direct()` in alternating batches (`prepare()` before each pair,
// untimed) and sets the row's counters: ns and allocations per call of each, and the
// difference in ns. The row fails when either side reports an error.
template <class Export, class Direct, class Prepare>
inline void alternate(benchmark::State& state, int batch, Export&& throughExport,
                      Direct&& direct, Prepare&& prepare, const qxerr_Status& exportStatus,
                      const tDirectOutcome& outcome)
{
    using tClock = std::chrono::steady_clock;
    tClock::duration exportTime{}, directTime{};
    uint64_t exportAllocations = 0, directAllocations = 0;
    for (auto _ : state)
    {
        prepare();
        const uint64_t first = benchAllocations::count();
        const tClock::time_point start = tClock::now();
        for (int i = 0; i < batch; ++i) throughExport(i);
        const tClock::time_point middle = tClock::now();
        const uint64_t second = benchAllocations::count();
        for (int i = 0; i < batch; ++i) direct(i);
        const tClock::time_point end = tClock::now();
        const uint64_t third = benchAllocations::count();
        exportTime += middle - start;
        directTime += end - middle;
        exportAllocations += second - first;
        directAllocations += third - second;
    }
    const double calls = double(state.iterations()) * batch;
    const auto ns = [calls](tClock::duration d) {
        return std::chrono::duration<double, std::nano>(d).count() / calls;
    };
    state.counters["exportNs"] = ns(exportTime);
    state.counters["directNs"] = ns(directTime);
    state.counters["differenceNs"] = ns(exportTime - directTime);
    state.counters["exportAllocs"] = double(exportAllocations) / calls;
    state.counters["directAllocs"] = double(directAllocations) / calls;
    if (exportStatus.code != 0) state.SkipWithError("an export reported an error");
    if (!outcome.clean) state.SkipWithError("a direct call reported an error");
}
template <class Export, class Direct>
inline void alternate(benchmark::State& state, int batch, Export&& throughExport,
                      Direct&& direct, const qxerr_Status& exportStatus,
                      const tDirectOutcome& outcome)
{
    alternate(state, batch, throughExport, direct, [] {}, exportStatus, outcome);
}
}
