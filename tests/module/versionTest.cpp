// The version check behind the version exports: precedence, notification and trace lines.
#include "qxzertaQORVersion.h"

#include "qxtrazu/versionCheckControl.h"

#include <gtest/gtest.h>

#include <string>

using namespace nQXTRAZUControl;

namespace
{
// Checks the two version getters and the comparison of a caller's version range with the library's
// own, which runs from kOldest to kCurrent. compareVersion merges its outcome into the status it
// is given; a new error is then reported through three check calls and one trace line, which the
// control functions record. Those records and the forced check result are shared state, so they
// are reset around each test.
constexpr uint32_t kCurrent = 0x1310C000;
constexpr uint32_t kOldest = 0x13004000;

class VersionCheck : public ::testing::Test
{
protected:
    void SetUp() override { resetVersionCheck(); }
    void TearDown() override { resetVersionCheck(); }
};

TEST_F(VersionCheck, VersionExportsIgnoreTheStatus)
{
    for (int32_t status : {0, 5, -1})
    {
        int32_t kept = status;
        EXPECT_EQ(qxzertaQOR::getCurrentVersion(kept)._value, kCurrent);
        EXPECT_EQ(qxzertaQOR::getOldestCompatibleVersion(kept)._value, kOldest);
        EXPECT_EQ(kept, status);
    }
}

TEST_F(VersionCheck, OutcomesMergeByPrecedenceAndOnlyErrorsAreReported)
{
    // The order of the comparisons shows in the range 5 to 10: 5 also lies below kOldest, yet the
    // inverted range wins with -50000 instead of -50253. A newest version above kCurrent is
    // accepted as long as the oldest one is not above it too.
    const struct
    {
        const char* name;
        uint32_t newest;
        uint32_t oldest;
        int32_t before;
        int32_t after;
    } cases[] = {
        {"exactly the library's range", kCurrent, kOldest, 0, 0},
        {"newest below oldest compatible", kOldest - 1, kOldest - 2, 0, -50253},
        {"oldest above current", kCurrent + 2, kCurrent + 1, 0, -50252},
        {"newest below oldest, far below", 5, 10, 0, -50000},
        {"newest below oldest, inside the range", kOldest, kCurrent, 0, -50000},
        {"versions are unsigned: a high newest is new", 0x90000000u, kOldest, 0, 0},
        {"versions are unsigned: a high oldest is too new", 0x90000001u, 0x90000000u, 0, -50252},
        {"a warning gives way to the error", kOldest - 1, kOldest - 2, 5, -50253},
        {"a warning stays when the range fits", kCurrent, kOldest, 5, 5},
        {"an error is left alone", kOldest - 1, kOldest - 2, -1, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        resetVersionCheck();
        int32_t status = c.before;
        qxzertaQOR::compareVersion(tKQVersion{c.newest}, tKQVersion{c.oldest}, status, "host");
        EXPECT_EQ(status, c.after);
        // Only a call that turns a status of 0 or above into an error reports it; a status that
        // was negative beforehand passes through unreported.
        const bool reported = c.after < 0 && c.before >= 0;
        EXPECT_EQ(checkCalls().size(), reported ? 3u : 0u);
        EXPECT_EQ(traceLines().size(), reported ? 1u : 0u);
    }
}

TEST_F(VersionCheck, ReportsThroughCheckNotificationContinuationAndOneTraceLine)
{
    const struct
    {
        const char* component;
        // The desired range is 0x13003FFE to 0x13003FFF, just below kOldest: 0x13 prints as 19,
        // and the low 14 bits as 16382 and 16383.
        std::string message;
    } cases[] = {
        {"host",
         "version check failed with status = -50253. Component 'host' desires the range "
         "19.0.0d16382 - 19.0.0d16383 however the installed range is 19.0.0a0 - 19.1.0f0"},
        {nullptr,
         "version check failed with status = -50253. The calling component desires the range "
         "19.0.0d16382 - 19.0.0d16383 however the installed range is 19.0.0a0 - 19.1.0f0"},
    };
    // Keeps the source line each case reported from; a named and an unnamed component must report
    // from different lines.
    uint32_t lines[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        resetVersionCheck();
        int32_t status = 0;
        qxzertaQOR::compareVersion(tKQVersion{kOldest - 1}, tKQVersion{kOldest - 2}, status,
                                   cases[i].component);
        const auto calls = checkCalls();
        ASSERT_EQ(calls.size(), 3u);
        const char* order[] = {"evalCheck", "notificationAction", "continuationAction"};
        for (int k = 0; k < 3; ++k)
        {
            EXPECT_EQ(calls[k].operation, order[k]);
            EXPECT_EQ(calls[k].category, "warning");
            EXPECT_EQ(calls[k].component, "qxzertaQOR");
            EXPECT_EQ(calls[k].version, 0u);
            EXPECT_EQ(calls[k].file, "version.cpp");
            // All three calls, and the trace line below, carry the same source line.
            EXPECT_EQ(calls[k].line, calls[0].line);
        }
        EXPECT_EQ(calls[1].condition, "CHECK(qorStatusIsNonfatal(status))");
        const auto traced = traceLines();
        ASSERT_EQ(traced.size(), 1u);
        EXPECT_EQ(traced[0].component, "qxzertaQOR");
        EXPECT_EQ(traced[0].version, 0u);
        EXPECT_EQ(traced[0].line, calls[0].line);
        EXPECT_EQ(traced[0].file, "version.cpp");
        EXPECT_EQ(traced[0].traceNumber, 105u);
        EXPECT_EQ(traced[0].traceType, 0u);
        EXPECT_EQ(traced[0].text, cases[i].message);
        lines[i] = calls[0].line;
    }
    EXPECT_NE(lines[0], lines[1]);
}

TEST_F(VersionCheck, ASilencedCheckIsNeitherNotifiedNorTraced)
{
    // A false result ends the report after evalCheck, but the error still reaches the status.
    setEvalCheckResult(false);
    int32_t status = 0;
    qxzertaQOR::compareVersion(tKQVersion{kCurrent + 2}, tKQVersion{kCurrent + 1}, status, "host");
    EXPECT_EQ(status, -50252);
    const auto calls = checkCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "evalCheck");
    EXPECT_TRUE(traceLines().empty());
}
}
