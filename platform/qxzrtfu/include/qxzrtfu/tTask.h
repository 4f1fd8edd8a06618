// The framework's task. The library holds it only by pointer; the simulation keeps its name
// and its state, and knows every live task by its registry.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tTaskRun.h"
#include "qxzrtfu/vocabulary.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>
#include <string>

namespace nQXVUNA100
{
class QXZRTFU_API tTask
{
public:
    enum class tState
    {
        created,
        verified,
        reserved,
        committed,
        running,
        done,
    };

    tTask(uint64_t id, std::u16string name) : id_(id), name_(std::move(name)) {}
    tTask(const tTask&) = delete;
    tTask& operator=(const tTask&) = delete;

    uint64_t id() const { return id_; }
    const std::u16string& name() const { return name_; }
    tState state() const { return state_; }
    void setState(tState state) { state_ = state; }

    // Kind, timing, logging and clock, kept by the task operations.
    tTaskRun& run() { return run_; }
    // The wait for the next sample clock: null until the first initialisation succeeds.
    iWaitForNextSampleClockExpert* getWaitForNextSampleClockExpert() const
    {
        return run_.sampleClockWait.get();
    }
    void initializeWaitForNextSampleClockExperttInterface(nQXTRAZ100::tStatus2& status);

private:
    uint64_t id_;
    std::u16string name_;
    tState state_ = tState::created;
    tTaskRun run_;
};
}
