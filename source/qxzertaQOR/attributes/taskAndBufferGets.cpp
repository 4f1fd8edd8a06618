// The task and buffer gets' routes with logic of their own: the task-attribute operation
// through a value object of the value's type, and the refusal of an identifier the buffer
// scope does not serve.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/getAccessors.h"

#include "qxerr/raise.h"
#include "qxtraz/frameworkRaise.h"
#include "qxvuna/valueCopies.h"
#include "qxzrtfu/taskValues.h"

namespace qxzertaQOR
{
namespace
{
constexpr const char* kFile = "taskAndBufferGets.cpp";

using nQXVUNA100::tTask;
using nQXTRAZ100::tStatus2;

template <class T>
void taskAttributeGet(Task* task, tID id, T& value, qxerr_Status* status)
{
    onFrameworkTask(task, status, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
        if (frameworkStatus.isFatal()) return;
        nQXBRIX100::tValue<T> object(frameworkStatus);
        nQXVUNA100::getTaskAttribute(frameworkTask, id, object, frameworkStatus);
        if (frameworkStatus.isFatal()) return;
        value = object.value;
        if (nQXVUNA100::copyFailed(value))
        {
            nQXVUNA100::emptyAfterFailedCopy(value);
            qxerr::raise(frameworkStatus, qxerr::kAllocationFailed, QX_HERE);
        }
    });
}
}

void getTaskAttributeValue(Task* task, tID id, uint32_t& value, qxerr_Status* status)
{
    taskAttributeGet(task, id, value, status);
}

void getTaskAttributeValue(Task* task, tID id, int32_t& value, qxerr_Status* status)
{
    taskAttributeGet(task, id, value, status);
}

void getTaskAttributeValue(Task* task, tID id, nQXZRTS100::tString& value, qxerr_Status* status)
{
    taskAttributeGet(task, id, value, status);
}

void getTaskAttributeValue(Task* task, tID id, nQXZRTS100::tStringVector& value,
                           qxerr_Status* status)
{
    taskAttributeGet(task, id, value, status);
}

void refuseBufferAttribute(qxerr_Status* status, const tBufferPlaces& places)
{
    qxerr::raise(status, qxerr::kAttrNotSupported, places.refused);
}
}
