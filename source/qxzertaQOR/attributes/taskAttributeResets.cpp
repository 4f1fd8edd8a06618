// The task resets' one route: the task-attribute reset.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/resetAccessors.h"

#include "qxzrtfu/taskResets.h"

namespace qxzertaQOR
{
// Only while the framework status holds no error: the framework's reset is not relied on to
// stand still under one.
void resetTaskAttributeValue(Task* task, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    onFrameworkTask(task, status, [&](nQXVUNA100::tTask& frameworkTask,
                                      nQXTRAZ100::tStatus2& frameworkStatus) {
        if (frameworkStatus.isNotFatal())
            nQXVUNA100::resetTaskAttribute(frameworkTask, id, frameworkStatus);
    });
}
}
