/*
 * Decides whether the version range a caller accepts overlaps the installed one, and traces both
 * ranges when it does not. compareVersion takes the verdict from checkRange, merges it into the
 * caller's status and, on failure, formats the four bounds and sends them through beginReport and
 * traceLine. Versions are compared as plain unsigned numbers.
 */
#include "qxzertaQORVersion.h"

#include "qxerr/errorCodes.h"
#include "qxerr/statusRecord.h"
#include "qxtrazu/versionCheck.h"

namespace
{
constexpr tKQVersion kCurrentVersion{0x1310C000};
constexpr tKQVersion kOldestCompatibleVersion{0x13004000};

constexpr const char* kFile = "version.cpp";
constexpr const char* kCategory = "warning";
// Passed on as text only; nothing here evaluates it.
constexpr const char* kCondition = "CHECK(qorStatusIsNonfatal(status))";
constexpr uint32_t kComponentVersion = 0;
constexpr uint32_t kTraceNumber = 105;
constexpr uint32_t kTraceType = 0;

int32_t checkRange(uint32_t newest, uint32_t oldest)
{
    // A reversed range goes first, since the overlap tests mean nothing for it. Both bounds are
    // inclusive: 0x13000000 to 0x13002000 is too old, 0x13110000 to 0x13200000 too new, and
    // 0x13100000 to 0x13200000 overlaps and gives 0.
    if (newest < oldest) return qxerr::kVersionRangeReversed.code;
    if (newest < kOldestCompatibleVersion._value) return qxerr::kCallerTooOld.code;
    if (oldest > kCurrentVersion._value) return qxerr::kCallerTooNew.code;
    return 0;
}

// The check, notification and continuation of a report at `line`; false when the status
// library silences this check, and then nothing is traced either.
bool beginReport(uint32_t line)
{
    using namespace nQXTRAZ100;
    if (!evalCheck(kCategory, qxerr::kComponent, kComponentVersion, line, kFile)) return false;
    notificationAction(kCategory, qxerr::kComponent, kComponentVersion, line, kFile, kCondition);
    continuationAction(kCategory, qxerr::kComponent, kComponentVersion, line, kFile);
    return true;
}

nQXTRAZ100::tTrace& traceLine(uint32_t line)
{
    // Returns the trace with its prefix already written, so the caller can chain the message and
    // the line end.
    return nQXTRAZ100::tTrace::getInstance(nullptr)->putPrefix(
        qxerr::kComponent, kComponentVersion, line, kFile, kTraceNumber, kTraceType);
}
}

namespace qxzertaQOR
{
tKQVersion getCurrentVersion(int32_t& /*status*/) { return kCurrentVersion; }

tKQVersion getOldestCompatibleVersion(int32_t& /*status*/) { return kOldestCompatibleVersion; }

void compareVersion(const tKQVersion& newest, const tKQVersion& oldest, int32_t& status,
                    const char* component)
{
    // An earlier error is left as it is, with neither a check nor a trace.
    if (status < 0) return;
    const int32_t result = checkRange(newest._value, oldest._value);
    if (qxerr::takesPrecedence(status, result)) status = result;
    // Success and warnings leave here, so text is formatted only for a failure.
    if (status >= 0) return;

    char callerOldest[tKQVersion::kTextSize];
    char callerNewest[tKQVersion::kTextSize];
    char installedOldest[tKQVersion::kTextSize];
    char installedCurrent[tKQVersion::kTextSize];
    oldest.toString(callerOldest);
    newest.toString(callerNewest);
    kOldestCompatibleVersion.toString(installedOldest);
    kCurrentVersion.toString(installedCurrent);

    // A null name must not reach %s, hence a message without it.
    if (component != nullptr)
    {
        // Captured once so that the check and the trace carry the same number; the other branch
        // has its own.
        constexpr uint32_t line = __LINE__;
        if (!beginReport(line)) return;
        traceLine(line)
            .putf("version check failed with status = %d. Component '%s' desires the range %s - %s "
                  "however the installed range is %s - %s",
                  status, component, callerOldest, callerNewest, installedOldest, installedCurrent)
            .endl();
    }
    else
    {
        constexpr uint32_t line = __LINE__;
        if (!beginReport(line)) return;
        traceLine(line)
            .putf("version check failed with status = %d. The calling component desires the range "
                  "%s - %s however the installed range is %s - %s",
                  status, callerOldest, callerNewest, installedOldest, installedCurrent)
            .endl();
    }
}
}
