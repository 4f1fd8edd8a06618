#include "qxzrtfu/channelControl.h"

#include "simulation.h"

namespace nQXZRTFUControl
{
bool taskChannels(const std::u16string& name, std::vector<nQXZRTFU::tChannel>& channels)
{
    nQXVUNA100::tTask* task = nQXZRTFU::findTask(name);
    if (task == nullptr) return false;
    std::lock_guard<std::mutex> guard(task->run().lock);
    channels = task->run().channels;
    return true;
}
}
