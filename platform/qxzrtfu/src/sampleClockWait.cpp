// The wait for a task's next sample clock, and the counted mutex its callers serialise with.
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/tTaskSyncManager.h"

#include "taskSupport.h"

#include <atomic>
#include <chrono>

namespace
{
using nQXVUNA100::tTask;

constexpr const char* kFile = "sampleClockWait.cpp";

class tSampleClockWait final : public nQXVUNA100::iWaitForNextSampleClockExpert
{
public:
    explicit tSampleClockWait(tTask& task) : task_(task) {}

    void wait(double timeout, uint32_t* late, nQXTRAZ100::tStatus2& status) override
    {
        if (status._code < 0) return;
        // Callers must never be inside together; stay a moment, so that callers who do not
        // serialise are caught.
        if (inside_.exchange(true)) nQXZRTFU::countConcurrentWait();
        for (int i = 0; i < 64; ++i) spin_.load(std::memory_order_relaxed);
        waitLocked(timeout, late, status);
        inside_.store(false);
    }

private:
    void waitLocked(double timeout, uint32_t* late, nQXTRAZ100::tStatus2& status)
    {
        std::unique_lock<std::mutex> guard(task_.run().lock);
        nQXVUNA100::tTaskRun& run = task_.run();
        const double begin = nQXZRTFU::clockNow(run);
        for (;;)
        {
            nQXZRTFU::settle(task_);
            if (task_.state() != tTask::tState::running)
            {
                fail(status, nQXZRTFU::kErrorTaskNotRunning, __LINE__);
                return;
            }
            const nQXVUNA100::tTiming timing = nQXZRTFU::clockTiming(run);
            if (timing.mode == nQXVUNA100::tSampleMode::onDemand || !(timing.rate > 0))
            {
                fail(status, nQXZRTFU::kErrorNoSampleClock, __LINE__);
                return;
            }
            const double now = nQXZRTFU::clockNow(run);
            const double next = double(run.sampleClocks + 1) / timing.rate;
            if (now >= next || nQXZRTFU::samplesDue(run, timing.rate) > double(run.sampleClocks))
                break;
            const double allowed = timeout >= 0 ? timeout - (now - begin) : next - now;
            if (!(allowed > 0))
            {
                fail(status, nQXZRTFU::kErrorWaitTimedOut, __LINE__);
                return;
            }
            nQXZRTFU::letPass(run, guard, next - now < allowed ? next - now : allowed);
        }
        ++run.sampleClocks;
        nQXZRTFU::settle(task_);
        uint32_t scripted = 0;
        if (nQXZRTFU::takeScriptedResult("waitForNextSampleClock", scripted)) *late = scripted;
    }

    static void fail(nQXTRAZ100::tStatus2& status, int32_t code, uint32_t line)
    {
        nQXZRTFU::setStatus(status, code, nQXZRTFU::kComponent, kFile, line, nullptr);
    }

    tTask& task_;
    std::atomic<bool> inside_{false};
    std::atomic<uint32_t> spin_{0};
};
}

namespace nQXVUNA100
{
void tTask::initializeWaitForNextSampleClockExperttInterface(nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("initializeWaitForNextSampleClockExperttInterface", status,
                                   {nQXZRTFU::pointerArgument(this)});
    if (!operation.proceeds() || run_.sampleClockWait) return;
    run_.sampleClockWait.reset(new tSampleClockWait(*this));
}

bool tSemaphore::wait(uint32_t timeout, uint32_t)
{
    std::unique_lock<std::mutex> guard(lock_);
    const auto signalled = [this] { return signals_ > 0; };
    if (timeout == 0xFFFFFFFF)
        signalled_.wait(guard, signalled);
    else if (!signalled_.wait_for(guard, std::chrono::milliseconds(timeout), signalled))
        return false;
    --signals_;
    return true;
}

bool tSemaphore::tryWait()
{
    std::lock_guard<std::mutex> guard(lock_);
    if (signals_ == 0) return false;
    --signals_;
    return true;
}

void tSemaphore::signal(uint32_t)
{
    {
        std::lock_guard<std::mutex> guard(lock_);
        ++signals_;
    }
    signalled_.notify_one();
}

tTaskSyncManager& tTaskSyncManager::getInstance()
{
    static tTaskSyncManager instance;
    return instance;
}

tMutexWrapper* tTaskSyncManager::getTaskMutex(tTask* task, nQXTRAZ100::tStatus2& status)
{
    if (status._code < 0) return nullptr;
    if (task == nullptr)
    {
        nQXZRTFU::setStatus(status, nQXZRTFU::kErrorInvalidTask, nQXZRTFU::kComponent, kFile,
                            __LINE__, nullptr);
        return nullptr;
    }
    tMutexWrapper& wrapper = task->run().mutex;
    wrapper._useCount.fetch_add(1);
    return &wrapper;
}
}
