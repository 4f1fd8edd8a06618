#include "readModes.h"

#include "qxzertaQOR.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"

namespace qxzertaQOR
{
namespace
{
constexpr int32_t kNoReadKind = -1;

int32_t readKindOf(uint32_t selector)
{
    switch (selector)
    {
    case QXZERTAQOR_READ_MODE_KIND_1: return 1;
    case QXZERTAQOR_READ_MODE_KIND_3: return 3;
    case QXZERTAQOR_READ_MODE_KIND_2: return 2;
    default: return kNoReadKind;
    }
}
}

int32_t convertReadModeSelector(uint32_t selector, nQXTRAZ100::tStatus2& status,
                                const qxerr::tStatusLocation& place)
{
    const int32_t kind = readKindOf(selector);
    // An earlier error is kept instead of being raised over; the caller still gets -1.
    if (kind == kNoReadKind && status.isNotFatal()) qxerr::raise(status, qxerr::kUnknownReadMode, place);
    return kind;
}

uint32_t getChannelCountForReadMode(uint32_t selector, nQXVUNA100::iTaskReader& reader,
                                    nQXTRAZ100::tStatus2& status,
                                    const qxerr::tStatusLocation& place)
{
    if (status.isFatal()) return 0;
    const int32_t kind = readKindOf(selector);
    if (kind == kNoReadKind)
    {
        // The early return above has already ruled out an earlier error.
        qxerr::raise(status, qxerr::kUnknownReadMode, place);
        return 0;
    }
    return reader.getChannelCount(kind, status);
}
}
