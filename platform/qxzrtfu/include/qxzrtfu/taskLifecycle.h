// Creating and destroying framework tasks. Every operation takes the framework status last and
// does nothing when that status already holds an error; outcomes come back only through it.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/vocabulary.h"
#include "qxtrazu/tStatus2.h"
#include "qxzrtfu/tString.h"

namespace nQXVUNA100
{
using nQXZRTS100::tString;

// Creates a task in the context named `contextName` and writes it into *task. `name` is in/out:
// it holds the name the framework gave the task (an empty name gets one of the framework's
// own). A live task of the same name, letter case aside, is refused.
QXZRTFU_API void MAPICreateTask(tTask** task, tString& name, const tString& second,
                                const tString& third, iTaskRegistrar* registrar,
                                const tString& contextName, tCreateTaskFlag flags,
                                nQXTRAZ100::tStatus2& status);

// Ends `task`; the registrar is always null.
QXZRTFU_API void MAPIDestroyTask(tTask* task, iTaskRegistrar* registrar,
                                 nQXTRAZ100::tStatus2& status);
}
