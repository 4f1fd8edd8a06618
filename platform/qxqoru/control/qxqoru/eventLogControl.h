// Test control of the platform's logs: what was logged, in order. Used only by tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace nQXQORUControl
{
struct tLoggedEvent
{
    std::string package;
    std::string locationPrefix;
    int32_t level;
    std::string text;
    std::string message;  // the format filled with its arguments
};

struct tPackageEvent
{
    int32_t event;
    std::string moduleFile;
    std::string buildText;
    std::string mainName;
    int32_t (*main)(int32_t phase);
};

// Forgets everything logged so far.
void resetEventLogs();
std::vector<tLoggedEvent> loggedEvents();
std::vector<tPackageEvent> packageEvents();
// Every text tKQVersion::toString wrote, in order.
std::vector<std::string> versionTexts();
}
