#include "qxzrtfu/channelSettings.h"

namespace nQXZRTFU
{
const tSetting* tChannelSettings::find(uint32_t id) const
{
    for (const tSetting& entry : entries_)
        if (entry.id == id) return &entry;
    return nullptr;
}

void tChannelSettings::add(uint32_t id, tSettingValue value)
{
    tSetting entry;
    entry.id = id;
    entry.type = typeOf(value);
    entry.defaultValue = value;
    entry.desired = value;
    entry.actual = std::move(value);
    entries_.push_back(std::move(entry));
}

bool tChannelSettings::set(uint32_t id, const tSettingValue& desired)
{
    for (uint32_t checked : {kChannelType, kChannelPhysicalChannel, kChannelMeasurement,
                             kChannelMin, kChannelMax})
        if (id == checked) return false;
    for (tSetting& entry : entries_)
        if (entry.id == id)
        {
            if (typeOf(desired) != entry.type) return false;
            entry.desired = desired;
            entry.actual = desired;
            entry.state = kStateSet;
            return true;
        }
    return false;
}

void tChannelSettings::setActual(uint32_t id, tSettingValue value)
{
    for (tSetting& entry : entries_)
        if (entry.id == id) entry.actual = std::move(value);
}
}
