// The reset templates: one attribute identifier back to its default on every channel, device
// or timing object a reset request reaches. The framework hands out the copies; each is
// checked to be of the instance's class (a null entry or another class is the bare -89000),
// reset, and committed when it has a committal strategy. The first error ends the walk: the
// copies before it stay reset and committed.
//
// Each template is named by the plain attribute class it resets, tAttribute<T, S>; the
// observable forms reset tAttributeObservable<T, S> through its observer (the channel form
// also takes a plain copy, the timing form only observable ones). A copy counts as changed
// when it has no committal strategy or its commit says so; when any copy changed, the task is
// marked not verified, through a status of its own merged under the rule of precedence, so
// that a later failure does not keep a changed task marked as verified. The timing families
// mark once per changed copy. The channel families bracket the walk by the transactions of
// the channels, ended with the status as it stood after their beginning, on every path.
#pragma once
#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

namespace nQXVUNA100
{
template <class A>
void resetChannelAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                nQXZRTA100::tAttributeID id, nQXTRAZ100::tStatus2& status);
template <class A>
void resetChannelObservableAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                          nQXZRTA100::tAttributeID id,
                                          nQXTRAZ100::tStatus2& status);
// Every device of the task: no names.
template <class A>
void resetDeviceAttributeValue(tTask& task, nQXZRTA100::tAttributeID id,
                               nQXTRAZ100::tStatus2& status);
template <class A>
void resetDeviceMultiAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                    nQXZRTA100::tAttributeID id, nQXTRAZ100::tStatus2& status);
// Every timing object the names select, whatever its role.
template <class A>
void resetTimingAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                               nQXZRTA100::tAttributeID id, nQXTRAZ100::tStatus2& status);
template <class A>
void resetTimingObservableAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                         nQXZRTA100::tAttributeID id,
                                         nQXTRAZ100::tStatus2& status);
}
