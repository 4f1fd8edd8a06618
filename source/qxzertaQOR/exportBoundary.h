// The common road of every export, one step per function; the generated export families call
// them in this order:
//
// 1. holdsError: a record that already holds an error stops the export at once.
// 2. isNullArgument: each pointer parameter (-52005).
// 3. the handle checks (getTaskFromHandle, getContextFromHandle, ...).
// 4. makeTemporaryString: one temporary wide string per UTF-8 parameter (-50352).
// 5. convertArgument: each UTF-8 parameter into its temporary, in a legacy status scope.
// 6. callFramework: the framework call between makeFrameworkStatus and mergeFrameworkStatus.
// 7. the hand-back of results, whatever the framework reported.
//
// Every raise place passes its own file and line, so that each export reports its own.
#pragma once
#include "qxzertaQOR.h"
#include "qxerr/tools/frameworkStatusBridge.h"
#include "qxtrazu/tStatus2.h"
#include "qxzrtfu/tString.h"

#include <cstdint>

namespace qxzertaQOR
{
using nQXZRTS100::tString;

inline bool holdsError(const qxerr_Status* status) { return status->code < 0; }

// True, and -52005 "qxaqorerr_invalidParameter" reported, when `pointer` is null.
bool isNullArgument(const void* pointer, qxerr_Status* status, const char* file, uint32_t line);

// Makes `text` an empty temporary with a buffer of 8 wide characters; false, and -50352
// reported, when that buffer cannot be had.
bool makeTemporaryString(tString& text, qxerr_Status* status, const char* file, uint32_t line);

// Converts NUL-terminated UTF-8 into `out` inside a legacy status scope of its own; false when
// the record then holds an error.
bool convertArgument(const char* utf8, tString& out, qxerr_Status* status);

// Runs operation(tStatus2&) with a framework status filled from the record, carries the outcome
// back into the record and releases the framework status.
template <class Operation>
void callFramework(qxerr_Status* status, Operation&& operation)
{
    nQXTRAZ100::tStatus2 frameworkStatus;
    qxerr::makeFrameworkStatus(status, &frameworkStatus);
    operation(frameworkStatus);
    qxerr::mergeFrameworkStatus(&frameworkStatus, status);
    frameworkStatus.releaseImplementation();
}
}
