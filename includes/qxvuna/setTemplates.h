// The set templates: one attribute identifier given a new value on every channel, device or
// timing object a set request reaches. Each copy is checked to be of the instance's class (a
// null entry or another class is the bare -89000); a copy whose state already says "set on
// request" with this value and that has no committal strategy is left alone (values compared
// as the attribute equality says: NaN equals nothing, strings without regard to letter case);
// every other copy is set and committed with state 1. The first error ends the walk: the
// copies before it keep their committed values.
//
// The channel and multi-device walks name the failing channel or device in the report of the
// first failure (as the channel context, unless the description names one already); a
// failure while fetching that name is never reported. The observable forms try the
// observable class first and else take a plain copy. Marking the task not verified, the
// transactions of the channel walks and the once-per-change marks of the timing walks are as
// in the reset templates.
#pragma once
#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

namespace nQXVUNA100
{
// The value type of an attribute class.
template <class A>
struct tSetValueOf;
template <class T, class S>
struct tSetValueOf<nQXZEB200::tAttribute<T, S>>
{
    using type = T;
};
template <class A>
using tSetValue = typename tSetValueOf<A>::type;

template <class A>
void setChannelAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                              nQXZRTA100::tAttributeID id, const tSetValue<A>* value,
                              nQXTRAZ100::tStatus2& status);
template <class A>
void setChannelObservableAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                        nQXZRTA100::tAttributeID id, const tSetValue<A>* value,
                                        nQXTRAZ100::tStatus2& status);
// Every device of the task: no names.
template <class A>
void setDeviceAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, const tSetValue<A>* value,
                             nQXTRAZ100::tStatus2& status);
template <class A>
void setDeviceMultiAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                  nQXZRTA100::tAttributeID id, const tSetValue<A>* value,
                                  nQXTRAZ100::tStatus2& status);
// Every timing object the names select, whatever its role.
template <class A>
void setTimingAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                             nQXZRTA100::tAttributeID id, const tSetValue<A>* value,
                             nQXTRAZ100::tStatus2& status);
template <class A>
void setTimingObservableAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                       nQXZRTA100::tAttributeID id, const tSetValue<A>* value,
                                       nQXTRAZ100::tStatus2& status);
}
