// The read and write scopes' resets: the name list must be empty; every identifier but the
// two cached read ones reaches the attribute the reader or writer owns under it.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/routedIdentifiers.h"
#include "qxzertaQOR/attributes/requireEmptyNameList.h"
#include "qxzertaQOR/attributes/resetAccessors.h"

#include "qxvuna/ownAttributes.h"
#include "qxvuna/readAttributes.h"

namespace qxzertaQOR
{
namespace
{
using namespace nQXZEB200;

// The read attributes whose value the framework task also caches for the reads.

template <auto reset>
void ownReset(Task* task, tNames& names, tID id, qxerr_Status* status,
              const tEmptyNamePlaces& places)
{
    // This goes before the reset because nothing returns early here: an error raised for a
    // non-empty list reaches the routine below through the same status, and that is what holds the
    // reset back.
    requireEmptyNameList(names, status, places.emptyNames);
    // The routine is a template argument, fixed at compile time, so the identifier is what selects
    // the attribute at run time.
    resetByIdentifier<reset>(task, id, status);
}
// One reader reset per attribute type; being constexpr, read<tU32Attribute> can serve as a
// template argument of ownReset.
template <class A>
constexpr auto read = nQXVUNA100::resetReadAttributeValue<A>;
template <class A>
constexpr auto write = nQXVUNA100::resetWriteAttributeValue<A>;

// The cached read attributes: the name rule first, as for every read identifier, then the
// routine that resets the attribute and writes its default into the task's copy.
template <void (*reset)(nQXVUNA100::tTask&, nQXTRAZ100::tStatus2&)>
void cachedReset(Task* task, tNames& names, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    requireEmptyNameList(names, status, places.emptyNames);
    // The lambda needs no capture because the routine is a template parameter, and no identifier
    // is passed on: a cached routine already stands for a single attribute.
    onFrameworkTask(task, status, [](nQXVUNA100::tTask& frameworkTask,
                                     nQXTRAZ100::tStatus2& frameworkStatus) {
        reset(frameworkTask, frameworkStatus);
    });
}
}

// Boolean attributes are held as U32, so for identifiers other than 0x1215 this makes the same
// call as resetReadAttributeU32, which has no such test.
void resetReadAttributeBool(Task* task, tNames& names, tID id, qxerr_Status* status,
                            const tEmptyNamePlaces& places)
{
    // With 0x1215 the cached routine runs and the identifier is dropped; with 0x1216, for example,
    // the else branch hands the identifier to the reader's U32 reset.
    if (id == kCachedReadBoolID)
        cachedReset<nQXVUNA100::resetCachedReadAttributeU32>(task, names, status, places);
    else
        ownReset<read<tU32Attribute>>(task, names, id, status, places);
}

void resetReadAttributeI32(Task* task, tNames& names, tID id, qxerr_Status* status,
                           const tEmptyNamePlaces& places)
{
    // Each accessor tests just its own cached identifier: 0x1225 matches here, while 0x1215 passed
    // to this accessor would take the plain I32 route.
    if (id == kCachedReadI32ID)
        cachedReset<nQXVUNA100::resetCachedReadAttributeI32>(task, names, status, places);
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
    // A size has no attribute type of its own and is reset as U64, by the same call as in
    // resetReadAttributeU64.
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

// The write scope diverts no identifier: even 0x1225 would go to the writer's I32 reset unchanged.
void resetWriteAttributeI32(Task* task, tNames& names, tID id, qxerr_Status* status,
                            const tEmptyNamePlaces& places)
{
    ownReset<write<tI32Attribute>>(task, names, id, status, places);
}

void resetWriteAttributeOffset(Task* task, tNames& names, tID id, qxerr_Status* status,
                               const tEmptyNamePlaces& places)
{
    // The attribute type is the one the read offset uses; write in place of read is what makes the
    // identifier resolve on the writer.
    ownReset<write<tOffsetAttribute>>(task, names, id, status, places);
}
}
