/*
 * Runs the operations that change a task's settings, and checks those settings. configureTask and
 * disableTrigger log the call, accept the task, take its lock and refuse a running task before
 * they touch anything. The operation name also selects the configuration that gives the values
 * their meaning. verifies looks at the finished settings and takes no lock itself.
 */
#include "configuring.h"

#include "channelCreations.h"
#include "taskSupport.h"

#include "qxzrtfu/simulationValues.h"

#include <cstring>

namespace
{
constexpr const char* kFile = "configuring.cpp";

// The task's settings, unless it is unknown or running (then the operation has failed).
bool mayConfigure(nQXZRTFU::tOperation& operation, const nQXVUNA100::tTask& task)
{
    // The task is dereferenced for this, so isKnownTask has to come first, and the caller holds
    // the lock so that the answer stays true while it changes settings.
    if (!nQXZRTFU::isRunning(task)) return true;
    operation.fail(nQXZRTFU::kErrorTaskRunning, kFile, __LINE__);
    return false;
}
}

namespace nQXZRTFU
{
// Narrow integers are widened, so an int32_t of -1 is logged as a signed 64-bit -1 and a uint32_t
// as an unsigned one.
tArgument argumentOf(const tSettingValue& value)
{
    switch (typeOf(value))
    {
    case tValueType::i32:
        return int64_t{std::get<int32_t>(value)};
    case tValueType::u32:
        return uint64_t{std::get<uint32_t>(value)};
    case tValueType::u64:
        return std::get<uint64_t>(value);
    case tValueType::f64:
        return std::get<double>(value);
    case tValueType::string:
        return std::get<std::u16string>(value);
    case tValueType::strings:
        return std::get<std::vector<std::u16string>>(value);
    case tValueType::i32s:
        return std::get<std::vector<int32_t>>(value);
    case tValueType::f64s:
        return std::get<std::vector<double>>(value);
    case tValueType::time:
    {
        std::array<uint8_t, 16> bytes;
        // The time is logged as its 16 raw bytes, in the layout it has in memory.
        std::memcpy(bytes.data(), &std::get<tKQTimeAbsolute>(value), bytes.size());
        return bytes;
    }
    }
    return nullptr;
}

std::u16string valueOf(const nQXZRTS100::tString& text) { return plainText(text); }

std::vector<std::u16string> valueOf(const nQXZRTS100::tStringVector& names)
{
    std::vector<std::u16string> plain;
    for (const nQXZRTS100::tString& name : names) plain.push_back(plainText(name));
    return plain;
}

void configureTask(const char* name, nQXVUNA100::tTask* task, tValues values,
                   nQXTRAZ100::tStatus2& status)
{
    std::vector<tArgument> arguments;
    arguments.reserve(values.size() + 1);
    arguments.push_back(pointerArgument(task));
    for (const tSettingValue& value : values) arguments.push_back(argumentOf(value));
    tOperation operation(name, status, std::move(arguments));
    if (!operation.proceeds() || !isKnownTask(operation, task)) return;
    std::lock_guard<std::mutex> guard(task->run().lock);
    if (!mayConfigure(operation, *task)) return;
    const tConfiguration& configuration = configurationOf(name);
    // All values are checked before one is set, so a refused call leaves the settings unchanged.
    const int32_t code = check(configuration, values);
    if (code != 0)
    {
        operation.fail(code, kFile, __LINE__);
        return;
    }
    if (!apply(task->run().settings, configuration, values))
        operation.fail(kErrorAllocationFailed, kFile, __LINE__);
}

void disableTrigger(const char* name, nQXVUNA100::tTask* task, tGroup trigger,
                    nQXTRAZ100::tStatus2& status)
{
    tOperation operation(name, status, {pointerArgument(task)});
    if (!operation.proceeds() || !isKnownTask(operation, task)) return;
    std::lock_guard<std::mutex> guard(task->run().lock);
    // If the task is running, mayConfigure has already failed the operation and disable is
    // skipped, so the allocation error does not replace that report.
    if (mayConfigure(operation, *task) && !disable(task->run().settings, trigger))
        operation.fail(kErrorAllocationFailed, kFile, __LINE__);
}

// True when the sample clock is faster than the slowest device of the task's channels can
// follow.
bool rateAboveDevices(const nQXVUNA100::tTaskRun& run)
{
    const int32_t timing = run.settings.i32(kSettingTimingType);
    if (timing != QXZRTFU_TIMING_SAMPLE_CLOCK && timing != QXZRTFU_TIMING_PIPELINED_SAMPLE_CLOCK)
        return false;
    // A slowest rate of 0 switches the comparison off. With 1000, a clock of 1000 still passes and
    // 1000.5 does not.
    const double slowest = slowestChannelDevice(run);
    return slowest != 0 && run.settings.f64(kSettingSampleClockRate) > slowest;
}

bool verifies(tOperation& operation, nQXVUNA100::tTask& task)
{
    // A conflict within the settings is reported first; the rate is compared with the devices only
    // once they agree.
    const int32_t code = verifyCode(task.run().settings);
    if (code != 0)
    {
        operation.fail(code, kFile, __LINE__);
        return false;
    }
    // The rate is the attribute in conflict with the devices: the report names it.
    if (!rateAboveDevices(task.run())) return true;
    setStatusNamingAttribute(operation.status(), kErrorRateOutOfRange, kFile, __LINE__,
                             kSettingSampleClockRate);
    return false;
}
}
