// What a task does with channels it already has: rolling back what failed creations left and
// setting thermocouples' cold-junction parameters. Both take the framework status last, do
// nothing when it already holds an error and are refused while the task runs.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
// A creation that reports an error after making its channels leaves them in the task, marked
// as from a failed creation. This removes them: all of them for an empty `channels`, else
// those of the names it lists ("a, b" or "name0:3"), each of which must be a channel of the
// task. Channels of creations that succeeded stay; with nothing to undo it does nothing.
QXZRTFU_API void MAPIRollbackFailedChannelCreations(tTask* task,
                                                    const nQXZRTS100::tString& channels,
                                                    nQXTRAZ100::tStatus2& status);

// Gives each named channel, which must be a thermocouple channel of the task, `cjcSource` and
// `cjcChannel` as its cold-junction source and channel; the channel is empty or a physical
// channel of a known device. A refusal changes no channel; an empty list changes none.
QXZRTFU_API void MAPISetCJCParameters(tTask* task, const nQXZRTS100::tStringList& channels,
                                      int32_t cjcSource, const nQXZRTS100::tString& cjcChannel,
                                      nQXTRAZ100::tStatus2& status);
}
