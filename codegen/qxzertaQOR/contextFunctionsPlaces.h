// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/contextFunctions.json
// The raise places of the contextFunctions helpers, each a line of its own in every export that calls one.
#pragma once
#include "qxerr/statusRecord.h"

namespace qxzertaQOR
{
struct tContextCreationPlaces
{
    qxerr::tStatusLocation recordMemory;
};
}
