// The nine scalar read exports, typed here apart from the generator's table: each one's line and
// first sample against the simulation's documented functions, the line state's normalisation,
// the strategy the reader saw, and a task of two channels refused without a byte overrun.
#include "readFixture.h"

#include "qxzrtfu/dataTransfer/simulatedSamples.h"
#include "qxzrtfu/dataTransferControl.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace readTests;
using qxhost::HostStatusRecord;
namespace samples = nQXZRTFU;

// The host's variable and a canary behind it, as one block.
struct alignas(16) tVariable
{
    // Sixteen bytes hold the largest value in scalarRows(), a pair of doubles. A smaller read
    // leaves the rest at the fill pattern, so the first byte behind the value shows whether the
    // export wrote too much.
    unsigned char bytes[16];
    unsigned char canary[16];
};
constexpr unsigned char kCanary = 0xA5;

using tScalarRead = void (*)(qxzertaQOR_Task*, int32_t, double, void*, qxerr_Status*);

// Gives exports that differ in the type of their value pointer one common type, so that a single
// table can hold them; T is deduced from the export. The value's size is lost on the way, which is
// why a row states its bytes itself.
template <class T>
tScalarRead erase(void (*read)(qxzertaQOR_Task*, int32_t, double, T*, qxerr_Status*))
{
    return reinterpret_cast<tScalarRead>(read);
}

// Selects the channel that oneChannel() creates. A value without a branch there would leave the
// task without a channel.
enum class tDevice
{
    voltage,  // Dev1/ai3, -10 to 10 V
    line,     // Dev1/port0/line0: low at even samples, high at odd ones
    port,     // Dev1/port2
    counter,  // Dev1/ctr2
};

struct tScalarRow
{
    const char* name;
    tScalarRead read;
    // Size of what the export writes, 16 for a pair of doubles. It bounds the comparison with
    // expected() and gives the offset of the byte that must stay untouched.
    uint32_t bytes;
    // Place in readFunctions.cpp reported for a null task and for a null variable alike. It has to
    // follow whenever lines are added or removed above that place.
    uint32_t line;
    tDevice device;
    // The first sample's bytes as the host's variable holds them.
    std::function<std::vector<unsigned char>()> expected;
};

// Joins the object bytes of the values in argument order: two doubles give 16 bytes, the second
// from offset 8. The values must share one type, as they go through one braced list.
template <class... T>
std::vector<unsigned char> bytesOf(T... values)
{
    std::vector<unsigned char> out;
    for (const auto& value : {values...})
    {
        const auto* at = reinterpret_cast<const unsigned char*>(&value);
        out.insert(out.end(), at, at + sizeof value);
    }
    return out;
}

uint32_t port2()
{
    uint32_t value = 0;
    for (uint32_t line = 0; line < 8; ++line) value |= uint32_t(samples::lineState(64 + line, 0)) << line;
    return value;
}

// The expected bytes are lambdas, so they are computed when the test asks for them and not when
// the table is built. They use sample index 0, which holds only while a row is read from a new
// task.
const std::vector<tScalarRow>& scalarRows()
{
    static const std::vector<tScalarRow> rows = {
        {"qxzertaQOR_readScaledScalarF64", erase(qxzertaQOR_readScaledScalarF64), 8, 135,
         tDevice::voltage, [] { return bytesOf(samples::analogInputValue(3, 0, -10, 10)); }},
        {"qxzertaQOR_readBinaryScalarU32", erase(qxzertaQOR_readBinaryScalarU32), 4, 190,
         tDevice::voltage,
         [] { return bytesOf(samples::offsetBinary(samples::analogInputCode(3, 0))); }},
        {"qxzertaQOR_readLineScalarU8", erase(qxzertaQOR_readLineScalarU8), 1, 245, tDevice::line,
         [] { return bytesOf(samples::lineState(0, 0)); }},
        {"qxzertaQOR_readPortScalarU8", erase(qxzertaQOR_readPortScalarU8), 1, 302, tDevice::port,
         [] { return bytesOf(uint8_t(port2())); }},
        {"qxzertaQOR_readPortScalarU16", erase(qxzertaQOR_readPortScalarU16), 2, 357, tDevice::port,
         [] { return bytesOf(uint16_t(port2())); }},
        {"qxzertaQOR_readPortScalarU32", erase(qxzertaQOR_readPortScalarU32), 4, 412, tDevice::port,
         [] { return bytesOf(port2()); }},
        {"qxzertaQOR_readScalarCounterDutyCycleAndFrequencyF64",
         erase(qxzertaQOR_readScalarCounterDutyCycleAndFrequencyF64), 16, 467, tDevice::counter,
         [] { return bytesOf(samples::counterDutyCycle(0), samples::counterFrequency(2, 0)); }},
        {"qxzertaQOR_readScalarCounterHighAndLowTicksU32",
         erase(qxzertaQOR_readScalarCounterHighAndLowTicksU32), 8, 522, tDevice::counter,
         [] { return bytesOf(samples::counterHighTicks(2, 0), samples::counterLowTicks(2, 0)); }},
        {"qxzertaQOR_readScalarCounterHighAndLowTimesF64",
         erase(qxzertaQOR_readScalarCounterHighAndLowTimesF64), 16, 577, tDevice::counter,
         [] { return bytesOf(samples::counterHighTime(2, 0), samples::counterLowTime(2, 0)); }},
    };
    return rows;
}

class ScalarReads : public ReadTask
{
protected:
    // A failed ASSERT in here leaves just this helper; the test that called it runs on.
    void oneChannel(tDevice device)
    {
        if (device == tDevice::voltage) voltages("Dev1/ai3");
        if (device == tDevice::line)
        {
            qxhost::HostStatusRecord record;
            qxzertaQOR_createDIChannel(task, "Dev1/port0/line0", "", 0, names.get(), record);
            ASSERT_EQ(record.status.code, 0) << record.text();
        }
        if (device == tDevice::port) ports("Dev1/port2");
        if (device == tDevice::counter) counters("Dev1/ctr2");
    }
    // Variable and canary get different patterns, so a copy of the variable's filler running into
    // the canary would still be noticed.
    static void fill(tVariable& variable, unsigned char byte)
    {
        std::memset(variable.bytes, byte, sizeof variable.bytes);
        std::memset(variable.canary, kCanary, sizeof variable.canary);
    }
    static bool canaryIntact(const tVariable& variable)
    {
        for (unsigned char byte : variable.canary)
            if (byte != kCanary) return false;
        return true;
    }
};

TEST_F(ScalarReads, EachExportReadsItsFirstSampleAndReportsAtItsOwnLine)
{
    for (const tScalarRow& row : scalarRows())
    {
        SCOPED_TRACE(row.name);
        // GoogleTest has already run SetUp once before the body, hence TearDown first. Without the
        // rebuilt task a row would add its channel to that of the row before.
        TearDown();
        SetUp();
        oneChannel(row.device);
        tVariable variable;
        fill(variable, 0xCC);
        // Exactly one argument is bad in each pass: first a null task with a good variable, then a
        // good task with a null variable.
        for (bool nullTask : {true, false})
        {
            HostStatusRecord record;
            row.read(nullTask ? nullptr : task, kReadMode, 10.0, nullTask ? &variable : nullptr,
                     record);
            const tReport report = reportOf(record);
            EXPECT_EQ(report.code, -52005);
            EXPECT_EQ(report.constant, "qxaqorerr_invalidParameter");
            EXPECT_EQ(report.file, "readFunctions.cpp");
            EXPECT_EQ(report.line, row.line);
        }
        nQXZRTFUControl::setCallLogging(true);
        // The record comes in with the positive code 5, a warning. A read that succeeds must leave
        // it there and not reset it to 0, and the warning must not keep the read from delivering.
        HostStatusRecord warned(5);
        row.read(task, kReadMode, 10.0, &variable, warned);
        EXPECT_EQ(warned.status.code, 5) << warned.text();
        EXPECT_EQ(std::vector<unsigned char>(variable.bytes, variable.bytes + row.bytes),
                  row.expected());
        // A 16 byte value fills the whole array, so index 16 would lie outside it; those rows skip
        // this check.
        if (row.bytes < sizeof variable.bytes)
        {
            EXPECT_EQ(variable.bytes[row.bytes], 0xCC);
        }
        const nQXZRTFUControl::tStrategyFields fields = nQXZRTFUControl::lastStrategyFields();
        EXPECT_EQ(fields.channelCount, 1u);
        EXPECT_EQ(fields.lineCount, row.device == tDevice::line ? 1u : 0u);
        EXPECT_FALSE(fields.hasLineMask);
    }
}

TEST_F(ScalarReads, ALineStateIsOneOnlyForTheBytesOneAndFour)
{
    oneChannel(tDevice::line);
    // The values tell an exact match from a bit test or a test for nonzero: 5 has the bits of both
    // 1 and 4 and still becomes 0, as do 2 and 255.
    const uint8_t delivered[] = {0, 1, 2, 4, 5, 255};
    const uint8_t normalised[] = {0, 1, 0, 1, 0, 0};
    // A pass takes two samples, so the six passes use samples 0 to 11 and each starts at an even,
    // low one. An odd number of reads in a pass would swap the roles of the two expectations.
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(int(delivered[i]));
        // Reads the current settings and changes one field, so that the others keep their values.
        nQXZRTFUControl::tDeviceDataSettings settings = nQXZRTFUControl::deviceDataSettings();
        settings.highLineByte = delivered[i];
        nQXZRTFUControl::setDeviceDataSettings(settings);
        // Each read takes the next sample: the even one is low, the odd one high.
        uint8_t state = 0xCC;
        HostStatusRecord record;
        qxzertaQOR_readLineScalarU8(task, kReadMode, 10.0, &state, record);
        EXPECT_EQ(state, 0);
        // Filled again so that a read which writes nothing can't pass on the 0 left by the read
        // before.
        state = 0xCC;
        qxzertaQOR_readLineScalarU8(task, kReadMode, 10.0, &state, record);
        EXPECT_EQ(record.status.code, 0) << record.text();
        EXPECT_EQ(state, normalised[i]);
    }
}

TEST_F(ScalarReads, AnUnlistedSelectorIsReportedAtLine48AndTheLineByteStillNormalised)
{
    oneChannel(tDevice::line);
    // Starts at 7, which is neither 1 nor 4, so normalising this byte gives 0. A variable left
    // alone would still hold 7 at the end.
    uint8_t state = 7;
    HostStatusRecord record;
    qxzertaQOR_readLineScalarU8(task, 12345, 10.0, &state, record);
    const tReport report = reportOf(record);
    EXPECT_EQ(report.code, -50003);
    EXPECT_EQ(report.constant, "");
    EXPECT_EQ(report.file, "readFunctions.cpp");
    EXPECT_EQ(report.line, 48);
    EXPECT_EQ(state, 0);
}

TEST_F(ScalarReads, ATaskOfTwoChannelsIsRefusedWithoutWritingPastTheVariable)
{
    voltages("Dev1/ai0:1");
    tVariable variable;
    fill(variable, 0xCC);
    HostStatusRecord record;
    qxzertaQOR_readScaledScalarF64(task, kReadMode, 10.0, reinterpret_cast<double*>(variable.bytes),
                                   record);
    EXPECT_LT(record.status.code, 0);
    EXPECT_TRUE(canaryIntact(variable));
    // Two channels would need 16 bytes. Byte 8 is where the second channel's double would begin,
    // so it shows an overrun that stays inside the block and never reaches the canary.
    EXPECT_EQ(variable.bytes[8], 0xCC);
}
}
