// generated - do not edit: written by tools/codegen/generate.py from codegen/tables
// Every C export with the role of each parameter and a call through the host's header, for the export sweep.
#pragma once
#include "exportSweep.h"

namespace qxsweep
{
inline std::vector<tExport> sweepExports()
{
    return {
        {"qxzertaQOR_getBufferAttributeSize", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getBufferAttributeSize(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getChannelAttributeAbsoluteTime", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getChannelAttributeAbsoluteTime(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<qxzertaQOR_AbsoluteTime*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getChannelAttributeBool", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getChannelAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getChannelAttributeF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getChannelAttributeF64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getChannelAttributeF64Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"values", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getChannelAttributeF64Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<ItemAdderF64*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getChannelAttributeI32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getChannelAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getChannelAttributeI32Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"values", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getChannelAttributeI32Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<ItemAdderI32*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getChannelAttributeString", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getChannelAttributeString(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<StringObject*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getChannelAttributeStringVtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"values", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getChannelAttributeStringVtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<ItemAdderString*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getChannelAttributeU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getChannelAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getChannelAttributeU32Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"values", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getChannelAttributeU32Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<ItemAdderU32*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getDeviceAttributeBool", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getDeviceAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getDeviceAttributeF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getDeviceAttributeF64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getDeviceAttributeI32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getDeviceAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getDeviceAttributeSize", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getDeviceAttributeSize(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getDeviceAttributeStringVtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"values", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getDeviceAttributeStringVtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<ItemAdderString*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getDeviceAttributeU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getDeviceAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getTaskAttributeBool", true, {{"task", qxsweep::tRole::taskHandle, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getTaskAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), status));
         }},
        {"qxzertaQOR_getTaskAttributeI32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getTaskAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), status));
         }},
        {"qxzertaQOR_getTaskAttributeString", false, {{"task", qxsweep::tRole::taskHandle, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getTaskAttributeString(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), static_cast<StringObject*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_getTaskAttributeStringVtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"attribute", qxsweep::tRole::value, false}, {"values", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getTaskAttributeStringVtr(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), static_cast<ItemAdderString*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_getTaskAttributeU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getTaskAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), status));
         }},
        {"qxzertaQOR_getTimingAttributeAbsoluteTime", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getTimingAttributeAbsoluteTime(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<qxzertaQOR_AbsoluteTime*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getTimingAttributeBool", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getTimingAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getTimingAttributeF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getTimingAttributeF64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getTimingAttributeF64Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"values", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getTimingAttributeF64Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<ItemAdderF64*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getTimingAttributeI32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getTimingAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getTimingAttributeI32Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"values", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getTimingAttributeI32Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<ItemAdderI32*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getTimingAttributeString", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getTimingAttributeString(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<StringObject*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getTimingAttributeStringVtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"values", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getTimingAttributeStringVtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<ItemAdderString*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getTimingAttributeU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getTimingAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getTimingAttributeU64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getTimingAttributeU64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getReadAttributeBool", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getReadAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getReadAttributeI32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getReadAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getReadAttributeOffset", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getReadAttributeOffset(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getReadAttributeSize", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getReadAttributeSize(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getReadAttributeString", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getReadAttributeString(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<StringObject*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getReadAttributeStringVtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"values", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getReadAttributeStringVtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<ItemAdderString*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getReadAttributeU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getReadAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getReadAttributeU64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getReadAttributeU64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getWriteAttributeBool", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getWriteAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getWriteAttributeI32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getWriteAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getWriteAttributeOffset", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getWriteAttributeOffset(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getWriteAttributeSize", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getWriteAttributeSize(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getWriteAttributeStringVtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"values", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_getWriteAttributeStringVtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<ItemAdderString*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_getWriteAttributeU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getWriteAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getWriteAttributeU64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getWriteAttributeU64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getDesiredChannelAttributeF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getDesiredChannelAttributeF64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getDesiredChannelAttributeI32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getDesiredChannelAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getDesiredChannelAttributeU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getDesiredChannelAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getDesiredTimingAttributeF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getDesiredTimingAttributeF64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_getDesiredTimingAttributeU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_getDesiredTimingAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status));
         }},
        {"qxzertaQOR_resetBufferAttributeSize", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetBufferAttributeSize(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetChannelAttributeAbsoluteTime", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetChannelAttributeAbsoluteTime(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetChannelAttributeBool", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetChannelAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetChannelAttributeF64", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetChannelAttributeF64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetChannelAttributeF64Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetChannelAttributeF64Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetChannelAttributeI32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetChannelAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetChannelAttributeI32Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetChannelAttributeI32Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetChannelAttributeString", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetChannelAttributeString(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetChannelAttributeStringVtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetChannelAttributeStringVtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetChannelAttributeU32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetChannelAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetChannelAttributeU32Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetChannelAttributeU32Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetDeviceAttributeBool", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetDeviceAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetDeviceAttributeF64", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetDeviceAttributeF64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetDeviceAttributeI32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetDeviceAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetDeviceAttributeSize", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetDeviceAttributeSize(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetDeviceAttributeU32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetDeviceAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetTaskAttributeBool", false, {{"task", qxsweep::tRole::taskHandle, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetTaskAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), status); return 0;
         }},
        {"qxzertaQOR_resetTaskAttributeI32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetTaskAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), status); return 0;
         }},
        {"qxzertaQOR_resetTaskAttributeString", false, {{"task", qxsweep::tRole::taskHandle, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetTaskAttributeString(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), status); return 0;
         }},
        {"qxzertaQOR_resetTaskAttributeStringVtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetTaskAttributeStringVtr(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), status); return 0;
         }},
        {"qxzertaQOR_resetTimingAttributeAbsoluteTime", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetTimingAttributeAbsoluteTime(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetTimingAttributeBool", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetTimingAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetTimingAttributeF64", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetTimingAttributeF64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetTimingAttributeF64Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetTimingAttributeF64Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetTimingAttributeI32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetTimingAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetTimingAttributeI32Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetTimingAttributeI32Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetTimingAttributeString", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetTimingAttributeString(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetTimingAttributeStringVtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetTimingAttributeStringVtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetTimingAttributeU32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetTimingAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetTimingAttributeU64", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetTimingAttributeU64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetReadAttributeBool", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetReadAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetReadAttributeI32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetReadAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetReadAttributeOffset", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetReadAttributeOffset(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetReadAttributeSize", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetReadAttributeSize(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetReadAttributeString", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetReadAttributeString(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetReadAttributeStringVtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetReadAttributeStringVtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetReadAttributeU32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetReadAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetReadAttributeU64", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetReadAttributeU64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetWriteAttributeI32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetWriteAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_resetWriteAttributeOffset", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_resetWriteAttributeOffset(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_setBufferAttributeSize", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setBufferAttributeSize(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint64_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setChannelAttributeAbsoluteTime", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setChannelAttributeAbsoluteTime(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const qxzertaQOR_AbsoluteTime*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setChannelAttributeBool", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setChannelAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint8_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setChannelAttributeF64", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setChannelAttributeF64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setChannelAttributeF64Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setChannelAttributeF64Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const ArrayViewF64*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setChannelAttributeI32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setChannelAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setChannelAttributeI32Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setChannelAttributeI32Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const ArrayViewI32*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setChannelAttributeString", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setChannelAttributeString(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const char*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setChannelAttributeStringVtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setChannelAttributeStringVtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const ArrayViewString*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setChannelAttributeU32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setChannelAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setChannelAttributeU32Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setChannelAttributeU32Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const ArrayViewU32*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setDeviceAttributeBool", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setDeviceAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint8_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setDeviceAttributeF64", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setDeviceAttributeF64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setDeviceAttributeI32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setDeviceAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setDeviceAttributeSize", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setDeviceAttributeSize(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint64_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setDeviceAttributeU32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setDeviceAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setTaskAttributeBool", false, {{"task", qxsweep::tRole::taskHandle, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setTaskAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), *static_cast<const uint8_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_setTaskAttributeI32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setTaskAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), *static_cast<const int32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_setTaskAttributeString", false, {{"task", qxsweep::tRole::taskHandle, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setTaskAttributeString(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), static_cast<const char*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_setTaskAttributeStringVtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setTaskAttributeStringVtr(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), static_cast<const ArrayViewString*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_setTimingAttributeAbsoluteTime", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setTimingAttributeAbsoluteTime(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const qxzertaQOR_AbsoluteTime*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setTimingAttributeBool", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setTimingAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint8_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setTimingAttributeF64", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setTimingAttributeF64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setTimingAttributeF64Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setTimingAttributeF64Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const ArrayViewF64*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setTimingAttributeI32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setTimingAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setTimingAttributeI32Vtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setTimingAttributeI32Vtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const ArrayViewI32*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setTimingAttributeString", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setTimingAttributeString(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const char*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setTimingAttributeStringVtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setTimingAttributeStringVtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const ArrayViewString*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setTimingAttributeU32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setTimingAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setTimingAttributeU64", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setTimingAttributeU64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint64_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setReadAttributeBool", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setReadAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint8_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setReadAttributeI32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setReadAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setReadAttributeOffset", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setReadAttributeOffset(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const int64_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setReadAttributeSize", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setReadAttributeSize(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint64_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setReadAttributeString", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setReadAttributeString(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const char*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setReadAttributeStringVtr", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setReadAttributeStringVtr(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const ArrayViewString*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setReadAttributeU32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setReadAttributeU32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setReadAttributeU64", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setReadAttributeU64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint64_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setWriteAttributeI32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setWriteAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setWriteAttributeOffset", false, {{"task", qxsweep::tRole::taskHandle, false}, {"names", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setWriteAttributeOffset(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const int64_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_createContext", true, {{"contextName", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_createContext(static_cast<const char*>(arguments[0]), status));
         }},
        {"qxzertaQOR_destroyContext", false, {{"context", qxsweep::tRole::contextHandle, true}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_destroyContext(static_cast<qxzertaQOR_Context*>(arguments[0]), status); return 0;
         }},
        {"qxzertaQOR_createChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"first", qxsweep::tRole::pointer, false}, {"second", qxsweep::tRole::pointer, false}, {"measurement", qxsweep::tRole::value, false}, {"channelType", qxsweep::tRole::value, false}, {"lineGrouping", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const int32_t*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), static_cast<const char*>(arguments[6]), static_cast<ItemAdderString*>(arguments[7]), status); return 0;
         }},
        {"qxzertaQOR_createAIAccel4WireDCVoltageChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"sensitivity", qxsweep::tRole::value, false}, {"sensitivityUnits", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"useExcitationForScaling", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIAccel4WireDCVoltageChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), *static_cast<const int32_t*>(arguments[8]), *static_cast<const int32_t*>(arguments[9]), *static_cast<const double*>(arguments[10]), *static_cast<const uint8_t*>(arguments[11]), static_cast<const char*>(arguments[12]), static_cast<ItemAdderString*>(arguments[13]), status); return 0;
         }},
        {"qxzertaQOR_createAIAccelChargeChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"sensitivity", qxsweep::tRole::value, false}, {"sensitivityUnits", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIAccelChargeChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), *static_cast<const int32_t*>(arguments[8]), static_cast<const char*>(arguments[9]), static_cast<ItemAdderString*>(arguments[10]), status); return 0;
         }},
        {"qxzertaQOR_createAIChargeChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIChargeChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), static_cast<const char*>(arguments[7]), static_cast<ItemAdderString*>(arguments[8]), status); return 0;
         }},
        {"qxzertaQOR_createAIVoltageChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIVoltageChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), static_cast<const char*>(arguments[7]), static_cast<ItemAdderString*>(arguments[8]), status); return 0;
         }},
        {"qxzertaQOR_createAICurrentChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"shuntResistorLocation", qxsweep::tRole::value, false}, {"shuntResistorValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAICurrentChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), static_cast<const char*>(arguments[9]), static_cast<ItemAdderString*>(arguments[10]), status); return 0;
         }},
        {"qxzertaQOR_createAIVoltageRMSChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIVoltageRMSChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), static_cast<const char*>(arguments[7]), static_cast<ItemAdderString*>(arguments[8]), status); return 0;
         }},
        {"qxzertaQOR_createAICurrentRMSChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"shuntResistorLocation", qxsweep::tRole::value, false}, {"shuntResistorValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAICurrentRMSChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), static_cast<const char*>(arguments[9]), static_cast<ItemAdderString*>(arguments[10]), status); return 0;
         }},
        {"qxzertaQOR_createAIThrmcplChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"thermocoupleType", qxsweep::tRole::value, false}, {"cjcSource", qxsweep::tRole::value, false}, {"cjcValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIThrmcplChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), static_cast<const char*>(arguments[9]), static_cast<ItemAdderString*>(arguments[10]), status); return 0;
         }},
        {"qxzertaQOR_createAIRTDChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"rtdType", qxsweep::tRole::value, false}, {"resistanceConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"r0", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIRTDChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const int32_t*>(arguments[8]), *static_cast<const double*>(arguments[9]), *static_cast<const double*>(arguments[10]), static_cast<ItemAdderString*>(arguments[11]), status); return 0;
         }},
        {"qxzertaQOR_createAIThrmstrChannelIex", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"resistanceConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"a", qxsweep::tRole::value, false}, {"b", qxsweep::tRole::value, false}, {"c", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIThrmstrChannelIex(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const double*>(arguments[9]), *static_cast<const double*>(arguments[10]), *static_cast<const double*>(arguments[11]), static_cast<ItemAdderString*>(arguments[12]), status); return 0;
         }},
        {"qxzertaQOR_createAIThrmstrChannelVex", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"resistanceConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"a", qxsweep::tRole::value, false}, {"b", qxsweep::tRole::value, false}, {"c", qxsweep::tRole::value, false}, {"r1", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIThrmstrChannelVex(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const double*>(arguments[9]), *static_cast<const double*>(arguments[10]), *static_cast<const double*>(arguments[11]), *static_cast<const double*>(arguments[12]), static_cast<ItemAdderString*>(arguments[13]), status); return 0;
         }},
        {"qxzertaQOR_createAIFreqVoltageChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"thresholdLevel", qxsweep::tRole::value, false}, {"hysteresis", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIFreqVoltageChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const double*>(arguments[6]), *static_cast<const double*>(arguments[7]), static_cast<const char*>(arguments[8]), static_cast<ItemAdderString*>(arguments[9]), status); return 0;
         }},
        {"qxzertaQOR_createAIResistanceChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"resistanceConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIResistanceChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), static_cast<const char*>(arguments[9]), static_cast<ItemAdderString*>(arguments[10]), status); return 0;
         }},
        {"qxzertaQOR_createAIStrainGageChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"bridgeType", qxsweep::tRole::value, false}, {"gageFactor", qxsweep::tRole::value, false}, {"poissonRatio", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"initialBridgeVoltage", qxsweep::tRole::value, false}, {"nominalGageResistance", qxsweep::tRole::value, false}, {"leadWireResistance", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIStrainGageChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const int32_t*>(arguments[9]), *static_cast<const double*>(arguments[10]), *static_cast<const double*>(arguments[11]), *static_cast<const double*>(arguments[12]), *static_cast<const double*>(arguments[13]), static_cast<const char*>(arguments[14]), static_cast<ItemAdderString*>(arguments[15]), status); return 0;
         }},
        {"qxzertaQOR_createAIRosetteStrainGageChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"rosetteType", qxsweep::tRole::value, false}, {"gageOrientation", qxsweep::tRole::value, false}, {"measurementTypes", qxsweep::tRole::pointer, false}, {"bridgeType", qxsweep::tRole::value, false}, {"gageFactor", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"nominalGageResistance", qxsweep::tRole::value, false}, {"poissonRatio", qxsweep::tRole::value, false}, {"leadWireResistance", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}, {"gageChannels", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIRosetteStrainGageChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const double*>(arguments[6]), static_cast<const ArrayViewI32*>(arguments[7]), *static_cast<const int32_t*>(arguments[8]), *static_cast<const double*>(arguments[9]), *static_cast<const int32_t*>(arguments[10]), *static_cast<const double*>(arguments[11]), *static_cast<const double*>(arguments[12]), *static_cast<const double*>(arguments[13]), *static_cast<const double*>(arguments[14]), static_cast<ItemAdderString*>(arguments[15]), static_cast<ItemAdderString*>(arguments[16]), status); return 0;
         }},
        {"qxzertaQOR_createAIForceBridgeTwoPointLinChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"bridgeConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"nominalBridgeResistance", qxsweep::tRole::value, false}, {"firstElectricalValue", qxsweep::tRole::value, false}, {"secondElectricalValue", qxsweep::tRole::value, false}, {"electricalUnits", qxsweep::tRole::value, false}, {"firstPhysicalValue", qxsweep::tRole::value, false}, {"secondPhysicalValue", qxsweep::tRole::value, false}, {"physicalUnits", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIForceBridgeTwoPointLinChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const double*>(arguments[9]), *static_cast<const double*>(arguments[10]), *static_cast<const double*>(arguments[11]), *static_cast<const int32_t*>(arguments[12]), *static_cast<const double*>(arguments[13]), *static_cast<const double*>(arguments[14]), *static_cast<const int32_t*>(arguments[15]), static_cast<const char*>(arguments[16]), static_cast<ItemAdderString*>(arguments[17]), status); return 0;
         }},
        {"qxzertaQOR_createAIForceBridgeTableChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"bridgeConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"nominalBridgeResistance", qxsweep::tRole::value, false}, {"electricalValues", qxsweep::tRole::pointer, false}, {"electricalUnits", qxsweep::tRole::value, false}, {"physicalValues", qxsweep::tRole::pointer, false}, {"physicalUnits", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIForceBridgeTableChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const double*>(arguments[9]), static_cast<const ArrayViewF64*>(arguments[10]), *static_cast<const int32_t*>(arguments[11]), static_cast<const ArrayViewF64*>(arguments[12]), *static_cast<const int32_t*>(arguments[13]), static_cast<const char*>(arguments[14]), static_cast<ItemAdderString*>(arguments[15]), status); return 0;
         }},
        {"qxzertaQOR_createAIForceBridgePolynomialChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"bridgeConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"nominalBridgeResistance", qxsweep::tRole::value, false}, {"forwardCoefficients", qxsweep::tRole::pointer, false}, {"reverseCoefficients", qxsweep::tRole::pointer, false}, {"electricalUnits", qxsweep::tRole::value, false}, {"physicalUnits", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIForceBridgePolynomialChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const double*>(arguments[9]), static_cast<const ArrayViewF64*>(arguments[10]), static_cast<const ArrayViewF64*>(arguments[11]), *static_cast<const int32_t*>(arguments[12]), *static_cast<const int32_t*>(arguments[13]), static_cast<const char*>(arguments[14]), static_cast<ItemAdderString*>(arguments[15]), status); return 0;
         }},
        {"qxzertaQOR_createAIPressureBridgeTwoPointLinChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"bridgeConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"nominalBridgeResistance", qxsweep::tRole::value, false}, {"firstElectricalValue", qxsweep::tRole::value, false}, {"secondElectricalValue", qxsweep::tRole::value, false}, {"electricalUnits", qxsweep::tRole::value, false}, {"firstPhysicalValue", qxsweep::tRole::value, false}, {"secondPhysicalValue", qxsweep::tRole::value, false}, {"physicalUnits", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIPressureBridgeTwoPointLinChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const double*>(arguments[9]), *static_cast<const double*>(arguments[10]), *static_cast<const double*>(arguments[11]), *static_cast<const int32_t*>(arguments[12]), *static_cast<const double*>(arguments[13]), *static_cast<const double*>(arguments[14]), *static_cast<const int32_t*>(arguments[15]), static_cast<const char*>(arguments[16]), static_cast<ItemAdderString*>(arguments[17]), status); return 0;
         }},
        {"qxzertaQOR_createAIPressureBridgeTableChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"bridgeConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"nominalBridgeResistance", qxsweep::tRole::value, false}, {"electricalValues", qxsweep::tRole::pointer, false}, {"electricalUnits", qxsweep::tRole::value, false}, {"physicalValues", qxsweep::tRole::pointer, false}, {"physicalUnits", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIPressureBridgeTableChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const double*>(arguments[9]), static_cast<const ArrayViewF64*>(arguments[10]), *static_cast<const int32_t*>(arguments[11]), static_cast<const ArrayViewF64*>(arguments[12]), *static_cast<const int32_t*>(arguments[13]), static_cast<const char*>(arguments[14]), static_cast<ItemAdderString*>(arguments[15]), status); return 0;
         }},
        {"qxzertaQOR_createAIPressureBridgePolynomialChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"bridgeConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"nominalBridgeResistance", qxsweep::tRole::value, false}, {"forwardCoefficients", qxsweep::tRole::pointer, false}, {"reverseCoefficients", qxsweep::tRole::pointer, false}, {"electricalUnits", qxsweep::tRole::value, false}, {"physicalUnits", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIPressureBridgePolynomialChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const double*>(arguments[9]), static_cast<const ArrayViewF64*>(arguments[10]), static_cast<const ArrayViewF64*>(arguments[11]), *static_cast<const int32_t*>(arguments[12]), *static_cast<const int32_t*>(arguments[13]), static_cast<const char*>(arguments[14]), static_cast<ItemAdderString*>(arguments[15]), status); return 0;
         }},
        {"qxzertaQOR_createAITorqueBridgeTwoPointLinChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"bridgeConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"nominalBridgeResistance", qxsweep::tRole::value, false}, {"firstElectricalValue", qxsweep::tRole::value, false}, {"secondElectricalValue", qxsweep::tRole::value, false}, {"electricalUnits", qxsweep::tRole::value, false}, {"firstPhysicalValue", qxsweep::tRole::value, false}, {"secondPhysicalValue", qxsweep::tRole::value, false}, {"physicalUnits", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAITorqueBridgeTwoPointLinChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const double*>(arguments[9]), *static_cast<const double*>(arguments[10]), *static_cast<const double*>(arguments[11]), *static_cast<const int32_t*>(arguments[12]), *static_cast<const double*>(arguments[13]), *static_cast<const double*>(arguments[14]), *static_cast<const int32_t*>(arguments[15]), static_cast<const char*>(arguments[16]), static_cast<ItemAdderString*>(arguments[17]), status); return 0;
         }},
        {"qxzertaQOR_createAITorqueBridgeTableChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"bridgeConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"nominalBridgeResistance", qxsweep::tRole::value, false}, {"electricalValues", qxsweep::tRole::pointer, false}, {"electricalUnits", qxsweep::tRole::value, false}, {"physicalValues", qxsweep::tRole::pointer, false}, {"physicalUnits", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAITorqueBridgeTableChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const double*>(arguments[9]), static_cast<const ArrayViewF64*>(arguments[10]), *static_cast<const int32_t*>(arguments[11]), static_cast<const ArrayViewF64*>(arguments[12]), *static_cast<const int32_t*>(arguments[13]), static_cast<const char*>(arguments[14]), static_cast<ItemAdderString*>(arguments[15]), status); return 0;
         }},
        {"qxzertaQOR_createAITorqueBridgePolynomialChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"bridgeConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"nominalBridgeResistance", qxsweep::tRole::value, false}, {"forwardCoefficients", qxsweep::tRole::pointer, false}, {"reverseCoefficients", qxsweep::tRole::pointer, false}, {"electricalUnits", qxsweep::tRole::value, false}, {"physicalUnits", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAITorqueBridgePolynomialChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const double*>(arguments[9]), static_cast<const ArrayViewF64*>(arguments[10]), static_cast<const ArrayViewF64*>(arguments[11]), *static_cast<const int32_t*>(arguments[12]), *static_cast<const int32_t*>(arguments[13]), static_cast<const char*>(arguments[14]), static_cast<ItemAdderString*>(arguments[15]), status); return 0;
         }},
        {"qxzertaQOR_createAIVoltageChannelWithExcit", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"bridgeConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"useExcitationForScaling", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIVoltageChannelWithExcit(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const int32_t*>(arguments[8]), *static_cast<const double*>(arguments[9]), *static_cast<const uint8_t*>(arguments[10]), static_cast<const char*>(arguments[11]), static_cast<ItemAdderString*>(arguments[12]), status); return 0;
         }},
        {"qxzertaQOR_createAIBridgeChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"bridgeConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"nominalBridgeResistance", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIBridgeChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const double*>(arguments[9]), static_cast<const char*>(arguments[10]), static_cast<ItemAdderString*>(arguments[11]), status); return 0;
         }},
        {"qxzertaQOR_createAITempBuiltInSensorChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"units", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAITempBuiltInSensorChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), static_cast<ItemAdderString*>(arguments[4]), status); return 0;
         }},
        {"qxzertaQOR_createAIPosLVDTChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"sensitivity", qxsweep::tRole::value, false}, {"sensitivityUnits", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"excitationFrequency", qxsweep::tRole::value, false}, {"wireMode", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIPosLVDTChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const double*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const int32_t*>(arguments[8]), *static_cast<const double*>(arguments[9]), *static_cast<const double*>(arguments[10]), *static_cast<const int32_t*>(arguments[11]), static_cast<const char*>(arguments[12]), static_cast<ItemAdderString*>(arguments[13]), status); return 0;
         }},
        {"qxzertaQOR_createAIPosRVDTChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"sensitivity", qxsweep::tRole::value, false}, {"sensitivityUnits", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"excitationFrequency", qxsweep::tRole::value, false}, {"wireMode", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIPosRVDTChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const double*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const int32_t*>(arguments[8]), *static_cast<const double*>(arguments[9]), *static_cast<const double*>(arguments[10]), *static_cast<const int32_t*>(arguments[11]), static_cast<const char*>(arguments[12]), static_cast<ItemAdderString*>(arguments[13]), status); return 0;
         }},
        {"qxzertaQOR_createAIPosEddyCurrProxProbeChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"sensitivity", qxsweep::tRole::value, false}, {"sensitivityUnits", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIPosEddyCurrProxProbeChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const double*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), static_cast<const char*>(arguments[8]), static_cast<ItemAdderString*>(arguments[9]), status); return 0;
         }},
        {"qxzertaQOR_createAIAccelChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"sensitivity", qxsweep::tRole::value, false}, {"sensitivityUnits", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIAccelChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), *static_cast<const int32_t*>(arguments[8]), *static_cast<const int32_t*>(arguments[9]), *static_cast<const double*>(arguments[10]), static_cast<const char*>(arguments[11]), static_cast<ItemAdderString*>(arguments[12]), status); return 0;
         }},
        {"qxzertaQOR_createAIVelocityIEPEChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"sensitivity", qxsweep::tRole::value, false}, {"sensitivityUnits", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIVelocityIEPEChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), *static_cast<const int32_t*>(arguments[8]), *static_cast<const int32_t*>(arguments[9]), *static_cast<const double*>(arguments[10]), static_cast<const char*>(arguments[11]), static_cast<ItemAdderString*>(arguments[12]), status); return 0;
         }},
        {"qxzertaQOR_createAIForceIEPEChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"sensitivity", qxsweep::tRole::value, false}, {"sensitivityUnits", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIForceIEPEChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), *static_cast<const int32_t*>(arguments[8]), *static_cast<const int32_t*>(arguments[9]), *static_cast<const double*>(arguments[10]), static_cast<const char*>(arguments[11]), static_cast<ItemAdderString*>(arguments[12]), status); return 0;
         }},
        {"qxzertaQOR_createAIMicrophoneChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"microphoneSensitivity", qxsweep::tRole::value, false}, {"maximumSoundPressureLevel", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAIMicrophoneChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const int32_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const double*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), static_cast<const char*>(arguments[9]), static_cast<ItemAdderString*>(arguments[10]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIVoltageChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIVoltageChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), static_cast<const char*>(arguments[7]), static_cast<ItemAdderString*>(arguments[8]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAICurrentChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"shuntResistorLocation", qxsweep::tRole::value, false}, {"shuntResistorValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAICurrentChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), static_cast<const char*>(arguments[9]), static_cast<ItemAdderString*>(arguments[10]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIThrmcplChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"cjcSource", qxsweep::tRole::value, false}, {"cjcValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIThrmcplChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), static_cast<const char*>(arguments[8]), static_cast<ItemAdderString*>(arguments[9]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIRTDChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"resistanceConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIRTDChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), static_cast<ItemAdderString*>(arguments[9]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIThrmstrChannelIex", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"resistanceConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIThrmstrChannelIex(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), static_cast<ItemAdderString*>(arguments[9]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIThrmstrChannelVex", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"resistanceConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"r1", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIThrmstrChannelVex(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const double*>(arguments[9]), static_cast<ItemAdderString*>(arguments[10]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIResistanceChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"resistanceConfiguration", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIResistanceChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), static_cast<const char*>(arguments[9]), static_cast<ItemAdderString*>(arguments[10]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIStrainGageChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"gageFactor", qxsweep::tRole::value, false}, {"poissonRatio", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIStrainGageChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const double*>(arguments[6]), *static_cast<const double*>(arguments[7]), *static_cast<const int32_t*>(arguments[8]), *static_cast<const double*>(arguments[9]), static_cast<const char*>(arguments[10]), static_cast<ItemAdderString*>(arguments[11]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIForceBridgeChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIForceBridgeChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), static_cast<const char*>(arguments[8]), static_cast<ItemAdderString*>(arguments[9]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIPressureBridgeChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIPressureBridgeChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), static_cast<const char*>(arguments[8]), static_cast<ItemAdderString*>(arguments[9]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAITorqueBridgeChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAITorqueBridgeChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), static_cast<const char*>(arguments[8]), static_cast<ItemAdderString*>(arguments[9]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIBridgeChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIBridgeChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), static_cast<const char*>(arguments[8]), static_cast<ItemAdderString*>(arguments[9]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIVoltageChannelWithExcit", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIVoltageChannelWithExcit(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), static_cast<const char*>(arguments[9]), static_cast<ItemAdderString*>(arguments[10]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIPosLVDTChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"excitationFrequency", qxsweep::tRole::value, false}, {"wireMode", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIPosLVDTChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const int32_t*>(arguments[9]), static_cast<const char*>(arguments[10]), static_cast<ItemAdderString*>(arguments[11]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIPosRVDTChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"excitationFrequency", qxsweep::tRole::value, false}, {"wireMode", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIPosRVDTChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const int32_t*>(arguments[9]), static_cast<const char*>(arguments[10]), static_cast<ItemAdderString*>(arguments[11]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIAccelChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIAccelChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), static_cast<const char*>(arguments[9]), static_cast<ItemAdderString*>(arguments[10]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIForceIEPEChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIForceIEPEChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), static_cast<const char*>(arguments[9]), static_cast<ItemAdderString*>(arguments[10]), status); return 0;
         }},
        {"qxzertaQOR_createTEDSAIMicrophoneChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"maximumSoundPressureLevel", qxsweep::tRole::value, false}, {"excitationSource", qxsweep::tRole::value, false}, {"excitationValue", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createTEDSAIMicrophoneChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const int32_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), static_cast<const char*>(arguments[8]), static_cast<ItemAdderString*>(arguments[9]), status); return 0;
         }},
        {"qxzertaQOR_createAOVoltageChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"terminalConfiguration", qxsweep::tRole::value, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAOVoltageChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), static_cast<const char*>(arguments[7]), static_cast<ItemAdderString*>(arguments[8]), status); return 0;
         }},
        {"qxzertaQOR_createAOCurrentChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAOCurrentChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), static_cast<const char*>(arguments[6]), static_cast<ItemAdderString*>(arguments[7]), status); return 0;
         }},
        {"qxzertaQOR_createAOFuncGenChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"physicalChannel", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"waveformType", qxsweep::tRole::value, false}, {"frequency", qxsweep::tRole::value, false}, {"amplitude", qxsweep::tRole::value, false}, {"offset", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createAOFuncGenChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const double*>(arguments[6]), static_cast<ItemAdderString*>(arguments[7]), status); return 0;
         }},
        {"qxzertaQOR_createDIChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"lines", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"lineGrouping", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createDIChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const uint32_t*>(arguments[3]), static_cast<ItemAdderString*>(arguments[4]), status); return 0;
         }},
        {"qxzertaQOR_createDOChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"lines", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"lineGrouping", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createDOChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const uint32_t*>(arguments[3]), static_cast<ItemAdderString*>(arguments[4]), status); return 0;
         }},
        {"qxzertaQOR_createCIFreqChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"edge", qxsweep::tRole::value, false}, {"frequencyMethod", qxsweep::tRole::value, false}, {"measurementTime", qxsweep::tRole::value, false}, {"divisor", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCIFreqChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const uint32_t*>(arguments[9]), static_cast<const char*>(arguments[10]), static_cast<ItemAdderString*>(arguments[11]), status); return 0;
         }},
        {"qxzertaQOR_createCIPeriodChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"edge", qxsweep::tRole::value, false}, {"frequencyMethod", qxsweep::tRole::value, false}, {"measurementTime", qxsweep::tRole::value, false}, {"divisor", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCIPeriodChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const uint32_t*>(arguments[9]), static_cast<const char*>(arguments[10]), static_cast<ItemAdderString*>(arguments[11]), status); return 0;
         }},
        {"qxzertaQOR_createCICountEdgesChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"edge", qxsweep::tRole::value, false}, {"initialCount", qxsweep::tRole::value, false}, {"countDirection", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCICountEdgesChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const uint32_t*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), static_cast<ItemAdderString*>(arguments[6]), status); return 0;
         }},
        {"qxzertaQOR_createCIDutyCycleChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"edge", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCIDutyCycleChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), static_cast<const char*>(arguments[6]), static_cast<ItemAdderString*>(arguments[7]), status); return 0;
         }},
        {"qxzertaQOR_createCIPulseWidthChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"startingEdge", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCIPulseWidthChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), static_cast<const char*>(arguments[7]), static_cast<ItemAdderString*>(arguments[8]), status); return 0;
         }},
        {"qxzertaQOR_createCISemiPeriodChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCISemiPeriodChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), static_cast<const char*>(arguments[6]), static_cast<ItemAdderString*>(arguments[7]), status); return 0;
         }},
        {"qxzertaQOR_createCITwoEdgeSepChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"firstEdge", qxsweep::tRole::value, false}, {"secondEdge", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCITwoEdgeSepChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), static_cast<const char*>(arguments[8]), static_cast<ItemAdderString*>(arguments[9]), status); return 0;
         }},
        {"qxzertaQOR_createCILinEncoderChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"encoderType", qxsweep::tRole::value, false}, {"zIndexEnable", qxsweep::tRole::value, false}, {"zIndexValue", qxsweep::tRole::value, false}, {"zIndexPhase", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"distancePerPulse", qxsweep::tRole::value, false}, {"initialPosition", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCILinEncoderChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const double*>(arguments[8]), *static_cast<const double*>(arguments[9]), static_cast<const char*>(arguments[10]), static_cast<ItemAdderString*>(arguments[11]), status); return 0;
         }},
        {"qxzertaQOR_createCIAngEncoderChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"encoderType", qxsweep::tRole::value, false}, {"zIndexEnable", qxsweep::tRole::value, false}, {"zIndexValue", qxsweep::tRole::value, false}, {"zIndexPhase", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"pulsesPerRevolution", qxsweep::tRole::value, false}, {"initialAngle", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCIAngEncoderChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), *static_cast<const uint32_t*>(arguments[8]), *static_cast<const double*>(arguments[9]), static_cast<const char*>(arguments[10]), static_cast<ItemAdderString*>(arguments[11]), status); return 0;
         }},
        {"qxzertaQOR_createCILinVelocityChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"encoderType", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"distancePerPulse", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCILinVelocityChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const double*>(arguments[7]), static_cast<const char*>(arguments[8]), static_cast<ItemAdderString*>(arguments[9]), status); return 0;
         }},
        {"qxzertaQOR_createCIAngVelocityChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"encoderType", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"pulsesPerRevolution", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCIAngVelocityChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const uint32_t*>(arguments[7]), static_cast<const char*>(arguments[8]), static_cast<ItemAdderString*>(arguments[9]), status); return 0;
         }},
        {"qxzertaQOR_createCIGPSTimestampChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"units", qxsweep::tRole::value, false}, {"gpsSignalType", qxsweep::tRole::value, false}, {"customScaleName", qxsweep::tRole::pointer, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCIGPSTimestampChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const int32_t*>(arguments[4]), static_cast<const char*>(arguments[5]), static_cast<ItemAdderString*>(arguments[6]), status); return 0;
         }},
        {"qxzertaQOR_createCIPulseChannelFreq", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCIPulseChannelFreq(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), static_cast<ItemAdderString*>(arguments[6]), status); return 0;
         }},
        {"qxzertaQOR_createCIPulseChannelTime", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"units", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCIPulseChannelTime(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), static_cast<ItemAdderString*>(arguments[6]), status); return 0;
         }},
        {"qxzertaQOR_createCIPulseChannelTicks", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"sourceTerminal", qxsweep::tRole::pointer, false}, {"minimum", qxsweep::tRole::value, false}, {"maximum", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCIPulseChannelTicks(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), static_cast<const char*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), static_cast<ItemAdderString*>(arguments[6]), status); return 0;
         }},
        {"qxzertaQOR_createCOPulseChannelFreq", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"units", qxsweep::tRole::value, false}, {"idleState", qxsweep::tRole::value, false}, {"initialDelay", qxsweep::tRole::value, false}, {"frequency", qxsweep::tRole::value, false}, {"dutyCycle", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCOPulseChannelFreq(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const int32_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const double*>(arguments[6]), *static_cast<const double*>(arguments[7]), static_cast<ItemAdderString*>(arguments[8]), status); return 0;
         }},
        {"qxzertaQOR_createCOPulseChannelTime", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"units", qxsweep::tRole::value, false}, {"idleState", qxsweep::tRole::value, false}, {"initialDelay", qxsweep::tRole::value, false}, {"lowTime", qxsweep::tRole::value, false}, {"highTime", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCOPulseChannelTime(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const int32_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), *static_cast<const double*>(arguments[6]), *static_cast<const double*>(arguments[7]), static_cast<ItemAdderString*>(arguments[8]), status); return 0;
         }},
        {"qxzertaQOR_createCOPulseChannelTicks", false, {{"task", qxsweep::tRole::taskHandle, false}, {"counter", qxsweep::tRole::pointer, false}, {"nameToAssign", qxsweep::tRole::pointer, false}, {"sourceTerminal", qxsweep::tRole::pointer, false}, {"idleState", qxsweep::tRole::value, false}, {"initialDelay", qxsweep::tRole::value, false}, {"lowTicks", qxsweep::tRole::value, false}, {"highTicks", qxsweep::tRole::value, false}, {"channelNames", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_createCOPulseChannelTicks(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), static_cast<const char*>(arguments[3]), *static_cast<const int32_t*>(arguments[4]), *static_cast<const uint32_t*>(arguments[5]), *static_cast<const uint32_t*>(arguments[6]), *static_cast<const uint32_t*>(arguments[7]), static_cast<ItemAdderString*>(arguments[8]), status); return 0;
         }},
        {"qxzertaQOR_rollbackFailedChannelCreations", false, {{"task", qxsweep::tRole::taskHandle, false}, {"channels", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_rollbackFailedChannelCreations(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), status); return 0;
         }},
        {"qxzertaQOR_setCJCParameters", false, {{"task", qxsweep::tRole::taskHandle, false}, {"channels", qxsweep::tRole::pointer, false}, {"cjcSource", qxsweep::tRole::value, false}, {"cjcChannel", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setCJCParameters(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), *static_cast<const int32_t*>(arguments[2]), static_cast<const char*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setCustomWaveformAttributeBool", false, {{"task", qxsweep::tRole::taskHandle, false}, {"channels", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::pointer, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setCustomWaveformAttributeBool(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const uint8_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setCustomWaveformAttributeI32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"channels", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::pointer, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setCustomWaveformAttributeI32(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setCustomWaveformAttributeF64", false, {{"task", qxsweep::tRole::taskHandle, false}, {"channels", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::pointer, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setCustomWaveformAttributeF64(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const double*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_setCustomWaveformAttributeString", false, {{"task", qxsweep::tRole::taskHandle, false}, {"channels", qxsweep::tRole::pointer, false}, {"attribute", qxsweep::tRole::pointer, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setCustomWaveformAttributeString(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), static_cast<const char*>(arguments[2]), static_cast<const char*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_registerEveryNSamplesEvent", true, {{"task", qxsweep::tRole::taskHandle, false}, {"eventType", qxsweep::tRole::value, false}, {"samples", qxsweep::tRole::value, false}, {"options", qxsweep::tRole::value, false}, {"callback", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_registerEveryNSamplesEvent(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint8_t*>(arguments[3]), static_cast<iEveryNSamplesEventCallback*>(arguments[4]), status));
         }},
        {"qxzertaQOR_registerDoneEvent", true, {{"task", qxsweep::tRole::taskHandle, false}, {"options", qxsweep::tRole::value, false}, {"callback", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_registerDoneEvent(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint8_t*>(arguments[1]), static_cast<iDoneEventCallback*>(arguments[2]), status));
         }},
        {"qxzertaQOR_registerSignalEvent", true, {{"task", qxsweep::tRole::taskHandle, false}, {"signalID", qxsweep::tRole::value, false}, {"options", qxsweep::tRole::value, false}, {"callback", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_registerSignalEvent(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const uint8_t*>(arguments[2]), static_cast<iSignalEventCallback*>(arguments[3]), status));
         }},
        {"qxzertaQOR_unregisterEvent", false, {{"task", qxsweep::tRole::taskHandle, false}, {"handle", qxsweep::tRole::nonZeroValue, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_unregisterEvent(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint64_t*>(arguments[1]), status); return 0;
         }},
        {"qxzertaQOR_readBinaryVectorI16", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readBinaryVectorI16(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const int64_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readBinaryVectorI32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readBinaryVectorI32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const int64_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readBinaryVectorU16", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readBinaryVectorU16(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const int64_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readBinaryVectorU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readBinaryVectorU32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const int64_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readVectorCounterDutyCycleAndFrequencyF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readVectorCounterDutyCycleAndFrequencyF64(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const int64_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readVectorCounterHighAndLowTimesF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readVectorCounterHighAndLowTimesF64(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const int64_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readVectorCounterHighAndLowTicksU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readVectorCounterHighAndLowTicksU32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const int64_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readPortVectorU8", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readPortVectorU8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const int64_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readPortVectorU16", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readPortVectorU16(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const int64_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readPortVectorU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readPortVectorU32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const int64_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readScaledVectorF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readScaledVectorF64(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const int64_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readScaledVectorDurationF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"seconds", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readScaledVectorDurationF64(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readLineVectorU8", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readLineVectorU8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const int64_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readDigitalWaveformVectorU8", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readDigitalWaveformVectorU8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const int64_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readDigitalWaveformVectorDurationU8", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"seconds", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readDigitalWaveformVectorDurationU8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readScaledScalarF64", false, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_readScaledScalarF64(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const double*>(arguments[2]), static_cast<double*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_readBinaryScalarU32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_readBinaryScalarU32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const double*>(arguments[2]), static_cast<uint32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_readLineScalarU8", false, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_readLineScalarU8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const double*>(arguments[2]), static_cast<uint8_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_readPortScalarU8", false, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_readPortScalarU8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const double*>(arguments[2]), static_cast<uint8_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_readPortScalarU16", false, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_readPortScalarU16(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const double*>(arguments[2]), static_cast<uint16_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_readPortScalarU32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_readPortScalarU32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const double*>(arguments[2]), static_cast<uint32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_readScalarCounterDutyCycleAndFrequencyF64", false, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_readScalarCounterDutyCycleAndFrequencyF64(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const double*>(arguments[2]), static_cast<qxzertaQOR_CounterDutyCycleAndFrequencyF64*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_readScalarCounterHighAndLowTicksU32", false, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_readScalarCounterHighAndLowTicksU32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const double*>(arguments[2]), static_cast<qxzertaQOR_CounterHighAndLowTicksU32*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_readScalarCounterHighAndLowTimesF64", false, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_readScalarCounterHighAndLowTimesF64(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const double*>(arguments[2]), static_cast<qxzertaQOR_CounterHighAndLowTimesF64*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_readRawI8", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"bytesPerSample", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readRawI8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), *static_cast<const int64_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), static_cast<uint64_t*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readRawI16", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"bytesPerSample", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readRawI16(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), *static_cast<const int64_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), static_cast<uint64_t*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readRawI32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"bytesPerSample", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readRawI32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), *static_cast<const int64_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), static_cast<uint64_t*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readRawU8", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"bytesPerSample", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readRawU8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), *static_cast<const int64_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), static_cast<uint64_t*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readRawU16", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"bytesPerSample", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readRawU16(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), *static_cast<const int64_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), static_cast<uint64_t*>(arguments[5]), status));
         }},
        {"qxzertaQOR_readRawU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"readMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"bytesPerSample", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_readRawU32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), *static_cast<const int64_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), static_cast<uint64_t*>(arguments[5]), status));
         }},
        {"qxzertaQOR_createTimingSource", true, {{"task", qxsweep::tRole::taskHandle, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_createTimingSource(static_cast<qxzertaQOR_Task*>(arguments[0]), status));
         }},
        {"qxzertaQOR_destroyTimingSource", false, {{"timingSource", qxsweep::tRole::timingSourceHandle, true}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_destroyTimingSource(static_cast<qxzertaQOR_TimingSource*>(arguments[0]), status); return 0;
         }},
        {"qxzertaQOR_setSchedulerAction", false, {{"timingSource", qxsweep::tRole::timingSourceHandle, false}, {"action", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_setSchedulerAction(static_cast<qxzertaQOR_TimingSource*>(arguments[0]), static_cast<iSchedulerAction*>(arguments[1]), status); return 0;
         }},
        {"qxzertaQOR_addSignalEventObserver", true, {{"timingSource", qxsweep::tRole::timingSourceHandle, false}, {"environment", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_addSignalEventObserver(static_cast<qxzertaQOR_TimingSource*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), status));
         }},
        {"qxzertaQOR_removeSignalEventObserver", false, {{"timingSource", qxsweep::tRole::timingSourceHandle, false}, {"id", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_removeSignalEventObserver(static_cast<qxzertaQOR_TimingSource*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), status); return 0;
         }},
        {"qxzertaQOR_reportError", false, {{"timingSource", qxsweep::tRole::timingSourceHandle, false}, {"code", qxsweep::tRole::value, false}, {"message", qxsweep::tRole::pointer, false}, {"encoding", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_reportError(static_cast<qxzertaQOR_TimingSource*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_sendSoftwareTrigger", false, {{"task", qxsweep::tRole::taskHandle, false}, {"trigger", qxsweep::tRole::value, false}, {"name", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_sendSoftwareTrigger(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), static_cast<const char*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_createTask", true, {{"context", qxsweep::tRole::contextHandle, false}, {"taskName", qxsweep::tRole::pointer, false}, {"second", qxsweep::tRole::pointer, false}, {"third", qxsweep::tRole::pointer, false}, {"flags", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_createTask(static_cast<qxzertaQOR_Context*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), static_cast<const char*>(arguments[3]), *static_cast<const uint32_t*>(arguments[4]), status));
         }},
        {"qxzertaQOR_createTaskFromString", true, {{"context", qxsweep::tRole::contextHandle, false}, {"taskText", qxsweep::tRole::pointer, false}, {"fileFormat", qxsweep::tRole::value, false}, {"second", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_createTaskFromString(static_cast<qxzertaQOR_Context*>(arguments[0]), static_cast<const char*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const char*>(arguments[3]), status));
         }},
        {"qxzertaQOR_loadTask", true, {{"context", qxsweep::tRole::contextHandle, false}, {"taskName", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_loadTask(static_cast<qxzertaQOR_Context*>(arguments[0]), static_cast<const char*>(arguments[1]), status));
         }},
        {"qxzertaQOR_createWatchdogTimerTask", true, {{"context", qxsweep::tRole::contextHandle, false}, {"taskName", qxsweep::tRole::pointer, false}, {"second", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_createWatchdogTimerTask(static_cast<qxzertaQOR_Context*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), status));
         }},
        {"qxzertaQOR_createSwitchScanlist", true, {{"context", qxsweep::tRole::contextHandle, false}, {"taskName", qxsweep::tRole::pointer, false}, {"second", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_createSwitchScanlist(static_cast<qxzertaQOR_Context*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), status));
         }},
        {"qxzertaQOR_destroyTask", false, {{"task", qxsweep::tRole::taskHandle, true}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_destroyTask(static_cast<qxzertaQOR_Task*>(arguments[0]), status); return 0;
         }},
        {"qxzertaQOR_controlTask", false, {{"task", qxsweep::tRole::taskHandle, false}, {"action", qxsweep::tRole::value, false}, {"result", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_controlTask(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), static_cast<uint8_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_abortTask", false, {{"task", qxsweep::tRole::taskHandle, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_abortTask(static_cast<qxzertaQOR_Task*>(arguments[0]), status); return 0;
         }},
        {"qxzertaQOR_waitUntilTaskDone", false, {{"task", qxsweep::tRole::taskHandle, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_waitUntilTaskDone(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const double*>(arguments[1]), status); return 0;
         }},
        {"qxzertaQOR_isTaskDone", true, {{"task", qxsweep::tRole::taskHandle, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_isTaskDone(static_cast<qxzertaQOR_Task*>(arguments[0]), status));
         }},
        {"qxzertaQOR_configureLogging", false, {{"task", qxsweep::tRole::taskHandle, false}, {"filePath", qxsweep::tRole::pointer, false}, {"loggingMode", qxsweep::tRole::value, false}, {"groupName", qxsweep::tRole::pointer, false}, {"loggingOperation", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureLogging(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), static_cast<const char*>(arguments[3]), *static_cast<const uint32_t*>(arguments[4]), status); return 0;
         }},
        {"qxzertaQOR_saveTask", false, {{"task", qxsweep::tRole::taskHandle, false}, {"saveAs", qxsweep::tRole::pointer, false}, {"author", qxsweep::tRole::pointer, false}, {"option1", qxsweep::tRole::value, false}, {"option2", qxsweep::tRole::value, false}, {"option3", qxsweep::tRole::value, false}, {"option4", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_saveTask(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const uint8_t*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const uint8_t*>(arguments[5]), *static_cast<const uint8_t*>(arguments[6]), status); return 0;
         }},
        {"qxzertaQOR_saveTaskToString", false, {{"task", qxsweep::tRole::taskHandle, false}, {"url", qxsweep::tRole::pointer, false}, {"second", qxsweep::tRole::pointer, false}, {"fileFormat", qxsweep::tRole::value, false}, {"result", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_saveTaskToString(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const uint32_t*>(arguments[3]), static_cast<StringObject*>(arguments[4]), status); return 0;
         }},
        {"qxzertaQOR_saveChannel", false, {{"task", qxsweep::tRole::taskHandle, false}, {"channel", qxsweep::tRole::pointer, false}, {"saveAs", qxsweep::tRole::pointer, false}, {"author", qxsweep::tRole::pointer, false}, {"option1", qxsweep::tRole::value, false}, {"option2", qxsweep::tRole::value, false}, {"option3", qxsweep::tRole::value, false}, {"option4", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_saveChannel(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), static_cast<const char*>(arguments[2]), static_cast<const char*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const uint8_t*>(arguments[5]), *static_cast<const uint8_t*>(arguments[6]), *static_cast<const uint8_t*>(arguments[7]), status); return 0;
         }},
        {"qxzertaQOR_startNewFile", false, {{"task", qxsweep::tRole::taskHandle, false}, {"filePath", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_startNewFile(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), status); return 0;
         }},
        {"qxzertaQOR_waitForNextSampleClock", false, {{"task", qxsweep::tRole::taskHandle, false}, {"timeout", qxsweep::tRole::value, false}, {"late", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_waitForNextSampleClock(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const double*>(arguments[1]), static_cast<uint8_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_waitForValidTimestamp", false, {{"task", qxsweep::tRole::taskHandle, false}, {"timestampEvent", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"time", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_waitForValidTimestamp(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), *static_cast<const double*>(arguments[2]), static_cast<qxzertaQOR_AbsoluteTime*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_controlWatchdogTask", false, {{"task", qxsweep::tRole::taskHandle, false}, {"action", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_controlWatchdogTask(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const uint32_t*>(arguments[1]), status); return 0;
         }},
        {"qxzertaQOR_configureBurstHandshakingTimingImportClock", false, {{"task", qxsweep::tRole::taskHandle, false}, {"acquisitionType", qxsweep::tRole::value, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"rate", qxsweep::tRole::value, false}, {"clockSource", qxsweep::tRole::pointer, false}, {"clockEdge", qxsweep::tRole::value, false}, {"pauseLevel", qxsweep::tRole::value, false}, {"readyPolarity", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureBurstHandshakingTimingImportClock(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const uint64_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), static_cast<const char*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), status); return 0;
         }},
        {"qxzertaQOR_configureBurstHandshakingTimingExportClock", false, {{"task", qxsweep::tRole::taskHandle, false}, {"acquisitionType", qxsweep::tRole::value, false}, {"samplesPerChannel", qxsweep::tRole::value, false}, {"rate", qxsweep::tRole::value, false}, {"clockOutputs", qxsweep::tRole::pointer, false}, {"clockPolarity", qxsweep::tRole::value, false}, {"pauseLevel", qxsweep::tRole::value, false}, {"readyPolarity", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureBurstHandshakingTimingExportClock(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const uint64_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), static_cast<const ArrayViewString*>(arguments[4]), *static_cast<const int32_t*>(arguments[5]), *static_cast<const int32_t*>(arguments[6]), *static_cast<const int32_t*>(arguments[7]), status); return 0;
         }},
        {"qxzertaQOR_configureChangeDetectionTiming", false, {{"task", qxsweep::tRole::taskHandle, false}, {"risingLines", qxsweep::tRole::pointer, false}, {"fallingLines", qxsweep::tRole::pointer, false}, {"acquisitionType", qxsweep::tRole::value, false}, {"samplesPerChannel", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureChangeDetectionTiming(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), static_cast<const ArrayViewString*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const uint64_t*>(arguments[4]), status); return 0;
         }},
        {"qxzertaQOR_configureHandshakingTiming", false, {{"task", qxsweep::tRole::taskHandle, false}, {"acquisitionType", qxsweep::tRole::value, false}, {"samplesPerChannel", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureHandshakingTiming(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const uint64_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_configureImplicitTiming", false, {{"task", qxsweep::tRole::taskHandle, false}, {"acquisitionType", qxsweep::tRole::value, false}, {"samplesPerChannel", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureImplicitTiming(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const uint64_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_configurePipelinedSampleClockTiming", false, {{"task", qxsweep::tRole::taskHandle, false}, {"source", qxsweep::tRole::pointer, false}, {"rate", qxsweep::tRole::value, false}, {"activeEdge", qxsweep::tRole::value, false}, {"acquisitionType", qxsweep::tRole::value, false}, {"samplesPerChannel", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configurePipelinedSampleClockTiming(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), *static_cast<const double*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const int32_t*>(arguments[4]), *static_cast<const uint64_t*>(arguments[5]), status); return 0;
         }},
        {"qxzertaQOR_configureSampleClockTiming", false, {{"task", qxsweep::tRole::taskHandle, false}, {"source", qxsweep::tRole::pointer, false}, {"rate", qxsweep::tRole::value, false}, {"activeEdge", qxsweep::tRole::value, false}, {"acquisitionType", qxsweep::tRole::value, false}, {"samplesPerChannel", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureSampleClockTiming(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), *static_cast<const double*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const int32_t*>(arguments[4]), *static_cast<const uint64_t*>(arguments[5]), status); return 0;
         }},
        {"qxzertaQOR_configureTimingSourceSignalFromTask", false, {{"task", qxsweep::tRole::taskHandle, false}, {"source", qxsweep::tRole::pointer, false}, {"signal", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureTimingSourceSignalFromTask(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_configureTimingSourceFrequency", false, {{"task", qxsweep::tRole::taskHandle, false}, {"source", qxsweep::tRole::pointer, false}, {"signal", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureTimingSourceFrequency(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_configureTimingSourceDigitalEdgeUsingCounter", false, {{"task", qxsweep::tRole::taskHandle, false}, {"source", qxsweep::tRole::pointer, false}, {"signal", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureTimingSourceDigitalEdgeUsingCounter(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), *static_cast<const uint32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_configureTimingSourceDigitalChangeDetection", false, {{"task", qxsweep::tRole::taskHandle, false}, {"source", qxsweep::tRole::pointer, false}, {"signal", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureTimingSourceDigitalChangeDetection(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), *static_cast<const uint32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_configureAnalogEdgeReferenceTrigger", false, {{"task", qxsweep::tRole::taskHandle, false}, {"source", qxsweep::tRole::pointer, false}, {"slope", qxsweep::tRole::value, false}, {"level", qxsweep::tRole::value, false}, {"pretriggerSamples", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureAnalogEdgeReferenceTrigger(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), *static_cast<const int32_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const uint32_t*>(arguments[4]), status); return 0;
         }},
        {"qxzertaQOR_configureAnalogEdgeStartTrigger", false, {{"task", qxsweep::tRole::taskHandle, false}, {"source", qxsweep::tRole::pointer, false}, {"slope", qxsweep::tRole::value, false}, {"level", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureAnalogEdgeStartTrigger(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), *static_cast<const int32_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_configureAnalogMultiEdgeReferenceTrigger", false, {{"task", qxsweep::tRole::taskHandle, false}, {"sources", qxsweep::tRole::pointer, false}, {"slopes", qxsweep::tRole::pointer, false}, {"levels", qxsweep::tRole::pointer, false}, {"pretriggerSamples", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureAnalogMultiEdgeReferenceTrigger(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), static_cast<const ArrayViewI32*>(arguments[2]), static_cast<const ArrayViewF64*>(arguments[3]), *static_cast<const uint32_t*>(arguments[4]), status); return 0;
         }},
        {"qxzertaQOR_configureAnalogMultiEdgeStartTrigger", false, {{"task", qxsweep::tRole::taskHandle, false}, {"sources", qxsweep::tRole::pointer, false}, {"slopes", qxsweep::tRole::pointer, false}, {"levels", qxsweep::tRole::pointer, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureAnalogMultiEdgeStartTrigger(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), static_cast<const ArrayViewI32*>(arguments[2]), static_cast<const ArrayViewF64*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_configureAnalogWindowReferenceTrigger", false, {{"task", qxsweep::tRole::taskHandle, false}, {"source", qxsweep::tRole::pointer, false}, {"condition", qxsweep::tRole::value, false}, {"windowTop", qxsweep::tRole::value, false}, {"windowBottom", qxsweep::tRole::value, false}, {"pretriggerSamples", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureAnalogWindowReferenceTrigger(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), *static_cast<const int32_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), *static_cast<const uint32_t*>(arguments[5]), status); return 0;
         }},
        {"qxzertaQOR_configureAnalogWindowStartTrigger", false, {{"task", qxsweep::tRole::taskHandle, false}, {"source", qxsweep::tRole::pointer, false}, {"condition", qxsweep::tRole::value, false}, {"windowTop", qxsweep::tRole::value, false}, {"windowBottom", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureAnalogWindowStartTrigger(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), *static_cast<const int32_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), status); return 0;
         }},
        {"qxzertaQOR_configureDigitalEdgeReferenceTrigger", false, {{"task", qxsweep::tRole::taskHandle, false}, {"source", qxsweep::tRole::pointer, false}, {"edge", qxsweep::tRole::value, false}, {"pretriggerSamples", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureDigitalEdgeReferenceTrigger(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), *static_cast<const int32_t*>(arguments[2]), *static_cast<const uint32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_configureDigitalEdgeStartTrigger", false, {{"task", qxsweep::tRole::taskHandle, false}, {"source", qxsweep::tRole::pointer, false}, {"edge", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureDigitalEdgeStartTrigger(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const char*>(arguments[1]), *static_cast<const int32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_configureDigitalPatternReferenceTrigger", false, {{"task", qxsweep::tRole::taskHandle, false}, {"lines", qxsweep::tRole::pointer, false}, {"pattern", qxsweep::tRole::pointer, false}, {"when", qxsweep::tRole::value, false}, {"pretriggerSamples", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureDigitalPatternReferenceTrigger(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), *static_cast<const uint32_t*>(arguments[4]), status); return 0;
         }},
        {"qxzertaQOR_configureDigitalPatternStartTrigger", false, {{"task", qxsweep::tRole::taskHandle, false}, {"lines", qxsweep::tRole::pointer, false}, {"pattern", qxsweep::tRole::pointer, false}, {"when", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureDigitalPatternStartTrigger(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const ArrayViewString*>(arguments[1]), static_cast<const char*>(arguments[2]), *static_cast<const int32_t*>(arguments[3]), status); return 0;
         }},
        {"qxzertaQOR_configureTimeStartTrigger", false, {{"task", qxsweep::tRole::taskHandle, false}, {"when", qxsweep::tRole::pointer, false}, {"timescale", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_configureTimeStartTrigger(static_cast<qxzertaQOR_Task*>(arguments[0]), static_cast<const qxzertaQOR_AbsoluteTime*>(arguments[1]), *static_cast<const int32_t*>(arguments[2]), status); return 0;
         }},
        {"qxzertaQOR_disableReferenceTrigger", false, {{"task", qxsweep::tRole::taskHandle, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_disableReferenceTrigger(static_cast<qxzertaQOR_Task*>(arguments[0]), status); return 0;
         }},
        {"qxzertaQOR_disableStartTrigger", false, {{"task", qxsweep::tRole::taskHandle, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             qxzertaQOR_disableStartTrigger(static_cast<qxzertaQOR_Task*>(arguments[0]), status); return 0;
         }},
        {"qxzertaQOR_writeVectorCounterDutyCycleAndFrequencyF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeVectorCounterDutyCycleAndFrequencyF64(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_writeVectorCounterHighAndLowTimesF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeVectorCounterHighAndLowTimesF64(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_writeVectorCounterHighAndLowTicksU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeVectorCounterHighAndLowTicksU32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_writeBinaryVectorI16", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeBinaryVectorI16(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_writeBinaryVectorI32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeBinaryVectorI32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_writeLineVectorU8", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeLineVectorU8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_writePortVectorU8", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writePortVectorU8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_writePortVectorU16", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writePortVectorU16(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_writePortVectorU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writePortVectorU32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_writeScaledVectorF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeScaledVectorF64(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_writeDigitalWaveformVectorU8", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"layout", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeDigitalWaveformVectorU8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), static_cast<LayoutDescriptor*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), *static_cast<const double*>(arguments[5]), status));
         }},
        {"qxzertaQOR_writeScaledScalarF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeScaledScalarF64(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const uint8_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const double*>(arguments[4]), status));
         }},
        {"qxzertaQOR_writeScalarCounterDutyCycleAndFrequencyF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeScalarCounterDutyCycleAndFrequencyF64(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const uint8_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const qxzertaQOR_CounterDutyCycleAndFrequencyF64*>(arguments[4]), status));
         }},
        {"qxzertaQOR_writeScalarCounterHighAndLowTicksU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeScalarCounterHighAndLowTicksU32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const uint8_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const qxzertaQOR_CounterHighAndLowTicksU32*>(arguments[4]), status));
         }},
        {"qxzertaQOR_writeScalarCounterHighAndLowTimesF64", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeScalarCounterHighAndLowTimesF64(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const uint8_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const qxzertaQOR_CounterHighAndLowTimesF64*>(arguments[4]), status));
         }},
        {"qxzertaQOR_writeLineScalarU8", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeLineScalarU8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const uint8_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), status));
         }},
        {"qxzertaQOR_writePortScalarU8", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writePortScalarU8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const uint8_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const uint8_t*>(arguments[4]), status));
         }},
        {"qxzertaQOR_writePortScalarU16", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writePortScalarU16(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const uint8_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const uint16_t*>(arguments[4]), status));
         }},
        {"qxzertaQOR_writePortScalarU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}, {"value", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writePortScalarU32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), *static_cast<const uint8_t*>(arguments[2]), *static_cast<const double*>(arguments[3]), *static_cast<const uint32_t*>(arguments[4]), status));
         }},
        {"qxzertaQOR_writeRawI8", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeRawI8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), *static_cast<const uint8_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), status));
         }},
        {"qxzertaQOR_writeRawI16", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeRawI16(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), *static_cast<const uint8_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), status));
         }},
        {"qxzertaQOR_writeRawI32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeRawI32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), *static_cast<const uint8_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), status));
         }},
        {"qxzertaQOR_writeRawU8", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeRawU8(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), *static_cast<const uint8_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), status));
         }},
        {"qxzertaQOR_writeRawU16", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeRawU16(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), *static_cast<const uint8_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), status));
         }},
        {"qxzertaQOR_writeRawU32", true, {{"task", qxsweep::tRole::taskHandle, false}, {"writeMode", qxsweep::tRole::value, false}, {"data", qxsweep::tRole::pointer, false}, {"autoStart", qxsweep::tRole::value, false}, {"timeout", qxsweep::tRole::value, false}},
         [](void* const* arguments, qxerr_Status* status) -> uint64_t {
             return resultBits(qxzertaQOR_writeRawU32(static_cast<qxzertaQOR_Task*>(arguments[0]), *static_cast<const int32_t*>(arguments[1]), static_cast<DataAdapter*>(arguments[2]), *static_cast<const uint8_t*>(arguments[3]), *static_cast<const double*>(arguments[4]), status));
         }},
    };
}
}
