#include "settingRecords.h"

#include <utility>

namespace
{
using namespace nQXZEB200;
using nQXZRTFU::tSetting;
using nQXZRTFU::tSettingValue;
using nQXZRTFU::tTextClass;

// How a setting value of type V is held in a record: the record classes and the two copies.
// Scalars are held as they are.
template <class V>
struct tHolding
{
    using tHeld = V;
    using tRecord = tAttribute<V, tAttributeSerializationStrategy>;
    // Cannot fail, but returns bool so that templates can treat scalars like texts and vectors.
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
    using tHeld = tString;
    using tRecord = tStringAttribute;
    static bool toRecord(const std::u16string& value, tString& held)
    {
        // The framework string reports a failed allocation through a flag, which must be asked
        // before the copy is used. `held` changes only after that check.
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
    // Built aside so that a failure part way leaves `held` alone: if the third of three texts
    // cannot be stored, the two already copied are dropped with `copy`.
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

template <class E, class R>
struct tVectorHolding
{
    using tHeld = decltype(R::desiredValue);
    using tRecord = R;
    static bool toRecord(const std::vector<E>& value, tHeld& held) { return copyVector(value, held); }
    static std::vector<E> fromRecord(const tHeld& held)
    {
        std::vector<E> value;
        for (const auto& element : held) value.push_back(tHolding<E>::fromRecord(element));
        return value;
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
struct tHolding<std::vector<uint32_t>> : tVectorHolding<uint32_t, tU32VectorAttribute>
{
};
template <>
struct tHolding<std::vector<std::u16string>>
    : tVectorHolding<std::u16string, tStringVectorAttribute>
{
};

// Gives the record as class R, or null when it is null or of another class. The constness of the
// record carries over to the result, so reading and writing share this one cast.
template <class R, class A>
auto as(A* record)
{
    using tTarget = std::conditional_t<std::is_const_v<A>, const R, R>;
    return record == nullptr ? nullptr
                             : static_cast<tTarget*>(record->dynamicCast(&R::___classID));
}

// Runs `work` on the record as its class for values of type V: for a text, whichever of the
// three text classes it is. False for a null record or one of another class.
template <class V, class A, class Work>
bool onRecord(A* record, Work work)
{
    if constexpr (std::is_same_v<V, std::u16string>)
    {
        // Each of the three classes gets its own call, so `work` must be generic and compile for
        // all of them.
        if (auto* plain = as<tStringAttribute>(record)) return work(*plain);
        if (auto* channelName = as<tChannelNameAttribute>(record)) return work(*channelName);
        if (auto* scaleName = as<tScaleNameAttribute>(record)) return work(*scaleName);
        return false;
    }
    else
    {
        auto* typed = as<typename tHolding<V>::tRecord>(record);
        return typed != nullptr && work(*typed);
    }
}

template <class R, class V>
std::unique_ptr<tAttributeBase> filled(uint32_t id, const V& value)
{
    // Until it is returned the record belongs to this function, so a failed copy frees it on the
    // way out.
    auto record = std::make_unique<R>();
    record->id = id;
    // Three copies, each checked, so that no record starts half stored.
    if (!tHolding<V>::toRecord(value, record->defaultValue) ||
        !tHolding<V>::toRecord(value, record->desiredValue) ||
        !tHolding<V>::toRecord(value, record->actualValue))
        return nullptr;
    return record;
}

// A plain text that answers the cast to the channel-name class with a view of itself, brought up
// to date at each such cast: the view is only read, by the gets that take the text as a
// channel name (a copy of a text that runs out of storage shows in the view's flag).
class tChannelNameText final : public tStringAttribute
{
public:
    const void* dynamicCast(const void* classID) const override
    {
        if (classID != &tChannelNameAttribute::___classID)
            return tStringAttribute::dynamicCast(classID);
        refreshView();
        return &view_;
    }
    void* dynamicCast(const void* classID) override
    {
        if (classID != &tChannelNameAttribute::___classID)
            return tStringAttribute::dynamicCast(classID);
        refreshView();
        return &view_;
    }

private:
    void refreshView() const
    {
        view_.id = id;
        view_.guard = guard;
        view_.flag = flag;
        view_.state = state;
        view_.defaultValue = defaultValue;
        view_.desiredValue = desiredValue;
        view_.actualValue = actualValue;
    }
    mutable tChannelNameAttribute view_;
};

// Declared without a body: a record class that is not itself a tAttribute specialisation stops the
// build here.
template <class R>
struct tObservableOf;
template <class T, class S>
struct tObservableOf<tAttribute<T, S>>
{
    using type = tAttributeObservable<T, S>;
};

// A record of class R, or of its observable class told to `observer` when one is given.
template <class R, class V>
std::unique_ptr<tAttributeBase> made(uint32_t id, const V& value, iAttributeObserver* observer)
{
    if (observer == nullptr) return filled<R>(id, value);
    using tObservable = typename tObservableOf<R>::type;
    std::unique_ptr<tAttributeBase> record = filled<tObservable>(id, value);
    // The observer is attached after the values are in, so it is not yet set while the record is
    // being filled. The cast holds because `filled` has just made exactly this class.
    if (record != nullptr) static_cast<tObservable&>(*record).observer = observer;
    return record;
}
}

namespace nQXZRTFU
{
std::unique_ptr<tAttributeBase> newSettingRecord(uint32_t id, const tSettingValue& value,
                                                 tTextClass textClass,
                                                 iAttributeObserver* observer)
{
    return std::visit(
        [&](const auto& plain) -> std::unique_ptr<tAttributeBase> {
            using V = std::decay_t<decltype(plain)>;
            if constexpr (std::is_same_v<V, std::u16string>)
            {
                if (textClass == tTextClass::channelName)
                    return made<tChannelNameAttribute>(id, plain, observer);
                if (textClass == tTextClass::scaleName)
                    return made<tScaleNameAttribute>(id, plain, observer);
                if (textClass == tTextClass::channelNameAsText && observer == nullptr)
                    return filled<tChannelNameText>(id, plain);
            }
            return made<typename tHolding<V>::tRecord>(id, plain, observer);
        },
        value);
}

std::unique_ptr<tAttributeBase> newDefaultRecord(uint32_t id, const tDefaultValue& value)
{
    return std::visit(
        [&](const auto& plain) {
            using V = std::decay_t<decltype(plain)>;
            return filled<typename tHolding<V>::tRecord>(id, plain);
        },
        value);
}

bool readSettingRecord(const iAttribute* record, tSetting& setting)
{
    // The value now in `defaultValue` serves only to choose the type, so a setting must hold a
    // value of the wanted type before it is read into. Since `plain` is used for its type alone,
    // overwriting that variant inside the visit does no harm.
    return std::visit(
        [&](const auto& plain) {
            using V = std::decay_t<decltype(plain)>;
            return onRecord<V>(record, [&](const auto& typed) {
                setting.defaultValue = tHolding<V>::fromRecord(typed.defaultValue);
                setting.desired = tHolding<V>::fromRecord(typed.desiredValue);
                setting.actual = tHolding<V>::fromRecord(typed.actualValue);
                setting.state = static_cast<int32_t>(typed.state);
                return true;
            });
        },
        setting.defaultValue);
}

namespace
{
// The copies of one write, made; running it moves them in, which cannot fail. Null when the
// record is null or of another class, or a copy could not be made (then `copied` is false).
std::function<void()> prepared(iAttribute* record, const tSetting& setting, bool& copied)
{
    // Starts true because the inner function does not run for a null record or one of another
    // class. Callers can thus tell three results apart: a write to run, nothing to write (empty,
    // `copied` true) and a failed copy (empty, `copied` false).
    copied = true;
    std::function<void()> write;
    std::visit(
        [&](const auto& plain) {
            using V = std::decay_t<decltype(plain)>;
            onRecord<V>(record, [&](auto& typed) {
                typename tHolding<V>::tHeld desired;
                typename tHolding<V>::tHeld actual;
                // std::get throws when the desired or actual value is of another type than the
                // default value, so all three must agree.
                copied = tHolding<V>::toRecord(std::get<V>(setting.desired), desired) &&
                         tHolding<V>::toRecord(std::get<V>(setting.actual), actual);
                if (!copied) return false;
                const uint32_t state = static_cast<uint32_t>(setting.state);
                // Holds the record by reference, so the record must outlive the function made
                // here. Running it moves the captured values out, hence `mutable`, and it is meant
                // to run once.
                write = [&typed, desired = std::move(desired), actual = std::move(actual),
                         state]() mutable {
                    typed.desiredValue = std::move(desired);
                    typed.actualValue = std::move(actual);
                    typed.state = state;
                    typed.flag = 0;
                };
                return true;
            });
        },
        setting.defaultValue);
    return write;
}
}

bool writeSettingRecord(iAttribute* record, const tSetting& setting)
{
    bool copied = false;
    std::function<void()> write = prepared(record, setting, copied);
    // Empty for a record that does not fit as well as for a failed copy; a single write reports
    // both as false.
    if (!write) return false;
    write();
    return true;
}

bool writeSettingRecords(const std::vector<tRecordWrite>& writes)
{
    std::vector<std::function<void()>> ready;
    for (const tRecordWrite& each : writes)
    {
        bool copied = false;
        std::function<void()> write = prepared(each.first, *each.second, copied);
        // No prepared write has run yet. If the second of three copies fails, the first is
        // discarded with `ready` and its record keeps its old values.
        if (!copied) return false;
        // An empty function must stay out of the list, since calling one throws.
        if (write) ready.push_back(std::move(write));
    }
    // Runs in the order given, so a record listed twice ends with the later setting.
    for (std::function<void()>& write : ready) write();
    return true;
}
}
