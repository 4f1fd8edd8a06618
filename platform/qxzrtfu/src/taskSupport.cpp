#include "taskSupport.h"

#include "qxzrtfu/taskSimulationControl.h"

#include <atomic>
#include <map>
#include <mutex>

namespace
{
using nQXVUNA100::tTask;

struct tScriptedResults
{
    // Guards the map and the timestamp fields; the flag is written under it as well, but read
    // without it.
    std::mutex lock;
    std::atomic<bool> any{false};  // lets the hot paths skip the lock
    std::map<std::string, uint32_t> values;
    bool hasTimestamp = false;
    tKQTimeAbsolute timestamp{};
};

tScriptedResults& scripted()
{
    static tScriptedResults* instance = new tScriptedResults;  // outlives every caller
    return *instance;
}

std::atomic<uint64_t> concurrentWaits{0};
}

namespace nQXZRTFU
{
bool isKnownTask(tOperation& operation, const tTask* task)
{
    if (isLiveTask(task)) return true;
    operation.fail(kErrorInvalidTask, "taskSupport.cpp", __LINE__);
    return false;
}

tTask* createTaskOfKind(tOperation& operation, const std::u16string& name,
                        nQXVUNA100::tTaskKind kind)
{
    int32_t code = 0;
    tTask* created = createTask(name, code);
    if (created == nullptr)
    {
        operation.fail(code, "taskSupport.cpp", __LINE__);
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(created->run().lock);
    created->run().kind = kind;
    return created;
}

void createNamedTask(tOperation& operation, tTask** task, nQXZRTS100::tString& name,
                     nQXVUNA100::tTaskKind kind)
{
    tTask* created = createTaskOfKind(operation, plainText(name), kind);
    if (created == nullptr) return;
    if (!name.assign(created->name().data(), created->name().size()))
    {
        // A caller who cannot be told the name gets no task either: it is destroyed again and
        // *task is left untouched.
        destroyTask(created);
        operation.fail(kErrorAllocationFailed, "taskSupport.cpp", __LINE__);
        return;
    }
    *task = created;
}

tKQTimeAbsolute simulationEpoch()
{
    // A fixed time, so that no timestamp depends on the wall clock.
    return tKQTimeAbsolute{0, 3849638400};
}

bool takeScriptedResult(const char* operation, uint32_t& value)
{
    tScriptedResults& s = scripted();
    if (!s.any.load(std::memory_order_acquire)) return false;
    std::lock_guard<std::mutex> guard(s.lock);
    auto it = s.values.find(operation);
    if (it == s.values.end()) return false;
    value = it->second;
    s.values.erase(it);
    // Recomputed from both kinds of script: cleared too early, it would hide a waiting timestamp;
    // left set, it would make later calls lock for nothing.
    s.any = !s.values.empty() || s.hasTimestamp;
    return true;
}

bool takeScriptedTimestamp(tKQTimeAbsolute& time)
{
    tScriptedResults& s = scripted();
    if (!s.any.load(std::memory_order_acquire)) return false;
    std::lock_guard<std::mutex> guard(s.lock);
    // The flag may have been set for a scripted result alone.
    if (!s.hasTimestamp) return false;
    time = s.timestamp;
    s.hasTimestamp = false;
    s.any = !s.values.empty();
    return true;
}

void countConcurrentWait() { concurrentWaits.fetch_add(1); }

void resetTaskOperations()
{
    tScriptedResults& s = scripted();
    std::lock_guard<std::mutex> guard(s.lock);
    s.values.clear();
    s.hasTimestamp = false;
    s.any = false;
    concurrentWaits = 0;
    resetSampleClockWaits();
}
}

namespace nQXZRTFUControl
{
void setNextResult(const char* operation, uint32_t value)
{
    tScriptedResults& s = scripted();
    std::lock_guard<std::mutex> guard(s.lock);
    // A second value for the same operation replaces the first; scripts do not queue.
    s.values[operation] = value;
    s.any = true;
}

void setNextTimestamp(const tKQTimeAbsolute& time)
{
    tScriptedResults& s = scripted();
    std::lock_guard<std::mutex> guard(s.lock);
    s.timestamp = time;
    s.hasTimestamp = true;
    s.any = true;
}

uint64_t concurrentSampleClockWaits() { return concurrentWaits.load(); }
}
