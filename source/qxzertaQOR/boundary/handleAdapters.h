// The host's handles: tested for null, then resolved to their record by its tag. The task
// handle gives the framework its framework task and a helper the record itself.
#pragma once
#include "qxzertaQOR/Context.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/TimingSource.h"
#include "qxzertaQOR/boundary/adapterSteps.h"

namespace qxzertaQOR::boundary
{
template <class Handle, class Record, Record* (*resolve)(Handle*, qxerr_Status*)>
class RecordHandle : public tNoSteps
{
public:
    explicit RecordHandle(Handle* handle) : handle_(handle) {}
    bool check(qxerr_Status* status, const qxerr::tStatusLocation& place) const
    {
        return checkPointer(handle_, status, place);
    }
    // The handle check reports from its record kind's own fixed places.
    bool make(qxerr_Status* status, const qxerr::tStatusLocation&)
    {
        record_ = resolve(handle_, status);
        return record_ != nullptr;
    }
    Record* helper() const { return record_; }

protected:
    Handle* handle_;
    Record* record_ = nullptr;
};

class TaskHandle : public RecordHandle<qxzertaQOR_Task, Task, getTaskFromHandle>
{
public:
    using RecordHandle::RecordHandle;
    nQXVUNA100::tTask* framework() const { return record_->frameworkTask; }
};

// Only helpers take a timing source.
using TimingSourceHandle =
    RecordHandle<qxzertaQOR_TimingSource, TimingSource, getTimingSourceFromHandle>;

// Only helpers take a context: it names the context of the tasks they create.
using ContextHandle = RecordHandle<qxzertaQOR_Context, Context, getContextFromHandle>;
}
