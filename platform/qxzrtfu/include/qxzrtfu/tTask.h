// The framework's task. The library holds it only by pointer; the simulation keeps its name
// and its state, and knows every live task by its registry.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/vocabulary.h"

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

private:
    uint64_t id_;
    std::u16string name_;
    tState state_ = tState::created;
};
}
