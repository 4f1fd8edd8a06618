#include "qxzertaQOR/Task.h"

namespace qxzertaQOR
{
namespace
{
// The lines the task handle check reports are fixed ones.
constexpr uint32_t kNullTaskLine = 77;
constexpr uint32_t kWrongTagLine = 86;
constexpr tHandleCheckPlace kTaskCheckPlace{"Task.cpp", kNullTaskLine, kWrongTagLine};
}

Task* getTaskFromHandle(qxzertaQOR_Task* handle, qxerr_Status* status)
{
    return checkHandle<Task>(handle, offsetof(Task, tag), kTaskTag, status, kTaskCheckPlace);
}
}
