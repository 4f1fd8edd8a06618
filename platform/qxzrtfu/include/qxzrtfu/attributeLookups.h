// How the framework hands out a task's attribute objects, and what it is told about them.
// Every operation takes the framework status last and does nothing when it already holds an
// error. The lists and vectors are the caller's, filled in owner order with borrowed pointers.
//
// An empty name list selects every owner of its kind; otherwise each name (a channel list
// text such as "Dev1/ai0:2" stands for several) selects the owners of that name, letter case
// aside, and a name that selects none is -200030. An identifier that none of the selected
// owners has is -200452, with a description naming it. A node the caller's list cannot take
// is -50352, with the list's allocation-failed flag set.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/attributes/tAttributeBase.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

namespace nQXPIV100
{
// The view of a task its timing and device lookups take: the framework task itself.
using iTask = nQXVUNA100::tTask;
}

namespace nQXVUNA100
{
using tAttributeList = nQXZRTS100::list<nQXZEB200::iAttribute*>;
using tAttributeVector = nQXZRTS100::vector<nQXZEB200::iAttribute*>;

struct QXZRTFU_API tConstCache
{
    // The name list that stands for the whole task.
    static const nQXZRTS100::tStringList emptyListW;
};

// Has the framework verify the task's attributes before a value is read.
QXZRTFU_API void verifyAttributes(tTask& task, nQXTRAZ100::tStatus2& status);
// Tells the framework that the task's attributes changed since they were last verified.
QXZRTFU_API void setAttributeStateNotVerified(tTask& task, nQXTRAZ100::tStatus2& status);

// The attribute `id` of the channels the names select.
QXZRTFU_API void getChannelAttributeList(tTask& task, nQXZRTA100::tAttributeID id,
                                         const nQXZRTS100::tStringList& names,
                                         tAttributeList& attributes, nQXTRAZ100::tStatus2& status);
// The attribute `id` of the selected timing objects that are clock masters, trigger masters,
// or either.
QXZRTFU_API void getClockMasterTimingAttributePtrList(nQXPIV100::iTask& task,
                                                      const nQXZRTS100::tStringList& names,
                                                      nQXZRTA100::tAttributeID id,
                                                      tAttributeList& attributes,
                                                      nQXTRAZ100::tStatus2& status);
QXZRTFU_API void getTriggerMasterTimingAttributePtrList(nQXPIV100::iTask& task,
                                                        const nQXZRTS100::tStringList& names,
                                                        nQXZRTA100::tAttributeID id,
                                                        tAttributeList& attributes,
                                                        nQXTRAZ100::tStatus2& status);
QXZRTFU_API void getTimingAttributePtrList(nQXPIV100::iTask& task,
                                           const nQXZRTS100::tStringList& names,
                                           nQXZRTA100::tAttributeID id, tAttributeList& attributes,
                                           nQXTRAZ100::tStatus2& status);
// The attribute `id` of every device of the task.
QXZRTFU_API void getDeviceAttributePtrVtr(nQXPIV100::iTask& task, nQXZRTA100::tAttributeID id,
                                          tAttributeVector& attributes,
                                          nQXTRAZ100::tStatus2& status);
// The one attribute `id` of the devices the names select (every device for no names): the
// first selected device's that has it.
QXZRTFU_API nQXZEB200::iAttribute* getDeviceMultiAttributePtr(tTask& task,
                                                              const nQXZRTS100::tStringList& names,
                                                              nQXZRTA100::tAttributeID id,
                                                              nQXTRAZ100::tStatus2& status);
// The reader's or writer's attribute `id`: -200092 when the task has no reader (writer); the
// answer may be null without an error.
QXZRTFU_API nQXZEB200::iAttribute* getReadAttributePtr(tTask& task, nQXZRTA100::tAttributeID id,
                                                       nQXTRAZ100::tStatus2& status);
QXZRTFU_API nQXZEB200::iAttribute* getWriteAttributePtr(tTask& task, nQXZRTA100::tAttributeID id,
                                                        nQXTRAZ100::tStatus2& status);
}
