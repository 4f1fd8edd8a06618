// The data path's benchmarks, all on one harness: a task of 1, 4 or 32 channels (the 32 on two
// devices) with continuous timing on the clock that never sleeps, buffers made once, the call
// log off. Each row reports ns per sample, the ratio to a memcpy of the same bytes measured in
// the same row, and allocations per call.
#include "allocationCount.h"
#include "exportTask.h"
#include "hostAdapters.h"
#include "hostLibrary.h"

#include "qxzertaQOR.h"
#include "qxdrav/scalingStrategies.h"
#include "qxzrtfu/channelCreation.h"
#include "qxzrtfu/dataTransferControl.h"
#include "qxzrtfu/deviceControl.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/outputDigitalCounterCreation.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/taskLifecycle.h"
#include "qxzrtfu/taskOperations.h"
#include "qxzrtfu/taskSimulationControl.h"
#include "qxzrtfu/timingOperations.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

using namespace benchHost;

namespace
{
using nQXDRAV100::iScaler;
using nQXTRAZ100::tStatus2;

// The reads and writes in these rows that take a mode take one of these two, so rows differ by
// layout, channel count, length and form, not by mode.
constexpr int32_t kReadMode = QXZERTAQOR_READ_MODE_KIND_1;
constexpr int32_t kWriteMode = QXZERTAQOR_WRITE_MODE_KIND_1;
// 2^22 is 4194304 samples, shared out over the channels: 1048576 for each of 4 channels, 131072
// for each of 32. The channel counts in the row lists are powers of two, so the division leaves no
// remainder. As f64 the whole is 32 MiB, as 16-bit codes 8 MiB.
constexpr uint64_t kAllSamples = uint64_t{1} << 22;

// The values are part of the interface: they travel as benchmark arguments and are cast to int32_t
// for the exports' LayoutDescriptor as 0, 1 and 2. exportRows and digitalRows also step through
// them as a range, so the order and the lack of gaps matter.
enum tLayout : int64_t
{
    interleaved,
    noninterleaved,
    arrayPerChannel,
};

// The framework form and the caller's type of a row.
enum tForm : int64_t
{
    // Both this form and linear16 ask for kScaledF64. In readRow they differ by the device setting
    // analogInputsAsF64 alone, while writeRow tells binary16 from the rest and nothing more.
    f64Form,     // the framework keeps f64, the caller gets f64: a copy
    linear16,    // 16-bit codes scaled to f64
    binary16,    // 16-bit codes as they are
};

// Judges a framework status and leaves it ready for another call. Because the code is cleared, a
// second ok() on the same status speaks only for the calls made since the first one.
bool ok(tStatus2& status)
{
    // Negative codes count as errors and positive ones pass. The code has to be read before the
    // two lines below release and reset the status.
    const bool clean = status._code >= 0;
    status.releaseImplementation();
    status._code = 0;
    return clean;
}

// A started task of `channels` voltage channels (inputs or outputs), on Bench1 and Bench2.
nQXVUNA100::tTask* benchTask(uint32_t channels, bool output)
{
    // The devices are set up anew before the task exists. That also resets device settings, which
    // is why the rows apply theirs after this function has returned.
    benchDevices();
    tStatus2 status;
    nQXVUNA100::tTask* task = nullptr;
    nQXZRTS100::tString name(u"bench"), none;
    // `none` is the empty string handed over wherever a call below takes a name, source or scale
    // that the row leaves unset.
    nQXVUNA100::MAPICreateTask(&task, name, none, none, nullptr, none,
                               nQXVUNA100::tCreateTaskFlag(0), status);
    // The channel list is widened character by character, which is right only while it holds plain
    // ASCII.
    const std::string channelList = benchChannels(channels, output);
    const std::u16string physical(channelList.begin(), channelList.end());
    nQXZRTS100::tStringList names;
    if (output)
        nQXVUNA100::MAPICreateAOVoltageChan(task, nQXZRTS100::tString(physical.c_str()), none,
                                            nQXZRTA100::tTerminalConfiguration(10083), -10, 10,
                                            nQXZRTA100::tVoltageUnits(10348), none, names, status);
    else
        nQXVUNA100::MAPICreateAIVoltageChan(task, nQXZRTS100::tString(physical.c_str()), none,
                                            nQXZRTA100::tTerminalConfiguration(10083), -10, 10,
                                            nQXZRTA100::tVoltageUnits(10348), none, names, status);
    // Continuous timing lets one started task serve the warm-up and as many iterations as the
    // benchmark chooses; a finite acquisition would run out of samples.
    nQXVUNA100::MAPICfgSampClkTiming(task, none, kRate, nQXZRTA100::tEdge(QXZRTFU_EDGE_RISING),
                                     nQXZRTA100::tAcquisitionType(QXZRTFU_ACQUISITION_CONTINUOUS),
                                     1000, status);
    uint32_t changed = 0;
    nQXVUNA100::MAPIControl130(task, nQXVUNA100::kActionStart, changed, status);
    // One status runs through creation, timing and start and is judged here once. A caller gets
    // either a started task or null, and has to test for null before it asks for a reader or
    // writer.
    return ok(status) ? task : nullptr;
}

// A strategy of the library's over `data` in the row's layout, with the per-channel pointers
// for layout 2 in `pointers`.
template <template <class> class Interleaved, template <class> class Noninterleaved,
          template <class> class PerChannel, class T, class Run>
void withStrategy(tLayout layout, int32_t format, T* data, uint32_t channels, uint64_t S,
                  nQXZRTS100::vector<T*>& pointers, Run run)
{
    // Channel i starts at data + i * S: with 4 channels of 1000 samples the pointers are at
    // elements 0, 1000, 2000 and 3000. They are built for any layout, but only the last branch
    // uses them. The vector belongs to the caller because the strategy keeps its address while
    // `run` works.
    pointers.clear();
    for (uint32_t i = 0; i < channels; ++i) pointers.push_back(data + i * S);
    if (layout == interleaved)
    {
        // The strategy lives on this branch's stack, so `run` must do its warm-up and its whole
        // timed loop before it returns and must not keep the reference.
        Interleaved<T> strategy(format);
        strategy.data = data;
        strategy.channelCount = channels;
        run(strategy);
    }
    else if (layout == noninterleaved)
    {
        Noninterleaved<T> strategy(format);
        strategy.data = data;
        strategy.channelCount = channels;
        run(strategy);
    }
    else
    {
        // This strategy is given no channelCount; the vector's length is the one place here that
        // carries the number of channels, hence the clear() before refilling it.
        PerChannel<T> strategy(format);
        strategy.data = &pointers;
        run(strategy);
    }
}

// Times memcpy of `bytes` (the same the row moves) and sets the row's counters.
void report(benchmark::State& state, uint64_t samplesPerCall, uint64_t bytes, double seconds,
            uint64_t allocations)
{
    // Both vectors are written when they are constructed, so the first touch of their pages falls
    // outside the timed copies.
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    // Repeats the copy until about 64 MiB have moved, so that small blocks are timed over many
    // passes. 8000 bytes give 1 + 67108864 / 8001 = 8388 passes, 32 MiB give 2. The leading 1
    // guarantees a pass, and bytes + 1 keeps the divisor from being zero.
    const int repeats = int(1 + (uint64_t{1} << 26) / (bytes + 1));
    const auto begin = std::chrono::steady_clock::now();
    for (int r = 0; r < repeats; ++r)
    {
        std::memcpy(to.data(), from.data(), bytes);
        // Nothing reads the copied bytes, so without these two barriers the compiler could drop
        // the copies or merge them into one.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    const double memcpySeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / repeats;
    // The divisions below need at least one finished iteration. The rows return after
    // SkipWithError instead of coming here, so a row whose loop did not run does not reach them.
    const double calls = double(state.iterations());
    // `seconds` covers the whole loop and samplesPerCall counts the samples of all channels
    // together. 4 channels of 1000 samples at 8 microseconds a call come to 8e-6 / 4000 * 1e9 = 2
    // ns per sample.
    const double nsPerSample = seconds / calls / double(samplesPerCall) * 1e9;
    state.counters["nsPerSample"] = nsPerSample;
    state.counters["memcpyNsPerSample"] = memcpySeconds / double(samplesPerCall) * 1e9;
    // Time per call over time per memcpy of the same bytes: 1 means the call costs as much as a
    // plain copy, 3 means three times that.
    state.counters["ratioToMemcpy"] = seconds / calls / memcpySeconds;
    state.counters["allocationsPerCall"] = double(allocations) / calls;
    state.SetItemsProcessed(int64_t(state.iterations() * samplesPerCall));
}

// A row of the framework's own read, without the exports. T has to fit the form: int16_t for
// binary16, double for the other two, since `format` decides what is written into the buffer and T
// decides how large that buffer is.
template <class T>
void readRow(benchmark::State& state, tForm form)
{
    const auto layout = tLayout(state.range(0));
    const auto channels = uint32_t(state.range(1));
    // An argument of 0 stands for an equal share of kAllSamples, so the total moved per call is
    // the same whatever the channel count.
    const uint64_t S = state.range(2) == 0 ? kAllSamples / channels : uint64_t(state.range(2));
    nQXVUNA100::tTask* task = benchTask(channels, false);
    nQXZRTFUControl::tDeviceDataSettings settings;  // after the reset of benchTask
    // On for f64Form, so that no scaling from codes is needed; off for linear16, which then pays
    // for the scaling although the caller receives the same type.
    settings.analogInputsAsF64 = form == f64Form;
    nQXZRTFUControl::setDeviceDataSettings(settings);
    if (task == nullptr) return state.SkipWithError("the task did not start");
    nQXVUNA100::iTaskReader* reader = task->reader();
    // Made once, before the timing, and large enough for one call: channels * S elements in
    // whichever layout the strategy lays them out.
    std::vector<T> data(channels * S);
    nQXZRTS100::vector<T*> pointers;
    const int32_t format = form == binary16 ? iScaler::kBinaryI16 : iScaler::kScaledF64;
    bool clean = true;
    double seconds = 0;
    uint64_t allocations = 0;
    // The three templates are handed over in the order of tLayout. The lambda takes the common
    // iScalingStrategy, so one timed loop serves all three layouts.
    withStrategy<nQXDRAV100::tInterleavedInputScalingStrategy,
                 nQXDRAV100::tNoninterleavedInputScalingStrategy,
                 nQXDRAV100::tArrayPerChannelInputScalingStrategy>(
        layout, format, data.data(), channels, S, pointers, [&](nQXDRAV100::iScalingStrategy& strategy) {
            tStatus2 status;
            uint64_t read = 0;
            reader->readSamples(1, int64_t(S), &strategy, &read, nullptr, status);  // warms up
            // A short read is a failure too: the figures divide by S samples per channel, so a
            // call that moved fewer would look faster than it is.
            clean = ok(status) && read == S;
            // The counter is read before the clock starts and, after the loop, once the clock has
            // stopped, so reading it is not part of the measured time. It counts for the whole
            // process, which makes the difference between the two readings the useful value.
            const uint64_t before = benchAllocations::count();
            const auto begin = std::chrono::steady_clock::now();
            for (auto _ : state)
            {
                reader->readSamples(1, int64_t(S), &strategy, &read, nullptr, status);
                benchmark::DoNotOptimize(data.data());
            }
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            allocations = benchAllocations::count() - before;
            // The status is judged after the loop so that the check adds nothing to an iteration.
            // The && keeps a failure of the warm-up call from being lost.
            clean = clean && ok(status);
        });
    if (!clean) return state.SkipWithError("a read failed");
    report(state, channels * S, channels * S * sizeof(T), seconds, allocations);
}

// The counterpart of readRow for the framework's write, with the buffer as source. The form
// affects only the format asked for: f64 values to be scaled, or 16-bit codes as they are.
template <class T>
void writeRow(benchmark::State& state, tForm form)
{
    const auto layout = tLayout(state.range(0));
    const auto channels = uint32_t(state.range(1));
    const uint64_t S = state.range(2) == 0 ? kAllSamples / channels : uint64_t(state.range(2));
    nQXVUNA100::tTask* task = benchTask(channels, true);
    nQXZRTFUControl::tDeviceDataSettings settings;  // after the reset of benchTask
    // The limit is set to exactly one call's samples per channel, so it has to follow S whenever
    // the row's length changes.
    settings.writtenLimit = S;
    nQXZRTFUControl::setDeviceDataSettings(settings);
    if (task == nullptr) return state.SkipWithError("the task did not start");
    nQXVUNA100::iTaskWriter* writer = task->writer();
    // A value of 1 lies within the channels' range of -10 to 10, so the f64 rows write valid
    // voltages. Filling the vector also touches its pages before the timing.
    std::vector<T> data(channels * S, T(1));
    nQXZRTS100::vector<const T*> pointers;
    const int32_t format = form == binary16 ? iScaler::kBinaryI16 : iScaler::kScaledF64;
    bool clean = true;
    double seconds = 0;
    uint64_t allocations = 0;
    auto run = [&](nQXDRAV100::iScalingStrategy& strategy) {
        tStatus2 status;
        uint64_t written = 0;
        // This untimed call goes through the same strategy and length as the loop, so one-time
        // growth is kept out of both the time and the allocation count.
        writer->write(1, S, &strategy, &written, status);  // grows the written buffers once
        clean = ok(status) && written == S;
        const uint64_t before = benchAllocations::count();
        const auto begin = std::chrono::steady_clock::now();
        for (auto _ : state)
        {
            writer->write(1, S, &strategy, &written, status);
            benchmark::DoNotOptimize(written);
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        allocations = benchAllocations::count() - before;
        clean = clean && ok(status);
    };
    // T is deduced from both the data pointer and the pointer vector, and the two must agree. The
    // vector holds const T*, so the data pointer is cast to const T* as well; without the cast the
    // deduction would conflict and the call would not compile.
    withStrategy<nQXDRAV100::tInterleavedOutputScalingStrategy,
                 nQXDRAV100::tNoninterleavedOutputScalingStrategy,
                 nQXDRAV100::tArrayPerChannelOutputScalingStrategy>(
        layout, format, static_cast<const T*>(data.data()), channels, S, pointers, run);
    if (!clean) return state.SkipWithError("a write failed");
    report(state, channels * S, channels * S * sizeof(T), seconds, allocations);
}

void readF64Form(benchmark::State& state) { readRow<double>(state, f64Form); }
// Same caller type and format as readF64Form, so the gap between the two rows is the cost of
// starting from 16-bit codes.
void readLinear16(benchmark::State& state) { readRow<double>(state, linear16); }
void readBinary16(benchmark::State& state) { readRow<int16_t>(state, binary16); }
void writeF64(benchmark::State& state) { writeRow<double>(state, f64Form); }
void writeBinary16(benchmark::State& state) { writeRow<int16_t>(state, binary16); }

// Layout x channels x samples per channel (0: 2^22 samples in all).
void rows(benchmark::internal::Benchmark* bench)
{
    // The order of the names is the order in which the rows read state.range(0), (1) and (2).
    // Three layouts, three channel counts and two lengths give 18 rows for each benchmark this is
    // applied to.
    bench->ArgNames({"layout", "channels", "perChannel"});
    for (int64_t layout : {interleaved, noninterleaved, arrayPerChannel})
        for (int64_t channels : {1, 4, 32})
            for (int64_t perChannel : {1000, 0}) bench->Args({layout, channels, perChannel});
    // Wall-clock time decides the iteration count and the rates, in line with the steady_clock
    // readings the rows take themselves.
    bench->UseRealTime();
}
BENCHMARK(readF64Form)->Apply(rows);
BENCHMARK(readLinear16)->Apply(rows);
BENCHMARK(readBinary16)->Apply(rows);
BENCHMARK(writeF64)->Apply(rows);
BENCHMARK(writeBinary16)->Apply(rows);

// One sample of one channel into one host variable, as a scalar read makes it.
void scalarRead(benchmark::State& state)
{
    // A single sample leaves nothing worth comparing with memcpy, so this row skips report() and
    // gives the benchmark's own time per call plus the allocations.
    nQXVUNA100::tTask* task = benchTask(1, false);
    if (task == nullptr) return state.SkipWithError("the task did not start");
    nQXVUNA100::iTaskReader* reader = task->reader();
    double value = 0;
    nQXDRAV100::tInterleavedInputScalingStrategy<double> strategy(iScaler::kScaledF64);
    // The strategy points at the local variable, which must stay in place until the loop is done.
    // With one channel and one sample the layouts coincide, so the interleaved one serves.
    strategy.data = &value;
    strategy.channelCount = 1;
    tStatus2 status;
    uint64_t read = 0;
    // The warm-up comes before the first reading of the allocation counter, so what the first call
    // allocates is not charged to the loop.
    reader->readSamples(1, 1, &strategy, &read, nullptr, status);
    const uint64_t before = benchAllocations::count();
    for (auto _ : state)
    {
        reader->readSamples(1, 1, &strategy, &read, nullptr, status);
        benchmark::DoNotOptimize(value);
    }
    state.counters["allocationsPerCall"] =
        double(benchAllocations::count() - before) / double(state.iterations());
    if (!ok(status)) state.SkipWithError("a read failed");
}
BENCHMARK(scalarRead);
// A write through the library's export of S samples per channel of `channels` channels, with
// an unchanged timeout and auto-start flag: `write` is given the task, the adapter, the layout
// descriptor and the status. A raw write (`oneRow`) takes every channel's samples in one row.
template <class T, class Write>
void writeExportRow(benchmark::State& state, tLayout layout, uint32_t channels, uint64_t S,
                    bool oneRow, Write write)
{
    // `bench` comes first because constructing it resets the devices; settings applied earlier
    // would be lost.
    tExportTask bench(channels, true);
    nQXZRTFUControl::tDeviceDataSettings settings;  // after the reset of the task's devices
    settings.writtenLimit = S;
    nQXZRTFUControl::setDeviceDataSettings(settings);
    if (!bench.clean()) return state.SkipWithError("the task did not start");
    std::vector<T> data(channels * S, T(1));
    std::vector<const void*> arrays;
    // For layout 2 entry i is the start of channel i's own samples. In the other layouts the data
    // is one block, so each entry is the start of that block and any channel leads to the same
    // address.
    for (uint32_t i = 0; i < channels; ++i)
        arrays.push_back(layout == arrayPerChannel ? &data[i * S] : data.data());
    // Describes the host's data as rows and row length. 4 channels of 1000 samples are 4 rows of
    // 1000 for a vector write, but 1 row of 4000 for a raw write. The adapter refers to `arrays`,
    // and through it to `data`, so both must outlive the last call.
    tBenchOutputAdapter adapter{{}, oneRow ? 1 : channels, oneRow ? channels * S : S, arrays.data()};
    adapter.adapter.table.outputNumeric = &kBenchOutputTable;
    qxzertaQOR_Task* task = bench.task;
    // A reference, not a copy: the exports report into the status that `bench` itself holds.
    qxerr_Status& status = bench.status;
    LayoutDescriptor descriptor{int32_t(layout), nullptr};
    // The untimed first write. Its result is compared with S, the samples per channel, for raw
    // writes as well, although their single row is channels * S long.
    bool clean = write(task, &adapter.adapter, &descriptor, &status) == S;
    const uint64_t before = benchAllocations::count();
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        // `write` receives a pointer through which the layout can be altered, so the requested
        // value is put back before each call and one call cannot influence the next.
        descriptor.layout = int32_t(layout);
        benchmark::DoNotOptimize(write(task, &adapter.adapter, &descriptor, &status));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const uint64_t allocations = benchAllocations::count() - before;
    // Stricter than ok(): here any code other than 0 fails the row, positive ones included.
    clean = clean && status.code == 0;
    if (!clean) return state.SkipWithError("a write failed");
    report(state, channels * S, channels * S * sizeof(T), seconds, allocations);
}

// S samples per channel from the row's argument (0: all of kAllSamples).
uint64_t perChannel(int64_t argument, uint32_t channels)
{
    return argument == 0 ? kAllSamples / channels : uint64_t(argument);
}

// Both vector exports used here share one signature, so a function pointer is enough to choose
// between them. The lambda adds the mode, the auto-start flag of 0 and the timeout of 10.0 that
// writeExportRow leaves out.
template <class T>
void vectorWriteRow(benchmark::State& state, uint64_t (*write)(qxzertaQOR_Task*, int32_t,
                                                               DataAdapter*, LayoutDescriptor*,
                                                               uint8_t, double, qxerr_Status*))
{
    const auto channels = uint32_t(state.range(1));
    writeExportRow<T>(state, tLayout(state.range(0)), channels,
                      perChannel(state.range(2), channels), false,
                      [write](qxzertaQOR_Task* task, DataAdapter* data, LayoutDescriptor* layout,
                              qxerr_Status* status) {
                          return write(task, kWriteMode, data, layout, 0, 10.0, status);
                      });
}

void writeScaledVectorF64Export(benchmark::State& state)
{
    // The export is looked up once, here, and passed on as a pointer, so the timed loop makes a
    // plain indirect call.
    vectorWriteRow<double>(state, QX_HOST_EXPORT(qxzertaQOR_writeScaledVectorF64));
}
void writeBinaryVectorI16Export(benchmark::State& state)
{
    vectorWriteRow<int16_t>(state, QX_HOST_EXPORT(qxzertaQOR_writeBinaryVectorI16));
}
void blockRows(benchmark::internal::Benchmark* bench)
{
    // As rows(), but without the layout of one array per channel: 12 rows.
    bench->ArgNames({"layout", "channels", "perChannel"});
    for (int64_t layout : {interleaved, noninterleaved})
        for (int64_t channels : {1, 4, 32})
            for (int64_t perChannel : {1000, 0}) bench->Args({layout, channels, perChannel});
    bench->UseRealTime();
}
BENCHMARK(writeScaledVectorF64Export)->Apply(rows);
BENCHMARK(writeBinaryVectorI16Export)->Apply(blockRows);

// qxzertaQOR_writeRawI16 of S raw samples (one 16-bit code of each channel) from one row: the
// framework takes the host's row as it is.
void writeRawI16Export(benchmark::State& state)
{
    // The raw rows have no layout argument, so the channel count is at index 0 and the length at
    // index 1, one lower than in the other rows.
    const auto channels = uint32_t(state.range(0));
    // The layout given here merely makes `arrays` point at the start of the block; the lambda
    // ignores the descriptor because the raw export takes none.
    writeExportRow<int16_t>(state, interleaved, channels, perChannel(state.range(1), channels),
                            true,
                            [](qxzertaQOR_Task* task, DataAdapter* data, LayoutDescriptor*,
                               qxerr_Status* status) {
                                return QX_HOST_EXPORT(qxzertaQOR_writeRawI16)(task, kWriteMode, data, 0, 10.0, status);
                            });
}
// Channels x samples per channel, as the block rows have them.
void rawRows(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"channels", "perChannel"});
    for (int64_t channels : {1, 4, 32})
        for (int64_t perChannel : {1000, 0}) bench->Args({channels, perChannel});
    bench->UseRealTime();
}
BENCHMARK(writeRawI16Export)->Apply(rawRows);

// One sample to one channel: the scalar export against the framework's write it makes.
void scalarWrite(benchmark::State& state)
{
    uint64_t before = 0;
    bool clean = true;
    // Argument 1 times the export and 0 the framework call. Both branches make one untimed write
    // first, then set `before`, and leave their verdict in `clean` for the shared code at the end.
    if (state.range(0) != 0)
    {
        tExportTask bench(1, true);
        if (!bench.clean()) return state.SkipWithError("the task did not start");
        // Looked up outside the loop, so the row times the call and not the lookup.
        const auto write = QX_HOST_EXPORT(qxzertaQOR_writeScaledScalarF64);
        write(bench.task, kWriteMode, 0, 10.0, 1.0, &bench.status);
        before = benchAllocations::count();
        for (auto _ : state) benchmark::DoNotOptimize(write(bench.task, kWriteMode, 0, 10.0, 1.0, &bench.status));
        clean = bench.clean();
    }
    else
    {
        nQXVUNA100::tTask* task = benchTask(1, true);
        if (task == nullptr) return state.SkipWithError("the task did not start");
        nQXVUNA100::iTaskWriter* writer = task->writer();
        double value = 1;
        // The same write without the export: one value, one channel, scaled from f64. The
        // difference between the two rows is what the export adds.
        nQXDRAV100::tInterleavedOutputScalingStrategy<double> strategy(iScaler::kScaledF64);
        strategy.data = &value;
        strategy.channelCount = 1;
        tStatus2 status;
        uint64_t written = 0;
        writer->write(1, 1, &strategy, &written, status);
        before = benchAllocations::count();
        for (auto _ : state)
        {
            writer->write(1, 1, &strategy, &written, status);
            benchmark::DoNotOptimize(written);
        }
        clean = ok(status);
    }
    state.counters["allocationsPerCall"] =
        double(benchAllocations::count() - before) / double(state.iterations());
    if (!clean) state.SkipWithError("a write failed");
}
BENCHMARK(scalarWrite)->ArgName("throughExport")->Arg(0)->Arg(1);
}

namespace
{

// An export's read of S samples per channel of `channels` channels (`read` given the task,
// the adapter, the layout and S), timed against memcpy of the same bytes.
template <class T, class Read>
void timedExportRead(benchmark::State& state, tForm form, int32_t layoutValue, uint32_t channels,
                     uint64_t S, Read read)
{
    // Without a second argument the task is one of inputs, as the reads need.
    tExportTask bench(channels);
    nQXZRTFUControl::tDeviceDataSettings settings;  // after the reset of the task's devices
    settings.analogInputsAsF64 = form == f64Form;
    nQXZRTFUControl::setDeviceDataSettings(settings);
    if (!bench.clean()) return state.SkipWithError("the task did not start");
    // The adapter starts with empty storage and knows only the element size. The first read makes
    // it take its size; later reads of the same S ask for the same size again.
    tBenchInputAdapter data{{}, {}, sizeof(T), 0};
    data.adapter.table.inputNumeric = &kBenchInputTable;
    LayoutDescriptor layout{layoutValue, nullptr};
    qxerr_Status& status = bench.status;
    uint64_t got = read(bench.task, &data.adapter, &layout, S, &status);  // sizes once
    // The sample count is checked on the untimed read alone. In the loop `got` is overwritten and
    // not compared, so an error there has to show in status.code.
    const bool clean = status.code == 0 && got == S;
    const uint64_t before = benchAllocations::count();
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        got = read(bench.task, &data.adapter, &layout, S, &status);
        // The pointer is fetched from the adapter each time, since the storage belongs to the
        // adapter and is sized during the read.
        benchmark::DoNotOptimize(data.storage.data());
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const uint64_t allocations = benchAllocations::count() - before;
    if (!clean || status.code != 0) return state.SkipWithError("a read failed");
    report(state, channels * S, channels * S * sizeof(T), seconds, allocations);
}

// One row of exportRows: layout, channels and samples per channel.
template <class T, class Read>
void exportReadRow(benchmark::State& state, tForm form, Read read)
{
    // Reads the arguments in the order exportRows names them and leaves the timing to
    // timedExportRead, which the raw read also uses with its own argument order.
    const auto channels = uint32_t(state.range(1));
    timedExportRead<T>(state, form, int32_t(state.range(0)), channels,
                       perChannel(state.range(2), channels), read);
}

// This and the next two functions bring three exports to the one signature timedExportRead calls,
// adding the mode and the timeout. The number of samples is passed as a signed value because the
// exports take it so.
uint64_t binaryRead(qxzertaQOR_Task* task, DataAdapter* data, LayoutDescriptor* layout, uint64_t S,
                    qxerr_Status* status)
{
    return QX_HOST_EXPORT(qxzertaQOR_readBinaryVectorI16)(task, kReadMode, data, layout, int64_t(S), 10.0, status);
}
uint64_t scaledRead(qxzertaQOR_Task* task, DataAdapter* data, LayoutDescriptor* layout, uint64_t S,
                    qxerr_Status* status)
{
    return QX_HOST_EXPORT(qxzertaQOR_readScaledVectorF64)(task, kReadMode, data, layout, int64_t(S), 10.0, status);
}
uint64_t durationRead(qxzertaQOR_Task* task, DataAdapter* data, LayoutDescriptor* layout,
                      uint64_t S, qxerr_Status* status)
{
    // This export takes a duration, so S is turned into seconds at the task's rate. The caller
    // still compares the returned count with S, so a conversion that came out one sample off would
    // fail the row.
    return QX_HOST_EXPORT(qxzertaQOR_readScaledVectorDurationF64)(task, kReadMode, data, layout, double(S) / kRate,
                                                  10.0, status);
}

// qxzertaQOR_readBinaryVectorI16 in layouts 0 and 1, beside readBinary16's framework rows.
void exportReadBinary16(benchmark::State& state) { exportReadRow<int16_t>(state, binary16, binaryRead); }
// qxzertaQOR_readScaledVectorF64 in layouts 0, 1 and 2 on both devices, and the duration form.
void exportReadF64Form(benchmark::State& state) { exportReadRow<double>(state, f64Form, scaledRead); }
// The same export and host type as exportReadF64Form; only the device setting derived from the
// form differs, as between the framework's own two rows.
void exportReadLinear16(benchmark::State& state) { exportReadRow<double>(state, linear16, scaledRead); }
void exportReadDurationF64Form(benchmark::State& state)
{
    exportReadRow<double>(state, f64Form, durationRead);
}

// The layouts from `first` to `last` x channels x samples per channel, as rows() has them.
void exportRows(benchmark::internal::Benchmark* bench, int64_t first, int64_t last)
{
    // `last` is included, so 0 to 2 gives 18 rows, 0 to 1 gives 12, and equal bounds give the 6
    // rows of a single layout.
    bench->ArgNames({"layout", "channels", "perChannel"});
    for (int64_t layout = first; layout <= last; ++layout)
        for (int64_t channels : {1, 4, 32})
            for (int64_t perChannel : {1000, 0}) bench->Args({layout, channels, perChannel});
    bench->UseRealTime();
}
// Apply passes nothing but the benchmark, so these three wrappers fix the range of layouts.
void blockLayouts(benchmark::internal::Benchmark* bench) { exportRows(bench, interleaved, noninterleaved); }
void everyLayout(benchmark::internal::Benchmark* bench) { exportRows(bench, interleaved, arrayPerChannel); }
void groupedOnly(benchmark::internal::Benchmark* bench) { exportRows(bench, noninterleaved, noninterleaved); }
BENCHMARK(exportReadBinary16)->Apply(blockLayouts);
BENCHMARK(exportReadF64Form)->Apply(everyLayout);
BENCHMARK(exportReadLinear16)->Apply(everyLayout);
BENCHMARK(exportReadDurationF64Form)->Apply(groupedOnly);

// A host's digital adapter: one block of samples x channels x lines bytes for layouts 0
// and 1, and channel i's bytes at (its first byte) for layout 2; every line in the mask.
struct tBenchDigitalAdapter
{
    DataAdapter adapter;  // first member: the entries find the rest from it
    // One block for all channels. It belongs to the adapter, and pointers handed out by
    // getChannelData hold only until a resize moves it.
    std::vector<unsigned char> storage;
    // The byte offset of each channel within `storage`. The length of this vector is also the
    // channel count the adapter reports, so it must be resized along with the storage.
    std::vector<uint64_t> offsets;
    // Samples per channel, not bytes: a channel takes this number times its line count.
    uint64_t length = 0;

    // The cast is valid only for a DataAdapter that sits at the start of a tBenchDigitalAdapter;
    // any other adapter given to these entries would be read as something it is not.
    static tBenchDigitalAdapter& of(DataAdapter* self) { return *reinterpret_cast<tBenchDigitalAdapter*>(self); }
    static uint32_t getChannelCount(DataAdapter* self, qxerr_Status*) { return uint32_t(of(self).offsets.size()); }
    static uint64_t getChannelLength(DataAdapter* self, uint32_t, qxerr_Status*) { return of(self).length; }
    static void resizeLines(DataAdapter* self, const ArrayViewU32* counts, int64_t perChannel,
                            qxerr_Status*)
    {
        tBenchDigitalAdapter& own = of(self);
        // A negative length becomes 0. Cast directly to unsigned it would turn into a huge size
        // and the resize below would fail.
        own.length = perChannel < 0 ? 0 : uint64_t(perChannel);
        own.offsets.resize(counts->count);
        // A running sum places the channels one after another. Two channels of 8 lines and 1000
        // samples get the offsets 0 and 8000, and the total is 16000 bytes. No channels leave both
        // vectors empty.
        uint64_t total = 0;
        for (uint64_t i = 0; i < counts->count; ++i)
        {
            own.offsets[i] = total;
            total += own.length * counts->data[i];
        }
        // Resizing to the size it already has allocates nothing, so after the first read the
        // adapter adds nothing to the row's allocation count.
        own.storage.resize(total);
    }
    static void* getChannelData(DataAdapter* self, uint32_t channel, qxerr_Status*)
    {
        // There is no range check: `channel` must be below the count set by the last resizeLines,
        // which therefore has to come first.
        tBenchDigitalAdapter& own = of(self);
        return own.storage.data() + own.offsets[channel];
    }
    static qxkavoru_IWfmAttributeAccessorUtf8* noUtf8(DataAdapter*) { return nullptr; }
    static qxkavoru_IWfmAttributeAccessorMbcs* noMbcs(DataAdapter*) { return nullptr; }
    // Fixed at 8 to match the ports the task is made of and the factor 8 in digitalReadRow's byte
    // count; the three have to change together.
    static uint32_t getLineCount(DataAdapter*, qxerr_Status*) { return 8; }
    // The low 32 bits are set, which covers the 8 lines of a port with room to spare.
    static uint64_t getLineMask(DataAdapter*, uint32_t, qxerr_Status*) { return 4294967295u; }
};
// The entries are matched by position, so their order must follow the table's declaration. The
// empty braces in third place leave that entry zero-initialised.
const DataAdapterInputDigitalTable kBenchDigitalTable{
    tBenchDigitalAdapter::getChannelCount, tBenchDigitalAdapter::getChannelLength, {},
    tBenchDigitalAdapter::resizeLines, tBenchDigitalAdapter::getChannelData,
    tBenchDigitalAdapter::noUtf8, tBenchDigitalAdapter::noMbcs, tBenchDigitalAdapter::getLineCount,
    tBenchDigitalAdapter::getLineMask};

// A read of S samples of `channels` ports of 8 lines (`read` given the task, the adapter, the
// layout and S) through the exports, timed against memcpy of the same bytes.
template <class Read>
void digitalReadRow(benchmark::State& state, Read read)
{
    const auto layoutValue = int32_t(state.range(0));
    const auto channels = uint32_t(state.range(1));
    const uint64_t S = uint64_t(state.range(2));
    // The wrapper type tDigitalPorts picks the constructor for digital tasks; a bare number would
    // make an analog one.
    tExportTask bench(tDigitalPorts{channels});
    qxzertaQOR_Task* task = bench.task;
    qxerr_Status& status = bench.status;
    tBenchDigitalAdapter data{};
    data.adapter.table.inputDigital = &kBenchDigitalTable;
    LayoutDescriptor layout{layoutValue, nullptr};
    uint64_t got = read(task, &data.adapter, &layout, S, &status);  // sizes once
    // As in the analog reads, the count is verified on the untimed call, which also gives the
    // adapter its size.
    const bool clean = status.code == 0 && got == S;
    const uint64_t before = benchAllocations::count();
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        got = read(task, &data.adapter, &layout, S, &status);
        benchmark::DoNotOptimize(data.storage.data());
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const uint64_t allocations = benchAllocations::count() - before;
    const bool failed = !clean || status.code != 0;
    // The status code goes into the message. A code of 0 there means that the first read reported
    // no error but returned a count other than S.
    if (failed) return state.SkipWithError(("a read failed: " + std::to_string(status.code)).c_str());
    // A sample here is one port's 8 bytes, one per line. 32 ports of 1000 samples are 32000
    // samples and 256000 bytes, so the time per sample is per port and not per line.
    report(state, channels * S, channels * S * 8, seconds, allocations);
}

uint64_t lineRead(qxzertaQOR_Task* task, DataAdapter* data, LayoutDescriptor* layout, uint64_t S,
                  qxerr_Status* status)
{
    return QX_HOST_EXPORT(qxzertaQOR_readLineVectorU8)(task, kReadMode, data, layout, int64_t(S), 10.0, status);
}
uint64_t digitalWaveformRead(qxzertaQOR_Task* task, DataAdapter* data, LayoutDescriptor* layout,
                             uint64_t S, qxerr_Status* status)
{
    return QX_HOST_EXPORT(qxzertaQOR_readDigitalWaveformVectorU8)(task, kReadMode, data, layout, int64_t(S), 10.0,
                                                  status);
}
// qxzertaQOR_readLineVectorU8 in layouts 0 and 1 (its clear and normalisation are the passes
// beside the transfer), qxzertaQOR_readDigitalWaveformVectorU8 in layouts 0, 1 and 2.
void exportReadLines(benchmark::State& state) { digitalReadRow(state, lineRead); }
void exportReadDigitalWaveform(benchmark::State& state) { digitalReadRow(state, digitalWaveformRead); }
void digitalRows(benchmark::internal::Benchmark* bench, int64_t last)
{
    bench->ArgNames({"layout", "channels", "perChannel"});
    // The length is fixed at 1000, without the long variant of the other rows. Two layouts give 6
    // rows, three give 9.
    for (int64_t layout = interleaved; layout <= last; ++layout)
        for (int64_t channels : {1, 4, 32}) bench->Args({layout, channels, 1000});
    bench->UseRealTime();
}
// The lambda supplies the last layout, which Apply has no way to pass.
BENCHMARK(exportReadLines)->Apply([](benchmark::internal::Benchmark* b) { digitalRows(b, noninterleaved); });
BENCHMARK(exportReadDigitalWaveform)->Apply([](benchmark::internal::Benchmark* b) {
    digitalRows(b, arrayPerChannel);
});

// qxzertaQOR_readScaledScalarF64, beside the framework's scalarRead row.
void exportScalarRead(benchmark::State& state)
{
    // One input channel. As in scalarRead, an untimed call precedes the counter and there is no
    // memcpy to compare with, so the two rows can be set side by side.
    tExportTask bench(1);
    if (!bench.clean()) return state.SkipWithError("the task did not start");
    double value = 0;
    const auto read = QX_HOST_EXPORT(qxzertaQOR_readScaledScalarF64);
    read(bench.task, kReadMode, 10.0, &value, &bench.status);
    const uint64_t before = benchAllocations::count();
    for (auto _ : state)
    {
        read(bench.task, kReadMode, 10.0, &value, &bench.status);
        benchmark::DoNotOptimize(value);
    }
    state.counters["allocationsPerCall"] =
        double(benchAllocations::count() - before) / double(state.iterations());
    if (bench.status.code != 0) state.SkipWithError("a read failed");
}
BENCHMARK(exportScalarRead);

// qxzertaQOR_readRawI16 of S raw samples (one 16-bit code of each channel) into one row: the
// framework packs the codes straight into the host's row.
void exportReadRawI16(benchmark::State& state)
{
    const auto channels = uint32_t(state.range(0));
    // Wraps the raw export in the signature timedExportRead expects. The descriptor is left
    // unnamed because this export takes none.
    const auto read = [channels](qxzertaQOR_Task* task, DataAdapter* data, LayoutDescriptor*,
                                 uint64_t S, qxerr_Status* status) {
        // Starting from 0 means that a width the export did not fill in fails the comparison
        // below.
        uint64_t bytesPerSample = 0;
        const uint64_t got = QX_HOST_EXPORT(qxzertaQOR_readRawI16)(task, kReadMode, data, int64_t(S), 10.0,
                                                   &bytesPerSample, status);
        // A raw sample holds one 2-byte code per channel, so 4 channels must give 8 bytes. Any
        // other width is turned into a count of 0, which fails the comparison with S after the
        // first read and so skips the row.
        return bytesPerSample == 2 * channels ? got : 0;
    };
    // The layout of 0 only fills the descriptor, which the lambda ignores.
    timedExportRead<int16_t>(state, binary16, 0, channels, perChannel(state.range(1), channels),
                             read);
}
BENCHMARK(exportReadRawI16)->Apply(rawRows);
}
