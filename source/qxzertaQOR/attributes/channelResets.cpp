// The channel scope's resets: the names pass on to the channel templates; two I32
// identifiers may be kept by observable attributes, and four String ones are scale names.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/resetAccessors.h"
#include "qxzertaQOR/attributes/routedIdentifiers.h"

#include "qxvuna/resetTemplates.h"

namespace qxzertaQOR
{
namespace
{
using namespace nQXZEB200;

// Unlike the get, 0x1035 is not among them.
constexpr uint32_t kObservableI32IDs[] = {0x1760, 0x3093};

// Named here because most resets share it. The observable reset has a single use and is written
// out in full there.
template <class A>
constexpr auto plain = nQXVUNA100::resetChannelAttributeValue<A>;
}

void resetChannelAttributeAbsoluteTime(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    resetOverNames<plain<tAbsoluteTimeAttribute>>(task, names, id, status);
}

void resetChannelAttributeBool(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    // Uses the same instance as the U32 reset, so for a given identifier the two have the same
    // effect; there is no separate flag type at this level.
    resetOverNames<plain<tU32Attribute>>(task, names, id, status);
}

void resetChannelAttributeF64(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    resetOverNames<plain<tF64Attribute>>(task, names, id, status);
}

void resetChannelAttributeF64Vtr(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    resetOverNames<plain<tF64VectorAttribute>>(task, names, id, status);
}

void resetChannelAttributeI32(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    // 0x1760 takes the observable reset. 0x1035 fails the test and takes the plain one, although
    // its get is observable, so copying the list from the gets would change which framework
    // operation resets it.
    if (isListed(id, kObservableI32IDs))
        resetOverNames<nQXVUNA100::resetChannelObservableAttributeValue<tI32Attribute>>(
            task, names, id, status);
    else
        resetOverNames<plain<tI32Attribute>>(task, names, id, status);
}

void resetChannelAttributeI32Vtr(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    resetOverNames<plain<tI32VectorAttribute>>(task, names, id, status);
}

void resetChannelAttributeString(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    // The scale-name test is the only routing. 0x1034 and 0x18F5, which the String get treats
    // separately, have no branch of their own here and are reset as plain strings unless
    // kScaleNameIDs lists them.
    if (isListed(id, kScaleNameIDs))
        resetOverNames<plain<tScaleNameAttribute>>(task, names, id, status);
    else
        resetOverNames<plain<tStringAttribute>>(task, names, id, status);
}

void resetChannelAttributeStringVtr(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    resetOverNames<plain<tStringVectorAttribute>>(task, names, id, status);
}

void resetChannelAttributeU32(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    // No value is passed in a reset, so the attribute type in the template argument is what tells
    // the framework which kind of attribute the identifier belongs to.
    resetOverNames<plain<tU32Attribute>>(task, names, id, status);
}

void resetChannelAttributeU32Vtr(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    resetOverNames<plain<tU32VectorAttribute>>(task, names, id, status);
}
}
