#include "qxzrtfu/taskLifecycle.h"

#include "simulation.h"

namespace nQXVUNA100
{
using nQXZRTFU::pointerArgument;

void MAPIDestroyTask(tTask* task, iTaskRegistrar* registrar, nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPIDestroyTask", status,
                                   {pointerArgument(task), pointerArgument(registrar)});
    if (!operation.proceeds()) return;
    if (!nQXZRTFU::isLiveTask(task))
    {
        operation.fail(nQXZRTFU::kErrorInvalidTask, "taskLifecycle.cpp", __LINE__);
        return;
    }
    nQXZRTFU::destroyTask(task);
}
}
