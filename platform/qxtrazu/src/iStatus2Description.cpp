/*
 * Answers the object model's casts for descriptions, and copies a description by cloning it as a
 * plain cloneable and casting the copy back.
 */
#include "qxtrazu/iStatus2Description.h"

namespace nQXTRAZ100
{
const nQXKEL100::tClassID iStatus2Description::___classID = {100, "nQXTRAZ100::iStatus2Description"};

void* iStatus2Description::___CPPKRLDynamicCast(const nQXKEL100::tClassID& id)
{
    return nQXKEL100::castAmong<iStatus2Description, nQXKEL100::iCloneableExternalizable>(this, id);
}

iStatus2Description* cloneDescription(const iStatus2Description& description, int32_t& status)
{
    nQXKEL100::iCloneable* copy = description.clone(status);
    if (copy == nullptr) return nullptr;
    iStatus2Description* result = nQXKEL100::kelCast<iStatus2Description>(copy);
    // The copy still belongs to this function, so it is deleted before null is returned.
    if (result == nullptr)
    {
        delete copy;
        nQXKEL100::mergeStatusCode(status, nQXKEL100::kErrorInterfaceNotSupported);
    }
    return result;
}
}
