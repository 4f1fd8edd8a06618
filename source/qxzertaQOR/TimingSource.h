// The timing-source record behind a timing-source handle: the task's observer manager, the
// host's scheduler action and the tag, in this order. It owns neither the manager nor the
// action; its task and its action outlive it.
#pragma once
#include "qxzertaQOR.h"
#include "qxzertaQOR/Context.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/allocation.h"
#include "qxzertaQOR/handleTags.h"
#include "qxzertaQOR/signalEventFunctionsPlaces.h"
#include "qxtrazu/tStatus2.h"
#include "qxzrtfu/timedLoops.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace qxzertaQOR
{
// How far into a record the other kinds' handle checks read.
constexpr std::size_t kOtherTagsEnd =
    std::max(offsetof(Task, tag) + sizeof(uint32_t), offsetof(Context, tag) + sizeof(uint32_t));
constexpr std::size_t kTimingSourceFields = 2 * sizeof(void*) + sizeof(uint32_t);

class TimingSource
{
public:
    // Tagged, no action; the observer manager looked up again when the record holds no error
    // (a failed lookup is reported on `status`, and the record then has no manager).
    TimingSource(Task* task, qxerr_Status* status);
    // Clears the tag, so that a stale handle is told from a live one.
    ~TimingSource();
    TimingSource(const TimingSource&) = delete;
    TimingSource& operator=(const TimingSource&) = delete;

    nQXPIV100::iObserverManager* observerManager = nullptr;
    nQXHOSK100::iSchedulerAction* schedulerAction = nullptr;
    uint32_t tag;
    // Room only: a timing source handed in as another kind has its tag read past these fields.
    unsigned char unused[kOtherTagsEnd > kTimingSourceFields ? kOtherTagsEnd - kTimingSourceFields
                                                             : 1];
};

inline qxzertaQOR_TimingSource* toHandle(TimingSource* source)
{
    return reinterpret_cast<qxzertaQOR_TimingSource*>(source);
}

// The record of `handle`, or null: at once when the record holds an error, -52005 for a null
// handle, -200088 for a record of another kind.
TimingSource* getTimingSourceFromHandle(qxzertaQOR_TimingSource* handle, qxerr_Status* status);

// The task's observer manager, or null: at once when `status` holds an error; a lookup that
// finds nothing, or an object that is no observer manager, sets the bare -89000.
nQXPIV100::iObserverManager* getObserverManager(nQXVUNA100::tTask& task,
                                                nQXTRAZ100::tStatus2& status);

// Whether a timed loop may take the task, checked in this order, the first failure reported:
// a framework task, its state object, not running, an observer manager, no signal events.
void checkTaskCanBeTimingSource(nQXVUNA100::tTask* task, qxerr_Status* status,
                                const tTimingSourceCreationPlaces& places);
}
