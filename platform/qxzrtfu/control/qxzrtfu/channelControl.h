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
}
