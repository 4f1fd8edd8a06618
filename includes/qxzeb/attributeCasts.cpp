/*
 * Turns an attribute interface into a concrete attribute class by asking the object itself,
 * through dynamicCast and the class's ID.
 */
#include "qxzeb/attributeCasts.h"

#include "qxerr/errorCodes.h"

namespace nQXZEB200
{
namespace
{
template <class A>
A* castTo(iAttribute* attribute, int32_t& code)
{
    // Only negative codes stop the cast; a positive one passes and is left unchanged on success.
    if (code < 0) return nullptr;
    if (attribute != nullptr)
        if (void* typed = attribute->dynamicCast(&A::___classID)) return static_cast<A*>(typed);
    code = qxerr::kInterfaceNotSupported.code;
    return nullptr;
}
}

tF64Attribute* attributeCastF64(iAttribute* attribute, int32_t& code)
{
    return castTo<tF64Attribute>(attribute, code);
}

tU64Attribute* attributeCastU64(iAttribute* attribute, int32_t& code)
{
    return castTo<tU64Attribute>(attribute, code);
}
}
