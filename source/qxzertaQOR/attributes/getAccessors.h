// The attribute gets behind the generated exports of attributeFunctions: each routes its
// identifier to one operation (the listed identifiers to their own, every other to the
// accessor's default) and fills the result holder the export hands over to the host.
#pragma once
#include "qxzertaQOR.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/attributeFunctionsPlaces.h"
#include "qxzrtfu/attributes/tAttributeBase.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tVector.h"
#include "qxzrtfu/vocabulary.h"

#include <cstdint>

namespace qxzertaQOR
{
using tNames = nQXZRTS100::tStringList;
using tID = nQXZRTA100::tAttributeID;
using nQXZRTS100::tString;
using nQXZRTS100::tStringVector;
using tF64s = nQXZRTS100::vector<double>;
using tI32s = nQXZRTS100::vector<int32_t>;
using tU32s = nQXZRTS100::vector<uint32_t>;

// Takes tBufferPlaces where the device, read and write gets take tEmptyNamePlaces, so the two
// kinds of places cannot be swapped by mistake.
void getBufferAttributeSize(Task* task, tNames& names, tID id, uint64_t& value,
                            qxerr_Status* status, const tBufferPlaces& places);

// The channel gets have no places parameter because they apply no empty-name rule: the names
// select the channels and are passed to the framework. The result is written through the value
// reference, so the caller owns the holder and must keep it alive for the call.
void getChannelAttributeAbsoluteTime(Task* task, tNames& names, tID id, tKQTimeAbsolute& value,
                                     qxerr_Status* status);
// Flags are returned as uint32_t throughout this header, not as bool.
void getChannelAttributeBool(Task* task, tNames& names, tID id, uint32_t& value,
                             qxerr_Status* status);
void getChannelAttributeF64(Task* task, tNames& names, tID id, double& value,
                            qxerr_Status* status);
// Vector results fill a framework vector owned by the caller, so no length has to be passed in.
void getChannelAttributeF64Vtr(Task* task, tNames& names, tID id, tF64s& value,
                               qxerr_Status* status);
// The identifier decides between the observable and the plain read; the caller sees no difference
// in the signature.
void getChannelAttributeI32(Task* task, tNames& names, tID id, int32_t& value,
                            qxerr_Status* status);
void getChannelAttributeI32Vtr(Task* task, tNames& names, tID id, tI32s& value,
                               qxerr_Status* status);
// The get with the most routes in the channel scope: channel name, scale names, two accessors that
// take the names, and the plain string read as the default.
void getChannelAttributeString(Task* task, tNames& names, tID id, tString& value,
                               qxerr_Status* status);
void getChannelAttributeStringVtr(Task* task, tNames& names, tID id, tStringVector& value,
                                  qxerr_Status* status);
// Shares its default operation with the Bool get, but has no special identifiers.
void getChannelAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                            qxerr_Status* status);
void getChannelAttributeU32Vtr(Task* task, tNames& names, tID id, tU32s& value,
                               qxerr_Status* status);
// The desired gets are separate functions and not a flag on the ordinary ones, so the choice is
// made by the export that calls them. In the channel scope they exist for F64, I32 and U32.
void getDesiredChannelAttributeF64(Task* task, tNames& names, tID id, double& value,
                                   qxerr_Status* status);
void getDesiredChannelAttributeI32(Task* task, tNames& names, tID id, int32_t& value,
                                   qxerr_Status* status);
void getDesiredChannelAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                                   qxerr_Status* status);

// The places parameter of the device gets supplies what the empty-name check is given beside the
// names and the status.
void getDeviceAttributeBool(Task* task, tNames& names, tID id, uint32_t& value,
                            qxerr_Status* status, const tEmptyNamePlaces& places);
// For the multi-device identifier the names choose the devices and places goes unused; for any
// other identifier the names must be empty.
void getDeviceAttributeF64(Task* task, tNames& names, tID id, double& value,
                           qxerr_Status* status, const tEmptyNamePlaces& places);
// Follows the same two-way rule as the F64 get, with a list of multi-device identifiers in place
// of a single one.
void getDeviceAttributeI32(Task* task, tNames& names, tID id, int32_t& value,
                           qxerr_Status* status, const tEmptyNamePlaces& places);
// Sizes are carried as uint64_t whatever the width of a pointer on the platform.
void getDeviceAttributeSize(Task* task, tNames& names, tID id, uint64_t& value,
                            qxerr_Status* status, const tEmptyNamePlaces& places);
// Has no multi-device case, so the name list must be empty for any identifier.
void getDeviceAttributeStringVtr(Task* task, tNames& names, tID id, tStringVector& value,
                                 qxerr_Status* status, const tEmptyNamePlaces& places);
void getDeviceAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                           qxerr_Status* status, const tEmptyNamePlaces& places);

// The task gets have no name list at all, and so need neither the names nor the places of the
// empty-name rule.
void getTaskAttributeBool(Task* task, tID id, uint32_t& value, qxerr_Status* status);
void getTaskAttributeI32(Task* task, tID id, int32_t& value, qxerr_Status* status);
void getTaskAttributeString(Task* task, tID id, tString& value, qxerr_Status* status);
void getTaskAttributeStringVtr(Task* task, tID id, tStringVector& value, qxerr_Status* status);
void getTaskAttributeU32(Task* task, tID id, uint32_t& value, qxerr_Status* status);

// The timing gets take the same parameters as the channel gets: a name list, but no places to go
// with an empty-name check.
void getTimingAttributeAbsoluteTime(Task* task, tNames& names, tID id, tKQTimeAbsolute& value,
                                    qxerr_Status* status);
void getTimingAttributeBool(Task* task, tNames& names, tID id, uint32_t& value,
                            qxerr_Status* status);
void getTimingAttributeF64(Task* task, tNames& names, tID id, double& value,
                           qxerr_Status* status);
void getTimingAttributeF64Vtr(Task* task, tNames& names, tID id, tF64s& value,
                              qxerr_Status* status);
void getTimingAttributeI32(Task* task, tNames& names, tID id, int32_t& value,
                           qxerr_Status* status);
void getTimingAttributeI32Vtr(Task* task, tNames& names, tID id, tI32s& value,
                              qxerr_Status* status);
void getTimingAttributeString(Task* task, tNames& names, tID id, tString& value,
                              qxerr_Status* status);
void getTimingAttributeStringVtr(Task* task, tNames& names, tID id, tStringVector& value,
                                 qxerr_Status* status);
void getTimingAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                           qxerr_Status* status);
// The channel scope has no U64 get, so a 64-bit unsigned value can be asked for by name list only
// here.
void getTimingAttributeU64(Task* task, tNames& names, tID id, uint64_t& value,
                           qxerr_Status* status);
// Declared for F64 and U32 alone; unlike the channel scope, timing has no desired I32 get.
void getDesiredTimingAttributeF64(Task* task, tNames& names, tID id, double& value,
                                  qxerr_Status* status);
void getDesiredTimingAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                                  qxerr_Status* status);

// The read gets take a name list only to insist that it is empty. Some identifiers are answered
// from cached copies or by named accessors, and the rest from the attribute the reader owns.
void getReadAttributeBool(Task* task, tNames& names, tID id, uint32_t& value,
                          qxerr_Status* status, const tEmptyNamePlaces& places);
// One identifier is served from a copy held by the framework task; the others are read from the
// reader's attribute.
void getReadAttributeI32(Task* task, tNames& names, tID id, int32_t& value,
                         qxerr_Status* status, const tEmptyNamePlaces& places);
// Signed, unlike the sizes, so an offset below zero can be returned as it is.
void getReadAttributeOffset(Task* task, tNames& names, tID id, int64_t& value,
                            qxerr_Status* status, const tEmptyNamePlaces& places);
// Runs the same operation as the U64 read get; the two differ in name but not in result type or
// route.
void getReadAttributeSize(Task* task, tNames& names, tID id, uint64_t& value,
                          qxerr_Status* status, const tEmptyNamePlaces& places);
// The read scope has a String get and the write scope has none.
void getReadAttributeString(Task* task, tNames& names, tID id, tString& value,
                            qxerr_Status* status, const tEmptyNamePlaces& places);
// The default applies only after the reader's channel names and the table of named accessors have
// been ruled out.
void getReadAttributeStringVtr(Task* task, tNames& names, tID id, tStringVector& value,
                               qxerr_Status* status, const tEmptyNamePlaces& places);
// Four identifiers have operations of their own here: two queries of the reader, a sum over its
// counts and one named accessor.
void getReadAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                         qxerr_Status* status, const tEmptyNamePlaces& places);
void getReadAttributeU64(Task* task, tNames& names, tID id, uint64_t& value,
                         qxerr_Status* status, const tEmptyNamePlaces& places);

// Differs from the read Bool get in having no cached copy: an identifier is either in the accessor
// table or read from the writer.
void getWriteAttributeBool(Task* task, tNames& names, tID id, uint32_t& value,
                           qxerr_Status* status, const tEmptyNamePlaces& places);
void getWriteAttributeI32(Task* task, tNames& names, tID id, int32_t& value,
                          qxerr_Status* status, const tEmptyNamePlaces& places);
// Signed for the same reason as the read offset, and free of special identifiers.
void getWriteAttributeOffset(Task* task, tNames& names, tID id, int64_t& value,
                             qxerr_Status* status, const tEmptyNamePlaces& places);
void getWriteAttributeSize(Task* task, tNames& names, tID id, uint64_t& value,
                           qxerr_Status* status, const tEmptyNamePlaces& places);
// Chooses between a table of named accessors and the writer's own attribute. The writer has no
// counterpart to the reader's channel-name query here.
void getWriteAttributeStringVtr(Task* task, tNames& names, tID id, tStringVector& value,
                                qxerr_Status* status, const tEmptyNamePlaces& places);
// Mirrors the read U32 get for the sample size, the sum of counts and the widest sample, but has
// no identifier served by a single named accessor.
void getWriteAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                          qxerr_Status* status, const tEmptyNamePlaces& places);
void getWriteAttributeU64(Task* task, tNames& names, tID id, uint64_t& value,
                          qxerr_Status* status, const tEmptyNamePlaces& places);
}
