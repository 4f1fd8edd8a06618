// The task record behind a task handle. It owns the framework task, carries the tag by which
// every task export recognises it, embeds the task's event manager, and keeps a scratch vector
// for the per-channel line counts of digital reads. The first two fields are fixed: the
// framework task (creation operations write the new task through its address) and the tag;
// the handle check reads nothing else.
#pragma once
#include "qxzertaQOR.h"
#include "qxzertaQOR/EventManager.h"
#include "qxzertaQOR/handleTags.h"
#include "qxzertaQOR/scratchVector.h"

#include <cstddef>
#include <cstdint>

namespace nQXVUNA100
{
class tTask;
}

namespace qxzertaQOR
{
class Task
{
public:
    // Tagged, no framework task yet, event manager built (a failure there stays in its own
    // status), scratch empty. Reports nothing.
    Task();
    // Destroys a framework task still set, dropping the framework's outcome; then frees the
    // scratch and tears the event manager down without unregistering anything.
    ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    nQXVUNA100::tTask* frameworkTask;
    uint32_t tag;
    EventManager eventManager;
    tU32Vector scratch;
};

inline qxzertaQOR_Task* toHandle(Task* task) { return reinterpret_cast<qxzertaQOR_Task*>(task); }

// The task record of a handle, or null (reported on `status`): -52005 for a null handle,
// -200088 for a handle that is not a task; null with nothing reported when `status` already
// holds an error.
Task* getTaskFromHandle(qxzertaQOR_Task* handle, qxerr_Status* status);
}
