// The sets and resets of the two read attributes whose values the framework task also keeps as
// copies (4645, the waveform attribute mode the waveform reads use, and 4629): each writes the
// copy too, which the gets of those attributes answer without asking the framework.
//
// Nothing happens while the status holds an error. The attribute is the reader's, of the class
// its copy has (an I32 attribute for 4645, a U32 one for 4629): none, or one of another class,
// is the bare -89000 and changes nothing.
//
// A set leaves a value equal to the one the user set (state 1) alone while nothing needs
// committing; otherwise it stores the value and has it committed, puts state, flag, desired and
// actual value back when the commit fails, and marks the task's attributes not verified when
// the value changed (without a committal strategy) or the commit says so. A reset brings back
// the default in state 0, commits it, and marks the task unless the commit says nothing
// changed (so always, without a committal strategy). The copy takes the value as requested,
// not as coerced, and only when the status ends without an error.
#pragma once
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
// Takes only 10287, 10140 and 10141; any other value is -200077 with a description naming the
// attribute, the value and those three, and changes nothing.
void setReadAttribute4645(tTask& task, int32_t value, nQXTRAZ100::tStatus2& status);
void setCachedReadAttributeU32(tTask& task, uint32_t value, nQXTRAZ100::tStatus2& status);
void resetCachedReadAttributeI32(tTask& task, nQXTRAZ100::tStatus2& status);
void resetCachedReadAttributeU32(tTask& task, nQXTRAZ100::tStatus2& status);
}
