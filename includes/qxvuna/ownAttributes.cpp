/*
 * Reads, resets and sets the single attribute that a task's reader or writer holds under an
 * identifier. The exported read and write templates differ only in the lookup function they pass
 * on; the shared routines do the work, and each starts by resolving the attribute to its expected
 * class. Resets and sets carry a change flag from the store through the commit, and a nonzero flag
 * marks the task's attributes as not verified. The gets verify before they read. As the bodies
 * live here, only the combinations instantiated at the end can be linked.
 */
#include "qxvuna/ownAttributes.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"
#include "qxvuna/valueCopies.h"
#include "qxzeb/attributeEquality.h"
#include "qxzeb/tAttribute.h"

namespace nQXVUNA100
{
namespace
{
constexpr const char* kFile = "ownAttributes.cpp";

using namespace nQXZEB200;
using nQXTRAZ100::tStatus2;
using tLookup = iAttribute* (*)(tTask&, nQXZRTA100::tAttributeID, tStatus2&);

// A null result tells the caller to stop, with the reason already in the status, so callers test
// only the pointer.
template <class A>
A* findOwnAttribute(tLookup lookup, tTask& task, nQXZRTA100::tAttributeID id, tStatus2& status)
{
    // Called whatever the status holds. The test follows the call, so an error from before and one
    // from the lookup itself both end here.
    iAttribute* attribute = lookup(task, id, status);
    if (status.isFatal()) return nullptr;
    // No attribute and an attribute of another class both become null and share one report; the
    // cast is never tried on a null pointer.
    A* typed = attribute == nullptr ? nullptr
                                    : static_cast<A*>(attribute->dynamicCast(&A::___classID));
    if (typed == nullptr) qxerr::raiseBare(status, qxerr::kInterfaceNotSupported);
    return typed;
}

template <class A>
void getOwnAttributeValue(tLookup lookup, tTask& task, nQXZRTA100::tAttributeID id,
                          tValueOf<A>& value, tStatus2& status)
{
    verifyAttributes(task, status);
    A* attribute = findOwnAttribute<A>(lookup, task, id, status);
    // Returns before `value` is touched, so the caller keeps the old contents.
    if (attribute == nullptr) return;
    if (attribute->retrievalStrategy != nullptr) attribute->_invokeRetrievalStrategy(status);
    // Copies straight into the caller's variable, with no working copy in between, which is why a
    // failed copy has to be cleaned up below.
    value = attribute->actualValue;
    if (copyFailed(value))
    {
        // Emptied even when an earlier error stands, so the caller never sees part of a string or
        // vector. The raise below gives way to that earlier error.
        emptyAfterFailedCopy(value);
        if (status.isNotFatal()) qxerr::raise(status, qxerr::kAllocationFailed, QX_HERE);
    }
}

// The default back in place: 1 when it was stored.
template <class T>
uint32_t resetInPlace(tAttribute<T, tAttributeSerializationStrategy>& attribute, tStatus2&)
{
    // A scalar needs no storage, so this reset has no failure to report, and it counts as a change
    // even if the default was already in place.
    resetScalarAttributeValue(attribute);
    return 1;
}
// Preferred over the template above for strings. Copying the default can run out of storage here,
// so the result comes from the operation and is not fixed at 1.
uint32_t resetInPlace(tStringAttribute& attribute, tStatus2& status)
{
    return resetStringAttribute(attribute, status);
}
uint32_t resetInPlace(tStringVectorAttribute& attribute, tStatus2& status)
{
    return resetStringVectorAttribute(attribute, status);
}

template <class A>
void resetOwnAttributeValue(tLookup lookup, tTask& task, nQXZRTA100::tAttributeID id,
                            tStatus2& status)
{
    A* attribute = findOwnAttribute<A>(lookup, task, id, status);
    if (attribute == nullptr) return;
    // The status is not tested afterwards: a reset that stored nothing gives 0, which skips both
    // the commit and the marking.
    uint32_t changed = resetInPlace(*attribute, status);
    // The commit's answer replaces the flag. Without a strategy the 1 from the reset stands and
    // the task is marked; with one, a commit that returns 0 leaves the task unmarked.
    if (changed != 0 && attribute->committalStrategy != nullptr)
        changed = attribute->_invokeCommittalStrategy(status);
    if (changed != 0) setAttributeStateNotVerified(task, status);
}

// The set-and-commit operation of each class; the unsigned 64-bit one records state 1 as
// every other does.
uint32_t setAndCommit(tI32Attribute& attribute, const int32_t& value, tStatus2& status)
{
    return setU32AttributeAndCommit(attribute, value, status);
}
uint32_t setAndCommit(tU32Attribute& attribute, const uint32_t& value, tStatus2& status)
{
    return setU32AttributeAndCommit(attribute, value, status);
}
uint32_t setAndCommit(tOffsetAttribute& attribute, const int64_t& value, tStatus2& status)
{
    return setOffsetAttributeAndCommit(attribute, value, status);
}
uint32_t setAndCommit(tU64Attribute& attribute, const uint64_t& value, tStatus2& status)
{
    // This operation takes the state as an argument, so it has to be named here.
    return setU64AttributeAndCommit(attribute, kStateRequested, value, status);
}
uint32_t setAndCommit(tStringAttribute& attribute, const tString& value, tStatus2& status)
{
    return setStringAttributeAndCommit(attribute, value, status);
}
uint32_t setAndCommit(tStringVectorAttribute& attribute, const tStringVector& value,
                      tStatus2& status)
{
    return setStringVectorAttributeAndCommit(attribute, value, status);
}

template <class A>
void setOwnAttributeValue(tLookup lookup, tTask& task, nQXZRTA100::tAttributeID id,
                          const tValueOf<A>& value, tStatus2& status)
{
    A* attribute = findOwnAttribute<A>(lookup, task, id, status);
    if (attribute == nullptr) return;
    // All three conditions are needed. A value equal to a default in state 0 is still set, so that
    // it counts as requested, and an attribute with a committal strategy goes through the commit
    // again even for an equal value.
    if (attribute->state == kStateRequested && attribute->committalStrategy == nullptr &&
        attributeValuesEqual(attribute->desiredValue, value))
        return;
    // The overload follows from the attribute class, so a new class needs its own setAndCommit
    // before it can be listed among the sets below.
    if (setAndCommit(*attribute, value, status) != 0) setAttributeStateNotVerified(task, status);
}
}

// Gives access to the attribute itself: nothing is verified, refreshed or copied on the way,
// unlike in getReadAttributeValue.
template <class A>
A* findReadAttribute(tTask& task, nQXZRTA100::tAttributeID id, tStatus2& status)
{
    return findOwnAttribute<A>(getReadAttributePtr, task, id, status);
}

template <class A>
void getReadAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                           tStatus2& status)
{
    getOwnAttributeValue<A>(getReadAttributePtr, task, id, value, status);
}
template <class A>
void getWriteAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                            tStatus2& status)
{
    getOwnAttributeValue<A>(getWriteAttributePtr, task, id, value, status);
}

// Does not verify the task first, as a get does; it can only mark it as not verified afterwards.
template <class A>
void resetReadAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, tStatus2& status)
{
    resetOwnAttributeValue<A>(getReadAttributePtr, task, id, status);
}
template <class A>
void resetWriteAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, tStatus2& status)
{
    resetOwnAttributeValue<A>(getWriteAttributePtr, task, id, status);
}

template <class A>
void setReadAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, const tValueOf<A>& value,
                           tStatus2& status)
{
    setOwnAttributeValue<A>(getReadAttributePtr, task, id, value, status);
}
template <class A>
void setWriteAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, const tValueOf<A>& value,
                            tStatus2& status)
{
    setOwnAttributeValue<A>(getWriteAttributePtr, task, id, value, status);
}

// The lists for reader and writer are not the same. The writer has no tStringAttribute get, for
// example, and its resets and sets cover only the I32 and offset classes.
#define QX_OWN_GET(family, A) \
    template void family<A>(tTask&, nQXZRTA100::tAttributeID, tValueOf<A>&, tStatus2&);
QX_OWN_GET(getReadAttributeValue, tU32Attribute)
QX_OWN_GET(getReadAttributeValue, tU64Attribute)
QX_OWN_GET(getReadAttributeValue, tI32Attribute)
QX_OWN_GET(getReadAttributeValue, tOffsetAttribute)
QX_OWN_GET(getReadAttributeValue, tStringAttribute)
QX_OWN_GET(getReadAttributeValue, tStringVectorAttribute)
QX_OWN_GET(getWriteAttributeValue, tU32Attribute)
QX_OWN_GET(getWriteAttributeValue, tU64Attribute)
QX_OWN_GET(getWriteAttributeValue, tI32Attribute)
QX_OWN_GET(getWriteAttributeValue, tOffsetAttribute)
QX_OWN_GET(getWriteAttributeValue, tStringVectorAttribute)
#undef QX_OWN_GET

#define QX_OWN_RESET(family, A) \
    template void family<A>(tTask&, nQXZRTA100::tAttributeID, tStatus2&);
QX_OWN_RESET(resetReadAttributeValue, tU32Attribute)
QX_OWN_RESET(resetReadAttributeValue, tI32Attribute)
QX_OWN_RESET(resetReadAttributeValue, tOffsetAttribute)
QX_OWN_RESET(resetReadAttributeValue, tU64Attribute)
QX_OWN_RESET(resetReadAttributeValue, tStringAttribute)
QX_OWN_RESET(resetReadAttributeValue, tStringVectorAttribute)
QX_OWN_RESET(resetWriteAttributeValue, tI32Attribute)
QX_OWN_RESET(resetWriteAttributeValue, tOffsetAttribute)
#undef QX_OWN_RESET

#define QX_OWN_SET(family, A) \
    template void family<A>(tTask&, nQXZRTA100::tAttributeID, const tValueOf<A>&, tStatus2&);
QX_OWN_SET(setReadAttributeValue, tI32Attribute)
QX_OWN_SET(setReadAttributeValue, tU32Attribute)
QX_OWN_SET(setReadAttributeValue, tOffsetAttribute)
QX_OWN_SET(setReadAttributeValue, tU64Attribute)
QX_OWN_SET(setReadAttributeValue, tStringAttribute)
QX_OWN_SET(setReadAttributeValue, tStringVectorAttribute)
QX_OWN_SET(setWriteAttributeValue, tI32Attribute)
QX_OWN_SET(setWriteAttributeValue, tOffsetAttribute)
#undef QX_OWN_SET

template tI32Attribute* findReadAttribute<tI32Attribute>(tTask&, nQXZRTA100::tAttributeID,
                                                         tStatus2&);
// Only the two 32-bit classes are available to callers of findReadAttribute.
template tU32Attribute* findReadAttribute<tU32Attribute>(tTask&, nQXZRTA100::tAttributeID,
                                                         tStatus2&);
}
