// The status pair of reads and writes: each side brought up to date before it is handed out,
// the unmerged outcome carried into the record on closing, and nothing made on a clean call.
#include "qxzertaQOR/statusPair.h"

#include "host/hostStatusRecord.h"
#include "qxerr/errorCodes.h"
#include "qxqoru/allocatorControl.h"
#include "qxtraz/frameworkRaise.h"

#include <gtest/gtest.h>

namespace
{
using qxhost::HostStatusRecord;
using qxzertaQOR::StatusPair;

// The closing test looks for this name in the record's text after raising with QX_HERE, so it has
// to follow the file when the file is renamed.
constexpr const char* kFile = "statusPairTest.cpp";

TEST(StatusPair, CleanCallMakesNoImplementationObjectAndNoAllocation)
{
    HostStatusRecord record;
    // Reset after the record exists, so what counts against zero is only the pair's own life; the
    // inner braces end it before the count is read.
    nQXQORUControl::resetAllocator();
    {
        StatusPair pair(record);
        EXPECT_EQ(pair.framework()._implementation, nullptr);
        EXPECT_EQ(pair.host(), record.get());
        EXPECT_EQ(pair.framework()._implementation, nullptr);
        pair.host();
        EXPECT_FALSE(pair.failed());
    }
    EXPECT_EQ(nQXQORUControl::allocationCount(), 0u);
    EXPECT_EQ(record.status.code, 0);
    EXPECT_EQ(record.text(), "");
}

TEST(StatusPair, OpeningTakesTheRecordsStatus)
{
    HostStatusRecord record(-200077);
    StatusPair pair(record);
    EXPECT_EQ(pair.framework().getCode(), -200077);
    EXPECT_TRUE(pair.failed());
}

TEST(StatusPair, FrameworkErrorReachesTheRecordBeforeTheNextHostStep)
{
    HostStatusRecord record;
    StatusPair pair(record);
    qxerr::raise(pair.framework(), qxerr::kNoReaderOrWriter, qxerr::placeAt("tTask.cpp", 32));
    EXPECT_EQ(record.status.code, 0);  // not yet: no host-side step has come
    // The raise touched the framework side alone. Asking for the host side does the merge, and
    // both the code and the place of the raise come across.
    qxerr_Status* host = pair.host();
    EXPECT_EQ(host->code, -200092);
    EXPECT_NE(record.text().find("tTask.cpp"), std::string::npos) << record.text();
}

TEST(StatusPair, HostErrorReachesTheFrameworkBeforeTheNextFrameworkStep)
{
    HostStatusRecord record;
    StatusPair pair(record);
    // The framework side is handed out once before the host error, so the second request has to
    // merge again instead of answering with the earlier state.
    pair.framework();
    qxerr::raise(pair.host(), qxerr::kInvalidParameter, QX_HERE);
    EXPECT_EQ(pair.framework().getCode(), -52005);
}

TEST(StatusPair, ClosingMergesTheLastFrameworkOutcomeAndReleasesIt)
{
    HostStatusRecord record;
    const int64_t blocksBefore = nQXQORUControl::liveBlocks();
    {
        StatusPair pair(record);
        pair.host();
        qxerr::raise(pair.framework(), qxerr::kNoReaderOrWriter, QX_HERE);
        // Without an implementation object here, the equal block counts after closing would prove
        // nothing about its release.
        EXPECT_NE(pair.framework()._implementation, nullptr);
    }
    // No host() call follows the raise, so closing the pair is the only step that can have brought
    // -200092 here.
    EXPECT_EQ(record.status.code, -200092);
    EXPECT_NE(record.text().find(kFile), std::string::npos) << record.text();
    EXPECT_EQ(nQXQORUControl::liveBlocks(), blocksBefore);
}

TEST(StatusPair, AWarningOnEitherSideDoesNotFailTheCheck)
{
    struct Case
    {
        int32_t recordOnEntry;
        int32_t frameworkCode;  // set by a framework-side step; 0 for none
        bool failed;
    };
    // Only a negative code fails. In the last row a warning of 5 on entry must not hide the
    // framework error that comes later.
    const Case cases[] = {
        {0, 0, false},  {5, 0, false},  {0, 7, false},
        {-1, 0, true},  {0, -200092, true}, {5, -200092, true},
    };
    for (const Case& c : cases)
    {
        HostStatusRecord record(c.recordOnEntry);
        StatusPair pair(record);
        // Set without a host() step in between, so failed() has to take account of a framework
        // code that the record has not received yet.
        if (c.frameworkCode != 0) pair.framework().setCodeOnly(c.frameworkCode);
        EXPECT_EQ(pair.failed(), c.failed) << c.recordOnEntry << " " << c.frameworkCode;
    }
}
}
