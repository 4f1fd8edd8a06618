/*
 * Collects the copies of one attribute that a request reaches and puts each back to its default.
 * Each public template picks a lookup and a view, which says whether plain copies, observable ones
 * or both are accepted; resetAll then walks the list and resetOne casts, resets and commits a
 * single copy. The status passes through every step, so an error from the lookup stops the walk
 * before its first copy. Answers are or-ed together to tell whether the task must be marked not
 * verified: timing walks mark inside the loop, device walks after it, and channel walks hand the
 * answer to inChannelTransaction.
 */
#include "qxvuna/resetTemplates.h"

#include "qxvuna/attributeWalks.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"
#include "qxzeb/tAttribute.h"
#include "qxzeb/tAttributeObservable.h"
#include "qxzrtfu/attributeTransactions.h"

namespace nQXVUNA100
{
namespace
{
using nQXTRAZ100::tStatus2;
using nQXZEB200::iAttribute;
using nQXZEB200::tAttribute;
using nQXZEB200::tAttributeObservable;
using namespace walks;

// One number for each family that has its list reported; the walk over all devices makes no such
// report and has none.
constexpr uint32_t kChannelListLine = 581;
constexpr uint32_t kObservableChannelListLine = 846;
constexpr uint32_t kMultiDeviceListLine = 2538;
constexpr uint32_t kTimingListLine = 1787;
constexpr uint32_t kObservableTimingListLine = 2026;

// The plain resets: fixed-width values in place; strings and vectors through their checked
// copies, which change nothing when storage runs out. 1 when the default was stored.
template <class T, class S>
uint32_t resetPlain(tAttribute<T, S>& attribute, tStatus2&)
{
    // There is no comparison with the old value, so a copy already at its default also answers 1
    // and, without a committal strategy, counts as changed.
    nQXZEB200::resetScalarAttributeValue(attribute);
    return 1;
}
// A non-template overload wins over the template above when both match equally. This keeps strings
// and vectors on their checked copies, whose answer may be 0.
uint32_t resetPlain(nQXZEB200::tStringAttribute& attribute, tStatus2& status)
{
    return nQXZEB200::resetStringAttribute(attribute, status);
}
uint32_t resetPlain(nQXZEB200::tScaleNameAttribute& attribute, tStatus2& status)
{
    return nQXZEB200::resetScaleNameAttribute(attribute, status);
}
uint32_t resetPlain(nQXZEB200::tI32VectorAttribute& attribute, tStatus2& status)
{
    return nQXZEB200::resetI32VectorAttribute(attribute, status);
}
uint32_t resetPlain(nQXZEB200::tU32VectorAttribute& attribute, tStatus2& status)
{
    return nQXZEB200::resetU32VectorAttribute(attribute, status);
}
uint32_t resetPlain(nQXZEB200::tF64VectorAttribute& attribute, tStatus2& status)
{
    return nQXZEB200::resetF64VectorAttribute(attribute, status);
}
uint32_t resetPlain(nQXZEB200::tStringVectorAttribute& attribute, tStatus2& status)
{
    return nQXZEB200::resetStringVectorAttribute(attribute, status);
}

// The observable resets, each with its observer and commit.
uint32_t resetObservable(nQXZEB200::tObservableI32Attribute& attribute, tStatus2& status)
{
    // Unlike resetPlain, this group has no template to fall back on: a class used with an
    // observable view needs an overload here to compile.
    return nQXZEB200::resetObservableI32Attribute(attribute, status);
}
uint32_t resetObservable(nQXZEB200::tObservableF64Attribute& attribute, tStatus2& status)
{
    return nQXZEB200::resetObservableF64Attribute(attribute, status);
}
uint32_t resetObservable(nQXZEB200::tObservableStringAttribute& attribute, tStatus2& status)
{
    return nQXZEB200::resetObservableStringAttribute(attribute, status);
}
uint32_t resetObservable(nQXZEB200::tObservableChannelNameAttribute& attribute, tStatus2& status)
{
    return nQXZEB200::resetObservableChannelNameAttribute(attribute, status);
}

// One copy, while the status holds no error: its reset's answer, or the commit's.
template <class A, tView view>
uint32_t resetOne(iAttribute* attribute, tStatus2& status)
{
    // Being `if constexpr`, this names tObservableOf<A> only for the observable views, so a class
    // without an observable form still compiles in the plain view. The early return also skips the
    // commit below, since the observable reset does its own.
    if constexpr (view != tView::plain)
    {
        // A null entry is not observable: it fails the identity check below.
        if (auto* observable = castTo<typename tObservableOf<A>::type>(attribute))
            return resetObservable(*observable, status);
    }
    // In the observableOnly view a plain copy is treated like one of the wrong class: it gets the
    // bare error and answers 0, untouched.
    A* plain = view == tView::observableOnly ? nullptr : castTo<A>(attribute);
    if (plain == nullptr)
    {
        qxerr::raiseBare(status, qxerr::kInterfaceNotSupported);
        return 0;
    }
    // The commit's answer replaces that of the reset: a reset answering 1 followed by a commit
    // answering 0 counts as unchanged. If the reset itself fails, the commit is skipped.
    uint32_t result = resetPlain(*plain, status);
    if (plain->committalStrategy != nullptr && status.isNotFatal())
        result = plain->_invokeCommittalStrategy(status);
    return result;
}

// Every copy in order until the first error; `changed` runs after each copy that changed.
// The or of the answers.
template <class A, tView view, class Container, class Changed>
uint32_t resetAll(const Container& attributes, tStatus2& status, Changed changed)
{
    // Kept across a failure: if the copies answer 1, then 0, and the third is of another class,
    // the walk returns 1 with the error in the status, and `changed` has run once.
    uint32_t changes = 0;
    for (iAttribute* attribute : attributes)
    {
        // Tested before each copy, so callers may pass on a status that already holds an error,
        // and an empty list simply answers 0.
        if (status.isFatal()) break;
        const uint32_t result = resetOne<A, view>(attribute, status);
        if (result != 0) changed();
        changes |= result;
    }
    return changes;
}

template <class A, tView view>
void channelReset(tTask& task, const nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id,
                  tStatus2& status, uint32_t listLine)
{
    // Nothing is marked per copy, hence the empty callback; the combined answer goes back to
    // inChannelTransaction.
    inChannelTransaction(task, names, id, status, listLine, [&](const tAttributeList& attributes) {
        return resetAll<A, view>(attributes, status, [] {});
    });
}

template <class A, tView view>
void timingReset(tTask& task, const nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id,
                 tStatus2& status, uint32_t listLine)
{
    // The task is marked as soon as a copy has changed, before the next is touched, so the
    // combined answer is not needed. An error that marking leaves in the status ends the walk.
    tAttributeList attributes;
    getTimingAttributePtrList(task, names, id, attributes, status);
    reportList(attributes, listLine, status);
    resetAll<A, view>(attributes, status, [&] { markNotVerified(task, status); });
}
}

template <class A>
void resetChannelAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                nQXZRTA100::tAttributeID id, tStatus2& status)
{
    channelReset<A, tView::plain>(task, names, id, status, kChannelListLine);
}

template <class A>
void resetChannelObservableAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                          nQXZRTA100::tAttributeID id, tStatus2& status)
{
    // Observable and plain copies may be mixed in one list; the choice is made copy by copy.
    channelReset<A, tView::observableOrPlain>(task, names, id, status, kObservableChannelListLine);
}

template <class A>
void resetDeviceAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, tStatus2& status)
{
    tAttributeVector attributes;
    getDeviceAttributePtrVtr(task, id, attributes, status);
    // The test looks at the answer and not at the status: if the first device changed and the
    // second failed, the task is still marked, once.
    if (resetAll<A, tView::plain>(attributes, status, [] {}) != 0) markNotVerified(task, status);
}

template <class A>
void resetDeviceMultiAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                    nQXZRTA100::tAttributeID id, tStatus2& status)
{
    tAttributeList attributes;
    getDeviceMultiAttributeList(task, id, names, attributes, status);
    // No return is needed if this leaves an error, because resetAll then stops before the first
    // copy.
    reportList(attributes, kMultiDeviceListLine, status);
    if (resetAll<A, tView::plain>(attributes, status, [] {}) != 0) markNotVerified(task, status);
}

template <class A>
void resetTimingAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                               nQXZRTA100::tAttributeID id, tStatus2& status)
{
    timingReset<A, tView::plain>(task, names, id, status, kTimingListLine);
}

template <class A>
void resetTimingObservableAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                         nQXZRTA100::tAttributeID id, tStatus2& status)
{
    // This view is stricter than that of the channel form: a single plain copy in the list ends
    // the walk with an error.
    timingReset<A, tView::observableOnly>(task, names, id, status, kObservableTimingListLine);
}

using namespace nQXZEB200;
// The template bodies exist only in this source, so other sources can link only to the instances
// made here. `kind` is pasted into the name: Timing gives resetTimingAttributeValue<A>. The form
// for all devices takes no names and so needs its own macro.
#define QX_RESET(kind, A) \
    template void reset##kind##AttributeValue<A>(tTask&, const nQXZRTS100::tStringList&, \
                                                 nQXZRTA100::tAttributeID, tStatus2&);
// A new pairing of family and class must be added to this list, or its callers fail at link time.
QX_WALKED_ATTRIBUTE_CLASSES(QX_RESET)
#undef QX_RESET

#define QX_DEVICE_RESET(A) \
    template void resetDeviceAttributeValue<A>(tTask&, nQXZRTA100::tAttributeID, tStatus2&);
QX_WALKED_DEVICE_ATTRIBUTE_CLASSES(QX_DEVICE_RESET)
#undef QX_DEVICE_RESET
}
