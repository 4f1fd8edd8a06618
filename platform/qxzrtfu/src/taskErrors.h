// The errors the simulation's task operations report, and the files they name.
#pragma once
#include <cstdint>

namespace nQXZRTFU
{
constexpr int32_t kErrorTaskRunning = -209001;        // not allowed while the task runs
constexpr int32_t kErrorTaskNotRunning = -209002;     // needs a running task
constexpr int32_t kErrorInvalidAction = -209003;      // unknown control or watchdog action
constexpr int32_t kErrorWaitTimedOut = -209004;       // the timeout passed first
constexpr int32_t kErrorNeverDone = -209005;          // waiting without limit for a task
                                                      // that never finishes by itself
constexpr int32_t kErrorNoSampleClock = -209006;      // the task has no sample clock
constexpr int32_t kErrorWrongTaskKind = -209007;      // e.g. a watchdog action on another task
constexpr int32_t kErrorUnsupportedFormat = -209008;  // a file format the simulation lacks
constexpr int32_t kErrorSavedTaskNotFound = -209009;
constexpr int32_t kErrorSavedFileDamaged = -209010;   // a saved file that does not parse
constexpr int32_t kErrorAlreadySaved = -209011;       // saving over a file without overwrite
constexpr int32_t kErrorStorageFailed = -209012;      // the storage folder refused a file
constexpr int32_t kErrorInvalidName = -209013;        // empty, or too long for a file name
constexpr int32_t kErrorLoggingNotConfigured = -209014;
}
