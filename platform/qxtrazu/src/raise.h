// How the status library records its own errors on a status: under the rule of precedence,
// with the library's component, the raising file and line; a bare code when even the
// implementation cannot be made.
#pragma once
#include "qxtrazu/tStatus2.h"

namespace nQXTRAZ100
{
inline bool codeTakesPrecedence(int32_t oldCode, int32_t newCode)
{
    return (oldCode == 0 && newCode != 0) || (oldCode > 0 && newCode < 0);
}

inline void raiseOnStatus(tStatus2& status, int32_t code, const char* file, uint32_t line)
{
    if (!codeTakesPrecedence(status._code, code)) return;
    if (status._allocateImplementationObject(code, kStatusLibraryComponent, file, line, nullptr) == 0)
        status.setCodeOnly(code);
}
}
