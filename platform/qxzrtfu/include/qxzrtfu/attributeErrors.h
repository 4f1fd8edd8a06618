// The errors the simulation's attribute lookups report.
#pragma once
#include <cstdint>

namespace nQXZRTFU
{
constexpr int32_t kErrorNameNotInTask = -200030;        // a name that selects no owner
constexpr int32_t kErrorNoReaderOrWriter = -200092;     // the task has no reader (writer)
constexpr int32_t kErrorAttributeNotApplicable = -200452;  // no selected owner has it
constexpr int32_t kErrorValueOfAnotherType = -89000;  // a task value asked for as another type
}
