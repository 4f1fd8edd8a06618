// The attribute sets' route with logic of its own, which the generated dispatch
// (attributeFunctionsRoutes.cpp) sends every task identifier to: the task-attribute set, given a
// value object of the value's type.
#pragma once
#include "qxzertaQOR/attributeFunctionsRoutes.h"

#include <cstdint>

namespace qxzertaQOR
{
void setTaskAttributeValue(Task* task, nQXZRTA100::tAttributeID id, uint32_t value,
                           qxerr_Status* status);
void setTaskAttributeValue(Task* task, nQXZRTA100::tAttributeID id, int32_t value,
                           qxerr_Status* status);
void setTaskAttributeValue(Task* task, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value,
                           qxerr_Status* status);
void setTaskAttributeValue(Task* task, nQXZRTA100::tAttributeID id,
                           const nQXZRTS100::tStringVector& value, qxerr_Status* status);
}
