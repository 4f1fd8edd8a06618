// generated - do not edit: written by tools/codegen/generate.py from codegen/tables
// Every C export with the role of each parameter and a call through the host's header, for the export sweep.
#pragma once
#include "exportSweep.h"

namespace qxsweep
{
inline std::vector<tExport> sweepExports()
{
    return {
    };
}
}
