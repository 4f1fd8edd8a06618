// The errors the simulation's attribute lookups report.
// Their codes and what each means stand in simulationValues.h, for hosts too.
#pragma once
#include "qxzrtfu/simulationValues.h"
#include <cstdint>

namespace nQXZRTFU
{
constexpr int32_t kErrorNameNotInTask = QXZRTFU_ERROR_NAME_NOT_IN_TASK;
constexpr int32_t kErrorNoReaderOrWriter = QXZRTFU_ERROR_NO_READER_OR_WRITER;
constexpr int32_t kErrorAttributeNotApplicable = QXZRTFU_ERROR_ATTRIBUTE_NOT_APPLICABLE;
constexpr int32_t kErrorValueOfAnotherType = QXZRTFU_ERROR_VALUE_OF_ANOTHER_TYPE;
}
