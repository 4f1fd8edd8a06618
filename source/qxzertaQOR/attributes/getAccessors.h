// The attribute gets' routes with logic of their own, which the generated dispatch
// (attributeFunctionsRoutes.cpp) sends their identifiers to: the cached read copies, the
// reader's channel names, the reader's and writer's queries and sums (sideQueries.h), and the
// task attributes read through a value object. Each takes the arguments of the get it serves.
#pragma once
#include "qxzertaQOR/attributeFunctionsRoutes.h"
#include "qxzertaQOR/attributes/sideQueries.h"

#include <cstdint>

namespace qxzertaQOR
{
using tNames = nQXZRTS100::tStringList;
using tID = nQXZRTA100::tAttributeID;

void getCachedReadFlag(Task* task, tNames& names, tID id, uint32_t& value, qxerr_Status* status,
                       const tEmptyNamePlaces& places);
void getCachedWaveformMode(Task* task, tNames& names, tID id, int32_t& value,
                           qxerr_Status* status, const tEmptyNamePlaces& places);
void getReaderChannelNames(Task* task, tNames& names, tID id, nQXZRTS100::tStringVector& value,
                           qxerr_Status* status, const tEmptyNamePlaces& places);
// Through a value object of the value's type made for this call: its value is copied out only
// when the operation succeeded, and a string or vector that cannot be copied whole is -50352
// with the holder left empty.
void getTaskAttributeValue(Task* task, tID id, uint32_t& value, qxerr_Status* status);
void getTaskAttributeValue(Task* task, tID id, int32_t& value, qxerr_Status* status);
void getTaskAttributeValue(Task* task, tID id, nQXZRTS100::tString& value, qxerr_Status* status);
void getTaskAttributeValue(Task* task, tID id, nQXZRTS100::tStringVector& value,
                           qxerr_Status* status);

// An identifier the buffer scope does not serve: -200197, the names not looked at.
void refuseBufferAttribute(qxerr_Status* status, const tBufferPlaces& places);
}
