// A task's transfers: its reader and writer made on first use, the engine's view of its
// channels, and MAPICalculateNumberOfSamplesToRead.
#include "taskTransfers.h"

#include "../simulation.h"
#include "../taskSupport.h"
#include "qxzrtfu/channelValues.h"
#include "qxzrtfu/dataTransfer/samplesToRead.h"
#include "../taskClock.h"

#include <algorithm>

namespace nQXZRTFU
{
namespace
{
// The number that ends the name's `fromEnd`-th segment (0: the last): "Dev1/ai3" gives 3,
// "Dev1/port1/line4" 4, and 1 one segment further back.
uint32_t segmentNumber(const std::u16string& name, int fromEnd)
{
    std::size_t end = name.size();
    // Each step moves `end` back to the slash before the current segment. "Dev1/port1/line4" with
    // `fromEnd` 1 stops at the slash before "line4", so the digits read are port1's.
    for (; fromEnd > 0; --fromEnd)
    {
        // Starting at end - 1 skips the slash found in the step before; the test for 0 keeps the
        // unsigned subtraction from wrapping.
        const std::size_t slash = name.rfind(u'/', end == 0 ? 0 : end - 1);
        if (slash == std::u16string::npos) return 0;
        end = slash;
    }
    std::size_t begin = end;
    while (begin > 0 && name[begin - 1] >= u'0' && name[begin - 1] <= u'9') --begin;
    // A segment that ends in no digit leaves begin == end, and the result is 0.
    uint32_t value = 0;
    for (std::size_t at = begin; at < end; ++at) value = value * 10 + uint32_t(name[at] - u'0');
    return value;
}

tSampleKind kindOf(int32_t channelType)
{
    switch (channelType)
    {
    case QXZRTFU_CHANNEL_ANALOG_OUTPUT: return tSampleKind::analogOutput;
    case QXZRTFU_CHANNEL_DIGITAL_INPUT: return tSampleKind::digitalInput;
    case QXZRTFU_CHANNEL_DIGITAL_OUTPUT: return tSampleKind::digitalOutput;
    case QXZRTFU_CHANNEL_COUNTER_INPUT: return tSampleKind::counterInput;
    case QXZRTFU_CHANNEL_COUNTER_OUTPUT: return tSampleKind::counterOutput;
    // Every other type counts as analog input, the kind a tEngineChannel also starts with.
    default: return tSampleKind::analogInput;
    }
}

// The type is tested before std::get, which would throw on a setting that holds another type.
double f64Setting(const tChannel& channel, uint32_t id, double fallback)
{
    const tSetting* setting = channel.settings.find(id);
    if (setting == nullptr || !std::holds_alternative<double>(setting->actual)) return fallback;
    return std::get<double>(setting->actual);
}

// What the settings lack keeps a default: analog input, number 0, range -10 to 10.
tEngineChannel engineChannel(const tChannel& channel)
{
    tEngineChannel seen;
    const tSetting* type = channel.settings.find(kChannelType);
    if (type != nullptr && std::holds_alternative<int32_t>(type->actual))
        seen.kind = kindOf(std::get<int32_t>(type->actual));
    const tSetting* physical = channel.settings.find(kChannelPhysicalChannel);
    const std::u16string name = physical != nullptr &&
                                        std::holds_alternative<std::u16string>(physical->actual)
                                    ? std::get<std::u16string>(physical->actual)
                                    : std::u16string();
    seen.p = segmentNumber(name, 0);
    seen.min = f64Setting(channel, kChannelMin, -10);
    seen.max = f64Setting(channel, kChannelMax, 10);
    // Ports count as 32 lines each, so "Dev1/port1/line4" becomes 32 * 1 + 4 = 36.
    for (const std::u16string& line : channel.lines)
        seen.lines.push_back(32 * segmentNumber(line, 1) + segmentNumber(line, 0));
    return seen;
}
}

// `channelsSeen` starts at the largest size_t, so the first refresh always rebuilds, even for a
// task without channels.
tTaskTransfers::tTaskTransfers(nQXVUNA100::tTask& task) : task(task) {}

void tTaskTransfers::rebuild()
{
    const std::vector<tChannel>& taskChannels = task.run().channels;
    channelsSeen = taskChannels.size();
    const std::size_t n = taskChannels.size();
    channels.clear();
    for (const tChannel& channel : taskChannels) channels.push_back(engineChannel(channel));
    scalers = std::vector<tChannelScaler>(n);
    // The scalers were just replaced by unprepared ones, so the next transfer may not reuse the
    // earlier preparation.
    prepared.valid = false;
    // The failure flags are reset too, so that the test below sees only this rebuild's failures.
    ids.clear();
    ids.clearAllocationFailed();
    scalerVector.clear();
    scalerVector.clearAllocationFailed();
    for (std::size_t i = 0; i < n; ++i)
    {
        // The pointer stays good only while `channels` does not reallocate, which is why that
        // vector is filled completely before this loop.
        scalers[i].channel = &channels[i];
        // isOutput looks at the first channel, so all scalers of a task share one direction.
        scalers[i].output = isOutput();
        ids.push_back(uint32_t(i));
        scalerVector.push_back(nQXDRAV100::tScaler{uint32_t(i), &scalers[i]});
    }
    // resize keeps the entries of the positions that remain.
    written.resize(n);
    sinkTexts.resize(n);
    // Vectors that could not grow are dropped and built again next time; a transfer refuses
    // to run without them (prepareTransfer).
    if (ids.allocationFailed() || scalerVector.allocationFailed())
    {
        ids.clear();
        scalerVector.clear();
        // No real channel count equals this value, so the next refresh rebuilds.
        channelsSeen = ~std::size_t{0};
    }
}

// The first channel decides for the whole task; without channels the answer is false.
bool tTaskTransfers::isOutput() const
{
    if (channels.empty()) return false;
    const tSampleKind kind = channels.front().kind;
    return kind == tSampleKind::analogOutput || kind == tSampleKind::digitalOutput ||
           kind == tSampleKind::counterOutput;
}

// The reference is to the cached copy in `transfers`, which a later call may overwrite.
const nQXVUNA100::tTiming& runTiming(tTaskTransfers& transfers)
{
    nQXVUNA100::tTaskRun& run = transfers.task.run();
    // A run's timing changes only through the settings' operations; the attribute
    // operations find it locked while the task runs.
    const bool running = isRunning(transfers.task);
    // A stopped task is looked up on every call; a running one only after a new start or a
    // settings change.
    if (!running || transfers.timingRun != run.starts ||
        transfers.timingChanges != run.settings.changes())
    {
        transfers.timing = clockTiming(run);
        // A stopped task stores 0 instead of its start count, so this entry is not tied to a run.
        transfers.timingRun = running ? run.starts : 0;
        transfers.timingChanges = run.settings.changes();
    }
    return transfers.timing;
}

void tTaskTransfersDeleter::operator()(tTaskTransfers* transfers) const { delete transfers; }
}

namespace nQXVUNA100
{
// Later calls return the same object, so the read position and written samples last from one
// transfer to the next.
nQXZRTFU::tTaskTransfers& tTask::transfers()
{
    if (!transfers_) transfers_.reset(new nQXZRTFU::tTaskTransfers(*this));
    return *transfers_;
}

iTaskReader* tTask::reader()
{
    nQXZRTFU::tTaskTransfers& own = transfers();
    std::lock_guard<std::mutex> guard(run().lock);
    own.refresh();
    // A task without channels has no reader and, as isOutput is then false, no writer either. The
    // pointer is to a member of the transfers, so the caller must not delete it.
    return own.channels.empty() || own.isOutput() ? nullptr : &own.reader;
}

iTaskWriter* tTask::writer()
{
    nQXZRTFU::tTaskTransfers& own = transfers();
    std::lock_guard<std::mutex> guard(run().lock);
    own.refresh();
    return own.isOutput() ? &own.writer : nullptr;
}

int64_t MAPICalculateNumberOfSamplesToRead(tTask* task, nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPICalculateNumberOfSamplesToRead", status,
                                   {nQXZRTFU::pointerArgument(task)});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return 0;
    nQXZRTFU::tTaskTransfers& own = task->transfers();
    std::lock_guard<std::mutex> guard(task->run().lock);
    const tTiming timing = nQXZRTFU::clockTiming(task->run());
    // Answered before the running test, so an on-demand task gives 1 even when stopped. The
    // negated comparison also catches a NaN rate.
    if (timing.mode == tSampleMode::onDemand || !(timing.rate > 0)) return 1;
    if (!nQXZRTFU::isRunning(*task)) return 0;
    // A position left by an earlier run counts as 0 until a transfer has taken up the current run.
    const uint64_t position = own.runSeen == task->run().starts ? own.position : 0;
    double produced = nQXZRTFU::samplesDue(task->run(), timing.rate);
    if (timing.mode == tSampleMode::finite)
        produced = std::min(produced, double(timing.samplesPerChannel));
    // With a finite 1000 samples, 1500 due by the clock and 400 read, this gives 1000 - 400 = 600.
    // Any fraction is dropped, and a position at or past the samples due gives 0, not a negative
    // count.
    return produced > double(position) ? int64_t(produced - double(position)) : 0;
}
}
