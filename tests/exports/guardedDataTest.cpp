// Every read and write export with a data adapter, refused after the adapter is sized (or,
// for a write, after its data is known): by the layout, by the descriptor's reserved pointer,
// by an adapter that holds or claims more channels than the task moves. Each refusal leaves
// the host's guarded arrays as they were, canaries and all, and moves no sample.
#include "exports/readFunctions/readFixture.h"

#include "qxzrtfu/dataTransferControl.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
using qxhost::AdapterKind;
using qxhost::AdapterStorage;
using qxhost::HostStatusRecord;
using qxhost::RecordingDataAdapter;
using readTests::reportOf;

constexpr int32_t kWriteMode = QXZERTAQOR_WRITE_MODE_KIND_1;
constexpr uint32_t kTaskChannels = 2;
constexpr int64_t kSamples = 3;

// The channels a task of each export gets: two of the kind its samples come from or go to.
enum class tScene
{
    voltages,
    ports,
    lines,
    counters,
};

using tCall = std::function<uint64_t(qxzertaQOR_Task*, DataAdapter*, LayoutDescriptor*,
                                     qxerr_Status*)>;

struct tDataExport
{
    const char* name;
    tScene scene;
    bool input;
    bool digital;
    bool takesArrays;  // accepts one array per channel (layout 2)
    tCall call;
};

using tVectorRead = uint64_t (*)(qxzertaQOR_Task*, int32_t, DataAdapter*, LayoutDescriptor*,
                                 int64_t, double, qxerr_Status*);
using tDurationRead = uint64_t (*)(qxzertaQOR_Task*, int32_t, DataAdapter*, LayoutDescriptor*,
                                   double, double, qxerr_Status*);
using tVectorWrite = uint64_t (*)(qxzertaQOR_Task*, int32_t, DataAdapter*, LayoutDescriptor*,
                                  uint8_t, double, qxerr_Status*);

tDataExport read(const char* name, tVectorRead f, tScene scene, bool digital = false,
                 bool takesArrays = false)
{
    return {name, scene, true, digital, takesArrays,
            [f](qxzertaQOR_Task* t, DataAdapter* d, LayoutDescriptor* l, qxerr_Status* s) {
                return f(t, readTests::kReadMode, d, l, kSamples, 1.0, s);
            }};
}

// The seconds of three samples at the task's 1 kHz.
tDataExport duration(const char* name, tDurationRead f, tScene scene, bool digital)
{
    return {name, scene, true, digital, true,
            [f](qxzertaQOR_Task* t, DataAdapter* d, LayoutDescriptor* l, qxerr_Status* s) {
                return f(t, readTests::kReadMode, d, l, 0.003, 1.0, s);
            }};
}

tDataExport write(const char* name, tVectorWrite f, tScene scene, bool digital = false,
                  bool takesArrays = false)
{
    return {name, scene, false, digital, takesArrays,
            [f](qxzertaQOR_Task* t, DataAdapter* d, LayoutDescriptor* l, qxerr_Status* s) {
                return f(t, kWriteMode, d, l, 0, 1.0, s);
            }};
}

std::vector<tDataExport> dataExports()
{
    using S = tScene;
    return {
        read("readScaledVectorF64", qxzertaQOR_readScaledVectorF64, S::voltages, false, true),
        duration("readScaledVectorDurationF64", qxzertaQOR_readScaledVectorDurationF64, S::voltages, false),
        read("readBinaryVectorI16", qxzertaQOR_readBinaryVectorI16, S::voltages),
        read("readBinaryVectorI32", qxzertaQOR_readBinaryVectorI32, S::voltages),
        read("readBinaryVectorU16", qxzertaQOR_readBinaryVectorU16, S::voltages),
        read("readBinaryVectorU32", qxzertaQOR_readBinaryVectorU32, S::voltages),
        read("readPortVectorU8", qxzertaQOR_readPortVectorU8, S::ports),
        read("readPortVectorU16", qxzertaQOR_readPortVectorU16, S::ports),
        read("readPortVectorU32", qxzertaQOR_readPortVectorU32, S::ports),
        read("readVectorCounterDutyCycleAndFrequencyF64", qxzertaQOR_readVectorCounterDutyCycleAndFrequencyF64, S::counters),
        read("readVectorCounterHighAndLowTimesF64", qxzertaQOR_readVectorCounterHighAndLowTimesF64, S::counters),
        read("readVectorCounterHighAndLowTicksU32", qxzertaQOR_readVectorCounterHighAndLowTicksU32, S::counters),
        read("readLineVectorU8", qxzertaQOR_readLineVectorU8, S::lines, true),
        read("readDigitalWaveformVectorU8", qxzertaQOR_readDigitalWaveformVectorU8, S::lines, true, true),
        duration("readDigitalWaveformVectorDurationU8", qxzertaQOR_readDigitalWaveformVectorDurationU8, S::lines, true),
        write("writeScaledVectorF64", qxzertaQOR_writeScaledVectorF64, S::voltages, false, true),
        write("writeBinaryVectorI16", qxzertaQOR_writeBinaryVectorI16, S::voltages),
        write("writeBinaryVectorI32", qxzertaQOR_writeBinaryVectorI32, S::voltages),
        write("writePortVectorU8", qxzertaQOR_writePortVectorU8, S::ports),
        write("writePortVectorU16", qxzertaQOR_writePortVectorU16, S::ports),
        write("writePortVectorU32", qxzertaQOR_writePortVectorU32, S::ports),
        write("writeVectorCounterDutyCycleAndFrequencyF64", qxzertaQOR_writeVectorCounterDutyCycleAndFrequencyF64, S::counters),
        write("writeVectorCounterHighAndLowTimesF64", qxzertaQOR_writeVectorCounterHighAndLowTimesF64, S::counters),
        write("writeVectorCounterHighAndLowTicksU32", qxzertaQOR_writeVectorCounterHighAndLowTicksU32, S::counters),
        write("writeLineVectorU8", qxzertaQOR_writeLineVectorU8, S::lines, true),
        write("writeDigitalWaveformVectorU8", qxzertaQOR_writeDigitalWaveformVectorU8, S::lines, true, true),
    };
}

// One refusal: the descriptor, the adapter's channels beyond the task's (held by a write's
// adapter, claimed by a read's, whose channels the read sizes itself) and what is reported.
struct tRefusal
{
    const char* what;
    int32_t layout;
    bool reserved;
    uint32_t extraChannels;
    int32_t code;
    const char* constant;
};

constexpr int32_t kMismatch = -200042;

std::vector<tRefusal> refusalsOf(const tDataExport& e)
{
    std::vector<tRefusal> refusals = {
        {"a reserved pointer", 0, true, 0, -52005, "qxaqorerr_invalidParameter"},
        {"layout 7 of two channels", 7, false, 0, -50003, "qxqorerr_badSelector"},
    };
    if (!e.takesArrays)
        refusals.push_back({"one array per channel", 2, false, 0, -50003, "qxqorerr_badSelector"});
    // Of the reads, only the line read asks the adapter its channel count, for the line mask.
    if (!e.input || std::string(e.name) == "readLineVectorU8")
        refusals.push_back({"more channels than the task", 0, false, 1, kMismatch, ""});
    if (!e.input && e.takesArrays)
        refusals.push_back({"more arrays than the task's channels", 2, false, 1, kMismatch, ""});
    return refusals;
}

class GuardedData : public readTests::ReadTask
{
protected:
    void scene(tScene kind, bool input)
    {
        HostStatusRecord record;
        auto* names = this->names.get();
        switch (kind)
        {
        case tScene::voltages:
            if (input)
                qxzertaQOR_createAIVoltageChannel(task, "Dev1/ai0:1", "", readTests::kDefaultTerminals,
                                                  -10, 10, readTests::kVolts, "", names, record);
            else
                qxzertaQOR_createAOVoltageChannel(task, "Dev1/ao0:1", "", readTests::kDefaultTerminals,
                                                  -10, 10, readTests::kVolts, "", names, record);
            break;
        case tScene::ports:
            if (input)
                qxzertaQOR_createDIChannel(task, "Dev1/port0:1", "", readTests::kAllLinesOfAPort, names, record);
            else
                qxzertaQOR_createDOChannel(task, "Dev1/port0:1", "", readTests::kAllLinesOfAPort, names, record);
            break;
        case tScene::lines:
            for (const char* physical : {"Dev1/port0/line0:1", "Dev1/port1/line0:2"})
                if (input)
                    qxzertaQOR_createDIChannel(task, physical, "", 0, names, record);
                else
                    qxzertaQOR_createDOChannel(task, physical, "", 0, names, record);
            break;
        case tScene::counters:
            for (const char* physical : {"Dev1/ctr0", "Dev1/ctr1"})
                if (input)
                    qxzertaQOR_createCICountEdgesChannel(task, physical, "", QXZRTFU_EDGE_RISING, 0,
                                                         readTests::kCountUp, names, record);
                else
                    qxzertaQOR_createCOPulseChannelTicks(task, physical, "", "/Dev1/trig0", 0, 0, 10,
                                                         10, names, record);
            break;
        }
        ASSERT_EQ(record.status.code, 0) << record.text();
        if (input) timed(100);
    }

    static std::vector<std::vector<unsigned char>> contents(const RecordingDataAdapter& adapter)
    {
        std::vector<std::vector<unsigned char>> arrays;
        for (uint32_t i = 0; i < adapter.channelCount(); ++i) arrays.push_back(adapter.bytes(i));
        return arrays;
    }
};

TEST_F(GuardedData, ARefusedTransferLeavesTheHostsArraysAsTheyWereAndMovesNothing)
{
    for (const tDataExport& e : dataExports())
        for (const tRefusal& r : refusalsOf(e))
        {
            SCOPED_TRACE(std::string(e.name) + ": " + r.what);
            TearDown();
            SetUp();
            scene(e.scene, e.input);
            const AdapterKind kind =
                e.input ? (e.digital ? AdapterKind::inputDigital : AdapterKind::inputNumeric)
                        : (e.digital ? AdapterKind::outputDigital : AdapterKind::outputNumeric);
            RecordingDataAdapter adapter(kind, 16, r.layout == 2 ? AdapterStorage::arrayPerChannel
                                                                 : AdapterStorage::oneBlock);
            if (e.input)
            {
                if (r.extraChannels != 0) adapter.claimedChannels = kTaskChannels + r.extraChannels;
            }
            else
            {
                const uint32_t channels = kTaskChannels + r.extraChannels;
                adapter.shape(channels, 2, std::vector<uint32_t>(channels, 2));
            }
            const std::vector<std::vector<unsigned char>> before = contents(adapter);

            int reservedField = 0;
            LayoutDescriptor layout{r.layout, r.reserved ? &reservedField : nullptr};
            HostStatusRecord record;
            EXPECT_EQ(e.call(task, adapter.get(), &layout, record), 0u);
            const readTests::tReport report = reportOf(record);
            EXPECT_EQ(report.code, r.code) << record.text();
            EXPECT_EQ(report.constant, r.constant);

            EXPECT_TRUE(adapter.canariesIntact());
            if (e.input)
            {
                // As the read sized them (or, refused by its line mask, shrank them to the
                // nothing it read): every byte as the host's resize filled it.
                for (const std::vector<unsigned char>& array : contents(adapter))
                    EXPECT_EQ(array, std::vector<unsigned char>(array.size(), RecordingDataAdapter::kFill));
                if (r.extraChannels == 0)
                {
                    EXPECT_EQ(adapter.channelCount(), kTaskChannels);
                }
            }
            else
            {
                EXPECT_EQ(contents(adapter), before);
                for (uint32_t i = 0; i < kTaskChannels; ++i)
                    EXPECT_TRUE(nQXZRTFUControl::writtenSamples(u"reads", i).empty()) << i;
            }
        }
}
}
