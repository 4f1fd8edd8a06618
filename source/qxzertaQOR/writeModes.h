// The host's write mode selector and the framework's write kind (QXZERTAQOR_WRITE_MODE_KIND_n
// of qxzertaQOR.h gives n, nothing else is a write mode), and whether a vector write's data holds any
// sample.
#pragma once
#include "qxzertaQOR.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace qxzertaQOR
{
// The write kind, or -1 with -50003 (file writeFunctions.cpp, line 86, no error constant)
// unless the status already holds an error. A listed selector is mapped whatever the status
// holds.
int32_t convertWriteModeSelector(int32_t selector, nQXTRAZ100::tStatus2& status);

// True when the record holds an error (the adapter is not called), when the adapter holds no
// channel or when its channel 0 holds no element. Only for layouts 0 and 1, whose adapters
// keep getChannelCount and getChannelLength at positions 0 and 1 in both output kinds.
bool isWriteDataEmpty(DataAdapter* data, int32_t layout, qxerr_Status* status);
}
