/*
 * Turns a task's timing settings and elapsed time into the samples due and the moment a finite
 * task is done. startClock fixes the clock's mode for the run; time then passes by itself on the
 * wall clock, or only when moved on. Waiters sleep on the run's condition variable, which
 * advanceClock signals so that they look at the time again.
 */
#include "taskClock.h"

#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/taskSimulationControl.h"

#include <atomic>
#include <cmath>
#include <limits>

namespace
{
using nQXVUNA100::tTask;
using nQXVUNA100::tTaskRun;
using std::chrono::steady_clock;

// Copied into the run by startClock, so switching it leaves clocks already started in their mode.
std::atomic<bool> startsOnWallClock{true};

double wallSecondsSince(steady_clock::time_point anchor)
{
    return std::chrono::duration<double>(steady_clock::now() - anchor).count();
}

nQXVUNA100::tSampleMode modeOf(int32_t acquisitionType)
{
    switch (acquisitionType)
    {
    case QXZRTFU_ACQUISITION_CONTINUOUS:
        return nQXVUNA100::tSampleMode::continuous;
    case QXZRTFU_ACQUISITION_HW_TIMED_SINGLE_POINT:
        return nQXVUNA100::tSampleMode::hardwareTimedSinglePoint;
    // Any other acquisition type counts as finite.
    default:
        return nQXVUNA100::tSampleMode::finite;
    }
}
}

namespace nQXZRTFU
{
nQXVUNA100::tTiming clockTiming(const tTaskRun& run)
{
    // Timing without a rate of its own (handshaking, implicit, change detection) delivers
    // its samples at the sample clock rate setting: the simulated signals change that fast.
    if (run.settings.i32(kSettingTimingType) == QXZRTFU_TIMING_ON_DEMAND) return {};
    return {modeOf(run.settings.i32(kSettingAcquisitionType)),
            run.settings.f64(kSettingSampleClockRate),
            run.settings.u64(kSettingSamplesPerChannel)};
}

void startClock(tTaskRun& run)
{
    run.clock.wallClock = startsOnWallClock.load();
    ++run.starts;
    run.clock.elapsed = 0;
    run.clock.anchor = steady_clock::now();
}

double wallClockNow(const tTaskRun& run)
{
    // elapsed holds what advanceClock added by hand: 2 seconds after the anchor and an advance of
    // 5, the clock reads 7.
    return run.clock.elapsed + wallSecondsSince(run.clock.anchor);
}

void sleepOnWallClock(tTaskRun& run, std::unique_lock<std::mutex>& guard, double seconds)
{
    // In slices of at most an hour, so that no duration overflows; the caller looks again.
    run.changed.wait_for(guard, std::chrono::duration<double>(seconds < 3600 ? seconds : 3600));
}

void advanceClock(tTaskRun& run, double seconds)
{
    run.clock.elapsed += seconds;
    run.changed.notify_all();
}

double secondsLeft(tTask& task)
{
    if (task.state() == tTask::tState::done) return 0;
    const nQXVUNA100::tTiming timing = clockTiming(task.run());
    // Written as a negation so that a rate that is not a number also counts as never ending.
    if (timing.mode != nQXVUNA100::tSampleMode::finite || !(timing.rate > 0))
        return std::numeric_limits<double>::infinity();
    const double total = double(timing.samplesPerChannel);
    // For 1000 samples at 500 per second with the clock at 0.5, 250 are due and 1.5 seconds are
    // left. Asking samplesDue first applies its rounding guard, so no tiny remainder keeps a
    // complete task running.
    if (samplesDue(task.run(), timing.rate) >= total) return 0;
    const double left = total / timing.rate - clockNow(task.run());
    return left > 0 ? left : 0;
}

void settle(tTask& task)
{
    // The exact comparison works because secondsLeft returns a plain 0 once the samples are
    // complete.
    if (task.state() == tTask::tState::running && secondsLeft(task) == 0)
        task.setState(tTask::tState::done);
}

void setWallClock(bool wallClock) { startsOnWallClock = wallClock; }
}
