/*
 * Holds the timing settings in a vector sorted by id and mirrors them in the attribute records of
 * a task's timing object, once keepIn has named the owners. Lookups refresh a setting from its
 * record first. A change is checked as a whole, applied to the settings, extended by settle with
 * what the simulated hardware derives, and then published in one batch. If the records refuse it,
 * the earlier settings are put back.
 */
#include "qxzrtfu/tSettingStore.h"

#include "settingRecords.h"

#include "qxzrtfu/defaultAttributes.h"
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
// The divisor is rounded to a whole number and kept between 1 and 2^32. Asking for 30 MHz gives
// 3.33, so 3, and a rate of about 33.33 MHz; asking for 300 MHz rounds to 0, is raised to 1 and
// gives 100 MHz. The rate must be above zero, which settle checks before calling.
double timebaseRate(double rate)
{
    const double divisor = std::min(std::max(std::round(kTimebase / rate), 1.0), kLargestDivisor);
    return kTimebase / divisor;
}

tSettingStore::tSettingStore()
{
    for (const tDefaultAttribute& row : defaultAttributes())
        if (row.owner == tDefaultOwner::timingObject) add(row.id, row.defaultValue);
    // find searches by halving and depends on this order.
    std::sort(settings_.begin(), settings_.end(),
              [](const tSetting& a, const tSetting& b) { return a.id < b.id; });
}

void tSettingStore::keepIn(const tAttributeOwners& owners)
{
    // Its records start from the same table as this store's settings.
    owners_ = &owners;
}

nQXZEB200::iAttribute* tSettingStore::record(const tSetting& setting) const
{
    if (owners_ == nullptr) return nullptr;
    for (const tTimingObject& object : owners_->timingObjects)
    {
        if (object.role == tTimingRole::triggerMaster) continue;
        const tAttributeEntry* found = object.find(setting.id);
        // Only the first timing object that is not a trigger master is asked; if it lacks the
        // attribute, the search ends without a record.
        return found != nullptr ? found->attribute.get() : nullptr;
    }
    return nullptr;
}

bool tSettingStore::publish(const std::vector<tSetting*>& settings)
{
    std::vector<tRecordWrite> writes;
    for (const tSetting* setting : settings) writes.emplace_back(record(*setting), setting);
    return writeSettingRecords(writes);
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
    if (it == settings_.end() || it->id != id) return nullptr;
    readSettingRecord(record(*it), *it);
    return &*it;
}

const std::vector<tSetting>& tSettingStore::entries() const
{
    for (tSetting& setting : settings_) readSettingRecord(record(setting), setting);
    return settings_;
}

tSetting* tSettingStore::entry(uint32_t id) { return const_cast<tSetting*>(find(id)); }

bool tSettingStore::change(const std::vector<tChange>& changes)
{
    // All changes are checked before the first is applied, so an unknown id or a wrong type leaves
    // the settings as they were.
    for (const tChange& change : changes)
    {
        const tSetting* setting = find(change.id);
        if (setting == nullptr ||
            (change.desired != nullptr && typeOf(*change.desired) != setting->type))
            return false;
    }
    // Counts attempts that passed the checks, including those the records then refuse.
    ++changes_;
    // The settings as they were, to put back when a record cannot take its new value.
    std::vector<tSetting> before = settings_;
    // These pointers lead into settings_, so nothing may be added to or removed from it until
    // publish is through.
    std::vector<tSetting*> touched;
    for (const tChange& change : changes)
    {
        tSetting& setting = *entry(change.id);
        // A change without a desired value is a reset: the default comes back and the state
        // becomes kStateReset.
        setting.desired = change.desired != nullptr ? *change.desired : setting.defaultValue;
        setting.state = change.desired != nullptr ? change.state : kStateReset;
        touched.push_back(&setting);
        settle(setting, touched);
    }
    if (publish(touched)) return true;
    settings_ = std::move(before);
    return false;
}

// What the simulated hardware makes of a desired value: the rate is what the timebase divides
// to, and the task's own sample clock masters its timing exactly while it is timed by one.
void tSettingStore::settle(tSetting& setting, std::vector<tSetting*>& touched)
{
    setting.actual = setting.desired;
    if (setting.id == kSettingSampleClockRate)
    {
        const double rate = std::get<double>(setting.desired);
        // A rate that is zero, negative, infinite or not a number cannot be divided to, so it
        // stays as asked.
        if (std::isfinite(rate) && rate > 0) setting.actual = timebaseRate(rate);
    }
    if (setting.id == kSettingTimingType)
    {
        const int32_t type = std::get<int32_t>(setting.actual);
        const bool ownClock = type == QXZRTFU_TIMING_SAMPLE_CLOCK ||
                              type == QXZRTFU_TIMING_PIPELINED_SAMPLE_CLOCK;
        tSetting& clockMaster = *entry(kSettingClockMaster);
        // Only the actual value follows the timing type; the desired one stays as the user left
        // it. The setting joins the touched ones so that its record is written in the same batch.
        clockMaster.actual = uint32_t{ownClock ? 1u : 0u};
        touched.push_back(&clockMaster);
    }
}
}
