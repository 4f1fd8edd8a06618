// The context record behind a context handle: the context's name, which task creation hands to
// the framework, and the tag that tells a context from the other records. The library keeps no
// list of contexts, and a task keeps no reference to its context.
#pragma once
#include "qxzertaQOR.h"
#include "qxerr/statusRecord.h"
#include "qxzertaQOR/contextFunctionsPlaces.h"
#include "qxzrtfu/tString.h"

#include <cstdint>

namespace qxzertaQOR
{
class Context
{
public:
    // Copies `contextName` into a buffer of exactly its length; the copy's allocation-failed
    // flag tells whether that buffer could be had.
    explicit Context(const nQXZRTS100::tString& contextName);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    nQXZRTS100::tString name;
    uint32_t tag;
};

inline qxzertaQOR_Context* toHandle(Context* context)
{
    return reinterpret_cast<qxzertaQOR_Context*>(context);
}

// The context behind `handle`, or null: at once when the record holds an error, -52005 for a
// null handle, -200088 for a record of another kind.
Context* getContextFromHandle(qxzertaQOR_Context* handle, qxerr_Status* status);

// A new context record named `contextName`; null on failure, with nothing left allocated.
// -52000 at places.recordMemory when there is no memory for the record.
qxzertaQOR_Context* createContextRecord(const nQXZRTS100::tString& contextName,
                                        qxerr_Status* status,
                                        const tContextCreationPlaces& places);

// Frees a record that getContextFromHandle accepted.
void destroyContextRecord(Context* context, qxerr_Status* status);
}
