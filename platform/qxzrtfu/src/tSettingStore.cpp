#include "qxzrtfu/tSettingStore.h"

#include "qxzrtfu/simulationValues.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kTimebase = 100e6;
constexpr double kLargestDivisor = 4294967296.0;  // a 32-bit divider

}

namespace nQXZRTFU
{
double timebaseRate(double rate)
{
    const double divisor = std::min(std::max(std::round(kTimebase / rate), 1.0), kLargestDivisor);
    return kTimebase / divisor;
}

tSettingStore::tSettingStore()
{
    using strings = std::vector<std::u16string>;
    add(kSettingSamplesPerChannel, uint64_t{1000});
    add(kSettingSampleClockRate, 1000.0);
    add(kSettingTimingType, int32_t{QXZRTFU_TIMING_ON_DEMAND});
    add(kSettingClockMaster, uint32_t{0});
    add(kSettingAcquisitionType, int32_t{QXZRTFU_ACQUISITION_FINITE});
    add(kSettingSampleClockSource, std::u16string());
    add(kSettingSampleClockEdge, int32_t{QXZRTFU_EDGE_RISING});
    add(kSettingBurstClockSource, std::u16string());
    add(kSettingBurstClockEdge, int32_t{QXZRTFU_EDGE_RISING});
    add(kSettingBurstPauseLevel, int32_t{QXZRTFU_LEVEL_HIGH});
    add(kSettingBurstReadyPolarity, int32_t{QXZRTFU_POLARITY_ACTIVE_HIGH});
    add(kSettingBurstClockOutputs, strings());
    add(kSettingBurstClockPolarity, int32_t{QXZRTFU_POLARITY_ACTIVE_HIGH});
    add(kSettingChangeRisingLines, strings());
    add(kSettingChangeFallingLines, strings());
    add(kSettingTimingSourceKind, int32_t{QXZRTFU_TIMING_SOURCE_SAMPLE_CLOCK});
    add(kSettingTimingSourceName, std::u16string());
    add(kSettingTimingSourceSignal, uint32_t{0});
    add(kSettingTimingSourceValue, uint32_t{0});
    for (const tTriggerSettings* trigger : {&kStartTrigger, &kReferenceTrigger})
    {
        add(trigger->type, int32_t{QXZRTFU_TRIGGER_NONE});
        add(trigger->source, std::u16string());
        add(trigger->edge, int32_t{QXZRTFU_EDGE_RISING});
        add(trigger->slope, int32_t{QXZRTFU_SLOPE_RISING});
        add(trigger->level, 0.0);
        add(trigger->windowCondition, int32_t{QXZRTFU_WINDOW_ENTERING});
        add(trigger->windowTop, 0.0);
        add(trigger->windowBottom, 0.0);
        add(trigger->patternLines, strings());
        add(trigger->pattern, std::u16string());
        add(trigger->patternWhen, int32_t{QXZRTFU_PATTERN_MATCHES});
        add(trigger->slopes, std::vector<int32_t>());
        add(trigger->levels, std::vector<double>());
        add(trigger->time, tKQTimeAbsolute{0, 0});
        add(trigger->timescale, int32_t{QXZRTFU_TIMESCALE_HOST});
    }
    add(kReferenceTrigger.pretriggerSamples, uint32_t{2});
    std::sort(settings_.begin(), settings_.end(),
              [](const tSetting& a, const tSetting& b) { return a.id < b.id; });
}

void tSettingStore::add(uint32_t id, tSettingValue defaultValue)
{
    tSetting setting;
    setting.id = id;
    setting.type = typeOf(defaultValue);
    setting.defaultValue = defaultValue;
    setting.desired = defaultValue;
    setting.actual = std::move(defaultValue);
    settings_.push_back(std::move(setting));
}

const tSetting* tSettingStore::find(uint32_t id) const
{
    auto it = std::lower_bound(settings_.begin(), settings_.end(), id,
                               [](const tSetting& s, uint32_t wanted) { return s.id < wanted; });
    return it != settings_.end() && it->id == id ? &*it : nullptr;
}

tSetting* tSettingStore::entry(uint32_t id) { return const_cast<tSetting*>(find(id)); }

bool tSettingStore::set(uint32_t id, const tSettingValue& desired)
{
    tSetting* setting = entry(id);
    if (setting == nullptr || typeOf(desired) != setting->type) return false;
    setting->desired = desired;
    setting->state = kStateSet;
    settle(*setting);
    return true;
}

void tSettingStore::reset(uint32_t id)
{
    tSetting* setting = entry(id);
    if (setting == nullptr) return;
    setting->desired = setting->defaultValue;
    setting->state = kStateReset;
    settle(*setting);
}

// What the simulated hardware makes of a desired value: the rate is what the timebase divides
// to, and the task's own sample clock masters its timing exactly while it is timed by one.
void tSettingStore::settle(tSetting& setting)
{
    setting.actual = setting.desired;
    if (setting.id == kSettingSampleClockRate)
    {
        const double rate = std::get<double>(setting.desired);
        if (std::isfinite(rate) && rate > 0) setting.actual = timebaseRate(rate);
    }
    if (setting.id == kSettingTimingType)
    {
        const int32_t type = std::get<int32_t>(setting.actual);
        const bool ownClock = type == QXZRTFU_TIMING_SAMPLE_CLOCK ||
                              type == QXZRTFU_TIMING_PIPELINED_SAMPLE_CLOCK;
        entry(kSettingClockMaster)->actual = uint32_t{ownClock ? 1u : 0u};
    }
}
}
