// A task's clock: when its samples fall due, on the wall clock or on the clock that never
// sleeps. Every function here is called with the task's run lock held.
#pragma once
#include "qxzrtfu/tTask.h"

#include <mutex>

namespace nQXZRTFU
{
// The timing the clock follows, from the task's timing object.
nQXVUNA100::tTiming clockTiming(const nQXVUNA100::tTaskRun& run);

// Starts the clock at 0, in the mode the simulation is in now.
void startClock(nQXVUNA100::tTaskRun& run);
// Seconds since the start.
double clockNow(const nQXVUNA100::tTaskRun& run);
// Lets up to `seconds` pass: the wall clock sleeps with the lock released (a stop or an
// advance wakes it early), the clock that never sleeps moves on by exactly that much.
void letPass(nQXVUNA100::tTaskRun& run, std::unique_lock<std::mutex>& guard, double seconds);
// Moves the clock on by `seconds` in either mode.
void advanceClock(nQXVUNA100::tTaskRun& run, double seconds);

// Samples due since the start at `rate`.
double samplesDue(const nQXVUNA100::tTaskRun& run, double rate);
// Seconds until a running finite task has its last sample; infinite for one that never ends.
double secondsLeft(nQXVUNA100::tTask& task);
// A running finite task whose clock has reached its last sample is done.
void settle(nQXVUNA100::tTask& task);

// The mode tasks started from now on use; part of reset (the wall clock).
void setWallClock(bool wallClock);
}
