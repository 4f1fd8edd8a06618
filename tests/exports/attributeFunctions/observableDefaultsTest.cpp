// The simulation's observable attributes through the timing and channel exports: its level
// observer judges the resets of the timing object's observable values by default, refusing a
// value out of a channel's range, while plain timing settings and the channels' observable
// values reset as before; the identifiers trigger settings once shared get, set and reset as
// observable attributes, and the trigger exports keep their settings apart from them.
#include "host/hostItemAdder.h"
#include "host/hostStatusRecord.h"
#include "host/hostStringObject.h"

#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/timingSettings.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

namespace
{
using qxhost::HostStatusRecord;

constexpr int32_t kLevelOutsideChannelRange = -200265;
const ArrayViewString kNoNames{nullptr, 0};

class ObservableDefaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXQORUControl::resetAllocator();
        nQXZRTFUControl::reset();
        blocks = nQXQORUControl::liveBlocks();
        HostStatusRecord status;
        context = qxzertaQOR_createContext("observable defaults", status);
        ASSERT_EQ(status.status.code, 0) << status.text();
    }
    void TearDown() override
    {
        HostStatusRecord status;
        for (qxzertaQOR_Task* task : tasks) qxzertaQOR_destroyTask(task, status);
        qxzertaQOR_destroyContext(context, status);
        nQXZRTFUControl::reset();
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
    }
    // A new task with one thermocouple channel of the range given in degrees (a range the
    // device does not widen, as it widens a voltage range to one of its own).
    qxzertaQOR_Task* taskWithRange(const char* name, double min, double max)
    {
        HostStatusRecord status;
        qxzertaQOR_Task* task = qxzertaQOR_createTask(context, name, "", "", 0, status);
        qxhost::RecordingItemAdder<const char*> names;
        qxzertaQOR_createAIThrmcplChannel(task, "Dev2/ai0", "", min, max, 10143, 10072, 10200, 25,
                                          "", names.get(), status);
        EXPECT_EQ(status.status.code, 0) << status.text();
        tasks.push_back(task);
        return task;
    }

    qxzertaQOR_Context* context = nullptr;
    std::vector<qxzertaQOR_Task*> tasks;
    uint64_t blocks = 0;
};

TEST_F(ObservableDefaults, TheLevelObserverJudgesTheObservableTimingResets)
{
    using tReset = void (*)(qxzertaQOR_Task*, const ArrayViewString*, uint32_t, qxerr_Status*);
    qxzertaQOR_Task* narrow = taskWithRange("narrow", 20, 100);
    qxzertaQOR_Task* wide = taskWithRange("wide", -50, 100);
    const struct
    {
        const char* label;
        qxzertaQOR_Task* task;
        tReset reset;
        uint32_t id;
        int32_t code;
    } cases[] = {
        // Observable F64 values start at 0, out of reach of a channel of 20 to 100 degrees.
        {"observable F64, narrow", narrow, qxzertaQOR_resetTimingAttributeF64, 0x1402, kLevelOutsideChannelRange},
        {"another observable F64", narrow, qxzertaQOR_resetTimingAttributeF64, 0x1429, kLevelOutsideChannelRange},
        {"observable F64, wide", wide, qxzertaQOR_resetTimingAttributeF64, 0x1402, 0},
        // The sample clock rate (1000 by default) is a plain setting: nobody judges it.
        {"plain F64 rate", narrow, qxzertaQOR_resetTimingAttributeF64, 4932, 0},
        {"observable I32", narrow, qxzertaQOR_resetTimingAttributeI32, 0x22B7, 0},
        {"observable channel name", narrow, qxzertaQOR_resetTimingAttributeString, 0x3121, 0},
        {"channel observable I32", narrow, qxzertaQOR_resetChannelAttributeI32, 0x1760, 0},
        {"another channel observable I32", narrow, qxzertaQOR_resetChannelAttributeI32, 0x3093, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        HostStatusRecord status;
        c.reset(c.task, &kNoNames, c.id, status);
        ASSERT_EQ(status.status.code, c.code) << status.text();
        if (c.code != 0)
        {
            const nlohmann::json report = nlohmann::json::parse(status.text());
            EXPECT_EQ(report.value("file", ""), "levelObserver.cpp") << report.dump();
        }
    }
}

// The identifiers trigger settings of other types held before they moved, and 0x1366, which
// the start trigger's pattern condition shares as the observable I32 it is: each reads, sets
// and resets through the timing exports of its type, and the level observer refuses an F64
// value outside the channel's range, which the library puts back.
TEST_F(ObservableDefaults, TheFormerTriggerIdentifiersAreObservableAttributesOfTheirType)
{
    qxzertaQOR_Task* task = taskWithRange("t", -50, 100);
    for (uint32_t id : {0x1368u, 0x1369u, 0x1375u, 0x1376u, 0x1395u, 0x1396u})
    {
        SCOPED_TRACE(id);
        HostStatusRecord status;
        EXPECT_EQ(qxzertaQOR_getTimingAttributeF64(task, &kNoNames, id, status), 0.0);
        qxzertaQOR_setTimingAttributeF64(task, &kNoNames, id, 42.5, status);
        EXPECT_EQ(qxzertaQOR_getTimingAttributeF64(task, &kNoNames, id, status), 42.5);
        ASSERT_EQ(status.status.code, 0) << status.text();
        qxzertaQOR_setTimingAttributeF64(task, &kNoNames, id, 150.0, status);
        EXPECT_EQ(status.status.code, kLevelOutsideChannelRange) << status.text();
        HostStatusRecord after;
        EXPECT_EQ(qxzertaQOR_getTimingAttributeF64(task, &kNoNames, id, after), 42.5);
        qxzertaQOR_resetTimingAttributeF64(task, &kNoNames, id, after);
        EXPECT_EQ(qxzertaQOR_getTimingAttributeF64(task, &kNoNames, id, after), 0.0);
        EXPECT_EQ(after.status.code, 0) << after.text();
    }
    const struct
    {
        uint32_t id;
        int32_t initial;
    } integers[] = {{0x1366, QXZRTFU_PATTERN_MATCHES}, {0x1393, 0}};
    for (const auto& c : integers)
    {
        SCOPED_TRACE(c.id);
        HostStatusRecord status;
        EXPECT_EQ(qxzertaQOR_getTimingAttributeI32(task, &kNoNames, c.id, status), c.initial);
        qxzertaQOR_setTimingAttributeI32(task, &kNoNames, c.id, QXZRTFU_PATTERN_DOES_NOT_MATCH, status);
        EXPECT_EQ(qxzertaQOR_getTimingAttributeI32(task, &kNoNames, c.id, status),
                  QXZRTFU_PATTERN_DOES_NOT_MATCH);
        qxzertaQOR_resetTimingAttributeI32(task, &kNoNames, c.id, status);
        EXPECT_EQ(qxzertaQOR_getTimingAttributeI32(task, &kNoNames, c.id, status), c.initial);
        EXPECT_EQ(status.status.code, 0) << status.text();
    }
    for (uint32_t id : {0x1370u, 0x1373u, 0x1398u})
    {
        SCOPED_TRACE(id);
        HostStatusRecord status;
        const auto text = [&] {
            qxhost::RecordingStringObject value;
            qxzertaQOR_getTimingAttributeString(task, &kNoNames, id, value.get(), status);
            return value.text();
        };
        EXPECT_EQ(text(), "");
        qxzertaQOR_setTimingAttributeString(task, &kNoNames, id, "Dev2/ai0", status);
        EXPECT_EQ(text(), "Dev2/ai0");
        qxzertaQOR_resetTimingAttributeString(task, &kNoNames, id, status);
        EXPECT_EQ(text(), "");
        EXPECT_EQ(status.status.code, 0) << status.text();
    }
}

// The trigger exports configure the moved settings, which read back through the timing
// exports at their identifiers, and leave the observable attributes they left alone.
TEST_F(ObservableDefaults, TheTriggerExportsConfigureTheMovedSettingsApartFromTheObservableOnes)
{
    using nQXZRTFU::kReferenceTrigger;
    using nQXZRTFU::kStartTrigger;
    qxzertaQOR_Task* task = taskWithRange("t", -50, 100);
    HostStatusRecord status;
    // A reference trigger needs finite timing.
    qxzertaQOR_configureSampleClockTiming(task, "", 1000, QXZRTFU_EDGE_RISING,
                                          QXZRTFU_ACQUISITION_FINITE, 100, status);
    qxzertaQOR_configureAnalogEdgeReferenceTrigger(task, "Dev2/ai0", QXZRTFU_SLOPE_FALLING, 1, 3, status);
    EXPECT_EQ(qxzertaQOR_getTimingAttributeI32(task, &kNoNames, kReferenceTrigger.slope, status),
              QXZRTFU_SLOPE_FALLING);
    qxzertaQOR_configureDigitalEdgeReferenceTrigger(task, "/Dev1/trig7", QXZRTFU_EDGE_FALLING, 4, status);
    EXPECT_EQ(qxzertaQOR_getTimingAttributeI32(task, &kNoNames, kReferenceTrigger.edge, status),
              QXZRTFU_EDGE_FALLING);
    const char* sources[] = {"Dev2/ai0", "Dev2/ai1"};
    const ArrayViewString sourceView{sources, 2};
    const int32_t slopes[] = {QXZRTFU_SLOPE_FALLING, QXZRTFU_SLOPE_RISING};
    const ArrayViewI32 slopeView{slopes, 2};
    const double levels[] = {2.5, -1.5};
    const ArrayViewF64 levelView{levels, 2};
    qxzertaQOR_configureAnalogMultiEdgeReferenceTrigger(task, &sourceView, &slopeView, &levelView, 7, status);
    qxzertaQOR_configureAnalogMultiEdgeStartTrigger(task, &sourceView, &slopeView, &levelView, status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(qxzertaQOR_getTimingAttributeI32(task, &kNoNames, kReferenceTrigger.type, status),
              QXZRTFU_TRIGGER_ANALOG_MULTI_EDGE);
    EXPECT_EQ(qxzertaQOR_getTimingAttributeU32(task, &kNoNames, kReferenceTrigger.pretriggerSamples, status), 7u);
    for (uint32_t id : {kReferenceTrigger.slopes, kStartTrigger.slopes})
    {
        qxhost::RecordingItemAdder<int32_t> read;
        qxzertaQOR_getTimingAttributeI32Vtr(task, &kNoNames, id, read.get(), status);
        EXPECT_EQ(read.items, std::vector<int32_t>(slopes, slopes + 2)) << id;
    }
    qxhost::RecordingItemAdder<double> readLevels;
    qxzertaQOR_getTimingAttributeF64Vtr(task, &kNoNames, kReferenceTrigger.levels, readLevels.get(), status);
    EXPECT_EQ(readLevels.items, std::vector<double>(levels, levels + 2));
    const qxzertaQOR_AbsoluteTime when{0x8000000000000000u, 3849638400};
    qxzertaQOR_configureTimeStartTrigger(task, &when, QXZRTFU_TIMESCALE_DEVICE, status);
    qxzertaQOR_AbsoluteTime readWhen{0, 0};
    qxzertaQOR_getTimingAttributeAbsoluteTime(task, &kNoNames, kStartTrigger.time, &readWhen, status);
    EXPECT_EQ(readWhen.fractionalSeconds, when.fractionalSeconds);
    EXPECT_EQ(readWhen.seconds, when.seconds);
    EXPECT_EQ(qxzertaQOR_getTimingAttributeI32(task, &kNoNames, kStartTrigger.timescale, status),
              QXZRTFU_TIMESCALE_DEVICE);
    ASSERT_EQ(status.status.code, 0) << status.text();

    for (uint32_t id : {0x1368u, 0x1369u, 0x1375u, 0x1376u, 0x1395u, 0x1396u})
        EXPECT_EQ(qxzertaQOR_getTimingAttributeF64(task, &kNoNames, id, status), 0.0) << id;
    EXPECT_EQ(qxzertaQOR_getTimingAttributeI32(task, &kNoNames, 0x1393, status), 0);
    for (uint32_t id : {0x1370u, 0x1373u, 0x1398u})
    {
        qxhost::RecordingStringObject value;
        qxzertaQOR_getTimingAttributeString(task, &kNoNames, id, value.get(), status);
        EXPECT_EQ(value.text(), "") << id;
    }
    EXPECT_EQ(status.status.code, 0) << status.text();
}
}
