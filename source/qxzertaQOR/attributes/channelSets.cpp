// The channel scope's sets: the names pass on to the channel templates, routed as the resets
// route them, except the channel's physical-channel text, which the framework sets itself.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/routedIdentifiers.h"
#include "qxzertaQOR/attributes/setAccessors.h"

#include "qxvuna/setTemplates.h"
#include "qxzrtfu/taskSets.h"

namespace qxzertaQOR
{
namespace
{
using namespace nQXZEB200;

// Holds the same two identifiers as the list of the resets, but as a separate constant. Change
// both together, or an identifier would be set through the observable template and reset through
// the plain one.
constexpr uint32_t kObservableI32IDs[] = {0x1760, 0x3093};
// Tested in the String set alone. The resets have no such constant and handle this identifier by
// their general rule.
constexpr uint32_t kPhysicalChannelID = 0x18F5;

// Covers every set in the channel scope apart from the observable I32 set and the accessor call
// for 0x18F5.
template <class A>
constexpr auto plain = nQXVUNA100::setChannelAttributeValue<A>;
}

void setChannelAttributeAbsoluteTime(Task* task, tNames& names, tID id,
                                     const tKQTimeAbsolute& value, qxerr_Status* status)
{
    setOverNames<plain<tAbsoluteTimeAttribute>>(task, names, id, value, status);
}

void setChannelAttributeBool(Task* task, tNames& names, tID id, uint32_t value,
                             qxerr_Status* status)
{
    // The value is handed on as the uint32_t it arrived as, with no narrowing to 0 or 1 here.
    setOverNames<plain<tU32Attribute>>(task, names, id, value, status);
}

void setChannelAttributeF64(Task* task, tNames& names, tID id, double value, qxerr_Status* status)
{
    setOverNames<plain<tF64Attribute>>(task, names, id, value, status);
}

void setChannelAttributeF64Vtr(Task* task, tNames& names, tID id,
                               const nQXZEB200::tF64Vector& value, qxerr_Status* status)
{
    setOverNames<plain<tF64VectorAttribute>>(task, names, id, value, status);
}

void setChannelAttributeI32(Task* task, tNames& names, tID id, int32_t value, qxerr_Status* status)
{
    // 0x1760 and 0x3093 go to the observable set. 0x1035 goes to the plain one, so it is read as
    // observable but set and reset as plain.
    if (isListed(id, kObservableI32IDs))
        setOverNames<nQXVUNA100::setChannelObservableAttributeValue<tI32Attribute>>(
            task, names, id, value, status);
    else
        setOverNames<plain<tI32Attribute>>(task, names, id, value, status);
}

void setChannelAttributeI32Vtr(Task* task, tNames& names, tID id,
                               const nQXZEB200::tI32Vector& value, qxerr_Status* status)
{
    setOverNames<plain<tI32VectorAttribute>>(task, names, id, value, status);
}

// Unlike the reset, the physical-channel text goes to the framework's own set.
void setChannelAttributeString(Task* task, tNames& names, tID id, nQXZRTS100::tString& value,
                               qxerr_Status* status)
{
    // The scale-name list is consulted first, so 0x18F5 reaches set18F5 only as long as
    // kScaleNameIDs does not contain it. The accessor call carries the names and the text but no
    // identifier. Unlike the vector sets, this function takes its value by non-const reference, so
    // a caller needs a modifiable tString and cannot pass a temporary.
    if (isListed(id, kScaleNameIDs))
        setOverNames<plain<tScaleNameAttribute>>(task, names, id, value, status);
    else if (id == kPhysicalChannelID)
        callNamedAccessor(task, status, nQXVUNA100::set18F5, names, value);
    else
        setOverNames<plain<tStringAttribute>>(task, names, id, value, status);
}

void setChannelAttributeStringVtr(Task* task, tNames& names, tID id,
                                  const nQXZRTS100::tStringVector& value, qxerr_Status* status)
{
    // The whole vector is passed on by const reference in one call; this layer neither checks its
    // length nor looks at its elements.
    setOverNames<plain<tStringVectorAttribute>>(task, names, id, value, status);
}

void setChannelAttributeU32(Task* task, tNames& names, tID id, uint32_t value,
                            qxerr_Status* status)
{
    // Same instance as the Bool set, so setting an identifier to 1 through either function makes
    // the same framework call.
    setOverNames<plain<tU32Attribute>>(task, names, id, value, status);
}

void setChannelAttributeU32Vtr(Task* task, tNames& names, tID id,
                               const nQXZEB200::tU32Vector& value, qxerr_Status* status)
{
    setOverNames<plain<tU32VectorAttribute>>(task, names, id, value, status);
}
}
