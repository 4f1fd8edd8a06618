// The attributes the simulation keeps as observable records (tAttributeObservable), each told
// to its task's level observer whenever the library's observable sets and resets change it:
// every channel's two below, and the timing object's table below. The observer refuses a
// floating-point value outside the range of any channel of the task (levelObserver.h); it
// accepts every other change.
//
// A timing identifier that the default table (defaultAttributes.h) lacks starts at 0 (or
// empty), in state 3, guarded as the other timing settings. The one trigger setting numbered
// alike (the start trigger's pattern condition, 0x1366) is of the observable type, and is
// kept observable with its own default.
#pragma once
#include "qxzrtfu/api.h"

#include <cstdint>

namespace nQXZRTFU
{
enum class tObservableValue
{
    f64,
    i32,
    channelName,  // a text of the channel-name class
    text,         // a plain text
};

struct tObservableAttribute
{
    uint32_t id;
    tObservableValue value;
};

// The channel attributes (i32, default 0).
constexpr uint32_t kObservableChannelI32[] = {0x1760, 0x3093};

constexpr tObservableAttribute kObservableTimingAttributes[] = {
    {0x1368, tObservableValue::f64}, {0x1369, tObservableValue::f64},
    {0x1375, tObservableValue::f64}, {0x1376, tObservableValue::f64},
    {0x1395, tObservableValue::f64}, {0x1396, tObservableValue::f64},
    {0x1402, tObservableValue::f64}, {0x1403, tObservableValue::f64},
    {0x1421, tObservableValue::f64}, {0x1422, tObservableValue::f64},
    {0x1428, tObservableValue::f64}, {0x1429, tObservableValue::f64},
    {0x1366, tObservableValue::i32}, {0x1393, tObservableValue::i32},
    {0x1419, tObservableValue::i32}, {0x22B7, tObservableValue::i32},
    {0x1370, tObservableValue::channelName}, {0x1373, tObservableValue::channelName},
    {0x1398, tObservableValue::channelName}, {0x1400, tObservableValue::channelName},
    {0x1424, tObservableValue::channelName}, {0x1426, tObservableValue::channelName},
    {0x3121, tObservableValue::channelName}, {0x3126, tObservableValue::channelName},
    {0x22B8, tObservableValue::text}, {0x301D, tObservableValue::text},
};
}
