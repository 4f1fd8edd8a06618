// The timing scope's resets: the names pass on to the timing templates; the identifiers the
// framework keeps as observable attributes go to the observable ones.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/resetAccessors.h"
#include "qxzertaQOR/attributes/routedIdentifiers.h"

#include "qxvuna/resetTemplates.h"

namespace qxzertaQOR
{
namespace
{
using namespace nQXZEB200;

// Function pointers fixed at compile time, which lets resetOverNames take them as template
// arguments. A reset has no value parameter, so the attribute type A is what tells one
// instantiation from another.
template <class A>
constexpr auto plain = nQXVUNA100::resetTimingAttributeValue<A>;
template <class A>
constexpr auto observable = nQXVUNA100::resetTimingObservableAttributeValue<A>;
}

void resetTimingAttributeAbsoluteTime(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    resetOverNames<plain<tAbsoluteTimeAttribute>>(task, names, id, status);
}

// The Bool and U32 resets share one instantiation, plain<tU32Attribute>, so a change to that route
// affects both.
void resetTimingAttributeBool(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    resetOverNames<plain<tU32Attribute>>(task, names, id, status);
}

void resetTimingAttributeF64(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    // The list must be the one getTimingAttributeF64 and setTimingAttributeF64 test; with a
    // different one, a value set as observable could be reset through the plain accessor.
    if (isListed(id, kObservableTimingF64IDs))
        resetOverNames<observable<tF64Attribute>>(task, names, id, status);
    else
        resetOverNames<plain<tF64Attribute>>(task, names, id, status);
}

void resetTimingAttributeF64Vtr(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    resetOverNames<plain<tF64VectorAttribute>>(task, names, id, status);
}

void resetTimingAttributeI32(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    // An unlisted identifier falls through to the plain accessor; whether it names an I32
    // attribute at all is not checked here.
    if (isListed(id, kObservableTimingI32IDs))
        resetOverNames<observable<tI32Attribute>>(task, names, id, status);
    else
        resetOverNames<plain<tI32Attribute>>(task, names, id, status);
}

void resetTimingAttributeI32Vtr(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    resetOverNames<plain<tI32VectorAttribute>>(task, names, id, status);
}

void resetTimingAttributeString(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    // Three routes in the same order as in the string get and set: channel names, other observable
    // strings, then plain. The order matters for an identifier present in both lists, which is
    // reset as a channel name.
    if (isListed(id, kObservableTimingChannelNameIDs))
        resetOverNames<observable<tChannelNameAttribute>>(task, names, id, status);
    else if (isListed(id, kObservableTimingStringIDs))
        resetOverNames<observable<tStringAttribute>>(task, names, id, status);
    else
        resetOverNames<plain<tStringAttribute>>(task, names, id, status);
}

void resetTimingAttributeStringVtr(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    resetOverNames<plain<tStringVectorAttribute>>(task, names, id, status);
}

void resetTimingAttributeU32(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    resetOverNames<plain<tU32Attribute>>(task, names, id, status);
}

void resetTimingAttributeU64(Task* task, tNames& names, tID id, qxerr_Status* status)
{
    resetOverNames<plain<tU64Attribute>>(task, names, id, status);
}
}
