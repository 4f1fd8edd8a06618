// What a framework task knows beyond its name and state: what kind of task it is, its timing
// object and logging settings, the owners of its attributes, and its own clock.
//
// A task's clock follows the wall clock by default, so that samples fall due in real time.
// The test control can make the tasks started afterwards use a clock that never sleeps: it
// moves only when the task is waited on, asked whether it is done or advanced, so every run
// gives the same answers. Either way it decides only when samples are due, never what they are.
#pragma once
#include "qxzrtfu/attributeOwners.h"
#include "qxzrtfu/channelSettings.h"
#include "qxzrtfu/iWaitForNextSampleClockExpert.h"
#include "qxzrtfu/tSettingStore.h"
#include "qxzrtfu/tTaskSyncManager.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nQXZRTFU
{
struct tTaskEvents;  // the task's event registrations and their thread (taskEvents.h)
}

namespace nQXVUNA100
{
enum class tTaskKind
{
    measurement,
    watchdogTimer,
    switchScanlist,
};

enum class tSampleMode
{
    onDemand,  // no sample clock: never finishes by itself
    finite,
    continuous,
    hardwareTimedSinglePoint,
};

// The timing the task's clock follows, as its timing object gives it.
struct tTiming
{
    tSampleMode mode = tSampleMode::onDemand;
    double rate = 0;                 // samples per second per channel; 0 without a clock
    uint64_t samplesPerChannel = 0;  // what a finite acquisition delivers
};

struct tLogging
{
    std::u16string filePath;
    int32_t mode = 0;
    std::u16string groupName;
    int32_t operation = 0;
};

struct tTaskClock
{
    bool wallClock = true;  // chosen at the task's start
    double elapsed = 0;     // seconds since the start; in wall-clock mode, as of `anchor`
    std::chrono::steady_clock::time_point anchor;
};

struct tTaskRun
{
    std::mutex lock;  // guards everything below but the counted mutex and the expert
    std::condition_variable changed;  // wakes waits when the task stops or is advanced
    tTaskKind kind = tTaskKind::measurement;
    nQXZRTFU::tSettingStore settings;  // the timing object
    std::vector<nQXZRTFU::tChannel> channels;  // in task order, all of one channel type
    nQXZRTFU::tChannelIndex channelIndex;       // what they occupy and are named
    tLogging logging;
    tTaskClock clock;
    uint64_t sampleClocks = 0;  // sample clocks waited for since its start
    uint64_t starts = 0;  // runs begun: event registrations follow the latest
    uint64_t softwareTriggers = 0;  // sent since the task was created
    int stateBeforeStart = 0;  // the tTask::tState a stop returns to
    nQXZRTFU::tAttributeOwners attributes;  // channels, devices, timing objects, reader, writer

    tMutexWrapper mutex;  // the counted mutex of tTaskSyncManager
    std::unique_ptr<iWaitForNextSampleClockExpert> sampleClockWait;
    std::shared_ptr<nQXZRTFU::tTaskEvents> events;  // null until the first registration
};
}
