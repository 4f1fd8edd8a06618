// The task and buffer scopes' sets. The buffer set serves three identifiers through the
// framework's sets named after them and refuses every other without looking at the names;
// the four task sets hand every identifier and a value object of their type to the
// task-attribute set.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/requireEmptyNameList.h"
#include "qxzertaQOR/attributes/setAccessors.h"

#include "qxerr/raise.h"
#include "qxzrtfu/taskSets.h"

namespace qxzertaQOR
{
namespace
{
using tBufferSet = void (*)(nQXVUNA100::tTask*, uint64_t, nQXTRAZ100::tStatus2&);
constexpr tNamedAccessor<tBufferSet> kBufferSets[] = {{0x186C, nQXVUNA100::set186C},
                                                      {0x186D, nQXVUNA100::set186D},
                                                      {0x230B, nQXVUNA100::set230B}};

// The value object is made only while the framework status holds no error: neither it nor
// the framework's set is relied on to stand still under one.
template <class T>
void taskSet(Task* task, tID id, const T& value, qxerr_Status* status)
{
    onFrameworkTask(task, status, [&](nQXVUNA100::tTask& frameworkTask,
                                      nQXTRAZ100::tStatus2& frameworkStatus) {
        if (!frameworkStatus.isNotFatal()) return;
        const nQXBRIX100::tValue<T> given(value, frameworkStatus);
        nQXVUNA100::setTaskAttribute(frameworkTask, id, given, frameworkStatus);
    });
}
}

void setBufferAttributeSize(Task* task, tNames& names, tID id, uint64_t value, qxerr_Status* status,
                            const tBufferPlaces& places)
{
    tBufferSet set = findAccessor(id, kBufferSets);
    if (set == nullptr)
    {
        qxerr::raise(status, qxerr::kAttrNotSupported, places.refused);
        return;
    }
    requireEmptyNameList(names, status, places.emptyNames);
    callNamedAccessor(task, status, set, value);
}

void setTaskAttributeBool(Task* task, tID id, uint32_t value, qxerr_Status* status)
{
    taskSet(task, id, value, status);
}

void setTaskAttributeI32(Task* task, tID id, int32_t value, qxerr_Status* status)
{
    taskSet(task, id, value, status);
}

void setTaskAttributeString(Task* task, tID id, nQXZRTS100::tString& value, qxerr_Status* status)
{
    taskSet<nQXZRTS100::tString>(task, id, value, status);
}

void setTaskAttributeStringVtr(Task* task, tID id, const nQXZRTS100::tStringVector& value,
                               qxerr_Status* status)
{
    taskSet(task, id, value, status);
}
}
