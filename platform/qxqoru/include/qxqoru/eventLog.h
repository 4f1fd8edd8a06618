// The platform's event logs: free-form events of a package, and the package events a module
// logs as it starts and stops.
#pragma once
#include <cstdint>

// Logs one event: `text` as it stands, then `format` filled with the arguments.
void _qorLogEvent(const char* package, const char* locationPrefix, int32_t level, const char* text,
                  const char* format, ...) __attribute__((format(printf, 5, 6)));

// Logs a module's package event (0 and 2 as it starts, 3 and 1 as it stops).
void pkgModulePackageEventLog(int32_t event, const char* moduleFile, const char* buildText,
                              const char* mainName, int32_t (*main)(int32_t phase));
