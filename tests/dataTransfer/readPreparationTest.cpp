// What a read asks of the framework task before it transfers: the read kind and channel count
// of its read mode selector, the samples per channel it resolves from the host's request, and the
// read timeout attribute with its cache.
#include "simulation/transferStrategy.h"

#include "qxvuna/read.h"
#include "qxzertaQOR/readModes.h"
#include "qxtraz/tIntrinsicTypeReportable.h"
#include "qxtrazu/tStatus2Description.h"
#include "qxzrtfu/attributeControl.h"
#include "qxzrtfu/attributeOwnersControl.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <variant>
#include <vector>

namespace
{
using namespace transferTests;
using nQXTRAZ100::tStatus2;
using nQXZRTFUControl::tOwnerKind;
using nQXZEB200::tF64Attribute;

// The identifier under which the tests register the reader's attribute; the lookup in
// updateReadTimeoutAttribute has to use the same one.
constexpr uint32_t kReadTimeout = 4644;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Adds to the simulated task what these tests watch: how often the timeout attribute is looked up
// and marked, and the place an error names.
class ReadPreparation : public SimulatedTransfers
{
protected:
    // The range ai0:1 gives two channels, which is the count of 2 that the read mode tests expect
    // from the reader.
    void SetUp() override
    {
        SimulatedTransfers::SetUp();
        voltageInputs(u"Dev1/ai0:1", -10, 10);
    }
    // Puts the attribute on the reader of task "t" and returns it, so that a test can look at its
    // state and desired value or give it a committal strategy.
    tF64Attribute* ownTimeoutAttribute(double value)
    {
        return nQXZRTFUControl::addAttribute<tF64Attribute>(u"t", tOwnerKind::reader, u"",
                                                             kReadTimeout, value);
    }
    // Runs one update against the task's own cache, so consecutive calls behave like consecutive
    // reads. The error's place is copied out because the status ends with the call; without an
    // implementation it becomes "" and 0, which is how a bare code shows.
    int32_t update(double timeout)
    {
        tStatus2 status;
        nQXVUNA100::updateReadTimeoutAttribute(timeout, *task, *task->reader(), task->readCache,
                                               status);
        lastFile = status._implementation ? status._implementation->getFile() : "";
        lastLine = status._implementation ? status._implementation->getLine() : 0;
        return codeOf(status);
    }
    // Counts since the last clearCallLog(), whereas marks() keeps its count across one; tests
    // therefore compare marks with an earlier value.
    uint64_t lookups() { return nQXZRTFUControl::callCount("iTaskReader::getAttribute"); }
    uint64_t marks() { return nQXZRTFUControl::attributeStateMarks(u"t"); }
    std::string lastFile;
    uint32_t lastLine = 0;
};

// A request of -1 means what is available; from 0 up, the request itself is returned, limited to
// the largest int32_t. So 3000000000 becomes 2147483647 instead of wrapping to a negative number,
// and the clamp raises no error or warning.
TEST_F(ReadPreparation, SamplesPerChannelResolveAndClamp)
{
    struct Case
    {
        int64_t requested;
        int32_t samples;
    };
    const Case cases[] = {
        {-1, 1},  // an untimed task has one sample per channel available
        {0, 0},
        {25, 25},
        {2147483647, 2147483647},
        {3000000000, 2147483647},
        {std::numeric_limits<int64_t>::max(), 2147483647},
    };
    for (const Case& c : cases)
    {
        tStatus2 status;
        EXPECT_EQ(nQXVUNA100::getSamplesPerChannelToRead(*task, c.requested, status), c.samples)
            << c.requested;
        EXPECT_EQ(codeOf(status), 0);
    }
}

// The request comes back inside the error: the description holds a single item, with usage 48,
// whose 64-bit value is the refused number.
TEST_F(ReadPreparation, SamplesBelowMinusOneAreRefusedWithTheRequestAsItem48)
{
    // The nearest refused value and the farthest one; the second would not survive being narrowed
    // to 32 bits on its way into the item.
    for (int64_t requested : {int64_t{-2}, std::numeric_limits<int64_t>::min()})
    {
        tStatus2 status;
        EXPECT_EQ(nQXVUNA100::getSamplesPerChannelToRead(*task, requested, status), 0);
        ASSERT_EQ(status.getCode(), -200096);
        EXPECT_STREQ(status._implementation->getFile(), "read.cpp");
        // The place is part of what is checked, so this number has to follow when the code in
        // read.cpp moves.
        EXPECT_EQ(status._implementation->getLine(), 160u);
        const auto* description =
            nQXKEL100::kelCast<nQXTRAZ100::tStatus2Description>(status.getDescription());
        ASSERT_NE(description, nullptr);
        ASSERT_EQ(description->getItemCount(), 1u);
        EXPECT_EQ(description->getUsage(0), 48);
        const auto* item = nQXKEL100::kelCast<nQXTRAZ100::tIntrinsicTypeReportable<long long>>(
            &description->getItem(0));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getValue(0), requested);
        codeOf(status);
    }
}

// With an error in the status the result is 0, even for 25, which would otherwise be returned as
// it stands.
TEST_F(ReadPreparation, AnErrorOnEntryResolvesNothing)
{
    tStatus2 status;
    status.setCodeOnly(-1);
    EXPECT_EQ(nQXVUNA100::getSamplesPerChannelToRead(*task, 25, status), 0);
    EXPECT_EQ(nQXZRTFUControl::callCount("MAPICalculateNumberOfSamplesToRead"), 0u);
    // Here -1 is the request for all available samples, not the status code set above. It must not
    // reach the framework's calculation either.
    nQXVUNA100::getSamplesPerChannelToRead(*task, -1, status);
    EXPECT_EQ(nQXZRTFUControl::callCount("MAPICalculateNumberOfSamplesToRead"), 0u);
    EXPECT_EQ(status.getCode(), -1);
}

// The cached timeout is compared with the new one, and a match skips the lookup. NaN equals
// nothing, itself included, so it is looked up each time; the same holds for a new task, whose
// cache starts as NaN.
TEST_F(ReadPreparation, TheSameTimeoutIsLookedUpOnceAndANaNEveryTime)
{
    tF64Attribute* attribute = ownTimeoutAttribute(10.0);
    ASSERT_NE(attribute, nullptr);
    // Taken after the attribute was added, so that only marks made by the updates are counted.
    const uint64_t marksBefore = marks();
    nQXZRTFUControl::clearCallLog();

    ASSERT_EQ(update(2.5), 0);
    ASSERT_EQ(update(2.5), 0);
    // The second 2.5 matched the cache: one lookup and one mark for two updates.
    EXPECT_EQ(lookups(), 1u);
    EXPECT_EQ(attribute->state, nQXZEB200::kStateRequested);
    EXPECT_EQ(attribute->desiredValue, 2.5);
    EXPECT_EQ(marks(), marksBefore + 1);

    ASSERT_EQ(update(4.0), 0);  // changed: looked up, set, marked again
    EXPECT_EQ(lookups(), 2u);
    EXPECT_EQ(attribute->desiredValue, 4.0);
    EXPECT_EQ(marks(), marksBefore + 2);

    ASSERT_EQ(update(kNaN), 0);
    ASSERT_EQ(update(kNaN), 0);
    // Two lookups came from 2.5 and 4.0, and each NaN adds another.
    EXPECT_EQ(lookups(), 4u);
    EXPECT_TRUE(std::isnan(attribute->desiredValue));
}

// The cache may take a new timeout only after the commit succeeded. If it already held 4.0 after
// the failure, the retry would match it, skip the lookup and leave the attribute at 2.5.
TEST_F(ReadPreparation, AFailingCommitRestoresTheAttributeAndKeepsTheCache)
{
    tF64Attribute* attribute = ownTimeoutAttribute(10.0);
    ASSERT_NE(attribute, nullptr);
    ASSERT_EQ(update(2.5), 0);
    nQXZRTFUControl::tScriptedCommittal committal;
    committal.error = -200111;
    attribute->committalStrategy = &committal;

    EXPECT_EQ(update(4.0), -200111);
    // Restored to the last value that was committed, 2.5, not to the 10.0 it was created with.
    EXPECT_EQ(attribute->desiredValue, 2.5);
    EXPECT_EQ(task->readCache.lastReadTimeout, 2.5);

    committal.error = 0;  // the next read tries again
    nQXZRTFUControl::clearCallLog();
    EXPECT_EQ(update(4.0), 0);
    EXPECT_EQ(lookups(), 1u);
    EXPECT_EQ(attribute->desiredValue, 4.0);
    EXPECT_EQ(task->readCache.lastReadTimeout, 4.0);
    // The scripted committal is a local of this test, so the attribute must stop pointing at it
    // before the function returns.
    attribute->committalStrategy = nullptr;
}

// Two ways to have no usable attribute: none under the identifier, which is reported with its
// place in read.cpp, and one of another type, which gives a bare code. Both leave the cache at
// NaN, so the next read looks again.
TEST_F(ReadPreparation, AMissingOrMistypedTimeoutAttributeIsReported)
{
    ASSERT_TRUE(nQXZRTFUControl::giveAttribute(u"t", tOwnerKind::reader, u"", kReadTimeout, nullptr));
    EXPECT_EQ(update(2.5), -200452);
    EXPECT_EQ(lastFile, "read.cpp");
    EXPECT_EQ(lastLine, 51u);
    EXPECT_TRUE(std::isnan(task->readCache.lastReadTimeout));

    // An unsigned 64-bit attribute under the identifier where a double is expected: the lookup
    // finds it, but the cast refuses it.
    ASSERT_NE((nQXZRTFUControl::addAttribute<nQXZEB200::tU64Attribute>(
                  u"t", tOwnerKind::reader, u"", kReadTimeout, uint64_t{3})),
              nullptr);
    EXPECT_EQ(update(2.5), -89000);
    EXPECT_EQ(lastFile, "");  // a bare code
    EXPECT_TRUE(std::isnan(task->readCache.lastReadTimeout));
}
}

namespace
{
using qxzertaQOR::convertReadModeSelector;
using qxzertaQOR::getChannelCountForReadMode;

// Callers pass their own place to the selector functions; this made-up one lets the tests see that
// a refusal names it and not the place of the function itself.
const qxerr::tStatusLocation kPlace = qxerr::placeAt("readFunctions.cpp", 78);

// The kinds do not follow the order of the selectors: 10131 gives 3 and 10151 gives 2. The channel
// count is asked from the reader with the mapped kind.
TEST_F(ReadPreparation, ReadModeSelectorsMapToReadKinds)
{
    struct Case
    {
        uint32_t selector;
        int32_t kind;
    };
    const Case cases[] = {{10100, 1}, {10131, 3}, {10151, 2}};
    for (const Case& c : cases)
    {
        tStatus2 status;
        EXPECT_EQ(convertReadModeSelector(c.selector, status, kPlace), c.kind);
        nQXZRTFUControl::clearCallLog();
        EXPECT_EQ(getChannelCountForReadMode(c.selector, *task->reader(), status, kPlace), 2u);
        const std::vector<nQXZRTFUControl::tCall> calls = nQXZRTFUControl::callLog();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].operation, "iTaskReader::getChannelCount");
        // The second recorded argument is the read kind, which shows that the mapped value and not
        // the raw selector reached the reader.
        EXPECT_EQ(std::get<int64_t>(calls[0].arguments[1]), c.kind) << c.selector;
        EXPECT_EQ(codeOf(status), 0);

        status.setCodeOnly(-1);  // a listed selector is mapped on a failed status too
        EXPECT_EQ(convertReadModeSelector(c.selector, status, kPlace), c.kind);
        nQXZRTFUControl::clearCallLog();
        // The mapping still works on a failed status, but the reader is not asked and the count is
        // 0.
        EXPECT_EQ(getChannelCountForReadMode(c.selector, *task->reader(), status, kPlace), 0u);
        EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
        EXPECT_EQ(codeOf(status), -1);
    }
}

// An unlisted selector gives -1 as its kind and -50003 at the place passed in; 10101 shows that
// being next to a listed value is not enough.
TEST_F(ReadPreparation, AnUnlistedSelectorIsRefusedAtItsCallersPlace)
{
    for (uint32_t selector : {0u, 10101u, 12345u, 0xFFFFFFFFu})
    {
        tStatus2 status;
        EXPECT_EQ(convertReadModeSelector(selector, status, kPlace), -1);
        ASSERT_EQ(status.getCode(), -50003);
        EXPECT_STREQ(status._implementation->getFile(), "readFunctions.cpp");
        EXPECT_EQ(status._implementation->getLine(), 78u);
        codeOf(status);

        nQXZRTFUControl::clearCallLog();
        // The refusal comes before the reader is used: a count of 0, the same code and no call in
        // the log.
        EXPECT_EQ(getChannelCountForReadMode(selector, *task->reader(), status, kPlace), 0u);
        EXPECT_EQ(status.getCode(), -50003);
        EXPECT_EQ(nQXZRTFUControl::callCount("iTaskReader::getChannelCount"), 0u);
        codeOf(status);

        status.setCodeOnly(-1);  // an earlier error stays the one reported
        EXPECT_EQ(convertReadModeSelector(selector, status, kPlace), -1);
        EXPECT_EQ(codeOf(status), -1);
    }
}
}
