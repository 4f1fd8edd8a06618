// The attribute resets' route with logic of its own, which the generated dispatch
// (attributeFunctionsRoutes.cpp) sends every task identifier to: the task-attribute reset, the
// same for the four task resets (the type is not passed on).
#pragma once
#include "qxzertaQOR/attributeFunctionsRoutes.h"

namespace qxzertaQOR
{
void resetTaskAttributeValue(Task* task, nQXZRTA100::tAttributeID id, qxerr_Status* status);
}
