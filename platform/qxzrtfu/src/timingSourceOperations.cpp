/*
 * Records which timing source a task is to use; nothing is timed here. The public functions differ
 * in the name, the source kind and whether a value is passed, and hand everything to
 * configureSource. That helper wraps the call in an operation bound to the caller's status, checks
 * that it may proceed and that the task is known, then writes the settings under the task's run
 * lock.
 */
#include "qxzrtfu/timingSourceOperations.h"

#include "configuring.h"
#include "taskSupport.h"

#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/timingSettings.h"

namespace
{
using nQXVUNA100::tTask;

// Logs the call and keeps the source as the task's timing-source settings.
void configureSource(const char* name, int32_t kind, tTask* task,
                     const nQXZRTS100::tString& source, uint32_t signal, const uint32_t* value,
                     nQXTRAZ100::tStatus2& status)
{
    std::vector<nQXZRTFU::tArgument> arguments{nQXZRTFU::pointerArgument(task),
                                               nQXZRTFU::stringArgument(source),
                                               uint64_t{signal}};
    // A null value leaves three arguments in the list, yet the settings below still store 0 for
    // it.
    if (value != nullptr) arguments.emplace_back(uint64_t{*value});
    nQXZRTFU::tOperation operation(name, status, std::move(arguments));
    // The lock lies inside the task, so the pointer has to pass isKnownTask before it is
    // dereferenced.
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    std::lock_guard<std::mutex> guard(task->run().lock);
    nQXZRTFU::tSettingStore& settings = task->run().settings;
    // The value is written even where the source has none: a frequency source set after a
    // digital-edge source with value 5 resets it to 0, so no stale value survives.
    const nQXZRTFU::tSettingValue values[] = {kind, nQXZRTFU::valueOf(source), signal,
                                              value != nullptr ? *value : 0u};
    // All four or, for want of storage, none.
    if (!settings.change({{nQXZRTFU::kSettingTimingSourceKind, &values[0]},
                          {nQXZRTFU::kSettingTimingSourceName, &values[1]},
                          {nQXZRTFU::kSettingTimingSourceSignal, &values[2]},
                          {nQXZRTFU::kSettingTimingSourceValue, &values[3]}}))
        operation.fail(nQXZRTFU::kErrorAllocationFailed, "timingSourceOperations.cpp", __LINE__);
}
}

namespace nQXVUNA100
{
void configureTimingSourceSignalFromTask(tTask* task, const nQXZRTS100::tString& source,
                                         nQXZRTA100::tSignal signal, nQXTRAZ100::tStatus2& status)
{
    configureSource("configureTimingSourceSignalFromTask", QXZRTFU_TIMING_SOURCE_SIGNAL_FROM_TASK,
                    task, source, signal, nullptr, status);
}

// Here signal is the number tickPosition divides by: at a rate of 1000 and a signal of 250, tick 1
// falls at sample 1 * 1000 / 250 = 4. A signal of 0 is stored too and gives a source that never
// ticks.
void configureTimingSourceFrequency(tTask* task, const nQXZRTS100::tString& source,
                                    nQXZRTA100::tSignal signal, nQXTRAZ100::tStatus2& status)
{
    configureSource("configureTimingSourceFrequency", QXZRTFU_TIMING_SOURCE_FREQUENCY, task,
                    source, signal, nullptr, status);
}

// value is the number of signal events per tick: on the sample clock with a value of 3,
// tickPosition puts tick 2 at sample 6. A value of 0 never ticks.
void configureTimingSourceDigitalEdgeUsingCounter(tTask* task, const nQXZRTS100::tString& source,
                                                  nQXZRTA100::tSignal signal, uint32_t value,
                                                  nQXTRAZ100::tStatus2& status)
{
    configureSource("configureTimingSourceDigitalEdgeUsingCounter",
                    QXZRTFU_TIMING_SOURCE_DIGITAL_EDGE_USING_COUNTER, task, source, signal, &value,
                    status);
}

void configureTimingSourceDigitalChangeDetection(tTask* task, const nQXZRTS100::tString& source,
                                                 nQXZRTA100::tSignal signal,
                                                 nQXTRAZ100::tStatus2& status)
{
    configureSource("configureTimingSourceDigitalChangeDetection",
                    QXZRTFU_TIMING_SOURCE_DIGITAL_CHANGE_DETECTION, task, source, signal, nullptr,
                    status);
}
}
