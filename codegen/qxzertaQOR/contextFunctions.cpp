// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/contextFunctions.json
// Contexts: create and destroy the record that names the context of its tasks.
#include "qxzertaQOR.h"
#include "qxerr/raise.h"
#include "qxzertaQOR/boundary/adapters.h"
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
    qxzertaQOR::boundary::Utf8String contextNameArg(contextName);
    if (!contextNameArg.check(status, QX_HERE)) return nullptr;
    if (!contextNameArg.make(status, QX_HERE)) return nullptr;
    if (!contextNameArg.convert(status, QX_HERE)) return nullptr;
    static const qxzertaQOR::tContextCreationPlaces places{
        QX_HERE,  // recordMemory
    };
    return qxzertaQOR::createContextRecord(contextNameArg.helper(), status, places);
}

// Frees a context; a null handle is nothing to do. Its tasks stay usable.
QXZERTAQOR_EXPORT void qxzertaQOR_destroyContext(qxzertaQOR_Context* context, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::ContextHandle contextArg(context);
    if (context == nullptr) return;
    if (!contextArg.make(status, QX_HERE)) return;
    if (!contextArg.convert(status, QX_HERE)) return;
    qxzertaQOR::destroyContextRecord(contextArg.helper(), status);
}
