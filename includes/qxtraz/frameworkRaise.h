// How the library records an error on a framework status: under the rule of precedence,
// with its component, the raising file and line; a bare code when the status object cannot
// take a location, and for failed object-model casts.
#pragma once
#include "qxerr/raise.h"
#include "qxtrazu/iStatus2Description.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace qxerr
{
// Sets the code with the place and a copy of `description` (null for none), when the code
// takes precedence; a status that cannot take them still takes the code.
inline void raise(nQXTRAZ100::tStatus2& status, const tErrorCode& error,
                  const tStatusLocation& place,
                  const nQXTRAZ100::iStatus2Description* description = nullptr)
{
    if (!takesPrecedence(status._code, error.code)) return;
    if (status._allocateImplementationObject(error.code, place.component, place.file, place.line,
                                             description) == 0)
        status.setCodeOnly(error.code);
}

// A bare code: nothing of what the status held before stays attached to it.
inline void raiseBare(nQXTRAZ100::tStatus2& status, const tErrorCode& error)
{
    if (takesPrecedence(status._code, error.code)) status.setCodeOnly(error.code);
}
}
