#include "qxzrtfu/taskSimulationControl.h"

#include "storageFolder.h"
#include "taskSupport.h"

#include <cmath>

namespace nQXZRTFUControl
{
void setStorageFolder(const std::string& folder) { nQXZRTFU::setStorageFolder(folder); }

std::string storageFolder() { return nQXZRTFU::storageFolder(); }

bool setTaskTiming(const std::u16string& name, nQXVUNA100::tSampleMode mode, double rate,
                   uint64_t samplesPerChannel)
{
    if (!std::isfinite(rate) || rate < 0) return false;
    nQXVUNA100::tTask* task = nQXZRTFU::findTask(name);
    if (task == nullptr) return false;
    std::lock_guard<std::mutex> guard(task->run().lock);
    task->run().timing = {mode, rate, samplesPerChannel};
    return true;
}

const void* liveTask(const std::u16string& name) { return nQXZRTFU::findTask(name); }

std::string taskState(const std::u16string& name)
{
    static const char* const names[] = {"created", "verified", "reserved",
                                        "committed", "running", "done"};
    nQXVUNA100::tTask* task = nQXZRTFU::findTask(name);
    if (task == nullptr) return std::string();
    std::lock_guard<std::mutex> guard(task->run().lock);
    return names[static_cast<int>(task->state())];
}
}
