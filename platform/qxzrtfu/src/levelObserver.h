// The simulation's own observer of trigger levels: a level no channel of the task can reach
// (outside the actual range, 0x17DE to 0x17DD, of a channel that has one) is refused, and
// the library then puts the level back.
#pragma once
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/attributes/tAttributeBase.h"
#include "qxzrtfu/tTask.h"

namespace nQXZRTFU
{
// A trigger level outside a channel's range.
constexpr int32_t kErrorLevelOutsideChannelRange = QXZRTFU_ERROR_LEVEL_OUTSIDE_CHANNEL_RANGE;

class tLevelObserver final : public nQXZEB200::iAttributeObserver
{
public:
    explicit tLevelObserver(nQXVUNA100::tTask& task) : task_(task) {}
    void attributeChanged(const nQXZEB200::tAttributeBase& before, nQXZEB200::tAttributeBase& after,
                          nQXTRAZ100::tStatus2& status) override;

private:
    nQXVUNA100::tTask& task_;  // the observer lives in the task's attribute owners
};
}
