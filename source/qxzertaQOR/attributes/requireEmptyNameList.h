// The rule of the attribute scopes whose accessors take a name list that must be empty
// (device, buffer, read and write attributes): a name in it is -200452 at the one place every
// accessor shares. The accessor still calls its operation, which then does nothing.
#pragma once
#include "qxzertaQOR.h"
#include "qxerr/statusRecord.h"
#include "qxzrtfu/tStringContainers.h"

namespace qxzertaQOR
{
void requireEmptyNameList(const nQXZRTS100::tStringList& names, qxerr_Status* status,
                          const qxerr::tStatusLocation& place);
}
