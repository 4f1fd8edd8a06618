// The wait for a task's next sample clock, and the counted mutex its callers serialise with.
#include "qxzrtfu/tTask.h"
#include "qxzrtfu/tTaskSyncManager.h"
#include "qxzrtfu/taskSimulationControl.h"

#include "taskSupport.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace
{
using nQXVUNA100::tTask;

constexpr const char* kFile = "sampleClockWait.cpp";

// A test can stop the next wait inside, to see what a second caller does meanwhile.
struct tParking
{
    // Guards both flags. Parking and releasing change them under this lock, so neither side can
    // miss the other's change between its test and its wait.
    std::mutex lock;
    // Shared by two kinds of sleeper, the test that awaits a parked wait and the parked wait
    // itself. That is why the notifications go to all: a single one could wake the wrong sleeper.
    std::condition_variable changed;
    bool armed = false;   // the next wait parks
    bool parked = false;  // a wait is parked now
};

tParking& parking()
{
    static tParking* instance = new tParking;  // never destroyed: outlives every caller
    return *instance;
}

// Calls of tSemaphore::wait since the last reset. Counted on entry, before blocking, so a test can
// see a second caller that is still held up.
std::atomic<uint64_t> mutexWaits{0};

// Disarms before parking, so one arming stops one wait. The parked thread then sleeps without a
// time limit until releaseParkedSampleClockWait clears `parked`; the predicate keeps a spurious
// wake-up from letting it through.
void parkIfAsked()
{
    tParking& p = parking();
    std::unique_lock<std::mutex> guard(p.lock);
    if (!p.armed) return;
    p.armed = false;
    p.parked = true;
    p.changed.notify_all();
    p.changed.wait(guard, [&] { return !p.parked; });
}

class tSampleClockWait final : public nQXVUNA100::iWaitForNextSampleClockExpert
{
public:
    explicit tSampleClockWait(tTask& task) : task_(task) {}

    void wait(double timeout, uint32_t* late, nQXTRAZ100::tStatus2& status) override
    {
        nQXZRTFU::tOperation operation("waitForNextSampleClock", status,
                                       {nQXZRTFU::pointerArgument(&task_), timeout});
        if (!operation.proceeds()) return;
        // Callers must never be inside together; stay a moment, so that callers who do not
        // serialise are caught.
        if (inside_.exchange(true)) nQXZRTFU::countConcurrentWait();
        for (int i = 0; i < 64; ++i) spin_.load(std::memory_order_relaxed);
        // Parks before the run lock is taken, so a parked wait does not block others that need the
        // task's run.
        parkIfAsked();
        waitLocked(timeout, late, status);
        // waitLocked reports failures through the status and returns, so the flag is cleared after
        // a failed wait too.
        inside_.store(false);
    }

private:
    void waitLocked(double timeout, uint32_t* late, nQXTRAZ100::tStatus2& status)
    {
        // A unique_lock, because letPass is handed the guard and a lock_guard could not be
        // unlocked and locked again.
        std::unique_lock<std::mutex> guard(task_.run().lock);
        nQXVUNA100::tTaskRun& run = task_.run();
        // The timeout is measured on the run's own clock, the same one that decides when the next
        // sample is due.
        const double begin = nQXZRTFU::clockNow(run);
        for (;;)
        {
            // State, timing and time are read anew on each pass, since the task may have stopped
            // or changed while letPass let time go by.
            nQXZRTFU::settle(task_);
            if (task_.state() != tTask::tState::running)
            {
                fail(status, nQXZRTFU::kErrorTaskNotRunning, __LINE__);
                return;
            }
            const nQXVUNA100::tTiming timing = nQXZRTFU::clockTiming(run);
            // Written as a negated comparison so that a NaN rate is refused along with zero and
            // negative ones; the division below needs a positive rate.
            if (timing.mode == nQXVUNA100::tSampleMode::onDemand || !(timing.rate > 0))
            {
                fail(status, nQXZRTFU::kErrorNoSampleClock, __LINE__);
                return;
            }
            const double now = nQXZRTFU::clockNow(run);
            // With 4 clocks already taken and a rate of 10, the next one falls at 5 / 10 = 0.5.
            const double next = double(run.sampleClocks + 1) / timing.rate;
            if (now >= next || nQXZRTFU::samplesDue(run, timing.rate) > double(run.sampleClocks))
                break;
            // A negative timeout means no limit: the wait is allowed all the time up to the next
            // clock, which is positive here. Otherwise what is left counts from `begin`: timeout
            // 0.1, begin 0.25 and now 0.3 leave 0.05. A timeout of 0 fails at once unless a clock
            // is already due.
            const double allowed = timeout >= 0 ? timeout - (now - begin) : next - now;
            if (!(allowed > 0))
            {
                fail(status, nQXZRTFU::kErrorWaitTimedOut, __LINE__);
                return;
            }
            // Sleeps for the shorter of the two spans. With 0.2 to the next clock and 0.05 allowed
            // it passes 0.05, and the next pass finds no time left and fails.
            nQXZRTFU::letPass(run, guard, next - now < allowed ? next - now : allowed);
        }
        // Each successful wait takes one clock, even if several are due. With 4 taken and 7 due,
        // three waits return without sleeping.
        ++run.sampleClocks;
        nQXZRTFU::settle(task_);
        uint32_t scripted = 0;
        // `late` is written only when a test scripted a result; without one the caller's value
        // stays.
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
    // A second call keeps the existing object, and with it the flag that detects callers inside
    // together.
    if (!operation.proceeds() || run_.sampleClockWait) return;
    run_.sampleClockWait.reset(new tSampleClockWait(*this));
}

// Takes one signal, or returns false with the count untouched when the time runs out. The timeout
// is in milliseconds, and 0xFFFFFFFF waits without limit. The predicate is tested first, so a
// signal given earlier is taken at once, even with a timeout of 0.
bool tSemaphore::wait(uint32_t timeout, uint32_t)
{
    mutexWaits.fetch_add(1);
    std::unique_lock<std::mutex> guard(lock_);
    const auto signalled = [this] { return signals_ > 0; };
    if (timeout == 0xFFFFFFFF)
        signalled_.wait(guard, signalled);
    else if (!signalled_.wait_for(guard, std::chrono::milliseconds(timeout), signalled))
        return false;
    --signals_;
    return true;
}

// Does not block for a signal and is not counted in mutexWaits.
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
    // Notified after the lock is released, so the woken thread does not run straight into a held
    // lock. One signal lets one waiter through, so waking one is enough.
    signalled_.notify_one();
}

tTaskSyncManager& tTaskSyncManager::getInstance()
{
    static tTaskSyncManager instance;
    return instance;
}

// A status that already holds an error (a negative code) is left as it is and gives null; a
// positive code does not stop the call. The wrapper belongs to the task's run, so the pointer is
// good only while the task lives. Each successful call raises the use count.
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

namespace nQXZRTFU
{
// Disarms first, then releases, so that a wait coming in between cannot park again. The guard's
// block must end before the release, which takes the same lock.
void resetSampleClockWaits()
{
    {
        std::lock_guard<std::mutex> guard(parking().lock);
        parking().armed = false;
    }
    nQXZRTFUControl::releaseParkedSampleClockWait();
    mutexWaits = 0;
}
}

namespace nQXZRTFUControl
{
// Stays armed until a wait picks it up, so it can be called well before the wait starts.
void parkNextSampleClockWait()
{
    std::lock_guard<std::mutex> guard(parking().lock);
    parking().armed = true;
}

// Returns true at once if a wait is already parked, and false if none has parked after ten
// seconds, so a test fails instead of hanging.
bool awaitParkedSampleClockWait()
{
    tParking& p = parking();
    std::unique_lock<std::mutex> guard(p.lock);
    return p.changed.wait_for(guard, std::chrono::seconds(10), [&] { return p.parked; });
}

// Does nothing to a wait that is armed but not yet parked: `armed` stays set and the next wait
// still parks.
void releaseParkedSampleClockWait()
{
    tParking& p = parking();
    {
        std::lock_guard<std::mutex> guard(p.lock);
        p.parked = false;
    }
    p.changed.notify_all();
}

uint64_t sampleClockMutexWaits() { return mutexWaits.load(); }
}
