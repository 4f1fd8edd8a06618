#include "qxtrazu/versionCheck.h"
#include "qxtrazu/versionCheckControl.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace
{
struct tCheckLog
{
    std::mutex lock;
    bool evalResult = true;
    std::vector<nQXTRAZUControl::tCheckCall> calls;
    std::vector<nQXTRAZUControl::tTraceLine> lines;
    nQXTRAZUControl::tTraceLine open{};
};

// Never destroyed, so that checks from ELF destructors still find it.
tCheckLog& checkLog()
{
    static tCheckLog* const instance = new tCheckLog;
    return *instance;
}

std::string orEmpty(const char* text) { return text == nullptr ? std::string() : std::string(text); }

void record(const char* operation, const char* category, const char* component, uint32_t version,
            uint32_t line, const char* file, const char* condition)
{
    tCheckLog& log = checkLog();
    std::lock_guard<std::mutex> guard(log.lock);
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
    tCheckLog& log = checkLog();
    std::lock_guard<std::mutex> guard(log.lock);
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
    static tTrace* const instance = new tTrace;
    return instance;
}

tTrace& tTrace::putPrefix(const char* component, uint32_t version, uint32_t line, const char* file,
                          uint32_t traceNumber, uint32_t traceType)
{
    tCheckLog& log = checkLog();
    std::lock_guard<std::mutex> guard(log.lock);
    log.open = {orEmpty(component), version, line, orEmpty(file), traceNumber, traceType, {}};
    return *this;
}

tTrace& tTrace::putf(const char* format, ...)
{
    if (format == nullptr) return *this;
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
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
    tCheckLog& log = checkLog();
    std::lock_guard<std::mutex> guard(log.lock);
    log.open.text += piece;
    return *this;
}

tTrace& tTrace::endl()
{
    tCheckLog& log = checkLog();
    std::lock_guard<std::mutex> guard(log.lock);
    log.lines.push_back(log.open);
    log.open = {};
    return *this;
}
}

namespace nQXTRAZUControl
{
void resetVersionCheck()
{
    tCheckLog& log = checkLog();
    std::lock_guard<std::mutex> guard(log.lock);
    log.evalResult = true;
    log.calls.clear();
    log.lines.clear();
    log.open = {};
}

void setEvalCheckResult(bool result)
{
    tCheckLog& log = checkLog();
    std::lock_guard<std::mutex> guard(log.lock);
    log.evalResult = result;
}

std::vector<tCheckCall> checkCalls()
{
    tCheckLog& log = checkLog();
    std::lock_guard<std::mutex> guard(log.lock);
    return log.calls;
}

std::vector<tTraceLine> traceLines()
{
    tCheckLog& log = checkLog();
    std::lock_guard<std::mutex> guard(log.lock);
    return log.lines;
}
}
