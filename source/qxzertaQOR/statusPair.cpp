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

nQXTRAZ100::tStatus2& StatusPair::framework()
{
    if (frameworkBehind_)
    {
        qxerr::makeFrameworkStatus(host_, &framework_);
        frameworkBehind_ = false;
    }
    hostBehind_ = true;
    return framework_;
}

qxerr_Status* StatusPair::host()
{
    if (hostBehind_)
    {
        qxerr::mergeFrameworkStatus(&framework_, host_);
        hostBehind_ = false;
    }
    frameworkBehind_ = true;
    return host_;
}
}
