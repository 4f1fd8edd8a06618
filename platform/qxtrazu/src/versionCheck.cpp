/*
 * Records version checks, the actions that follow them and trace lines in one log for the whole
 * process, guarded by a single lock. A check returns a settable result, whatever its arguments. A
 * trace line is built in the log by putPrefix, any number of putf calls and then endl, which moves
 * it to the finished lines. The control functions reset the log, set the result and hand out
 * copies of what was recorded.
 */
#include "qxtrazu/versionCheck.h"
#include "qxtrazu/versionCheckControl.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace
{
struct tCheckLog
{
    bool evalResult = true;
    std::vector<nQXTRAZUControl::tCheckCall> calls;
    std::vector<nQXTRAZUControl::tTraceLine> lines;
    nQXTRAZUControl::tTraceLine open{};
};

// Made on first use and released by this library's ELF destructor, so that checks made from
// the ELF destructors of modules above it still find it. The lock has a trivial destructor.
std::mutex logLock;
tCheckLog* sharedLog = nullptr;

// Call with logLock held.
tCheckLog& checkLog()
{
    if (sharedLog == nullptr) sharedLog = new tCheckLog;
    return *sharedLog;
}

__attribute__((destructor)) void releaseCheckLog()
{
    std::lock_guard<std::mutex> guard(logLock);
    delete sharedLog;
    // A later call then makes a new log instead of using the deleted one.
    sharedLog = nullptr;
}

// A std::string must not be built from a null pointer, so null is recorded as empty text.
std::string orEmpty(const char* text) { return text == nullptr ? std::string() : std::string(text); }

void record(const char* operation, const char* category, const char* component, uint32_t version,
            uint32_t line, const char* file, const char* condition)
{
    // The lock is not recursive, so record must be called without it.
    std::lock_guard<std::mutex> guard(logLock);
    tCheckLog& log = checkLog();
    log.calls.push_back({operation, orEmpty(category), orEmpty(component), version, line,
                         orEmpty(file), orEmpty(condition)});
}
}

namespace nQXTRAZ100
{
bool evalCheck(const char* category, const char* component, uint32_t version, uint32_t line,
               const char* file)
{
    record("evalCheck", category, component, version, line, file, nullptr);
    // Taken again only after record has let it go; holding it across that call would deadlock.
    std::lock_guard<std::mutex> guard(logLock);
    tCheckLog& log = checkLog();
    return log.evalResult;
}

void notificationAction(const char* category, const char* component, uint32_t version,
                        uint32_t line, const char* file, const char* condition)
{
    record("notificationAction", category, component, version, line, file, condition);
}

void continuationAction(const char* category, const char* component, uint32_t version,
                        uint32_t line, const char* file)
{
    record("continuationAction", category, component, version, line, file, nullptr);
}

tTrace* tTrace::getInstance(const void* /*selector*/)
{
    static tTrace instance;  // holds nothing: the open line lives in the check log
    return &instance;
}

tTrace& tTrace::putPrefix(const char* component, uint32_t version, uint32_t line, const char* file,
                          uint32_t traceNumber, uint32_t traceType)
{
    std::lock_guard<std::mutex> guard(logLock);
    tCheckLog& log = checkLog();
    // Replaces the whole open line, so text not yet finished by endl is dropped.
    log.open = {orEmpty(component), version, line, orEmpty(file), traceNumber, traceType, {}};
    return *this;
}

tTrace& tTrace::putf(const char* format, ...)
{
    if (format == nullptr) return *this;
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    // The first vsnprintf uses up its argument list, so measuring works on a copy. For "%d" with
    // 42 the length is 2; the string grows to 3 to take the terminator and is then cut back to 2.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string piece;
    if (length > 0)
    {
        piece.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(&piece[0], piece.size(), format, arguments);
        piece.resize(static_cast<size_t>(length));
    }
    va_end(arguments);
    // The formatting is done by now, so the lock covers only the append.
    std::lock_guard<std::mutex> guard(logLock);
    tCheckLog& log = checkLog();
    log.open.text += piece;
    return *this;
}

tTrace& tTrace::endl()
{
    std::lock_guard<std::mutex> guard(logLock);
    tCheckLog& log = checkLog();
    // Only here does the line become visible to traceLines; the open line is then emptied for the
    // next prefix.
    log.lines.push_back(log.open);
    log.open = {};
    return *this;
}
}

namespace nQXTRAZUControl
{
void resetVersionCheck()
{
    std::lock_guard<std::mutex> guard(logLock);
    tCheckLog& log = checkLog();
    log.evalResult = true;
    log.calls.clear();
    log.lines.clear();
    log.open = {};
}

void setEvalCheckResult(bool result)
{
    std::lock_guard<std::mutex> guard(logLock);
    tCheckLog& log = checkLog();
    log.evalResult = result;
}

std::vector<tCheckCall> checkCalls()
{
    std::lock_guard<std::mutex> guard(logLock);
    tCheckLog& log = checkLog();
    // The copy is made while the lock is held, so the caller can read it while other threads go on
    // recording.
    return log.calls;
}

std::vector<tTraceLine> traceLines()
{
    std::lock_guard<std::mutex> guard(logLock);
    tCheckLog& log = checkLog();
    return log.lines;
}
}
