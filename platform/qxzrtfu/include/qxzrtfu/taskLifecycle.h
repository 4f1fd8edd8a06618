// Creating and destroying framework tasks. Every operation takes the framework status last and
// does nothing when that status already holds an error; outcomes come back only through it.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/vocabulary.h"
#include "qxtrazu/tStatus2.h"

namespace nQXVUNA100
{
// Ends `task`; the registrar is always null.
QXZRTFU_API void MAPIDestroyTask(tTask* task, iTaskRegistrar* registrar,
                                 nQXTRAZ100::tStatus2& status);
}
