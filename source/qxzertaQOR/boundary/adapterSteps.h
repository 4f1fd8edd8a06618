// The steps every parameter adapter of the export road has, in the order a generated export
// calls them; an adapter hides the steps it does not need behind these defaults.
//
//   check(status, place)    a pointer parameter refused when null (-52005 at `place`)
//   make(status, place)     its temporary built (-50352 at `place`), or its handle resolved
//   convert(status, place)  the host's value converted into the temporary
//   framework()             the argument the framework operation takes
//   helper()                the argument a hand-written helper takes (usually the same)
//   handBack(status)        an output handed to the host, whatever the framework reported
//
// Every step that can raise takes the place of its own statement in the export, so each
// parameter's every raise place has a line of its own. A step gives false when the export
// must stop.
#pragma once
#include "qxerr/raise.h"
#include "qxzertaQOR/exportBoundary.h"

namespace qxzertaQOR::boundary
{
// A host pointer refused when null, at the place of its own check. The test of a pointer
// that is there stays inline: every export checks a few on every call.
inline bool checkPointer(const void* pointer, qxerr_Status* status,
                         const qxerr::tStatusLocation& place)
{
    return pointer != nullptr || !isNullArgument(pointer, status, place.file, place.line);
}

// The defaults: nothing to build, convert or hand back.
struct tNoSteps
{
    static bool make(qxerr_Status*, const qxerr::tStatusLocation&) { return true; }
    static bool convert(qxerr_Status*, const qxerr::tStatusLocation&) { return true; }
    static void handBack(qxerr_Status*) {}
};
}
