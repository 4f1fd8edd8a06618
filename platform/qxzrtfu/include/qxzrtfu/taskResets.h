// The framework's resets of what a task keeps itself: the three buffer values named after
// their identifiers, and any task attribute by identifier. Each puts the stored value back to
// its type's default (0, "" or no strings), which is what a value never set answers. Each takes the status last and does
// nothing while it holds an error.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

namespace nQXVUNA100
{
QXZRTFU_API void reset186C(tTask* task, nQXTRAZ100::tStatus2& status);
QXZRTFU_API void reset186D(tTask* task, nQXTRAZ100::tStatus2& status);
QXZRTFU_API void reset230B(tTask* task, nQXTRAZ100::tStatus2& status);
// An identifier the task keeps nothing under is -200452 naming it.
QXZRTFU_API void resetTaskAttribute(nQXPIV100::iTask& task, nQXZRTA100::tAttributeID id,
                                    nQXTRAZ100::tStatus2& status);
}
