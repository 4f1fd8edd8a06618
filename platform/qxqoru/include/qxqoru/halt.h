// The platform's last resort: a condition the caller cannot report (a string or container
// asked for more than it can ever hold) stops the process with a short text.
#pragma once

// Writes "kqHalt: <text>" to standard error and aborts; never returns.
[[noreturn]] void kqHalt(const char* text);
