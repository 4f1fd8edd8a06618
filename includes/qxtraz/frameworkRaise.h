// How the library records an error on a framework status: under the rule of precedence,
// with its component, the raising file and line; a bare code when the status object cannot
// take a location, and for failed object-model casts.
#pragma once
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace qxtraz
{
constexpr const char* kComponent = "qxzertaQOR";
constexpr int32_t kErrorAllocationFailed = -50352;
constexpr int32_t kErrorInterfaceNotSupported = -89000;

inline bool frameworkCodeTakesPrecedence(int32_t oldCode, int32_t newCode)
{
    return (oldCode == 0 && newCode != 0) || (oldCode > 0 && newCode < 0);
}

inline void raiseFrameworkError(nQXTRAZ100::tStatus2& status, int32_t code, const char* file,
                                uint32_t line)
{
    if (!frameworkCodeTakesPrecedence(status._code, code)) return;
    if (status._allocateImplementationObject(code, kComponent, file, line, nullptr) == 0)
        status.setCodeOnly(code);
}

// A bare code: nothing of what the status held before stays attached to it.
inline void raiseBareFrameworkError(nQXTRAZ100::tStatus2& status, int32_t code)
{
    if (frameworkCodeTakesPrecedence(status._code, code)) status.setCodeOnly(code);
}
}
