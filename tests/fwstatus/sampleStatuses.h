// Statuses holding each kind of content, for the stream and bridge tests.
#pragma once
#include "qxtrazu/tPropertyReportables.h"
#include "qxtrazu/tStatus2.h"
#include "qxtrazu/tStatus2Description.h"

namespace qxtest
{
// An error with component, file, line and a description with three report items.
inline void makeDescribedError(nQXTRAZ100::tStatus2& status, int32_t code = -200077)
{
    nQXTRAZ100::tStatus2 local;
    nQXTRAZ100::tStatus2Description description(local);
    const int32_t allowed[] = {10287, 10141};
    description.addReportItem(43, nQXTRAZ100::tPropertyIDReportable(4645, local), local);
    description.addReportItem(36, nQXTRAZ100::tEnumPropertyReportable(4645, 10140, local), local);
    description.addReportItem(19, nQXTRAZ100::tEnumPropertyReportable(4645, allowed, 2, local), local);
    status._allocateImplementationObject(code, "comp", "f", 9, &description);
}

inline void makeJsonError(nQXTRAZ100::tStatus2& status, const char* json)
{
    nQXTRAZ100::tJSONStatusDescription description;
    int32_t local = 0;
    description.setJSON(json, local);
    status._allocateImplementationObject(-50150, "comp", "g.cpp", 12, &description);
}
}
