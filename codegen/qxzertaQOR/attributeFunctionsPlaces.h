// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/attributeFunctions.json
// The raise places of the attributeFunctions helpers, each a line of its own in every export that calls one.
#pragma once
#include "qxerr/statusRecord.h"

namespace qxzertaQOR
{
struct tEmptyNamePlaces
{
    qxerr::tStatusLocation emptyNames;
};
struct tBufferPlaces
{
    qxerr::tStatusLocation emptyNames;
    qxerr::tStatusLocation refused;
};
}
