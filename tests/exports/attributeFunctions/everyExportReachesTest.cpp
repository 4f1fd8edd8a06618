// Every attribute export reaches an attribute of an ordinary task, as a C host finds it with no
// test control: what the simulation's defaults give its devices, channels, timing, reader,
// writer and the task. One row per scope and type: the get's first answer, and for an export
// with a set the value set read back (as desired value too), the reset's return to the first
// answer, and what a running task does with the set.
#include "textAttributeHost.h"

#include "host/hostItemAdder.h"
#include "host/hostStatusRecord.h"

#include "qxzrtfu/channelSettings.h"
#include "qxzrtfu/defaultAttributes.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/timingSettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace
{
using namespace nQXZRTFU;
using qxhost::HostStatusRecord;

constexpr int32_t kCannotChangeNow = -200557;
constexpr uint32_t kStart = 0;
constexpr uint32_t kStop = 1;

enum class tOn
{
    inputs,   // Dev1/ai0, Dev1/ai1 (voltage) and Dev2/ai0 (thermocouple), finite timing
    outputs,  // Dev1/ao0, Dev1/ao1 (voltage)
};

// What a set does to the row's attribute.
enum class tChange
{
    none,        // the export has no set: the get alone
    anyTime,     // takes the value, also while the task runs
    whenStopped, // takes the value, refused while the task runs
    never,       // refused: the simulation's alone
};

struct tRow
{
    const char* scope;
    const char* type;
    tOn on;
    const char* name;  // the one name given, or "" for none
    uint32_t id;
    const char* first;  // the get's answer on the new task
    tChange change;
    const char* other = "";            // what the row sets
    const char* afterReset = nullptr;  // the default, where the task was configured otherwise
};

class EveryAttributeExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXZRTFUControl::reset();
        HostStatusRecord status;
        qxhost::RecordingItemAdder<const char*> names;
        context = qxzertaQOR_createContext("every export", status);
        inputs = qxzertaQOR_createTask(context, "inputs", "", "", 0, status);
        qxzertaQOR_createAIVoltageChannel(inputs, "Dev1/ai0:1", "", kDefaultTerminals, -10, 10,
                                          kVolts, "", names.get(), status);
        qxzertaQOR_createAIThrmcplChannel(inputs, "Dev2/ai0", "", 0, 100, kCelsius, kTypeJ,
                                          kBuiltInCJC, 25, "", names.get(), status);
        qxzertaQOR_configureSampleClockTiming(inputs, "", 1000, QXZRTFU_EDGE_RISING,
                                              QXZRTFU_ACQUISITION_FINITE, 100, status);
        outputs = qxzertaQOR_createTask(context, "outputs", "", "", 0, status);
        qxzertaQOR_createAOVoltageChannel(outputs, "Dev1/ao0:1", "", kDefaultTerminals, -10, 10,
                                          kVolts, "", names.get(), status);
        ASSERT_EQ(status.status.code, 0) << status.text();
    }
    void TearDown() override
    {
        HostStatusRecord status;
        qxzertaQOR_destroyTask(inputs, status);
        qxzertaQOR_destroyTask(outputs, status);
        qxzertaQOR_destroyContext(context, status);
        nQXZRTFUControl::reset();
    }

    static constexpr int32_t kDefaultTerminals = 10083;
    static constexpr int32_t kVolts = 10348;
    static constexpr int32_t kCelsius = 10143;
    static constexpr int32_t kTypeJ = 10072;
    static constexpr int32_t kBuiltInCJC = 10200;

    qxzertaQOR_Context* context = nullptr;
    qxzertaQOR_Task* inputs = nullptr;
    qxzertaQOR_Task* outputs = nullptr;
};

// The get's answer and its host record's code, or the code alone when it is an error.
std::string got(TextGet get, qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t id)
{
    HostStatusRecord status;
    char shown[512];
    get(task, names, id, shown, sizeof shown, status);
    if (status.status.code != 0) return "code " + std::to_string(status.status.code);
    return shown;
}

int32_t codeOf(TextSet set, qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t id,
               const char* value)
{
    HostStatusRecord status;
    set(task, names, id, value, status);
    return status.status.code;
}

int32_t codeOf(TextReset reset, qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t id)
{
    HostStatusRecord status;
    reset(task, names, id, status);
    return status.status.code;
}

void control(qxzertaQOR_Task* task, uint32_t action)
{
    HostStatusRecord status;
    uint8_t changed = 0;
    qxzertaQOR_controlTask(task, action, &changed, status);
    ASSERT_EQ(status.status.code, 0) << status.text();
}

TEST_F(EveryAttributeExport, ReachesADefaultThatItGetsSetsAndResets)
{
    using C = tChange;
    constexpr tOn in = tOn::inputs;
    constexpr tOn out = tOn::outputs;
    const tTriggerSettings& start = kStartTrigger;
    const tRow rows[] = {
        {"Buffer", "Size", in, "", 0x186C, "0", C::anyTime, "4096"},

        {"Channel", "AbsoluteTime", in, "Dev1/ai1", kChannelCalibrationTime, "0/3786912000",
         C::whenStopped, "7/3790000000"},
        {"Channel", "Bool", in, "Dev1/ai1", kChannelAutoZero, "0", C::whenStopped, "1"},
        {"Channel", "F64", in, "Dev2/ai0", kChannelCJCValue, "25", C::whenStopped, "30.5"},
        {"Channel", "F64Vtr", in, "Dev1/ai1", kChannelScaleCoefficients, "0;1;", C::whenStopped,
         "0.5;2;"},
        {"Channel", "F64Vtr", in, "Dev2/ai0", kChannelRanges, "-10;10;", C::never, "0;1;"},
        {"Channel", "I32", in, "Dev2/ai0", kChannelCJCSource, "10200", C::whenStopped, "10201"},
        {"Channel", "I32Vtr", in, "Dev1/ai1", kChannelFilterOrders, "", C::whenStopped, "2;4;"},
        {"Channel", "String", in, "Dev2/ai0", kChannelCJCChannel, "", C::whenStopped, "Dev2/ai7"},
        {"Channel", "StringVtr", in, "Dev1/ai1", kChannelNotes, "", C::whenStopped, "one;two;"},
        {"Channel", "U32", in, "Dev1/ai1", kChannelAveraging, "1", C::whenStopped, "4"},
        {"Channel", "U32", in, "Dev1/ai1", kChannelNumber, "1", C::never, "3"},
        {"Channel", "U32Vtr", in, "Dev1/ai1", kChannelCalibratedRanges, "0;1;2;3;",
         C::whenStopped, "3;"},

        {"Device", "Bool", out, "", kDeviceCalibrateAtStart, "0", C::whenStopped, "1"},
        {"Device", "F64", out, "", kDeviceMaxSampleRate, "2000000", C::never, "1"},
        {"Device", "F64", in, "Dev2", kDeviceCalibrationTemperature, "25", C::whenStopped, "31"},
        {"Device", "I32", out, "", kDeviceProductCategory, "14601", C::never, "14602"},
        {"Device", "I32", in, "Dev2", kDeviceCalibrationSet, "0", C::whenStopped, "3"},
        {"Device", "Size", out, "", kDeviceInputMemory, "65536", C::whenStopped, "1024"},
        {"Device", "StringVtr", out, "", kDeviceAnalogOutputs, "Dev1/ao0;Dev1/ao1;", C::none},
        {"Device", "U32", out, "", kDeviceSettlingTicks, "2", C::whenStopped, "5"},
        {"Device", "U32", out, "", kDeviceSerialNumber, "1340732311", C::never, "7"},

        {"Task", "Bool", in, "", kTaskRetriggers, "0", C::anyTime, "1"},
        {"Task", "I32", in, "", kTaskPriority, "0", C::anyTime, "-3"},
        {"Task", "String", in, "", kTaskDescription, "", C::anyTime, "lab"},
        {"Task", "StringVtr", in, "", kTaskTags, "", C::anyTime, "a;b;"},
        {"Task", "U32", in, "", 0x2181, "0", C::none},

        {"Timing", "AbsoluteTime", in, "", start.time, "0/0", C::whenStopped, "5/3800000000"},
        {"Timing", "Bool", in, "", kSettingTimingSourceValue, "0", C::whenStopped, "1"},
        {"Timing", "F64", in, "", kSettingSampleClockRate, "1000", C::whenStopped, "500"},
        {"Timing", "F64Vtr", in, "", start.levels, "", C::whenStopped, "1.5;2.5;"},
        {"Timing", "I32", in, "", kSettingSampleClockEdge, "14101", C::whenStopped, "14102"},
        {"Timing", "I32Vtr", in, "", start.slopes, "", C::whenStopped, "14111;14112;"},
        {"Timing", "String", in, "", kSettingSampleClockSource, "", C::whenStopped, "/Dev1/trig0"},
        {"Timing", "StringVtr", in, "", kSettingBurstClockOutputs, "", C::whenStopped,
         "/Dev1/trig1;"},
        {"Timing", "U32", in, "", kReferenceTrigger.pretriggerSamples, "2", C::whenStopped, "10"},
        {"Timing", "U64", in, "", kSettingSamplesPerChannel, "100", C::whenStopped, "200", "1000"},

        {"Read", "Bool", in, "", kReadAttribute4629, "0", C::anyTime, "1"},
        {"Read", "I32", in, "", kReadWaveformMode, "10140", C::anyTime, "10141"},
        {"Read", "Offset", in, "", kReadOffset, "0", C::anyTime, "-5"},
        {"Read", "Size", in, "", kReadBufferSize, "0", C::anyTime, "2048"},
        {"Read", "String", in, "", kReadChannels, "", C::anyTime, "Dev1/ai0"},
        {"Read", "StringVtr", in, "", kReadChannelOrder, "", C::anyTime, "Dev2/ai0;Dev1/ai0;"},
        {"Read", "U32", in, "", kReadAttribute4629, "0", C::anyTime, "1"},
        {"Read", "U64", in, "", kReadFirstSample, "0", C::anyTime, "100"},

        {"Write", "Bool", out, "", 0x29E8, "0", C::none},
        {"Write", "I32", out, "", kWriteRegeneration, "14611", C::anyTime, "14612"},
        {"Write", "Offset", out, "", kWriteOffset, "0", C::anyTime, "-2"},
        {"Write", "Size", out, "", kWriteBufferSize, "0", C::none},
        {"Write", "StringVtr", out, "", 0x29E9, "", C::none},
        {"Write", "U32", out, "", 0x217D, "4", C::none},  // bytes per raw sample
        {"Write", "U64", out, "", kWriteFirstSample, "0", C::none},
    };

    std::set<std::string> reached;
    for (const tRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.scope << " " << row.type << " " << std::hex
                                        << row.id << " " << row.name);
        const TextAttributeCalls* calls = textAttributeCalls(row.scope, row.type);
        ASSERT_NE(calls, nullptr);
        qxzertaQOR_Task* task = row.on == tOn::inputs ? inputs : outputs;
        const char* const given[] = {row.name};
        const ArrayViewString names{given, std::strlen(row.name) == 0 ? 0u : 1u};
        const ArrayViewString* n = &names;
        const std::string form = std::string(row.scope) + row.type;
        reached.insert("get" + form);
        // The desired value follows the actual one for every row here: no value is coerced.
        const auto both = [&](const char* expected) {
            EXPECT_EQ(got(calls->get, task, n, row.id), expected);
            if (calls->getDesired == nullptr) return;
            reached.insert("getDesired" + form);
            EXPECT_EQ(got(calls->getDesired, task, n, row.id), expected);
        };
        both(row.first);
        if (row.change == tChange::none)
        {
            EXPECT_EQ(calls->set, nullptr);
            continue;
        }
        reached.insert("set" + form);
        reached.insert("reset" + form);
        if (row.change == tChange::never)
        {
            EXPECT_EQ(codeOf(calls->set, task, n, row.id, row.other), kCannotChangeNow);
            both(row.first);
            continue;
        }
        EXPECT_EQ(codeOf(calls->set, task, n, row.id, row.other), 0);
        both(row.other);
        const char* const byDefault = row.afterReset != nullptr ? row.afterReset : row.first;
        EXPECT_EQ(codeOf(calls->reset, task, n, row.id), 0);
        both(byDefault);

        control(task, kStart);
        const int32_t running = codeOf(calls->set, task, n, row.id, row.other);
        if (row.change == tChange::whenStopped)
        {
            EXPECT_EQ(running, kCannotChangeNow);
            both(byDefault);
        }
        else
        {
            EXPECT_EQ(running, 0);
            both(row.other);
            EXPECT_EQ(codeOf(calls->reset, task, n, row.id), 0);
        }
        control(task, kStop);
    }
    // Each of the 52 gets, 40 sets and 40 resets is in a row.
    EXPECT_EQ(reached.size(), 132u);
}
}
