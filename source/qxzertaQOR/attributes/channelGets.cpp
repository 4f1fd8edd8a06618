// The channel scope: the names pass on to the channel templates; a few identifiers have an
// observable, scale-name or framework operation of their own.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/getAccessors.h"
#include "qxzertaQOR/attributes/routedIdentifiers.h"

#include "qxvuna/genericAttributes.h"
#include "qxzrtfu/taskValues.h"

namespace qxzertaQOR
{
namespace
{
using namespace nQXZEB200;
using nQXVUNA100::tTask;
using nQXVUNA100::tValueOf;
using nQXTRAZ100::tStatus2;

// Tested only in the Bool get. The same number sent through the U32 get has no branch there and
// reads the plain tU32Attribute.
constexpr uint32_t kNamesCountID = 0x2304;
using tNamesTextAccessor = void (*)(tTask*, const nQXZRTS100::tStringList&, tString&, tStatus2&);
// Pairs each identifier with the framework function of the same number, so 0x18F5 leads to
// get18F5. The table stores plain function pointers, so an entry must have the signature of
// tNamesTextAccessor. get2304 fills a uint32_t instead and therefore has a branch of its own in
// the Bool get.
constexpr tNamedAccessor<tNamesTextAccessor> kNamesTextAccessors[] = {
    {0x18F5, nQXVUNA100::get18F5}, {0x21E0, nQXVUNA100::get21E0}};
// Searched by the I32 get alone. The resets and sets hold lists of their own, so an identifier
// added here changes how it is read but not how it is set or reset.
constexpr uint32_t kObservableI32IDs[] = {0x1035, 0x1760, 0x3093};
constexpr uint32_t kChannelNameID = 0x1034;

// These three variable templates give short names to framework function templates. Being
// constexpr, an instance such as plain<tF64Attribute> can be passed to getOverNames as a template
// argument, which fixes the operation at compile time and leaves only the identifier to be chosen
// at run time.
template <class A>
constexpr auto plain = nQXVUNA100::getChannelAttributeValue<A>;
template <class A>
constexpr auto observable = nQXVUNA100::getChannelObservableAttributeValue<A>;
template <class A>
constexpr auto desired = nQXVUNA100::getDesiredChannelAttributeValue<A>;
}

void getChannelAttributeAbsoluteTime(Task* task, tNames& names, tID id, tKQTimeAbsolute& value,
                                     qxerr_Status* status)
{
    getOverNames<plain<tAbsoluteTimeAttribute>>(task, names, id, value, status);
}

void getChannelAttributeBool(Task* task, tNames& names, tID id, uint32_t& value,
                             qxerr_Status* status)
{
    // The flag travels as a uint32_t, so the default is the same tU32Attribute read that the U32
    // get uses. For 0x2304 the call passes no identifier on, because the function itself stands
    // for that one identifier.
    if (id == kNamesCountID)
        callNamedAccessor(task, status, nQXVUNA100::get2304, names, value);
    else
        getOverNames<plain<tU32Attribute>>(task, names, id, value, status);
}

void getChannelAttributeF64(Task* task, tNames& names, tID id, double& value,
                            qxerr_Status* status)
{
    getOverNames<plain<tF64Attribute>>(task, names, id, value, status);
}

void getChannelAttributeF64Vtr(Task* task, tNames& names, tID id, tF64s& value,
                               qxerr_Status* status)
{
    getOverNames<plain<tF64VectorAttribute>>(task, names, id, value, status);
}

void getChannelAttributeI32(Task* task, tNames& names, tID id, int32_t& value,
                            qxerr_Status* status)
{
    // For example, 0x1035 is in the list and is read through the observable template, while 0x1036
    // is not and is read through the plain one. Both branches use tI32Attribute, so the value type
    // is the same either way.
    if (isListed(id, kObservableI32IDs))
        getOverNames<observable<tI32Attribute>>(task, names, id, value, status);
    else
        getOverNames<plain<tI32Attribute>>(task, names, id, value, status);
}

void getChannelAttributeI32Vtr(Task* task, tNames& names, tID id, tI32s& value,
                               qxerr_Status* status)
{
    getOverNames<plain<tI32VectorAttribute>>(task, names, id, value, status);
}

void getChannelAttributeString(Task* task, tNames& names, tID id, tString& value,
                               qxerr_Status* status)
{
    // The tests run from top to bottom and the first match wins, so 0x1034 is settled before
    // either lookup. The accessor is declared inside its condition: a null result means the
    // identifier is not in the table and control falls to the plain string read. An identifier
    // such as 0x21E0, if it is no scale name, gets the pointer to get21E0 and is called with the
    // names but without the identifier.
    if (id == kChannelNameID)
        getOverNames<observable<tChannelNameAttribute>>(task, names, id, value, status);
    else if (isListed(id, kScaleNameIDs))
        getOverNames<plain<tScaleNameAttribute>>(task, names, id, value, status);
    else if (tNamesTextAccessor accessor = findAccessor(id, kNamesTextAccessors))
        callNamedAccessor(task, status, accessor, names, value);
    else
        getOverNames<plain<tStringAttribute>>(task, names, id, value, status);
}

void getChannelAttributeStringVtr(Task* task, tNames& names, tID id, tStringVector& value,
                                  qxerr_Status* status)
{
    getOverNames<plain<tStringVectorAttribute>>(task, names, id, value, status);
}

void getChannelAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                            qxerr_Status* status)
{
    // No identifier is singled out here, not even 0x2304, which has its own operation only when
    // asked for as a Bool.
    getOverNames<plain<tU32Attribute>>(task, names, id, value, status);
}

void getChannelAttributeU32Vtr(Task* task, tNames& names, tID id, tU32s& value,
                               qxerr_Status* status)
{
    getOverNames<plain<tU32VectorAttribute>>(task, names, id, value, status);
}

void getDesiredChannelAttributeF64(Task* task, tNames& names, tID id, double& value,
                                   qxerr_Status* status)
{
    // The three desired gets do no routing. An identifier that the ordinary I32 get would send to
    // the observable template, such as 0x1760, goes through desired<tI32Attribute> like the rest.
    getOverNames<desired<tF64Attribute>>(task, names, id, value, status);
}

void getDesiredChannelAttributeI32(Task* task, tNames& names, tID id, int32_t& value,
                                   qxerr_Status* status)
{
    getOverNames<desired<tI32Attribute>>(task, names, id, value, status);
}

void getDesiredChannelAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                                   qxerr_Status* status)
{
    getOverNames<desired<tU32Attribute>>(task, names, id, value, status);
}
}
