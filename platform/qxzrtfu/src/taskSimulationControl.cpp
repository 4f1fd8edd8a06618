/*
 * Lets outside code steer and inspect simulated tasks by name. A query finds the task, takes its
 * lock and copies out what was asked, with an answer of its own for a name that no task has.
 * Advancing works on a running task: it turns a sample count into seconds, moves the task's clock
 * and then settles the task.
 */
#include "qxzrtfu/taskSimulationControl.h"

#include "storageFolder.h"
#include "taskSupport.h"

#include <cmath>

namespace nQXZRTFUControl
{
void setStorageFolder(const std::string& folder) { nQXZRTFU::setStorageFolder(folder); }

std::string storageFolder() { return nQXZRTFU::storageFolder(); }

const void* liveTask(const std::u16string& name) { return nQXZRTFU::findTask(name); }

bool taskSetting(const std::u16string& name, uint32_t id, nQXZRTFU::tSetting& setting)
{
    nQXVUNA100::tTask* task = nQXZRTFU::findTask(name);
    if (task == nullptr) return false;
    std::lock_guard<std::mutex> guard(task->run().lock);
    const nQXZRTFU::tSetting* found = task->run().settings.find(id);
    if (found == nullptr) return false;
    // Copied while the lock is held, since the pointer leads into the task's own store.
    setting = *found;
    return true;
}

void setClockMode(tClockMode mode) { nQXZRTFU::setWallClock(mode == tClockMode::wallClock); }

bool advanceTask(const std::u16string& name, uint64_t samples)
{
    nQXVUNA100::tTask* task = nQXZRTFU::findTask(name);
    if (task == nullptr) return false;
    std::lock_guard<std::mutex> guard(task->run().lock);
    const double rate = nQXZRTFU::clockTiming(task->run()).rate;
    // Written as !(rate > 0) so that a NaN rate is refused too, along with zero and negative ones,
    // before the division below.
    if (task->state() != nQXVUNA100::tTask::tState::running || !(rate > 0)) return false;
    // 500 samples at a rate of 1000 move the clock by 0.5 seconds.
    nQXZRTFU::advanceClock(task->run(), double(samples) / rate);
    nQXZRTFU::settle(*task);
    return true;
}

double taskClockSeconds(const std::u16string& name)
{
    nQXVUNA100::tTask* task = nQXZRTFU::findTask(name);
    // NaN rather than 0, which could be a real clock reading.
    if (task == nullptr) return std::nan("");
    std::lock_guard<std::mutex> guard(task->run().lock);
    return nQXZRTFU::clockNow(task->run());
}

uint64_t softwareTriggersSent(const std::u16string& name)
{
    nQXVUNA100::tTask* task = nQXZRTFU::findTask(name);
    if (task == nullptr) return 0;
    std::lock_guard<std::mutex> guard(task->run().lock);
    return task->run().softwareTriggers;
}

std::string taskState(const std::u16string& name)
{
    // Indexed by the numeric value of tState, so the order must follow that enumeration.
    static const char* const names[] = {"created", "verified", "reserved",
                                        "committed", "running", "done"};
    nQXVUNA100::tTask* task = nQXZRTFU::findTask(name);
    if (task == nullptr) return std::string();
    std::lock_guard<std::mutex> guard(task->run().lock);
    return names[static_cast<int>(task->state())];
}
}
