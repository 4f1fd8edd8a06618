// The module's cost per task export: qxzertaQOR_isTaskDone through the shared library less
// a direct call of the framework's MAPIIsTaskDone, and qxzertaQOR_waitForNextSampleClock on a
// task no other thread waits on (two atomic additions around the framework's wait).
#include "qxzertaQOR.h"
#include "qxerr/statusRecord.h"

#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskOperations.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/taskSimulationControl.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>

namespace
{
// libqxzertaQOR.so beside this program, opened the way a host opens it.
struct tLibrary
{
    void* handle = nullptr;

    // Looks for the library in the directory of the running executable, not the working directory,
    // so the benchmark can be started from anywhere. A failed load aborts, because no benchmark
    // here can run without the handle.
    tLibrary()
    {
        char self[PATH_MAX] = {};
        // readlink writes no terminating zero, so the string on the next line is built from the
        // returned length. A result of 0 or -1 gives an empty path.
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        std::string path = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string();
        // Keeps everything up to and including the last slash: "/opt/b/prog" has it at index 6, so
        // substr(0, 7) gives "/opt/b/". With an empty path rfind returns npos, npos + 1 wraps to
        // 0, and the bare file name is left to dlopen's own search.
        path = path.substr(0, path.rfind('/') + 1) + "libqxzertaQOR.so";
        // RTLD_NOW binds the library's undefined functions at load, so lazy binding does not fall
        // into a timed loop.
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) std::abort();
    }
    // F has to match the export's real signature, as the cast from dlsym's void* checks nothing.
    // An unknown name aborts here instead of crashing at the call.
    template <class F>
    F find(const char* name) const
    {
        F f = reinterpret_cast<F>(dlsym(handle, name));
        if (f == nullptr) std::abort();
        return f;
    }
};

const tLibrary& library()
{
    // Loaded on first use and never deleted, so function pointers taken from it stay valid until
    // the process ends.
    static tLibrary* instance = new tLibrary;
    return *instance;
}

// Owns one context and one task made through the library's exports, with the status record that
// those calls share.
struct tHostTask
{
    qxerr_Status status{0, 0, qxerr::resizeStatusBuffer, nullptr};
    qxzertaQOR_Context* context = nullptr;
    qxzertaQOR_Task* task = nullptr;

    explicit tHostTask(const char* name)
    {
        using CreateContext = qxzertaQOR_Context* (*)(const char*, qxerr_Status*);
        using CreateTask = qxzertaQOR_Task* (*)(qxzertaQOR_Context*, const char*, const char*,
                                                const char*, uint32_t, qxerr_Status*);
        context = library().find<CreateContext>("qxzertaQOR_createContext")("bench", &status);
        task = library().find<CreateTask>("qxzertaQOR_createTask")(context, name, "", "", 0,
                                                                    &status);
        if (task == nullptr) std::abort();
    }
    // Releases in reverse order of creation: the task goes before its context, and the status
    // buffer last, since both destroy calls are still handed the status.
    ~tHostTask()
    {
        using DestroyTask = void (*)(qxzertaQOR_Task*, qxerr_Status*);
        using DestroyContext = void (*)(qxzertaQOR_Context*, qxerr_Status*);
        library().find<DestroyTask>("qxzertaQOR_destroyTask")(task, &status);
        library().find<DestroyContext>("qxzertaQOR_destroyContext")(context, &status);
        qxerr::resizeStatusBuffer(&status, 0);
    }
};

// qxzertaQOR_isTaskDone through the shared library and MAPIIsTaskDone called directly, in
// alternating batches so that both see the same machine; the difference per call is the
// module's own cost per export (moduleNs). The call log is off, as it is for a host.
void isTaskDoneModuleCost(benchmark::State& state)
{
    nQXZRTFUControl::reset();
    tHostTask host("done through the library");
    using IsTaskDone = uint8_t (*)(qxzertaQOR_Task*, qxerr_Status*);
    const IsTaskDone isTaskDone = library().find<IsTaskDone>("qxzertaQOR_isTaskDone");

    // The direct call takes the framework's own task type, so it gets a separate task instead of
    // the host's handle.
    nQXVUNA100::tTask* task = nullptr;
    nQXTRAZ100::tStatus2 created;
    nQXZRTS100::tString name(u"done directly");
    nQXVUNA100::CreateWatchdogTimerTask(&task, name, nQXZRTS100::tString(), nullptr,
                                        nQXVUNA100::tCreateTaskFlag(4), created);
    if (task == nullptr) std::abort();

    using tClock = std::chrono::steady_clock;
    // Each iteration reads the clock three times; batches of 256 calls spread that cost thinly
    // over the calls.
    constexpr int kBatch = 256;
    tClock::duration through{}, direct{};
    for (auto _ : state)
    {
        const tClock::time_point start = tClock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(isTaskDone(host.task, &host.status));
        const tClock::time_point middle = tClock::now();
        for (int i = 0; i < kBatch; ++i)
        {
            // A fresh status is built for each call, so its construction and destruction count
            // towards the direct time.
            nQXTRAZ100::tStatus2 status;
            uint32_t done = 0;
            nQXVUNA100::MAPIIsTaskDone(task, 0, done, status);
            benchmark::DoNotOptimize(done);
        }
        through += middle - start;
        direct += tClock::now() - middle;
    }
    // An iteration makes 256 calls on each side, so 1000 iterations give 256000 calls; 5.12 ms in
    // total would then be reported as 20 ns per call.
    const double calls = double(state.iterations()) * kBatch;
    const auto perCall = [&](tClock::duration d) {
        return std::chrono::duration<double, std::nano>(d).count() / calls;
    };
    state.counters["throughLibraryNs"] = perCall(through);
    state.counters["directNs"] = perCall(direct);
    // A difference of two measurements, so noise can push it below zero when the two are close.
    state.counters["moduleNs"] = perCall(through - direct);
    // Checked once after the loop, which keeps the test out of the timed batches.
    if (host.status.code != 0) state.SkipWithError("isTaskDone failed");
    if (nQXZRTFUControl::callLogging()) state.SkipWithError("the call log was on");
}
BENCHMARK(isTaskDoneModuleCost);

void waitForNextSampleClockUncontended(benchmark::State& state)
{
    nQXZRTFUControl::reset();
    // Set before the task is created and the loop starts, so that the result reflects call
    // overhead and not time spent sleeping until a sample clock edge.
    nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::neverSleeps);
    tHostTask host("clocked");
    using ConfigureTiming = void (*)(qxzertaQOR_Task*, const char*, double, int32_t, int32_t,
                                     uint64_t, qxerr_Status*);
    library().find<ConfigureTiming>("qxzertaQOR_configureSampleClockTiming")(
        host.task, "", 1e6, QXZRTFU_EDGE_RISING, QXZRTFU_ACQUISITION_HW_TIMED_SINGLE_POINT, 0,
        &host.status);
    using ControlTask = void (*)(qxzertaQOR_Task*, uint32_t, uint8_t*, qxerr_Status*);
    using Wait = void (*)(qxzertaQOR_Task*, double, uint8_t*, qxerr_Status*);
    uint8_t flag = 0;
    // Comes after the timing is configured and before the loop, so neither step is timed.
    library().find<ControlTask>("qxzertaQOR_controlTask")(host.task, 0, &flag, &host.status);
    const Wait wait = library().find<Wait>("qxzertaQOR_waitForNextSampleClock");
    for (auto _ : state)
    {
        wait(host.task, -1, &flag, &host.status);
        benchmark::DoNotOptimize(flag);
    }
    if (host.status.code != 0) state.SkipWithError("the wait failed");
}
BENCHMARK(waitForNextSampleClockUncontended);
}
