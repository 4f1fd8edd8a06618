// The framework's per-task counted mutex. A caller that takes it adds 1 to the lock count and
// waits on the wait object only when the count shows another holder; releasing it subtracts 1
// and signals the wait object only when someone is still counted. Uncontended, it costs two
// atomic additions and never enters the kernel.
#pragma once
#include "qxzrtfu/api.h"
#include "qxtrazu/tStatus2.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace nQXVUNA100
{
class tTask;

// A counting semaphore. The slot order is the framework's: callers reach wait as the third
// operation and signal as the fifth.
class QXZRTFU_API iWaitObject
{
public:
    virtual void addReference() = 0;
    virtual void release() = 0;
    // Waits for a signal; `timeout` in milliseconds, all ones for no limit. False on timeout.
    virtual bool wait(uint32_t timeout = 0xFFFFFFFF, uint32_t flags = 0) = 0;
    // Takes a signal that is already there; false when there is none.
    virtual bool tryWait() = 0;
    virtual void signal(uint32_t flags = 0) = 0;

protected:
    ~iWaitObject() = default;
};

class QXZRTFU_API tSemaphore final : public iWaitObject
{
public:
    void addReference() override {}
    void release() override {}
    bool wait(uint32_t timeout = 0xFFFFFFFF, uint32_t flags = 0) override;
    bool tryWait() override;
    void signal(uint32_t flags = 0) override;

private:
    std::mutex lock_;
    std::condition_variable signalled_;
    uint64_t signals_ = 0;
};

class QXZRTFU_API tMutexWrapper
{
public:
    tMutexWrapper() : _waitObject(&semaphore_) {}
    tMutexWrapper(const tMutexWrapper&) = delete;
    tMutexWrapper& operator=(const tMutexWrapper&) = delete;

    std::atomic<int32_t> _lockCount{0};  // holders and waiters
    std::atomic<int32_t> _useCount{0};   // callers between getTaskMutex and their release
    iWaitObject* _waitObject;

private:
    tSemaphore semaphore_;
};

class QXZRTFU_API tTaskSyncManager
{
public:
    static tTaskSyncManager& getInstance();
    // The mutex of `task`, its use count raised by 1; the caller lowers it when done. Null
    // (and the status set) for a null task or when the status already holds an error.
    tMutexWrapper* getTaskMutex(tTask* task, nQXTRAZ100::tStatus2& status);
};
}
