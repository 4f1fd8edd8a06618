// A setting kept in a framework attribute record: the record class for each type of setting
// value, and the copies between the record's fields and a setting's. What the records hold
// is what the framework's attribute operations and the task's settings both see.
#pragma once
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/defaultAttributes.h"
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
    // A plain text that also answers the cast to the channel-name class: a channel name that
    // its sets and resets take as plain text and its gets as a channel name.
    channelNameAsText,
};

// A record of the class of `value`'s type (a text one of `textClass`) holding it as default,
// desired and actual value, in state 3; the observable class of that type, told to
// `observer`, when one is given. Null when one of its texts or vectors could not be stored.
std::unique_ptr<nQXZEB200::tAttributeBase> newSettingRecord(
    uint32_t id, const tSettingValue& value, tTextClass textClass = tTextClass::plain,
    nQXZEB200::iAttributeObserver* observer = nullptr);

// A record of the class of `value`'s type (plain text for a text) holding it as default,
// desired and actual value, in state 3. Null when one of its texts or vectors could not be stored.
std::unique_ptr<nQXZEB200::tAttributeBase> newDefaultRecord(uint32_t id, const tDefaultValue& value);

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
