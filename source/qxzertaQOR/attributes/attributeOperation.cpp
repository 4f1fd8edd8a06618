/*
 * Reports an unsupported route at the caller's place, keeping any error already held.
 */
#include "qxzertaQOR/attributes/attributeOperation.h"

#include "qxerr/raise.h"

namespace qxzertaQOR
{
void reportRouteNotServed(qxerr_Status* status, const qxerr::tStatusLocation& place)
{
    if (status->code < 0) return;
    qxerr::raise(status, qxerr::kFeatureUnsupported, place);
}
}
