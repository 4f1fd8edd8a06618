/*
 * Stores, commits and resets attribute values of all the value types through three templates. The
 * public functions only choose the value type, the serialization strategy class, the allocation
 * check and the state, then hand over to setValue, setValueAndCommit or resetValue.
 * setValueAndCommit wraps setValue with a saved copy of the attribute, which it puts back when the
 * status ends in error. A plain set answers 1 when it stored something and 0 when nothing changed
 * or an error occurred, so callers need the status to tell those two apart. An error on entry
 * leaves the attribute untouched.
 */
#include "qxzeb/tAttribute.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"
#include "qxzeb/attributeChecks.h"
#include "qxzeb/attributeEquality.h"

#include <utility>

namespace nQXZEB200
{
namespace
{
// Reported together with the constants below as the place of an error. They are fixed numbers, so
// moving code in here does not alter what is reported.
constexpr const char* kFile = "tAttribute.cpp";
// The prescribed lines of the allocation reports, one per value type.
constexpr uint32_t kStringCheckLine = 445;
constexpr uint32_t kChannelNameCheckLine = 454;
constexpr uint32_t kScaleNameCheckLine = 463;
constexpr uint32_t kI32VectorCheckLine = 471;
constexpr uint32_t kU32VectorCheckLine = 479;
constexpr uint32_t kF64VectorCheckLine = 503;
constexpr uint32_t kStringVectorElementCheckLine = 513;
constexpr uint32_t kStringVectorCheckLine = 515;

// Works for any type that has allocationFailed(). An error already in the status is kept, which
// lets callers run several checks in a row and still report the first failure.
template <class V>
void checkAt(const V& value, uint32_t line, tStatus2& status)
{
    if (value.allocationFailed() && status.isNotFatal())
        qxerr::raise(status, qxerr::kAllocationFailed, qxerr::placeAt(kFile, line));
}
}

void checkStringAttributeAllocation(const tString& value, tStatus2& status)
{
    checkAt(value, kStringCheckLine, status);
}
void checkChannelNameAttributeAllocation(const tString& value, tStatus2& status)
{
    checkAt(value, kChannelNameCheckLine, status);
}
void checkScaleNameAttributeAllocation(const tString& value, tStatus2& status)
{
    checkAt(value, kScaleNameCheckLine, status);
}
void checkI32VectorAttributeAllocation(const tI32Vector& value, tStatus2& status)
{
    checkAt(value, kI32VectorCheckLine, status);
}
void checkU32VectorAttributeAllocation(const tU32Vector& value, tStatus2& status)
{
    checkAt(value, kU32VectorCheckLine, status);
}
void checkF64VectorAttributeAllocation(const tF64Vector& value, tStatus2& status)
{
    checkAt(value, kF64VectorCheckLine, status);
}
// Every element is looked at (the first failure is the one that stays), then the vector.
void checkStringVectorAttributeAllocation(const tStringVector& value, tStatus2& status)
{
    for (const tString& element : value) checkAt(element, kStringVectorElementCheckLine, status);
    checkAt(value, kStringVectorCheckLine, status);
}

namespace
{
// Values of fixed width are copied without storage of their own: nothing to check.
template <class T>
void noCheck(const T&, tStatus2&)
{
}

// The check is a template argument of the setters, so each value type fixes its report line at
// compile time. A new check must have exactly this signature.
template <class T>
using tCheck = void (*)(const T&, tStatus2&);

// The core setter of every value type. Both copies are made and checked before anything is
// stored, so that a copy without storage leaves the attribute as it was; then they move in.
template <class T, class S, tCheck<T> check>
uint32_t setValue(tAttribute<T, S>& attribute, uint32_t state, const T& value, tStatus2& status)
{
    // Nothing is compared, copied or coerced once the status holds an error.
    if (status.isFatal()) return 0;
    // A snapshot has no guard: nothing locks it.
    if (attribute.guard != nullptr && attribute.guard->isLocked(status) != 0 &&
        attribute.committalStrategy == nullptr)
    {
        // A locked attribute refuses the set only when it has no committal strategy; with one, the
        // set goes on. The lock is tested before the comparison below, so even setting the value
        // it already has is refused with an error.
        attribute.setStatusAndDescription(qxerr::kAttributeLocked.code, status);
        return 0;
    }
    // Both the value and the state must match. Setting an equal value in another state, say
    // requested over derived, still stores and answers 1. Strings compare without letter case, so
    // "DEV1" over "dev1" in the same state keeps the old spelling, while a NaN equals nothing and
    // is stored every time.
    if (attributeValuesEqual(value, attribute.desiredValue) && attribute.state == state) return 0;
    // This copy becomes the actual value and is the one the value strategy may alter; the desired
    // value stays as the caller gave it. If a strategy turned 1.3 into 1.5, desired would be 1.3
    // and actual 1.5, and a second set of 1.3 would count as unchanged because the comparison uses
    // desired.
    T working(value);
    check(working, status);
    if (attribute.valueStrategy != nullptr)
        attribute.valueStrategy->coerce(working, attribute.id, attribute.valueStrategyContext, status);
    if (status.isFatal()) return 0;
    // Taken from the caller's value and not from the working copy, which may be coerced by now.
    T desired(value);
    check(desired, status);
    if (status.isFatal()) return 0;
    // The status is not consulted past this point: all four fields change together or, through the
    // returns above, none does.
    attribute.state = state;
    attribute.flag = 0;
    attribute.desiredValue = std::move(desired);
    attribute.actualValue = std::move(working);
    return 1;
}

// Set and commit of every value type: the saved desired and actual values are full copies,
// checked before the set, so putting them back after a failed commit cannot run out of storage.
template <class T, class S, tCheck<T> check>
uint32_t setValueAndCommit(tAttribute<T, S>& attribute, uint32_t state, const T& value,
                           tStatus2& status)
{
    // With no strategy there is nothing to commit and nothing to undo, so the plain set and its
    // answer are enough. This is also the only path here on which a lock can refuse the value.
    if (attribute.committalStrategy == nullptr)
        return setValue<T, S, check>(attribute, state, value, status);
    if (status.isFatal()) return 0;
    // State and flag are saved along with the values because a successful set overwrites the state
    // and clears the flag.
    const uint32_t savedState = attribute.state;
    const uint32_t savedFlag = attribute.flag;
    T savedDesired(attribute.desiredValue);
    check(savedDesired, status);
    T savedActual(attribute.actualValue);
    check(savedActual, status);
    if (status.isFatal()) return 0;
    // The answer of the set is not used. The strategy is invoked even when the value was
    // unchanged, and its answer is what the caller gets on success.
    setValue<T, S, check>(attribute, state, value, status);
    const uint32_t answer = attribute._invokeCommittalStrategy(status);
    // An error from the set or from the commit leads to the same restore. With desired 5 and a new
    // value of 7, a failed commit puts back 5 together with the old actual value, state and flag,
    // and answers 0.
    if (status.isNotFatal()) return answer;
    attribute.state = savedState;
    attribute.flag = savedFlag;
    // The saved copies are moved and not copied, so the restore asks for no new storage.
    attribute.desiredValue = std::move(savedDesired);
    attribute.actualValue = std::move(savedActual);
    return 0;
}

// The reset of the string and vector types: two checked copies of the default, then moved in.
template <class T, class S, tCheck<T> check>
uint32_t resetValue(tAttribute<T, S>& attribute, tStatus2& status)
{
    // A reset consults neither the guard nor the value strategy, and does not compare first: it
    // answers 1 even when the attribute already held its default.
    if (status.isFatal()) return 0;
    T desired(attribute.defaultValue);
    check(desired, status);
    T actual(attribute.defaultValue);
    check(actual, status);
    if (status.isFatal()) return 0;
    // Reached only when both copies are good, so a failed reset leaves the old value and state in
    // place.
    attribute.state = kStateDefault;
    attribute.flag = 0;
    attribute.desiredValue = std::move(desired);
    attribute.actualValue = std::move(actual);
    return 1;
}
}

// The signed overload shares its name with the unsigned one below; the attribute's type selects
// between them. Both always store in the requested state.
uint32_t setU32AttributeValue(tI32Attribute& attribute, const int32_t& value, tStatus2& status)
{
    return setValue<int32_t, tAttributeSerializationStrategy, noCheck>(attribute, kStateRequested,
                                                                       value, status);
}
uint32_t setU32AttributeValue(tU32Attribute& attribute, const uint32_t& value, tStatus2& status)
{
    return setValue<uint32_t, tAttributeSerializationStrategy, noCheck>(attribute, kStateRequested,
                                                                        value, status);
}
// The 64-bit unsigned and the f64 setters take the state from the caller, so that a value can also
// be stored as derived and not only as requested.
uint32_t setU64AttributeValue(tU64Attribute& attribute, uint32_t state, const uint64_t& value,
                              tStatus2& status)
{
    return setValue<uint64_t, tAttributeSerializationStrategy, noCheck>(attribute, state, value,
                                                                        status);
}
uint32_t setF64AttributeValue(tF64Attribute& attribute, uint32_t state, const double& value,
                              tStatus2& status)
{
    return setValue<double, tAttributeSerializationStrategy, noCheck>(attribute, state, value, status);
}
uint32_t setOffsetAttributeValue(tOffsetAttribute& attribute, const int64_t& value, tStatus2& status)
{
    return setValue<int64_t, tAttributeSerializationStrategy, noCheck>(attribute, kStateRequested,
                                                                       value, status);
}
// Counts as unchanged only when both words of the time are equal.
uint32_t setAbsoluteTimeAttributeValue(tAbsoluteTimeAttribute& attribute,
                                       const tKQTimeAbsolute& value, tStatus2& status)
{
    return setValue<tKQTimeAbsolute, tAttributeSerializationStrategy, noCheck>(
        attribute, kStateRequested, value, status);
}
uint32_t setStringAttributeValue(tStringAttribute& attribute, const tString& value, tStatus2& status)
{
    return setValue<tString, tAttributeSerializationStrategy, checkStringAttributeAllocation>(
        attribute, kStateRequested, value, status);
}
uint32_t setChannelNameAttributeValue(tChannelNameAttribute& attribute, const tString& value,
                                      tStatus2& status)
{
    return setValue<tString, tChannelNameAttributeSerializationStrategy,
                    checkChannelNameAttributeAllocation>(attribute, kStateRequested, value, status);
}
uint32_t setScaleNameAttributeValue(tScaleNameAttribute& attribute, const tString& value,
                                    tStatus2& status)
{
    return setValue<tString, tScaleNameAttributeSerializationStrategy,
                    checkScaleNameAttributeAllocation>(attribute, kStateRequested, value, status);
}
// Vectors are compared by length and then by element, so a set that changes a single element
// replaces both stored vectors as a whole.
uint32_t setI32VectorAttributeValue(tI32VectorAttribute& attribute, const tI32Vector& value,
                                    tStatus2& status)
{
    return setValue<tI32Vector, tAttributeSerializationStrategy, checkI32VectorAttributeAllocation>(
        attribute, kStateRequested, value, status);
}
uint32_t setU32VectorAttributeValue(tU32VectorAttribute& attribute, const tU32Vector& value,
                                    tStatus2& status)
{
    return setValue<tU32Vector, tAttributeSerializationStrategy, checkU32VectorAttributeAllocation>(
        attribute, kStateRequested, value, status);
}
uint32_t setF64VectorAttributeValue(tF64VectorAttribute& attribute, const tF64Vector& value,
                                    tStatus2& status)
{
    return setValue<tF64Vector, tAttributeSerializationStrategy, checkF64VectorAttributeAllocation>(
        attribute, kStateRequested, value, status);
}
// Elements compare without letter case, so a list that differs from the stored one only in case is
// not stored again in the same state.
uint32_t setStringVectorAttributeValue(tStringVectorAttribute& attribute, const tStringVector& value,
                                       tStatus2& status)
{
    return setValue<tStringVector, tAttributeSerializationStrategy,
                    checkStringVectorAttributeAllocation>(attribute, kStateRequested, value, status);
}

// From here on the setters also commit: if the attribute has a committal strategy it is invoked,
// and a failure brings the earlier value back.
uint32_t setU32AttributeAndCommit(tI32Attribute& attribute, const int32_t& value, tStatus2& status)
{
    return setValueAndCommit<int32_t, tAttributeSerializationStrategy, noCheck>(
        attribute, kStateRequested, value, status);
}
uint32_t setU32AttributeAndCommit(tU32Attribute& attribute, const uint32_t& value, tStatus2& status)
{
    return setValueAndCommit<uint32_t, tAttributeSerializationStrategy, noCheck>(
        attribute, kStateRequested, value, status);
}
// The state given here is rolled back with the value when the commit fails.
uint32_t setU64AttributeAndCommit(tU64Attribute& attribute, uint32_t state, const uint64_t& value,
                                  tStatus2& status)
{
    return setValueAndCommit<uint64_t, tAttributeSerializationStrategy, noCheck>(attribute, state,
                                                                                 value, status);
}
uint32_t setF64AttributeAndCommit(tF64Attribute& attribute, uint32_t state, const double& value,
                                  tStatus2& status)
{
    return setValueAndCommit<double, tAttributeSerializationStrategy, noCheck>(attribute, state,
                                                                               value, status);
}
uint32_t setOffsetAttributeAndCommit(tOffsetAttribute& attribute, const int64_t& value,
                                     tStatus2& status)
{
    return setValueAndCommit<int64_t, tAttributeSerializationStrategy, noCheck>(
        attribute, kStateRequested, value, status);
}
uint32_t setAbsoluteTimeAttributeAndCommit(tAbsoluteTimeAttribute& attribute,
                                           const tKQTimeAbsolute& value, tStatus2& status)
{
    return setValueAndCommit<tKQTimeAbsolute, tAttributeSerializationStrategy, noCheck>(
        attribute, kStateRequested, value, status);
}
// For strings and vectors the saved copies need storage too; if one of them fails, -50352 is
// raised before the set and the strategy is never invoked.
uint32_t setStringAttributeAndCommit(tStringAttribute& attribute, const tString& value,
                                     tStatus2& status)
{
    return setValueAndCommit<tString, tAttributeSerializationStrategy,
                             checkStringAttributeAllocation>(attribute, kStateRequested, value,
                                                             status);
}
uint32_t setChannelNameAttributeAndCommit(tChannelNameAttribute& attribute, const tString& value,
                                          tStatus2& status)
{
    return setValueAndCommit<tString, tChannelNameAttributeSerializationStrategy,
                             checkChannelNameAttributeAllocation>(attribute, kStateRequested,
                                                                  value, status);
}
uint32_t setScaleNameAttributeAndCommit(tScaleNameAttribute& attribute, const tString& value,
                                        tStatus2& status)
{
    return setValueAndCommit<tString, tScaleNameAttributeSerializationStrategy,
                             checkScaleNameAttributeAllocation>(attribute, kStateRequested, value,
                                                                status);
}
uint32_t setI32VectorAttributeAndCommit(tI32VectorAttribute& attribute, const tI32Vector& value,
                                        tStatus2& status)
{
    return setValueAndCommit<tI32Vector, tAttributeSerializationStrategy,
                             checkI32VectorAttributeAllocation>(attribute, kStateRequested, value,
                                                                status);
}
uint32_t setU32VectorAttributeAndCommit(tU32VectorAttribute& attribute, const tU32Vector& value,
                                        tStatus2& status)
{
    return setValueAndCommit<tU32Vector, tAttributeSerializationStrategy,
                             checkU32VectorAttributeAllocation>(attribute, kStateRequested, value,
                                                                status);
}
uint32_t setF64VectorAttributeAndCommit(tF64VectorAttribute& attribute, const tF64Vector& value,
                                        tStatus2& status)
{
    return setValueAndCommit<tF64Vector, tAttributeSerializationStrategy,
                             checkF64VectorAttributeAllocation>(attribute, kStateRequested, value,
                                                                status);
}
// Saving the old value copies every string of the desired and the actual list, and each element is
// checked before the set begins.
uint32_t setStringVectorAttributeAndCommit(tStringVectorAttribute& attribute,
                                           const tStringVector& value, tStatus2& status)
{
    return setValueAndCommit<tStringVector, tAttributeSerializationStrategy,
                             checkStringVectorAttributeAllocation>(attribute, kStateRequested,
                                                                   value, status);
}

// The resets do not commit: the default is stored, but a committal strategy is not invoked.
uint32_t resetStringAttribute(tStringAttribute& attribute, tStatus2& status)
{
    return resetValue<tString, tAttributeSerializationStrategy, checkStringAttributeAllocation>(
        attribute, status);
}
uint32_t resetChannelNameAttribute(tChannelNameAttribute& attribute, tStatus2& status)
{
    return resetValue<tString, tChannelNameAttributeSerializationStrategy,
                      checkChannelNameAttributeAllocation>(attribute, status);
}
uint32_t resetScaleNameAttribute(tScaleNameAttribute& attribute, tStatus2& status)
{
    return resetValue<tString, tScaleNameAttributeSerializationStrategy,
                      checkScaleNameAttributeAllocation>(attribute, status);
}
uint32_t resetI32VectorAttribute(tI32VectorAttribute& attribute, tStatus2& status)
{
    return resetValue<tI32Vector, tAttributeSerializationStrategy, checkI32VectorAttributeAllocation>(
        attribute, status);
}
uint32_t resetU32VectorAttribute(tU32VectorAttribute& attribute, tStatus2& status)
{
    return resetValue<tU32Vector, tAttributeSerializationStrategy, checkU32VectorAttributeAllocation>(
        attribute, status);
}
uint32_t resetF64VectorAttribute(tF64VectorAttribute& attribute, tStatus2& status)
{
    return resetValue<tF64Vector, tAttributeSerializationStrategy, checkF64VectorAttributeAllocation>(
        attribute, status);
}
// A default list with one element that cannot be copied fails the whole reset, and the attribute
// keeps its current list.
uint32_t resetStringVectorAttribute(tStringVectorAttribute& attribute, tStatus2& status)
{
    return resetValue<tStringVector, tAttributeSerializationStrategy, checkStringVectorAttributeAllocation>(
        attribute, status);
}
}
