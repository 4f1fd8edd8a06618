// What the adapter reports while a short read shrinks it, as the host's record then holds it:
// on the numeric reads and on the digital ones, against a clean record, the read's warning and
// the read's error.
#include "readFixture.h"

#include "qxzrtfu/dataTransferControl.h"

#include <memory>
#include <string>

namespace
{
using namespace readTests;
using qxhost::AdapterKind;
using qxhost::HostStatusRecord;
using qxhost::RecordingDataAdapter;

constexpr int32_t kReadWarning = 200279;
constexpr int32_t kReadError = -200279;
constexpr int32_t kShrinkWarning = 7;
constexpr int32_t kShrinkError = -7;
const std::string kShrinkText = R"({"from":"the shrink"})";

using tVectorRead = uint64_t (*)(qxzertaQOR_Task*, int32_t, DataAdapter*, LayoutDescriptor*,
                                int64_t, double, qxerr_Status*);

// The reads that shrink the adapter through each of the two shrinks: resize on the numeric
// adapters, resizeLines on the digital ones.
const struct tRoad
{
    const char* name;
    tVectorRead read;
    bool digital;
    uint32_t elementBytes;
} kRoads[] = {
    {"qxzertaQOR_readBinaryVectorI16", qxzertaQOR_readBinaryVectorI16, false, 2},
    {"qxzertaQOR_readScaledVectorF64", qxzertaQOR_readScaledVectorF64, false, 8},
    {"qxzertaQOR_readLineVectorU8", qxzertaQOR_readLineVectorU8, true, 1},
    {"qxzertaQOR_readDigitalWaveformVectorU8", qxzertaQOR_readDigitalWaveformVectorU8, true, 1},
};

class ShrinkReports : public ReadTask
{
protected:
    // A read of 100 samples per channel of which the framework delivers 40 with `readCode`,
    // into an adapter whose shrink (its second resize) reports `shrinkCode` with kShrinkText.
    uint64_t shortRead(const tRoad& road, int32_t readCode, int32_t shrinkCode,
                       qxerr_Status* record)
    {
        adapter = std::make_unique<RecordingDataAdapter>(
            road.digital ? AdapterKind::inputDigital : AdapterKind::inputNumeric,
            road.elementBytes);
        if (road.digital)
            lineChannels();
        else
            voltages("Dev1/ai0:1");
        timed(1000);
        adapter->recorder.failOperation = road.digital ? "resizeLines" : "resize";
        adapter->recorder.failOnCall = 2;
        adapter->recorder.failCode = shrinkCode;
        adapter->recorder.failText = kShrinkText;
        nQXZRTFUControl::scriptNextRead(40, readCode);
        LayoutDescriptor layout{0, nullptr};
        return road.read(task, kReadMode, adapter->get(), &layout, 100, 10.0, record);
    }
    void lineChannels()
    {
        HostStatusRecord record;
        qxzertaQOR_createDIChannel(task, "Dev1/port0/line0:2", "", 0, names.get(), record);
        qxzertaQOR_createDIChannel(task, "Dev1/port1/line0:4", "", 0, names.get(), record);
        ASSERT_EQ(record.status.code, 0) << record.text();
    }

    std::unique_ptr<RecordingDataAdapter> adapter;
};

TEST_F(ShrinkReports, TheShrinksReportReachesTheRecordUnderTheRuleOfPrecedence)
{
    const struct
    {
        const char* what;
        int32_t readCode, shrinkCode, code;
        bool shrinkTextWins;
    } cases[] = {
        {"a warning of the shrink on a clean record", 0, kShrinkWarning, kShrinkWarning, true},
        {"an error of the shrink on a clean record", 0, kShrinkError, kShrinkError, true},
        {"an error of the shrink over the read's warning", kReadWarning, kShrinkError,
         kShrinkError, true},
        {"a warning of the shrink behind the read's warning", kReadWarning, kShrinkWarning,
         kReadWarning, false},
        {"an error of the shrink behind the read's error", kReadError, kShrinkError, kReadError,
         false},
    };
    for (const tRoad& road : kRoads)
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(road.name) + ": " + c.what);
            TearDown();
            SetUp();
            HostStatusRecord record;
            EXPECT_EQ(shortRead(road, c.readCode, c.shrinkCode, record), 40u);
            EXPECT_EQ(record.status.code, c.code) << record.text();
            if (c.shrinkTextWins)
            {
                EXPECT_EQ(record.text(), kShrinkText);
            }
            else
            {
                EXPECT_EQ(record.text().find("the shrink"), std::string::npos) << record.text();
                EXPECT_NE(record.text(), "");
            }
            EXPECT_TRUE(record.keepsContract());
        }
}
}
