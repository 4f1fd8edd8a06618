/*
 * Carries a status across the pair; each direction clears only the receiving side's behind mark.
 */
#include "statusPair.h"

#include "qxerr/tools/frameworkStatusBridge.h"

namespace qxzertaQOR
{
void StatusPair::refillFramework()
{
    qxerr::makeFrameworkStatus(host_, &framework_);
    frameworkBehind_ = false;
}

void StatusPair::mergeIntoHost()
{
    qxerr::mergeFrameworkStatus(&framework_, host_);
    hostBehind_ = false;
}
}
