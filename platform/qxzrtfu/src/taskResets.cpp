#include "qxzrtfu/taskResets.h"

#include "simulation.h"
#include "taskSupport.h"
#include "qxzrtfu/attributeErrors.h"

#include <mutex>
#include <type_traits>
#include <variant>

namespace
{
using nQXVUNA100::tTask;
using nQXZRTFU::tOperation;

constexpr const char* kFile = "taskResets.cpp";

// The stored value of `id` becomes its type's default (0, "" or no strings), which is also
// what the task answers for a value never set; false when the task kept none.
bool backToDefault(tTask& task, nQXZRTA100::tAttributeID id)
{
    std::lock_guard<std::mutex> guard(task.run().lock);
    auto& values = task.run().attributes.taskValues;
    auto found = values.find(id);
    if (found == values.end()) return false;
    std::visit([](auto& value) { value = std::decay_t<decltype(value)>{}; }, found->second);
    return true;
}

// A buffer value that was never set already answers its default: nothing to report.
void resetNamed(const char* name, nQXZRTA100::tAttributeID id, tTask* task,
                nQXTRAZ100::tStatus2& status)
{
    tOperation operation(name, status, {nQXZRTFU::pointerArgument(task)});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    backToDefault(*task, id);
}
}

namespace nQXVUNA100
{
void reset186C(tTask* task, nQXTRAZ100::tStatus2& status) { resetNamed("reset186C", 0x186C, task, status); }
void reset186D(tTask* task, nQXTRAZ100::tStatus2& status) { resetNamed("reset186D", 0x186D, task, status); }
void reset230B(tTask* task, nQXTRAZ100::tStatus2& status) { resetNamed("reset230B", 0x230B, task, status); }

void resetTaskAttribute(nQXPIV100::iTask& task, nQXZRTA100::tAttributeID id,
                        nQXTRAZ100::tStatus2& status)
{
    tOperation operation("resetTaskAttribute", status,
                         {nQXZRTFU::pointerArgument(&task), uint64_t{id}});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, &task)) return;
    if (!backToDefault(task, id))
        nQXZRTFU::setStatusNamingAttribute(status, nQXZRTFU::kErrorAttributeNotApplicable, kFile,
                                           __LINE__, id);
}
}
