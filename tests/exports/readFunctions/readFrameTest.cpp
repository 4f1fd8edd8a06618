// The frame every read runs, through qxzertaQOR_readBinaryVectorI16: the status on entry, the
// samples per channel asked for and granted, the adapter's own length and null data, the
// selector, the timeout's cache, and a short read's shrink.
#include "readFixture.h"

#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/dataTransferControl.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/simulationValues.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using namespace readTests;
using qxhost::AdapterKind;
using qxhost::HostStatusRecord;
using qxhost::RecordingDataAdapter;

// NaN compares unequal to itself, so a cache that compares the new timeout with the last one can
// never hit on it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Reads a task of two voltage channels, which is why the resizes expected below mostly begin with
// 2. The tests change adapter and layout before calling read(), and start the timing themselves
// because some of them need an untimed task.
class ReadFrame : public ReadTask
{
protected:
    void SetUp() override
    {
        // The base must run first, since voltages() adds its channels to the task made there.
        ReadTask::SetUp();
        voltages("Dev1/ai0:1");
    }
    // The adapter and the layout are the fixture's own members, so whatever a test sets on them
    // applies to the next call. The result is the number of samples per channel.
    uint64_t read(int64_t samples, qxerr_Status* record, int32_t mode = kReadMode,
                  double timeout = 10.0)
    {
        return qxzertaQOR_readBinaryVectorI16(task, mode, adapter.get(), &layout, samples, timeout,
                                              record);
    }
    // The samples per channel the reader was last asked for; -1 when it was not asked.
    int64_t samplesAsked()
    {
        int64_t asked = -1;
        // The loop does not stop at a match, so the last request wins. Argument 2 is the sample
        // count, and std::get throws if it is not held as an int64_t.
        for (const auto& call : nQXZRTFUControl::callLog())
            if (call.operation == "iTaskReader::readSamples")
                asked = std::get<int64_t>(call.arguments[2]);
        return asked;
    }
    // Two bytes an element, to match the int16_t samples of the export under test.
    RecordingDataAdapter adapter{AdapterKind::inputNumeric, 2};
    LayoutDescriptor layout{0, nullptr};
};

TEST_F(ReadFrame, AnErrorOnEntryTouchesNothingAndAWarningStays)
{
    timed(1000);
    logCalls();
    HostStatusRecord failed(-1);
    // A marker value: it must still be 7 after the refused call.
    layout.layout = 7;
    EXPECT_EQ(read(5, failed), 0u);
    EXPECT_TRUE(adapter.calls().empty());
    EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
    EXPECT_EQ(layout.layout, 7);
    EXPECT_EQ(failed.status.code, -1);

    layout.layout = 0;
    HostStatusRecord warned(5);
    // The two fives are unrelated: the result is five samples, while the record's 5 is the warning
    // it came in with.
    EXPECT_EQ(read(5, warned), 5u);
    EXPECT_EQ(warned.status.code, 5);
}

// Follow 3000000000: it is clamped to 2147483647 for the resize, the adapter grants 60, and the
// reader is asked for 60. A request of 100 needs no clamp but gets the same cap. -1 becomes the
// one available sample. -2 is an error, yet the adapter is still resized, to nothing.
TEST_F(ReadFrame, TheRequestIsResolvedClampedAndThenCappedByTheAdapter)
{
    // Untimed: all available is one sample per channel.
    struct tCase
    {
        int64_t requested;
        int64_t grant;
        const char* resize;
        int64_t asked;  // of the reader; -1: not asked
        int32_t code;
    } cases[] = {
        {-1, -1, "resize 2 1", 1, 0},
        {-2, -1, "resize 2 0", -1, -200096},
        {3000000000, 60, "resize 2 2147483647", 60, 0},
        {100, 60, "resize 2 100", 60, 0},
    };
    for (const tCase& c : cases)
    {
        SCOPED_TRACE(c.requested);
        // Emptying the log for each case keeps samplesAsked() from finding the request of the case
        // before.
        logCalls();
        adapter.recorder.calls.clear();
        adapter.grantCap = c.grant;
        HostStatusRecord record;
        read(c.requested, record);
        EXPECT_EQ(record.status.code, c.code) << record.text();
        ASSERT_FALSE(adapter.calls().empty());
        EXPECT_EQ(adapter.calls()[0], c.resize);
        if (c.code == 0)
        {
            EXPECT_EQ(samplesAsked(), c.asked);
        }
        if (c.code == -200096)
        {
            EXPECT_EQ(reportOf(record).file, "read.cpp");
            EXPECT_EQ(reportOf(record).line, 160);
            EXPECT_EQ(nQXZRTFUControl::callCount("iTaskReader::readSamples"), 0u);
        }
    }
}

// The channel count cannot be found for such a selector, so both numbers of the resize are 0,
// unlike the other failures here, which know their two channels.
TEST_F(ReadFrame, AnUnlistedSelectorIsReportedByTheChannelCountAndSizesNothing)
{
    logCalls();
    HostStatusRecord record;
    EXPECT_EQ(read(5, record, 12345), 0u);
    const tReport report = reportOf(record);
    EXPECT_EQ(report.code, -50003);
    EXPECT_EQ(report.constant, "");
    EXPECT_EQ(report.file, "readFunctions.cpp");
    EXPECT_EQ(report.line, 78);
    EXPECT_EQ(adapter.calls(), (std::vector<std::string>{"resize 0 0"}));
}

TEST_F(ReadFrame, AnAdapterLengthOf2To31OrMoreIsClampedNotWrapped)
{
    // An adapter that holds more than a signed 32-bit count: the reader must see the clamp.
    struct tHuge
    {
        // The low 32 bits of this length are all zero, so a wrapped count would be 0 and could not
        // be mistaken for the clamped 2147483647.
        static uint64_t length(DataAdapter*, uint32_t, qxerr_Status*) { return uint64_t{1} << 32; }
        // The resize does nothing, so the length stays huge although only five samples are
        // requested. The count the reader sees must therefore come from length().
        static void resize(DataAdapter*, uint32_t, int64_t, qxerr_Status*) {}
        static void* data(DataAdapter*, uint32_t, qxerr_Status*)
        {
            // Static, so the pointer handed out stays valid after the call returns.
            static int16_t block[4];
            return block;
        }
    };
    static const DataAdapterInputNumericTable table{nullptr, tHuge::length, {},
                                                    tHuge::resize, tHuge::data, nullptr, nullptr};
    DataAdapter huge{};
    huge.table.inputNumeric = &table;
    logCalls();
    // The reader is stopped before it moves anything into the four samples there are.
    nQXZRTFUControl::failCall("iTaskReader::readSamples", {});
    HostStatusRecord record;
    qxzertaQOR_readBinaryVectorI16(task, kReadMode, &huge, &layout, 5, 10.0, record);
    // Only the count is checked: the call was made to fail, so its status says nothing about the
    // clamp.
    EXPECT_EQ(samplesAsked(), 2147483647);
}

// Both layout values must end the same way: the bad pointer is reported and the adapter is left
// with two channels of no samples.
TEST_F(ReadFrame, NullDataForSamplesIsABadPointerAndReadsNothing)
{
    timed(1000);
    logCalls();
    adapter.nullData = true;
    for (int32_t layoutValue : {0, 1})
    {
        SCOPED_TRACE(layoutValue);
        adapter.recorder.calls.clear();
        layout.layout = layoutValue;
        // A new record for each layout: the first one ends in an error, and an error on entry
        // would keep the second read from touching the adapter at all.
        HostStatusRecord record;
        EXPECT_EQ(read(5, record), 0u);
        const tReport report = reportOf(record);
        EXPECT_EQ(report.code, -50004);
        EXPECT_EQ(report.constant, "qxqorerr_badPointer");
        EXPECT_EQ(report.file, "readFunctions.cpp");
        EXPECT_EQ(adapter.calls().back(), "resize 2 0");
    }
}

TEST_F(ReadFrame, AShortReadShrinksTheAdapterAndKeepsTheFrameworkError)
{
    timed(1000);
    // Delivers 40 of the 100 samples together with an error. The read must return 40, not 0, and
    // cut the adapter from 100 to 40.
    nQXZRTFUControl::scriptNextRead(40, -200279);
    HostStatusRecord record;
    EXPECT_EQ(read(100, record), 40u);
    EXPECT_EQ(record.status.code, -200279);
    EXPECT_EQ(adapter.calls().back(), "resize 2 40");
    EXPECT_EQ(adapter.length(0), 40u);
}

// A warning the transfer reports reaches the record, whether the read then shrinks the adapter
// or not: the pair carries a framework code that is not an error as well as one that is.
TEST_F(ReadFrame, AWarningOfTheTransferReachesTheRecord)
{
    timed(1000);
    struct
    {
        uint64_t delivered, read;
    } const cases[] = {{100, 100}, {40, 40}};
    // Delivering 100 of 100 needs no shrink, while 40 of 100 does. The code is positive, hence a
    // warning, and must arrive either way.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.delivered);
        nQXZRTFUControl::scriptNextRead(c.delivered, 200279);
        HostStatusRecord record;
        EXPECT_EQ(read(100, record), c.read);
        EXPECT_EQ(record.status.code, 200279);
        EXPECT_EQ(adapter.length(0), c.read);
    }
}

TEST_F(ReadFrame, TheTimeoutIsLookedUpOnlyWhenItChanges)
{
    timed(1000);
    struct tCase
    {
        double first, second;
        uint64_t lookups;
    } cases[] = {{5.0, 5.0, 1}, {kNaN, kNaN, 2}, {5.0, 6.0, 2}};
    for (const tCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second));
        // A new task for each case starts with no timeout remembered; otherwise the 5.0 of one
        // case could save a lookup in the next.
        TearDown();
        SetUp();
        timed(1000);
        logCalls();
        // The simulated reader refuses a NaN timeout itself, after the lookup.
        HostStatusRecord first, second;
        // Each read has its own record. With a shared one, the error of the first NaN read would
        // stop the second on entry, and one lookup would be counted instead of two.
        read(2, first, kReadMode, c.first);
        read(2, second, kReadMode, c.second);
        EXPECT_EQ(nQXZRTFUControl::callCount("iTaskReader::getAttribute"), c.lookups);
    }
}

TEST_F(ReadFrame, AMissingOrForeignTimeoutAttributeReadsNothing)
{
    timed(1000);
    using nQXZRTFUControl::tOwnerKind;
    // A reader of the task's own replaces the default one, and with it attribute 4644.
    ASSERT_TRUE(nQXZRTFUControl::addAttributeOwner(u"reads", tOwnerKind::reader, u""));
    HostStatusRecord missing;
    EXPECT_EQ(read(5, missing), 0u);
    EXPECT_EQ(reportOf(missing).code, -200452);
    EXPECT_EQ(reportOf(missing).file, "read.cpp");
    EXPECT_EQ(reportOf(missing).line, 51);
    EXPECT_EQ(adapter.calls().back(), "resize 2 0");

    // The attribute exists again, but as a 32-bit integer where the timeout is a double, so the
    // lookup now fails on its type. The inner parentheses keep the commas of the template
    // arguments from splitting the macro's arguments.
    ASSERT_NE((nQXZRTFUControl::addAttribute<nQXZEB200::tI32Attribute>(u"reads", tOwnerKind::reader,
                                                                       u"", 4644, 10)),
              nullptr);
    HostStatusRecord foreign;
    EXPECT_EQ(read(5, foreign), 0u);
    EXPECT_EQ(reportOf(foreign).code, -89000);
    EXPECT_EQ(reportOf(foreign).file, "");
    EXPECT_EQ(adapter.calls().back(), "resize 2 0");
}

TEST_F(ReadFrame, AnOutputTaskHasNoReader)
{
    TearDown();
    ReadTask::SetUp();
    HostStatusRecord made;
    qxzertaQOR_createAOVoltageChannel(task, "Dev1/ao0", "", QXZRTFU_TERMINAL_DEFAULT, -10, 10, kVolts, "", names.get(),
                                      made);
    ASSERT_EQ(made.status.code, 0) << made.text();
    HostStatusRecord record;
    EXPECT_EQ(read(5, record), 0u);
    EXPECT_EQ(reportOf(record).code, -200092);
    EXPECT_EQ(reportOf(record).file, "tTask.cpp");
    EXPECT_EQ(reportOf(record).line, 32);
    EXPECT_TRUE(adapter.calls().empty());
}
}
