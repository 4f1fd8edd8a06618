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
#include <iterator>
#include <vector>

namespace
{
using namespace nQXZRTFU;

// Two operations change channels a task already has: one removes those flagged fromFailedCreation,
// the flag createChannels sets, and the other overwrites the two cold-junction settings of named
// channels. Both pass the same gate before touching anything: the operation proceeds, the task is
// known, its lock is held and it is not running. Names are all resolved before the first change,
// so an unknown one leaves the task as it was.
constexpr const char* kFile = "channelManagement.cpp";

// A running task's channels stay as they are. The caller holds the task's lock.
bool refusedWhileRunning(tOperation& operation, const nQXVUNA100::tTask& task)
{
    if (!isRunning(task)) return false;
    operation.fail(kErrorTaskRunning, kFile, __LINE__);
    return true;
}

// The cold-junction parameters every thermocouple channel has.
constexpr uint32_t kCJCParameters[] = {kChannelCJCSource, kChannelCJCChannel};

// Gives `settings` the values and state `setting` held.
void restore(tChannelSettings& settings, const tSetting& setting)
{
    // set is given the desired value and the state, so the actual value needs its own call for the
    // record to be whole again.
    settings.set(setting.id, setting.desired, setting.state);
    settings.setActual(setting.id, setting.actual);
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
    // Pointers into the channel vector itself, good only until its elements move. An empty text
    // leaves this list empty and stands for every flagged channel.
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
    // With three channels flagged no, yes, yes and only the third named, this gives false, false,
    // true: the second stays although its creation failed.
    for (const tChannel& channel : all) undoneAt.push_back(undone(channel));
    std::vector<tChannel> kept, removed;
    for (std::size_t i = 0; i < all.size(); ++i)
        (undoneAt[i] ? removed : kept).push_back(std::move(all[i]));
    all = std::move(kept);
    if (removed.empty()) return;
    // The channels that stay may have shifted to lower positions, so what the index held about
    // them no longer applies.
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
        // Only the code of this lookup is used. An empty text skips it and is stored below as the
        // cold-junction channel.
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
    // Every named channel is checked before the first write, so one that lacks either setting
    // refuses the call for the whole list.
    for (const tChannel* channel : named)
        if (channel->settings.find(kChannelCJCChannel) == nullptr ||
            channel->settings.find(kChannelCJCSource) == nullptr)
        {
            reportRefusal(status, {kErrorNotAThermocouple, kUsageChannelName, channel->name},
                          kFile, __LINE__);
            return;
        }
    // A setting whose record cannot take its value fails the call as a memory failure, with
    // every named channel's parameters as they were.
    std::vector<tSetting> before;
    // Two records per named channel, in the order of kCJCParameters; the undo below relies on that
    // layout. All are copied before any write, so a channel named twice has its former values in
    // both copies.
    for (const tChannel* channel : named)
        for (uint32_t id : kCJCParameters) before.push_back(*channel->settings.find(id));
    const tSettingValue values[] = {cjcSource, plainText(cjcChannel)};
    for (std::size_t i = 0; i < named.size(); ++i)
        for (std::size_t k = 0; k < std::size(kCJCParameters); ++k)
        {
            if (named[i]->settings.set(kCJCParameters[k], values[k])) continue;
            // Record j belongs to channel j / 2: with two channels, records 0 and 1 go to the
            // first, 2 and 3 to the second.
            for (std::size_t j = 0; j < before.size(); ++j)
                restore(named[j / std::size(kCJCParameters)]->settings, before[j]);
            operation.fail(kErrorAllocationFailed, kFile, __LINE__);
            return;
        }
}
}
