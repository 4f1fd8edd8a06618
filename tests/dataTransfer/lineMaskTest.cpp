// The line geometry a digital transfer hands its strategy: the line count and the line mask
// from the host's digital adapter, the no-mask marker, an adapter claiming more channels than
// the task, adapter errors, a null adapter and a line-mask vector that cannot grow.
#include "qxzertaQOR/dataAccessUtilities.h"

#include "host/hostDataAdapter.h"
#include "host/hostStatusRecord.h"
#include "qxdrav/scalingStrategies.h"
#include "qxqoru/allocatorControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using qxhost::AdapterKind;
using qxhost::HostStatusRecord;
using qxhost::RecordingDataAdapter;
using qxzertaQOR::getLineMaskFromAdapter;
using qxzertaQOR::setupLineMask;

constexpr uint32_t kLines = 8;
// The channels of the transfer the setup serves: as many as the widest adapter here.
constexpr uint32_t kTaskChannels = 3;

struct LineSetup
{
    explicit LineSetup(AdapterKind kind, uint32_t channels, std::vector<uint64_t> masks)
        : adapter(kind, 1)
    {
        adapter.shape(channels, 4);
        adapter.lineCount = kLines;
        adapter.lineMasks = std::move(masks);
        adapter.recorder.calls.clear();
    }
    void run()
    {
        setupLineMask<DataAdapterInputDigitalTable>(strategy, adapter.get(), lineMask, kTaskChannels, status);
    }
    void runOutput()
    {
        setupLineMask<DataAdapterOutputDigitalTable>(strategy, adapter.get(), lineMask, kTaskChannels, status);
    }

    RecordingDataAdapter adapter;
    nQXDRAV100::tInterleavedInputScalingStrategy<unsigned char> strategy{17};
    // Filled by the setup and owned here; the strategy gets only its address, and only when a mask
    // applies.
    nQXZRTS100::vector<uint32_t> lineMask;
    HostStatusRecord status;
};

// Copies the framework's vector into a standard one, so that EXPECT_EQ can compare it with the
// expected entries.
std::vector<uint32_t> entriesOf(const nQXZRTS100::vector<uint32_t>& vector)
{
    return std::vector<uint32_t>(vector.begin(), vector.end());
}

// Channel 0's mask decides for all channels. If it equals 0xFFFFFFFF as a 64-bit value, no further
// mask is asked for and the strategy keeps a null pointer; otherwise the low 32 bits of each
// channel's mask are stored, in channel order.
TEST(LineMask, TheAdapterGivesTheLineCountAndALowWordPerChannelUnlessChannelZeroSaysNoMask)
{
    struct Case
    {
        const char* what;
        uint32_t channels;
        std::vector<uint64_t> masks;
        // Whether the strategy is expected to point at the vector, and not merely whether entries
        // were stored.
        bool masked;
        std::vector<uint32_t> entries;
        std::vector<std::string> calls;
    };
    // 0x1000000F0 loses its high word and becomes 0xF0. 0x1FFFFFFFF is not the marker, yet its
    // stored low word is 0xFFFFFFFF, so testing after the cut would wrongly drop the mask.
    const Case cases[] = {
        {"low 32 bits of each channel", 2, {0x0F, 0x1000000F0}, true, {0x0F, 0xF0},
         {"getLineCount", "getChannelCount", "getLineMask 0", "getLineMask 1"}},
        {"the marker: no mask", 2, {0xFFFFFFFF, 0x0F}, false, {},
         {"getLineCount", "getChannelCount", "getLineMask 0"}},
        {"the marker compares as 64 bits", 1, {0x1FFFFFFFF}, true, {0xFFFFFFFF},
         {"getLineCount", "getChannelCount", "getLineMask 0"}},
        {"the marker counts for channel 0 only", 3, {0x03, 0xFFFFFFFF, 0x7}, true,
         {0x03, 0xFFFFFFFF, 0x7},
         {"getLineCount", "getChannelCount", "getLineMask 0", "getLineMask 1", "getLineMask 2"}},
        {"no channels", 0, {0x0F}, false, {}, {"getLineCount", "getChannelCount"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        LineSetup setup(AdapterKind::inputDigital, c.channels, c.masks);
        setup.run();
        EXPECT_EQ(setup.status.status.code, 0);
        EXPECT_EQ(setup.strategy.lineCount, kLines);
        EXPECT_EQ(setup.strategy.lineMask, c.masked ? &setup.lineMask : nullptr);
        EXPECT_EQ(entriesOf(setup.lineMask), c.entries);
        EXPECT_EQ(setup.adapter.calls(), c.calls);
    }
}

TEST(LineMask, AnAdapterClaimingMoreChannelsThanTheTaskIsRefusedBeforeAnyMaskIsAskedOrKept)
{
    for (const int64_t claimed : {int64_t{kTaskChannels} + 1, int64_t{100000000}})
    {
        SCOPED_TRACE(claimed);
        LineSetup setup(AdapterKind::inputDigital, kTaskChannels, {0x0F, 0xF0, 0x0F});
        setup.adapter.claimedChannels = claimed;
        setup.run();
        EXPECT_EQ(setup.status.status.code, -200042);
        EXPECT_EQ(setup.status.text().find("error_constant"), std::string::npos);
        EXPECT_NE(setup.status.text().find("\"file\":\"dataAccessUtilities.cpp\""), std::string::npos);
        EXPECT_EQ(setup.strategy.lineMask, nullptr);
        EXPECT_EQ(setup.lineMask.capacity(), 0u);
        EXPECT_EQ(setup.adapter.calls(), (std::vector<std::string>{"getLineCount", "getChannelCount"}));
    }
}

// Same geometry as a read, but taken through the output table; 0x1000000F0 is again cut to 0xF0.
TEST(LineMask, AWriteReadsTheOutputDigitalTable)
{
    LineSetup setup(AdapterKind::outputDigital, 2, {0x01, 0x1000000F0});
    setup.runOutput();
    EXPECT_EQ(setup.status.status.code, 0);
    EXPECT_EQ(setup.strategy.lineCount, kLines);
    EXPECT_EQ(entriesOf(setup.lineMask), (std::vector<uint32_t>{0x01, 0xF0}));
}

// Where the error falls decides the outcome. Up to channel 0's mask it ends the setup without a
// mask; from channel 1 on, the loop runs to its end and the mask is handed over.
TEST(LineMask, AnAdapterErrorStopsTheSetupOnlyAfterChannelZerosMask)
{
    struct Case
    {
        const char* failing;
        // Counts calls of the named operation only: getLineMask with 2 fails while channel 1 is
        // asked.
        int call;
        bool masked;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        // The double answers nothing once its record holds an error: no channels then.
        {"getLineCount", 1, false, {"getLineCount", "getChannelCount"}},
        {"getLineMask", 1, false, {"getLineCount", "getChannelCount", "getLineMask 0"}},
        // The masks of later channels are taken whatever the status says.
        {"getLineMask", 2, true,
         {"getLineCount", "getChannelCount", "getLineMask 0", "getLineMask 1", "getLineMask 2"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.failing) + " " + std::to_string(c.call));
        LineSetup setup(AdapterKind::inputDigital, 3, {0x0F, 0xF0, 0x0F});
        setup.adapter.recorder.failOperation = c.failing;
        setup.adapter.recorder.failOnCall = c.call;
        setup.adapter.recorder.failCode = -777;
        setup.run();
        // The code is kept in all three cases, also where the strategy got its mask, so a set mask
        // pointer alone does not tell that the setup succeeded.
        EXPECT_EQ(setup.status.status.code, -777);
        EXPECT_EQ(setup.strategy.lineMask, c.masked ? &setup.lineMask : nullptr);
        EXPECT_EQ(setup.adapter.calls(), c.calls);
    }
}

// The record is checked before the first question, so the strategy's line count stays at its
// initial 0.
TEST(LineMask, AnErrorRecordAsksTheAdapterNothing)
{
    LineSetup setup(AdapterKind::inputDigital, 2, {0x0F, 0xF0});
    setup.status.status.code = -5;
    setup.run();
    EXPECT_TRUE(setup.adapter.calls().empty());
    EXPECT_EQ(setup.strategy.lineCount, 0u);
    EXPECT_EQ(setup.status.status.code, -5);
}

TEST(LineMask, ANullAdapterIsReportedAtTheLineOfTheOperationGivenIt)
{
    nQXDRAV100::tInterleavedInputScalingStrategy<unsigned char> strategy(17);
    nQXZRTS100::vector<uint32_t> lineMask;
    HostStatusRecord setup;
    setupLineMask<DataAdapterInputDigitalTable>(strategy, nullptr, lineMask, 1, setup);
    HostStatusRecord get;
    getLineMaskFromAdapter<DataAdapterOutputDigitalTable>(strategy, nullptr, lineMask, 1, get);
    HostStatusRecord earlier(-5);
    getLineMaskFromAdapter<DataAdapterInputDigitalTable>(strategy, nullptr, lineMask, 1, earlier);

    EXPECT_EQ(setup.status.code, -52005);
    EXPECT_EQ(setup.text(), "{\"error_constant\":\"qxaqorerr_invalidParameter\","
                            "\"file\":\"dataAccessUtilities.cpp\",\"line\":76,"
                            "\"component\":\"qxzertaQOR\"}");
    EXPECT_EQ(get.status.code, -52005);
    EXPECT_NE(get.text().find("\"file\":\"dataAccessUtilities.cpp\",\"line\":28,"), std::string::npos);
    EXPECT_EQ(earlier.status.code, -5);
    EXPECT_EQ(earlier.text(), "");
    EXPECT_EQ(strategy.lineMask, nullptr);
}

// The first allocation fails while channel 0's mask is being stored. The loop ends there, so
// channel 1 is never asked, and the strategy gets no pointer to the empty vector.
TEST(LineMask, AVectorThatCannotGrowReportsTheBareCode)
{
    LineSetup setup(AdapterKind::inputDigital, 2, {0x0F, 0xF0});
    // The reset starts the numbering afresh, and the failure is armed only after the setup object
    // is built, so that it meets the run and not the preparation.
    nQXQORUControl::resetAllocator();
    nQXQORUControl::failAllocationNumber(1);
    setup.run();
    // Back to normal before the checks, so that none of them meets the scripted failure.
    nQXQORUControl::resetAllocator();

    EXPECT_EQ(setup.status.status.code, -50352);
    EXPECT_EQ(setup.status.text().find("dataAccessUtilities"), std::string::npos) << setup.status.text();
    EXPECT_EQ(setup.strategy.lineMask, nullptr);
    EXPECT_TRUE(setup.lineMask.empty());
    EXPECT_EQ(setup.adapter.calls(),
              (std::vector<std::string>{"getLineCount", "getChannelCount", "getLineMask 0"}));
}
}
