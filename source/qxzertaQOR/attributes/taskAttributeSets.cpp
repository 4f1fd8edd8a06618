// The task sets' one route: the task-attribute set, given a value object of the value's type.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/setAccessors.h"

#include "qxzrtfu/taskSets.h"

namespace qxzertaQOR
{
namespace
{
// The value object is made only while the framework status holds no error: neither it nor
// the framework's set is relied on to stand still under one.
template <class T>
void taskSet(Task* task, nQXZRTA100::tAttributeID id, const T& value, qxerr_Status* status)
{
    onFrameworkTask(task, status, [&](nQXVUNA100::tTask& frameworkTask,
                                      nQXTRAZ100::tStatus2& frameworkStatus) {
        if (!frameworkStatus.isNotFatal()) return;
        const nQXBRIX100::tValue<T> given(value, frameworkStatus);
        nQXVUNA100::setTaskAttribute(frameworkTask, id, given, frameworkStatus);
    });
}
}

void setTaskAttributeValue(Task* task, nQXZRTA100::tAttributeID id, uint32_t value,
                           qxerr_Status* status)
{
    taskSet(task, id, value, status);
}

void setTaskAttributeValue(Task* task, nQXZRTA100::tAttributeID id, int32_t value,
                           qxerr_Status* status)
{
    taskSet(task, id, value, status);
}

void setTaskAttributeValue(Task* task, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value,
                           qxerr_Status* status)
{
    taskSet<nQXZRTS100::tString>(task, id, value, status);
}

void setTaskAttributeValue(Task* task, nQXZRTA100::tAttributeID id,
                           const nQXZRTS100::tStringVector& value, qxerr_Status* status)
{
    taskSet(task, id, value, status);
}
}
