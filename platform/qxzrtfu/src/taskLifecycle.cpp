/*
 * Creates measurement tasks through createNamedTask and destroys tasks on request, doing nothing
 * when the operation does not proceed.
 */
#include "qxzrtfu/taskLifecycle.h"

#include "taskSupport.h"

namespace nQXVUNA100
{
using nQXZRTFU::pointerArgument;
using nQXZRTFU::stringArgument;

void MAPICreateTask(tTask** task, tString& name, const tString& second, const tString& third,
                    iTaskRegistrar* registrar, const tString& contextName, tCreateTaskFlag flags,
                    nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation(
        "MAPICreateTask", status,
        {pointerArgument(task), stringArgument(name), stringArgument(second),
         stringArgument(third), pointerArgument(registrar), stringArgument(contextName),
         uint64_t{flags}});
    if (!operation.proceeds()) return;
    nQXZRTFU::createNamedTask(operation, task, name, tTaskKind::measurement);
}

void MAPIDestroyTask(tTask* task, iTaskRegistrar* registrar, nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPIDestroyTask", status,
                                   {pointerArgument(task), pointerArgument(registrar)});
    if (!operation.proceeds()) return;
    // Checked before the pointer is used any further: one that isLiveTask does not accept is
    // reported as kErrorInvalidTask and never reaches destroyTask, so the call changes no task.
    if (!nQXZRTFU::isLiveTask(task))
    {
        operation.fail(nQXZRTFU::kErrorInvalidTask, "taskLifecycle.cpp", __LINE__);
        return;
    }
    nQXZRTFU::destroyTask(task);
}
}
