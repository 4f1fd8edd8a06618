// The inside of the simulation, shared by its operations: the registry of live tasks, the call
// log, the scripted failures, and tOperation, the frame every operation runs in.
#pragma once
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <atomic>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace nQXZRTFU
{
using nQXZRTFUControl::tArgument;

constexpr const char* kComponent = "qxzrtfu";
// The simulation's own errors.
constexpr int32_t kErrorInvalidTask = QXZRTFU_ERROR_INVALID_TASK;
constexpr int32_t kErrorDuplicateTask = QXZRTFU_ERROR_DUPLICATE_TASK;
constexpr int32_t kErrorAllocationFailed = QXZRTFU_ERROR_ALLOCATION_FAILED;

// The arguments of a call as the log keeps them.
using tArguments = std::vector<tArgument>;

// Whether an operation must take the slow way in: the call log is on or a failure is
// scripted. With neither, an operation only looks at its status, so that a call that nobody
// watches takes no lock and builds no arguments.
extern std::atomic<bool> watchedOperations;  // kept under the simulation's lock
inline bool operationsWatched() { return watchedOperations.load(std::memory_order_relaxed); }
// Whether the call log is on, for what the simulation keeps only for the log.
extern std::atomic<bool> loggedCalls;  // kept under the simulation's lock
inline bool logsCalls() { return loggedCalls.load(std::memory_order_relaxed); }

// Every operation, in this order:
//
//     tOperation operation("MAPIAbort", status, {task});
//     if (!operation.proceeds()) return;
//     ... the work, reporting its own errors with operation.fail(...) ...
//
// The constructor logs the call when the call log is on. The operation proceeds only when the status holds no error
// and no failure is scripted before its work; a failure scripted after its work is set when
// the operation object goes out of scope. An operation on a hot path gives its arguments as
// a callable returning tArguments, which runs only while the log is on:
//
//     tOperation operation("iTaskReader::readSamples", status, [&] { return tArguments{...}; });
class tOperation
{
public:
    tOperation(const char* name, nQXTRAZ100::tStatus2& status,
               std::initializer_list<tArgument> arguments);
    tOperation(const char* name, nQXTRAZ100::tStatus2& status, tArguments arguments);
    template <class Arguments,
              class = std::enable_if_t<std::is_invocable_r_v<tArguments, Arguments&>>>
    tOperation(const char* name, nQXTRAZ100::tStatus2& status, Arguments&& arguments)
        : status_(status)
    {
        if (entersUnwatched()) return;
        using tMaker = std::remove_reference_t<Arguments>;
        enter(name, {&arguments, [](void* made) { return (*static_cast<tMaker*>(made))(); }});
    }
    ~tOperation()
    {
        if (afterWork_) failAfterWork();
    }
    tOperation(const tOperation&) = delete;
    tOperation& operator=(const tOperation&) = delete;

    bool proceeds() const { return proceeds_; }
    // Whether a failure is scripted for after the work: an operation that would take
    // ownership of something leaves it with the caller instead.
    bool failsAfterWork() const { return afterWork_.has_value(); }
    nQXTRAZ100::tStatus2& status() { return status_; }
    // Reports an error of the simulation itself, under the rule of precedence.
    void fail(int32_t code, const char* file, uint32_t line);

private:
    // Makes the call's arguments for the log, only when the log is on.
    struct tArgumentMaker
    {
        void* context;
        tArguments (*make)(void* context);
    };
    // With neither the log on nor a failure scripted, the status alone decides whether the
    // operation proceeds; false when the operation must take the slow way.
    bool entersUnwatched()
    {
        if (operationsWatched()) return false;
        proceeds_ = status_._code >= 0;
        return true;
    }
    // Logs the call, then decides whether the operation proceeds.
    void enter(const char* name, tArgumentMaker arguments);
    void failAfterWork();

    // A failure scripted for after the work, with the copy of its description it points to.
    struct tAfterWork
    {
        nQXZRTFUControl::tFailure failure;
        std::shared_ptr<nQXTRAZ100::iStatus2Description> description;
    };

    nQXTRAZ100::tStatus2& status_;
    bool proceeds_ = false;
    std::optional<tAfterWork> afterWork_;  // empty but for a scripted failure
};

// Sets `code` on `status` when the rule of precedence lets it in.
void setStatus(nQXTRAZ100::tStatus2& status, int32_t code, const char* component,
               const char* file, uint32_t line,
               const nQXTRAZ100::iStatus2Description* description);

// Sets `code` on `status` when the rule of precedence lets it in, with the framework's
// description of an attribute: its identifier as usage 43.
void setStatusNamingAttribute(nQXTRAZ100::tStatus2& status, int32_t code, const char* file,
                              uint32_t line, uint32_t attributeID);

// A framework string as the call log keeps it; with the log off nothing is copied, so that a
// call allocates nothing for a log that nobody reads.
template <class String>
tArgument stringArgument(const String& text)
{
    if (!logsCalls()) return tArgument(nullptr);
    return tArgument(std::u16string(text.data(), text.size()));
}

// A vector of framework strings as the call log keeps it; with the log off nothing is copied.
template <class Names>
tArgument namesArgument(const Names& names)
{
    if (!logsCalls()) return tArgument(nullptr);
    std::vector<std::u16string> plain;
    plain.reserve(names.size());
    for (const auto& name : names) plain.emplace_back(name.data(), name.size());
    return tArgument(std::move(plain));
}

// A pointer as the call log keeps it.
inline tArgument pointerArgument(const void* pointer)
{
    return pointer == nullptr ? tArgument(nullptr) : tArgument(pointer);
}

// The registry of live tasks.
// A new task under `name` with its default attributes, or null with `code` saying why: a live
// task has that name already (letter case aside), or a default could not be stored. The name
// of a scripted rename replaces `name`; an empty name gets one of the framework's own.
nQXVUNA100::tTask* createTask(std::u16string name, int32_t& code);
bool isLiveTask(const nQXVUNA100::tTask* task);
void destroyTask(nQXVUNA100::tTask* task);
// The live task of that name (letter case aside), or null.
nQXVUNA100::tTask* findTask(const std::u16string& name);

// Forgets what the task operations were scripted to do (taskSupport.cpp); part of reset.
void resetTaskOperations();
}
