// The gets, resets and sets of the attributes a task's reader and writer own: one attribute per
// identifier, handed out by the framework's read or write lookup. A is the attribute's class.
//
// A lookup error stops the routine; no attribute, or one of another class than A, is the bare
// -89000. Nothing else happens then, and a get leaves `value` as it was.
//
// A get verifies the task's attributes first, refreshes the attribute through its retrieval
// strategy when it has one, and copies its actual value into `value` even after the refresh
// failed. A string or vector that cannot be copied whole reports -50352 and leaves `value`
// empty.
//
// A reset brings back the default in state 0 (a locked guard does not stop it, nor a default
// already in place) and has it committed; a set leaves alone a value equal to the one the user
// set (state 1) while nothing needs committing, and otherwise sets and commits it (the
// set-and-commit operations of tAttribute.h, with their restore after a failed commit). After either,
// the task's attributes are marked not verified when the change counts: always without a
// committal strategy, else when the commit says so. A reset whose copy of the default runs out
// of storage reports -50352, changes nothing and marks nothing.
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

template <class A>
void resetReadAttributeValue(tTask& task, nQXZRTA100::tAttributeID id,
                             nQXTRAZ100::tStatus2& status);
template <class A>
void resetWriteAttributeValue(tTask& task, nQXZRTA100::tAttributeID id,
                              nQXTRAZ100::tStatus2& status);

template <class A>
void setReadAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, const tValueOf<A>& value,
                           nQXTRAZ100::tStatus2& status);
template <class A>
void setWriteAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, const tValueOf<A>& value,
                            nQXTRAZ100::tStatus2& status);

// The reader's or writer's attribute `id` as class A, or null: the lookup's error, or the bare
// -89000 when there is none of that class. Nothing when the status holds an error.
template <class A>
A* findReadAttribute(tTask& task, nQXZRTA100::tAttributeID id, nQXTRAZ100::tStatus2& status);
}
