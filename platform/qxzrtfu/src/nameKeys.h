// The key a name is looked up by: the framework compares names after lowering them
// (tLocaleConsideringWideStringComparitor), so two names are the same when their keys are.
#pragma once
#include "qxzrtfu/tCaseForcer.h"

#include <string>

namespace nQXZRTFU
{
inline std::u16string lowered(std::u16string text)
{
    for (char16_t& unit : text)
        unit = nQXZRTS100::tLocaleConsideringWideStringCaseForcer::toLower(unit);
    return text;
}
}
