// The task record behind a task handle. Its first two fields are fixed: the framework task
// and the tag; the handle check reads nothing else.
#pragma once
#include "qxzertaQOR.h"
#include "qxzertaQOR/handleTags.h"

#include <cstdint>

namespace nQXVUNA100
{
class tTask;
}

namespace qxzertaQOR
{
struct Task
{
    nQXVUNA100::tTask* frameworkTask = nullptr;
    uint32_t tag = kTaskTag;
};
static_assert(offsetof(Task, tag) == 8, "the tag follows the framework task pointer");

// The task record of a handle, or null (reported on `status`): -52005 for a null handle,
// -200088 for a handle that is not a task; null with nothing reported when `status` already
// holds an error.
Task* getTaskFromHandle(qxzertaQOR_Task* handle, qxerr_Status* status);
}
