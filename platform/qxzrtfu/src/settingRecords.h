// A setting kept in a framework attribute record: the record class for each type of setting
// value, and the copies between the record's fields and a setting's. What the records hold
// is what the framework's attribute operations and the task's settings both see.
#pragma once
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/timingSettings.h"

#include <memory>

namespace nQXZRTFU
{
// A record of the class of `value`'s type holding it as default, desired and actual value,
// in state 3; null when one of its texts or vectors could not be stored.
std::unique_ptr<nQXZEB200::tAttributeBase> newSettingRecord(uint32_t id, const tSettingValue& value);

// Copies the record's default, desired and actual value and its state into `setting`, as
// values of the setting's type. False (the setting unchanged) for a null record or one of
// another class.
bool readSettingRecord(const nQXZEB200::iAttribute* record, tSetting& setting);

// Copies the setting's desired and actual value and state into the record (flag 0). False
// (the record unchanged) for a null record, one of another class, or a text or vector that
// could not be stored.
bool writeSettingRecord(nQXZEB200::iAttribute* record, const tSetting& setting);
}
