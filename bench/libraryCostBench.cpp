// What the library itself costs, family by family. Each row calls one export through the opened
// shared library and, on the same task, the framework operations that export makes, called
// directly with the arguments already in the framework's form; the two run in alternating
// batches of one run, so that both see the same machine. A row prints both times per call,
// their difference (the library's own cost: boundary, conversions, status bridge, frame) and
// the allocations per call of each side; the every-N event row stands in eventDeliveryBench.cpp.
// bench/README.md says how to print them as a table.
#include "alternatingBatches.h"
#include "exportTask.h"
#include "hostAdapters.h"
#include "hostLibrary.h"

#include "qxzertaQOR.h"
#include "qxzertaQOR/Task.h"
#include "qxdrav/scalingStrategies.h"
#include "qxerr/statusRecord.h"
#include "qxvuna/genericAttributes.h"
#include "qxvuna/read.h"
#include "qxvuna/setTemplates.h"
#include "qxvuna/tTask.h"
#include "qxvuna/write.h"
#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/channelCreation.h"
#include "qxzrtfu/dataTransfer/streamAttributes.h"
#include "qxzrtfu/dataTransferControl.h"
#include "qxzrtfu/taskOperations.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace benchBatches;
using namespace benchHost;

namespace
{
using nQXDRAV100::iScaler;
using nQXTRAZ100::tStatus2;

constexpr int32_t kReadMode = QXZERTAQOR_READ_MODE_KIND_1;  // the export's read selector ...
constexpr int32_t kReadKind = 1;       // ... and the framework's read kind it stands for
constexpr int32_t kWriteMode = QXZERTAQOR_WRITE_MODE_KIND_1;
constexpr int32_t kWriteKind = 1;
constexpr double kTimeout = 10.0;
constexpr uint64_t kSamples = 1000;    // per channel, for every vector row

// The framework task behind a handle of the opened library.
nQXVUNA100::tTask& frameworkTask(qxzertaQOR_Task* task)
{
    return *reinterpret_cast<qxzertaQOR::Task*>(task)->frameworkTask;
}

void isTaskDone(benchmark::State& state)
{
    tExportTask bench(1);
    nQXVUNA100::tTask& task = frameworkTask(bench.task);
    const auto done = QX_HOST_EXPORT(qxzertaQOR_isTaskDone);
    tDirectOutcome outcome;
    alternate(
        state, 256, [&](int) { benchmark::DoNotOptimize(done(bench.task, &bench.status)); },
        [&](int) {
            tStatus2 status;
            uint32_t isDone = 0;
            nQXVUNA100::MAPIIsTaskDone(&task, 0, isDone, status);
            benchmark::DoNotOptimize(isDone);
            outcome.take(status);
        },
        bench.status, outcome);
}

// One sample of one channel: the reader, the timeout and the read of one sample.
void scalarRead(benchmark::State& state)
{
    tExportTask bench(1);
    nQXVUNA100::tTask& task = frameworkTask(bench.task);
    const auto read = QX_HOST_EXPORT(qxzertaQOR_readScaledScalarF64);
    double value = 0;
    tDirectOutcome outcome;
    alternate(
        state, 64,
        [&](int) {
            read(bench.task, kReadMode, kTimeout, &value, &bench.status);
            benchmark::DoNotOptimize(value);
        },
        [&](int) {
            tStatus2 status;
            nQXVUNA100::iTaskReader* reader = nQXVUNA100::findReader(task, status);
            nQXDRAV100::tInterleavedInputScalingStrategy<double> strategy(iScaler::kScaledF64);
            strategy.data = &value;
            strategy.channelCount = 1;
            nQXVUNA100::updateReadTimeoutAttribute(kTimeout, task, *reader, task.readCache, status);
            uint64_t samplesRead = 0;
            reader->readSamples(kReadKind, 1, &strategy, &samplesRead, nullptr, status);
            benchmark::DoNotOptimize(value);
            outcome.take(status);
        },
        bench.status, outcome);
}

// The framework side of a block read: the reader, its channels, the samples per channel, a
// strategy over `block`, the timeout and the read of `S` samples per channel, with `sink` for
// the waveform attributes. Out of line, so that an instruction count can single it out.
template <class T, class Strategy>
[[gnu::noinline]] void directBlockRead(nQXVUNA100::tTask& task, int32_t format, T* block, uint64_t S,
                     nQXROSK200::iMultiChannelStreamAttributesUtf8* sink, tDirectOutcome& outcome)
{
    tStatus2 status;
    nQXVUNA100::iTaskReader* reader = nQXVUNA100::findReader(task, status);
    const uint32_t channels = reader->getChannelCount(kReadKind, status);
    const int32_t samples = nQXVUNA100::getSamplesPerChannelToRead(task, int64_t(S), status);
    Strategy strategy(format);
    strategy.data = block;
    strategy.channelCount = channels;
    nQXVUNA100::updateReadTimeoutAttribute(kTimeout, task, *reader, task.readCache, status);
    uint64_t samplesRead = 0;
    reader->readSamples(kReadKind, samples, &strategy, &samplesRead, sink, status);
    benchmark::DoNotOptimize(block);
    outcome.take(status);
}

// qxzertaQOR_readBinaryVectorI16 of 1000 samples per channel in layout 0 or 1 (the read frame).
void vectorRead(benchmark::State& state)
{
    const auto layout = int32_t(state.range(0));
    const auto channels = uint32_t(state.range(1));
    tExportTask bench(channels);
    nQXVUNA100::tTask& task = frameworkTask(bench.task);
    tBenchInputAdapter data{{}, {}, sizeof(int16_t), 0};
    data.adapter.table.inputNumeric = &kBenchInputTable;
    LayoutDescriptor descriptor{layout, nullptr};
    const auto read = QX_HOST_EXPORT(qxzertaQOR_readBinaryVectorI16);
    read(bench.task, kReadMode, &data.adapter, &descriptor, kSamples, kTimeout, &bench.status);
    std::vector<int16_t> block(channels * kSamples);
    tDirectOutcome outcome;
    const auto direct = [&](auto strategy) {
        directBlockRead<int16_t, decltype(strategy)>(task, iScaler::kBinaryI16, block.data(),
                                                     kSamples, nullptr, outcome);
    };
    alternate(
        state, 16,
        [&](int) {
            descriptor.layout = layout;
            benchmark::DoNotOptimize(read(bench.task, kReadMode, &data.adapter, &descriptor,
                                          kSamples, kTimeout, &bench.status));
        },
        [&](int) {
            // The strategy the export's layout comes to: layout 1 of one channel reads as 0.
            if (layout == 1 && channels > 1)
                direct(nQXDRAV100::tNoninterleavedInputScalingStrategy<int16_t>(0));
            else
                direct(nQXDRAV100::tInterleavedInputScalingStrategy<int16_t>(0));
        },
        bench.status, outcome);
}

// A host's waveform attribute accessor that keeps every channel's start time and interval.
struct tBenchAccessor
{
    qxkavoru_IWfmAttributeAccessorUtf8 accessor;  // first member: the entries find the rest
    qxzertaQOR_AbsoluteTime t0[4] = {}, dt[4] = {};

    static tBenchAccessor& of(qxkavoru_IWfmAttributeAccessorUtf8* self)
    {
        return *reinterpret_cast<tBenchAccessor*>(self);
    }
    static qxzertaQOR_AbsoluteTime getDt(qxkavoru_IWfmAttributeAccessorUtf8* self, uint32_t channel,
                                         qxerr_Status*)
    {
        return of(self).dt[channel % 4];
    }
    static void setT0(qxkavoru_IWfmAttributeAccessorUtf8* self, uint32_t channel,
                      const qxzertaQOR_AbsoluteTime* t0, qxerr_Status*)
    {
        of(self).t0[channel % 4] = *t0;
    }
    static void setDt(qxkavoru_IWfmAttributeAccessorUtf8* self, uint32_t channel,
                      const qxzertaQOR_AbsoluteTime* dt, qxerr_Status*)
    {
        of(self).dt[channel % 4] = *dt;
    }
    static void setBool(qxkavoru_IWfmAttributeAccessorUtf8*, uint32_t, const char*, uint8_t, qxerr_Status*) {}
    static void setF64(qxkavoru_IWfmAttributeAccessorUtf8*, uint32_t, const char*, double, qxerr_Status*) {}
    static void setI32(qxkavoru_IWfmAttributeAccessorUtf8*, uint32_t, const char*, int32_t, qxerr_Status*) {}
    static void setString(qxkavoru_IWfmAttributeAccessorUtf8*, uint32_t, const char*, const char*,
                          qxerr_Status*)
    {
    }
};
const qxkavoru_IWfmAttributeAccessorUtf8Table kBenchAccessorTable{
    nullptr, tBenchAccessor::getDt, {}, tBenchAccessor::setT0, tBenchAccessor::setDt,
    tBenchAccessor::setBool, tBenchAccessor::setF64, tBenchAccessor::setI32,
    tBenchAccessor::setString};

// The direct side's sink: each start time and interval straight into the accessor's fields.
class tDirectSink final : public nQXROSK200::iMultiChannelStreamAttributesUtf8
{
public:
    explicit tDirectSink(tBenchAccessor& accessor) : accessor_(accessor) {}
    void* dynamicCast(const nQXKEL100::tClassID&) const override { return nullptr; }
    void* dynamicCast(const nQXKEL100::tClassID&) override { return nullptr; }
    void setT0(uint32_t channel, const tKQTimeAbsolute& t0, tStatus2&) override
    {
        accessor_.t0[channel % 4] = {t0.fractionalSeconds, t0.seconds};
    }
    void setDt(uint32_t channel, const tKQTimeAbsolute& dt, tStatus2&) override
    {
        accessor_.dt[channel % 4] = {dt.fractionalSeconds, dt.seconds};
    }
    void setCustomAttributeString(uint32_t, const char*, const char*, tStatus2&) override {}
    void setCustomAttributeF64(uint32_t, const char*, const double&, tStatus2&) override {}
    void setCustomAttributeBool(uint32_t, const char*, uint32_t, tStatus2&) override {}
    void setCustomAttributeI32(uint32_t, const char*, int32_t, tStatus2&) override {}

private:
    tBenchAccessor& accessor_;
};

// qxzertaQOR_readScaledVectorF64 of 4 channels x 1000 grouped, with the task's waveform
// attributes (start time and interval of each channel) delivered to the host's accessor.
void scaledReadWithAttributes(benchmark::State& state)
{
    constexpr uint32_t kChannels = 4;
    tExportTask bench(kChannels);
    nQXVUNA100::tTask& task = frameworkTask(bench.task);
    tBenchAccessor accessor{{&kBenchAccessorTable}};
    tBenchInputAdapter data{{}, {}, sizeof(double), 0};
    data.adapter.table.inputNumeric = &kBenchInputTable;
    data.accessor = &accessor.accessor;
    LayoutDescriptor descriptor{1, nullptr};
    const auto read = QX_HOST_EXPORT(qxzertaQOR_readScaledVectorF64);
    read(bench.task, kReadMode, &data.adapter, &descriptor, kSamples, kTimeout, &bench.status);
    std::vector<double> block(kChannels * kSamples);
    tDirectSink sink(accessor);
    tDirectOutcome outcome;
    alternate(
        state, 16,
        [&](int) {
            benchmark::DoNotOptimize(read(bench.task, kReadMode, &data.adapter, &descriptor,
                                          kSamples, kTimeout, &bench.status));
        },
        [&](int) {
            directBlockRead<double, nQXDRAV100::tNoninterleavedInputScalingStrategy<double>>(
                task, iScaler::kScaledF64, block.data(), kSamples, &sink, outcome);
        },
        bench.status, outcome);
    if (accessor.dt[kChannels - 1].seconds == 0 && accessor.dt[kChannels - 1].fractionalSeconds == 0)
        state.SkipWithError("no interval reached the accessor");
}

// qxzertaQOR_writeScaledVectorF64 of 4 channels x 1000 grouped: the writer, auto-start and
// timeout, the write.
void vectorWrite(benchmark::State& state)
{
    constexpr uint32_t kChannels = 4;
    tExportTask bench(kChannels, true);
    nQXZRTFUControl::tDeviceDataSettings settings;  // after the reset of the task's devices
    settings.writtenLimit = kSamples;
    nQXZRTFUControl::setDeviceDataSettings(settings);
    nQXVUNA100::tTask& task = frameworkTask(bench.task);
    std::vector<double> samples(kChannels * kSamples, 1.0);
    const void* const arrays[kChannels] = {samples.data(), samples.data(), samples.data(),
                                          samples.data()};
    tBenchOutputAdapter adapter{{}, kChannels, kSamples, arrays};
    adapter.adapter.table.outputNumeric = &kBenchOutputTable;
    LayoutDescriptor descriptor{1, nullptr};
    const auto write = QX_HOST_EXPORT(qxzertaQOR_writeScaledVectorF64);
    tDirectOutcome outcome;
    alternate(
        state, 16,
        [&](int) {
            benchmark::DoNotOptimize(write(bench.task, kWriteMode, &adapter.adapter, &descriptor,
                                           0, kTimeout, &bench.status));
        },
        [&](int) {
            tStatus2 status;
            nQXVUNA100::requireWriter(task, status);
            nQXDRAV100::tNoninterleavedOutputScalingStrategy<double> strategy(iScaler::kScaledF64);
            strategy.data = samples.data();
            strategy.channelCount = kChannels;
            nQXVUNA100::setWriteAutoStartAndTimeout(task, 0, kTimeout, status);
            uint64_t written = 0;
            task.writer()->write(kWriteKind, kSamples, &strategy, &written, status);
            benchmark::DoNotOptimize(written);
            outcome.take(status);
        },
        bench.status, outcome);
}

// A task of the exports whose one channel "ch0" holds an F64 attribute, and the same name
// for either side: a view of one UTF-8 text for the export, the framework's list directly.
struct tOneNameAttribute
{
    static constexpr uint32_t kID = 0x7001;
    qxerr_Status status{0, 0, &qxerr::resizeStatusBuffer, nullptr};
    qxzertaQOR_Context* context = nullptr;
    qxzertaQOR_Task* task = nullptr;
    const char* name = "ch0";
    ArrayViewString view{&name, 1};
    nQXZRTS100::tStringList list;

    tOneNameAttribute()
    {
        nQXZRTFUControl::reset();
        context = QX_HOST_EXPORT(qxzertaQOR_createContext)("bench", &status);
        task = QX_HOST_EXPORT(qxzertaQOR_createTask)(context, "attributes", "", "", 0, &status);
        using nQXZRTFUControl::tOwnerKind;
        nQXZRTFUControl::addAttributeOwner(u"attributes", tOwnerKind::channel, u"ch0");
        nQXZRTFUControl::addAttribute<nQXZEB200::tF64Attribute>(u"attributes", tOwnerKind::channel,
                                                                u"ch0", kID, 2.5);
        list.push_back(nQXZRTS100::tString(u"ch0"));
    }
    ~tOneNameAttribute()
    {
        QX_HOST_EXPORT(qxzertaQOR_destroyTask)(task, &status);
        QX_HOST_EXPORT(qxzertaQOR_destroyContext)(context, &status);
        qxerr::resizeStatusBuffer(&status, 0);
    }
};

void attributeGetOneName(benchmark::State& state)
{
    tOneNameAttribute t;
    nQXVUNA100::tTask& task = frameworkTask(t.task);
    const auto get = QX_HOST_EXPORT(qxzertaQOR_getChannelAttributeF64);
    tDirectOutcome outcome;
    alternate(
        state, 64,
        [&](int) {
            benchmark::DoNotOptimize(get(t.task, &t.view, tOneNameAttribute::kID, &t.status));
        },
        [&](int) {
            tStatus2 status;
            double value = 0;
            nQXVUNA100::getChannelAttributeValue<nQXZEB200::tF64Attribute>(
                task, t.list, tOneNameAttribute::kID, value, status);
            benchmark::DoNotOptimize(value);
            outcome.take(status);
        },
        t.status, outcome);
}

// Each set changes the value, so that both sides set, commit and mark every time.
void attributeSetOneName(benchmark::State& state)
{
    tOneNameAttribute t;
    nQXVUNA100::tTask& task = frameworkTask(t.task);
    const auto set = QX_HOST_EXPORT(qxzertaQOR_setChannelAttributeF64);
    tDirectOutcome outcome;
    double value = 1.0;
    alternate(
        state, 64,
        [&](int) {
            value = 3.0 - value;
            set(t.task, &t.view, tOneNameAttribute::kID, value, &t.status);
        },
        [&](int) {
            value = 3.0 - value;
            tStatus2 status;
            nQXVUNA100::setChannelAttributeValue<nQXZEB200::tF64Attribute>(
                task, t.list, tOneNameAttribute::kID, &value, status);
            outcome.take(status);
        },
        t.status, outcome);
}

// A voltage input channel created: the export takes UTF-8 and hands the names to an item
// adder, the direct call takes the framework's strings. Each side fills a task of its own,
// made fresh and untimed before each batch, with the 16 inputs of Bench1, so that both create
// into tasks of the same size.
void channelCreation(benchmark::State& state)
{
    tExportTask bench(1);
    const auto createTask = QX_HOST_EXPORT(qxzertaQOR_createTask);
    const auto destroyTask = QX_HOST_EXPORT(qxzertaQOR_destroyTask);
    const auto create = QX_HOST_EXPORT(qxzertaQOR_createAIVoltageChannel);
    constexpr int kBatch = 16;
    std::vector<std::string> channels;
    std::vector<std::u16string> wideChannels;
    for (int i = 0; i < kBatch; ++i)
    {
        channels.push_back("Bench1/ai" + std::to_string(i));
        wideChannels.emplace_back(channels.back().begin(), channels.back().end());
    }
    qxzertaQOR_Task* exportSide = nullptr;
    qxzertaQOR_Task* directSide = nullptr;
    const auto destroyBoth = [&] {
        qxerr_Status quiet{0, 0, nullptr, nullptr};
        if (exportSide != nullptr) destroyTask(exportSide, &quiet);
        if (directSide != nullptr) destroyTask(directSide, &quiet);
    };
    const auto prepare = [&] {
        destroyBoth();
        exportSide = createTask(bench.context, "creation through the export", "", "", 0, &bench.status);
        directSide = createTask(bench.context, "creation directly", "", "", 0, &bench.status);
    };
    const nQXZRTS100::tString none;
    tDirectOutcome outcome;
    alternate(
        state, kBatch,
        [&](int i) {
            create(exportSide, channels[i].c_str(), "", 10083, -10, 10, 10348, "", &bench.names,
                   &bench.status);
        },
        [&](int i) {
            tStatus2 status;
            nQXZRTS100::tStringList names;
            nQXVUNA100::MAPICreateAIVoltageChan(
                &frameworkTask(directSide), nQXZRTS100::tString(wideChannels[i].c_str()), none,
                nQXZRTA100::tTerminalConfiguration(10083), -10, 10,
                nQXZRTA100::tVoltageUnits(10348), none, names, status);
            outcome.take(status);
        },
        prepare, bench.status, outcome);
    destroyBoth();
}

void vectorRows(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"layout", "channels"});
    for (int64_t layout : {0, 1})
        for (int64_t channels : {1, 4}) bench->Args({layout, channels});
}

BENCHMARK(isTaskDone)->Name("libraryCost/isTaskDone");
BENCHMARK(scalarRead)->Name("libraryCost/scalarRead");
BENCHMARK(vectorRead)->Name("libraryCost/vectorRead")->Apply(vectorRows);
BENCHMARK(scaledReadWithAttributes)->Name("libraryCost/scaledReadWithAttributes");
BENCHMARK(vectorWrite)->Name("libraryCost/vectorWrite");
BENCHMARK(attributeGetOneName)->Name("libraryCost/attributeGetOneName");
BENCHMARK(attributeSetOneName)->Name("libraryCost/attributeSetOneName");
BENCHMARK(channelCreation)->Name("libraryCost/channelCreation");
}
