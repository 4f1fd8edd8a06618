// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/eventFunctions.json
// The raise places of the eventFunctions helpers, each a line of its own in every export that calls one.
#pragma once
#include "qxerr/statusRecord.h"

namespace qxzertaQOR
{
struct tEventRegistrationPlaces
{
    qxerr::tStatusLocation badEventType;
    qxerr::tStatusLocation handleZero;
};
}
