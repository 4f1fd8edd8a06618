// The frame of the timing and trigger operations: log the call, refuse it while the task
// runs, check the values, then set them.
#pragma once
#include "simulation.h"
#include "timingConfigurations.h"

#include "qxzrtfu/simulationErrors.h"

#include "qxzrtfu/tString.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tVector.h"

namespace nQXZRTFU
{
// Configures what the operation `operation` sets on `task` to `values`, its arguments after
// the task in their order.
void configureTask(const char* operation, nQXVUNA100::tTask* task, tValues values,
                   nQXTRAZ100::tStatus2& status);
// Runs a trigger's disable operation.
void disableTrigger(const char* operation, nQXVUNA100::tTask* task, tGroup trigger,
                    nQXTRAZ100::tStatus2& status);

// A value as the call log keeps it.
tArgument argumentOf(const tSettingValue& value);

// Setting values of the framework's own types.
std::u16string valueOf(const nQXZRTS100::tString& text);
std::vector<std::u16string> valueOf(const nQXZRTS100::tStringVector& names);
template <class T>
std::vector<T> valueOf(const nQXZRTS100::vector<T>& numbers)
{
    return std::vector<T>(numbers.begin(), numbers.end());
}

// False, with the operation failed, when the task's settings cannot run (verifyCode).
bool verifies(tOperation& operation, nQXVUNA100::tTask& task);
}
