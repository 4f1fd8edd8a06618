/*
 * Raises an error at the caller's place for a non-empty list, unless the status already holds a
 * negative code; 0 or a positive code does not prevent it.
 */
#include "qxzertaQOR/attributes/requireEmptyNameList.h"

#include "qxerr/raise.h"

namespace qxzertaQOR
{
void requireEmptyNameList(const nQXZRTS100::tStringList& names, qxerr_Status* status,
                          const qxerr::tStatusLocation& place)
{
    if (names.empty() || status->code < 0) return;
    qxerr::raise(status, qxerr::kAttributeNotSupportedInTaskContext, place);
}
}
