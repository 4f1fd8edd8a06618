// Logging, saving and task strings. Saved tasks and channels are files of the simulation's own
// text format in its storage folder (see the test control); their file names are escaped
// forms of the saved names, so that no name reaches outside that folder.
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
// Keeps the logging settings with the task (and in what it saves); not while it runs.
QXZRTFU_API void MAPIConfigureLogging(tTask* task, const nQXZRTS100::tString& filePath,
                                      nQXZRTA100::tLoggingMode mode,
                                      const nQXZRTS100::tString& groupName,
                                      nQXZRTA100::tLoggingOperation operation,
                                      nQXTRAZ100::tStatus2& status);
// Saves the task under `saveAs` (its own name when empty). The first option allows replacing
// a task saved under that name before; all four are kept in the saved file.
QXZRTFU_API void MAPISaveTask(tTask* task, const nQXZRTS100::tString& saveAs,
                              const nQXZRTS100::tString& author, uint32_t overwrite,
                              uint32_t allowInteractiveEditing,
                              uint32_t allowInteractiveDeletion, uint32_t fourth,
                              nQXTRAZ100::tStatus2& status);
// The text of the saved task in `fileFormat`, for MAPICreateTaskFromString.
QXZRTFU_API void MAPISaveTaskToString(const nQXDUX100::tURL& url, tTask* task,
                                      const nQXZRTS100::tString& second,
                                      nQXDUX100::tURL::tFileFormat fileFormat,
                                      nQXZRTS100::tString& result,
                                      nQXTRAZ100::tStatus2& status);
// Saves the channel `channel` under `saveAs` (the channel's name when empty).
QXZRTFU_API void MAPISaveChannel(tTask* task, const nQXZRTS100::tString& channel,
                                 const nQXZRTS100::tString& saveAs,
                                 const nQXZRTS100::tString& author, uint32_t overwrite,
                                 uint32_t allowInteractiveEditing,
                                 uint32_t allowInteractiveDeletion, uint32_t fourth,
                                 nQXTRAZ100::tStatus2& status);
// Sends what the task logs to a new file from now on; logging must be configured.
QXZRTFU_API void MAPIStartNewFile(tTask* task, const nQXZRTS100::tString& filePath,
                                  nQXTRAZ100::tStatus2& status);
}
