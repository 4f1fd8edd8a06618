// The timing scope's sets: the names pass on to the timing templates; the identifiers the
// framework keeps as observable attributes go to the observable ones, which also set a plain
// copy.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/routedIdentifiers.h"
#include "qxzertaQOR/attributes/setAccessors.h"

#include "qxvuna/setTemplates.h"

namespace qxzertaQOR
{
namespace
{
using namespace nQXZEB200;

// The pointers are constants, so each can be a template argument of setOverNames, while the value
// travels separately as an ordinary argument.
template <class A>
constexpr auto plain = nQXVUNA100::setTimingAttributeValue<A>;
template <class A>
constexpr auto observable = nQXVUNA100::setTimingObservableAttributeValue<A>;
}

void setTimingAttributeAbsoluteTime(Task* task, tNames& names, tID id, const tKQTimeAbsolute& value,
                                    qxerr_Status* status)
{
    setOverNames<plain<tAbsoluteTimeAttribute>>(task, names, id, value, status);
}

// The 32-bit value goes on as given, through the accessor that setTimingAttributeU32 uses: 2 stays
// 2 and is not turned into 1 here.
void setTimingAttributeBool(Task* task, tNames& names, tID id, uint32_t value,
                            qxerr_Status* status)
{
    setOverNames<plain<tU32Attribute>>(task, names, id, value, status);
}

void setTimingAttributeF64(Task* task, tNames& names, tID id, double value, qxerr_Status* status)
{
    // A listed identifier must take the observable route: getTimingAttributeF64 tests the same
    // list and reads such an identifier through the observable accessor, so a value set through
    // the plain one could be missed.
    if (isListed(id, kObservableTimingF64IDs))
        setOverNames<observable<tF64Attribute>>(task, names, id, value, status);
    else
        setOverNames<plain<tF64Attribute>>(task, names, id, value, status);
}

// No list is tested for vectors, so even an identifier in kObservableTimingF64IDs goes to the
// plain accessor here.
void setTimingAttributeF64Vtr(Task* task, tNames& names, tID id, const nQXZEB200::tF64Vector& value,
                              qxerr_Status* status)
{
    setOverNames<plain<tF64VectorAttribute>>(task, names, id, value, status);
}

void setTimingAttributeI32(Task* task, tNames& names, tID id, int32_t value, qxerr_Status* status)
{
    if (isListed(id, kObservableTimingI32IDs))
        setOverNames<observable<tI32Attribute>>(task, names, id, value, status);
    else
        setOverNames<plain<tI32Attribute>>(task, names, id, value, status);
}

void setTimingAttributeI32Vtr(Task* task, tNames& names, tID id, const nQXZEB200::tI32Vector& value,
                              qxerr_Status* status)
{
    setOverNames<plain<tI32VectorAttribute>>(task, names, id, value, status);
}

// The string is taken by non-const reference, unlike the vectors of the other sets, so a caller
// needs a modifiable string object and cannot pass a temporary or a const one.
void setTimingAttributeString(Task* task, tNames& names, tID id, nQXZRTS100::tString& value,
                              qxerr_Status* status)
{
    // Channel names are tested before the other observable strings, so the first match decides
    // when an identifier is in both lists; the get and the reset keep the same order.
    if (isListed(id, kObservableTimingChannelNameIDs))
        setOverNames<observable<tChannelNameAttribute>>(task, names, id, value, status);
    else if (isListed(id, kObservableTimingStringIDs))
        setOverNames<observable<tStringAttribute>>(task, names, id, value, status);
    else
        setOverNames<plain<tStringAttribute>>(task, names, id, value, status);
}

void setTimingAttributeStringVtr(Task* task, tNames& names, tID id,
                                 const nQXZRTS100::tStringVector& value, qxerr_Status* status)
{
    setOverNames<plain<tStringVectorAttribute>>(task, names, id, value, status);
}

void setTimingAttributeU32(Task* task, tNames& names, tID id, uint32_t value, qxerr_Status* status)
{
    setOverNames<plain<tU32Attribute>>(task, names, id, value, status);
}

void setTimingAttributeU64(Task* task, tNames& names, tID id, uint64_t value, qxerr_Status* status)
{
    setOverNames<plain<tU64Attribute>>(task, names, id, value, status);
}
}
