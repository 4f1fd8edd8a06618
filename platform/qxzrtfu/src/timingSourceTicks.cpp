#include "timingSourceTicks.h"

#include "qxzrtfu/simulationValues.h"

#include <limits>

namespace
{
constexpr double kNever = std::numeric_limits<double>::infinity();

// The position of the `event`-th event of the task's signal `signal`.
double signalEvent(uint32_t signal, double event)
{
    return signal == QXZRTFU_SIGNAL_SAMPLE_CLOCK ? event : kNever;
}
}

namespace nQXZRTFU
{
tTimingSource timingSourceOf(const tSettingStore& settings)
{
    return {settings.i32(kSettingTimingSourceKind),
            std::get<uint32_t>(settings.find(kSettingTimingSourceSignal)->actual),
            std::get<uint32_t>(settings.find(kSettingTimingSourceValue)->actual)};
}

double tickPosition(const tTimingSource& source, uint64_t tick, double rate)
{
    const double k = double(tick);
    switch (source.kind)
    {
    case QXZRTFU_TIMING_SOURCE_SAMPLE_CLOCK:
        return k;
    case QXZRTFU_TIMING_SOURCE_SIGNAL_FROM_TASK:
    case QXZRTFU_TIMING_SOURCE_DIGITAL_CHANGE_DETECTION:
        return signalEvent(source.signal, k);
    case QXZRTFU_TIMING_SOURCE_FREQUENCY:
        // k * rate / f, not k * (rate / f): a tick on a sample clock lands on it exactly.
        return source.signal == 0 ? kNever : k * rate / double(source.signal);
    case QXZRTFU_TIMING_SOURCE_DIGITAL_EDGE_USING_COUNTER:
        return source.value == 0 ? kNever : signalEvent(source.signal, k * double(source.value));
    default:
        return kNever;
    }
}
}
