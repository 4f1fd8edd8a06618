// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/createChannelFunctions.json
// The raise places of the createChannelFunctions helpers, each a line of its own in every export that calls one.
#pragma once
#include "qxerr/statusRecord.h"

namespace qxzertaQOR
{
struct tCustomAttributePlaces
{
    qxerr::tStatusLocation resolvedMemory;
    qxerr::tStatusLocation scratchMemory;
    qxerr::tStatusLocation nodeMemory;
    qxerr::tStatusLocation copyMemory;
};
}
