// The step reads and writes share once they have asked their reader or writer for its timeout
// attribute: the attribute brought to the timeout, the task marked when that changed it, and
// the cache taking the timeout only when all went well, so that a failure is tried again.
#pragma once
#include "qxerr/raise.h"
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/attributes/tAttributeBase.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
// `found` is what the lookup of attribute `id` answered. Null gives -200452 at `missingPlace`
// with `id` as report item 43, one of another class than the f64 attribute the bare -89000;
// nothing when the status holds an error.
void applyTimeoutAttribute(double timeout, tTask& task, nQXZEB200::iAttribute* found, uint32_t id,
                           const qxerr::tStatusLocation& missingPlace, double& cachedTimeout,
                           nQXTRAZ100::tStatus2& status);
}
