#include "statusPair.h"

#include "qxerr/tools/frameworkStatusBridge.h"

namespace qxzertaQOR
{
StatusPair::StatusPair(qxerr_Status* host) : host_(host)
{
    qxerr::makeFrameworkStatus(host_, &framework_);
}

StatusPair::~StatusPair()
{
    if (hostBehind_) qxerr::mergeFrameworkStatus(&framework_, host_);
    framework_.releaseImplementation();
}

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
