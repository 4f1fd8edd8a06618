// The framework's lists of names: a text such as "Dev1/ai0:3, Dev1/ai5" denotes the names
// Dev1/ai0 ... Dev1/ai3 and Dev1/ai5. Both operations take the framework status last and do
// nothing when it already holds an error.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxtrazu/tStatus2.h"

namespace nQXZRTS100
{
// Replaces `names` with the names `entry` denotes: comma-separated entries, each a name or a
// name ending in a range of indices "<first>:<last>" (counting down when last < first). An
// empty or blank text denotes no name. A malformed entry is -200019; a text that would give
// more than kMaxExpandedNames names is -200020, refused before anything is built.
QXZRTFU_API void parseColonSyntaxStringToVectorW(const tString& entry, tStringVector& names,
                                                 nQXTRAZ100::tStatus2& status);
// `joined` becomes the names separated by ", ", a text the parse above gives back as they are.
QXZRTFU_API void cpVectorToStringWc(const tStringVector& names, tString& joined,
                                    nQXTRAZ100::tStatus2& status);
}
