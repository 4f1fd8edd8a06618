// A task's side of the host's timed loops: its observer manager, which the event thread
// notifies at each tick of the signal the timed loop follows, and its state object.
#pragma once
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/timedLoops.h"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace nQXZRTFU
{
class tObserverManager : public nQXPIV100::iObserverManager
{
public:
    explicit tObserverManager(nQXVUNA100::tTask& task) : task_(task) {}
    ~tObserverManager() override;

    const nQXKEL100::tClass& getClass() const override;
    uint32_t addObserver(nQXPIV100::iObserverBase* observer, nQXTRAZ100::tStatus2& status) override;
    void removeObserver(uint32_t id, nQXTRAZ100::tStatus2& status) override;
    uint32_t countObservers(uint32_t eventType, nQXTRAZ100::tStatus2& status) override;

    // Notifies every observer of `tick`, under the manager's lock, so that an observer
    // removed is never notified after removeObserver returns.
    void notifyAll(uint64_t tick);
    // Read without the lock: the event thread asks it with the task's locks held.
    bool empty() const { return count_.load() == 0; }
    // The observer of `id`, read under the lock by `read`; false when there is none.
    template <class Read>
    bool withObserver(uint32_t id, Read&& read)
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        for (auto& entry : observers_)
            if (entry.first == id) return read(*entry.second), true;
        return false;
    }

private:
    nQXVUNA100::tTask& task_;
    // Recursive: an action told of an error from inside a tick may remove observers.
    std::recursive_mutex lock_;
    std::vector<std::pair<uint32_t, nQXPIV100::iObserverBase*>> observers_;
    uint32_t lastId_ = 0;
    std::atomic<std::size_t> count_{0};
};

struct tTimedLoopSide
{
    explicit tTimedLoopSide(nQXVUNA100::tTask& task) : manager(task), state(task) {}
    tObserverManager manager;
    nQXVUNA100::tTaskStateObject state;
};

// Part of reset: no timed-loop fault, no injected error.
void resetTimedLoopControls();
}
