// generated - do not edit: written by tools/codegen/generate.py from codegen/tables
// Every C export with the role of each parameter and a call through the host's header, for the export sweep.
#pragma once
#include "exportSweep.h"

namespace qxsweep
{
inline std::vector<tExport> sweepExports()
{
    return {
        {"qxzertaQOR_createContext", true, {{"contextName", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_createContext(static_cast<const char*>(arguments[0]), status));
         }},
        {"qxzertaQOR_destroyContext", false, {{"context", qxsweep::tRole::contextHandle, true}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_destroyContext(static_cast<qxzertaQOR_Context*>(arguments[0]), status); return 0;
         }},
    };
}
}
