// The framework status bridge around a framework call: the success path both ways (no work
// at all), against carrying a described framework error into a host record and back.
#include "qxerr/statusRecord.h"
#include "qxerr/tools/frameworkStatusBridge.h"
#include "qxtrazu/tPropertyReportables.h"
#include "qxtrazu/tStatus2Description.h"

#include <benchmark/benchmark.h>

namespace
{
// Fills status with an error whose description holds two report items. The caller has to call
// releaseImplementation on it when done.
void makeDescribedError(nQXTRAZ100::tStatus2& status)
{
    // Receives the outcome of building the description, apart from the status being filled.
    nQXTRAZ100::tStatus2 local;
    nQXTRAZ100::tStatus2Description description(local);
    const int32_t allowed[] = {10287, 10141};
    description.addReportItem(43, nQXTRAZ100::tPropertyIDReportable(4645, local), local);
    // The 2 is the length of allowed and must change with it.
    description.addReportItem(19, nQXTRAZ100::tEnumPropertyReportable(4645, allowed, 2, local), local);
    status._allocateImplementationObject(-200077, "qxzertaQOR", "attributeFunctions.cpp", 120, &description);
}

void bridgeSuccessPath(benchmark::State& state)
{
    qxerr_Status host{0, 0, &qxerr::resizeStatusBuffer, nullptr};
    for (auto _ : state)
    {
        nQXTRAZ100::tStatus2 framework;
        qxerr::makeFrameworkStatus(&host, &framework);
        benchmark::DoNotOptimize(framework);
        qxerr::mergeFrameworkStatus(&framework, &host);
        framework.releaseImplementation();
    }
}
BENCHMARK(bridgeSuccessPath);

void mergeDescribedError(benchmark::State& state)
{
    nQXTRAZ100::tStatus2 framework;
    makeDescribedError(framework);
    qxerr_Status host{0, 0, &qxerr::resizeStatusBuffer, nullptr};
    // Gives the record its buffer before timing starts, so that this first allocation is left out.
    qxerr::resizeStatusBuffer(&host, 512);
    for (auto _ : state)
    {
        // Only the code goes back to 0, so each merge starts from a record without an error code
        // while the buffer is kept.
        host.code = 0;
        qxerr::mergeFrameworkStatus(&framework, &host);
        benchmark::DoNotOptimize(host.json);
    }
    qxerr::resizeStatusBuffer(&host, 0);
    framework.releaseImplementation();
}
BENCHMARK(mergeDescribedError);

void makeFromMergedError(benchmark::State& state)
{
    nQXTRAZ100::tStatus2 original;
    makeDescribedError(original);
    qxerr_Status host{0, 0, &qxerr::resizeStatusBuffer, nullptr};
    // Merged once, outside the loop; every round then reads the same host record.
    qxerr::mergeFrameworkStatus(&original, &host);
    for (auto _ : state)
    {
        nQXTRAZ100::tStatus2 framework;
        qxerr::makeFrameworkStatus(&host, &framework);
        benchmark::DoNotOptimize(framework._implementation);
        // Each round builds its own implementation, which has to be released before the status
        // goes out of scope.
        framework.releaseImplementation();
    }
    qxerr::resizeStatusBuffer(&host, 0);
    original.releaseImplementation();
}
BENCHMARK(makeFromMergedError);
}
