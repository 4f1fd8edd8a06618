// Building a task of many channels one creation at a time, as a host that adds each channel
// with its own call does: qxzertaQOR_createAIVoltageChannel through the shared library, once
// per channel of a device that has them all. The time of the whole task, per task size, shows
// whether a creation's cost grows with the channels the task already holds.
#include "hostLibrary.h"

#include "qxzertaQOR.h"
#include "qxzrtfu/deviceControl.h"
#include "qxzrtfu/frameworkControl.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
void reserve(ItemAdderString*, uint64_t, qxerr_Status*) {}
void add(ItemAdderString*, const char*, qxerr_Status*) {}
constexpr ItemAdderStringTable kNamesTable{reserve, nullptr, add, nullptr};

// A fresh simulation with one device of `inputs` voltage inputs.
void wideDevice(uint32_t inputs)
{
    nQXZRTFUControl::reset();
    nQXZRTFUControl::tDeviceDescription device;
    device.name = u"Wide1";
    device.analogInputs = inputs;
    device.voltageInputRanges = {{-10, 10}};
    device.maxSampleRate = 1e7;
    nQXZRTFUControl::addDevice(device);
}

void createChannelsOneByOne(benchmark::State& state)
{
    const uint32_t channels = static_cast<uint32_t>(state.range(0));
    wideDevice(channels);
    std::vector<std::string> physical;
    for (uint32_t i = 0; i < channels; ++i) physical.push_back("Wide1/ai" + std::to_string(i));
    ItemAdderString names{&kNamesTable};
    qxerr_Status status{0, 0, nullptr, nullptr};
    qxzertaQOR_Context* context = QX_HOST_EXPORT(qxzertaQOR_createContext)("bench", &status);
    for (auto _ : state)
    {
        qxzertaQOR_Task* task = QX_HOST_EXPORT(qxzertaQOR_createTask)(context, "wide", "", "", 0,
                                                                      &status);
        for (const std::string& channel : physical)
            QX_HOST_EXPORT(qxzertaQOR_createAIVoltageChannel)(task, channel.c_str(), "", 10083,
                                                              -10, 10, 10348, "", &names, &status);
        state.PauseTiming();
        QX_HOST_EXPORT(qxzertaQOR_destroyTask)(task, &status);
        state.ResumeTiming();
    }
    if (status.code != 0) state.SkipWithError("a creation failed");
    state.counters["per channel"] = benchmark::Counter(
        double(channels), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    qxerr_Status quiet{0, 0, nullptr, nullptr};
    QX_HOST_EXPORT(qxzertaQOR_destroyContext)(context, &quiet);
    nQXZRTFUControl::reset();
}
}

BENCHMARK(createChannelsOneByOne)->Arg(1024)->Arg(4096)->Arg(16384)->Unit(benchmark::kMillisecond);
