// The read and write scopes' sets: the name list must be empty; every identifier but the two
// cached read ones reaches the attribute the reader or writer owns under it. Unlike the reset,
// the cached I32 one goes to the set that admits only its allowed values.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/routedIdentifiers.h"
#include "qxzertaQOR/attributes/requireEmptyNameList.h"
#include "qxzertaQOR/attributes/setAccessors.h"

#include "qxvuna/ownAttributes.h"
#include "qxvuna/readAttributes.h"

#include <type_traits>

namespace qxzertaQOR
{
namespace
{
using namespace nQXZEB200;


// `set` is either a set of the attribute under the identifier, set(task, id, value, status),
// or a cached read set of one attribute, set(task, value, status).
template <auto set, class Value>
void ownSet(Task* task, tNames& names, tID id, const Value& value, qxerr_Status* status,
            const tEmptyNamePlaces& places)
{
    // A non-empty list does not end the function; the error travels in the status to the set
    // below, so this check has to stay ahead of it.
    requireEmptyNameList(names, status, places.emptyNames);
    // The value is captured by reference and not copied here, so the lambda has to run before this
    // function returns.
    onFrameworkTask(task, status, [&](nQXVUNA100::tTask& frameworkTask,
                                      nQXTRAZ100::tStatus2& frameworkStatus) {
        // Chosen at compile time from the routine's signature. A routine callable with (task, id,
        // value, status) gets the identifier; otherwise the three-argument call is compiled and
        // the identifier is dropped. The branch not taken is discarded, so its mismatched call
        // causes no error. A four-parameter routine whose value type does not fit lands in the
        // else branch and fails to compile there, rather than losing its identifier silently.
        if constexpr (std::is_invocable_v<decltype(set), nQXVUNA100::tTask&, tID, const Value&,
                                          nQXTRAZ100::tStatus2&>)
            set(frameworkTask, id, value, frameworkStatus);
        else
            set(frameworkTask, value, frameworkStatus);
    });
}
template <class A>
constexpr auto read = nQXVUNA100::setReadAttributeValue<A>;
template <class A>
constexpr auto write = nQXVUNA100::setWriteAttributeValue<A>;
}

// The value is a uint32_t and is not reduced to 0 or 1 here: a 2 is handed to the set routine as
// 2.
void setReadAttributeBool(Task* task, tNames& names, tID id, uint32_t value, qxerr_Status* status,
                          const tEmptyNamePlaces& places)
{
    // Both branches pass the identifier, but the cached set takes none, so for 0x1215 ownSet
    // leaves it out of the call.
    if (id == kCachedReadBoolID)
        ownSet<nQXVUNA100::setCachedReadAttributeU32>(task, names, id, value, status, places);
    else
        ownSet<read<tU32Attribute>>(task, names, id, value, status, places);
}

void setReadAttributeI32(Task* task, tNames& names, tID id, int32_t value, qxerr_Status* status,
                         const tEmptyNamePlaces& places)
{
    // The number in the routine's name is the identifier in decimal: 0x1225 = 4096 + 512 + 32 + 5
    // = 4645. Changing the constant without the routine would write the value to the wrong
    // attribute.
    if (id == kCachedReadI32ID)
        ownSet<nQXVUNA100::setReadAttribute4645>(task, names, id, value, status, places);
    else
        ownSet<read<tI32Attribute>>(task, names, id, value, status, places);
}

void setReadAttributeOffset(Task* task, tNames& names, tID id, int64_t value, qxerr_Status* status,
                            const tEmptyNamePlaces& places)
{
    // The offset is signed, and a negative one is passed on as it is; no range is checked at this
    // level.
    ownSet<read<tOffsetAttribute>>(task, names, id, value, status, places);
}

void setReadAttributeSize(Task* task, tNames& names, tID id, uint64_t value, qxerr_Status* status,
                          const tEmptyNamePlaces& places)
{
    ownSet<read<tU64Attribute>>(task, names, id, value, status, places);
}

// The string arrives by non-const reference, yet ownSet takes it as const, so the routine behind
// it must accept a const string; one that wanted a modifiable string would match neither call
// form.
void setReadAttributeString(Task* task, tNames& names, tID id, nQXZRTS100::tString& value,
                            qxerr_Status* status, const tEmptyNamePlaces& places)
{
    ownSet<read<tStringAttribute>>(task, names, id, value, status, places);
}

void setReadAttributeStringVtr(Task* task, tNames& names, tID id,
                               const nQXZRTS100::tStringVector& value, qxerr_Status* status,
                               const tEmptyNamePlaces& places)
{
    ownSet<read<tStringVectorAttribute>>(task, names, id, value, status, places);
}

void setReadAttributeU32(Task* task, tNames& names, tID id, uint32_t value, qxerr_Status* status,
                         const tEmptyNamePlaces& places)
{
    ownSet<read<tU32Attribute>>(task, names, id, value, status, places);
}

void setReadAttributeU64(Task* task, tNames& names, tID id, uint64_t value, qxerr_Status* status,
                         const tEmptyNamePlaces& places)
{
    // Makes the same call as setReadAttributeSize, since both use the U64 attribute type; a change
    // to one normally belongs in the other.
    ownSet<read<tU64Attribute>>(task, names, id, value, status, places);
}

void setWriteAttributeI32(Task* task, tNames& names, tID id, int32_t value, qxerr_Status* status,
                          const tEmptyNamePlaces& places)
{
    // No cached identifier is tested for writes, so the identifier is always passed on to the
    // writer's set.
    ownSet<write<tI32Attribute>>(task, names, id, value, status, places);
}

void setWriteAttributeOffset(Task* task, tNames& names, tID id, int64_t value, qxerr_Status* status,
                             const tEmptyNamePlaces& places)
{
    ownSet<write<tOffsetAttribute>>(task, names, id, value, status, places);
}
}
