// Test control of a task's channels: what the simulation keeps of each. Used only by tests.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/channelSettings.h"

#include <string>
#include <vector>

namespace nQXZRTFUControl
{
// The channels of the live task `name`, in task order, each with its settings; false when
// there is no such task.
QXZRTFU_API bool taskChannels(const std::u16string& name,
                              std::vector<nQXZRTFU::tChannel>& channels);
// Sets a setting of the task's channel `channel` (its name exactly) as an attribute would;
// false when there is no such task or channel or the channel refuses the value.
QXZRTFU_API bool setChannelSetting(const std::u16string& task, const std::u16string& channel,
                                   uint32_t id, const nQXZRTFU::tSettingValue& desired);
}
