// The framework task's timed-loop side: getInterface, the state object, the observer manager
// and the signal-event observer, with their test control.
#include "qxzrtfu/simulationValues.h"
#include "timedLoopSide.h"

#include "channelInterfaceSide.h"
#include "defaultAttributes.h"
#include "simulation.h"
#include "taskClock.h"
#include "taskEvents.h"

#include "qxzrtfu/timedLoopControl.h"
#include "qxqoru/memory.h"

#include <algorithm>
#include <atomic>

namespace nQXPIV100
{
const nQXKEL100::tClassID iObserverManager::___classID = {400, "nQXPIV100::iObserverManager"};

namespace
{
// An interface has no instances of its own to make.
nQXKEL100::tObject* noInstance(int32_t& status)
{
    // The factory slot of an interface class: it answers null and merges the error into the
    // caller's status, so the reason travels in status and not in the pointer.
    nQXKEL100::mergeStatusCode(status, nQXKEL100::kErrorInterfaceNotSupported);
    return nullptr;
}
const nQXKEL100::tClass managerClass(iObserverManager::___classID, noInstance);
}

const nQXKEL100::tClass& iObserverManager::staticGetClass(int32_t&) { return managerClass; }

void* iObserverManager::___CPPKRLDynamicCast(const nQXKEL100::tClassID& id)
{
    return nQXKEL100::castAmong<iObserverManager, nQXKEL100::tObject>(this, id);
}

iObserverBase::~iObserverBase() = default;
}

namespace
{
using nQXVUNA100::tTask;

constexpr const char* kFile = "timedLoops.cpp";
constexpr int32_t kErrorObserverNotFound = QXZRTFU_ERROR_OBSERVER_NOT_FOUND;

// Held as an atomic int because test control may set it while task calls read it. A fault stays in
// force until another is set or the controls are reset; reading it does not use it up.
std::atomic<int> fault{int(nQXZRTFUControl::tTimedLoopFault::none)};
// Raised by the observer's constructor and lowered by its destructor, across all tasks, so an
// observer that was never deleted shows as a remainder.
std::atomic<int64_t> liveObservers{0};

nQXZRTFUControl::tTimedLoopFault currentFault()
{
    return nQXZRTFUControl::tTimedLoopFault(fault.load());
}

// What getInterface gives under the refused-cast fault: an object of no interface.
class tStranger : public nQXKEL100::tObject
{
public:
    // Answers with the observer manager's class although the cast by ID below gives null, so only
    // a caller that checks the cast result notices the difference.
    const nQXKEL100::tClass& getClass() const override
    {
        int32_t code = 0;
        return nQXPIV100::iObserverManager::staticGetClass(code);
    }
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID&) override { return nullptr; }
    using tObject::___CPPKRLDynamicCast;
};
tStranger stranger;

// Errors to report at the next tick, by task.
std::mutex injectedLock;
std::vector<std::pair<const tTask*, int32_t>> injected;

// Takes at most one error per call, oldest first for that task, and gives 0 when none waits. With
// -5 and then -7 injected, one tick takes -5 and the next takes -7.
int32_t takeInjected(const tTask& task)
{
    std::lock_guard<std::mutex> guard(injectedLock);
    for (auto it = injected.begin(); it != injected.end(); ++it)
        if (it->first == &task)
        {
            const int32_t code = it->second;
            injected.erase(it);
            return code;
        }
    return 0;
}
}

namespace nQXVUNA100
{
tTask::tTask(uint64_t id, std::u16string name)
    : id_(id),
      name_(std::move(name)),
      timedLoop_(std::make_unique<nQXZRTFU::tTimedLoopSide>(*this)),
      channelInterfaces_(std::make_unique<nQXZRTFU::tChannelInterfaces>(*this))
{
}

tTask::~tTask()
{
    // Pending errors are keyed by the task's address. Left in place, they would go to a later task
    // that happened to be built at the same address.
    std::lock_guard<std::mutex> guard(injectedLock);
    injected.erase(std::remove_if(injected.begin(), injected.end(),
                                  [this](const auto& e) { return e.first == this; }),
                   injected.end());
}

// Channel interfaces are answered before the fault is looked at, so timed-loop faults touch the
// observer manager alone. An unknown class gives null without an error being set here. The manager
// returned is part of the task's timed-loop side, so the caller must not delete it.
nQXKEL100::tObject* tTask::getInterface(const nQXKEL100::tClass& type,
                                        nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("getInterface", status,
                                   {nQXZRTFU::pointerArgument(this),
                                    uint64_t{type.getClassID().number}});
    if (!operation.proceeds()) return nullptr;
    if (nQXZRTFU::isChannelInterface(type)) return nQXZRTFU::channelInterface(*this, type);
    if (type.getClassID() != nQXPIV100::iObserverManager::___classID) return nullptr;
    switch (currentFault())
    {
    case nQXZRTFUControl::tTimedLoopFault::nullLookup:
        return nullptr;
    case nQXZRTFUControl::tTimedLoopFault::refusedCast:
        return &stranger;
    default:
        return &timedLoop_->manager;
    }
}

tTaskStateObject* tTask::getStateObject()
{
    if (currentFault() == nQXZRTFUControl::tTimedLoopFault::noStateObject) return nullptr;
    return &timedLoop_->state;
}

uint32_t tTaskStateObject::getState(nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("getState", status, {nQXZRTFU::pointerArgument(&task_)});
    if (!operation.proceeds()) return 0;
    // Held across settle and the read, so the state returned is the one settle left behind.
    std::lock_guard<std::mutex> guard(task_.run().lock);
    nQXZRTFU::settle(task_);
    return static_cast<uint32_t>(task_.state());
}
// getState casts the enum straight to the number callers compare with, so renumbering tState has
// to break the build.
static_assert(static_cast<uint32_t>(tTask::tState::running) == kTaskStateRunning,
              "a running task answers 4");

// Keeps the address of the action and makes no copy, so the action must outlive the observer.
tSignalEventObserverExpert::tSignalEventObserverExpert(
    nQXHOSK100::iSchedulerAction& action, nQXSEPH100::tEnvironmentID::tEnvironment environment)
    : action_(&action), environment_(environment)
{
    ++liveObservers;
}

tSignalEventObserverExpert::~tSignalEventObserverExpert() { --liveObservers; }

// Stores the tick it is given and counts nothing: notify(7) followed by notify(9) leaves ticks()
// at 9.
void tSignalEventObserverExpert::notify(uint64_t tick) { ticks_ = tick; }

uint64_t tSignalEventObserverExpert::ticks() const { return ticks_; }

void tSignalEventObserverExpert::operator delete(void* block) noexcept { _memDelete(block); }
}

namespace nQXZRTFU
{
tObserverManager::~tObserverManager()
{
    // Observers still registered belong to the manager and go with it. No lock is taken, so
    // ticking must have ended by now.
    for (auto& entry : observers_) delete entry.second;
}

const nQXKEL100::tClass& tObserverManager::getClass() const
{
    int32_t code = 0;
    return staticGetClass(code);
}

// The manager owns the observer once it is in the list; on the early returns it was not stored and
// stays with the caller.
uint32_t tObserverManager::addObserver(nQXPIV100::iObserverBase* observer,
                                       nQXTRAZ100::tStatus2& status)
{
    tOperation operation("addObserver", status, {pointerArgument(observer)});
    if (!operation.proceeds() || operation.failsAfterWork()) return 0;
    if (observer == nullptr)
    {
        operation.fail(kErrorObserverNotFound, kFile, __LINE__);
        return 0;
    }
    uint32_t id;
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        // 0 is what a failed call returns, so a counter that wraps to 0 moves on to 1.
        if (++lastId_ == 0) lastId_ = 1;
        id = lastId_;
        observers_.emplace_back(id, observer);
        ++count_;
    }
    // The task's event thread ticks it from now on.
    std::lock_guard<std::mutex> runGuard(task_.run().lock);
    taskEvents(task_);
    // The observer is already listed and the run lock is held, so a thread woken here finds it.
    task_.run().changed.notify_all();
    return id;
}

void tObserverManager::removeObserver(uint32_t id, nQXTRAZ100::tStatus2& status)
{
    tOperation operation("removeObserver", status, {uint64_t{id}});
    if (!operation.proceeds()) return;
    // The entry leaves the list under the lock but is deleted after release, so the observer's
    // destructor does not run with lock_ held. An unknown ID leaves this null: the call fails and
    // the delete does nothing.
    nQXPIV100::iObserverBase* taken = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        auto it = std::find_if(observers_.begin(), observers_.end(),
                               [id](const auto& entry) { return entry.first == id; });
        if (it != observers_.end())
        {
            taken = it->second;
            observers_.erase(it);
            --count_;
        }
    }
    if (taken == nullptr) operation.fail(kErrorObserverNotFound, kFile, __LINE__);
    delete taken;
}

uint32_t tObserverManager::countObservers(uint32_t eventType, nQXTRAZ100::tStatus2& status)
{
    tOperation operation("countObservers", status, {uint64_t{eventType}});
    if (!operation.proceeds() || eventType != nQXVUNA100::kEventTypeSignal) return 0;
    uint32_t count = 0;
    {
        // The run lock is released before lock_ is taken, as addObserver does the other way round,
        // so neither function holds both at once.
        std::lock_guard<std::mutex> runGuard(task_.run().lock);
        if (task_.run().events)
        {
            std::lock_guard<std::mutex> guard(task_.run().events->lock);
            if (task_.run().events->slots[kSlotSignal].type != 0) ++count;
        }
    }
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // A registered signal event counts as one beside the observers: the event and two observers
    // give 3.
    return count + static_cast<uint32_t>(observers_.size());
}

void tObserverManager::notifyAll(uint64_t tick)
{
    // Taken once, before the loop, so one injected error reaches each observer of this tick and is
    // gone by the next, even when the list is empty.
    const int32_t code = takeInjected(task_);
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // Goes by index because lock_ is recursive: a call back on this thread may add an observer,
    // which would invalidate iterators.
    for (std::size_t i = 0; i < observers_.size(); ++i)
    {
        auto* observer = static_cast<nQXVUNA100::tSignalEventObserverExpert*>(observers_[i].second);
        observer->notify(tick);
        if (code != 0) observer->action()->reportError(code, "");
    }
}

// Leaves liveObservers alone, since it counts objects that still exist.
void resetTimedLoopControls()
{
    fault = int(nQXZRTFUControl::tTimedLoopFault::none);
    std::lock_guard<std::mutex> guard(injectedLock);
    injected.clear();
}
}

namespace nQXZRTFUControl
{
void setTimedLoopFault(tTimedLoopFault value) { fault = int(value); }

bool injectObserverError(const std::u16string& name, int32_t code)
{
    tTask* task = nQXZRTFU::findTask(name);
    if (task == nullptr) return false;
    std::lock_guard<std::mutex> guard(injectedLock);
    injected.emplace_back(task, code);
    return true;
}

// Returns false with the view untouched when no task has that name; otherwise the view is filled
// inside withObserver's callback.
bool readObserver(const std::u16string& name, uint32_t id, tObserverView& view)
{
    tTask* task = nQXZRTFU::findTask(name);
    if (task == nullptr) return false;
    return task->timedLoopSide().manager.withObserver(id, [&](nQXPIV100::iObserverBase& base) {
        auto& observer = static_cast<nQXVUNA100::tSignalEventObserverExpert&>(base);
        view = {observer.action(), observer.environment(), observer.ticks()};
    });
}

int64_t liveSignalEventObservers() { return liveObservers.load(); }
}
