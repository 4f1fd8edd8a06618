// The attribute resets behind the generated exports of attributeFunctions: each sends its
// identifier to one reset routine (the listed identifiers to their own, every other to the
// accessor's default), which brings the attribute back to its default value.
#pragma once
#include "qxzertaQOR.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/attributeFunctionsPlaces.h"
#include "qxzrtfu/attributes/tAttributeBase.h"
#include "qxzrtfu/tStringContainers.h"

namespace qxzertaQOR
{
using tNames = nQXZRTS100::tStringList;
using tID = nQXZRTA100::tAttributeID;

// The places differ from those of the other scopes: besides the one for a non-empty name list,
// tBufferPlaces has one for a refused identifier, as getBufferAttributeSize uses it.
void resetBufferAttributeSize(Task* task, tNames& names, tID id, qxerr_Status* status,
                              const tBufferPlaces& places);

// The channel resets take names but no places, because the empty-list rule does not cover this
// scope: the list may name channels. It is a non-const reference, so a caller must pass a list
// object even when it has no names; a temporary will not bind.
void resetChannelAttributeAbsoluteTime(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetChannelAttributeBool(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetChannelAttributeF64(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetChannelAttributeF64Vtr(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetChannelAttributeI32(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetChannelAttributeI32Vtr(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetChannelAttributeString(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetChannelAttributeStringVtr(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetChannelAttributeU32(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetChannelAttributeU32Vtr(Task* task, tNames& names, tID id, qxerr_Status* status);

// For devices the name list must be empty, and the places argument supplies the location reported
// when it is not.
void resetDeviceAttributeBool(Task* task, tNames& names, tID id, qxerr_Status* status,
                              const tEmptyNamePlaces& places);
void resetDeviceAttributeF64(Task* task, tNames& names, tID id, qxerr_Status* status,
                             const tEmptyNamePlaces& places);
void resetDeviceAttributeI32(Task* task, tNames& names, tID id, qxerr_Status* status,
                             const tEmptyNamePlaces& places);
void resetDeviceAttributeSize(Task* task, tNames& names, tID id, qxerr_Status* status,
                              const tEmptyNamePlaces& places);
void resetDeviceAttributeU32(Task* task, tNames& names, tID id, qxerr_Status* status,
                             const tEmptyNamePlaces& places);

// The four behave alike: the type is not passed on.
void resetTaskAttributeBool(Task* task, tID id, qxerr_Status* status);
// There is no name list to check here, hence no places argument either.
void resetTaskAttributeI32(Task* task, tID id, qxerr_Status* status);
void resetTaskAttributeString(Task* task, tID id, qxerr_Status* status);
void resetTaskAttributeStringVtr(Task* task, tID id, qxerr_Status* status);

// Like the channel resets, the timing ones accept a name list without an empty-list place.
void resetTimingAttributeAbsoluteTime(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetTimingAttributeBool(Task* task, tNames& names, tID id, qxerr_Status* status);
// Twelve F64 identifiers, from 0x1368 to 0x1429, are listed as observable ones with a route of
// their own; the range has gaps, so membership must be tested against the list and not by bounds.
void resetTimingAttributeF64(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetTimingAttributeF64Vtr(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetTimingAttributeI32(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetTimingAttributeI32Vtr(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetTimingAttributeString(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetTimingAttributeStringVtr(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetTimingAttributeU32(Task* task, tNames& names, tID id, qxerr_Status* status);
void resetTimingAttributeU64(Task* task, tNames& names, tID id, qxerr_Status* status);

// Identifier 0x1215 is the exception in this accessor: its reset also brings the task's cached
// copy back to the default, so the attribute and the copy stay in step.
void resetReadAttributeBool(Task* task, tNames& names, tID id, qxerr_Status* status,
                            const tEmptyNamePlaces& places);
// The same holds for 0x1225 here. On a status that is already negative, the name check adds no
// error of its own.
void resetReadAttributeI32(Task* task, tNames& names, tID id, qxerr_Status* status,
                           const tEmptyNamePlaces& places);
void resetReadAttributeOffset(Task* task, tNames& names, tID id, qxerr_Status* status,
                              const tEmptyNamePlaces& places);
// Interchangeable with resetReadAttributeU64: both reset a U64 attribute of the reader under the
// given identifier.
void resetReadAttributeSize(Task* task, tNames& names, tID id, qxerr_Status* status,
                            const tEmptyNamePlaces& places);
void resetReadAttributeString(Task* task, tNames& names, tID id, qxerr_Status* status,
                              const tEmptyNamePlaces& places);
// Resets the whole string vector under the identifier; there is no way to name a single element.
void resetReadAttributeStringVtr(Task* task, tNames& names, tID id, qxerr_Status* status,
                                 const tEmptyNamePlaces& places);
// Does not look for 0x1215, so that identifier has to come through resetReadAttributeBool for the
// cached copy to be reset too.
void resetReadAttributeU32(Task* task, tNames& names, tID id, qxerr_Status* status,
                           const tEmptyNamePlaces& places);
void resetReadAttributeU64(Task* task, tNames& names, tID id, qxerr_Status* status,
                           const tEmptyNamePlaces& places);

// Writes have two value types here, I32 and offset, and neither has a cached identifier, so the
// identifier goes straight to the writer's reset.
void resetWriteAttributeI32(Task* task, tNames& names, tID id, qxerr_Status* status,
                            const tEmptyNamePlaces& places);
// Shares its attribute type with the read offset but acts on the writer, so the same identifier
// means a different attribute in each scope.
void resetWriteAttributeOffset(Task* task, tNames& names, tID id, qxerr_Status* status,
                               const tEmptyNamePlaces& places);
}
