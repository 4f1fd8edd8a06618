// How the library records an error on a framework status: under the rule of precedence,
// with its component, the raising file and line; a bare code when the status object cannot
// take a location, and for failed object-model casts.
#pragma once
#include "qxerr/statusRecord.h"
#include "qxtrazu/iStatus2Description.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace qxtraz
{
constexpr const char* kComponent = qxerr::kComponent;
constexpr int32_t kErrorAllocationFailed = -50352;
constexpr int32_t kErrorInterfaceNotSupported = -89000;

// Sets `code` with the location and a copy of `description` (null for none), when the code
// takes precedence; a status that cannot take them still takes the code.
inline void raiseFrameworkError(nQXTRAZ100::tStatus2& status, int32_t code, const char* file,
                                uint32_t line,
                                const nQXTRAZ100::iStatus2Description* description = nullptr)
{
    if (!qxerr::takesPrecedence(status._code, code)) return;
    if (status._allocateImplementationObject(code, kComponent, file, line, description) == 0)
        status.setCodeOnly(code);
}

// A bare code: nothing of what the status held before stays attached to it.
inline void raiseBareFrameworkError(nQXTRAZ100::tStatus2& status, int32_t code)
{
    if (qxerr::takesPrecedence(status._code, code)) status.setCodeOnly(code);
}
}
