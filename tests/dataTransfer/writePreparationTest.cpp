// What a write does to the framework task before it transfers: write mode selectors, the
// auto-start flag and the write timeout attribute with its cache, the empty-data test, the
// conversion of a waveform's time value to seconds and the timing a waveform's interval sets.
#include "simulation/transferStrategy.h"

#include "host/hostDataAdapter.h"
#include "host/hostStatusRecord.h"
#include "qxvuna/write.h"
#include "qxzertaQOR/waveformTime.h"
#include "qxzertaQOR/writeModes.h"
#include "qxzrtfu/attributeControl.h"
#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/dataTransferControl.h"

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace
{
using namespace transferTests;
using nQXTRAZ100::tStatus2;
using nQXZEB200::tF64Attribute;
using nQXZEB200::tU64Attribute;
using nQXZRTFUControl::tOwnerKind;

// Attribute ids: the first is looked up on the task's writer, the next two on its clock-master
// timing objects.
constexpr uint32_t kWriteTimeout = 5217;
constexpr uint32_t kRate = 4932;
constexpr uint32_t kSamples = 4880;
// NaN compares unequal even to itself, so a cached NaN matches no timeout, and the tests must
// check for it with std::isnan.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A copy of what a status reported, taken so that the status itself can be cleared before the
// checks run.
struct tOutcome
{
    int32_t code;
    std::string file;
    uint32_t line;
};

// Fixture over a task with two voltage output channels. The helpers start from a fresh status, so
// what carries over from one call to the next is the state of the task: its attributes, their
// states and its write cache.
class WritePreparation : public SimulatedTransfers
{
protected:
    void SetUp() override
    {
        SimulatedTransfers::SetUp();
        voltageOutputs(u"Dev1/ao0:1", -10, 10);
    }
    // The code, file and line the status holds; the status is then clean.
    static tOutcome outcomeOf(tStatus2& status)
    {
        tOutcome outcome{status.getCode(), "", 0};
        // The implementation pointer can be null; file and line then stay at "" and 0.
        if (status._implementation != nullptr)
        {
            outcome.file = status._implementation->getFile();
            outcome.line = status._implementation->getLine();
        }
        // Called for its clearing effect, so it has to come after the file and line have been read
        // from the implementation.
        codeOf(status);
        return outcome;
    }
    // Runs the auto-start and timeout step alone, without transferring data. An error from an
    // earlier call cannot leak in, because the status is local.
    tOutcome prepare(uint32_t autoStart, double timeout)
    {
        tStatus2 status;
        nQXVUNA100::setWriteAutoStartAndTimeout(*task, autoStart, timeout, status);
        return outcomeOf(status);
    }
    // The interval is the time between samples in seconds: 0.25 is expected to give a rate of 4.
    tOutcome timing(double interval, uint64_t samples)
    {
        tStatus2 status;
        nQXVUNA100::applyWaveformTiming(*task, interval, samples, status);
        return outcomeOf(status);
    }
    // The task's one clock-master attribute `id`.
    template <class A>
    A* clockMaster(uint32_t id)
    {
        // The result is cast without a type check, so the caller must name the A that fits the id:
        // tF64Attribute for the rate, tU64Attribute for the samples.
        nQXVUNA100::tAttributeList list;
        tStatus2 status;
        nQXVUNA100::getClockMasterTimingAttributePtrList(*task, nQXVUNA100::tConstCache::emptyListW,
                                                         id, list, status);
        EXPECT_EQ(codeOf(status), 0);
        EXPECT_EQ(list.size(), 1u);
        // EXPECT_EQ does not stop the function, so the size is tested again before front() is
        // touched. Callers have to check for null.
        return list.size() == 1 ? static_cast<A*>(list.front()) : nullptr;
    }
    // This is itself a getAttribute call on the writer, so a test that counts lookups fetches the
    // pointer first and clears the call log afterwards.
    tF64Attribute* timeoutAttribute()
    {
        tStatus2 status;
        nQXZEB200::iAttribute* found = task->writer()->getAttribute(kWriteTimeout, status);
        EXPECT_EQ(codeOf(status), 0);
        return static_cast<tF64Attribute*>(found);
    }
    // Counts from the last clearCallLog.
    uint64_t lookups() { return nQXZRTFUControl::callCount("iTaskWriter::getAttribute"); }
    // A running count that the tests do not reset, so they compare it with a value taken
    // beforehand.
    uint64_t marks() { return nQXZRTFUControl::attributeStateMarks(u"t"); }
};

TEST_F(WritePreparation, WriteModeSelectorsMapToWriteKinds)
{
    const struct
    {
        // A kind of -1 also marks the rows that must report an error. The row -10102 shows that
        // the sign of a selector counts.
        int32_t selector, kind;
    } cases[] = {{10102, 1}, {10132, 3}, {10153, 2}, {0, -1}, {10100, -1}, {-10102, -1}};
    for (const auto& c : cases)
    {
        tStatus2 status;
        EXPECT_EQ(qxzertaQOR::convertWriteModeSelector(c.selector, status), c.kind) << c.selector;
        const tOutcome outcome = outcomeOf(status);
        if (c.kind != -1)
        {
            EXPECT_EQ(outcome.code, 0);
        }
        else
        {
            // Code, file and line are literals here; when the place that reports the error moves,
            // the expected line has to move with it.
            EXPECT_EQ(outcome.code, -50003) << c.selector;
            EXPECT_EQ(outcome.file, "writeFunctions.cpp");
            EXPECT_EQ(outcome.line, 86u);
        }
    }
    // An error already held stays, and a listed selector is still mapped.
    tStatus2 status;
    status.setCodeOnly(-7);
    // Selector 7 is not listed and would report -50003 on a clean status; here -1 still comes
    // back, but the earlier -7 is kept.
    EXPECT_EQ(qxzertaQOR::convertWriteModeSelector(7, status), -1);
    EXPECT_EQ(qxzertaQOR::convertWriteModeSelector(10153, status), 2);
    EXPECT_EQ(codeOf(status), -7);
}

TEST_F(WritePreparation, TheSameTimeoutIsLookedUpOnceAndANaNEveryTime)
{
    tF64Attribute* attribute = timeoutAttribute();
    ASSERT_NE(attribute, nullptr);
    const uint64_t marksBefore = marks();
    nQXZRTFUControl::clearCallLog();

    // The first 2.5 differs from the cached timeout, so the attribute is looked up, set and the
    // task marked. The second equals the cache and stops there, which leaves one lookup and one
    // mark.
    ASSERT_EQ(prepare(0, 2.5).code, 0);
    ASSERT_EQ(prepare(0, 2.5).code, 0);
    EXPECT_EQ(lookups(), 1u);
    EXPECT_EQ(attribute->state, nQXZEB200::kStateRequested);
    EXPECT_EQ(attribute->desiredValue, 2.5);
    EXPECT_EQ(task->writeCache.lastWriteTimeout, 2.5);
    EXPECT_EQ(marks(), marksBefore + 1);

    // Both NaN calls miss the cache, even the second with NaN already stored, so the count goes
    // from 1 to 3.
    ASSERT_EQ(prepare(0, kNaN).code, 0);
    ASSERT_EQ(prepare(0, kNaN).code, 0);
    EXPECT_EQ(lookups(), 3u);
    EXPECT_TRUE(std::isnan(attribute->desiredValue));
}

TEST_F(WritePreparation, AMissingOrMistypedTimeoutAttributeIsReportedAndAskedForAgain)
{
    // Registers a null attribute under the timeout's id, so that the lookup finds nothing to set.
    ASSERT_TRUE(nQXZRTFUControl::giveAttribute(u"t", tOwnerKind::writer, u"", kWriteTimeout, nullptr));
    nQXZRTFUControl::clearCallLog();
    // The second attempt shows that a failed call does not fill the cache: if 1.0 had been
    // remembered, it would return 0 without a lookup.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const tOutcome outcome = prepare(0, 1.0);
        EXPECT_EQ(outcome.code, -200452);
        EXPECT_EQ(outcome.file, "write.cpp");
        EXPECT_EQ(outcome.line, 44u);
    }
    EXPECT_EQ(lookups(), 2u);
    EXPECT_TRUE(std::isnan(task->writeCache.lastWriteTimeout));

    ASSERT_NE(nQXZRTFUControl::addAttribute<nQXZEB200::tU32Attribute>(u"t", tOwnerKind::writer, u"",
                                                                      kWriteTimeout, 1u),
              nullptr);
    tStatus2 status;
    nQXVUNA100::updateWriteTimeoutAttribute(1.0, *task, *task->writer(), task->writeCache, status);
    const tOutcome outcome = outcomeOf(status);
    EXPECT_EQ(outcome.code, -89000);
    EXPECT_EQ(outcome.line, 0u);
}

TEST_F(WritePreparation, TheAutoStartFlagIsStoredUnchangedOnlyWhenItDiffers)
{
    nQXZEB200::tU32Attribute* flag = task->autoStartAttribute();
    ASSERT_NE(flag, nullptr);
    // Puts 1.0 in the timeout cache, so the later calls with 1.0 leave the timeout alone and a
    // change in the marks could come only from the flag.
    ASSERT_EQ(prepare(0, 1.0).code, 0);
    const uint64_t marksBefore = marks();

    ASSERT_EQ(prepare(2, 1.0).code, 0);
    EXPECT_EQ(flag->desiredValue, 2u);  // widened, not made 1
    EXPECT_EQ(flag->state, nQXZEB200::kStateRequested);
    EXPECT_EQ(marks(), marksBefore);  // an auto-start change marks nothing

    // Equal to the desired value: untouched, whatever the state says.
    flag->state = nQXZEB200::kStateDerived;
    // A value the flag would not get from this call, so that an unwanted store can be noticed.
    flag->actualValue = 9;
    ASSERT_EQ(prepare(2, 1.0).code, 0);
    EXPECT_EQ(flag->state, nQXZEB200::kStateDerived);
    EXPECT_EQ(flag->actualValue, 9u);

    // A task without the flag attribute is no error: the flag is passed over and the new timeout,
    // 3.0 against the cached 1.0, is still stored.
    ASSERT_TRUE(nQXZRTFUControl::removeAutoStartAttribute(u"t"));
    EXPECT_EQ(prepare(1, 3.0).code, 0);
    EXPECT_EQ(task->writeCache.lastWriteTimeout, 3.0);
}

TEST_F(WritePreparation, ATaskWithoutAWriterIsRefusedAtItsPlaceAndAnErrorOnEntryStopsAll)
{
    ASSERT_TRUE(nQXZRTFUControl::removeReaderOrWriter(u"t", tOwnerKind::writer));
    nQXZRTFUControl::clearCallLog();
    // The missing writer is reported from tTask.cpp, before a timeout lookup can take place.
    const tOutcome outcome = prepare(1, 1.0);
    EXPECT_EQ(outcome.code, -200092);
    EXPECT_EQ(outcome.file, "tTask.cpp");
    EXPECT_EQ(outcome.line, 46u);
    EXPECT_EQ(lookups(), 0u);

    tStatus2 status;
    status.setCodeOnly(-7);
    nQXVUNA100::updateWriteTimeoutAttribute(1.0, *task, *task->writer(), task->writeCache, status);
    EXPECT_EQ(codeOf(status), -7);
    EXPECT_EQ(lookups(), 0u);
}

TEST_F(WritePreparation, EmptyDataIsNoChannelOrAnEmptyChannelZeroOrAnErrorRecord)
{
    const struct
    {
        uint32_t channels;
        uint64_t length;
        int32_t recordCode;
        bool empty;
        // Adapter calls expected: one when there are no channels, two when the length of channel
        // zero is needed as well, none when the record holds an error. The positive code 1 does
        // not count as an error.
        std::size_t calls;
    } cases[] = {
        {0, 0, 0, true, 1}, {2, 0, 0, true, 2}, {2, 3, 0, false, 2}, {2, 3, 1, false, 2},
        {2, 3, -1, true, 0},
    };
    for (const auto& c : cases)
    {
        qxhost::RecordingDataAdapter adapter(qxhost::AdapterKind::outputNumeric, 8);
        adapter.shape(c.channels, c.length);
        // Drops whatever was recorded during the preparation, so that the count covers the
        // emptiness test alone.
        adapter.recorder.calls.clear();
        qxhost::HostStatusRecord record(c.recordCode);
        EXPECT_EQ(qxzertaQOR::isWriteDataEmpty(adapter.get(), 0, record), c.empty) << c.channels;
        EXPECT_EQ(adapter.calls().size(), c.calls);
    }
}

TEST(TimeValueSeconds, ConvertsTheFixedPointValueExactly)
{
    // The fraction counts units of 2^-64 second, so 2^63 is one half. It is added to the signed
    // seconds: with -1 seconds it gives -1 + 0.5 = -0.5.
    const uint64_t top = uint64_t{1} << 63;
    const struct
    {
        uint64_t fraction;
        int64_t seconds;
        // The largest fraction with 0 seconds is 1 - 2^-64, which a double cannot hold and rounds
        // to 1.0. With -1 seconds the exact result is -2^-64, which fits; rounding the fraction
        // before adding the seconds would give 0 instead.
        double expected;
    } cases[] = {
        {0, 1, 1.0},          {top, 0, 0.5},   {top >> 1, 0, 0.25}, {~uint64_t{0}, 0, 1.0},
        {0, 0, 0.0},          {0, -1, -1.0},   {top, -1, -0.5},     {~uint64_t{0}, -1, -std::ldexp(1.0, -64)},
        {1, 0, std::ldexp(1.0, -64)}, {0, int64_t{1} << 40, std::ldexp(1.0, 40)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qxzertaQOR::convertTimeValueToSeconds({c.fraction, c.seconds}), c.expected)
            << c.fraction << " " << c.seconds;
}

TEST(TimeValueSeconds, FirstUseFromEightThreadsAgrees)
{
    std::vector<double> results(8, 0.0);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&results, i] {
            // 2^62 units of 2^-64 are 0.25 second. Each thread writes its own element of a vector
            // that is not resized, so no lock is needed.
            results[i] = qxzertaQOR::convertTimeValueToSeconds({uint64_t{1} << 62, int64_t(i)});
        });
    // The joins must come before the results are read, and before the threads are destroyed, since
    // destroying a joinable std::thread terminates the program.
    for (std::thread& thread : threads) thread.join();
    for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], double(i) + 0.25);
}

TEST_F(WritePreparation, AQuarterSecondIntervalSetsRateAndSamplesInTheDerivedState)
{
    auto* rate = clockMaster<tF64Attribute>(kRate);
    auto* samples = clockMaster<tU64Attribute>(kSamples);
    ASSERT_TRUE(rate != nullptr && samples != nullptr);
    const uint64_t marksBefore = marks();

    // One sample per 0.25 second gives 1 / 0.25 = 4 samples per second. Both values are stored as
    // derived, not requested, which lets a later waveform change them again.
    ASSERT_EQ(timing(0.25, 50).code, 0);
    EXPECT_EQ(rate->desiredValue, 4.0);
    EXPECT_EQ(rate->state, nQXZEB200::kStateDerived);
    EXPECT_EQ(samples->desiredValue, 50u);
    EXPECT_EQ(samples->state, nQXZEB200::kStateDerived);
    EXPECT_EQ(marks(), marksBefore + 2);  // each changed attribute marks the task

    // What the task's timing now runs with.
    EXPECT_EQ(std::get<double>(setting(kRate).actual), 4.0);
    EXPECT_EQ(std::get<uint64_t>(setting(kSamples).actual), 50u);

    // The same rate and samples again, without a committal strategy: nothing set, no mark.
    ASSERT_EQ(timing(0.25, 50).code, 0);
    EXPECT_EQ(marks(), marksBefore + 2);
    // Another count only: the samples change, the rate stays.
    ASSERT_EQ(timing(0.25, 7).code, 0);
    // The count goes from 50 to 7 while the rate is still 4, so one mark is added, not two.
    EXPECT_EQ(samples->desiredValue, 7u);
    EXPECT_EQ(marks(), marksBefore + 3);
}

TEST_F(WritePreparation, ADerivedRateOrCountEqualToTheWaveformsIsStillCommittedThroughItsStrategy)
{
    const struct
    {
        const char* what;
        bool onRate;       // the strategy sits on the rate, else on the samples per channel
        uint32_t answer;   // what the commit says it changed
        uint64_t marks;    // the task's marks the second timing adds
    } cases[] = {
        {"the rate's strategy changes it", true, 1, 1},
        {"the count's strategy changes it", false, 1, 1},
        {"the rate's strategy changes nothing", true, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetUp();
        auto* rate = clockMaster<tF64Attribute>(kRate);
        auto* samples = clockMaster<tU64Attribute>(kSamples);
        ASSERT_TRUE(rate != nullptr && samples != nullptr);
        ASSERT_EQ(timing(0.25, 50).code, 0);  // both derived, equal to what follows
        nQXZRTFUControl::tScriptedCommittal committal;
        committal.answer = c.answer;
        nQXZEB200::tAttributeBase& committed =
            c.onRate ? static_cast<nQXZEB200::tAttributeBase&>(*rate) : *samples;
        committed.committalStrategy = &committal;
        const uint64_t marksBefore = marks();

        ASSERT_EQ(timing(0.25, 50).code, 0);
        EXPECT_EQ(committal.calls, 1u);
        EXPECT_EQ(committal.seenFields.state, nQXZEB200::kStateDerived);
        EXPECT_EQ(marks(), marksBefore + c.marks);
        EXPECT_EQ(rate->desiredValue, 4.0);
        EXPECT_EQ(samples->desiredValue, 50u);
        committed.committalStrategy = nullptr;
    }
}

TEST_F(WritePreparation, TimingIsLeftAloneForAUserRateOrARunningTask)
{
    auto* rate = clockMaster<tF64Attribute>(kRate);
    auto* samples = clockMaster<tU64Attribute>(kSamples);
    ASSERT_TRUE(rate != nullptr && samples != nullptr);
    const double rateBefore = rate->desiredValue;
    const uint64_t samplesBefore = samples->desiredValue;

    // The requested state is what makes the rate count as the user's. It protects the samples too,
    // although their own state is not touched.
    rate->state = nQXZEB200::kStateRequested;
    EXPECT_EQ(timing(0.5, 9).code, 0);
    EXPECT_EQ(rate->desiredValue, rateBefore);
    EXPECT_EQ(samples->desiredValue, samplesBefore);

    // A continuous task stays running on the clock that never sleeps; its rate as derived, so
    // that only the task's state keeps it.
    timed(QXZRTFU_ACQUISITION_CONTINUOUS, 1000, 1000);
    task->setState(nQXVUNA100::tTask::tState::running);
    // Looked up again after the timing was configured, rather than relying on the earlier pointer.
    rate = clockMaster<tF64Attribute>(kRate);
    rate->state = nQXZEB200::kStateDerived;
    const double runningRate = rate->desiredValue;
    EXPECT_EQ(timing(0.5, 9).code, 0);
    EXPECT_EQ(rate->desiredValue, runningRate);
    // Takes the task out of the running state before the fixture is torn down.
    task->setState(nQXVUNA100::tTask::tState::created);
}

TEST_F(WritePreparation, TimingFailuresAreReportedAtTheirLines)
{
    // A second clock master with a rate and samples of its own.
    ASSERT_TRUE(nQXZRTFUControl::addAttributeOwner(u"t", tOwnerKind::timingObject, u"second",
                                                   nQXZRTFUControl::tTimingRole::clockMaster));
    const struct
    {
        const char* label;
        double interval;
        // The first two flags add an attribute to the second clock master, and it stays there for
        // the rows after. The third affects a single lookup.
        bool secondRate, secondSamples, noRate;
        int32_t code;
        uint32_t line;
    } cases[] = {
        {"a zero interval", 0.0, false, false, false, -200327, 183},
        {"a negative interval", -0.25, false, false, false, -200327, 183},
        {"a NaN interval", kNaN, false, false, false, -200327, 183},
        {"no rate attribute", 0.25, false, false, true, -200452, 208},
        {"two samples attributes", 0.25, false, true, false, -224506, 251},
        {"two rate attributes", 0.25, true, false, false, -224506, 213},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        if (c.secondRate)
        {
            ASSERT_NE(nQXZRTFUControl::addAttribute<tF64Attribute>(u"t", tOwnerKind::timingObject,
                                                                   u"second", kRate, 1.0),
                      nullptr);
        }
        if (c.secondSamples)
        {
            ASSERT_NE(nQXZRTFUControl::addAttribute<tU64Attribute>(
                          u"t", tOwnerKind::timingObject, u"second", kSamples, uint64_t{1}),
                      nullptr);
        }
        if (c.noRate)
        {
            ASSERT_TRUE(nQXZRTFUControl::answerNextLookupWithNoEntries(
                u"t", "getClockMasterTimingAttributePtrList"));
        }
        const uint64_t samplesBefore = std::get<uint64_t>(setting(kSamples).desired);
        const tOutcome outcome = timing(c.interval, 77);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.file, "write.cpp");
        EXPECT_EQ(outcome.line, c.line);
        // The other failures happen before the samples are set, so 77 must not appear there. For
        // the row that fails at the samples themselves, nothing is checked about their value.
        if (c.line != 251)
        {
            EXPECT_EQ(std::get<uint64_t>(setting(kSamples).desired), samplesBefore);
        }
    }
    // An error on entry: nothing is asked.
    nQXZRTFUControl::clearCallLog();
    tStatus2 status;
    status.setCodeOnly(-7);
    // An interval of -1.0 would be refused with -200327 on a clean status, so the -7 that remains
    // shows that the held error takes precedence.
    nQXVUNA100::applyWaveformTiming(*task, -1.0, 5, status);
    EXPECT_EQ(codeOf(status), -7);
    EXPECT_EQ(nQXZRTFUControl::callCount("getClockMasterTimingAttributePtrList"), 0u);
}
}
