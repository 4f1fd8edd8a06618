/*
 * Stores attribute values on a task, in the map that the task's run state keeps under its lock.
 * The named setters open an operation, check that the task is live and then write, creating the
 * entry if there was none. The generic setter takes the identifier from its caller and is
 * stricter: it replaces a value that is already stored, and then with one of the same type. A
 * refused call leaves the stored values as they were.
 */
#include "qxzrtfu/taskSets.h"

#include "simulation.h"
#include "taskSupport.h"
#include "qxzrtfu/attributeErrors.h"

#include <mutex>
#include <utility>
#include <variant>

namespace
{
using nQXVUNA100::tTask;
using nQXZRTFU::tOperation;
using nQXZRTFU::tTaskValue;

constexpr const char* kFile = "taskSets.cpp";

// Takes the task's lock itself, so the caller must not hold it. The map's operator[] adds a
// missing entry and replaces an existing one whatever type it had.
void store(tTask& task, nQXZRTA100::tAttributeID id, tTaskValue value)
{
    std::lock_guard<std::mutex> guard(task.run().lock);
    task.run().attributes.taskValues[id] = std::move(value);
}

void setNamed(const char* name, nQXZRTA100::tAttributeID id, tTask* task, uint64_t value,
              nQXTRAZ100::tStatus2& status)
{
    tOperation operation(name, status, {nQXZRTFU::pointerArgument(task), value});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    store(*task, id, value);
}

// The call log's form of a task value: numbers by their signedness, texts as they are.
nQXZRTFUControl::tArgument logged(const tTaskValue& value)
{
    // Returning here while the call log is off spares a text the copy made below.
    if (!nQXZRTFUControl::callLogging()) return nullptr;
    return std::visit(
        [](const auto& held) -> nQXZRTFUControl::tArgument {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, int32_t>)
                return int64_t{held};
            else if constexpr (std::is_integral_v<T>)
                return uint64_t{held};
            else
                return held;
        },
        value);
}
}

namespace nQXVUNA100
{
void set186C(tTask* task, uint64_t value, nQXTRAZ100::tStatus2& status) { setNamed("set186C", 0x186C, task, value, status); }
void set186D(tTask* task, uint64_t value, nQXTRAZ100::tStatus2& status) { setNamed("set186D", 0x186D, task, value, status); }
void set230B(tTask* task, uint64_t value, nQXTRAZ100::tStatus2& status) { setNamed("set230B", 0x230B, task, value, status); }

void set18F5(tTask* task, const nQXZRTS100::tStringList& names, nQXZRTS100::tString& value,
             nQXTRAZ100::tStatus2& status)
{
    tOperation operation("set18F5", status,
                         {nQXZRTFU::pointerArgument(task), nQXZRTFU::namesArgument(names),
                          nQXZRTFU::stringArgument(value)});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    store(*task, 0x18F5, std::u16string(value.data(), value.size()));
}

void setTaskAttribute(nQXPIV100::iTask& task, nQXZRTA100::tAttributeID id,
                      const nQXBRIX100::iValue& value, nQXTRAZ100::tStatus2& status)
{
    // Taken before the operation opens, since the operation's argument list needs the value.
    tTaskValue given = value.stored();
    tOperation operation("setTaskAttribute", status,
                         {nQXZRTFU::pointerArgument(&task), uint64_t{id}, logged(given)});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, &task)) return;
    // Held from the lookup to the assignment, so that no other setter can change the entry between
    // the type check and the write.
    std::lock_guard<std::mutex> guard(task.run().lock);
    auto& values = task.run().attributes.taskValues;
    auto found = values.find(id);
    if (found == values.end())
    {
        nQXZRTFU::setStatusNamingAttribute(status, nQXZRTFU::kErrorAttributeNotApplicable, kFile,
                                           __LINE__, id);
        return;
    }
    // A different variant index means a different type: a text given for 0x186C after set186C
    // stored a number is refused, and the number stays.
    if (found->second.index() != given.index())
    {
        status.setCodeOnly(nQXZRTFU::kErrorValueOfAnotherType);
        return;
    }
    found->second = std::move(given);
}
}
