// Test control of the simulated acquisition framework: reset, the call log, scripted failures,
// a rename of the next created task and live-object counts. Used only by tests and benchmarks.
#pragma once
#include "qxzrtfu/api.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace nQXTRAZ100
{
class iStatus2Description;
}

namespace nQXZRTFUControl
{
// One argument as the call log keeps it. Signed values (and enumerations) are int64_t,
// unsigned ones uint64_t, strings their 16-bit units, pointers their address (null: nullptr),
// absolute times their 16 bytes.
using tArgument = std::variant<std::nullptr_t, int64_t, uint64_t, double, std::u16string,
                               std::vector<std::u16string>, std::vector<double>,
                               std::vector<int32_t>, std::array<uint8_t, 16>, const void*>;

struct tCall
{
    std::string operation;
    std::vector<tArgument> arguments;  // in the operation's order, the status left out
    int32_t incomingCode;              // the status code the operation was given
};

enum class tWhen
{
    beforeWork,  // the operation sets the status and does nothing else
    afterWork,   // the operation does its work, then sets the status
};

// A failure an operation is made to report.
struct tFailure
{
    int32_t code = -200000;
    tWhen when = tWhen::beforeWork;
    const char* component = "qxzrtfu";  // null: none
    const char* file = "simulation.cpp";
    uint32_t line = 1;
    // Attached to the status (a copy is kept); null for none.
    const nQXTRAZ100::iStatus2Description* description = nullptr;
};

// Forgets every script and the call log, destroys every live task (no calls are logged) and
// turns the call log off.
QXZRTFU_API void reset();

// The call log is off by default, so that a host program or a benchmark pays no allocation
// per framework call; a test that reads the log or the counts turns it on after its reset.
// Scripted failures count calls whether or not the log is on.
QXZRTFU_API void setCallLogging(bool on);
QXZRTFU_API bool callLogging();

// The n-th call of `operation` from now (1 is the next) reports `failure`. Calls given a status
// that already holds an error do nothing and are not counted. Several scripts may wait at once.
QXZRTFU_API void failCall(const char* operation, const tFailure& failure, uint64_t n = 1);

// The next created task gets this name instead of the one asked for, and the in/out name of
// its creation operation says so.
QXZRTFU_API void renameNextTask(const std::u16string& name);

// Every call logged since the last reset, in order.
QXZRTFU_API std::vector<tCall> callLog();
// Calls of `operation` logged since the last reset: it counts the log, so it needs the log on
// (with the log off it stays 0).
QXZRTFU_API uint64_t callCount(const char* operation);
// Clears the call log only.
QXZRTFU_API void clearCallLog();

// Framework tasks created and not yet destroyed.
QXZRTFU_API int64_t liveTasks();
// The names of the live tasks, in the order of their creation.
QXZRTFU_API std::vector<std::u16string> liveTaskNames();
}
