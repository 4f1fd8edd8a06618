/*
 * Creates, checks and frees context records. Creation can fail in two ways, with no block for the
 * record or with no buffer for its name, and a handle is given out only when the status holds no
 * error at the end.
 */
#include "qxzertaQOR/Context.h"

#include "qxerr/raise.h"
#include "qxzertaQOR/allocation.h"
#include "qxzertaQOR/handleTags.h"


namespace qxzertaQOR
{
namespace
{
constexpr const char* kFile = "Context.cpp";
// The handle check's two raise places report the lines they are declared on.
constexpr uint32_t kNullContextLine = __LINE__;
constexpr uint32_t kWrongTagLine = __LINE__;
constexpr tHandleCheckPlace kContextCheckPlace{kFile, kNullContextLine, kWrongTagLine};
}

Context::Context(const nQXZRTS100::tString& contextName) : name(contextName), tag(kContextTag) {}

Context::~Context()
{
    // A later use of the freed handle then meets no context tag, in most cases.
    *static_cast<volatile uint32_t*>(&tag) = 0;
}

Context* getContextFromHandle(qxzertaQOR_Context* handle, qxerr_Status* status)
{
    return checkHandle<Context>(handle, offsetof(Context, tag), kContextTag, status,
                                kContextCheckPlace);
}

qxzertaQOR_Context* createContextRecord(const nQXZRTS100::tString& contextName,
                                        qxerr_Status* status, const tContextCreationPlaces& places)
{
    Context* context = newObject<Context>(contextName);
    if (context == nullptr)
    {
        qxerr::raise(status, qxerr::kMemoryFull, places.recordMemory);
        return nullptr;
    }
    // The constructor has no status to report through, so the name's flag is read here, once the
    // record exists.
    if (context->name.allocationFailed())
        qxerr::raise(status, qxerr::kAllocationFailed, QX_HERE);
    // Tests the whole status, not just the name's flag: an error already held on entry also frees
    // the new record and gives null.
    if (status->code < 0)
    {
        deleteObject(context);
        return nullptr;
    }
    return toHandle(context);
}

void destroyContextRecord(Context* context, qxerr_Status*)
{
    deleteObject(context);
}
}
