// The framework's side of the host's timed loops: the scheduler action the host hands in, the
// observer manager a task offers through getInterface, the signal-event observer built on an
// action, and the task state object a timed loop asks before it takes a task.
#pragma once
#include "qxzrtfu/api.h"
#include "qxkelu/tObject.h"
#include "qxtrazu/tStatus2.h"

#include <cstddef>
#include <cstdint>

namespace nQXHOSK100
{
// The host scheduler's action. It has no destructor of its own in its table: the host owns
// it, and a C host lays it out as a pointer to the two functions in this order.
class iSchedulerAction
{
public:
    virtual void reportError(int32_t code, const char* text) = 0;
    virtual iSchedulerAction* getAlternateAction() = 0;

protected:
    ~iSchedulerAction() = default;
};
}

namespace nQXSEPH100
{
struct tEnvironmentID
{
    using tEnvironment = uint32_t;
};
}

namespace nQXPIV100
{
// What an observer manager keeps: told at each tick of what it observes.
class QXZRTFU_API iObserverBase
{
public:
    virtual ~iObserverBase();
    virtual void notify(uint64_t tick) = 0;
};

// A task's observers. It owns what it accepts and deletes it on remove and with its task;
// what it refuses stays the caller's. Identifiers start at 1.
class QXZRTFU_API iObserverManager : public virtual nQXKEL100::tObject
{
public:
    static const nQXKEL100::tClassID ___classID;
    static const nQXKEL100::tClass& staticGetClass(int32_t& code);
    using tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override;

    virtual uint32_t addObserver(iObserverBase* observer, nQXTRAZ100::tStatus2& status) = 0;
    // An identifier it does not know is an error.
    virtual void removeObserver(uint32_t id, nQXTRAZ100::tStatus2& status) = 0;
    // For the signal event (0x311F): the task's signal registrations and signal observers.
    virtual uint32_t countObservers(uint32_t eventType, nQXTRAZ100::tStatus2& status) = 0;
};
}

namespace nQXVUNA100
{
// An observer of the signal a task's timed loop follows. It lives on the platform allocator:
// its deleting destructor gives the block back there.
class QXZRTFU_API tSignalEventObserverExpert : public nQXPIV100::iObserverBase
{
public:
    tSignalEventObserverExpert(nQXHOSK100::iSchedulerAction& action,
                               nQXSEPH100::tEnvironmentID::tEnvironment environment);
    ~tSignalEventObserverExpert() override;
    tSignalEventObserverExpert(const tSignalEventObserverExpert&) = delete;
    tSignalEventObserverExpert& operator=(const tSignalEventObserverExpert&) = delete;

    // Counts the tick; a run-time error the test control injected goes to the action.
    void notify(uint64_t tick) override;

    nQXHOSK100::iSchedulerAction* action() const { return action_; }
    uint32_t environment() const { return environment_; }
    uint64_t ticks() const;

    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* block) noexcept;
    static void operator delete(void*, void*) noexcept {}

private:
    nQXHOSK100::iSchedulerAction* action_;
    uint32_t environment_;
    uint64_t ticks_ = 0;  // under the manager's lock
};

// What a timed loop asks of a task: 4 while it runs.
class QXZRTFU_API tTaskStateObject
{
public:
    explicit tTaskStateObject(class tTask& task) : task_(task) {}
    uint32_t getState(nQXTRAZ100::tStatus2& status);

private:
    tTask& task_;
};

constexpr uint32_t kTaskStateRunning = 4;
constexpr uint32_t kEventTypeSignal = 0x311F;
}
