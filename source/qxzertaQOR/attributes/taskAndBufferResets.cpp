// The task and buffer scopes' resets. The buffer reset serves three identifiers through the
// framework's resets named after them and refuses every other without looking at the names;
// the four task resets hand every identifier to the task-attribute reset.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/requireEmptyNameList.h"
#include "qxzertaQOR/attributes/resetAccessors.h"

#include "qxerr/raise.h"
#include "qxzrtfu/taskResets.h"

namespace qxzertaQOR
{
namespace
{
using tBufferReset = void (*)(nQXVUNA100::tTask*, nQXTRAZ100::tStatus2&);
constexpr tNamedAccessor<tBufferReset> kBufferResets[] = {{0x186C, nQXVUNA100::reset186C},
                                                          {0x186D, nQXVUNA100::reset186D},
                                                          {0x230B, nQXVUNA100::reset230B}};

// Only while the framework status holds no error: the framework's reset is not relied on to
// stand still under one.
void taskReset(Task* task, tID id, qxerr_Status* status)
{
    onFrameworkTask(task, status, [&](nQXVUNA100::tTask& frameworkTask,
                                      nQXTRAZ100::tStatus2& frameworkStatus) {
        if (frameworkStatus.isNotFatal())
            nQXVUNA100::resetTaskAttribute(frameworkTask, id, frameworkStatus);
    });
}
}

void resetBufferAttributeSize(Task* task, tNames& names, tID id, qxerr_Status* status,
                              const tBufferPlaces& places)
{
    tBufferReset reset = findAccessor(id, kBufferResets);
    if (reset == nullptr)
    {
        qxerr::raise(status, qxerr::kAttrNotSupported, places.refused);
        return;
    }
    requireEmptyNameList(names, status, places.emptyNames);
    callNamedAccessor(task, status, reset);
}

void resetTaskAttributeBool(Task* task, tID id, qxerr_Status* status) { taskReset(task, id, status); }
void resetTaskAttributeI32(Task* task, tID id, qxerr_Status* status) { taskReset(task, id, status); }
void resetTaskAttributeString(Task* task, tID id, qxerr_Status* status) { taskReset(task, id, status); }
void resetTaskAttributeStringVtr(Task* task, tID id, qxerr_Status* status)
{
    taskReset(task, id, status);
}
}
