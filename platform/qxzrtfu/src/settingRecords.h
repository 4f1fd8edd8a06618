// A setting kept in a framework attribute record: the record class for each type of setting
// value, and the copies between the record's fields and a setting's. What the records hold
// is what the framework's attribute operations and the task's settings both see.
#pragma once
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/timingSettings.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace nQXZRTFU
{
// The class a text setting is kept in.
enum class tTextClass
{
    plain,
    channelName,
    scaleName,
};

// A record of the class of `value`'s type (a text one of `textClass`) holding it as default,
// desired and actual value, in state 3; the observable class of that type, told to
// `observer`, when one is given. Null when one of its texts or vectors could not be stored.
std::unique_ptr<nQXZEB200::tAttributeBase> newSettingRecord(
    uint32_t id, const tSettingValue& value, tTextClass textClass = tTextClass::plain,
    nQXZEB200::iAttributeObserver* observer = nullptr);

// Copies the record's default, desired and actual value and its state into `setting`, as
// values of the setting's type. False (the setting unchanged) for a null record or one of
// another class (a text may be in any of the three text classes).
bool readSettingRecord(const nQXZEB200::iAttribute* record, tSetting& setting);

// Copies the setting's desired and actual value and state into the record (flag 0). False
// (the record unchanged) for a null record, one of another class, or a text or vector that
// could not be stored.
bool writeSettingRecord(nQXZEB200::iAttribute* record, const tSetting& setting);

// Writes each setting into its record as above, all of them or (false) none: every copy is
// made before the first record changes. A null record, or one of another class, is skipped.
using tRecordWrite = std::pair<nQXZEB200::iAttribute*, const tSetting*>;
bool writeSettingRecords(const std::vector<tRecordWrite>& writes);
}
