#include "qxzertaQOR/Task.h"

#include "qxzrtfu/taskLifecycle.h"

namespace qxzertaQOR
{
namespace
{
// The lines the task handle check reports are fixed ones.
constexpr uint32_t kNullTaskLine = 77;
constexpr uint32_t kWrongTagLine = 86;
constexpr tHandleCheckPlace kTaskCheckPlace{"Task.cpp", kNullTaskLine, kWrongTagLine};
}

static_assert(offsetof(Task, frameworkTask) == 0, "creation operations write the first field");
static_assert(offsetof(Task, tag) == 8, "the tag follows the framework task pointer");

Task::Task() : frameworkTask(nullptr), tag(kTaskTag) {}

Task::~Task()
{
    if (frameworkTask != nullptr)
    {
        nQXTRAZ100::tStatus2 dropped;
        nQXVUNA100::MAPIDestroyTask(frameworkTask, nullptr, dropped);
        dropped.releaseImplementation();
        frameworkTask = nullptr;
    }
    // A later use of the freed handle then meets no task tag, in most cases.
    *static_cast<volatile uint32_t*>(&tag) = 0;
    // The members go next: the scratch storage, then the event manager.
}

Task* getTaskFromHandle(qxzertaQOR_Task* handle, qxerr_Status* status)
{
    return checkHandle<Task>(handle, offsetof(Task, tag), kTaskTag, status, kTaskCheckPlace);
}
}
