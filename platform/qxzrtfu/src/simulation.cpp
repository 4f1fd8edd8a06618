#include "simulation.h"
#include "channelInterfaceSide.h"
#include "sensorDescriptions.h"
#include "timedLoopSide.h"

#include "dataTransfer/taskTransfers.h"
#include "defaultAttributes.h"
#include "devices.h"
#include "taskClock.h"
#include "taskEvents.h"

#include "qxtrazu/iStatus2Description.h"
#include "qxzrtfu/tCaseForcer.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace
{
using nQXZRTFUControl::tFailure;
using nQXVUNA100::tTask;

struct tDescriptionDeleter
{
    void operator()(nQXTRAZ100::iStatus2Description* description) const { delete description; }
};

struct tScript
{
    std::string operation;
    uint64_t callsLeft;  // the call that brings this to 0 fails
    tFailure failure;
    // Owns the copy of the description. The pointer inside `failure` is still the caller's until
    // `enter` redirects it here.
    std::shared_ptr<nQXTRAZ100::iStatus2Description> description;
};

struct tSimulation
{
    std::mutex lock;
    std::vector<nQXZRTFUControl::tCall> log;
    std::vector<tScript> scripts;
    std::vector<tTask*> tasks;  // in the order of their creation
    // Kept apart from the name because an empty name is a valid request: the next task then gets a
    // generated one.
    bool renamesNextTask = false;
    std::u16string nextTaskName;
    // Not set back by reset, so ids and the numbers in generated names go on rising.
    uint64_t lastTaskId = 0;
};

tSimulation& simulation()
{
    static tSimulation* instance = new tSimulation;  // never destroyed: outlives every caller
    return *instance;
}

// Names differ only beyond letter case, folded as the framework's strings and the storage's
// file names fold it, so that a name the registry takes is one the storage can keep apart.
bool sameName(const std::u16string& a, const std::u16string& b)
{
    return nQXZRTS100::tLocaleConsideringWideStringComparitor::compare(a.data(), a.size(), b.data(),
                                                                       b.size()) == 0;
}

// The failure scripted for this call of `operation`, if any: every waiting script of the
// operation counts the call, and the first that reaches its call fires.
bool takeScriptedFailure(tSimulation& s, const char* operation, tScript& fired)
{
    bool found = false;
    for (auto it = s.scripts.begin(); it != s.scripts.end();)
    {
        // Only calls of the same operation count down. With scripts for calls 1 and 2, the first
        // call fires one and brings the other to 1, ready for the next call. Two that reach 0
        // together are both removed, though only the earlier fires. The count must start above 0,
        // or the decrement would wrap round.
        if (it->operation == operation && --it->callsLeft == 0)
        {
            if (!found)
            {
                fired = *it;
                found = true;
            }
            it = s.scripts.erase(it);
            continue;
        }
        ++it;
    }
    return found;
}

// Called with the lock whenever the log is turned on or off or the scripts change.
void updateWatched(tSimulation& s)
{
    // Reads the log flag, so that flag must be set before this runs.
    nQXZRTFU::watchedOperations.store(nQXZRTFU::logsCalls() || !s.scripts.empty(),
                                      std::memory_order_relaxed);
}

void apply(nQXTRAZ100::tStatus2& status, const tFailure& failure)
{
    nQXZRTFU::setStatus(status, failure.code, failure.component, failure.file, failure.line,
                        failure.description);
}
}

namespace nQXZRTFU
{
std::atomic<bool> watchedOperations{false};
std::atomic<bool> loggedCalls{false};

void setStatus(nQXTRAZ100::tStatus2& status, int32_t code, const char* component,
               const char* file, uint32_t line,
               const nQXTRAZ100::iStatus2Description* description)
{
    const int32_t old = status._code;
    // A warning (above 0) or an error (below 0) enters an empty status, and an error replaces a
    // warning. With 5 standing, -1 is taken but 7 is not; with -1 standing nothing is, and a code
    // of 0 never changes the status.
    const bool takes = (old == 0 && code != 0) || (old > 0 && code < 0);
    if (!takes) return;
    if (status._allocateImplementationObject(code, component, file, line, description) == 0)
        status.setCodeOnly(code);  // no room for the details: the code alone still tells
}

tOperation::tOperation(const char* name, nQXTRAZ100::tStatus2& status,
                       std::initializer_list<tArgument> arguments)
    : status_(status)
{
    if (entersUnwatched()) return;
    // The vector is built only for the log, so a call with the log off allocates nothing.
    auto make = [&] { return tArguments(arguments); };
    // Passes the address of a local, which is sound because `enter` uses the maker only before it
    // returns.
    enter(name, {&make, [](void* made) { return (*static_cast<decltype(make)*>(made))(); }});
}

tOperation::tOperation(const char* name, nQXTRAZ100::tStatus2& status, tArguments arguments)
    : status_(status)
{
    if (entersUnwatched()) return;
    // Moves the vector out, so it may run only once; `enter` calls it at most once.
    auto make = [&] { return std::move(arguments); };
    enter(name, {&make, [](void* made) { return (*static_cast<decltype(make)*>(made))(); }});
}

void tOperation::enter(const char* name, tArgumentMaker arguments)
{
    nQXTRAZ100::tStatus2& status = status_;
    tSimulation& s = simulation();
    tScript fired;
    bool scripted = false;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        // Logged before the status is checked, so refused calls appear too, with the code they
        // arrived with. The arguments are made under the lock, which is not recursive: a maker
        // must not call anything that takes it, such as isLiveTask.
        if (logsCalls())
            s.log.push_back({name, arguments.make(arguments.context), status._code});
        // Leaves before the scripts are counted, so a call refused for an earlier error uses up
        // none of them.
        if (status._code < 0) return;  // an error already stands: do nothing
        scripted = takeScriptedFailure(s, name, fired);
        // The script just removed may have been the last; with the log off, later operations can
        // then take the quick way again.
        if (scripted) updateWatched(s);
    }
    if (scripted)
    {
        // The caller's own description may be gone by now, so the failure is pointed at the copy
        // that `fired` keeps alive, or at null when there was none.
        fired.failure.description = fired.description.get();
        if (fired.failure.when == nQXZRTFUControl::tWhen::beforeWork)
        {
            apply(status_, fired.failure);
            return;
        }
        // the copy of the description stays alive until the destructor sets it
        afterWork_ = tAfterWork{fired.failure, fired.description};
    }
    // Also reached with a failure waiting for after the work: the work runs in full first.
    proceeds_ = true;
}

// Goes through the rule of precedence, so an error the work reported itself stays.
void tOperation::failAfterWork() { apply(status_, afterWork_->failure); }

void tOperation::fail(int32_t code, const char* file, uint32_t line)
{
    setStatus(status_, code, kComponent, file, line, nullptr);
}

tTask* createTask(std::u16string name, int32_t& code)
{
    tSimulation& s = simulation();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.renamesNextTask)
    {
        name = s.nextTaskName;
        s.renamesNextTask = false;
    }
    if (name.empty())
    {
        const std::string number = std::to_string(s.lastTaskId + 1);
        name = u"_unnamedTask<" + std::u16string(number.begin(), number.end()) + u">";
    }
    for (const tTask* task : s.tasks)
        if (sameName(task->name(), name))
        {
            code = nQXZRTFU::kErrorDuplicateTask;
            return nullptr;
        }
    auto task = std::make_unique<tTask>(s.lastTaskId + 1, std::move(name));
    if (!nQXZRTFU::installDefaultAttributes(*task))
    {
        code = nQXZRTFU::kErrorAllocationFailed;
        return nullptr;
    }
    ++s.lastTaskId;
    s.tasks.push_back(task.get());
    return task.release();
}

bool isLiveTask(const tTask* task)
{
    tSimulation& s = simulation();
    std::lock_guard<std::mutex> guard(s.lock);
    // Compares addresses without looking into the task. The answer holds only for the moment of
    // the call, as the lock is released on return.
    return std::find(s.tasks.begin(), s.tasks.end(), task) != s.tasks.end();
}

tTask* findTask(const std::u16string& name)
{
    tSimulation& s = simulation();
    std::lock_guard<std::mutex> guard(s.lock);
    for (tTask* task : s.tasks)
        if (sameName(task->name(), name)) return task;
    return nullptr;
}

void destroyTask(tTask* task)
{
    tSimulation& s = simulation();
    {
        std::lock_guard<std::mutex> guard(s.lock);
        auto it = std::find(s.tasks.begin(), s.tasks.end(), task);
        // A task not in the registry is ignored. When two threads destroy the same one, only the
        // first finds it here and goes on to delete it.
        if (it == s.tasks.end()) return;
        s.tasks.erase(it);
    }
    // Done without the lock, so code reached from here may use the registry again. The task is
    // already out of it, and its events must end before it is deleted.
    nQXZRTFU::endTaskEvents(*task);
    delete task;
}
}

namespace nQXZRTFUControl
{
void reset()
{
    tSimulation& s = simulation();
    std::vector<tTask*> tasks;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        s.log.clear();
        nQXZRTFU::loggedCalls = false;
        s.scripts.clear();
        s.renamesNextTask = false;
        s.nextTaskName.clear();
        updateWatched(s);
        // Takes all tasks out in one step, so none can be found by name while they are ended and
        // deleted below without the lock.
        tasks.swap(s.tasks);
    }
    for (tTask* task : tasks)
    {
        nQXZRTFU::endTaskEvents(*task);
        delete task;
    }
    nQXZRTFU::awaitOrphanedEventThreads();
    nQXZRTFU::resetEventControls();
    nQXZRTFU::resetTimedLoopControls();
    nQXZRTFU::resetChannelInterfaceControls();
    nQXZRTFU::resetTaskOperations();
    nQXZRTFU::resetDevices();
    nQXZRTFU::resetSensorDescriptions();
    nQXZRTFU::resetDataTransfers();
    nQXZRTFU::setWallClock(true);
}

void failCall(const char* operation, const tFailure& failure, uint64_t n)
{
    // Calls count from 1: with n = 1 the next call fails, with n = 3 two go through and the third
    // fails. Zero asks for nothing.
    if (n == 0) return;
    std::shared_ptr<nQXTRAZ100::iStatus2Description> copy;
    if (failure.description != nullptr)
    {
        int32_t status = 0;
        // Cloned because the script may fire long after this function returns, and before the lock
        // is taken, to keep that work outside it.
        copy.reset(nQXTRAZ100::cloneDescription(*failure.description, status),
                   tDescriptionDeleter());
    }
    tSimulation& s = simulation();
    std::lock_guard<std::mutex> guard(s.lock);
    s.scripts.push_back({operation, n, failure, copy});
    updateWatched(s);
}

void renameNextTask(const std::u16string& name)
{
    tSimulation& s = simulation();
    std::lock_guard<std::mutex> guard(s.lock);
    // Only one rename can wait; a second request before the next task replaces the first.
    s.renamesNextTask = true;
    s.nextTaskName = name;
}

void setCallLogging(bool on)
{
    tSimulation& s = simulation();
    std::lock_guard<std::mutex> guard(s.lock);
    // Turning the log off keeps what it holds; only clearCallLog and reset empty it.
    nQXZRTFU::loggedCalls = on;
    updateWatched(s);
}

bool callLogging() { return nQXZRTFU::logsCalls(); }

std::vector<tCall> callLog()
{
    tSimulation& s = simulation();
    std::lock_guard<std::mutex> guard(s.lock);
    // Returns a copy made under the lock, so the caller can go through it while other threads keep
    // logging.
    return s.log;
}

uint64_t callCount(const char* operation)
{
    tSimulation& s = simulation();
    std::lock_guard<std::mutex> guard(s.lock);
    // Counts what the log holds: calls made while it was off are absent, and refused calls are
    // included.
    return std::count_if(s.log.begin(), s.log.end(),
                         [&](const tCall& call) { return call.operation == operation; });
}

void clearCallLog()
{
    tSimulation& s = simulation();
    std::lock_guard<std::mutex> guard(s.lock);
    s.log.clear();
}

int64_t liveTasks()
{
    tSimulation& s = simulation();
    std::lock_guard<std::mutex> guard(s.lock);
    return static_cast<int64_t>(s.tasks.size());
}

std::vector<std::u16string> liveTaskNames()
{
    tSimulation& s = simulation();
    std::lock_guard<std::mutex> guard(s.lock);
    std::vector<std::u16string> names;
    // The names come in order of creation, as copies that stay good after their tasks are
    // destroyed.
    for (const tTask* task : s.tasks) names.push_back(task->name());
    return names;
}
}
