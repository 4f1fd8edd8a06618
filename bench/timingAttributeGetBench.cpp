// What data transfer pays to read the sample clock rate (4932) through the timing get, over
// one clock master, against reading the attribute's field directly.
#include "qxvuna/genericAttributes.h"
#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskLifecycle.h"

#include <benchmark/benchmark.h>

namespace
{
using nQXZEB200::tF64Attribute;

struct tRateTask
{
    nQXVUNA100::tTask* task = nullptr;
    tF64Attribute* rate = nullptr;
    tRateTask()
    {
        nQXZRTFUControl::reset();
        nQXTRAZ100::tStatus2 status;
        nQXZRTS100::tString name(u"rated");
        nQXVUNA100::MAPICreateTask(&task, name, {}, {}, nullptr, nQXZRTS100::tString(u"bench"),
                                   nQXVUNA100::tCreateTaskFlag(0), status);
        nQXZRTFUControl::addAttributeOwner(u"rated", nQXZRTFUControl::tOwnerKind::timingObject,
                                           u"clock", nQXZRTFUControl::tTimingRole::clockMaster);
        rate = nQXZRTFUControl::addAttribute<tF64Attribute>(
            u"rated", nQXZRTFUControl::tOwnerKind::timingObject, u"clock", 4932, 1000.0);
    }
    ~tRateTask() { nQXZRTFUControl::reset(); }
};

void rateThroughTheTimingGet(benchmark::State& state)
{
    tRateTask rated;
    nQXTRAZ100::tStatus2 status;
    double rate = 0;
    for (auto _ : state)
    {
        nQXVUNA100::getTimingAttributeValue<tF64Attribute>(
            *rated.task, nQXVUNA100::tConstCache::emptyListW, 4932, rate, status);
        benchmark::DoNotOptimize(rate);
    }
    if (status.getCode() != 0 || rate != 1000.0) state.SkipWithError("the get failed");
    status.releaseImplementation();
}
BENCHMARK(rateThroughTheTimingGet);

void rateFromItsField(benchmark::State& state)
{
    tRateTask rated;
    tF64Attribute* volatile attribute = rated.rate;
    for (auto _ : state)
    {
        double rate = attribute->actualValue;
        benchmark::DoNotOptimize(rate);
    }
}
BENCHMARK(rateFromItsField);
}
