// The analog multi-edge triggers: each entry of the host's sources may denote several names
// in the framework's colon syntax ("Dev1/ai0:1"), and the framework wants a slope and a level
// per name, so each entry's slope and level are repeated once per name it denotes.
#pragma once
#include "qxzertaQOR.h"
#include "qxerr/statusRecord.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/triggerFunctionsPlaces.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tVector.h"

#include <cstdint>

namespace qxzertaQOR
{
using tSlopes = nQXZRTS100::vector<int32_t>;
using tLevels = nQXZRTS100::vector<double>;

// Entry i of the slopes and of the levels belongs to source entry i, so both must hold at
// least as many entries as the sources; false, and -52005 at `place`, when one holds fewer.
// The views have passed their null checks.
bool slopesAndLevelsCoverSources(const ArrayView<const char*>* sources,
                                 const ArrayView<int32_t>* slopes,
                                 const ArrayView<double>* levels, qxerr_Status* status,
                                 const qxerr::tStatusLocation& place);

// Appends slopes[i] and levels[i] once per name that source entry i expands to, in source
// order, and stops at the first error: an entry the framework cannot expand (its status), or
// room that cannot be had (-50352 at places.expandedMemory or places.appendedMemory). Nothing
// is done when the record already holds an error. slopes and levels hold at least as many
// entries as sources.
void expandMultiEdgeSlopesAndLevels(const nQXZRTS100::tStringVector& sources,
                                    const tSlopes& slopes, const tLevels& levels,
                                    tSlopes& expandedSlopes, tLevels& expandedLevels,
                                    qxerr_Status* status, const tMultiEdgePlaces& places);

// The start trigger, and with pretriggerSamples the reference trigger: the sources joined into
// one text by the framework, expanded, then configured. The configure call is made also when
// the expansion failed: its framework status then carries that error and it does nothing.
void configureAnalogMultiEdgeTrigger(Task* task, const nQXZRTS100::tStringVector& sources,
                                     const tSlopes& slopes, const tLevels& levels,
                                     qxerr_Status* status, const tMultiEdgePlaces& places);
void configureAnalogMultiEdgeTrigger(Task* task, const nQXZRTS100::tStringVector& sources,
                                     const tSlopes& slopes, const tLevels& levels,
                                     uint32_t pretriggerSamples, qxerr_Status* status,
                                     const tMultiEdgePlaces& places);
}
