// Event delivery: one every-N event through the library's wrapper against the host's invoke
// called directly (the wrapper's own cost per event), also as a library cost row, and every-N
// events per second over 16 busy tasks on the clock that never sleeps.
#include "alternatingBatches.h"

#include "qxzertaQOR.h"
#include "qxerr/statusRecord.h"
#include "qxzertaQOR/eventWrappers.h"

#include "qxzrtfu/eventControl.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/taskSimulationControl.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr uint32_t kAcquiredEveryN = QXZERTAQOR_EVENT_EVERY_N_SAMPLES_ACQUIRED_INTO_BUFFER;
// Shared by all the callbacks in this process, so the event-rate benchmark works with a difference
// and not with the total.
std::atomic<uint64_t> delivered{0};

// Does nothing because the callback objects live on a benchmark's stack, so no reference count
// decides when they go.
void noReference(iEveryNSamplesEventCallback*) {}
void countEvent(iEveryNSamplesEventCallback*, uint64_t, uint64_t samples, qxerr_Status*)
{
    // Adds 1 for an event with a nonzero sample count and 0 otherwise. Relaxed order is enough, as
    // the counter guards no other data.
    delivered.fetch_add(samples != 0 ? 1 : 0, std::memory_order_relaxed);
}
const iEveryNSamplesEventCallbackTable kCounting = {{}, noReference, noReference, countEvent};

// The library's wrapper over `callback`, made as the registration export makes it.
qxzertaQOR::EventEveryNSamplesWrapper* wrapperOver(iEveryNSamplesEventCallback* callback)
{
    nQXTRAZ100::tStatus2 made;
    auto* wrapper = new (made) qxzertaQOR::EventEveryNSamplesWrapper(callback);
    if (wrapper == nullptr) std::abort();
    return wrapper;
}

void everyNThroughWrapper(benchmark::State& state)
{
    iEveryNSamplesEventCallback callback{&kCounting};
    qxzertaQOR::EventEveryNSamplesWrapper* wrapper = wrapperOver(&callback);
    nQXVUNA100::iEveryNSamplesEventAction* action = wrapper;
    uint64_t samples = 0;
    const uint64_t type = kAcquiredEveryN;
    for (auto _ : state)
    {
        samples += 100;
        action->onEveryNSamples(type, samples);
    }
    delete wrapper;
}
BENCHMARK(everyNThroughWrapper);

void everyNInvokeDirectly(benchmark::State& state)
{
    iEveryNSamplesEventCallback callback{&kCounting};
    uint64_t samples = 0;
    for (auto _ : state)
    {
        samples += 100;
        qxerr_Status record{0, 0, qxerr::resizeStatusBuffer, nullptr};
        callback.table->invoke(&callback, kAcquiredEveryN, samples, &record);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(everyNInvokeDirectly);

// The library cost row of event delivery: the framework's call of the wrapper that the
// registration export installs, against the host's invoke called directly, in alternating
// batches. The wrapper is not an export, so the row calls the module's own copy of it.
void everyNDelivery(benchmark::State& state)
{
    iEveryNSamplesEventCallback callback{&kCounting};
    qxzertaQOR::EventEveryNSamplesWrapper* wrapper = wrapperOver(&callback);
    nQXVUNA100::iEveryNSamplesEventAction* action = wrapper;
    constexpr uint64_t kType = 0x3124;
    uint64_t samples = 0;
    const qxerr_Status noExportStatus{0, 0, nullptr, nullptr};
    const benchBatches::tDirectOutcome outcome;
    benchBatches::alternate(
        state, 64,
        [&](int) {
            samples += 100;
            action->onEveryNSamples(kType, samples);
        },
        [&](int) {
            samples += 100;
            qxerr_Status record{0, 0, qxerr::resizeStatusBuffer, nullptr};
            callback.table->invoke(&callback, kType, samples, &record);
            benchmark::DoNotOptimize(record);
        },
        noExportStatus, outcome);
    delete wrapper;
}
BENCHMARK(everyNDelivery)->Name("libraryCost/everyNDelivery");

// 16 running tasks with an every-N callback at N = 1; each iteration moves every task's clock
// by 1000 samples and waits until their events are delivered.
void everyNEventsOverSixteenTasks(benchmark::State& state)
{
    constexpr int kTasks = 16;
    constexpr uint64_t kStep = 1000;
    nQXZRTFUControl::reset();
    nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::neverSleeps);
    qxerr_Status status{0, 0, qxerr::resizeStatusBuffer, nullptr};
    qxzertaQOR_Context* context = qxzertaQOR_createContext("bench", &status);
    iEveryNSamplesEventCallback callback{&kCounting};
    std::vector<qxzertaQOR_Task*> tasks;
    std::vector<std::u16string> names;
    for (int i = 0; i < kTasks; ++i)
    {
        const std::string name = "busy" + std::to_string(i);
        qxzertaQOR_Task* task = qxzertaQOR_createTask(context, name.c_str(), "", "", 0, &status);
        qxzertaQOR_configureSampleClockTiming(task, "", 1e6, QXZRTFU_EDGE_RISING,
                                              QXZRTFU_ACQUISITION_FINITE, uint64_t{1} << 40,
                                              &status);
        qxzertaQOR_registerEveryNSamplesEvent(task, kAcquiredEveryN, 1, 0, &callback, &status);
        uint8_t changed = 0;
        qxzertaQOR_controlTask(task, 0, &changed, &status);
        tasks.push_back(task);
        names.emplace_back(name.begin(), name.end());
    }
    if (status.code != 0) std::abort();
    const uint64_t before = delivered.load();
    for (auto _ : state)
    {
        for (const std::u16string& name : names) nQXZRTFUControl::advanceTask(name, kStep);
        for (const std::u16string& name : names)
            if (!nQXZRTFUControl::awaitTaskEvents(name, 60)) std::abort();
    }
    state.SetItemsProcessed(int64_t(delivered.load() - before));
    for (qxzertaQOR_Task* task : tasks) qxzertaQOR_destroyTask(task, &status);
    qxzertaQOR_destroyContext(context, &status);
    qxerr::resizeStatusBuffer(&status, 0);
    nQXZRTFUControl::reset();
}
BENCHMARK(everyNEventsOverSixteenTasks)->Unit(benchmark::kMillisecond)->UseRealTime();
}
