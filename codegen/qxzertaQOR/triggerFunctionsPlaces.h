// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/triggerFunctions.json
// The raise places of the triggerFunctions helpers, each a line of its own in every export that calls one.
#pragma once
#include "qxerr/statusRecord.h"

namespace qxzertaQOR
{
struct tMultiEdgePlaces
{
    qxerr::tStatusLocation joinedMemory;
    qxerr::tStatusLocation expandedMemory;
    qxerr::tStatusLocation appendedMemory;
};
}
