/*
 * Gives access by task name to the channels of a task, under the lock of its run.
 */
#include "qxzrtfu/channelControl.h"

#include "simulation.h"

namespace nQXZRTFUControl
{
bool taskChannels(const std::u16string& name, std::vector<nQXZRTFU::tChannel>& channels)
{
    nQXVUNA100::tTask* task = nQXZRTFU::findTask(name);
    if (task == nullptr) return false;
    std::lock_guard<std::mutex> guard(task->run().lock);
    // A copy, so the caller can read the channels after the lock is released.
    channels = task->run().channels;
    return true;
}

bool setChannelSetting(const std::u16string& task, const std::u16string& channel, uint32_t id,
                       const nQXZRTFU::tSettingValue& desired)
{
    nQXVUNA100::tTask* found = nQXZRTFU::findTask(task);
    if (found == nullptr) return false;
    std::lock_guard<std::mutex> guard(found->run().lock);
    for (nQXZRTFU::tChannel& each : found->run().channels)
        if (each.name == channel) return each.settings.set(id, desired);
    // No channel has that name; false can also come from `set` itself.
    return false;
}
}
