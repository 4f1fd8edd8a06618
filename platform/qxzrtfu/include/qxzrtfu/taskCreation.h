// The creation operations besides MAPICreateTask: from a task string, from a saved task, and
// the two special kinds of task. Each writes the new task into *task only when it succeeds.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/tURL.h"
#include "qxzrtfu/vocabulary.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
// A task from the text MAPISaveTaskToString gives, under the name the text holds.
QXZRTFU_API void MAPICreateTaskFromString(tTask** task, const nQXZRTS100::tString& text,
                                          nQXDUX100::tURL::tFileFormat fileFormat,
                                          const nQXZRTS100::tString& second,
                                          iTaskRegistrar* registrar, tCreateTaskFlag flags,
                                          nQXTRAZ100::tStatus2& status);
// The task MAPISaveTask saved under `name` in the storage folder, created under that name.
QXZRTFU_API void MAPILoadTask(tTask** task, const nQXZRTS100::tString& name,
                              nQXTRAZ100::tStatus2& status);
// `name` is in/out: it holds the name the framework gave the task.
QXZRTFU_API void CreateWatchdogTimerTask(tTask** task, nQXZRTS100::tString& name,
                                         const nQXZRTS100::tString& device,
                                         iTaskRegistrar* registrar, tCreateTaskFlag flags,
                                         nQXTRAZ100::tStatus2& status);
QXZRTFU_API void MAPICreateSwitchScanlist(tTask** task, nQXZRTS100::tString& name,
                                          const nQXZRTS100::tString& scanList,
                                          iTaskRegistrar* registrar, tCreateTaskFlag flags,
                                          nQXTRAZ100::tStatus2& status);
}
