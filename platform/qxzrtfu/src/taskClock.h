// A task's clock: when its samples fall due, on the wall clock or on the clock that never
// sleeps. Every function here is called with the task's run lock held.
#pragma once
#include "qxzrtfu/tTask.h"

#include <cmath>
#include <mutex>

namespace nQXZRTFU
{
// The timing the clock follows, from the task's timing object.
nQXVUNA100::tTiming clockTiming(const nQXVUNA100::tTaskRun& run);

// Starts the clock at 0, in the mode the simulation is in now.
void startClock(nQXVUNA100::tTaskRun& run);
// Seconds since the start on the wall clock.
double wallClockNow(const nQXVUNA100::tTaskRun& run);
// Seconds since the start. Inline, as the next two: a read on the clock that never sleeps
// asks them a few times per call.
inline double clockNow(const nQXVUNA100::tTaskRun& run)
{
    return run.clock.wallClock ? wallClockNow(run) : run.clock.elapsed;
}
// Sleeps up to `seconds` on the wall clock with the lock released (a stop or an advance
// wakes it early).
void sleepOnWallClock(nQXVUNA100::tTaskRun& run, std::unique_lock<std::mutex>& guard,
                      double seconds);
// Lets up to `seconds` pass: the wall clock sleeps, the clock that never sleeps moves on by
// exactly that much.
inline void letPass(nQXVUNA100::tTaskRun& run, std::unique_lock<std::mutex>& guard,
                    double seconds)
{
    if (!(seconds > 0)) return;
    if (run.clock.wallClock) return sleepOnWallClock(run, guard, seconds);
    run.clock.elapsed += seconds;
    run.changed.notify_all();  // the task's event thread follows the clock
}
// Moves the clock on by `seconds` in either mode.
void advanceClock(nQXVUNA100::tTaskRun& run, double seconds);

// Samples due since the start at `rate`.
inline double samplesDue(const nQXVUNA100::tTaskRun& run, double rate)
{
    // A sample falls due at index / rate; the guard keeps a clock moved on by exactly the
    // seconds left from falling a rounding short of the last sample.
    return std::floor(clockNow(run) * rate * (1 + 1e-12));
}
// Seconds until a running finite task has its last sample; infinite for one that never ends.
double secondsLeft(nQXVUNA100::tTask& task);
// A running finite task whose clock has reached its last sample is done.
void settle(nQXVUNA100::tTask& task);

// The mode tasks started from now on use; part of reset (the wall clock).
void setWallClock(bool wallClock);
}
