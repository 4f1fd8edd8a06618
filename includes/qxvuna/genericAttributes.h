// The get templates: the one value of an attribute that a task holds several copies of (one
// per selected channel, per clock-master or trigger-master timing object, or per device). The
// framework hands out the copies; the first one's value is the result and every further one
// must equal it (attributeEquality.h), else the get fails with an error naming the identifier.
//
// Each template is named by the plain attribute class it reads, tAttribute<T, S>, and writes
// a T. The channel and device families reach the framework even with an error on entry (it
// does nothing then); the timing families return at once. Nothing is written unless the get
// succeeds, except that the device family keeps the first device's value once it has it. A
// lookup that reports success without an attribute is a missing attribute (-89000, bare) for
// the channel and timing families; for the device family it is no device, and no error.
//
// The timing gets look in the trigger master's timing objects for the trigger attributes,
// and in the clock master's for every other: a fixed table, asked by binary search without
// allocation.
#pragma once
#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
bool isTriggerAttribute(uint32_t id);

// The value type of an attribute class.
template <class A>
using tValueOf = decltype(A::actualValue);

// Over the actual values, each refreshed by its retrieval strategy first.
template <class A>
void getChannelAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                              nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                              nQXTRAZ100::tStatus2& status);
// Takes each copy as the observable class, or else as the plain one.
template <class A>
void getChannelObservableAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                        nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                                        nQXTRAZ100::tStatus2& status);
// Over the desired values; no retrieval strategy runs.
template <class A>
void getDesiredChannelAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                     nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                                     nQXTRAZ100::tStatus2& status);

// Data transfer reads 4932, 4935 and 12540 through the F64, I32 and U32 instances with
// tConstCache::emptyListW.
template <class A>
void getTimingAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                             nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                             nQXTRAZ100::tStatus2& status);
// Takes each copy as the observable class only.
template <class A>
void getTimingObservableAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                       nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                                       nQXTRAZ100::tStatus2& status);
template <class A>
void getDesiredTimingAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                    nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                                    nQXTRAZ100::tStatus2& status);

template <class A>
void getDeviceAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                             nQXTRAZ100::tStatus2& status);
}
