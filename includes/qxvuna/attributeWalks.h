// What the reset and set templates share in their walks over the framework's attribute
// copies: how a copy is taken (as the plain class, the observable class or else the plain one,
// the observable class only), the cast that treats a null entry as of no class, the report of
// a list that ran out of storage, and the mark that goes through a status of its own.
#pragma once
#include "qxerr/statusRecord.h"
#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/attributeTransactions.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzeb/tAttributeObservable.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

// The attribute classes each family of templates is instantiated for, the same for resets
// and sets: X(family kind, class). The device family has no names and is listed apart.
#define QX_WALKED_ATTRIBUTE_CLASSES(X)                    \
    X(Channel, tAbsoluteTimeAttribute)                    \
    X(Channel, tU32Attribute)                             \
    X(Channel, tF64Attribute)                             \
    X(Channel, tI32Attribute)                             \
    X(Channel, tF64VectorAttribute)                       \
    X(Channel, tI32VectorAttribute)                       \
    X(Channel, tU32VectorAttribute)                       \
    X(Channel, tStringAttribute)                          \
    X(Channel, tScaleNameAttribute)                       \
    X(Channel, tStringVectorAttribute)                    \
    X(ChannelObservable, tI32Attribute)                   \
    X(DeviceMulti, tF64Attribute)                         \
    X(DeviceMulti, tI32Attribute)                         \
    X(Timing, tAbsoluteTimeAttribute)                     \
    X(Timing, tU32Attribute)                              \
    X(Timing, tF64Attribute)                              \
    X(Timing, tI32Attribute)                              \
    X(Timing, tU64Attribute)                              \
    X(Timing, tF64VectorAttribute)                        \
    X(Timing, tI32VectorAttribute)                        \
    X(Timing, tStringAttribute)                           \
    X(Timing, tStringVectorAttribute)                     \
    X(TimingObservable, tF64Attribute)                    \
    X(TimingObservable, tI32Attribute)                    \
    X(TimingObservable, tChannelNameAttribute)            \
    X(TimingObservable, tStringAttribute)
#define QX_WALKED_DEVICE_ATTRIBUTE_CLASSES(X) \
    X(tU32Attribute)                          \
    X(tF64Attribute)                          \
    X(tI32Attribute)                          \
    X(tU64Attribute)

namespace nQXVUNA100::walks
{
// The list reports have prescribed places, in the file of the get templates.
constexpr const char* kListFile = "genericAttributes.cpp";

enum class tView
{
    plain,
    observableOrPlain,
    observableOnly,
};

template <class A>
struct tObservableOf;
template <class T, class S>
struct tObservableOf<nQXZEB200::tAttribute<T, S>>
{
    using type = nQXZEB200::tAttributeObservable<T, S>;
};

template <class C>
C* castTo(nQXZEB200::iAttribute* attribute)
{
    return attribute == nullptr ? nullptr : static_cast<C*>(attribute->dynamicCast(&C::___classID));
}

inline void mergeUnderPrecedence(nQXTRAZ100::tStatus2& status, const nQXTRAZ100::tStatus2& other)
{
    if (qxerr::takesPrecedence(status._code, other._code)) status._assign(other);
}

// The caller's status may already hold the walk's error, with which the framework would not
// mark the task: the mark goes through a status of its own, merged under precedence.
inline void markNotVerified(tTask& task, nQXTRAZ100::tStatus2& status)
{
    nQXTRAZ100::tStatus2 fresh;
    setAttributeStateNotVerified(task, fresh);
    mergeUnderPrecedence(status, fresh);
    fresh.releaseImplementation();
}

void reportList(const tAttributeList& attributes, uint32_t line, nQXTRAZ100::tStatus2& status);

// The channel walks: the copies the names select, inside the transactions of their channels,
// ended with the status as it stood after their beginning on every path. `walk` answers the
// or of the copies' answers; the task is marked when any changed.
template <class Walk>
void inChannelTransaction(tTask& task, const nQXZRTS100::tStringList& names,
                          nQXZRTA100::tAttributeID id, nQXTRAZ100::tStatus2& status,
                          uint32_t listLine, Walk walk)
{
    tAttributeList attributes;
    tTransactionVector transactions;
    getChannelAttributeList(task, id, names, attributes, transactions, status);
    reportList(attributes, listLine, status);
    beginAttributeTransaction(transactions, id, status);
    // The end learns only how the transactions began, so that a failed walk still ends them.
    nQXTRAZ100::tStatus2 endStatus;
    endStatus._assign(status);
    if (status.isNotFatal() && !attributes.empty() && walk(attributes) != 0)
        markNotVerified(task, status);
    endAttributeTransaction(transactions, id, endStatus);
    mergeUnderPrecedence(status, endStatus);
    endStatus.releaseImplementation();
}
}
