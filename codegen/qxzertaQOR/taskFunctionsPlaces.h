// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/taskFunctions.json
// The raise places of the taskFunctions helpers, each a line of its own in every export that calls one.
#pragma once
#include "qxerr/statusRecord.h"

namespace qxzertaQOR
{
struct tTaskCreationPlaces
{
    qxerr::tStatusLocation recordMemory;
    qxerr::tStatusLocation emptyName;
    qxerr::tStatusLocation nameCopy;
    qxerr::tStatusLocation renamed;
    qxerr::tStatusLocation noFrameworkTask;
};
struct tTaskSavingPlaces
{
    qxerr::tStatusLocation secondMemory;
    qxerr::tStatusLocation resultMemory;
    qxerr::tStatusLocation urlMemory;
};
}
