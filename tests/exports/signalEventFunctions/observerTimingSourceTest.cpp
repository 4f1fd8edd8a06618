// Signal-event observers follow the timing source the task was configured with through the
// configuration exports, exactly on the clock that never sleeps: half-way and at the end of
// a finite run of 1000 samples at 1 kHz, for each form and for signals the task does not have.
#include "schedulerActions.h"
#include "../eventFunctions/eventTaskFixture.h"

#include "qxzrtfu/timedLoopControl.h"

#include <functional>
#include <string>

namespace
{
using qxtiming::CAction;
using ObserverTimingSources = EventTask;

constexpr uint32_t kSampleClock = QXZRTFU_SIGNAL_SAMPLE_CLOCK;
// Rows with this signal expect status 0 from the configuration and an observer that stays at zero
// ticks: the lack of the signal shows in the count, not as an error.
constexpr uint32_t kNoSuchSignal = 0x2F;

TEST_F(ObserverTimingSources, ObserversTickAsTheConfiguredSourceSaysNotOnTheSampleClock)
{
    using Configure = std::function<void(qxzertaQOR_Task*, qxerr_Status*)>;
    const struct
    {
        const char* label;
        // An empty std::function marks the row that configures nothing; it is tested before the
        // call, as calling it would throw std::bad_function_call.
        Configure configure;  // none: the sample clock
        // Part ticks are dropped. At 47 Hz the first half second holds 23.5 periods, giving 23
        // ticks; every 7th edge gives 500 / 7 = 71 and 1000 / 7 = 142, remainders left out. A
        // frequency or divisor of 0 gives no ticks at all.
        uint64_t halfWay;     // ticks after 500 of the 1000 samples
        uint64_t atTheEnd;
    } cases[] = {
        {"not configured", nullptr, 500, 1000},
        {"the task's sample clock",
         [](qxzertaQOR_Task* t, qxerr_Status* s) { qxzertaQOR_configureTimingSourceSignalFromTask(t, "t", kSampleClock, s); },
         500, 1000},
        {"a signal the task does not have",
         [](qxzertaQOR_Task* t, qxerr_Status* s) { qxzertaQOR_configureTimingSourceSignalFromTask(t, "t", kNoSuchSignal, s); },
         0, 0},
        {"47 Hz",
         [](qxzertaQOR_Task* t, qxerr_Status* s) { qxzertaQOR_configureTimingSourceFrequency(t, "Dev1/ctr0", 47, s); },
         23, 47},
        {"3 kHz, faster than the sample clock",
         [](qxzertaQOR_Task* t, qxerr_Status* s) { qxzertaQOR_configureTimingSourceFrequency(t, "Dev1/ctr0", 3000, s); },
         1500, 3000},
        {"0 Hz",
         [](qxzertaQOR_Task* t, qxerr_Status* s) { qxzertaQOR_configureTimingSourceFrequency(t, "Dev1/ctr0", 0, s); },
         0, 0},
        {"every 7th sample clock edge",
         [](qxzertaQOR_Task* t, qxerr_Status* s) { qxzertaQOR_configureTimingSourceDigitalEdgeUsingCounter(t, "Dev1/ctr0", kSampleClock, 7, s); },
         71, 142},
        {"every 0th edge",
         [](qxzertaQOR_Task* t, qxerr_Status* s) { qxzertaQOR_configureTimingSourceDigitalEdgeUsingCounter(t, "Dev1/ctr0", kSampleClock, 0, s); },
         0, 0},
        {"edges of a signal the task does not have",
         [](qxzertaQOR_Task* t, qxerr_Status* s) { qxzertaQOR_configureTimingSourceDigitalEdgeUsingCounter(t, "Dev1/ctr0", kNoSuchSignal, 7, s); },
         0, 0},
        {"changes toggled by the sample clock",
         [](qxzertaQOR_Task* t, qxerr_Status* s) { qxzertaQOR_configureTimingSourceDigitalChangeDetection(t, "Dev1/port0/line0:3", kSampleClock, s); },
         500, 1000},
        {"changes toggled by a signal the task does not have",
         [](qxzertaQOR_Task* t, qxerr_Status* s) { qxzertaQOR_configureTimingSourceDigitalChangeDetection(t, "Dev1/port0/line0:3", kNoSuchSignal, s); },
         0, 0},
    };
    int made = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The tasks of earlier rows are not destroyed in the loop, so each needs a name of its own
        // for the control calls to find the right one.
        const std::string name = "source" + std::to_string(made++);
        const std::u16string wide(name.begin(), name.end());
        qxhost::HostStatusRecord status;
        qxzertaQOR_Task* t = makeTask(name.c_str(), status);
        time(wide, 1000, 1000);
        // The source is configured before the timing source is made and the task started, so the
        // observer added below finds it settled.
        if (c.configure) c.configure(t, status);
        CAction action;
        qxzertaQOR_TimingSource* source = qxzertaQOR_createTimingSource(t, status);
        qxzertaQOR_setSchedulerAction(source, action.object(), status);
        const uint32_t id = qxzertaQOR_addSignalEventObserver(source, 1, status);
        ASSERT_EQ(status.status.code, 0) << status.text();
        start(t);
        nQXZRTFUControl::tObserverView view;
        // The clock moves when told to, so the run stands at sample 500 here, and awaitTaskEvents
        // lets the ticks due so far arrive before the count is read.
        ASSERT_TRUE(nQXZRTFUControl::advanceTask(wide, 500));
        ASSERT_TRUE(nQXZRTFUControl::awaitTaskEvents(wide, 10));
        ASSERT_TRUE(nQXZRTFUControl::readObserver(wide, id, view));
        EXPECT_EQ(view.ticks, c.halfWay);
        // The wait carries the run through the remaining 500 samples. The events have to be
        // awaited a second time, and the view read anew, because it still holds the half-way
        // count.
        qxzertaQOR_waitUntilTaskDone(t, 10, status);
        ASSERT_TRUE(nQXZRTFUControl::awaitTaskEvents(wide, 10));
        ASSERT_TRUE(nQXZRTFUControl::readObserver(wide, id, view));
        EXPECT_EQ(view.ticks, c.atTheEnd);
        // A check at the end also catches an error that the wait left in the status.
        EXPECT_EQ(status.status.code, 0) << status.text();
        qxzertaQOR_destroyTimingSource(source, status);
    }
}
}
