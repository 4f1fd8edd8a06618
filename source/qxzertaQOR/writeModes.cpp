#include "writeModes.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"

namespace qxzertaQOR
{
namespace
{
// The prescribed place of a refused write mode, in the writes' own file.
constexpr const char* kWriteFunctionsFile = "writeFunctions.cpp";
constexpr uint32_t kUnknownWriteModeLine = 86;
constexpr int32_t kNoWriteKind = -1;
}

int32_t convertWriteModeSelector(int32_t selector, nQXTRAZ100::tStatus2& status)
{
    switch (selector)
    {
    case QXZERTAQOR_WRITE_MODE_KIND_1: return 1;
    case QXZERTAQOR_WRITE_MODE_KIND_3: return 3;
    case QXZERTAQOR_WRITE_MODE_KIND_2: return 2;
    default: break;
    }
    if (status.isNotFatal())
        qxerr::raise(status, qxerr::kUnknownWriteMode,
                     qxerr::placeAt(kWriteFunctionsFile, kUnknownWriteModeLine));
    return kNoWriteKind;
}

bool isWriteDataEmpty(DataAdapter* data, int32_t, qxerr_Status* status)
{
    if (status->code < 0) return true;
    const DataAdapterOutputNumericTable& table = *data->table.outputNumeric;
    // Channel 0 is asked for its length only once a channel is known to exist.
    if (table.getChannelCount(data, status) == 0) return true;
    return table.getChannelLength(data, 0, status) == 0;
}
}
