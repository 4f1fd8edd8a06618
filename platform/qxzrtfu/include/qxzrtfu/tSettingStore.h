// A task's timing and trigger settings: every one the simulation knows, each with its default,
// desired and actual value and its state. The operations and the task's clock reach the
// settings only through this class. Once kept in a task's timing object, a setting's values
// are those of the timing object's attribute record: what the attribute operations change
// there is what this class reads, and what it sets lands there.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/attributeOwners.h"
#include "qxzrtfu/timingSettings.h"

#include <cstdint>
#include <vector>

namespace nQXZRTFU
{
class QXZRTFU_API tSettingStore
{
public:
    // Every setting at its default (defaultAttributes.h), untouched.
    tSettingStore();
    // A copy would read and write another task's records.
    tSettingStore(const tSettingStore&) = delete;
    tSettingStore& operator=(const tSettingStore&) = delete;

    // From now on each setting lives in the record of its identifier in the first clock
    // master among `owners`' timing objects (made from the same defaults). A setting whose
    // record is missing or of another class stays kept here.
    void keepIn(const tAttributeOwners& owners);

    // Null for an identifier the store lacks.
    const tSetting* find(uint32_t id) const;
    // One setting asked for `desired` (recorded in `state`), or (null) back to its default.
    struct tChange
    {
        uint32_t id;
        const tSettingValue* desired;
        int32_t state = kStateSet;
    };
    // Makes every change or (false) none: for an unknown identifier, a value of another type,
    // or a value a record has no storage for. A desired value's actual one is what the
    // simulated hardware makes of it.
    bool change(const std::vector<tChange>& changes);
    bool set(uint32_t id, const tSettingValue& desired) { return change({{id, &desired}}); }
    bool reset(uint32_t id) { return change({{id, nullptr}}); }
    // The changes begun so far: what was derived from the settings under another count is
    // stale.
    uint64_t changes() const { return changes_; }

    // Every setting, ordered by identifier.
    const std::vector<tSetting>& entries() const;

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
    // Brings the actual value, and what follows from it, up to date; the settings it changed
    // join `touched`.
    void settle(tSetting& setting, std::vector<tSetting*>& touched);
    // The record that keeps `setting`, or null.
    nQXZEB200::iAttribute* record(const tSetting& setting) const;
    // Copies the settings into their records, all or none.
    bool publish(const std::vector<tSetting*>& settings);

    // Ordered by identifier. Each entry holds the copy of its record last read: finding a
    // setting reads its record again.
    mutable std::vector<tSetting> settings_;
    const tAttributeOwners* owners_ = nullptr;
    uint64_t changes_ = 0;
};

// The rate a 100 MHz timebase divides to that is nearest `rate` (finite and positive).
QXZRTFU_API double timebaseRate(double rate);
}
