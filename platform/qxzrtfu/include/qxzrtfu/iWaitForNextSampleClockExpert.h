// A task's wait for its next sample clock, made by the task on first use.
#pragma once
#include "qxzrtfu/api.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
class QXZRTFU_API iWaitForNextSampleClockExpert
{
public:
    // Returns at the task's next sample clock; *late becomes non-zero when that clock came
    // before the caller asked for it. `timeout` in seconds, -1 for no limit.
    virtual void wait(double timeout, uint32_t* late, nQXTRAZ100::tStatus2& status) = 0;
    virtual ~iWaitForNextSampleClockExpert() = default;
};
}
