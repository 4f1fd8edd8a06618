// The host's read mode selector and the framework's read kind: QXZERTAQOR_READ_MODE_KIND_n
// (qxzertaQOR.h) gives n, nothing else is a read mode. Each raises -50003 (no error constant) at the
// place its caller gives, so that each read reports its own line.
#pragma once
#include "qxerr/raise.h"
#include "qxzrtfu/dataTransfer/taskReader.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace qxzertaQOR
{
// The read kind, or -1 with -50003 at `place` unless the status already holds an error. A
// listed selector is mapped whatever the status holds.
int32_t convertReadModeSelector(uint32_t selector, nQXTRAZ100::tStatus2& status,
                                const qxerr::tStatusLocation& place);

// The reader's channel count for the selector's read kind; 0 at once on an error status, and
// 0 with -50003 at `place` for an unlisted selector.
uint32_t getChannelCountForReadMode(uint32_t selector, nQXVUNA100::iTaskReader& reader,
                                    nQXTRAZ100::tStatus2& status,
                                    const qxerr::tStatusLocation& place);
}
