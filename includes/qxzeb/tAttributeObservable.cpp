/*
 * Passes each observable set and reset through one template, which wraps the plain operation in a
 * snapshot, an observer call and a commit. The public functions only pick the value type, the
 * strategy type, the copy check and a lambda holding the plain operation. A single status runs
 * through all the steps, and an error in it skips those that follow. The order matters: until the
 * observer has answered, the old values wait in the snapshot, and once the commit starts nothing
 * here brings them back.
 */
#include "qxzeb/tAttributeObservable.h"

#include "qxzeb/attributeChecks.h"
#include "qxzeb/tAttribute.h"

#include <utility>

namespace nQXZEB200
{
namespace
{
using nQXTRAZ100::tStatus2;

// Values of fixed width are copied without storage of their own: nothing to check.
template <class T>
void noCheck(const T&, tStatus2&)
{
}

// A function pointer type, so that the check can be a template argument. Two attribute types may
// share tString as their value and still need different checks.
template <class T>
using tCheck = void (*)(const T&, tStatus2&);

// The snapshot: built from the identifier with null pointers, zero or empty values and the
// state of a new record; a string snapshot checks its three values as it is made.
template <class T, class S, tCheck<T> check>
struct tSnapshot
{
    // A whole observable record rather than three bare values, because attributeChanged receives
    // it beside the live attribute. After putBack it holds the refused values, which go when the
    // snapshot leaves scope.
    tAttributeObservable<T, S> record;

    tSnapshot(nQXZRTA100::tAttributeID id, tStatus2& status) : record(id, T{})
    {
        record.state = kStateConstructed;
        check(record.defaultValue, status);
        check(record.desiredValue, status);
        check(record.actualValue, status);
    }

    // Every field the observer may compare but the value strategy and its context. False
    // (and -50352) when a value could not be copied whole; the attribute is not touched.
    bool take(const tAttributeObservable<T, S>& attribute, tStatus2& status)
    {
        record.id = attribute.id;
        record.guard = attribute.guard;
        record.committalStrategy = attribute.committalStrategy;
        record.retrievalStrategy = attribute.retrievalStrategy;
        record.flag = attribute.flag;
        record.state = attribute.state;
        record.defaultValue = attribute.defaultValue;
        // Assignment has no way to report through the status, so each copy is followed by its own
        // check. The answer is read once at the end, and one failed copy is enough to make it
        // false.
        check(record.defaultValue, status);
        record.desiredValue = attribute.desiredValue;
        check(record.desiredValue, status);
        record.actualValue = attribute.actualValue;
        check(record.actualValue, status);
        record.observer = attribute.observer;
        return status.isNotFatal();
    }

    // Swaps, so that no copy is made and nothing can fail.
    void putBack(tAttributeObservable<T, S>& attribute)
    {
        using std::swap;
        // The identifier, guard and strategies go back along with the values, so a change the
        // observer made to them during its call is undone too.
        attribute.id = record.id;
        attribute.guard = record.guard;
        attribute.committalStrategy = record.committalStrategy;
        attribute.retrievalStrategy = record.retrievalStrategy;
        attribute.flag = record.flag;
        attribute.state = record.state;
        swap(attribute.defaultValue, record.defaultValue);
        swap(attribute.desiredValue, record.desiredValue);
        swap(attribute.actualValue, record.actualValue);
        attribute.observer = record.observer;
    }
};

// The one road of every observable set and reset; `apply` is the plain operation.
template <class T, class S, tCheck<T> check, class Apply>
uint32_t observedChange(tAttributeObservable<T, S>& attribute, tStatus2& status, Apply apply)
{
    tSnapshot<T, S, check> snapshot(attribute.getID(status), status);
    // An error present on entry, or raised while the snapshot was built, ends the call before any
    // value is copied.
    if (status.isFatal() || !snapshot.take(attribute, status)) return 0;
    uint32_t result = apply(static_cast<tAttribute<T, S>&>(attribute));
    // The plain operation's answer is not tested here. A set that found the value unchanged
    // answers 0 and the observer is still told, with a snapshot and an attribute that hold the
    // same values.
    if (attribute.observer != nullptr && status.isNotFatal())
    {
        attribute.observer->attributeChanged(snapshot.record, attribute, status);
        // An error in the status is how an observer refuses. If the desired value went from 5 to
        // 7, the observer sees 5 in the snapshot and 7 in the attribute; on refusal 5 is swapped
        // back, the answer is 0 and no commit runs.
        if (status.isFatal())
        {
            snapshot.putBack(attribute);
            return 0;
        }
    }
    // Comes after the observer so that a refused change never reaches the strategy. It runs for an
    // unchanged value as well, and its answer then replaces the plain operation's 0.
    if (attribute.committalStrategy != nullptr && status.isNotFatal())
        result = attribute._invokeCommittalStrategy(status);
    return result;
}

template <class T, class S>
uint32_t observedScalarReset(tAttributeObservable<T, S>& attribute, tStatus2& status)
{
    // The check cannot be deduced from the arguments, so all three template arguments are spelled
    // out. The lambda looks at the status itself because the scalar reset takes none.
    return observedChange<T, S, noCheck<T>>(attribute, status, [&](tAttribute<T, S>& plain) {
        if (status.isFatal()) return 0u;
        resetScalarAttributeValue(plain);
        return 1u;
    });
}
}

uint32_t resetObservableI32Attribute(tObservableI32Attribute& attribute, tStatus2& status)
{
    return observedScalarReset(attribute, status);
}

uint32_t resetObservableF64Attribute(tObservableF64Attribute& attribute, tStatus2& status)
{
    return observedScalarReset(attribute, status);
}

uint32_t resetObservableStringAttribute(tObservableStringAttribute& attribute, tStatus2& status)
{
    return observedChange<tString, tAttributeSerializationStrategy, checkStringAttributeAllocation>(
        attribute, status, [&](tStringAttribute& plain) { return resetStringAttribute(plain, status); });
}

uint32_t resetObservableChannelNameAttribute(tObservableChannelNameAttribute& attribute,
                                             tStatus2& status)
{
    // Shares the value type with the string attribute but differs in strategy type and check, so
    // the two calls are separate instantiations.
    return observedChange<tString, tChannelNameAttributeSerializationStrategy,
                          checkChannelNameAttributeAllocation>(
        attribute, status,
        [&](tChannelNameAttribute& plain) { return resetChannelNameAttribute(plain, status); });
}

uint32_t setObservableI32Attribute(tObservableI32Attribute& attribute, const int32_t& value,
                                   tStatus2& status)
{
    // The lambda's parameter type selects the tI32Attribute overload of setU32AttributeValue.
    return observedChange<int32_t, tAttributeSerializationStrategy, noCheck<int32_t>>(
        attribute, status,
        [&](tI32Attribute& plain) { return setU32AttributeValue(plain, value, status); });
}

uint32_t setObservableF64Attribute(tObservableF64Attribute& attribute, const double& value,
                                   tStatus2& status)
{
    return observedChange<double, tAttributeSerializationStrategy, noCheck<double>>(
        attribute, status, [&](tF64Attribute& plain) {
            return setF64AttributeValue(plain, kStateRequested, value, status);
        });
}

uint32_t setObservableStringAttribute(tObservableStringAttribute& attribute, const tString& value,
                                      tStatus2& status)
{
    return observedChange<tString, tAttributeSerializationStrategy, checkStringAttributeAllocation>(
        attribute, status,
        [&](tStringAttribute& plain) { return setStringAttributeValue(plain, value, status); });
}

uint32_t setObservableChannelNameAttribute(tObservableChannelNameAttribute& attribute,
                                           const tString& value, tStatus2& status)
{
    return observedChange<tString, tChannelNameAttributeSerializationStrategy,
                          checkChannelNameAttributeAllocation>(
        attribute, status, [&](tChannelNameAttribute& plain) {
            return setChannelNameAttributeValue(plain, value, status);
        });
}
}
