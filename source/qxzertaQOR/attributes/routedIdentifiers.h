// The identifiers that the gets, resets and sets of a scope send to a routine of their own
// rather than the scope's plain one: scale names on channels, the devices chosen by name,
// the timing attributes the framework keeps as observable ones, and the two read attributes
// the task keeps copies of.
#pragma once
#include <cstdint>

namespace qxzertaQOR
{
constexpr uint32_t kScaleNameIDs[] = {0x1188, 0x17E0, 0x189E, 0x303C};

constexpr uint32_t kMultiDeviceF64ID = 0x305F;
constexpr uint32_t kMultiDeviceI32IDs[] = {0x21A7, 0x305E, 0x3060};

constexpr uint32_t kObservableTimingF64IDs[] = {0x1368, 0x1369, 0x1375, 0x1376, 0x1395, 0x1396,
                                                0x1402, 0x1403, 0x1421, 0x1422, 0x1428, 0x1429};
constexpr uint32_t kObservableTimingI32IDs[] = {0x1366, 0x1393, 0x1419, 0x22B7};
constexpr uint32_t kObservableTimingChannelNameIDs[] = {0x1370, 0x1373, 0x1398, 0x1400,
                                                        0x1424, 0x1426, 0x3121, 0x3126};
constexpr uint32_t kObservableTimingStringIDs[] = {0x22B8, 0x301D};

constexpr uint32_t kCachedReadBoolID = 0x1215;
constexpr uint32_t kCachedReadI32ID = 0x1225;
}
