/*
 * Brings an attribute that was looked up beforehand to a timeout: it must exist, must cast to the
 * f64 class, and is then set and committed unless it already stands at that value. An error at one
 * step keeps the later ones from running, and the cached timeout is written last.
 */
#include "qxvuna/timeoutAttribute.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"
#include "qxtraz/statusDescriptions.h"
#include "qxzeb/attributeCasts.h"
#include "qxzeb/tAttribute.h"
#include "qxzrtfu/attributeLookups.h"

namespace nQXVUNA100
{
void applyTimeoutAttribute(double timeout, tTask& task, nQXZEB200::iAttribute* found, uint32_t id,
                           const qxerr::tStatusLocation& missingPlace, double& cachedTimeout,
                           nQXTRAZ100::tStatus2& status)
{
    nQXZEB200::tF64Attribute* attribute = nullptr;
    if (found == nullptr)
    {
        if (status.isNotFatal())
            qxtraz::setStatusWithAttributeID(id, qxerr::kAttributeNotSupportedInTaskContext,
                                             missingPlace, status);
    }
    else if (status.isNotFatal())
    {
        // The cast writes its error into this local copy only, so a null answer still has to be
        // raised into the status.
        int32_t code = status.getCode();
        attribute = nQXZEB200::attributeCastF64(found, code);
        if (attribute == nullptr) qxerr::raiseBare(status, qxerr::kInterfaceNotSupported);
    }
    if (status.isFatal() || attribute == nullptr) return;

    // An attribute with a committal strategy never counts as set, so its strategy is invoked even
    // for an equal timeout.
    const bool alreadySet = attribute->state == nQXZEB200::kStateRequested &&
                            attribute->desiredValue == timeout &&
                            attribute->committalStrategy == nullptr;
    if (!alreadySet &&
        nQXZEB200::setF64AttributeAndCommit(*attribute, nQXZEB200::kStateRequested, timeout, status) != 0)
        setAttributeStateNotVerified(task, status);
    if (status.isNotFatal()) cachedTimeout = timeout;
}
}
