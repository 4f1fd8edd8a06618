// Host-side scheduler actions for the timing-source tests: a C one (a table of two functions)
// and a C++ one (an object whose first two virtual functions are the same two), each
// recording the errors it is given and how often its alternate was asked for.
#pragma once
#include "qxzertaQOR.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace qxtiming
{
struct tRecorded
{
    std::mutex lock;
    std::vector<std::pair<int32_t, std::string>> errors;
    int alternatesAsked = 0;

    void add(int32_t code, const char* text)
    {
        std::lock_guard<std::mutex> guard(lock);
        errors.emplace_back(code, text);
    }
};

// The table first, as the header lays it out; `alternate` is what getAlternateAction gives.
struct CAction
{
    iSchedulerAction base{&kTable};
    iSchedulerAction* alternate = nullptr;
    tRecorded recorded;

    iSchedulerAction* object() { return &base; }

private:
    static void reportError(iSchedulerAction* self, int32_t code, const char* text)
    {
        reinterpret_cast<CAction*>(self)->recorded.add(code, text);
    }
    static iSchedulerAction* getAlternateAction(iSchedulerAction* self)
    {
        CAction* action = reinterpret_cast<CAction*>(self);
        ++action->recorded.alternatesAsked;
        return action->alternate;
    }
    static constexpr iSchedulerActionTable kTable{reportError, getAlternateAction};
};

class CxxAction
{
public:
    virtual void reportError(int32_t code, const char* text) { recorded.add(code, text); }
    virtual iSchedulerAction* getAlternateAction()
    {
        ++recorded.alternatesAsked;
        return alternate;
    }
    virtual ~CxxAction() = default;

    iSchedulerAction* object() { return reinterpret_cast<iSchedulerAction*>(this); }

    iSchedulerAction* alternate = nullptr;
    tRecorded recorded;
};
}
