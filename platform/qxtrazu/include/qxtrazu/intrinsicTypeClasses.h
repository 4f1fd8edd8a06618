// Class numbers of the report items for values of intrinsic type. The item template lives
// with the code that reports such values; the numbers are the status library's, so that a
// stream written anywhere names the same class.
#pragma once
#include <cstdint>

namespace nQXTRAZ100
{
constexpr uint32_t kWideStringReportableClass = 130;
constexpr uint32_t kI64ReportableClass = 131;
}
