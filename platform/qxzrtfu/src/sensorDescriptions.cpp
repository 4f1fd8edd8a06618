/*
 * Keeps one table from analog input names to sensor descriptions behind a mutex and starts it with
 * four entries, for inputs ai4 to ai7 of dev2. Setting and clearing change the table, lookups copy
 * an entry out under the lock, and a reset puts the starting table back. Lookups, sets and clears
 * fold the name first, so "/Dev2/AI4" and "dev2/ai4" reach the same entry. A description is a list
 * of setting ids with values, made from the parameters that the creation of a sensor kind lists.
 */
#include "sensorDescriptions.h"

#include "channelCreations.h"
#include "devices.h"

#include "qxzrtfu/channelSettings.h"
#include "qxzrtfu/channelValues.h"

#include <map>
#include <mutex>

namespace
{
using nQXZRTFUControl::tSensorDescription;
using namespace nQXZRTFU;

// What a built-in sensor says of a setting: typical values of the sensors Dev2 carries.
tSettingValue builtInValue(const tChannelParameter& parameter)
{
    switch (parameter.setting)
    {
    case kChannelThermocoupleType: return int32_t{10073};
    case kChannelRTDType: return int32_t{10071};
    case kChannelR0: return 100.0;
    case kChannelThermistorA: return 1.295361e-3;
    case kChannelThermistorB: return 2.343159e-4;
    case kChannelThermistorC: return 1.018703e-7;
    case kChannelStrainBridgeType: return int32_t{10183};
    case kChannelNominalGageResistance: return 350.0;
    case kChannelBridgeConfiguration: return int32_t{10182};
    case kChannelNominalBridgeResistance: return 350.0;
    case kChannelSecondElectricalValue: return 2.0;
    case kChannelElectricalUnits: return int32_t{15897};
    case kChannelSecondPhysicalValue: return 100.0;
    case kChannelPhysicalUnits: return int32_t{15876};
    case kChannelSensitivity: return 100.0;
    case kChannelSensitivityUnits: return int32_t{12509};
    default: break;
    }
    // A setting without a typical value above gets zero in its own integer type; a parameter of
    // any other type gets the double 0.0.
    switch (parameter.type)
    {
    case tValueType::i32: return int32_t{0};
    case tValueType::u32: return uint32_t{0};
    default: return 0.0;
    }
}

// Names of analog inputs compare without their leading '/' and letter case aside.
std::u16string keyOf(const std::u16string& physicalChannel)
{
    std::u16string key = physicalChannel;
    // Only one '/' is dropped, and the loop below folds A to Z alone: "/Dev2/AI4" becomes
    // "dev2/ai4", while letters outside ASCII stay as they are.
    if (!key.empty() && key[0] == u'/') key.erase(0, 1);
    for (char16_t& c : key)
        if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
    return key;
}

std::map<std::u16string, tSensorDescription> builtIn()
{
    // These keys do not pass through keyOf, so they must be written already folded; one with a
    // capital letter could not be found.
    return {{u"dev2/ai4", nQXZRTFUControl::builtInSensorDescription(QXZRTFU_MEASUREMENT_THERMOCOUPLE)},
            {u"dev2/ai5", nQXZRTFUControl::builtInSensorDescription(QXZRTFU_MEASUREMENT_ACCELERATION)},
            {u"dev2/ai6", nQXZRTFUControl::builtInSensorDescription(QXZRTFU_MEASUREMENT_FORCE_BRIDGE)},
            {u"dev2/ai7", nQXZRTFUControl::builtInSensorDescription(QXZRTFU_MEASUREMENT_SOUND_PRESSURE_MICROPHONE)}};
}

struct tDescriptions
{
    std::mutex lock;
    std::map<std::u16string, tSensorDescription> byInput = builtIn();
};

tDescriptions& descriptions()
{
    static tDescriptions* instance = new tDescriptions;  // outlives every caller
    return *instance;
}
}

namespace nQXZRTFU
{
bool sensorDescriptionOf(const std::u16string& physicalChannel, tSensorDescription& found)
{
    tDescriptions& d = descriptions();
    std::lock_guard<std::mutex> guard(d.lock);
    const auto it = d.byInput.find(keyOf(physicalChannel));
    if (it == d.byInput.end()) return false;
    // Copied while the lock is held, so a later set or clear does not touch the caller's copy. A
    // miss leaves `found` as it was.
    found = it->second;
    return true;
}

const tSettingValue* describedValue(const tSensorDescription& description, uint32_t id)
{
    // The first match wins if an id occurs twice. The pointer leads into `description` and is good
    // only while its values stay unchanged.
    for (const auto& value : description.values)
        if (value.first == id) return &value.second;
    return nullptr;
}

void resetSensorDescriptions()
{
    tDescriptions& d = descriptions();
    std::lock_guard<std::mutex> guard(d.lock);
    // Replaces the whole table: entries set for other inputs go, and cleared or overwritten
    // starting entries return.
    d.byInput = builtIn();
}
}

namespace nQXZRTFUControl
{
tSensorDescription builtInSensorDescription(int32_t sensorKind)
{
    tSensorDescription description;
    const tCreation* creation = sensorDescriptionCreationOf(sensorKind);
    // A kind without a creation gives a default description, its sensorKind not set to the one
    // asked for.
    if (creation == nullptr) return description;
    description.sensorKind = sensorKind;
    for (const tChannelParameter& parameter : creation->described)
        description.values.emplace_back(parameter.setting, builtInValue(parameter));
    return description;
}

bool setSensorDescription(const std::u16string& physicalChannel,
                          const tSensorDescription& description)
{
    tPhysicalChannel found;
    if (lookUpChannel(physicalChannel, found) != 0 || found.kind != tChannelKind::analogInput)
        return false;
    tDescriptions& d = descriptions();
    std::lock_guard<std::mutex> guard(d.lock);
    // Adds an entry or overwrites the one there, so setting twice keeps the later description.
    d.byInput[keyOf(physicalChannel)] = description;
    return true;
}

bool clearSensorDescription(const std::u16string& physicalChannel)
{
    tDescriptions& d = descriptions();
    std::lock_guard<std::mutex> guard(d.lock);
    // The name is not looked up among the devices here; an unknown name, or a second clear, just
    // gives false.
    return d.byInput.erase(keyOf(physicalChannel)) != 0;
}
}
