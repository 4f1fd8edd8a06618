// Rolling back what failed channel creations left, and thermocouples' cold-junction parameters.
#include "qxzrtfu/channelManagement.h"

#include "channelCreations.h"
#include "channelInterfaceSide.h"
#include "channelLists.h"
#include "defaultAttributes.h"
#include "devices.h"
#include "taskSupport.h"

#include "qxzrtfu/channelErrors.h"

#include <algorithm>
#include <vector>

namespace
{
using namespace nQXZRTFU;

constexpr const char* kFile = "channelManagement.cpp";

// A running task's channels stay as they are. The caller holds the task's lock.
bool refusedWhileRunning(tOperation& operation, const nQXVUNA100::tTask& task)
{
    if (!isRunning(task)) return false;
    operation.fail(kErrorTaskRunning, kFile, __LINE__);
    return true;
}

}

namespace nQXVUNA100
{
void MAPIRollbackFailedChannelCreations(tTask* task, const nQXZRTS100::tString& channels,
                                        nQXTRAZ100::tStatus2& status)
{
    tOperation operation("MAPIRollbackFailedChannelCreations", status,
                         {pointerArgument(task), stringArgument(channels)});
    if (!operation.proceeds() || !isKnownTask(operation, task)) return;
    std::lock_guard<std::mutex> guard(task->run().lock);
    if (refusedWhileRunning(operation, *task)) return;
    std::vector<tChannel>& all = task->run().channels;
    std::vector<tChannel*> named;
    if (!channels.empty())
    {
        std::vector<std::u16string> names;
        const int32_t code = expandChannelList(plainText(channels), names);
        if (code != 0)
        {
            reportRefusal(status, {code, kUsageChannelName, plainText(channels)}, kFile, __LINE__);
            return;
        }
        if (!channelsNamed(task->run(), names, named, status)) return;
    }
    auto undone = [&](const tChannel& channel) {
        return channel.fromFailedCreation &&
               (channels.empty() ||
                std::find(named.begin(), named.end(), &channel) != named.end());
    };
    // Each channel is judged where it stands before any moves; the undone ones leave with
    // their owners.
    std::vector<bool> undoneAt;
    for (const tChannel& channel : all) undoneAt.push_back(undone(channel));
    std::vector<tChannel> kept, removed;
    for (std::size_t i = 0; i < all.size(); ++i)
        (undoneAt[i] ? removed : kept).push_back(std::move(all[i]));
    all = std::move(kept);
    if (removed.empty()) return;
    task->run().channelIndex.forget();
    unfollowChannels(*task, removed);
}

void MAPISetCJCParameters(tTask* task, const nQXZRTS100::tStringList& channels, int32_t cjcSource,
                          const nQXZRTS100::tString& cjcChannel, nQXTRAZ100::tStatus2& status)
{
    tOperation operation("MAPISetCJCParameters", status,
                         {pointerArgument(task), namesArgument(channels), int64_t{cjcSource},
                          stringArgument(cjcChannel)});
    if (!operation.proceeds() || !isKnownTask(operation, task)) return;
    std::lock_guard<std::mutex> guard(task->run().lock);
    if (refusedWhileRunning(operation, *task)) return;
    if (!cjcChannel.empty())
    {
        tPhysicalChannel found;
        const int32_t code = lookUpChannel(plainText(cjcChannel), found);
        if (code != 0)
        {
            reportRefusal(status, {code, kUsagePhysicalChannel, plainText(cjcChannel)}, kFile,
                          __LINE__);
            return;
        }
    }
    std::vector<tChannel*> named;
    if (!channelsNamed(task->run(), channels, named, status)) return;
    for (const tChannel* channel : named)
        if (channel->settings.find(kChannelCJCChannel) == nullptr)
        {
            reportRefusal(status, {kErrorNotAThermocouple, kUsageChannelName, channel->name},
                          kFile, __LINE__);
            return;
        }
    for (tChannel* channel : named)
    {
        channel->settings.set(kChannelCJCSource, cjcSource);
        channel->settings.set(kChannelCJCChannel, plainText(cjcChannel));
    }
}
}
