// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/attributeFunctions.json
// The helpers behind the attributeFunctions exports, whose dispatch attributeFunctionsRoutes.cpp writes from the table,
// and their identifier lists as data: each list with every helper it routes and the operation it reaches.
#pragma once
#include "qxzertaQOR.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/attributeFunctionsPlaces.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tVector.h"
#include "qxzrtfu/vocabulary.h"
#include <cstddef>
#include <cstdint>

namespace qxzertaQOR
{
void getBufferAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t& value, qxerr_Status* status, const tBufferPlaces& places);
void getChannelAttributeAbsoluteTime(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, tKQTimeAbsolute& value, qxerr_Status* status);
void getChannelAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status);
void getChannelAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double& value, qxerr_Status* status);
void getChannelAttributeF64Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::vector<double>& value, qxerr_Status* status);
void getChannelAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t& value, qxerr_Status* status);
void getChannelAttributeI32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::vector<int32_t>& value, qxerr_Status* status);
void getChannelAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status);
void getChannelAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tStringVector& value, qxerr_Status* status);
void getChannelAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status);
void getChannelAttributeU32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::vector<uint32_t>& value, qxerr_Status* status);
void getDesiredChannelAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double& value, qxerr_Status* status);
void getDesiredChannelAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t& value, qxerr_Status* status);
void getDesiredChannelAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status);
void getDeviceAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getDeviceAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getDeviceAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getDeviceAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getDeviceAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tStringVector& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getDeviceAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getReadAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getReadAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getReadAttributeOffset(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int64_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getReadAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getReadAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getReadAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tStringVector& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getReadAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getReadAttributeU64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getTaskAttributeBool(Task* task, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status);
void getTaskAttributeI32(Task* task, nQXZRTA100::tAttributeID id, int32_t& value, qxerr_Status* status);
void getTaskAttributeString(Task* task, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status);
void getTaskAttributeStringVtr(Task* task, nQXZRTA100::tAttributeID id, nQXZRTS100::tStringVector& value, qxerr_Status* status);
void getTaskAttributeU32(Task* task, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status);
void getDesiredTimingAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double& value, qxerr_Status* status);
void getDesiredTimingAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status);
void getTimingAttributeAbsoluteTime(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, tKQTimeAbsolute& value, qxerr_Status* status);
void getTimingAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status);
void getTimingAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double& value, qxerr_Status* status);
void getTimingAttributeF64Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::vector<double>& value, qxerr_Status* status);
void getTimingAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t& value, qxerr_Status* status);
void getTimingAttributeI32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::vector<int32_t>& value, qxerr_Status* status);
void getTimingAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status);
void getTimingAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tStringVector& value, qxerr_Status* status);
void getTimingAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status);
void getTimingAttributeU64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t& value, qxerr_Status* status);
void getWriteAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getWriteAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getWriteAttributeOffset(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int64_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getWriteAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getWriteAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tStringVector& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getWriteAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void getWriteAttributeU64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetBufferAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tBufferPlaces& places);
void resetChannelAttributeAbsoluteTime(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetChannelAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetChannelAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetChannelAttributeF64Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetChannelAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetChannelAttributeI32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetChannelAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetChannelAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetChannelAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetChannelAttributeU32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetDeviceAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetDeviceAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetDeviceAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetDeviceAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetDeviceAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetReadAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetReadAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetReadAttributeOffset(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetReadAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetReadAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetReadAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetReadAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetReadAttributeU64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetTaskAttributeBool(Task* task, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetTaskAttributeI32(Task* task, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetTaskAttributeString(Task* task, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetTaskAttributeStringVtr(Task* task, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetTimingAttributeAbsoluteTime(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetTimingAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetTimingAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetTimingAttributeF64Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetTimingAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetTimingAttributeI32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetTimingAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetTimingAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetTimingAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetTimingAttributeU64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status);
void resetWriteAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void resetWriteAttributeOffset(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places);
void setBufferAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t value, qxerr_Status* status, const tBufferPlaces& places);
void setChannelAttributeAbsoluteTime(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const tKQTimeAbsolute& value, qxerr_Status* status);
void setChannelAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status);
void setChannelAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double value, qxerr_Status* status);
void setChannelAttributeF64Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZEB200::tF64Vector& value, qxerr_Status* status);
void setChannelAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t value, qxerr_Status* status);
void setChannelAttributeI32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZEB200::tI32Vector& value, qxerr_Status* status);
void setChannelAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status);
void setChannelAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZRTS100::tStringVector& value, qxerr_Status* status);
void setChannelAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status);
void setChannelAttributeU32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZEB200::tU32Vector& value, qxerr_Status* status);
void setDeviceAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status, const tEmptyNamePlaces& places);
void setDeviceAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double value, qxerr_Status* status, const tEmptyNamePlaces& places);
void setDeviceAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t value, qxerr_Status* status, const tEmptyNamePlaces& places);
void setDeviceAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t value, qxerr_Status* status, const tEmptyNamePlaces& places);
void setDeviceAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status, const tEmptyNamePlaces& places);
void setReadAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status, const tEmptyNamePlaces& places);
void setReadAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t value, qxerr_Status* status, const tEmptyNamePlaces& places);
void setReadAttributeOffset(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int64_t value, qxerr_Status* status, const tEmptyNamePlaces& places);
void setReadAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t value, qxerr_Status* status, const tEmptyNamePlaces& places);
void setReadAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void setReadAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZRTS100::tStringVector& value, qxerr_Status* status, const tEmptyNamePlaces& places);
void setReadAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status, const tEmptyNamePlaces& places);
void setReadAttributeU64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t value, qxerr_Status* status, const tEmptyNamePlaces& places);
void setTaskAttributeBool(Task* task, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status);
void setTaskAttributeI32(Task* task, nQXZRTA100::tAttributeID id, int32_t value, qxerr_Status* status);
void setTaskAttributeString(Task* task, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status);
void setTaskAttributeStringVtr(Task* task, nQXZRTA100::tAttributeID id, const nQXZRTS100::tStringVector& value, qxerr_Status* status);
void setTimingAttributeAbsoluteTime(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const tKQTimeAbsolute& value, qxerr_Status* status);
void setTimingAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status);
void setTimingAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double value, qxerr_Status* status);
void setTimingAttributeF64Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZEB200::tF64Vector& value, qxerr_Status* status);
void setTimingAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t value, qxerr_Status* status);
void setTimingAttributeI32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZEB200::tI32Vector& value, qxerr_Status* status);
void setTimingAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status);
void setTimingAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZRTS100::tStringVector& value, qxerr_Status* status);
void setTimingAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status);
void setTimingAttributeU64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t value, qxerr_Status* status);
void setWriteAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t value, qxerr_Status* status, const tEmptyNamePlaces& places);
void setWriteAttributeOffset(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int64_t value, qxerr_Status* status, const tEmptyNamePlaces& places);

namespace routes
{
constexpr uint32_t kBufferSizeGetsIDs[] = {0x186C, 0x186D, 0x230A, 0x230B};
constexpr uint32_t kBufferSizesIDs[] = {0x186C, 0x186D, 0x230B};
constexpr uint32_t kNamesCountIDs[] = {0x2304};
constexpr uint32_t kObservableChannelI32GetsIDs[] = {0x1035, 0x1760, 0x3093};
constexpr uint32_t kObservableChannelI32sIDs[] = {0x1760, 0x3093};
constexpr uint32_t kObservableChannelNameIDs[] = {0x1034};
constexpr uint32_t kScaleNamesIDs[] = {0x1188, 0x17E0, 0x189E, 0x303C};
constexpr uint32_t kChannelTextGetsIDs[] = {0x18F5, 0x21E0};
constexpr uint32_t kPhysicalChannelSetIDs[] = {0x18F5};
constexpr uint32_t kMultiDeviceF64IDs[] = {0x305F};
constexpr uint32_t kMultiDeviceI32sIDs[] = {0x21A7, 0x305E, 0x3060};
constexpr uint32_t kTaskFlagGetsIDs[] = {0x1274};
constexpr uint32_t kTaskTextGetsIDs[] = {0x1276};
constexpr uint32_t kTaskStringsGetsIDs[] = {0x1273, 0x230E};
constexpr uint32_t kTaskU32GetsIDs[] = {0x2181, 0x29BA};
constexpr uint32_t kObservableTimingF64sIDs[] = {0x1368, 0x1369, 0x1375, 0x1376, 0x1395, 0x1396, 0x1402, 0x1403, 0x1421, 0x1422, 0x1428, 0x1429};
constexpr uint32_t kObservableTimingI32sIDs[] = {0x1366, 0x1393, 0x1419, 0x22B7};
constexpr uint32_t kObservableTimingChannelNamesIDs[] = {0x1370, 0x1373, 0x1398, 0x1400, 0x1424, 0x1426, 0x3121, 0x3126};
constexpr uint32_t kObservableTimingStringsIDs[] = {0x22B8, 0x301D};
constexpr uint32_t kCachedReadFlagGetIDs[] = {0x1215};
constexpr uint32_t kCachedReadFlagResetIDs[] = {0x1215};
constexpr uint32_t kCachedReadFlagSetIDs[] = {0x1215};
constexpr uint32_t kReadFlagGetsIDs[] = {0x2174, 0x29E6, 0x2A09, 0x2A96, 0x2A98, 0x2F70, 0x3081, 0x3100, 0x3118, 0x313D, 0x318F, 0x3192};
constexpr uint32_t kCachedWaveformModeGetIDs[] = {0x1225};
constexpr uint32_t kCachedWaveformModeResetIDs[] = {0x1225};
constexpr uint32_t kCachedWaveformModeSetIDs[] = {0x1225};
constexpr uint32_t kReaderChannelNamesIDs[] = {0x1823};
constexpr uint32_t kReadStringsGetsIDs[] = {0x2175, 0x29E7, 0x2A0A, 0x2A97, 0x2A99, 0x2F71, 0x3082, 0x3089, 0x3101, 0x3119, 0x313E, 0x3190, 0x3193};
constexpr uint32_t kReaderSampleSizeIDs[] = {0x217A};
constexpr uint32_t kReaderCountsIDs[] = {0x217B};
constexpr uint32_t kReaderWidestSampleIDs[] = {0x217C};
constexpr uint32_t kReadU32GetsIDs[] = {0x3088};
constexpr uint32_t kWriteFlagGetsIDs[] = {0x29E8, 0x29EA, 0x29EC, 0x2A84, 0x3084, 0x30BB, 0x313F};
constexpr uint32_t kWriteStringsGetsIDs[] = {0x29E9, 0x29EB, 0x29ED, 0x3083, 0x3085, 0x30BC, 0x3140};
constexpr uint32_t kWriterSampleSizeIDs[] = {0x217D};
constexpr uint32_t kWriterCountsIDs[] = {0x217E};
constexpr uint32_t kWriterWidestSampleIDs[] = {0x217F};

// A list as one of its helpers sees it.
struct tRoutedList
{
    const char* helper;
    const char* operation;
    const uint32_t* identifiers;
    std::size_t count;
};
constexpr tRoutedList kRoutedLists[] = {
    {"getBufferAttributeSize", "nQXVUNA100::get{id}", kBufferSizeGetsIDs, 4},
    {"resetBufferAttributeSize", "nQXVUNA100::reset{id}", kBufferSizesIDs, 3},
    {"setBufferAttributeSize", "nQXVUNA100::set{id}", kBufferSizesIDs, 3},
    {"getChannelAttributeBool", "nQXVUNA100::get{id}", kNamesCountIDs, 1},
    {"getChannelAttributeI32", "nQXVUNA100::getChannelObservableAttributeValue<tI32Attribute>", kObservableChannelI32GetsIDs, 3},
    {"resetChannelAttributeI32", "nQXVUNA100::resetChannelObservableAttributeValue<tI32Attribute>", kObservableChannelI32sIDs, 2},
    {"setChannelAttributeI32", "nQXVUNA100::setChannelObservableAttributeValue<tI32Attribute>", kObservableChannelI32sIDs, 2},
    {"getChannelAttributeString", "nQXVUNA100::getChannelObservableAttributeValue<tChannelNameAttribute>", kObservableChannelNameIDs, 1},
    {"getChannelAttributeString", "nQXVUNA100::getChannelAttributeValue<tScaleNameAttribute>", kScaleNamesIDs, 4},
    {"resetChannelAttributeString", "nQXVUNA100::resetChannelAttributeValue<tScaleNameAttribute>", kScaleNamesIDs, 4},
    {"setChannelAttributeString", "nQXVUNA100::setChannelAttributeValue<tScaleNameAttribute>", kScaleNamesIDs, 4},
    {"getChannelAttributeString", "nQXVUNA100::get{id}", kChannelTextGetsIDs, 2},
    {"setChannelAttributeString", "nQXVUNA100::set{id}", kPhysicalChannelSetIDs, 1},
    {"getDeviceAttributeF64", "nQXVUNA100::getDeviceMultiAttributeValue<tF64Attribute>", kMultiDeviceF64IDs, 1},
    {"resetDeviceAttributeF64", "nQXVUNA100::resetDeviceMultiAttributeValue<tF64Attribute>", kMultiDeviceF64IDs, 1},
    {"setDeviceAttributeF64", "nQXVUNA100::setDeviceMultiAttributeValue<tF64Attribute>", kMultiDeviceF64IDs, 1},
    {"getDeviceAttributeI32", "nQXVUNA100::getDeviceMultiAttributeValue<tI32Attribute>", kMultiDeviceI32sIDs, 3},
    {"resetDeviceAttributeI32", "nQXVUNA100::resetDeviceMultiAttributeValue<tI32Attribute>", kMultiDeviceI32sIDs, 3},
    {"setDeviceAttributeI32", "nQXVUNA100::setDeviceMultiAttributeValue<tI32Attribute>", kMultiDeviceI32sIDs, 3},
    {"getTaskAttributeBool", "nQXVUNA100::get{id}", kTaskFlagGetsIDs, 1},
    {"getTaskAttributeString", "nQXVUNA100::get{id}", kTaskTextGetsIDs, 1},
    {"getTaskAttributeStringVtr", "nQXVUNA100::get{id}", kTaskStringsGetsIDs, 2},
    {"getTaskAttributeU32", "nQXVUNA100::get{id}", kTaskU32GetsIDs, 2},
    {"getTimingAttributeF64", "nQXVUNA100::getTimingObservableAttributeValue<tF64Attribute>", kObservableTimingF64sIDs, 12},
    {"resetTimingAttributeF64", "nQXVUNA100::resetTimingObservableAttributeValue<tF64Attribute>", kObservableTimingF64sIDs, 12},
    {"setTimingAttributeF64", "nQXVUNA100::setTimingObservableAttributeValue<tF64Attribute>", kObservableTimingF64sIDs, 12},
    {"getTimingAttributeI32", "nQXVUNA100::getTimingObservableAttributeValue<tI32Attribute>", kObservableTimingI32sIDs, 4},
    {"resetTimingAttributeI32", "nQXVUNA100::resetTimingObservableAttributeValue<tI32Attribute>", kObservableTimingI32sIDs, 4},
    {"setTimingAttributeI32", "nQXVUNA100::setTimingObservableAttributeValue<tI32Attribute>", kObservableTimingI32sIDs, 4},
    {"getTimingAttributeString", "nQXVUNA100::getTimingObservableAttributeValue<tChannelNameAttribute>", kObservableTimingChannelNamesIDs, 8},
    {"resetTimingAttributeString", "nQXVUNA100::resetTimingObservableAttributeValue<tChannelNameAttribute>", kObservableTimingChannelNamesIDs, 8},
    {"setTimingAttributeString", "nQXVUNA100::setTimingObservableAttributeValue<tChannelNameAttribute>", kObservableTimingChannelNamesIDs, 8},
    {"getTimingAttributeString", "nQXVUNA100::getTimingObservableAttributeValue<tStringAttribute>", kObservableTimingStringsIDs, 2},
    {"resetTimingAttributeString", "nQXVUNA100::resetTimingObservableAttributeValue<tStringAttribute>", kObservableTimingStringsIDs, 2},
    {"setTimingAttributeString", "nQXVUNA100::setTimingObservableAttributeValue<tStringAttribute>", kObservableTimingStringsIDs, 2},
    {"getReadAttributeBool", "getCachedReadFlag", kCachedReadFlagGetIDs, 1},
    {"resetReadAttributeBool", "nQXVUNA100::resetCachedReadAttributeU32", kCachedReadFlagResetIDs, 1},
    {"setReadAttributeBool", "nQXVUNA100::setCachedReadAttributeU32", kCachedReadFlagSetIDs, 1},
    {"getReadAttributeBool", "nQXVUNA100::get{id}", kReadFlagGetsIDs, 12},
    {"getReadAttributeI32", "getCachedWaveformMode", kCachedWaveformModeGetIDs, 1},
    {"resetReadAttributeI32", "nQXVUNA100::resetCachedReadAttributeI32", kCachedWaveformModeResetIDs, 1},
    {"setReadAttributeI32", "nQXVUNA100::setReadAttribute4645", kCachedWaveformModeSetIDs, 1},
    {"getReadAttributeStringVtr", "getReaderChannelNames", kReaderChannelNamesIDs, 1},
    {"getReadAttributeStringVtr", "nQXVUNA100::get{id}", kReadStringsGetsIDs, 13},
    {"getReadAttributeU32", "getSampleSize<tReaderQueries>", kReaderSampleSizeIDs, 1},
    {"getReadAttributeU32", "getCounts<tReaderQueries>", kReaderCountsIDs, 1},
    {"getReadAttributeU32", "getWidestSample<tReaderQueries>", kReaderWidestSampleIDs, 1},
    {"getReadAttributeU32", "nQXVUNA100::get{id}", kReadU32GetsIDs, 1},
    {"getWriteAttributeBool", "nQXVUNA100::get{id}", kWriteFlagGetsIDs, 7},
    {"getWriteAttributeStringVtr", "nQXVUNA100::get{id}", kWriteStringsGetsIDs, 7},
    {"getWriteAttributeU32", "getSampleSize<tWriterQueries>", kWriterSampleSizeIDs, 1},
    {"getWriteAttributeU32", "getCounts<tWriterQueries>", kWriterCountsIDs, 1},
    {"getWriteAttributeU32", "getWidestSample<tWriterQueries>", kWriterWidestSampleIDs, 1},
};
}
}
