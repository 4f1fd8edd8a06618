// What the task creators and qxzertaQOR_destroyTask do once the export has checked its
// arguments and converted its strings: make the task record, refuse an empty name, let the
// framework create the task, and refuse a task the framework made under another name.
#pragma once
#include "qxzertaQOR.h"
#include "qxerr/statusRecord.h"
#include "qxzertaQOR/Context.h"
#include "qxzertaQOR/Task.h"
#include "qxzrtfu/tString.h"

#include <cstdint>

namespace qxzertaQOR
{
// The raise places a creator hands in, in this order, each with its own line.
enum tCreationPlace
{
    kRecordMemoryPlace,     // -52000: no memory for the task record
    kEmptyNamePlace,        // -200467: an empty name or task text
    kNameCopyPlace,         // -50352: no memory for the copy of the name
    kRenamedPlace,          // -50256: the framework created the task under another name
    kNoFrameworkTaskPlace,  // -50150: the framework reported success but made no task
};

qxzertaQOR_Task* createTaskInContext(Context* context, nQXZRTS100::tString& taskName,
                                     nQXZRTS100::tString& second, nQXZRTS100::tString& third,
                                     uint32_t flags, qxerr_Status* status,
                                     const qxerr::tStatusLocation* places);
qxzertaQOR_Task* createTaskFromText(Context* context, nQXZRTS100::tString& taskText,
                                    uint32_t fileFormat, nQXZRTS100::tString& second,
                                    qxerr_Status* status, const qxerr::tStatusLocation* places);
qxzertaQOR_Task* loadTaskByName(Context* context, nQXZRTS100::tString& taskName,
                                qxerr_Status* status, const qxerr::tStatusLocation* places);
qxzertaQOR_Task* createWatchdogTask(Context* context, nQXZRTS100::tString& taskName,
                                    nQXZRTS100::tString& second, qxerr_Status* status,
                                    const qxerr::tStatusLocation* places);
qxzertaQOR_Task* createScanlistTask(Context* context, nQXZRTS100::tString& taskName,
                                    nQXZRTS100::tString& second, qxerr_Status* status,
                                    const qxerr::tStatusLocation* places);

// Destroys the framework task (its outcome reaches the host), then frees the record whatever
// that outcome was.
void destroyTaskRecord(Task* task, qxerr_Status* status);
}
