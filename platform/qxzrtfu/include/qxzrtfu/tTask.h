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
struct tChannelInterfaces;  // its channel manager and attribute writer (channelInterfaceSide.h)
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
    // The task's object of `type` (its observer manager, channel manager or custom-attributes
    // writer), or null.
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
    // The record each write stores its auto-start flag in; null: the task ignores the flag.
    nQXZEB200::tU32Attribute* autoStartAttribute() { return run_.attributes.autoStart.get(); }
    // What a timed loop asks the task's state of; null when the task has none.
    tTaskStateObject* getStateObject();
    nQXZRTFU::tTimedLoopSide& timedLoopSide() { return *timedLoop_; }
    nQXZRTFU::tChannelInterfaces& channelInterfaces() { return *channelInterfaces_; }

    // The copies the library keeps of two read attributes, which its gets answer without
    // asking the framework; only the library's sets and resets of those attributes write them.
    int32_t cachedWaveformAttributeMode = 10140;  // read attribute 4645's copy
    uint32_t cachedReadAttribute4629 = 0;  // read attribute 4629's copy

    // The task's reader: null while it has no input channel. Its writer: null while it has no
    // output channel.
    iTaskReader* reader();
    iTaskWriter* writer();
    // The reader, writer and device engine, made at the first transfer.
    nQXZRTFU::tTaskTransfers& transfers();

    tReadCache readCache;
    tWriteCache writeCache;

private:
    uint64_t id_;
    std::u16string name_;
    tState state_ = tState::created;
    tTaskRun run_;
    std::unique_ptr<nQXZRTFU::tTimedLoopSide> timedLoop_;
    std::unique_ptr<nQXZRTFU::tChannelInterfaces> channelInterfaces_;
    std::unique_ptr<nQXZRTFU::tTaskTransfers, nQXZRTFU::tTaskTransfersDeleter> transfers_;
};
}
