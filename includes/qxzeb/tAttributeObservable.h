// The value operations on observable attributes. Each takes a snapshot of the attribute (a
// record of the same class on the stack), changes the attribute with the plain operation of
// its type (tAttribute.h), tells the observer with the snapshot and the changed attribute,
// puts the snapshot back when the observer refuses, then has the framework commit.
//
// The answer is 0 when nothing was changed or the change was taken back; else the plain
// operation's answer, or the commit's when there is a committal strategy. A commit that fails
// keeps the change: only the observer's refusal takes it back. The snapshot's strings are
// copied and checked before the attribute is touched (-50352 at the type's line, nothing
// changed), and putting them back swaps them, which cannot run out of storage. The value
// strategy and its context are never copied.
#pragma once
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXZEB200
{
using tObservableI32Attribute = tAttributeObservable<int32_t, tAttributeSerializationStrategy>;
using tObservableF64Attribute = tAttributeObservable<double, tAttributeSerializationStrategy>;
using tObservableStringAttribute = tAttributeObservable<tString, tAttributeSerializationStrategy>;
using tObservableChannelNameAttribute =
    tAttributeObservable<tString, tChannelNameAttributeSerializationStrategy>;

uint32_t resetObservableI32Attribute(tObservableI32Attribute& attribute,
                                     nQXTRAZ100::tStatus2& status);
uint32_t resetObservableF64Attribute(tObservableF64Attribute& attribute,
                                     nQXTRAZ100::tStatus2& status);
uint32_t resetObservableStringAttribute(tObservableStringAttribute& attribute,
                                        nQXTRAZ100::tStatus2& status);
uint32_t resetObservableChannelNameAttribute(tObservableChannelNameAttribute& attribute,
                                             nQXTRAZ100::tStatus2& status);

uint32_t setObservableI32Attribute(tObservableI32Attribute& attribute, const int32_t& value,
                                   nQXTRAZ100::tStatus2& status);
// Records state 1, as a set requested by value.
uint32_t setObservableF64Attribute(tObservableF64Attribute& attribute, const double& value,
                                   nQXTRAZ100::tStatus2& status);
uint32_t setObservableStringAttribute(tObservableStringAttribute& attribute, const tString& value,
                                      nQXTRAZ100::tStatus2& status);
uint32_t setObservableChannelNameAttribute(tObservableChannelNameAttribute& attribute,
                                           const tString& value, nQXTRAZ100::tStatus2& status);
}
