// The gets of the attributes a task's reader and writer own: one attribute per identifier,
// handed out by the framework's read or write lookup. Each get verifies the task's attributes
// first, refreshes the attribute through its retrieval strategy when it has one, and copies
// its actual value into `value` even after the refresh failed. A lookup error leaves `value`
// as it was; no attribute, or one of another class than A, is the bare -89000. A string or
// vector that cannot be copied whole reports -50352 and leaves `value` empty.
#pragma once
#include "qxvuna/genericAttributes.h"

namespace nQXVUNA100
{
template <class A>
void getReadAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                           nQXTRAZ100::tStatus2& status);
template <class A>
void getWriteAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                            nQXTRAZ100::tStatus2& status);
}
