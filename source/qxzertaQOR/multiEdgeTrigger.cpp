/*
 * Configures an analog multi-edge start or reference trigger from sources that may each denote
 * several names. Both forms run through one template, which joins the sources into one text,
 * repeats slopes and levels to match the expanded names, and passes all three to the framework
 * call supplied as a lambda. The host's status record links the steps, so an error in one holds
 * back the work of the next. The length check is not made on this path: it has to pass beforehand,
 * because the expansion indexes slopes and levels by source position.
 */
#include "qxzertaQOR/multiEdgeTrigger.h"

#include "qxerr/raise.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzrtfu/channelNames.h"
#include "qxzrtfu/triggerOperations.h"

namespace qxzertaQOR
{
namespace
{
// Steps 4 to 6 of both forms; `configure` makes the framework call of one form.
template <class Configure>
void joinExpandAndConfigure(const nQXZRTS100::tStringVector& sources, const tSlopes& slopes,
                            const tLevels& levels, qxerr_Status* status,
                            const tMultiEdgePlaces& places, Configure configure)
{
    tString joined;
    if (!makeTemporaryString(joined, status, places.joinedMemory.file, places.joinedMemory.line))
        return;
    callFramework(status, [&](nQXTRAZ100::tStatus2& framework) {
        nQXZRTS100::cpVectorToStringWc(sources, joined, framework);
    });
    // A failed join returns before the configure call, whereas a failed expansion still reaches it
    // and relies on the status to stop it.
    if (holdsError(status)) return;

    // Both start empty because the expansion appends: entry n of each ends up belonging to the nth
    // expanded name.
    tSlopes expandedSlopes;
    tLevels expandedLevels;
    expandMultiEdgeSlopesAndLevels(sources, slopes, levels, expandedSlopes, expandedLevels,
                                   status, places);
    callFramework(status, [&](nQXTRAZ100::tStatus2& framework) {
        configure(joined, expandedSlopes, expandedLevels, framework);
    });
}
}

bool slopesAndLevelsCoverSources(const ArrayView<const char*>* sources,
                                 const ArrayView<int32_t>* slopes,
                                 const ArrayView<double>* levels, qxerr_Status* status,
                                 const qxerr::tStatusLocation& place)
{
    // Surplus entries pass: 2 sources with 3 slopes and 2 levels are accepted, 2 sources with 1
    // level are not.
    if (slopes->count >= sources->count && levels->count >= sources->count) return true;
    qxerr::raise(status, qxerr::kInvalidParameter, place);
    return false;
}

void expandMultiEdgeSlopesAndLevels(const nQXZRTS100::tStringVector& sources,
                                    const tSlopes& slopes, const tLevels& levels,
                                    tSlopes& expandedSlopes, tLevels& expandedLevels,
                                    qxerr_Status* status, const tMultiEdgePlaces& places)
{
    if (holdsError(status)) return;
    // This makes room for the unexpanded counts only; sources denoting more names grow the vectors
    // further, so the appends below are checked as well.
    if (!expandedSlopes.reserve(slopes.size()) || !expandedLevels.reserve(levels.size()))
    {
        qxerr::raise(status, qxerr::kAllocationFailed, places.expandedMemory);
        return;
    }
    // Sources "Dev1/ai0:1" and "Dev1/ai3" with levels 1.0 and 2.5 give the levels 1.0, 1.0, 2.5.
    for (size_t i = 0; i < sources.size() && !holdsError(status); ++i)
    {
        // A fresh list for each source keeps the names of the previous one from being counted
        // again.
        nQXZRTS100::tStringVector names;
        callFramework(status, [&](nQXTRAZ100::tStatus2& framework) {
            nQXZRTS100::parseColonSyntaxStringToVectorW(sources[i], names, framework);
        });
        for (size_t n = 0; n < names.size() && !holdsError(status); ++n)
        {
            // A short vector must never reach the framework as if it were whole.
            if (!expandedSlopes.push_back(slopes[i]) || !expandedLevels.push_back(levels[i]))
                qxerr::raise(status, qxerr::kAllocationFailed, places.appendedMemory);
        }
    }
}

void configureAnalogMultiEdgeTrigger(Task* task, const nQXZRTS100::tStringVector& sources,
                                     const tSlopes& slopes, const tLevels& levels,
                                     qxerr_Status* status, const tMultiEdgePlaces& places)
{
    joinExpandAndConfigure(sources, slopes, levels, status, places,
                           [&](const tString& source, const tSlopes& expandedSlopes,
                               const tLevels& expandedLevels, nQXTRAZ100::tStatus2& framework) {
                               nQXVUNA100::MAPICfgAnlgMultiEdgeStartTrig(
                                   task->frameworkTask, source, expandedSlopes, expandedLevels,
                                   framework);
                           });
}

void configureAnalogMultiEdgeTrigger(Task* task, const nQXZRTS100::tStringVector& sources,
                                     const tSlopes& slopes, const tLevels& levels,
                                     uint32_t pretriggerSamples, qxerr_Status* status,
                                     const tMultiEdgePlaces& places)
{
    joinExpandAndConfigure(sources, slopes, levels, status, places,
                           [&](const tString& source, const tSlopes& expandedSlopes,
                               const tLevels& expandedLevels, nQXTRAZ100::tStatus2& framework) {
                               // The shared template passes on only source, slopes and levels, so
                               // the pretrigger count arrives through the capture.
                               nQXVUNA100::MAPICfgAnlgMultiEdgeRefTrig(
                                   task->frameworkTask, source, expandedSlopes, expandedLevels,
                                   pretriggerSamples, framework);
                           });
}
}
