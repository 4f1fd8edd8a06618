// The framework's sets of what a task keeps itself: the three buffer values and the channel
// text named after their identifiers, and any task attribute by identifier. Each stores into
// the one store of the task's values that the gets answer from (taskValues.h), takes the
// status last and does nothing while it holds an error.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/taskValues.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
QXZRTFU_API void set186C(tTask* task, uint64_t value, nQXTRAZ100::tStatus2& status);
QXZRTFU_API void set186D(tTask* task, uint64_t value, nQXTRAZ100::tStatus2& status);
QXZRTFU_API void set230B(tTask* task, uint64_t value, nQXTRAZ100::tStatus2& status);
// The names are those of the channels the text is for; the task keeps one text for all.
QXZRTFU_API void set18F5(tTask* task, const nQXZRTS100::tStringList& names,
                         nQXZRTS100::tString& value, nQXTRAZ100::tStatus2& status);
// An identifier the task keeps nothing under is -200452 naming it, one that holds a value of
// another type than the value object's the bare -89000; neither changes anything.
QXZRTFU_API void setTaskAttribute(nQXPIV100::iTask& task, nQXZRTA100::tAttributeID id,
                                  const nQXBRIX100::iValue& value, nQXTRAZ100::tStatus2& status);
}
