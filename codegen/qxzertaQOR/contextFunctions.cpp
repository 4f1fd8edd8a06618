// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/contextFunctions.json
// Contexts: create and destroy the record that names the context of its tasks.
#include "qxzertaQOR.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzertaQOR/Context.h"

namespace
{
constexpr const char* kFile = "contextFunctions.cpp";
}

// A new context named by the host's UTF-8 text (an empty name is allowed).
QXZERTAQOR_EXPORT qxzertaQOR_Context* qxzertaQOR_createContext(const char* contextName, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return nullptr;
    if (qxzertaQOR::isNullArgument(contextName, status, kFile, __LINE__)) return nullptr;
    qxzertaQOR::tString contextNameWide;
    if (!qxzertaQOR::makeTemporaryString(contextNameWide, status, kFile, __LINE__)) return nullptr;
    if (!qxzertaQOR::convertArgument(contextName, contextNameWide, status)) return nullptr;
    static const qxerr::tStatusLocation places[] = {
        {kFile, __LINE__, qxerr::kComponent},  // recordMemory
    };
    return qxzertaQOR::createContextRecord(contextNameWide, status, places);
}

// Frees a context; a null handle is nothing to do. Its tasks stay usable.
QXZERTAQOR_EXPORT void qxzertaQOR_destroyContext(qxzertaQOR_Context* context, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    if (context == nullptr) return;
    qxzertaQOR::Context* contextRecord = qxzertaQOR::getContextFromHandle(context, status);
    if (contextRecord == nullptr) return;
    qxzertaQOR::destroyContextRecord(contextRecord, status);
}
