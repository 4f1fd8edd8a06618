// What the task creators and qxzertaQOR_destroyTask do once the export has checked its
// arguments and converted its strings: make the task record, refuse an empty name, let the
// framework create the task, and refuse a task the framework made under another name.
#pragma once
#include "qxzertaQOR.h"
#include "qxerr/statusRecord.h"
#include "qxzertaQOR/Context.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/taskFunctionsPlaces.h"
#include "qxzrtfu/tString.h"

#include <cstdint>

namespace qxzertaQOR
{
// Each creator reports at the places its export hands in: -52000 at recordMemory (no memory
// for the task record), -200467 at emptyName (an empty name or task text), -50352 at nameCopy
// (no memory for the copy of the name), -50256 at renamed (the framework created the task
// under another name), -50150 at noFrameworkTask (success reported, but no task made).
qxzertaQOR_Task* createTaskInContext(Context* context, nQXZRTS100::tString& taskName,
                                     nQXZRTS100::tString& second, nQXZRTS100::tString& third,
                                     uint32_t flags, qxerr_Status* status,
                                     const tTaskCreationPlaces& places);
qxzertaQOR_Task* createTaskFromText(Context* context, nQXZRTS100::tString& taskText,
                                    uint32_t fileFormat, nQXZRTS100::tString& second,
                                    qxerr_Status* status, const tTaskCreationPlaces& places);
qxzertaQOR_Task* loadTaskByName(Context* context, nQXZRTS100::tString& taskName,
                                qxerr_Status* status, const tTaskCreationPlaces& places);
qxzertaQOR_Task* createWatchdogTask(Context* context, nQXZRTS100::tString& taskName,
                                    nQXZRTS100::tString& second, qxerr_Status* status,
                                    const tTaskCreationPlaces& places);
qxzertaQOR_Task* createScanlistTask(Context* context, nQXZRTS100::tString& taskName,
                                    nQXZRTS100::tString& second, qxerr_Status* status,
                                    const tTaskCreationPlaces& places);

// Destroys the framework task (its outcome reaches the host), then frees the record whatever
// that outcome was.
void destroyTaskRecord(Task* task, qxerr_Status* status);
}
