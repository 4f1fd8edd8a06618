#include "qxqoru/eventLog.h"
#include "qxqoru/eventLogControl.h"
#include "qxqoru/version.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace
{
struct tLogs
{
    std::vector<nQXQORUControl::tLoggedEvent> events;
    std::vector<nQXQORUControl::tPackageEvent> packageEvents;
    std::vector<std::string> versionTexts;
};

// Modules log their last package events from their ELF destructors, which run after the C++
// static objects of every library are gone; so the logs are made on first use and released
// only by this library's own ELF destructor, which runs after those of the modules above it.
// The lock has a trivial destructor and lives on.
std::mutex logLock;
tLogs* sharedLogs = nullptr;

// Call with logLock held.
tLogs& logs()
{
    if (sharedLogs == nullptr) sharedLogs = new tLogs;
    return *sharedLogs;
}

__attribute__((destructor)) void releaseLogs()
{
    std::lock_guard<std::mutex> guard(logLock);
    delete sharedLogs;
    sharedLogs = nullptr;
}

std::string orEmpty(const char* text) { return text == nullptr ? std::string() : std::string(text); }
}

void _qorLogEvent(const char* package, const char* locationPrefix, int32_t level, const char* text,
                  const char* format, ...)
{
    std::string message;
    if (format != nullptr)
    {
        va_list arguments;
        va_start(arguments, format);
        va_list measuring;
        va_copy(measuring, arguments);
        const int length = std::vsnprintf(nullptr, 0, format, measuring);
        va_end(measuring);
        if (length > 0)
        {
            message.resize(static_cast<size_t>(length) + 1);
            std::vsnprintf(&message[0], message.size(), format, arguments);
            message.resize(static_cast<size_t>(length));
        }
        va_end(arguments);
    }
    std::lock_guard<std::mutex> guard(logLock);
    tLogs& all = logs();
    all.events.push_back({orEmpty(package), orEmpty(locationPrefix), level, orEmpty(text), message});
}

void pkgModulePackageEventLog(int32_t event, const char* moduleFile, const char* buildText,
                              const char* mainName, int32_t (*main)(int32_t phase))
{
    std::lock_guard<std::mutex> guard(logLock);
    tLogs& all = logs();
    all.packageEvents.push_back({event, orEmpty(moduleFile), orEmpty(buildText), orEmpty(mainName), main});
}

void tKQVersion::toString(char (&text)[kTextSize]) const
{
    static const char stages[] = {'d', 'a', 'b', 'f'};
    std::snprintf(text, kTextSize, "%u.%u.%u%c%u", _value >> 24, (_value >> 20) & 0xFu,
                  (_value >> 16) & 0xFu, stages[(_value >> 14) & 0x3u], _value & 0x3FFFu);
    std::lock_guard<std::mutex> guard(logLock);
    tLogs& all = logs();
    all.versionTexts.push_back(text);
}

namespace nQXQORUControl
{
void resetEventLogs()
{
    std::lock_guard<std::mutex> guard(logLock);
    tLogs& all = logs();
    all.events.clear();
    all.packageEvents.clear();
    all.versionTexts.clear();
}

std::vector<tLoggedEvent> loggedEvents()
{
    std::lock_guard<std::mutex> guard(logLock);
    tLogs& all = logs();
    return all.events;
}

std::vector<tPackageEvent> packageEvents()
{
    std::lock_guard<std::mutex> guard(logLock);
    tLogs& all = logs();
    return all.packageEvents;
}

std::vector<std::string> versionTexts()
{
    std::lock_guard<std::mutex> guard(logLock);
    tLogs& all = logs();
    return all.versionTexts;
}
}
