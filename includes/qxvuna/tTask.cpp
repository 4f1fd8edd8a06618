/*
 * Guards access to a task's reader and writer. The checks raise -200092 into the status when the
 * one asked for is absent, and the two sums make the same test before they query channel counts
 * kind by kind. An error already in the status is left as it is, so over a chain of these calls
 * the first error is the one the caller sees.
 */
#include "qxvuna/tTask.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"
#include "qxzrtfu/readerWriterQueries.h"

namespace nQXVUNA100
{
namespace
{
constexpr const char* kFile = "tTask.cpp";
// The prescribed lines of the reader and writer checks, shared with the reads and writes.
constexpr uint32_t kReaderCheckLine = 32;
constexpr uint32_t kWriterCheckLine = 46;

using tCount = uint32_t (*)(tTask&, int32_t, nQXTRAZ100::tStatus2&);

// Adds the counts of kinds 1 to `lastKind` while the status holds no error.
void sumCounts(tCount count, int32_t lastKind, tTask& task, uint32_t& result,
               nQXTRAZ100::tStatus2& status)
{
    // Cleared before the status is looked at, so that the caller gets 0 and not an old value when
    // the loop never runs.
    result = 0;
    for (int32_t kind = 1; kind <= lastKind && status.isNotFatal(); ++kind)
        result += count(task, kind, status);
}
}

bool requireReader(tTask& task, nQXTRAZ100::tStatus2& status)
{
    if (status.isFatal()) return false;
    if (taskHasReader(task)) return true;
    qxerr::raise(status, qxerr::kNoReaderOrWriter, qxerr::placeAt(kFile, kReaderCheckLine));
    return false;
}

iTaskReader* findReader(tTask& task, nQXTRAZ100::tStatus2& status)
{
    if (status.isFatal()) return nullptr;
    iTaskReader* reader = task.reader();
    if (reader == nullptr)
        qxerr::raise(status, qxerr::kNoReaderOrWriter, qxerr::placeAt(kFile, kReaderCheckLine));
    return reader;
}

bool requireWriter(tTask& task, nQXTRAZ100::tStatus2& status)
{
    if (status.isFatal()) return false;
    if (taskHasWriter(task)) return true;
    qxerr::raise(status, qxerr::kNoReaderOrWriter, qxerr::placeAt(kFile, kWriterCheckLine));
    return false;
}

void sumReaderCounts(tTask& task, uint32_t& result, nQXTRAZ100::tStatus2& status)
{
    if (status.isNotFatal() && !taskHasReader(task))
        qxerr::raise(status, qxerr::kNoReaderOrWriter, QX_HERE);
    // After the raise above the status is fatal, so this call makes no query and only sets the
    // result to 0.
    sumCounts(getReaderChannelCount, 4, task, result, status);
}

void sumWriterCounts(tTask& task, uint32_t& result, nQXTRAZ100::tStatus2& status)
{
    if (status.isNotFatal() && !taskHasWriter(task))
        qxerr::raise(status, qxerr::kNoReaderOrWriter, QX_HERE);
    sumCounts(getWriterChannelCount, 3, task, result, status);
}
}
