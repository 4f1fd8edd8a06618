// What a framework task knows beyond its name and state: what kind of task it is, its timing
// and logging settings, and its own clock.
//
// The simulation's clock is its own: it moves only when the task is waited on or asked
// whether it is done, never with the wall clock, so every run gives the same answers.
#pragma once
#include "qxzrtfu/iWaitForNextSampleClockExpert.h"
#include "qxzrtfu/tTaskSyncManager.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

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

struct tTaskRun
{
    std::mutex lock;  // guards everything below but the counted mutex and the expert
    tTaskKind kind = tTaskKind::measurement;
    tTiming timing;
    tLogging logging;
    double elapsed = 0;        // the task's clock: seconds since its start
    uint64_t sampleClocks = 0;  // sample clocks waited for since its start
    int stateBeforeStart = 0;  // the tTask::tState a stop returns to

    tMutexWrapper mutex;  // the counted mutex of tTaskSyncManager
    std::unique_ptr<iWaitForNextSampleClockExpert> sampleClockWait;
};
}
