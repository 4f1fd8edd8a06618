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
    std::mutex lock;
    std::vector<nQXQORUControl::tLoggedEvent> events;
    std::vector<nQXQORUControl::tPackageEvent> packageEvents;
    std::vector<std::string> versionTexts;
};

// Never destroyed: modules log their last package events from their ELF destructors, which
// run after the C++ static objects of every library are gone.
tLogs& logs()
{
    static tLogs* const instance = new tLogs;
    return *instance;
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
    tLogs& all = logs();
    std::lock_guard<std::mutex> guard(all.lock);
    all.events.push_back({orEmpty(package), orEmpty(locationPrefix), level, orEmpty(text), message});
}

void pkgModulePackageEventLog(int32_t event, const char* moduleFile, const char* buildText,
                              const char* mainName, int32_t (*main)(int32_t phase))
{
    tLogs& all = logs();
    std::lock_guard<std::mutex> guard(all.lock);
    all.packageEvents.push_back({event, orEmpty(moduleFile), orEmpty(buildText), orEmpty(mainName), main});
}

void tKQVersion::toString(char (&text)[kTextSize]) const
{
    static const char stages[] = {'d', 'a', 'b', 'f'};
    std::snprintf(text, kTextSize, "%u.%u.%u%c%u", _value >> 24, (_value >> 20) & 0xFu,
                  (_value >> 16) & 0xFu, stages[(_value >> 14) & 0x3u], _value & 0x3FFFu);
    tLogs& all = logs();
    std::lock_guard<std::mutex> guard(all.lock);
    all.versionTexts.push_back(text);
}

namespace nQXQORUControl
{
void resetEventLogs()
{
    tLogs& all = logs();
    std::lock_guard<std::mutex> guard(all.lock);
    all.events.clear();
    all.packageEvents.clear();
    all.versionTexts.clear();
}

std::vector<tLoggedEvent> loggedEvents()
{
    tLogs& all = logs();
    std::lock_guard<std::mutex> guard(all.lock);
    return all.events;
}

std::vector<tPackageEvent> packageEvents()
{
    tLogs& all = logs();
    std::lock_guard<std::mutex> guard(all.lock);
    return all.packageEvents;
}

std::vector<std::string> versionTexts()
{
    tLogs& all = logs();
    std::lock_guard<std::mutex> guard(all.lock);
    return all.versionTexts;
}
}
