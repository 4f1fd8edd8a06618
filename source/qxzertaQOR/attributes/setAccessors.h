// The attribute sets behind the generated exports of attributeFunctions: each sends its
// identifier and the host's value, in the framework's form, to one set routine (the listed
// identifiers to their own, every other to the accessor's default). The identifiers routed
// alike by the resets are listed in routedIdentifiers.h; where the sets differ is said beside
// their dispatch.
#pragma once
#include "qxzertaQOR.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/attributeFunctionsPlaces.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/tStringContainers.h"

#include <cstdint>

namespace qxzertaQOR
{
using tNames = nQXZRTS100::tStringList;
using tID = nQXZRTA100::tAttributeID;

// The value is unsigned 64-bit: a signed -1 passed by a caller converts silently to
// 18446744073709551615, so negative input has to be caught before the call.
void setBufferAttributeSize(Task* task, tNames& names, tID id, uint64_t value, qxerr_Status* status,
                            const tBufferPlaces& places);

// The time is passed by const reference, so the caller's object must stay valid and unchanged
// during the call.
void setChannelAttributeAbsoluteTime(Task* task, tNames& names, tID id,
                                     const tKQTimeAbsolute& value, qxerr_Status* status);
// Booleans use the framework's 32-bit form, so the signature matches the U32 set; the function
// chosen, not the argument type, tells the two apart.
void setChannelAttributeBool(Task* task, tNames& names, tID id, uint32_t value,
                             qxerr_Status* status);
void setChannelAttributeF64(Task* task, tNames& names, tID id, double value, qxerr_Status* status);
// Vectors arrive already built as framework containers, so no separate element count is passed,
// and an empty vector is a valid argument of this type.
void setChannelAttributeF64Vtr(Task* task, tNames& names, tID id,
                               const nQXZEB200::tF64Vector& value, qxerr_Status* status);
void setChannelAttributeI32(Task* task, tNames& names, tID id, int32_t value, qxerr_Status* status);
void setChannelAttributeI32Vtr(Task* task, tNames& names, tID id,
                               const nQXZEB200::tI32Vector& value, qxerr_Status* status);
// The string is a non-const reference, unlike the vectors: a temporary or a literal will not bind,
// so the caller needs a string object of its own.
void setChannelAttributeString(Task* task, tNames& names, tID id, nQXZRTS100::tString& value,
                               qxerr_Status* status);
void setChannelAttributeStringVtr(Task* task, tNames& names, tID id,
                                  const nQXZRTS100::tStringVector& value, qxerr_Status* status);
// A negative int converts without an error: -1 arrives as 4294967295.
void setChannelAttributeU32(Task* task, tNames& names, tID id, uint32_t value,
                            qxerr_Status* status);
void setChannelAttributeU32Vtr(Task* task, tNames& names, tID id,
                               const nQXZEB200::tU32Vector& value, qxerr_Status* status);

// The device sets require an empty name list and report a non-empty one at the given places, while
// the channel sets above have no such argument.
void setDeviceAttributeBool(Task* task, tNames& names, tID id, uint32_t value, qxerr_Status* status,
                            const tEmptyNamePlaces& places);
// One F64 identifier of the device scope, 0x305F, is listed in routedIdentifiers.h as having a
// routine of its own.
void setDeviceAttributeF64(Task* task, tNames& names, tID id, double value, qxerr_Status* status,
                           const tEmptyNamePlaces& places);
void setDeviceAttributeI32(Task* task, tNames& names, tID id, int32_t value, qxerr_Status* status,
                           const tEmptyNamePlaces& places);
void setDeviceAttributeSize(Task* task, tNames& names, tID id, uint64_t value, qxerr_Status* status,
                            const tEmptyNamePlaces& places);
void setDeviceAttributeU32(Task* task, tNames& names, tID id, uint32_t value, qxerr_Status* status,
                           const tEmptyNamePlaces& places);

// The task sets address the task itself, so they take neither names nor places. Unlike the task
// resets they cannot treat the types alike, since each has to carry a value of its own type.
void setTaskAttributeBool(Task* task, tID id, uint32_t value, qxerr_Status* status);
void setTaskAttributeI32(Task* task, tID id, int32_t value, qxerr_Status* status);
void setTaskAttributeString(Task* task, tID id, nQXZRTS100::tString& value, qxerr_Status* status);
void setTaskAttributeStringVtr(Task* task, tID id, const nQXZRTS100::tStringVector& value,
                               qxerr_Status* status);

// Timing sets follow the channel pattern: names are accepted, and no place for a non-empty list is
// needed.
void setTimingAttributeAbsoluteTime(Task* task, tNames& names, tID id, const tKQTimeAbsolute& value,
                                    qxerr_Status* status);
void setTimingAttributeBool(Task* task, tNames& names, tID id, uint32_t value,
                            qxerr_Status* status);
void setTimingAttributeF64(Task* task, tNames& names, tID id, double value, qxerr_Status* status);
void setTimingAttributeF64Vtr(Task* task, tNames& names, tID id, const nQXZEB200::tF64Vector& value,
                              qxerr_Status* status);
// Four I32 identifiers, 0x1366, 0x1393, 0x1419 and 0x22B7, are listed as observable timing ones;
// an identifier added to that list affects gets, resets and sets together.
void setTimingAttributeI32(Task* task, tNames& names, tID id, int32_t value, qxerr_Status* status);
void setTimingAttributeI32Vtr(Task* task, tNames& names, tID id, const nQXZEB200::tI32Vector& value,
                              qxerr_Status* status);
// As with channels, the string must be a modifiable object of the caller.
void setTimingAttributeString(Task* task, tNames& names, tID id, nQXZRTS100::tString& value,
                              qxerr_Status* status);
void setTimingAttributeStringVtr(Task* task, tNames& names, tID id,
                                 const nQXZRTS100::tStringVector& value, qxerr_Status* status);
void setTimingAttributeU32(Task* task, tNames& names, tID id, uint32_t value, qxerr_Status* status);
void setTimingAttributeU64(Task* task, tNames& names, tID id, uint64_t value, qxerr_Status* status);

// For 0x1215 the value goes to a cached set that takes no identifier; other identifiers are set on
// the reader as U32 attributes.
void setReadAttributeBool(Task* task, tNames& names, tID id, uint32_t value, qxerr_Status* status,
                          const tEmptyNamePlaces& places);
// The one read set whose special identifier, 0x1225, restricts the value: other I32 identifiers go
// to the reader's plain set.
void setReadAttributeI32(Task* task, tNames& names, tID id, int32_t value, qxerr_Status* status,
                         const tEmptyNamePlaces& places);
// Takes a signed 64-bit value, whereas the size and U64 sets below take unsigned ones, so a
// negative offset keeps its sign.
void setReadAttributeOffset(Task* task, tNames& names, tID id, int64_t value, qxerr_Status* status,
                            const tEmptyNamePlaces& places);
void setReadAttributeSize(Task* task, tNames& names, tID id, uint64_t value, qxerr_Status* status,
                          const tEmptyNamePlaces& places);
void setReadAttributeString(Task* task, tNames& names, tID id, nQXZRTS100::tString& value,
                            qxerr_Status* status, const tEmptyNamePlaces& places);
// The vector is handed down by const reference through the name check to the reader's set, with no
// copy made on the way.
void setReadAttributeStringVtr(Task* task, tNames& names, tID id,
                               const nQXZRTS100::tStringVector& value, qxerr_Status* status,
                               const tEmptyNamePlaces& places);
// Differs from setReadAttributeBool just in lacking the test for 0x1215, which is therefore set
// here without the cached routine.
void setReadAttributeU32(Task* task, tNames& names, tID id, uint32_t value, qxerr_Status* status,
                         const tEmptyNamePlaces& places);
void setReadAttributeU64(Task* task, tNames& names, tID id, uint64_t value, qxerr_Status* status,
                         const tEmptyNamePlaces& places);

// A name in the list is reported through the status, not by a return value, so the caller must
// look at the status to learn whether the value was set.
void setWriteAttributeI32(Task* task, tNames& names, tID id, int32_t value, qxerr_Status* status,
                          const tEmptyNamePlaces& places);
// Uses the same signed offset type as the read scope but sets the attribute owned by the writer.
void setWriteAttributeOffset(Task* task, tNames& names, tID id, int64_t value, qxerr_Status* status,
                             const tEmptyNamePlaces& places);
}
