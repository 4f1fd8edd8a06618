// What the library asks of the framework task's reader and writer itself: whether the task has
// one (-200092 at the prescribed places when not, for every read and write attribute query and
// for the data path), and the sums of their per-kind channel counts.
#pragma once
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXVUNA100
{
// True when the status holds no error and the task has a reader (writer); else false, with
// -200092 (file tTask.cpp, line 32 for the reader, 46 for the writer, no description) unless
// the status already held an error.
bool requireReader(tTask& task, nQXTRAZ100::tStatus2& status);
bool requireWriter(tTask& task, nQXTRAZ100::tStatus2& status);

// The data path's reader check: the task's reader in one lookup when the status holds no
// error, else null, with -200092 at the reader check's line when the task has none.
iTaskReader* findReader(tTask& task, nQXTRAZ100::tStatus2& status);

// The reader's channel counts of kinds 1 to 4 (the writer's, of kinds 1 to 3) added up, with
// unsigned wrap-around. -200092 at a line of each sum's own without a reader (writer); a
// query that fails ends the sum with what it held so far, and an error on entry gives 0.
void sumReaderCounts(tTask& task, uint32_t& result, nQXTRAZ100::tStatus2& status);
void sumWriterCounts(tTask& task, uint32_t& result, nQXTRAZ100::tStatus2& status);
}
