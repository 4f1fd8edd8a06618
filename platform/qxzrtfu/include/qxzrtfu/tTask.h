// The framework's task. The library holds it only by pointer; the simulation keeps its name
// and its state, and knows every live task by its registry.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/dataTransfer/taskCaches.h"
#include "qxzrtfu/dataTransfer/taskReader.h"
#include "qxzrtfu/tTaskRun.h"
#include "qxzrtfu/vocabulary.h"
#include "qxkelu/tClass.h"
#include "qxkelu/tObject.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>
#include <memory>
#include <string>

namespace nQXZRTFU
{
struct tTimedLoopSide;  // the task's observer manager and state object (timedLoopSide.h)
struct tTaskTransfers;  // the task's reader, writer and device engine (dataTransfer/)
struct tTaskTransfersDeleter
{
    QXZRTFU_API void operator()(tTaskTransfers* transfers) const;
};
}

namespace nQXVUNA100
{
class tTaskStateObject;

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

    tTask(uint64_t id, std::u16string name);
    // Deletes the observers its observer manager still holds.
    virtual ~tTask();
    // The task's object of `type` (its observer manager), or null.
    virtual nQXKEL100::tObject* getInterface(const nQXKEL100::tClass& type,
                                             nQXTRAZ100::tStatus2& status);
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
    // What a timed loop asks the task's state of; null when the task has none.
    tTaskStateObject* getStateObject();
    nQXZRTFU::tTimedLoopSide& timedLoopSide() { return *timedLoop_; }

    // The task's reader: null while it has no input channel. Its writer: null while it has no
    // output channel.
    iTaskReader* reader();
    iTaskWriter* writer();
    // Each write's auto-start flag (0: a write leaves a stopped task stopped); null when the
    // test control took it away.
    nQXZEB200::tU32Attribute* autoStartAttribute();
    // The reader, writer and device engine, made at the first transfer.
    nQXZRTFU::tTaskTransfers& transfers();

    tReadCache readCache;
    tWriteCache writeCache;
    // The value of read attribute 4645 that the waveform reads use.
    int32_t cachedWaveformAttributeMode = 10140;

private:
    uint64_t id_;
    std::u16string name_;
    tState state_ = tState::created;
    tTaskRun run_;
    std::unique_ptr<nQXZRTFU::tTimedLoopSide> timedLoop_;
    std::unique_ptr<nQXZRTFU::tTaskTransfers, nQXZRTFU::tTaskTransfersDeleter> transfers_;
};
}
