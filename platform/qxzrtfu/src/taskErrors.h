// The errors the simulation's task operations report, and the files they name.
// Their codes and what each means stand in simulationValues.h, for hosts too.
#pragma once
#include "qxzrtfu/simulationValues.h"
#include <cstdint>

namespace nQXZRTFU
{
constexpr int32_t kErrorTaskRunning = QXZRTFU_ERROR_TASK_RUNNING;
constexpr int32_t kErrorTaskNotRunning = QXZRTFU_ERROR_TASK_NOT_RUNNING;
constexpr int32_t kErrorInvalidAction = QXZRTFU_ERROR_INVALID_ACTION;
constexpr int32_t kErrorWaitTimedOut = QXZRTFU_ERROR_WAIT_TIMED_OUT;
constexpr int32_t kErrorNeverDone = QXZRTFU_ERROR_NEVER_DONE;
constexpr int32_t kErrorNoSampleClock = QXZRTFU_ERROR_NO_SAMPLE_CLOCK;
constexpr int32_t kErrorWrongTaskKind = QXZRTFU_ERROR_WRONG_TASK_KIND;
constexpr int32_t kErrorUnsupportedFormat = QXZRTFU_ERROR_UNSUPPORTED_FORMAT;
constexpr int32_t kErrorSavedTaskNotFound = QXZRTFU_ERROR_SAVED_TASK_NOT_FOUND;
constexpr int32_t kErrorSavedFileDamaged = QXZRTFU_ERROR_SAVED_FILE_DAMAGED;
constexpr int32_t kErrorAlreadySaved = QXZRTFU_ERROR_ALREADY_SAVED;
constexpr int32_t kErrorStorageFailed = QXZRTFU_ERROR_STORAGE_FAILED;
constexpr int32_t kErrorInvalidName = QXZRTFU_ERROR_INVALID_NAME;
constexpr int32_t kErrorLoggingNotConfigured = QXZRTFU_ERROR_LOGGING_NOT_CONFIGURED;
}
