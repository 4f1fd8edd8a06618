// The task and buffer scopes. The buffer get serves four identifiers through the framework's
// accessors named after them and refuses every other without looking at the names. The task
// gets send a few identifiers to such accessors and every other to the task-attribute
// operation, through a value object of their type.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/getAccessors.h"
#include "qxzertaQOR/attributes/requireEmptyNameList.h"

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

using tSizeAccessor = void (*)(tTask*, uint64_t&, tStatus2&);
constexpr tNamedAccessor<tSizeAccessor> kBufferAccessors[] = {{0x186C, nQXVUNA100::get186C},
                                                              {0x186D, nQXVUNA100::get186D},
                                                              {0x230A, nQXVUNA100::get230A},
                                                              {0x230B, nQXVUNA100::get230B}};

constexpr tNamedAccessor<tFlagAccessor> kTaskFlagAccessors[] = {{0x1274, nQXVUNA100::get1274}};
constexpr tNamedAccessor<tFlagAccessor> kTaskU32Accessors[] = {{0x2181, nQXVUNA100::get2181},
                                                               {0x29BA, nQXVUNA100::get29BA}};
using tTextAccessor = void (*)(tTask*, tString&, tStatus2&);
constexpr tNamedAccessor<tTextAccessor> kTaskTextAccessors[] = {{0x1276, nQXVUNA100::get1276}};
constexpr tNamedAccessor<tStringsAccessor> kTaskStringsAccessors[] = {
    {0x1273, nQXVUNA100::get1273}, {0x230E, nQXVUNA100::get230E}};

// Through a value object of type T made for this call: its value is copied out only when
// the operation succeeded, and a string or vector that cannot be copied whole is -50352 with
// the holder left empty.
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

// The task's own accessor for the identifier when it has one, else the task-attribute
// operation.
template <class Accessor, std::size_t N, class T>
void taskGet(Task* task, tID id, T& value, qxerr_Status* status,
             const tNamedAccessor<Accessor> (&accessors)[N])
{
    if (Accessor accessor = findAccessor(id, accessors))
        callNamedAccessor(task, status, accessor, value);
    else
        taskAttributeGet(task, id, value, status);
}
}

void getBufferAttributeSize(Task* task, tNames& names, tID id, uint64_t& value,
                            qxerr_Status* status, const tBufferPlaces& places)
{
    tSizeAccessor accessor = findAccessor(id, kBufferAccessors);
    if (accessor == nullptr)
    {
        qxerr::raise(status, qxerr::kAttrNotSupported, places.refused);
        return;
    }
    requireEmptyNameList(names, status, places.emptyNames);
    callNamedAccessor(task, status, accessor, value);
}

void getTaskAttributeBool(Task* task, tID id, uint32_t& value, qxerr_Status* status)
{
    taskGet(task, id, value, status, kTaskFlagAccessors);
}

void getTaskAttributeI32(Task* task, tID id, int32_t& value, qxerr_Status* status)
{
    taskAttributeGet(task, id, value, status);
}

void getTaskAttributeString(Task* task, tID id, tString& value, qxerr_Status* status)
{
    taskGet(task, id, value, status, kTaskTextAccessors);
}

void getTaskAttributeStringVtr(Task* task, tID id, tStringVector& value, qxerr_Status* status)
{
    taskGet(task, id, value, status, kTaskStringsAccessors);
}

void getTaskAttributeU32(Task* task, tID id, uint32_t& value, qxerr_Status* status)
{
    taskGet(task, id, value, status, kTaskU32Accessors);
}
}
