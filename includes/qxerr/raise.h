// The one way the library raises an error: a code from the catalogue and the place of the
// raising statement. QX_HERE builds that place where it is written, from the file's own kFile,
// so every raise statement reports its own line; a place with a prescribed line is built from
// that line's named constant instead.
#pragma once
#include "qxerr/errorCodes.h"
#include "qxerr/statusRecord.h"
#include "qxerr/tools/trazStatus_errStatus.h"

#define QX_HERE (::qxerr::tStatusLocation{kFile, __LINE__, ::qxerr::kComponent})

namespace qxerr
{
// A place of this library's component in `file` at a fixed `line`.
constexpr tStatusLocation placeAt(const char* file, uint32_t line)
{
    return tStatusLocation{file, line, kComponent};
}

// Into a host record, under the rule of precedence, with the code's constant text if it has one.
inline void raise(qxerr_Status* status, const tErrorCode& error, const tStatusLocation& place)
{
    if (error.constant != nullptr)
        setStatusWithConstant(status, error.code, error.constant, place.file, place.line,
                              place.component);
    else
        setStatusWithLocation(status, error.code, &place);
}

// Into a legacy record, which has no room for a constant text.
inline void raise(tLegacyStatus* status, const tErrorCode& error, const tStatusLocation& place)
{
    setLegacyStatus(status, error.code, place.component, place.file, place.line);
}
}
