// What an attribute get, reset or set export pays beyond the operation it reaches: the channel
// F64 get, reset and set over 1 and 16 channels and the read U32 get, each beside the template
// or routine called directly (the difference is the name list, the framework status and the
// hand-over).
#include "qxerr/statusRecord.h"
#include "qxvuna/genericAttributes.h"
#include "qxvuna/ownAttributes.h"
#include "qxvuna/resetTemplates.h"
#include "qxvuna/setTemplates.h"
#include "qxzertaQOR.h"
#include "qxzertaQOR/Task.h"
#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/frameworkControl.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{
using namespace nQXZEB200;
using nQXZRTFUControl::tOwnerKind;

// Registration in tAttributeTask and each access in the benchmarks must use the same ID, since it
// is what ties a call to its attribute.
constexpr uint32_t kChannelID = 0x7001;
constexpr uint32_t kReadID = 0x7002;

// A task made through the exports whose channels ch0... and reader hold the attributes.
struct tAttributeTask
{
    // One record serves every export call of the run, from creation to destruction. It carries its
    // own resize function, which the destructor calls directly with 0.
    qxerr_Status status{0, 0, &qxerr::resizeStatusBuffer, nullptr};
    qxzertaQOR_Context* context = nullptr;
    qxzertaQOR_Task* task = nullptr;
    std::vector<std::string> names;
    std::vector<const char*> entries;
    // Borrows from entries, which borrows from names, so neither vector may change once the
    // constructor has filled them.
    ArrayViewString view{nullptr, 0};
    nQXZRTS100::tStringList list;

    explicit tAttributeTask(int64_t channels)
    {
        // The library calls a benchmark function several times while it settles the iteration
        // count, so each run starts by clearing the owners and attributes an earlier one
        // registered under the same names.
        nQXZRTFUControl::reset();
        context = qxzertaQOR_createContext("bench", &status);
        // The registrations below refer to the task by this name and not by its handle, so the two
        // spellings must agree.
        task = qxzertaQOR_createTask(context, "attributes", "", "", 0, &status);
        for (int64_t i = 0; i < channels; ++i)
        {
            names.push_back("ch" + std::to_string(i));
            // Widening char by char is enough because the names are plain ASCII: "ch" and decimal
            // digits.
            const std::u16string name(names.back().begin(), names.back().end());
            nQXZRTFUControl::addAttributeOwner(u"attributes", tOwnerKind::channel, name);
            // The get benchmarks compare against this 2.5, so a change here must be made there
            // too.
            nQXZRTFUControl::addAttribute<tF64Attribute>(u"attributes", tOwnerKind::channel,
                                                         name, kChannelID, 2.5);
            // The same names in the framework's string type, built once so that the template rows
            // pay nothing for conversion inside the loop.
            list.push_back(nQXZRTS100::tString(name.c_str()));
        }
        // Runs only after names is complete: a push_back that reallocates moves the strings, and
        // short ones such as "ch0" may keep their characters inside the object, so earlier c_str()
        // pointers would dangle.
        for (const std::string& name : names) entries.push_back(name.c_str());
        view = {entries.data(), entries.size()};
        nQXZRTFUControl::addAttributeOwner(u"attributes", tOwnerKind::reader, u"");
        nQXZRTFUControl::addAttribute<tU32Attribute>(u"attributes", tOwnerKind::reader, u"",
                                                     kReadID, 7u);
    }
    ~tAttributeTask()
    {
        // The task goes before the context it was made in, and the status buffer after both,
        // because both calls are still handed the record.
        qxzertaQOR_destroyTask(task, &status);
        qxzertaQOR_destroyContext(context, &status);
        qxerr::resizeStatusBuffer(&status, 0);
        nQXZRTFUControl::reset();
    }
    // Turns the opaque export handle back into the class behind it and yields the framework task
    // the templates work on, so both kinds of row use one task. It needs a task that was really
    // created.
    nQXVUNA100::tTask& frameworkTask() const
    {
        return *reinterpret_cast<qxzertaQOR::Task*>(task)->frameworkTask;
    }
};

void channelF64ThroughTheExport(benchmark::State& state)
{
    tAttributeTask t(state.range(0));
    double value = 0;
    for (auto _ : state)
    {
        value = qxzertaQOR_getChannelAttributeF64(t.task, &t.view, kChannelID, &t.status);
        benchmark::DoNotOptimize(value);
    }
    // Checked once after the loop, which keeps the comparison out of the timing. 2.5 is exact in
    // binary, so != is reliable.
    if (t.status.code != 0 || value != 2.5) state.SkipWithError("the get failed");
}
BENCHMARK(channelF64ThroughTheExport)->Arg(1)->Arg(16);

void channelF64ThroughTheTemplate(benchmark::State& state)
{
    tAttributeTask t(state.range(0));
    nQXTRAZ100::tStatus2 status;
    double value = 0;
    for (auto _ : state)
    {
        nQXVUNA100::getChannelAttributeValue<tF64Attribute>(t.frameworkTask(), t.list,
                                                            kChannelID, value, status);
        benchmark::DoNotOptimize(value);
    }
    if (status.getCode() != 0 || value != 2.5) state.SkipWithError("the get failed");
    // SkipWithError marks the run but does not leave the function, so this release is reached
    // after a failure as well.
    status.releaseImplementation();
}
BENCHMARK(channelF64ThroughTheTemplate)->Arg(1)->Arg(16);

void readU32ThroughTheExport(benchmark::State& state)
{
    // With 0 channels the constructor's loop adds nothing, and only the reader's attribute exists.
    tAttributeTask t(0);
    // The export takes a name list even for a read attribute; the routine measured below has no
    // such parameter.
    const ArrayViewString none{nullptr, 0};
    uint32_t value = 0;
    for (auto _ : state)
    {
        value = qxzertaQOR_getReadAttributeU32(t.task, &none, kReadID, &t.status);
        benchmark::DoNotOptimize(value);
    }
    if (t.status.code != 0 || value != 7) state.SkipWithError("the get failed");
}
BENCHMARK(readU32ThroughTheExport);

void readU32ThroughTheRoutine(benchmark::State& state)
{
    tAttributeTask t(0);
    nQXTRAZ100::tStatus2 status;
    uint32_t value = 0;
    for (auto _ : state)
    {
        nQXVUNA100::getReadAttributeValue<tU32Attribute>(t.frameworkTask(), kReadID, value,
                                                         status);
        benchmark::DoNotOptimize(value);
    }
    if (status.getCode() != 0 || value != 7) state.SkipWithError("the get failed");
    status.releaseImplementation();
}
BENCHMARK(readU32ThroughTheRoutine);

void channelF64ResetThroughTheExport(benchmark::State& state)
{
    tAttributeTask t(state.range(0));
    // Nothing is set between passes, so every pass after the first resets an attribute that has
    // already been reset.
    for (auto _ : state)
        qxzertaQOR_resetChannelAttributeF64(t.task, &t.view, kChannelID, &t.status);
    if (t.status.code != 0) state.SkipWithError("the reset failed");
}
BENCHMARK(channelF64ResetThroughTheExport)->Arg(1)->Arg(16);

void channelF64ResetThroughTheTemplate(benchmark::State& state)
{
    tAttributeTask t(state.range(0));
    nQXTRAZ100::tStatus2 status;
    for (auto _ : state)
        nQXVUNA100::resetChannelAttributeValue<tF64Attribute>(t.frameworkTask(), t.list,
                                                              kChannelID, status);
    if (status.getCode() != 0) state.SkipWithError("the reset failed");
    status.releaseImplementation();
}
BENCHMARK(channelF64ResetThroughTheTemplate)->Arg(1)->Arg(16);

// Each set changes the value (two values in turn), so every pass sets, commits and marks.
void channelF64SetThroughTheExport(benchmark::State& state)
{
    tAttributeTask t(state.range(0));
    double value = 1.0;
    for (auto _ : state)
    {
        // Starting from 1.0 this gives 2.0, 1.0, 2.0 and so on, all exact, so the value never
        // drifts. The first pass also differs from the registered 2.5.
        value = 3.0 - value;
        qxzertaQOR_setChannelAttributeF64(t.task, &t.view, kChannelID, value, &t.status);
    }
    if (t.status.code != 0) state.SkipWithError("the set failed");
}
BENCHMARK(channelF64SetThroughTheExport)->Arg(1)->Arg(16);

void channelF64SetThroughTheTemplate(benchmark::State& state)
{
    tAttributeTask t(state.range(0));
    nQXTRAZ100::tStatus2 status;
    double value = 1.0;
    for (auto _ : state)
    {
        value = 3.0 - value;
        // The template takes the value by address, where the export takes it by value.
        nQXVUNA100::setChannelAttributeValue<tF64Attribute>(t.frameworkTask(), t.list, kChannelID,
                                                            &value, status);
    }
    if (status.getCode() != 0) state.SkipWithError("the set failed");
    status.releaseImplementation();
}
BENCHMARK(channelF64SetThroughTheTemplate)->Arg(1)->Arg(16);
}
