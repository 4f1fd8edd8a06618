// Loading a task string whose one channel carries many custom attributes, in the simulation
// itself (the framework's createTaskFromString and destroy): the cost grows with the number of
// custom lines, which should stay near-linear.
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskLifecycle.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace
{
// A task of one voltage channel with `count` custom lines of distinct names.
std::u16string taskWithCustomLines(int64_t count)
{
    std::string text = "qxzrtfu-task 6\nname custom\nkind measurement\ntiming onDemand\n"
                       "startTrigger none\nreferenceTrigger none\n"
                       "channel MAPICreateAIVoltageChan v0 Dev1/ai0 10083 -0.5 0.75 10348 %\n";
    for (int64_t i = 0; i < count; ++i)
        text += "custom i32 attribute" + std::to_string(i) + " " + std::to_string(i) + "\n";
    text += "logging 0 0 % %\nsaved % 0 0 0 0\nend\n";
    return std::u16string(text.begin(), text.end());
}

void loadTaskWithCustomLines(benchmark::State& state)
{
    nQXZRTFUControl::reset();
    const std::u16string text = taskWithCustomLines(state.range(0));
    const nQXZRTS100::tString string(text.data(), text.size());
    for (auto _ : state)
    {
        nQXVUNA100::tTask* task = nullptr;
        nQXTRAZ100::tStatus2 status;
        nQXVUNA100::MAPICreateTaskFromString(&task, string, nQXDUX100::tURL::kSimulationText,
                                             nQXZRTS100::tString(), nullptr,
                                             nQXVUNA100::tCreateTaskFlag(0), status);
        if (status.getCode() != 0 || task == nullptr) std::abort();
        nQXVUNA100::MAPIDestroyTask(task, nullptr, status);
        status.releaseImplementation();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
}

BENCHMARK(loadTaskWithCustomLines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
