// Gives a task the attributes of the default tables (defaultAttributes.h) and keeps its
// channel and device owners, reader and writer in step with its channels.
#pragma once
#include "qxzrtfu/tTask.h"

#include <cstddef>
#include <vector>

namespace nQXZRTFU
{
// The strategies the default attributes of one task borrow; the task owns them.
struct tDefaultStrategies;

// Gives a new task its timing object, auto-start attribute and task values, and keeps its
// timing and trigger settings in the timing object's records from now on. False when a record
// could not be stored: such a task is not to be kept.
bool installDefaultAttributes(nQXVUNA100::tTask& task);

// Gives each new channel of the task (those from position `firstNew` on; every earlier one
// was followed when it was added) its attribute owner (sharing the channel's setting records,
// with the channel's subject defaults), each device a channel is on an owner of its own, and
// the task a reader once it has an input channel and a writer once it has an output channel
// (never replacing one it has). Called with the task's run lock held. False when a record
// could not be stored: the task's owners are then as they were before the call, and the new
// channels are not to be kept.
bool followChannels(nQXVUNA100::tTask& task, std::size_t firstNew);

// Takes from the task the owners of the channels `removed`, which were just taken out of its
// channel list: each one's owner and attribute transaction, and the owner of each device they
// were on that none of the remaining channels is on, and the reader and writer once no channel
// is left. A name made again then gets an owner of its own channel. Called with the task's run
// lock held.
void unfollowChannels(nQXVUNA100::tTask& task, const std::vector<tChannel>& removed);
}
