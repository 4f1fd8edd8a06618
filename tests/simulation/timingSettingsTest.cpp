// The timing object of a simulated task: settings read back (desired as asked, actual after
// the timebase, states), the arguments each operation logs, and the task's clock reading its
// timing from there.
#include "simulatedTaskFixture.h"
#include "validTimingCalls.h"

#include "qxzrtfu/tSettingStore.h"

#include <cmath>
#include <cstring>

namespace
{
using namespace nQXVUNA100;
using nQXTRAZ100::tStatus2;
using nQXZRTFU::tSettingValue;
using nQXZRTFUControl::tArgument;
using nQXZRTS100::tString;

using TimingSettings = SimulatedTiming;

// Runs one task through sample clock timing, implicit timing, an analog start trigger and its
// disabling, reading settings back after each step. The order matters, since later expectations
// rest on what earlier calls left behind.
TEST_F(TimingSettings, DesiredIsWhatWasAskedActualWhatTheTimebaseGivesAndStatesFollow)
{
    EXPECT_EQ(setting(nQXZRTFU::kSettingTimingType).actual,
              tSettingValue(int32_t{QXZRTFU_TIMING_ON_DEMAND}));
    // Before any timing call the rate reads state 3. It becomes 1 once a rate is asked for.
    EXPECT_EQ(setting(nQXZRTFU::kSettingSampleClockRate).state, 3);
    nQXZRTFU::tSetting unknown;
    // Two ways for a lookup to return false: an id that is no setting, and a task name that does
    // not exist.
    EXPECT_FALSE(nQXZRTFUControl::taskSetting(u"t", 1, unknown));
    EXPECT_FALSE(nQXZRTFUControl::taskSetting(u"nobody", nQXZRTFU::kSettingTimingType, unknown));

    tStatus2 status;
    // The count 2^40 does not fit in 32 bits, where it would become 0, so reading it back whole
    // shows that the 64-bit width survives. The rate 3000 is chosen because it does not divide 100
    // MHz evenly.
    MAPICfgSampClkTiming(task, tString(), 3000, tEdge(QXZRTFU_EDGE_FALLING),
                         tAcquisitionType(QXZRTFU_ACQUISITION_FINITE), uint64_t{1} << 40, status);
    ASSERT_EQ(codeOf(status), 0);
    const nQXZRTFU::tSetting rate = setting(nQXZRTFU::kSettingSampleClockRate);
    EXPECT_EQ(rate.id, 4932u);
    EXPECT_EQ(rate.type, nQXZRTFU::tValueType::f64);
    EXPECT_EQ(rate.desired, tSettingValue(3000.0));
    // 100e6 / 3000 is 33333.33, so the divisor is 33333 and the actual rate about 3000.03, while
    // desired stays at 3000.
    EXPECT_EQ(rate.actual, tSettingValue(100e6 / 33333));  // the nearest divisor of 100 MHz
    EXPECT_EQ(rate.defaultValue, tSettingValue(1000.0));
    EXPECT_EQ(rate.state, 1);
    EXPECT_EQ(setting(4880).actual, tSettingValue(uint64_t{1} << 40));
    EXPECT_EQ(setting(4935).actual, tSettingValue(int32_t{10388}));
    EXPECT_EQ(setting(12540).actual, tSettingValue(uint32_t{1}));
    EXPECT_EQ(setting(12540).state, 3);  // read only: the simulation keeps it
    EXPECT_EQ(setting(nQXZRTFU::kSettingSampleClockEdge).actual,
              tSettingValue(int32_t{QXZRTFU_EDGE_FALLING}));

    // Implicit timing on the same task replaces the sample clock type, and setting 12540 falls
    // from 1 to 0 with it.
    MAPICfgImplicitTiming(task, tAcquisitionType(QXZRTFU_ACQUISITION_CONTINUOUS), 7, status);
    EXPECT_EQ(setting(4935).actual, tSettingValue(int32_t{QXZRTFU_TIMING_IMPLICIT}));
    EXPECT_EQ(setting(12540).actual, tSettingValue(uint32_t{0}));

    // The timebase at its ends: above 100 MHz it is the timebase itself, far below it the
    // longest division.
    EXPECT_EQ(nQXZRTFU::timebaseRate(3e8), 100e6);
    // 100e6 / 1e-6 would need a divisor of 1e14, so it is held at 2^32.
    EXPECT_EQ(nQXZRTFU::timebaseRate(1e-6), 100e6 / 4294967296.0);
    // 100e6 / 250.5 is about 399201.6 and rounds up to 399202, whereas the 33333.33 above rounds
    // down. Together they pin rounding to nearest, not truncation.
    EXPECT_EQ(nQXZRTFU::timebaseRate(250.5), 100e6 / 399202);

    MAPICfgAnlgEdgeStartTrig(task, tString(u"Dev1/ai3"), tSlope(QXZRTFU_SLOPE_FALLING), 2.5,
                             status);
    EXPECT_EQ(setting(nQXZRTFU::kStartTrigger.level).desired, tSettingValue(2.5));
    EXPECT_EQ(setting(nQXZRTFU::kStartTrigger.level).state, 1);
    MAPIDisableStartTrig(task, status);
    ASSERT_EQ(codeOf(status), 0);
    // Disabling the trigger also clears the level it used: desired goes from 2.5 back to 0.0 and
    // the state from 1 to 0, not to the 3 of the untouched clock rate.
    const nQXZRTFU::tSetting level = setting(nQXZRTFU::kStartTrigger.level);
    EXPECT_EQ(level.state, 0);
    EXPECT_EQ(level.desired, tSettingValue(0.0));
    EXPECT_EQ(setting(nQXZRTFU::kStartTrigger.type).actual,
              tSettingValue(int32_t{QXZRTFU_TRIGGER_NONE}));
}

// Runs the shared list of valid calls on one task, then compares selected log entries argument by
// argument, values and types alike.
TEST_F(TimingSettings, EveryOperationLogsItsArgumentsInOrder)
{
    nQXZRTFUControl::clearCallLog();
    for (const validTiming::tCall& c : validTiming::calls())
    {
        tStatus2 status;
        c.call(task, status);
        EXPECT_EQ(codeOf(status), 0) << c.operation;
        ASSERT_EQ(nQXZRTFUControl::callLog().back().operation, c.operation);
        // Argument 0 is the task pointer, which the lambda below skips with begin() + 1.
        EXPECT_EQ(nQXZRTFUControl::callLog().back().arguments.at(0), tArgument(static_cast<const void*>(task)));
    }
    // A copy of the log, so the lookups below work on a fixed list.
    const auto log = nQXZRTFUControl::callLog();
    // Gives the arguments of the first logged call of that name without the task, or an empty list
    // when there is none.
    auto arguments = [&](const char* operation) {
        for (const auto& call : log)
            if (call.operation == operation)
                return std::vector<tArgument>(call.arguments.begin() + 1, call.arguments.end());
        return std::vector<tArgument>();
    };
    // Expected values must match the literals in validTimingCalls.h. Single enums are logged as
    // int64_t, the sample count as uint64_t, and the rate, passed there as the integer 1000, as a
    // double.
    EXPECT_EQ(arguments("MAPICfgBurstHandshakingTimingImportClock"),
              (std::vector<tArgument>{int64_t{QXZRTFU_ACQUISITION_FINITE}, uint64_t{100}, 1000.0,
                                      std::u16string(u"/Dev1/trig1"), int64_t{QXZRTFU_EDGE_RISING},
                                      int64_t{QXZRTFU_LEVEL_HIGH},
                                      int64_t{QXZRTFU_POLARITY_ACTIVE_LOW}}));
    // Line names are logged as given, with the range unexpanded, and the empty second list still
    // takes its place as an empty vector.
    EXPECT_EQ(arguments("MAPICfgChangeDetectionTiming"),
              (std::vector<tArgument>{std::vector<std::u16string>{u"Dev1/port0/line0:1"},
                                      std::vector<std::u16string>{},
                                      int64_t{QXZRTFU_ACQUISITION_FINITE}, uint64_t{100}}));
    // The slopes stay a vector of int32_t, unlike the single enums logged as int64_t.
    EXPECT_EQ(arguments("MAPICfgAnlgMultiEdgeRefTrig"),
              (std::vector<tArgument>{std::u16string(u"Dev1/ai0:1, Dev1/ai3"),
                                      std::vector<int32_t>{QXZRTFU_SLOPE_RISING,
                                                           QXZRTFU_SLOPE_RISING,
                                                           QXZRTFU_SLOPE_FALLING},
                                      std::vector<double>{1, 1, 2}, uint64_t{5}}));
    EXPECT_EQ(arguments("MAPICfgAnlgWindowRefTrig"),
              (std::vector<tArgument>{std::u16string(u"Dev1/ai2"), int64_t{QXZRTFU_WINDOW_INSIDE},
                                      2.0, 1.0, uint64_t{3}}));
    // The time is logged as its 16 raw bytes, so the expectation copies the same value that the
    // valid call passes.
    std::array<uint8_t, 16> bytes;
    const tKQTimeAbsolute when{0x8000000000000000u, 3849638400};
    std::memcpy(bytes.data(), &when, 16);
    EXPECT_EQ(arguments("MAPICfgTimeStartTrig"),
              (std::vector<tArgument>{bytes, int64_t{QXZRTFU_TIMESCALE_DEVICE}}));
    // An operation not found would also give an empty list, but the loop above has already
    // asserted that this one was logged.
    EXPECT_EQ(arguments("MAPIDisableRefTrig"), std::vector<tArgument>{});
}

TEST_F(TimingSettings, AFiniteTaskOf500SamplesAt1kHzIsDoneAfterHalfASecondOfItsClock)
{
    tStatus2 status;
    // 1000 divides 100 MHz exactly, by 100000, so the actual rate equals the asked one and 500
    // samples last exactly 0.5 s.
    MAPICfgSampClkTiming(task, tString(), 1000, tEdge(QXZRTFU_EDGE_RISING),
                         tAcquisitionType(QXZRTFU_ACQUISITION_FINITE), 500, status);
    ASSERT_EQ(control(kActionStart), 0);
    EXPECT_EQ(nQXZRTFUControl::taskClockSeconds(u"t"), 0);
    // One sample short of 500, so the task must still be running.
    ASSERT_TRUE(nQXZRTFUControl::advanceTask(u"t", 499));
    EXPECT_EQ(nQXZRTFUControl::taskState(u"t"), "running");
    // The wait brings the missing sample: the clock ends at 500 / 1000 = 0.5 s.
    MAPIWaitUntilDone(task, -1, status);
    EXPECT_EQ(codeOf(status), 0);
    EXPECT_EQ(nQXZRTFUControl::taskState(u"t"), "done");
    EXPECT_DOUBLE_EQ(nQXZRTFUControl::taskClockSeconds(u"t"), 0.5);

    // A triggered task acquires from its start too, and advancing alone finishes it.
    ASSERT_EQ(control(kActionStop), 0);
    MAPICfgDigEdgeStartTrig(task, tString(u"/Dev1/trig0"), tEdge(QXZRTFU_EDGE_RISING), status);
    ASSERT_EQ(control(kActionStart), 0);
    // The 500-sample timing is still in force from above, and the new start counts from zero, so
    // it takes all 500 again.
    ASSERT_TRUE(nQXZRTFUControl::advanceTask(u"t", 500));
    EXPECT_EQ(nQXZRTFUControl::taskState(u"t"), "done");
    EXPECT_FALSE(nQXZRTFUControl::advanceTask(u"t", 1));  // no longer running
    EXPECT_FALSE(nQXZRTFUControl::advanceTask(u"nobody", 1));
}

TEST_F(TimingSettings, AContinuousTaskAdvancesByWholeSamplesOfItsActualRate)
{
    tStatus2 status;
    // The sample count of 1 does not end a continuous task: it goes on through the 33333 samples
    // below.
    MAPICfgSampClkTiming(task, tString(), 3000, tEdge(QXZRTFU_EDGE_RISING),
                         tAcquisitionType(QXZRTFU_ACQUISITION_CONTINUOUS), 1, status);
    ASSERT_EQ(control(kActionStart), 0);
    ASSERT_TRUE(nQXZRTFUControl::advanceTask(u"t", 33333));
    // At the actual rate this is 33333 * 33333 / 1e8 = 11.11088889 s. The asked 3000 would give
    // 11.111 s, a gap far wider than EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(nQXZRTFUControl::taskClockSeconds(u"t"), 33333 / (100e6 / 33333));
    MAPIWaitUntilDone(task, 0.25, status);
    EXPECT_EQ(codeOf(status), -209004);  // never done by itself: the timeout passes
    EXPECT_EQ(nQXZRTFUControl::taskState(u"t"), "running");
}
}
