#include "qxvuna/ownAttributes.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"
#include "qxvuna/valueCopies.h"

namespace nQXVUNA100
{
namespace
{
constexpr const char* kFile = "ownAttributes.cpp";

using tLookup = nQXZEB200::iAttribute* (*)(tTask&, nQXZRTA100::tAttributeID,
                                           nQXTRAZ100::tStatus2&);

template <class A>
void getOwnAttributeValue(tLookup lookup, tTask& task, nQXZRTA100::tAttributeID id,
                          tValueOf<A>& value, nQXTRAZ100::tStatus2& status)
{
    verifyAttributes(task, status);
    nQXZEB200::iAttribute* attribute = lookup(task, id, status);
    if (status.isFatal()) return;
    A* typed = attribute == nullptr
                   ? nullptr
                   : static_cast<A*>(attribute->dynamicCast(&A::___classID));
    if (typed == nullptr)
    {
        qxerr::raiseBare(status, qxerr::kInterfaceNotSupported);
        return;
    }
    if (typed->retrievalStrategy != nullptr) typed->_invokeRetrievalStrategy(status);
    value = typed->actualValue;
    if (copyFailed(value))
    {
        emptyAfterFailedCopy(value);
        if (status.isNotFatal()) qxerr::raise(status, qxerr::kAllocationFailed, QX_HERE);
    }
}
}

template <class A>
void getReadAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                           nQXTRAZ100::tStatus2& status)
{
    getOwnAttributeValue<A>(getReadAttributePtr, task, id, value, status);
}

template <class A>
void getWriteAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                            nQXTRAZ100::tStatus2& status)
{
    getOwnAttributeValue<A>(getWriteAttributePtr, task, id, value, status);
}

using namespace nQXZEB200;
#define QX_OWN_GET(family, A) \
    template void family<A>(tTask&, nQXZRTA100::tAttributeID, tValueOf<A>&, nQXTRAZ100::tStatus2&);
QX_OWN_GET(getReadAttributeValue, tU32Attribute)
QX_OWN_GET(getReadAttributeValue, tU64Attribute)
QX_OWN_GET(getReadAttributeValue, tI32Attribute)
QX_OWN_GET(getReadAttributeValue, tOffsetAttribute)
QX_OWN_GET(getReadAttributeValue, tStringAttribute)
QX_OWN_GET(getReadAttributeValue, tStringVectorAttribute)
QX_OWN_GET(getWriteAttributeValue, tU32Attribute)
QX_OWN_GET(getWriteAttributeValue, tU64Attribute)
QX_OWN_GET(getWriteAttributeValue, tI32Attribute)
QX_OWN_GET(getWriteAttributeValue, tOffsetAttribute)
QX_OWN_GET(getWriteAttributeValue, tStringVectorAttribute)
#undef QX_OWN_GET
}
