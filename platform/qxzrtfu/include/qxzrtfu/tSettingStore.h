// A task's timing object: every timing and trigger setting the simulation knows, each with its
// default, desired and actual value and its state. The operations and the task's clock reach
// the settings only through this class.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/timingSettings.h"

#include <cstdint>
#include <vector>

namespace nQXZRTFU
{
class QXZRTFU_API tSettingStore
{
public:
    // Every setting at its default, untouched.
    tSettingStore();

    // Null for an identifier the store lacks.
    const tSetting* find(uint32_t id) const;
    // Asks for `desired`; the actual value becomes what the simulated hardware makes of it.
    // False (nothing changed) for an unknown identifier or a value of another type.
    bool set(uint32_t id, const tSettingValue& desired);
    // Back to the default, desired and actual.
    void reset(uint32_t id);

    // The actual value of a setting of that type; the store holds every identifier of
    // timingSettings.h, so these are only asked for ones it has.
    int32_t i32(uint32_t id) const { return std::get<int32_t>(find(id)->actual); }
    uint64_t u64(uint32_t id) const { return std::get<uint64_t>(find(id)->actual); }
    double f64(uint32_t id) const { return std::get<double>(find(id)->actual); }
    template <class T>
    const T& desired(uint32_t id) const
    {
        return std::get<T>(find(id)->desired);
    }

private:
    tSetting* entry(uint32_t id);
    void add(uint32_t id, tSettingValue defaultValue);
    void settle(tSetting& setting);

    std::vector<tSetting> settings_;  // ordered by identifier
};

// The rate a 100 MHz timebase divides to that is nearest `rate` (finite and positive).
QXZRTFU_API double timebaseRate(double rate);
}
