// The read and write scopes' resets: the name list must be empty; every identifier but the
// two cached read ones reaches the attribute the reader or writer owns under it.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/requireEmptyNameList.h"
#include "qxzertaQOR/attributes/resetAccessors.h"

#include "qxerr/raise.h"
#include "qxvuna/ownAttributes.h"

namespace qxzertaQOR
{
namespace
{
constexpr const char* kFile = "readWriteResets.cpp";

using namespace nQXZEB200;

// The read attributes whose value the framework task also caches for the reads.
constexpr uint32_t kCachedReadBoolID = 0x1215;
constexpr uint32_t kCachedReadI32ID = 0x1225;

template <auto reset>
void ownReset(Task* task, tNames& names, tID id, qxerr_Status* status,
              const tEmptyNamePlaces& places)
{
    requireEmptyNameList(names, status, places.emptyNames);
    resetByIdentifier<reset>(task, id, status);
}
template <class A>
constexpr auto read = nQXVUNA100::resetReadAttributeValue<A>;
template <class A>
constexpr auto write = nQXVUNA100::resetWriteAttributeValue<A>;

// The cached resets are still to come: the name rule first, as for every read identifier,
// then -52002, so that no such reset passes for a success.
void cachedNotServed(tNames& names, qxerr_Status* status, const tEmptyNamePlaces& places,
                     const qxerr::tStatusLocation& place)
{
    requireEmptyNameList(names, status, places.emptyNames);
    reportRouteNotServed(status, place);
}
}

void resetReadAttributeBool(Task* task, tNames& names, tID id, qxerr_Status* status,
                            const tEmptyNamePlaces& places)
{
    if (id == kCachedReadBoolID)
        cachedNotServed(names, status, places, QX_HERE);
    else
        ownReset<read<tU32Attribute>>(task, names, id, status, places);
}

void resetReadAttributeI32(Task* task, tNames& names, tID id, qxerr_Status* status,
                           const tEmptyNamePlaces& places)
{
    if (id == kCachedReadI32ID)
        cachedNotServed(names, status, places, QX_HERE);
    else
        ownReset<read<tI32Attribute>>(task, names, id, status, places);
}

void resetReadAttributeOffset(Task* task, tNames& names, tID id, qxerr_Status* status,
                              const tEmptyNamePlaces& places)
{
    ownReset<read<tOffsetAttribute>>(task, names, id, status, places);
}

void resetReadAttributeSize(Task* task, tNames& names, tID id, qxerr_Status* status,
                            const tEmptyNamePlaces& places)
{
    ownReset<read<tU64Attribute>>(task, names, id, status, places);
}

void resetReadAttributeString(Task* task, tNames& names, tID id, qxerr_Status* status,
                              const tEmptyNamePlaces& places)
{
    ownReset<read<tStringAttribute>>(task, names, id, status, places);
}

void resetReadAttributeStringVtr(Task* task, tNames& names, tID id, qxerr_Status* status,
                                 const tEmptyNamePlaces& places)
{
    ownReset<read<tStringVectorAttribute>>(task, names, id, status, places);
}

void resetReadAttributeU32(Task* task, tNames& names, tID id, qxerr_Status* status,
                           const tEmptyNamePlaces& places)
{
    ownReset<read<tU32Attribute>>(task, names, id, status, places);
}

void resetReadAttributeU64(Task* task, tNames& names, tID id, qxerr_Status* status,
                           const tEmptyNamePlaces& places)
{
    ownReset<read<tU64Attribute>>(task, names, id, status, places);
}

void resetWriteAttributeI32(Task* task, tNames& names, tID id, qxerr_Status* status,
                            const tEmptyNamePlaces& places)
{
    ownReset<write<tI32Attribute>>(task, names, id, status, places);
}

void resetWriteAttributeOffset(Task* task, tNames& names, tID id, qxerr_Status* status,
                               const tEmptyNamePlaces& places)
{
    ownReset<write<tOffsetAttribute>>(task, names, id, status, places);
}
}
