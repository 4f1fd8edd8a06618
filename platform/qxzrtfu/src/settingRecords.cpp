#include "settingRecords.h"

#include <utility>

namespace
{
using namespace nQXZEB200;
using nQXZRTFU::tSettingValue;

// How a setting value of type V is held in a record: the record class and the two copies.
// Scalars are held as they are.
template <class V>
struct tHolding
{
    using tRecord = tAttribute<V, tAttributeSerializationStrategy>;
    static bool toRecord(const V& value, V& held)
    {
        held = value;
        return true;
    }
    static V fromRecord(const V& held) { return held; }
};

template <>
struct tHolding<std::u16string>
{
    using tRecord = tStringAttribute;
    static bool toRecord(const std::u16string& value, tString& held)
    {
        tString copy(value.data(), value.size());
        if (copy.allocationFailed()) return false;
        held = std::move(copy);
        return true;
    }
    static std::u16string fromRecord(const tString& held)
    {
        return std::u16string(held.data(), held.size());
    }
};

template <class E, class H>
bool copyVector(const std::vector<E>& value, nQXZRTS100::vector<H>& held)
{
    nQXZRTS100::vector<H> copy;
    for (const E& element : value)
    {
        H heldElement;
        if (!tHolding<E>::toRecord(element, heldElement) || !copy.push_back(std::move(heldElement)))
            return false;
    }
    held = std::move(copy);
    return true;
}

template <class E, class H>
std::vector<E> plainVector(const nQXZRTS100::vector<H>& held)
{
    std::vector<E> value;
    for (const H& element : held) value.push_back(tHolding<E>::fromRecord(element));
    return value;
}

template <class E, class R>
struct tVectorHolding
{
    using tRecord = R;
    template <class H>
    static bool toRecord(const std::vector<E>& value, H& held)
    {
        return copyVector(value, held);
    }
    template <class H>
    static std::vector<E> fromRecord(const H& held)
    {
        return plainVector<E>(held);
    }
};

template <>
struct tHolding<std::vector<int32_t>> : tVectorHolding<int32_t, tI32VectorAttribute>
{
};
template <>
struct tHolding<std::vector<double>> : tVectorHolding<double, tF64VectorAttribute>
{
};
template <>
struct tHolding<std::vector<std::u16string>>
    : tVectorHolding<std::u16string, tStringVectorAttribute>
{
};

template <class V>
typename tHolding<V>::tRecord* recordOf(iAttribute* record)
{
    using tRecord = typename tHolding<V>::tRecord;
    return record == nullptr ? nullptr
                             : static_cast<tRecord*>(record->dynamicCast(&tRecord::___classID));
}
template <class V>
const typename tHolding<V>::tRecord* recordOf(const iAttribute* record)
{
    using tRecord = typename tHolding<V>::tRecord;
    return record == nullptr
               ? nullptr
               : static_cast<const tRecord*>(record->dynamicCast(&tRecord::___classID));
}
}

namespace nQXZRTFU
{
std::unique_ptr<tAttributeBase> newSettingRecord(uint32_t id, const tSettingValue& value)
{
    return std::visit(
        [id](const auto& plain) -> std::unique_ptr<tAttributeBase> {
            using V = std::decay_t<decltype(plain)>;
            auto record = std::make_unique<typename tHolding<V>::tRecord>();
            record->id = id;
            // Three copies, each checked, so that no record starts half stored.
            if (!tHolding<V>::toRecord(plain, record->defaultValue) ||
                !tHolding<V>::toRecord(plain, record->desiredValue) ||
                !tHolding<V>::toRecord(plain, record->actualValue))
                return nullptr;
            return record;
        },
        value);
}

bool readSettingRecord(const iAttribute* record, tSetting& setting)
{
    return std::visit(
        [&](const auto& plain) {
            using V = std::decay_t<decltype(plain)>;
            const auto* typed = recordOf<V>(record);
            if (typed == nullptr) return false;
            setting.defaultValue = tHolding<V>::fromRecord(typed->defaultValue);
            setting.desired = tHolding<V>::fromRecord(typed->desiredValue);
            setting.actual = tHolding<V>::fromRecord(typed->actualValue);
            setting.state = static_cast<int32_t>(typed->state);
            return true;
        },
        setting.defaultValue);
}

bool writeSettingRecord(iAttribute* record, const tSetting& setting)
{
    return std::visit(
        [&](const auto& plain) {
            using V = std::decay_t<decltype(plain)>;
            auto* typed = recordOf<V>(record);
            if (typed == nullptr) return false;
            decltype(typed->desiredValue) desired;
            decltype(typed->actualValue) actual;
            if (!tHolding<V>::toRecord(std::get<V>(setting.desired), desired) ||
                !tHolding<V>::toRecord(std::get<V>(setting.actual), actual))
                return false;
            typed->desiredValue = std::move(desired);
            typed->actualValue = std::move(actual);
            typed->state = static_cast<uint32_t>(setting.state);
            typed->flag = 0;
            return true;
        },
        setting.defaultValue);
}
}
