// Test control of the status library's check and trace services: what they were called with,
// in order, and what evalCheck answers. Used only by tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace nQXTRAZUControl
{
struct tCheckCall
{
    std::string operation;  // "evalCheck", "notificationAction" or "continuationAction"
    std::string category;
    std::string component;
    uint32_t version;
    uint32_t line;
    std::string file;
    std::string condition;  // notificationAction only
};

struct tTraceLine
{
    std::string component;
    uint32_t version;
    uint32_t line;
    std::string file;
    uint32_t traceNumber;
    uint32_t traceType;
    std::string text;  // every putf piece of the line
};

// Forgets every call and trace line; evalCheck answers true again.
void resetVersionCheck();
void setEvalCheckResult(bool result);
std::vector<tCheckCall> checkCalls();
// Lines finished with endl.
std::vector<tTraceLine> traceLines();
}
