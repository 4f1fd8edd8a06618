// The timing scope: the names pass on to the timing templates; some F64, I32 and String
// identifiers are kept by observable timing attributes.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/getAccessors.h"
#include "qxzertaQOR/attributes/routedIdentifiers.h"

#include "qxvuna/genericAttributes.h"

namespace qxzertaQOR
{
namespace
{
using namespace nQXZEB200;

// These variable templates are compile-time function pointers, so the functions below can hand
// them to getOverNames as template arguments. The attribute type A picks the instantiation; auto
// needs the framework name to resolve to a single function, so a second overload that also accepts
// A would make this ambiguous.
template <class A>
constexpr auto plain = nQXVUNA100::getTimingAttributeValue<A>;
template <class A>
constexpr auto observable = nQXVUNA100::getTimingObservableAttributeValue<A>;
template <class A>
constexpr auto desired = nQXVUNA100::getDesiredTimingAttributeValue<A>;
}

void getTimingAttributeAbsoluteTime(Task* task, tNames& names, tID id, tKQTimeAbsolute& value,
                                    qxerr_Status* status)
{
    getOverNames<plain<tAbsoluteTimeAttribute>>(task, names, id, value, status);
}

// A boolean is read through the same U32 accessor as getTimingAttributeU32, so value is a full
// 32-bit word and is not reduced to 0 or 1 here.
void getTimingAttributeBool(Task* task, tNames& names, tID id, uint32_t& value,
                            qxerr_Status* status)
{
    getOverNames<plain<tU32Attribute>>(task, names, id, value, status);
}

void getTimingAttributeF64(Task* task, tNames& names, tID id, double& value,
                           qxerr_Status* status)
{
    // The accessor is a template argument fixed at compile time while id arrives at run time, so
    // the choice needs two spelled-out calls. The F64 reset and set test the same list, which
    // keeps the three operations on the same kind of attribute for a given identifier.
    if (isListed(id, kObservableTimingF64IDs))
        getOverNames<observable<tF64Attribute>>(task, names, id, value, status);
    else
        getOverNames<plain<tF64Attribute>>(task, names, id, value, status);
}

void getTimingAttributeF64Vtr(Task* task, tNames& names, tID id, tF64s& value,
                              qxerr_Status* status)
{
    getOverNames<plain<tF64VectorAttribute>>(task, names, id, value, status);
}

void getTimingAttributeI32(Task* task, tNames& names, tID id, int32_t& value,
                           qxerr_Status* status)
{
    // An identifier missing from the list is not refused here; it takes the plain route.
    if (isListed(id, kObservableTimingI32IDs))
        getOverNames<observable<tI32Attribute>>(task, names, id, value, status);
    else
        getOverNames<plain<tI32Attribute>>(task, names, id, value, status);
}

void getTimingAttributeI32Vtr(Task* task, tNames& names, tID id, tI32s& value,
                              qxerr_Status* status)
{
    getOverNames<plain<tI32VectorAttribute>>(task, names, id, value, status);
}

void getTimingAttributeString(Task* task, tNames& names, tID id, tString& value,
                              qxerr_Status* status)
{
    // The channel-name list is tested first, so an identifier found in both lists would be read as
    // tChannelNameAttribute. Whichever route is taken, the text lands in the same value.
    if (isListed(id, kObservableTimingChannelNameIDs))
        getOverNames<observable<tChannelNameAttribute>>(task, names, id, value, status);
    else if (isListed(id, kObservableTimingStringIDs))
        getOverNames<observable<tStringAttribute>>(task, names, id, value, status);
    else
        getOverNames<plain<tStringAttribute>>(task, names, id, value, status);
}

void getTimingAttributeStringVtr(Task* task, tNames& names, tID id, tStringVector& value,
                                 qxerr_Status* status)
{
    getOverNames<plain<tStringVectorAttribute>>(task, names, id, value, status);
}

void getTimingAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                           qxerr_Status* status)
{
    getOverNames<plain<tU32Attribute>>(task, names, id, value, status);
}

void getTimingAttributeU64(Task* task, tNames& names, tID id, uint64_t& value,
                           qxerr_Status* status)
{
    getOverNames<plain<tU64Attribute>>(task, names, id, value, status);
}

// Unlike getTimingAttributeF64, no observable list is tested: a listed identifier goes to the
// desired accessor too.
void getDesiredTimingAttributeF64(Task* task, tNames& names, tID id, double& value,
                                  qxerr_Status* status)
{
    getOverNames<desired<tF64Attribute>>(task, names, id, value, status);
}

void getDesiredTimingAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                                  qxerr_Status* status)
{
    getOverNames<desired<tU32Attribute>>(task, names, id, value, status);
}
}
