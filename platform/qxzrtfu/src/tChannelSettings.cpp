#include "qxzrtfu/channelSettings.h"

#include "settingRecords.h"

namespace nQXZRTFU
{
const tSetting* tChannelSettings::find(uint32_t id) const
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
    {
        if (entries_[i].id != id) continue;
        readSettingRecord(records_[i].get(), entries_[i]);
        return &entries_[i];
    }
    return nullptr;
}

const std::vector<tSetting>& tChannelSettings::entries() const
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        readSettingRecord(records_[i].get(), entries_[i]);
    return entries_;
}

namespace
{
// The scale name is kept as one; the cold-junction channel is a channel name that the sets and
// resets take as plain text.
tTextClass textClassOf(uint32_t id)
{
    if (id == kChannelScaleName) return tTextClass::scaleName;
    if (id == kChannelCJCChannel) return tTextClass::channelNameAsText;
    return tTextClass::plain;
}
}

bool tChannelSettings::add(uint32_t id, tSettingValue value)
{
    tSetting entry;
    entry.id = id;
    entry.type = typeOf(value);
    entry.defaultValue = value;
    entry.desired = value;
    entry.actual = std::move(value);
    records_.push_back(newSettingRecord(id, entry.defaultValue, textClassOf(id)));
    entries_.push_back(std::move(entry));
    return records_.back() != nullptr;
}

bool tChannelSettings::isChecked(uint32_t id)
{
    for (uint32_t checked : {kChannelType, kChannelPhysicalChannel, kChannelMeasurement,
                             kChannelMin, kChannelMax})
        if (id == checked) return true;
    return false;
}

// False stands for four cases: an id that isChecked reserves, an unknown id, a value of another
// type, or a record that refuses the value.
bool tChannelSettings::set(uint32_t id, const tSettingValue& desired, int32_t state)
{
    if (isChecked(id)) return false;
    for (std::size_t i = 0; i < entries_.size(); ++i)
    {
        tSetting& entry = entries_[i];
        if (entry.id != id) continue;
        if (typeOf(desired) != entry.type) return false;
        readSettingRecord(records_[i].get(), entry);
        entry.desired = desired;
        entry.actual = desired;
        entry.state = state;
        return publish(i);
    }
    return false;
}

bool tChannelSettings::setActual(uint32_t id, tSettingValue value)
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
    {
        if (entries_[i].id != id) continue;
        if (records_[i] == nullptr) return false;
        readSettingRecord(records_[i].get(), entries_[i]);
        entries_[i].actual = std::move(value);
        return publish(i);
    }
    return false;
}

bool tChannelSettings::publish(std::size_t index)
{
    nQXZEB200::tAttributeBase* record = records_[index].get();
    // An entry without a record counts as published, as it then holds the value alone.
    if (record == nullptr || writeSettingRecord(record, entries_[index])) return true;
    readSettingRecord(record, entries_[index]);  // unchanged
    return false;
}
}
