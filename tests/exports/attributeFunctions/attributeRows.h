// The attribute rows of the export table: the attributes and task values the scene's plain
// task is given (each with an identifier of its own), and one row per get, reset and set
// export.
#pragma once
#include "exports/exportCalls.h"

#include "qxzrtfu/attributes/tAttributeBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qxattributes
{
inline const char* const kChannelNames[] = {"channel 20"};
inline const char* const kTimingNames[] = {"timing 30"};
inline const ArrayViewString kChannel{kChannelNames, 1};
inline const ArrayViewString kTiming{kTimingNames, 1};
inline const ArrayViewString kNoNames{nullptr, 0};

// The identifiers, one per row: none is one a get singles out.
enum : uint32_t
{
    kChannelTime = 0x7001, kChannelBool, kChannelF64, kChannelF64s, kChannelI32, kChannelI32s,
    kChannelText, kChannelTexts, kChannelU32, kChannelU32s, kDesiredChannelF64,
    kDesiredChannelI32, kDesiredChannelU32,
    kDeviceBool = 0x7101, kDeviceF64, kDeviceI32, kDeviceSize, kDeviceTexts, kDeviceU32,
    kTimingTime = 0x7201, kTimingBool, kTimingF64, kTimingF64s, kTimingI32, kTimingI32s,
    kTimingText, kTimingTexts, kTimingU32, kTimingU64, kDesiredTimingF64, kDesiredTimingU32,
    kReadBool = 0x7301, kReadI32, kReadOffset, kReadSize, kReadText, kReadTexts, kReadU32,
    kReadU64,
    kWriteBool = 0x7401, kWriteI32, kWriteOffset, kWriteSize, kWriteTexts, kWriteU32, kWriteU64,
    kTaskBool = 0x7501, kTaskI32, kTaskText, kTaskTexts, kTaskU32,
};
inline constexpr uint32_t kBufferSize = 0x186C;

// Gives the live task `task` the owners (channel "channel 20", device "Dev1", timing object
// "timing 30", a reader and a writer), attributes and task values the rows read.
void giveSceneAttributes(const std::u16string& task);
// The attribute the latest scene was given under `id`; null when none.
nQXZEB200::tAttributeBase* sceneAttribute(uint32_t id);

std::vector<qxcalls::tExportCall> exportRows();
std::vector<qxcalls::tExportCall> setRows();
}
