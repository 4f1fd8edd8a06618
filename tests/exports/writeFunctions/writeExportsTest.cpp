// The write exports as a host calls them: the table of the nineteen with their own lines, the
// order of the checks, the samples the simulated devices receive in every layout and type,
// data the writer would read past, the auto-start flag and the write timeout.
#include "exports/readFunctions/readFixture.h"

#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/dataTransferControl.h"
#include "qxzrtfu/defaultAttributesControl.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{
using qxhost::AdapterKind;
using qxhost::AdapterStorage;
using qxhost::HostStatusRecord;
using qxhost::RecordingDataAdapter;
using readTests::reportOf;

constexpr int32_t kWriteMode = QXZERTAQOR_WRITE_MODE_KIND_1;
constexpr uint32_t kStop = 1;  // the control action that stops a task
// Expected source file of the argument checks. The timeout failure further down is reported from
// write.cpp instead, since it arises deeper than the export itself.
constexpr const char* kFile = "writeFunctions.cpp";

// Adds output channels to the task that ReadTask provides. The channel helpers use ASSERT, which
// only returns from the helper: after a failure there the test body still runs on, with a task
// that lacks its channels.
class WriteTask : public readTests::ReadTask
{
protected:
    // A list such as "Dev1/ao0:1" gives two channels in one call. The range is -10 to 10 volts,
    // and the scaled values written by these tests stay inside it.
    void voltageOutputs(const char* physical)
    {
        HostStatusRecord record;
        qxzertaQOR_createAOVoltageChannel(task, physical, "", readTests::kDefaultTerminals, -10,
                                          10, readTests::kVolts, "", names.get(), record);
        ASSERT_EQ(record.status.code, 0) << record.text();
    }
    // The grouping decides how lines become channels and is passed on unchanged: with 0, line0:1
    // becomes one channel of two lines.
    void outputs(const char* physical, uint32_t grouping)
    {
        HostStatusRecord record;
        qxzertaQOR_createDOChannel(task, physical, "", grouping, names.get(), record);
        ASSERT_EQ(record.status.code, 0) << record.text();
    }
    // Adds one counter channel per call, so a test with two counters calls it twice and the call
    // order gives the channel indices.
    void tickOutputs(const char* physical)
    {
        HostStatusRecord record;
        qxzertaQOR_createCOPulseChannelTicks(task, physical, "", "/Dev1/trig0", 0, 0, 10, 10,
                                             names.get(), record);
        ASSERT_EQ(record.status.code, 0) << record.text();
    }
    // Everything the simulated device has received on a channel of the task named "reads", oldest
    // first. It accumulates over calls, so a test with several writes compares only what came
    // after its own earlier snapshot. A counter record shows up as two numbers, one for each
    // member.
    static std::vector<double> written(uint32_t channel)
    {
        return nQXZRTFUControl::writtenSamples(u"reads", channel);
    }
};

// The nineteen writes as the host header declares them, with their lines; the growth line is
// the waveforms' only.
struct tWriteExport
{
    const char* name;
    // One signature for vector and scalar writes, so that a single loop can drive them all; the
    // scalar wrappers ignore the adapter and the layout.
    std::function<uint64_t(qxzertaQOR_Task*, DataAdapter*, LayoutDescriptor*, qxerr_Status*)> call;
    // Picks the adapter kind: outputDigital for the line vector and the digital waveform,
    // outputNumeric for the others.
    bool digital;
    // The line each refusal must report: a null argument, a non-null reserved field, a refused
    // layout, and a pointer vector that cannot grow. A reserved of 0 marks a scalar, which has no
    // layout to check; a growth of 0 marks a write that refuses one array per channel.
    int64_t check, reserved, layout, growth;
};

template <class F>
tWriteExport vector(const char* name, F write, bool digital, int64_t check, int64_t reserved,
                    int64_t layout, int64_t growth = 0)
{
    return {name,
            [write](qxzertaQOR_Task* t, DataAdapter* d, LayoutDescriptor* l, qxerr_Status* s) {
                return write(t, kWriteMode, d, l, 0, 1.0, s);
            },
            digital, check, reserved, layout, growth};
}

// T comes first because it has to be spelled out, while F is deduced from the function. The value
// sent is T{}, all zeros, which is enough because the table only drives the scalars as far as the
// null task check.
template <class T, class F>
tWriteExport scalar(const char* name, F write, int64_t check)
{
    return {name,
            [write](qxzertaQOR_Task* t, DataAdapter*, LayoutDescriptor*, qxerr_Status* s) {
                return write(t, kWriteMode, 0, 1.0, T{}, s);
            },
            false, check, 0, 0, 0};
}

// The numbers must match the lines the exports report, in the order check, reserved, layout and,
// for the two waveforms, growth. The growth value comes last in the argument list although it is
// smaller than the layout value: 622 against 633 for the scaled vector.
std::vector<tWriteExport> writeExports()
{
    return {
        vector("writeVectorCounterDutyCycleAndFrequencyF64", qxzertaQOR_writeVectorCounterDutyCycleAndFrequencyF64, false, 711, 733, 774),
        vector("writeVectorCounterHighAndLowTimesF64", qxzertaQOR_writeVectorCounterHighAndLowTimesF64, false, 811, 833, 874),
        vector("writeVectorCounterHighAndLowTicksU32", qxzertaQOR_writeVectorCounterHighAndLowTicksU32, false, 911, 933, 974),
        vector("writeBinaryVectorI16", qxzertaQOR_writeBinaryVectorI16, false, 1011, 1033, 1074),
        vector("writeBinaryVectorI32", qxzertaQOR_writeBinaryVectorI32, false, 1111, 1133, 1174),
        vector("writeLineVectorU8", qxzertaQOR_writeLineVectorU8, true, 1211, 1233, 1277),
        vector("writePortVectorU8", qxzertaQOR_writePortVectorU8, false, 1314, 1336, 1377),
        vector("writePortVectorU16", qxzertaQOR_writePortVectorU16, false, 1414, 1436, 1477),
        vector("writePortVectorU32", qxzertaQOR_writePortVectorU32, false, 1514, 1536, 1577),
        vector("writeScaledVectorF64", qxzertaQOR_writeScaledVectorF64, false, 555, 577, 633, 622),
        vector("writeDigitalWaveformVectorU8", qxzertaQOR_writeDigitalWaveformVectorU8, true, 1614, 1636, 1695, 1683),
        scalar<double>("writeScaledScalarF64", qxzertaQOR_writeScaledScalarF64, 122),
        scalar<qxzertaQOR_CounterDutyCycleAndFrequencyF64>("writeScalarCounterDutyCycleAndFrequencyF64", qxzertaQOR_writeScalarCounterDutyCycleAndFrequencyF64, 176),
        scalar<qxzertaQOR_CounterHighAndLowTicksU32>("writeScalarCounterHighAndLowTicksU32", qxzertaQOR_writeScalarCounterHighAndLowTicksU32, 230),
        scalar<qxzertaQOR_CounterHighAndLowTimesF64>("writeScalarCounterHighAndLowTimesF64", qxzertaQOR_writeScalarCounterHighAndLowTimesF64, 284),
        scalar<uint8_t>("writeLineScalarU8", qxzertaQOR_writeLineScalarU8, 338),
        scalar<uint8_t>("writePortScalarU8", qxzertaQOR_writePortScalarU8, 392),
        scalar<uint16_t>("writePortScalarU16", qxzertaQOR_writePortScalarU16, 446),
        scalar<uint32_t>("writePortScalarU32", qxzertaQOR_writePortScalarU32, 500),
    };
}

TEST_F(WriteTask, EveryWriteReportsAtItsOwnLines)
{
    voltageOutputs("Dev1/ao0");
    for (const tWriteExport& e : writeExports())
    {
        SCOPED_TRACE(e.name);
        const AdapterKind kind = e.digital ? AdapterKind::outputDigital : AdapterKind::outputNumeric;
        RecordingDataAdapter adapter(kind, 8);
        adapter.shape(2, 2);
        {
            // A null task; a warning on entry is replaced.
            LayoutDescriptor layout{QXZERTAQOR_LAYOUT_INTERLEAVED, nullptr};
            HostStatusRecord record(5);
            EXPECT_EQ(e.call(nullptr, adapter.get(), &layout, record), 0u);
            const readTests::tReport report = reportOf(record);
            EXPECT_EQ(report.code, -52005);
            EXPECT_EQ(report.constant, "qxaqorerr_invalidParameter");
            EXPECT_EQ(report.file, kFile);
            EXPECT_EQ(report.line, e.check);
        }
        if (e.reserved == 0) continue;
        {
            int reserved = 0;
            LayoutDescriptor layout{9, &reserved};  // the reserved field comes first
            HostStatusRecord record;
            EXPECT_EQ(e.call(task, adapter.get(), &layout, record), 0u);
            EXPECT_EQ(reportOf(record).code, -52005);
            EXPECT_EQ(reportOf(record).line, e.reserved);
        }
        {
            LayoutDescriptor layout{9, nullptr};
            HostStatusRecord record;
            EXPECT_EQ(e.call(task, adapter.get(), &layout, record), 0u);
            const readTests::tReport report = reportOf(record);
            EXPECT_EQ(report.code, -50003);
            EXPECT_EQ(report.constant, "qxqorerr_badSelector");
            EXPECT_EQ(report.line, e.layout);
            EXPECT_EQ(layout.layout, 9);
        }
        {
            // One array per channel: refused by the block writes, taken by the waveforms,
            // whose pointer vector cannot grow here.
            RecordingDataAdapter arrays(kind, 8, AdapterStorage::arrayPerChannel);
            arrays.shape(1, 2);  // the task's one channel
            if (e.growth != 0) nQXZRTFUControl::refuseCacheGrowth(1);
            LayoutDescriptor layout{QXZERTAQOR_LAYOUT_ARRAY_PER_CHANNEL, nullptr};
            HostStatusRecord record;
            EXPECT_EQ(e.call(task, arrays.get(), &layout, record), 0u);
            const readTests::tReport report = reportOf(record);
            EXPECT_EQ(report.code, e.growth != 0 ? -50352 : -50003);
            EXPECT_EQ(report.line, e.growth != 0 ? e.growth : e.layout);
            EXPECT_EQ(layout.layout, 2);
        }
    }
    EXPECT_TRUE(written(0).empty());
}

TEST_F(WriteTask, PointersComeBeforeTheHandleAndANullLayoutIsAPointer)
{
    voltageOutputs("Dev1/ao0");
    RecordingDataAdapter adapter(AdapterKind::outputNumeric, 2);
    adapter.shape(1, 2);
    LayoutDescriptor layout{QXZERTAQOR_LAYOUT_INTERLEAVED, nullptr};
    const auto wrongKind = reinterpret_cast<qxzertaQOR_Task*>(context);
    const struct
    {
        const char* label;
        qxzertaQOR_Task* task;
        DataAdapter* data;
        LayoutDescriptor* layout;
    } cases[] = {
        {"a null adapter with a bad handle", wrongKind, nullptr, &layout},
        {"a null layout descriptor", task, adapter.get(), nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        HostStatusRecord record;
        EXPECT_EQ(qxzertaQOR_writeBinaryVectorI16(c.task, kWriteMode, c.data, c.layout, 0, 1.0, record), 0u);
        EXPECT_EQ(reportOf(record).code, -52005);
        EXPECT_EQ(reportOf(record).line, 1011);
    }
    // A warning on entry stays through a write that goes well.
    HostStatusRecord record(5);
    EXPECT_EQ(qxzertaQOR_writeBinaryVectorI16(task, kWriteMode, adapter.get(), &layout, 0, 1.0, record), 2u);
    EXPECT_EQ(record.status.code, 5);
}

// Writes the same two by three pattern in each layout and expects the device to receive the same
// per-channel order, whatever the arrangement in the host's memory.
TEST_F(WriteTask, ScaledSamplesLandAsTheHostLaidThemOut)
{
    voltageOutputs("Dev1/ao0:1");
    for (int32_t chosen : {0, 1, 2})
    {
        SCOPED_TRACE(chosen);
        // Layout 2 needs an array for each channel, while layouts 0 and 1 share one block and
        // differ only in the index arithmetic.
        RecordingDataAdapter adapter(AdapterKind::outputNumeric, 8,
                                     chosen == 2 ? AdapterStorage::arrayPerChannel
                                                 : AdapterStorage::oneBlock);
        adapter.shape(2, 3);
        std::vector<double> expected[2];
        for (uint32_t i = 0; i < 2; ++i)
            for (uint32_t j = 0; j < 3; ++j)
            {
                // The six values of a pass all differ, so a swapped channel or sample index cannot
                // go unnoticed. For layout 0, channel 0 gets 0, -0.25, -0.5 and channel 1 gets
                // 1.5, 1.25, 1.
                const double value = 1.5 * i - 0.25 * j + chosen;
                double* base = reinterpret_cast<double*>(adapter.channelData(chosen == 2 ? i : 0));
                // Sample 1 of channel 0 goes to element 2 when interleaved (1 * 2 + 0) and to
                // element 1 when not (0 * 3 + 1). With separate arrays the base already selects
                // the channel, so j alone is the index.
                base[chosen == 2 ? j : chosen == 0 ? j * 2 + i : i * 3 + j] = value;
                expected[i].push_back(value);
            }
        // Taken before the write, because the device still holds the samples of the earlier
        // passes; their count is cut off the front again before comparing.
        const std::vector<double> before[2] = {written(0), written(1)};
        LayoutDescriptor layout{chosen, nullptr};
        HostStatusRecord record;
        // The result counts samples per channel: 3, not the 6 values in the adapter.
        EXPECT_EQ(qxzertaQOR_writeScaledVectorF64(task, kWriteMode, adapter.get(), &layout, 0, 1.0, record), 3u);
        EXPECT_EQ(record.status.code, 0) << record.text();
        for (uint32_t i = 0; i < 2; ++i)
        {
            std::vector<double> now = written(i);
            now.erase(now.begin(), now.begin() + before[i].size());
            EXPECT_EQ(now, expected[i]) << i;
        }
    }
}

// A counter record is a pair that must stay together: the layout may reorder whole records but
// never split the high ticks from the low ones.
TEST_F(WriteTask, PortAndCounterSamplesLandAsTheHostHoldsThemInBothBlockLayouts)
{
    tickOutputs("Dev1/ctr0");
    tickOutputs("Dev1/ctr1");
    for (int32_t chosen : {0, 1})
    {
        SCOPED_TRACE(chosen);
        RecordingDataAdapter adapter(AdapterKind::outputNumeric, 8);
        adapter.shape(2, 2);
        auto* ticks = reinterpret_cast<qxzertaQOR_CounterHighAndLowTicksU32*>(adapter.channelData(0));
        // Gives the records {1, 2}, {11, 12}, {21, 22} and {31, 32}, so the tens digit tells the
        // record and the last digit the member.
        for (uint32_t k = 0; k < 4; ++k) ticks[k] = {10 * k + 1, 10 * k + 2};
        const size_t was0 = written(0).size(), was1 = written(1).size();
        LayoutDescriptor layout{chosen, nullptr};
        HostStatusRecord record;
        // Two records per channel count as 2 samples, although each channel then shows four
        // numbers.
        EXPECT_EQ(qxzertaQOR_writeVectorCounterHighAndLowTicksU32(task, kWriteMode, adapter.get(), &layout, 0, 1.0, record), 2u);
        EXPECT_EQ(record.status.code, 0) << record.text();
        // Record k is channel k % 2 interleaved, k / 2 non-interleaved.
        const std::vector<double> channel0 = chosen == 0 ? std::vector<double>{1, 2, 21, 22}
                                                         : std::vector<double>{1, 2, 11, 12};
        const std::vector<double> channel1 = chosen == 0 ? std::vector<double>{11, 12, 31, 32}
                                                         : std::vector<double>{21, 22, 31, 32};
        const std::vector<double> now0 = written(0), now1 = written(1);
        EXPECT_EQ(std::vector<double>(now0.begin() + was0, now0.end()), channel0);
        EXPECT_EQ(std::vector<double>(now1.begin() + was1, now1.end()), channel1);
    }
}

// Sends the three record types one after another to one channel. Each must count as a single
// sample and still deliver both members, so a write that moved only half a record would leave a
// number out.
TEST_F(WriteTask, ScalarRecordsAreOneSampleOfTheirFullWidth)
{
    tickOutputs("Dev1/ctr0");
    HostStatusRecord record;
    EXPECT_EQ(qxzertaQOR_writeScalarCounterHighAndLowTicksU32(task, kWriteMode, 0, 1.0, {7, 9}, record), 1u);
    EXPECT_EQ(qxzertaQOR_writeScalarCounterHighAndLowTimesF64(task, kWriteMode, 0, 1.0, {0.25, 0.5}, record), 1u);
    EXPECT_EQ(qxzertaQOR_writeScalarCounterDutyCycleAndFrequencyF64(task, kWriteMode, 0, 1.0, {0.75, 100}, record), 1u);
    EXPECT_EQ(record.status.code, 0) << record.text();
    EXPECT_EQ(written(0), (std::vector<double>{7, 9, 0.25, 0.5, 0.75, 100}));
}

TEST_F(WriteTask, PortValuesAndALineStateLandUnchanged)
{
    outputs("Dev1/port1", readTests::kAllLinesOfAPort);
    HostStatusRecord record;
    EXPECT_EQ(qxzertaQOR_writePortScalarU8(task, kWriteMode, 0, 1.0, 0x5A, record), 1u);
    EXPECT_EQ(qxzertaQOR_writePortScalarU32(task, kWriteMode, 0, 1.0, 0xA5, record), 1u);
    RecordingDataAdapter adapter(AdapterKind::outputNumeric, 2);
    adapter.shape(1, 2);
    const uint16_t values[] = {0x11, 0x22};
    std::memcpy(adapter.channelData(0), values, sizeof values);
    LayoutDescriptor layout{QXZERTAQOR_LAYOUT_GROUPED_BY_CHANNEL, nullptr};
    EXPECT_EQ(qxzertaQOR_writePortVectorU16(task, kWriteMode, adapter.get(), &layout, 0, 1.0, record), 2u);
    EXPECT_EQ(record.status.code, 0) << record.text();
    EXPECT_EQ(written(0), (std::vector<double>{0x5A, 0xA5, 0x11, 0x22}));
    EXPECT_EQ(layout.layout, 0);  // one channel: interleaved
}

// The task has two channels but the adapter only one, with 4 samples. Taking 4 samples for each
// channel would need 8 values where the host supplied 4, so the write has to be refused before any
// reach the device.
TEST_F(WriteTask, AnAdapterWithFewerChannelsThanTheTaskIsRefusedInEveryLayout)
{
    voltageOutputs("Dev1/ao0:1");
    for (int32_t chosen : {0, 1, 2})
    {
        SCOPED_TRACE(chosen);
        RecordingDataAdapter adapter(AdapterKind::outputNumeric, 8,
                                     chosen == 2 ? AdapterStorage::arrayPerChannel
                                                 : AdapterStorage::oneBlock);
        adapter.shape(1, 4);
        // Fills the 4 samples of 8 bytes with zeros, valid voltages, so the refusal can only come
        // from the channel count.
        std::memset(adapter.channelData(0), 0, 4 * 8);
        LayoutDescriptor layout{chosen, nullptr};
        HostStatusRecord record;
        EXPECT_EQ(qxzertaQOR_writeScaledVectorF64(task, kWriteMode, adapter.get(), &layout, 0, 1.0, record), 0u);
        EXPECT_LT(record.status.code, 0);
        EXPECT_TRUE(adapter.canariesIntact());
    }
    EXPECT_TRUE(written(0).empty());
    EXPECT_TRUE(written(1).empty());
}

// The first write with a timeout of 2.0 looks the attribute up once; repeating the same timeout
// must not look it up again. Auto-start 0 leaves the task not running, and a non-zero byte starts
// it.
TEST_F(WriteTask, AnUnchangedTimeoutAndAutoStartTouchNoAttributeAndAutoStartStartsTheTask)
{
    voltageOutputs("Dev1/ao0");
    HostStatusRecord timing;
    qxzertaQOR_configureSampleClockTiming(task, "", 1000, QXZRTFU_EDGE_RISING,
                                          QXZRTFU_ACQUISITION_FINITE, 100, timing);
    ASSERT_EQ(timing.status.code, 0) << timing.text();
    // Goes before the first write, so that its attribute lookup is among the calls counted.
    logCalls();
    HostStatusRecord record;
    EXPECT_EQ(qxzertaQOR_writeScaledScalarF64(task, kWriteMode, 0, 2.0, 1.0, record), 1u);
    const uint64_t lookups = nQXZRTFUControl::callCount("iTaskWriter::getAttribute");
    EXPECT_EQ(lookups, 1u);
    EXPECT_EQ(qxzertaQOR_writeScaledScalarF64(task, kWriteMode, 0, 2.0, 1.0, record), 1u);
    EXPECT_EQ(nQXZRTFUControl::callCount("iTaskWriter::getAttribute"), lookups);
    EXPECT_NE(nQXZRTFUControl::taskState(u"reads"), "running");

    // A byte 2 is stored as it is and starts the task like 1.
    EXPECT_EQ(qxzertaQOR_writeScaledScalarF64(task, kWriteMode, 2, 2.0, 1.0, record), 1u);
    EXPECT_EQ(record.status.code, 0) << record.text();
    EXPECT_EQ(nQXZRTFUControl::taskState(u"reads"), "running");
}

TEST_F(WriteTask, AutoStartTurnedBackOffIsWhatTheWriterHoldsAndStartsNothing)
{
    // Each frame that hands the flag to the writer: the scalar, the vector and the raw write,
    // each of one sample of one channel.
    const struct
    {
        const char* what;
        std::function<uint64_t(qxzertaQOR_Task*, uint8_t, qxerr_Status*)> write;
    } frames[] = {
        {"scalar",
         [](qxzertaQOR_Task* t, uint8_t autoStart, qxerr_Status* s) {
             return qxzertaQOR_writeScaledScalarF64(t, kWriteMode, autoStart, 1.0, 2.0, s);
         }},
        {"vector",
         [](qxzertaQOR_Task* t, uint8_t autoStart, qxerr_Status* s) {
             RecordingDataAdapter adapter(AdapterKind::outputNumeric, 8);
             adapter.shape(1, 1);
             const double value = 2.0;
             std::memcpy(adapter.channelData(0), &value, sizeof value);
             LayoutDescriptor layout{0, nullptr};
             return qxzertaQOR_writeScaledVectorF64(t, kWriteMode, adapter.get(), &layout,
                                                    autoStart, 1.0, s);
         }},
        {"raw",
         [](qxzertaQOR_Task* t, uint8_t autoStart, qxerr_Status* s) {
             RecordingDataAdapter adapter(AdapterKind::outputNumeric, 2);
             adapter.shape(1, 1);
             std::memset(adapter.channelData(0), 0, 2);
             return qxzertaQOR_writeRawI16(t, kWriteMode, adapter.get(), autoStart, 1.0, s);
         }},
    };
    for (const auto& frame : frames)
    {
        SCOPED_TRACE(frame.what);
        TearDown();
        SetUp();
        voltageOutputs("Dev1/ao0");
        HostStatusRecord timing;
        qxzertaQOR_configureSampleClockTiming(task, "", 1000, QXZRTFU_EDGE_RISING,
                                              QXZRTFU_ACQUISITION_FINITE, 100, timing);
        ASSERT_EQ(timing.status.code, 0) << timing.text();
        auto owned = std::make_unique<nQXZEB200::tU32Attribute>(0, 0u);
        const nQXZEB200::tU32Attribute* flag = owned.get();
        ASSERT_TRUE(nQXZRTFUControl::setAutoStartAttribute(u"reads", std::move(owned)));

        HostStatusRecord on;
        EXPECT_EQ(frame.write(task, 1, on), 1u);
        ASSERT_EQ(on.status.code, 0) << on.text();
        EXPECT_EQ(flag->desiredValue, 1u);
        EXPECT_EQ(nQXZRTFUControl::taskState(u"reads"), "running");
        HostStatusRecord stopped;
        uint8_t changed = 0;
        qxzertaQOR_controlTask(task, kStop, &changed, stopped);
        ASSERT_EQ(stopped.status.code, 0) << stopped.text();

        HostStatusRecord off;
        EXPECT_EQ(frame.write(task, 0, off), 1u);
        EXPECT_EQ(off.status.code, 0) << off.text();
        EXPECT_EQ(flag->desiredValue, 0u);
        EXPECT_EQ(flag->actualValue, 0u);
        EXPECT_NE(nQXZRTFUControl::taskState(u"reads"), "running");
    }
}

TEST_F(WriteTask, AMissingTimeoutAttributeIsReportedAndAskedForAgain)
{
    voltageOutputs("Dev1/ao0");
    // The null object leaves the writer without attribute 5217, so the lookup made for the timeout
    // fails.
    ASSERT_TRUE(nQXZRTFUControl::giveAttribute(u"reads", nQXZRTFUControl::tOwnerKind::writer, u"",
                                               5217, nullptr));
    logCalls();
    // Two attempts, because a failed lookup must not be remembered as a timeout already set: the
    // second write has to ask again, which makes two lookups in all.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        HostStatusRecord record;
        EXPECT_EQ(qxzertaQOR_writeScaledScalarF64(task, kWriteMode, 0, 2.0, 1.0, record), 0u);
        const readTests::tReport report = reportOf(record);
        EXPECT_EQ(report.code, -200452);
        EXPECT_EQ(report.file, "write.cpp");
        EXPECT_EQ(report.line, 44);
    }
    EXPECT_EQ(nQXZRTFUControl::callCount("iTaskWriter::getAttribute"), 2u);
    // The timeout is dealt with before the samples, so its failure leaves nothing written.
    EXPECT_TRUE(written(0).empty());
}

// A line scalar carries the state of one line, which cannot fill a sample of a channel that has
// two. Only the sign of the code is checked here, not its value.
TEST_F(WriteTask, ALineScalarIsRefusedForAChannelOfSeveralLines)
{
    outputs("Dev1/port0/line0:1", 0);  // one channel of two lines
    HostStatusRecord record;
    EXPECT_EQ(qxzertaQOR_writeLineScalarU8(task, kWriteMode, 0, 1.0, 1, record), 0u);
    EXPECT_LT(record.status.code, 0) << record.text();
    EXPECT_TRUE(written(0).empty());
}
}
