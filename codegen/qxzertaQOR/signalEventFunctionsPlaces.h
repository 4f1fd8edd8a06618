// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/signalEventFunctions.json
// The raise places of the signalEventFunctions helpers, each a line of its own in every export that calls one.
#pragma once
#include "qxerr/statusRecord.h"

namespace qxzertaQOR
{
struct tTimingSourceCreationPlaces
{
    qxerr::tStatusLocation noFrameworkTask;
    qxerr::tStatusLocation noStateObject;
    qxerr::tStatusLocation taskRunning;
    qxerr::tStatusLocation noObserverManager;
    qxerr::tStatusLocation hasSignalEvents;
    qxerr::tStatusLocation recordAllocation;
};
struct tSignalEventObserverPlaces
{
    qxerr::tStatusLocation noObserverManager;
    qxerr::tStatusLocation noSchedulerAction;
    qxerr::tStatusLocation observerAllocation;
};
struct tObserverRemovalPlaces
{
    qxerr::tStatusLocation noObserverManager;
};
struct tTimingSourceReportPlaces
{
    qxerr::tStatusLocation badEncoding;
    qxerr::tStatusLocation textAllocation;
};
}
