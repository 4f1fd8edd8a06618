// What the simulation's timing and trigger operations refuse, each with a clear status: values
// it lacks, rates, sources of the wrong kind or on no device, counts that disagree, a running
// task, and verifying, reserving, committing or starting a task whose reference trigger cannot
// work; and the software trigger.
#include "simulatedTaskFixture.h"
#include "validTimingCalls.h"

#include <cmath>

namespace
{
using namespace nQXVUNA100;
using validTiming::names;
using validTiming::numbers;
using nQXTRAZ100::tStatus2;
using nQXZRTS100::tString;

using TimingRefusals = SimulatedTiming;

// Gives the simulation's timing and trigger operations bad arguments, wrong task states and
// incoming errors, and checks the code each one puts in the status. A table of bad calls is run
// against one untouched task, then a list of valid calls shows that a running task or an earlier
// error alone is enough to stop them. The remaining tests move the task through its states with
// control(), send software triggers, and change the set of devices that names and rates are
// checked against.
constexpr auto kFinite = tAcquisitionType(QXZRTFU_ACQUISITION_FINITE);
constexpr auto kRising = tEdge(QXZRTFU_EDGE_RISING);
constexpr auto kSlope = tSlope(QXZRTFU_SLOPE_RISING);

// Takes the edge and acquisition type as plain integers and casts them here, so a test can pass
// values that are no member of the enumeration, such as -1 or a slope constant as an edge.
void sampleClock(tTask* t, tStatus2& s, const char16_t* source, double rate, int32_t edge,
                 int32_t acquisition, uint64_t samples)
{
    MAPICfgSampClkTiming(t, tString(source), rate, tEdge(edge), tAcquisitionType(acquisition),
                         samples, s);
}

TEST_F(TimingRefusals, EachBadArgumentGetsItsOwnStatusAndChangesNothing)
{
    // Captured by reference in the table's calls, so these have to live as long as the table.
    const int32_t finite = QXZRTFU_ACQUISITION_FINITE, rising = QXZRTFU_EDGE_RISING;
    // Each entry breaks one rule. For names the code tells how far the lookup got: Dev9/trig0
    // names no device (-200012), Dev1/trig8 is past the terminals of a device that exists
    // (-200013), and Dev1/ai0 exists but cannot be a clock (-200014).
    const struct
    {
        const char* label;
        // Gets the task from the loop. The last entry ignores it and passes the address of the
        // status instead, which must be refused as no task.
        std::function<void(tTask*, tStatus2&)> call;
        // The expected code. Counts that disagree have codes of their own: Dev1/ai0:1 is two
        // channels, so one slope gives -200015, and the three letters 01X for the four lines
        // line0:3 give -200016.
        int32_t code;
    } cases[] = {
        {"unknown acquisition type", [&](tTask* t, tStatus2& s) { sampleClock(t, s, u"", 1e3, rising, -1, 10); }, -200010},
        {"rate 0", [&](tTask* t, tStatus2& s) { sampleClock(t, s, u"", 0, rising, finite, 10); }, -200011},
        {"rate -1", [&](tTask* t, tStatus2& s) { sampleClock(t, s, u"", -1, rising, finite, 10); }, -200011},
        {"rate NaN", [&](tTask* t, tStatus2& s) { sampleClock(t, s, u"", NAN, rising, finite, 10); }, -200011},
        {"rate infinite", [&](tTask* t, tStatus2& s) { sampleClock(t, s, u"", HUGE_VAL, rising, finite, 10); }, -200011},
        {"rate above every device", [&](tTask* t, tStatus2& s) { sampleClock(t, s, u"", 2.5e6, rising, finite, 10); }, -200011},
        {"unknown edge", [&](tTask* t, tStatus2& s) { sampleClock(t, s, u"", 1e3, QXZRTFU_SLOPE_RISING, finite, 10); }, -200010},
        {"clock on no device", [&](tTask* t, tStatus2& s) { sampleClock(t, s, u"Dev9/trig0", 1e3, rising, finite, 10); }, -200012},
        {"clock on no terminal", [&](tTask* t, tStatus2& s) { sampleClock(t, s, u"Dev1/trig8", 1e3, rising, finite, 10); }, -200013},
        {"clock from an input", [&](tTask* t, tStatus2& s) { sampleClock(t, s, u"Dev1/ai0", 1e3, rising, finite, 10); }, -200014},
        {"finite without samples", [&](tTask* t, tStatus2& s) { sampleClock(t, s, u"", 1e3, rising, finite, 0); }, -200021},
        {"pipelined rate NaN", [&](tTask* t, tStatus2& s) { MAPICfgPipelinedSampClkTiming(t, tString(), NAN, kRising, kFinite, 1, s); }, -200011},
        {"burst pause level", [&](tTask* t, tStatus2& s) { MAPICfgBurstHandshakingTimingImportClock(t, kFinite, 1, 1e3, tString(u"Dev1/trig0"), kRising, tLevel(0), tPolarity(QXZRTFU_POLARITY_ACTIVE_LOW), s); }, -200010},
        {"burst clock on no terminal", [&](tTask* t, tStatus2& s) { MAPICfgBurstHandshakingTimingImportClock(t, kFinite, 1, 1e3, tString(), kRising, tLevel(QXZRTFU_LEVEL_LOW), tPolarity(QXZRTFU_POLARITY_ACTIVE_LOW), s); }, -200012},
        {"burst output polarity", [&](tTask* t, tStatus2& s) { MAPICfgBurstHandshakingTimingExportClock(t, kFinite, 1, 1e3, names({u"Dev1/trig0"}), tPolarity(QXZRTFU_LEVEL_LOW), tLevel(QXZRTFU_LEVEL_LOW), tPolarity(QXZRTFU_POLARITY_ACTIVE_LOW), s); }, -200010},
        {"burst output to an input", [&](tTask* t, tStatus2& s) { MAPICfgBurstHandshakingTimingExportClock(t, kFinite, 1, 1e3, names({u"Dev1/ai0"}), tPolarity(QXZRTFU_POLARITY_ACTIVE_LOW), tLevel(QXZRTFU_LEVEL_LOW), tPolarity(QXZRTFU_POLARITY_ACTIVE_LOW), s); }, -200014},
        {"change detection on no line", [&](tTask* t, tStatus2& s) { MAPICfgChangeDetectionTiming(t, names({}), names({}), kFinite, 1, s); }, -200022},
        {"change detection past the lines", [&](tTask* t, tStatus2& s) { MAPICfgChangeDetectionTiming(t, names({}), names({u"Dev1/port0/line0:8"}), kFinite, 1, s); }, -200013},
        {"change detection on a port", [&](tTask* t, tStatus2& s) { MAPICfgChangeDetectionTiming(t, names({u"Dev1/port0"}), names({}), kFinite, 1, s); }, -200014},
        {"change detection malformed", [&](tTask* t, tStatus2& s) { MAPICfgChangeDetectionTiming(t, names({u"Dev1/port0/line0:"}), names({}), kFinite, 1, s); }, -200019},
        {"handshaking acquisition type", [&](tTask* t, tStatus2& s) { MAPICfgHandshakingTiming(t, tAcquisitionType(QXZRTFU_EDGE_RISING), 1, s); }, -200010},
        {"implicit acquisition type", [&](tTask* t, tStatus2& s) { MAPICfgImplicitTiming(t, tAcquisitionType(0), 1, s); }, -200010},
        {"analog edge on a line", [&](tTask* t, tStatus2& s) { MAPICfgAnlgEdgeStartTrig(t, tString(u"Dev1/port0/line0"), kSlope, 0, s); }, -200014},
        {"analog edge past the inputs", [&](tTask* t, tStatus2& s) { MAPICfgAnlgEdgeRefTrig(t, tString(u"Dev2/ai8"), kSlope, 0, 1, s); }, -200013},
        {"analog edge slope", [&](tTask* t, tStatus2& s) { MAPICfgAnlgEdgeStartTrig(t, tString(u"Dev1/ai0"), tSlope(QXZRTFU_EDGE_RISING), 0, s); }, -200010},
        {"window condition", [&](tTask* t, tStatus2& s) { MAPICfgAnlgWindowStartTrig(t, tString(u"Dev1/ai0"), tWindowTriggerCondition1(-1), 1, 0, s); }, -200010},
        {"window on a terminal", [&](tTask* t, tStatus2& s) { MAPICfgAnlgWindowRefTrig(t, tString(u"Dev1/trig0"), tWindowTriggerCondition1(QXZRTFU_WINDOW_INSIDE), 1, 0, 1, s); }, -200014},
        {"multi-edge with too few slopes", [&](tTask* t, tStatus2& s) { MAPICfgAnlgMultiEdgeStartTrig(t, tString(u"Dev1/ai0:1"), numbers<int32_t>({QXZRTFU_SLOPE_RISING}), numbers<double>({1, 2}), s); }, -200015},
        {"multi-edge with too many levels", [&](tTask* t, tStatus2& s) { MAPICfgAnlgMultiEdgeRefTrig(t, tString(u"Dev1/ai0"), numbers<int32_t>({QXZRTFU_SLOPE_RISING}), numbers<double>({1, 2}), 1, s); }, -200015},
        {"multi-edge slope", [&](tTask* t, tStatus2& s) { MAPICfgAnlgMultiEdgeStartTrig(t, tString(u"Dev1/ai0"), numbers<int32_t>({7}), numbers<double>({1}), s); }, -200010},
        {"multi-edge on a terminal", [&](tTask* t, tStatus2& s) { MAPICfgAnlgMultiEdgeStartTrig(t, tString(u"Dev1/trig0"), numbers<int32_t>({QXZRTFU_SLOPE_RISING}), numbers<double>({1}), s); }, -200014},
        {"digital edge on an input", [&](tTask* t, tStatus2& s) { MAPICfgDigEdgeStartTrig(t, tString(u"Dev1/ai0"), kRising, s); }, -200014},
        {"digital edge", [&](tTask* t, tStatus2& s) { MAPICfgDigEdgeRefTrig(t, tString(u"Dev1/trig0"), tEdge(QXZRTFU_SLOPE_FALLING), 1, s); }, -200010},
        {"pattern shorter than its lines", [&](tTask* t, tStatus2& s) { MAPICfgDigPatternStartTrig(t, names({u"Dev1/port0/line0:3"}), tString(u"01X"), QXZRTFU_PATTERN_MATCHES, s); }, -200016},
        {"pattern of other letters", [&](tTask* t, tStatus2& s) { MAPICfgDigPatternStartTrig(t, names({u"Dev1/port0/line0:1"}), tString(u"0Y"), QXZRTFU_PATTERN_MATCHES, s); }, -200016},
        {"pattern condition", [&](tTask* t, tStatus2& s) { MAPICfgDigPatternRefTrig(t, names({u"Dev1/port0/line0"}), tString(u"1"), 3, 1, s); }, -200010},
        {"pattern on a counter", [&](tTask* t, tStatus2& s) { MAPICfgDigPatternRefTrig(t, names({u"Dev1/ctr0"}), tString(u"1"), QXZRTFU_PATTERN_MATCHES, 1, s); }, -200014},
        {"timescale", [&](tTask* t, tStatus2& s) { MAPICfgTimeStartTrig(t, tKQTimeAbsolute{1, 2}, tTimescale(QXZRTFU_TIMESCALE_DEVICE + 1), s); }, -200010},
        {"no task", [&](tTask*, tStatus2& s) { MAPIDisableStartTrig(reinterpret_cast<tTask*>(&s), s); }, -200088},
    };
    // All entries run on the same task, so a setting changed by one refused call would also fail
    // the checks of the entries after it; the first label reported is the one to look at.
    for (const auto& c : cases)
    {
        // A new status for each entry, since an error left by one would stop the next call before
        // its arguments are checked.
        tStatus2 status;
        c.call(task, status);
        EXPECT_EQ(codeOf(status), c.code) << c.label;
        // Nothing was set: every setting the refused call would touch is still untouched.
        EXPECT_EQ(setting(nQXZRTFU::kSettingTimingType).state, nQXZRTFU::kStateUntouched) << c.label;
        EXPECT_EQ(setting(nQXZRTFU::kStartTrigger.type).state, nQXZRTFU::kStateUntouched) << c.label;
        EXPECT_EQ(setting(nQXZRTFU::kReferenceTrigger.type).state, nQXZRTFU::kStateUntouched) << c.label;
    }
}

TEST_F(TimingRefusals, NothingIsConfiguredWhileTheTaskRunsAndAnErrorInTheStatusStopsEveryCall)
{
    ASSERT_EQ(control(kActionStart), 0);
    // These calls are accepted on a stopped task, as the second loop shows, so -209001 can only
    // come from the task running.
    for (const validTiming::tCall& c : validTiming::calls())
    {
        tStatus2 status;
        c.call(task, status);
        EXPECT_EQ(codeOf(status), -209001) << c.operation;
    }
    // The second loop needs a stopped task, or its warned calls would be refused as well.
    ASSERT_EQ(control(kActionStop), 0);
    for (const validTiming::tCall& c : validTiming::calls())
    {
        tStatus2 failed;
        failed._code = -7;
        c.call(task, failed);
        EXPECT_EQ(failed._code, -7) << c.operation;
        // The call does nothing, yet it is logged along with the code it came in with.
        EXPECT_EQ(nQXZRTFUControl::callLog().back().incomingCode, -7) << c.operation;
        tStatus2 warned;
        warned._code = 5;
        c.call(task, warned);
        // Getting 5 back also shows that the call was accepted, because a refusal would have
        // replaced the warning.
        EXPECT_EQ(codeOf(warned), 5) << c.operation;  // a warning goes on
    }
}

TEST_F(TimingRefusals, AReferenceTriggerNeedsAFiniteAcquisitionWithFewerPretriggerSamples)
{
    tStatus2 status;
    // Asks for 10 samples before the trigger. The call itself succeeds: whether this fits the
    // timing is checked only when the task changes state, so trigger and timing can be set in
    // either order.
    MAPICfgDigEdgeRefTrig(task, tString(u"Dev1/trig0"), kRising, 10, status);
    ASSERT_EQ(codeOf(status), 0);
    // On demand: no finite acquisition.
    for (uint32_t action : {kActionVerify, kActionReserve, kActionCommit, kActionStart})
        EXPECT_EQ(control(action), -200017) << action;
    sampleClock(task, status, u"", 1e3, QXZRTFU_EDGE_RISING, QXZRTFU_ACQUISITION_CONTINUOUS, 100);
    // A sample clock alone is not enough: a continuous acquisition has no total to hold the
    // pretrigger samples against.
    EXPECT_EQ(control(kActionStart), -200017);
    sampleClock(task, status, u"", 1e3, QXZRTFU_EDGE_RISING, QXZRTFU_ACQUISITION_FINITE, 10);
    EXPECT_EQ(control(kActionCommit), -200018);  // 10 pretrigger samples of 10
    // The refused commit leaves the task in its earlier state, not partly advanced.
    EXPECT_EQ(nQXZRTFUControl::taskState(u"t"), "created");
    // With 11 samples, one is left after the 10 pretrigger samples, the smallest total that is
    // accepted.
    sampleClock(task, status, u"", 1e3, QXZRTFU_EDGE_RISING, QXZRTFU_ACQUISITION_FINITE, 11);
    ASSERT_EQ(codeOf(status), 0);
    EXPECT_EQ(control(kActionCommit), 0);
    // A change after the verify is checked again at the start.
    MAPICfgDigEdgeRefTrig(task, tString(u"Dev1/trig0"), kRising, 11, status);
    // Now 11 pretrigger samples of 11 are asked for. The successful commit above does not count
    // for the changed trigger.
    EXPECT_EQ(control(kActionStart), -200018);
    // Without a reference trigger the rule no longer applies, so the same finite timing starts.
    MAPIDisableRefTrig(task, status);
    EXPECT_EQ(control(kActionStart), 0);
}

TEST_F(TimingRefusals, ASoftwareTriggerNeedsARunningTaskAndIsCounted)
{
    tStatus2 status;
    MAPISendSoftwareTrigger(task, QXZRTFU_SOFTWARE_TRIGGER_ADVANCE, tString(), status);
    // Sent before the start, so it is refused because of the task's state.
    EXPECT_EQ(codeOf(status), -209002);
    ASSERT_EQ(control(kActionStart), 0);
    // The task runs now, so only the unknown trigger number is left to refuse.
    MAPISendSoftwareTrigger(task, -1, tString(u"x"), status);
    EXPECT_EQ(codeOf(status), -200010);
    for (int i = 0; i < 3; ++i)
    {
        MAPISendSoftwareTrigger(task, QXZRTFU_SOFTWARE_TRIGGER_ADVANCE, tString(u"x"), status);
        EXPECT_EQ(codeOf(status), 0);
    }
    // Counts the three accepted triggers; the two refused ones are left out.
    EXPECT_EQ(nQXZRTFUControl::softwareTriggersSent(u"t"), 3u);
    const auto last = nQXZRTFUControl::callLog().back();
    EXPECT_EQ(last.operation, "MAPISendSoftwareTrigger");
    // The argument type matters in the comparison: the trigger number is logged as a signed 64-bit
    // value, and another integer type would not be equal.
    EXPECT_EQ(last.arguments.at(1), nQXZRTFUControl::tArgument(int64_t{QXZRTFU_SOFTWARE_TRIGGER_ADVANCE}));
    EXPECT_EQ(last.arguments.at(2), nQXZRTFUControl::tArgument(std::u16string(u"x")));
}

TEST_F(TimingRefusals, DevicesComeAndGoAndResetBringsBackTheStandardOnes)
{
    tStatus2 status;
    // The device goes while the task exists. The task can still be configured, but names on that
    // device are no longer found.
    ASSERT_TRUE(nQXZRTFUControl::removeDevice(u"Dev1"));
    MAPICfgDigEdgeStartTrig(task, tString(u"/Dev1/trig0"), kRising, status);
    // The leading slash is accepted as part of the name: the answer is an unknown device, not a
    // malformed name.
    EXPECT_EQ(codeOf(status), -200012);
    nQXZRTFUControl::tDeviceDescription small;
    small.name = u"Lab3";
    // A single terminal, so trig0 is the only one this device has.
    small.terminals = 1;
    small.maxSampleRate = 5e6;
    nQXZRTFUControl::addDevice(small);
    MAPICfgDigEdgeStartTrig(task, tString(u"/lab3/TRIG0"), kRising, status);  // letter case aside
    EXPECT_EQ(codeOf(status), 0);
    // With the standard devices 2.5e6 was already too fast. One device that reaches 5e6 is enough
    // to allow 4e6, even though the slower Dev2 is still there.
    sampleClock(task, status, u"", 4e6, QXZRTFU_EDGE_RISING, QXZRTFU_ACQUISITION_FINITE, 10);
    EXPECT_EQ(codeOf(status), 0);  // the faster device allows it
    // Dev1 was removed above, so there is nothing left to remove and the result is false.
    EXPECT_FALSE(nQXZRTFUControl::removeDevice(u"Dev1"));

    // Also destroys the tasks, so `task` must not be used after this.
    nQXZRTFUControl::reset();
    const auto devices = nQXZRTFUControl::devices();
    // The added Lab3 is gone and the removed Dev1 is back, in the standard order.
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].name, u"Dev1");
    EXPECT_EQ(devices[0].analogInputs, 16u);
    EXPECT_EQ(devices[0].voltageInputRanges.size(), 4u);
    EXPECT_EQ(devices[1].name, u"Dev2");
    EXPECT_TRUE(devices[1].measuresEveryAnalogInputKind);
}
}
