// What data transfer pays to read the sample clock rate (4932) through the timing get, and to
// set it through set-and-commit (unchanged, and changed each time), over the task's one clock
// master, against reading and writing the attribute's fields directly.
#include "qxvuna/genericAttributes.h"
#include "qxzeb/tAttribute.h"
#include "qxzrtfu/attributeLookups.h"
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
        // The rate of the timing object every task starts with.
        nQXVUNA100::tAttributeList list;
        nQXVUNA100::getTimingAttributePtrList(*task, nQXVUNA100::tConstCache::emptyListW, 4932,
                                              list, status);
        if (list.size() == 1)
            rate = static_cast<tF64Attribute*>(list.front()->dynamicCast(&tF64Attribute::___classID));
        status.releaseImplementation();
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

// Set and commit as the waveform writes and the set exports run it: the guard asks whether the
// task runs, the unchanged value stops there; a changed one is coerced to the timebase.
void rateThroughSetAndCommit(benchmark::State& state)
{
    tRateTask rated;
    if (rated.rate == nullptr)
    {
        state.SkipWithError("no rate attribute");
        return;
    }
    const bool changes = state.range(0) != 0;
    const double rates[] = {1000.0, 2000.0};
    nQXTRAZ100::tStatus2 status;
    uint64_t turn = 0;
    for (auto _ : state)
    {
        const double rate = changes ? rates[++turn & 1] : rates[0];
        benchmark::DoNotOptimize(
            nQXZEB200::setF64AttributeAndCommit(*rated.rate, nQXZEB200::kStateRequested, rate, status));
    }
    if (status.getCode() != 0) state.SkipWithError("the set failed");
    status.releaseImplementation();
}
BENCHMARK(rateThroughSetAndCommit)->ArgName("changed")->Arg(0)->Arg(1);

void rateIntoItsFields(benchmark::State& state)
{
    tRateTask rated;
    tF64Attribute* volatile attribute = rated.rate;
    uint64_t turn = 0;
    for (auto _ : state)
    {
        const double rate = (++turn & 1) != 0 ? 2000.0 : 1000.0;
        attribute->desiredValue = rate;
        attribute->actualValue = rate;
        attribute->state = nQXZEB200::kStateRequested;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(rateIntoItsFields);
}
