/*
 * Argument steps shared by the exports, each reporting its own failure into the status record.
 * Mind the opposite senses: true from isNullArgument means stop, while from the other two false
 * does.
 */
#include "qxzertaQOR/exportBoundary.h"

#include "qxerr/raise.h"
#include "qxerr/tools/trazStatus_errStatus.h"
#include "qxtorvik/ulm/nString.h"

#include <cstring>

namespace qxzertaQOR
{
namespace
{
constexpr std::size_t kTemporaryCapacity = 8;
}

bool isNullArgument(const void* pointer, qxerr_Status* status, const char* file, uint32_t line)
{
    if (pointer != nullptr) return false;
    qxerr::raise(status, qxerr::kInvalidParameter, qxerr::placeAt(file, line));
    return true;
}

bool makeTemporaryString(tString& text, qxerr_Status* status, const char* file, uint32_t line)
{
    if (text.reserve(kTemporaryCapacity)) return true;
    qxerr::raise(status, qxerr::kAllocationFailed, qxerr::placeAt(file, line));
    return false;
}

bool convertArgument(const char* utf8, tString& out, qxerr_Status* status)
{
    // A conversion error stays in this local status until the scope ends, so the record is tested
    // only afterwards. The text must not be null, as strlen reads it.
    qxerr::tLegacyStatus legacy = qxerr::freshLegacyStatus();
    qxerr::beginLocalStatusScope(status, &legacy);
    nQXTORVIK::utf8ToWide(utf8, std::strlen(utf8), out, &legacy);
    qxerr::endLocalStatusScope(&legacy, status);
    return !holdsError(status);
}
}
