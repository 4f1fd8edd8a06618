/*
 * Raises an allocation error for an attribute list that lost storage, unless the status is already
 * fatal.
 */
#include "qxvuna/attributeWalks.h"

#include "qxtraz/frameworkRaise.h"

namespace nQXVUNA100::walks
{
void reportList(const tAttributeList& attributes, uint32_t line, nQXTRAZ100::tStatus2& status)
{
    if (attributes.allocationFailed() && status.isNotFatal())
        qxerr::raise(status, qxerr::kAllocationFailed, qxerr::placeAt(kListFile, line));
}
}
