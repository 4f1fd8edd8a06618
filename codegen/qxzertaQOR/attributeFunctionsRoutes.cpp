// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/attributeFunctions.json
// The attribute helpers' dispatch: an identifier of a list goes to the list's operation, every other to its scope's default (the template of the scope instantiated for the type's class, or a hand-written route).
#include "qxzertaQOR/attributeFunctionsRoutes.h"

#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/getAccessors.h"
#include "qxzertaQOR/attributes/resetAccessors.h"
#include "qxzertaQOR/attributes/setAccessors.h"
#include "qxvuna/genericAttributes.h"
#include "qxvuna/ownAttributes.h"
#include "qxvuna/readAttributes.h"
#include "qxvuna/resetTemplates.h"
#include "qxvuna/setTemplates.h"
#include "qxzrtfu/taskResets.h"
#include "qxzrtfu/taskSets.h"
#include "qxzrtfu/taskValues.h"

namespace qxzertaQOR
{
using namespace nQXZEB200;
using namespace routes;

namespace
{
// The framework accessors named after the identifiers they serve.
constexpr tNamedAccessor<decltype(&nQXVUNA100::get186C)> kBufferSizeGetsGetAccessors[] = {{0x186C, nQXVUNA100::get186C}, {0x186D, nQXVUNA100::get186D}, {0x230A, nQXVUNA100::get230A}, {0x230B, nQXVUNA100::get230B}};
constexpr tNamedAccessor<decltype(&nQXVUNA100::reset186C)> kBufferSizesResetAccessors[] = {{0x186C, nQXVUNA100::reset186C}, {0x186D, nQXVUNA100::reset186D}, {0x230B, nQXVUNA100::reset230B}};
constexpr tNamedAccessor<decltype(&nQXVUNA100::set186C)> kBufferSizesSetAccessors[] = {{0x186C, nQXVUNA100::set186C}, {0x186D, nQXVUNA100::set186D}, {0x230B, nQXVUNA100::set230B}};
constexpr tNamedAccessor<decltype(&nQXVUNA100::get2304)> kNamesCountGetAccessors[] = {{0x2304, nQXVUNA100::get2304}};
constexpr tNamedAccessor<decltype(&nQXVUNA100::get18F5)> kChannelTextGetsGetAccessors[] = {{0x18F5, nQXVUNA100::get18F5}, {0x21E0, nQXVUNA100::get21E0}};
constexpr tNamedAccessor<decltype(&nQXVUNA100::set18F5)> kPhysicalChannelSetSetAccessors[] = {{0x18F5, nQXVUNA100::set18F5}};
constexpr tNamedAccessor<decltype(&nQXVUNA100::get1274)> kTaskFlagGetsGetAccessors[] = {{0x1274, nQXVUNA100::get1274}};
constexpr tNamedAccessor<decltype(&nQXVUNA100::get1276)> kTaskTextGetsGetAccessors[] = {{0x1276, nQXVUNA100::get1276}};
constexpr tNamedAccessor<decltype(&nQXVUNA100::get1273)> kTaskStringsGetsGetAccessors[] = {{0x1273, nQXVUNA100::get1273}, {0x230E, nQXVUNA100::get230E}};
constexpr tNamedAccessor<decltype(&nQXVUNA100::get2181)> kTaskU32GetsGetAccessors[] = {{0x2181, nQXVUNA100::get2181}, {0x29BA, nQXVUNA100::get29BA}};
constexpr tNamedAccessor<decltype(&nQXVUNA100::get2174)> kReadFlagGetsGetAccessors[] = {{0x2174, nQXVUNA100::get2174}, {0x29E6, nQXVUNA100::get29E6}, {0x2A09, nQXVUNA100::get2A09}, {0x2A96, nQXVUNA100::get2A96}, {0x2A98, nQXVUNA100::get2A98}, {0x2F70, nQXVUNA100::get2F70}, {0x3081, nQXVUNA100::get3081}, {0x3100, nQXVUNA100::get3100}, {0x3118, nQXVUNA100::get3118}, {0x313D, nQXVUNA100::get313D}, {0x318F, nQXVUNA100::get318F}, {0x3192, nQXVUNA100::get3192}};
constexpr tNamedAccessor<decltype(&nQXVUNA100::get2175)> kReadStringsGetsGetAccessors[] = {{0x2175, nQXVUNA100::get2175}, {0x29E7, nQXVUNA100::get29E7}, {0x2A0A, nQXVUNA100::get2A0A}, {0x2A97, nQXVUNA100::get2A97}, {0x2A99, nQXVUNA100::get2A99}, {0x2F71, nQXVUNA100::get2F71}, {0x3082, nQXVUNA100::get3082}, {0x3089, nQXVUNA100::get3089}, {0x3101, nQXVUNA100::get3101}, {0x3119, nQXVUNA100::get3119}, {0x313E, nQXVUNA100::get313E}, {0x3190, nQXVUNA100::get3190}, {0x3193, nQXVUNA100::get3193}};
constexpr tNamedAccessor<decltype(&nQXVUNA100::get3088)> kReadU32GetsGetAccessors[] = {{0x3088, nQXVUNA100::get3088}};
constexpr tNamedAccessor<decltype(&nQXVUNA100::get29E8)> kWriteFlagGetsGetAccessors[] = {{0x29E8, nQXVUNA100::get29E8}, {0x29EA, nQXVUNA100::get29EA}, {0x29EC, nQXVUNA100::get29EC}, {0x2A84, nQXVUNA100::get2A84}, {0x3084, nQXVUNA100::get3084}, {0x30BB, nQXVUNA100::get30BB}, {0x313F, nQXVUNA100::get313F}};
constexpr tNamedAccessor<decltype(&nQXVUNA100::get29E9)> kWriteStringsGetsGetAccessors[] = {{0x29E9, nQXVUNA100::get29E9}, {0x29EB, nQXVUNA100::get29EB}, {0x29ED, nQXVUNA100::get29ED}, {0x3083, nQXVUNA100::get3083}, {0x3085, nQXVUNA100::get3085}, {0x30BC, nQXVUNA100::get30BC}, {0x3140, nQXVUNA100::get3140}};
}

void getBufferAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t& value, qxerr_Status* status, const tBufferPlaces& places)
{
    if (auto accessor = findAccessor(id, kBufferSizeGetsGetAccessors))
        namedAfterEmptyNames(task, names, status, places, accessor, value);
    else
        refuseBufferAttribute(status, places);
}

void getChannelAttributeAbsoluteTime(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, tKQTimeAbsolute& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getChannelAttributeValue<tAbsoluteTimeAttribute>>(task, names, id, value, status);
}

void getChannelAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status)
{
    if (auto accessor = findAccessor(id, kNamesCountGetAccessors))
        callNamedAccessor(task, status, accessor, names, value);
    else
        getOverNames<nQXVUNA100::getChannelAttributeValue<tU32Attribute>>(task, names, id, value, status);
}

void getChannelAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getChannelAttributeValue<tF64Attribute>>(task, names, id, value, status);
}

void getChannelAttributeF64Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::vector<double>& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getChannelAttributeValue<tF64VectorAttribute>>(task, names, id, value, status);
}

void getChannelAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t& value, qxerr_Status* status)
{
    if (isListed(id, kObservableChannelI32GetsIDs))
        getOverNames<nQXVUNA100::getChannelObservableAttributeValue<tI32Attribute>>(task, names, id, value, status);
    else
        getOverNames<nQXVUNA100::getChannelAttributeValue<tI32Attribute>>(task, names, id, value, status);
}

void getChannelAttributeI32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::vector<int32_t>& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getChannelAttributeValue<tI32VectorAttribute>>(task, names, id, value, status);
}

void getChannelAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status)
{
    if (isListed(id, kObservableChannelNameIDs))
        getOverNames<nQXVUNA100::getChannelObservableAttributeValue<tChannelNameAttribute>>(task, names, id, value, status);
    else if (isListed(id, kScaleNamesIDs))
        getOverNames<nQXVUNA100::getChannelAttributeValue<tScaleNameAttribute>>(task, names, id, value, status);
    else if (auto accessor = findAccessor(id, kChannelTextGetsGetAccessors))
        callNamedAccessor(task, status, accessor, names, value);
    else
        getOverNames<nQXVUNA100::getChannelAttributeValue<tStringAttribute>>(task, names, id, value, status);
}

void getChannelAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tStringVector& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getChannelAttributeValue<tStringVectorAttribute>>(task, names, id, value, status);
}

void getChannelAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getChannelAttributeValue<tU32Attribute>>(task, names, id, value, status);
}

void getChannelAttributeU32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::vector<uint32_t>& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getChannelAttributeValue<tU32VectorAttribute>>(task, names, id, value, status);
}

void getDesiredChannelAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getDesiredChannelAttributeValue<tF64Attribute>>(task, names, id, value, status);
}

void getDesiredChannelAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getDesiredChannelAttributeValue<tI32Attribute>>(task, names, id, value, status);
}

void getDesiredChannelAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getDesiredChannelAttributeValue<tU32Attribute>>(task, names, id, value, status);
}

void getDeviceAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getAfterEmptyNames<nQXVUNA100::getDeviceAttributeValue<tU32Attribute>>(task, names, id, value, status, places);
}

void getDeviceAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kMultiDeviceF64IDs))
        getOverNames<nQXVUNA100::getDeviceMultiAttributeValue<tF64Attribute>>(task, names, id, value, status);
    else
        getAfterEmptyNames<nQXVUNA100::getDeviceAttributeValue<tF64Attribute>>(task, names, id, value, status, places);
}

void getDeviceAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kMultiDeviceI32sIDs))
        getOverNames<nQXVUNA100::getDeviceMultiAttributeValue<tI32Attribute>>(task, names, id, value, status);
    else
        getAfterEmptyNames<nQXVUNA100::getDeviceAttributeValue<tI32Attribute>>(task, names, id, value, status, places);
}

void getDeviceAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getAfterEmptyNames<nQXVUNA100::getDeviceAttributeValue<tU64Attribute>>(task, names, id, value, status, places);
}

void getDeviceAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tStringVector& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getAfterEmptyNames<nQXVUNA100::getDeviceAttributeValue<tStringVectorAttribute>>(task, names, id, value, status, places);
}

void getDeviceAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getAfterEmptyNames<nQXVUNA100::getDeviceAttributeValue<tU32Attribute>>(task, names, id, value, status, places);
}

void getReadAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kCachedReadFlagGetIDs))
        getCachedReadFlag(task, names, id, value, status, places);
    else if (auto accessor = findAccessor(id, kReadFlagGetsGetAccessors))
        namedAfterEmptyNames(task, names, status, places, accessor, value);
    else
        getAfterEmptyNames<nQXVUNA100::getReadAttributeValue<tU32Attribute>>(task, names, id, value, status, places);
}

void getReadAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kCachedWaveformModeGetIDs))
        getCachedWaveformMode(task, names, id, value, status, places);
    else
        getAfterEmptyNames<nQXVUNA100::getReadAttributeValue<tI32Attribute>>(task, names, id, value, status, places);
}

void getReadAttributeOffset(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int64_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getAfterEmptyNames<nQXVUNA100::getReadAttributeValue<tOffsetAttribute>>(task, names, id, value, status, places);
}

void getReadAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getAfterEmptyNames<nQXVUNA100::getReadAttributeValue<tU64Attribute>>(task, names, id, value, status, places);
}

void getReadAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getAfterEmptyNames<nQXVUNA100::getReadAttributeValue<tStringAttribute>>(task, names, id, value, status, places);
}

void getReadAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tStringVector& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kReaderChannelNamesIDs))
        getReaderChannelNames(task, names, id, value, status, places);
    else if (auto accessor = findAccessor(id, kReadStringsGetsGetAccessors))
        namedAfterEmptyNames(task, names, status, places, accessor, value);
    else
        getAfterEmptyNames<nQXVUNA100::getReadAttributeValue<tStringVectorAttribute>>(task, names, id, value, status, places);
}

void getReadAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kReaderSampleSizeIDs))
        getSampleSize<tReaderQueries>(task, names, id, value, status, places);
    else if (isListed(id, kReaderCountsIDs))
        getCounts<tReaderQueries>(task, names, id, value, status, places);
    else if (isListed(id, kReaderWidestSampleIDs))
        getWidestSample<tReaderQueries>(task, names, id, value, status, places);
    else if (auto accessor = findAccessor(id, kReadU32GetsGetAccessors))
        namedAfterEmptyNames(task, names, status, places, accessor, value);
    else
        getAfterEmptyNames<nQXVUNA100::getReadAttributeValue<tU32Attribute>>(task, names, id, value, status, places);
}

void getReadAttributeU64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getAfterEmptyNames<nQXVUNA100::getReadAttributeValue<tU64Attribute>>(task, names, id, value, status, places);
}

void getTaskAttributeBool(Task* task, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status)
{
    if (auto accessor = findAccessor(id, kTaskFlagGetsGetAccessors))
        callNamedAccessor(task, status, accessor, value);
    else
        getTaskAttributeValue(task, id, value, status);
}

void getTaskAttributeI32(Task* task, nQXZRTA100::tAttributeID id, int32_t& value, qxerr_Status* status)
{
    getTaskAttributeValue(task, id, value, status);
}

void getTaskAttributeString(Task* task, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status)
{
    if (auto accessor = findAccessor(id, kTaskTextGetsGetAccessors))
        callNamedAccessor(task, status, accessor, value);
    else
        getTaskAttributeValue(task, id, value, status);
}

void getTaskAttributeStringVtr(Task* task, nQXZRTA100::tAttributeID id, nQXZRTS100::tStringVector& value, qxerr_Status* status)
{
    if (auto accessor = findAccessor(id, kTaskStringsGetsGetAccessors))
        callNamedAccessor(task, status, accessor, value);
    else
        getTaskAttributeValue(task, id, value, status);
}

void getTaskAttributeU32(Task* task, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status)
{
    if (auto accessor = findAccessor(id, kTaskU32GetsGetAccessors))
        callNamedAccessor(task, status, accessor, value);
    else
        getTaskAttributeValue(task, id, value, status);
}

void getDesiredTimingAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getDesiredTimingAttributeValue<tF64Attribute>>(task, names, id, value, status);
}

void getDesiredTimingAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getDesiredTimingAttributeValue<tU32Attribute>>(task, names, id, value, status);
}

void getTimingAttributeAbsoluteTime(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, tKQTimeAbsolute& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getTimingAttributeValue<tAbsoluteTimeAttribute>>(task, names, id, value, status);
}

void getTimingAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getTimingAttributeValue<tU32Attribute>>(task, names, id, value, status);
}

void getTimingAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double& value, qxerr_Status* status)
{
    if (isListed(id, kObservableTimingF64sIDs))
        getOverNames<nQXVUNA100::getTimingObservableAttributeValue<tF64Attribute>>(task, names, id, value, status);
    else
        getOverNames<nQXVUNA100::getTimingAttributeValue<tF64Attribute>>(task, names, id, value, status);
}

void getTimingAttributeF64Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::vector<double>& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getTimingAttributeValue<tF64VectorAttribute>>(task, names, id, value, status);
}

void getTimingAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t& value, qxerr_Status* status)
{
    if (isListed(id, kObservableTimingI32sIDs))
        getOverNames<nQXVUNA100::getTimingObservableAttributeValue<tI32Attribute>>(task, names, id, value, status);
    else
        getOverNames<nQXVUNA100::getTimingAttributeValue<tI32Attribute>>(task, names, id, value, status);
}

void getTimingAttributeI32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::vector<int32_t>& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getTimingAttributeValue<tI32VectorAttribute>>(task, names, id, value, status);
}

void getTimingAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status)
{
    if (isListed(id, kObservableTimingChannelNamesIDs))
        getOverNames<nQXVUNA100::getTimingObservableAttributeValue<tChannelNameAttribute>>(task, names, id, value, status);
    else if (isListed(id, kObservableTimingStringsIDs))
        getOverNames<nQXVUNA100::getTimingObservableAttributeValue<tStringAttribute>>(task, names, id, value, status);
    else
        getOverNames<nQXVUNA100::getTimingAttributeValue<tStringAttribute>>(task, names, id, value, status);
}

void getTimingAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tStringVector& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getTimingAttributeValue<tStringVectorAttribute>>(task, names, id, value, status);
}

void getTimingAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getTimingAttributeValue<tU32Attribute>>(task, names, id, value, status);
}

void getTimingAttributeU64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t& value, qxerr_Status* status)
{
    getOverNames<nQXVUNA100::getTimingAttributeValue<tU64Attribute>>(task, names, id, value, status);
}

void getWriteAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (auto accessor = findAccessor(id, kWriteFlagGetsGetAccessors))
        namedAfterEmptyNames(task, names, status, places, accessor, value);
    else
        getAfterEmptyNames<nQXVUNA100::getWriteAttributeValue<tU32Attribute>>(task, names, id, value, status, places);
}

void getWriteAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getAfterEmptyNames<nQXVUNA100::getWriteAttributeValue<tI32Attribute>>(task, names, id, value, status, places);
}

void getWriteAttributeOffset(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int64_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getAfterEmptyNames<nQXVUNA100::getWriteAttributeValue<tOffsetAttribute>>(task, names, id, value, status, places);
}

void getWriteAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getAfterEmptyNames<nQXVUNA100::getWriteAttributeValue<tU64Attribute>>(task, names, id, value, status, places);
}

void getWriteAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tStringVector& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (auto accessor = findAccessor(id, kWriteStringsGetsGetAccessors))
        namedAfterEmptyNames(task, names, status, places, accessor, value);
    else
        getAfterEmptyNames<nQXVUNA100::getWriteAttributeValue<tStringVectorAttribute>>(task, names, id, value, status, places);
}

void getWriteAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kWriterSampleSizeIDs))
        getSampleSize<tWriterQueries>(task, names, id, value, status, places);
    else if (isListed(id, kWriterCountsIDs))
        getCounts<tWriterQueries>(task, names, id, value, status, places);
    else if (isListed(id, kWriterWidestSampleIDs))
        getWidestSample<tWriterQueries>(task, names, id, value, status, places);
    else
        getAfterEmptyNames<nQXVUNA100::getWriteAttributeValue<tU32Attribute>>(task, names, id, value, status, places);
}

void getWriteAttributeU64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    getAfterEmptyNames<nQXVUNA100::getWriteAttributeValue<tU64Attribute>>(task, names, id, value, status, places);
}

void resetBufferAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tBufferPlaces& places)
{
    if (auto accessor = findAccessor(id, kBufferSizesResetAccessors))
        namedAfterEmptyNames(task, names, status, places, accessor);
    else
        refuseBufferAttribute(status, places);
}

void resetChannelAttributeAbsoluteTime(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetChannelAttributeValue<tAbsoluteTimeAttribute>>(task, names, id, status);
}

void resetChannelAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetChannelAttributeValue<tU32Attribute>>(task, names, id, status);
}

void resetChannelAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetChannelAttributeValue<tF64Attribute>>(task, names, id, status);
}

void resetChannelAttributeF64Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetChannelAttributeValue<tF64VectorAttribute>>(task, names, id, status);
}

void resetChannelAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    if (isListed(id, kObservableChannelI32sIDs))
        resetOverNames<nQXVUNA100::resetChannelObservableAttributeValue<tI32Attribute>>(task, names, id, status);
    else
        resetOverNames<nQXVUNA100::resetChannelAttributeValue<tI32Attribute>>(task, names, id, status);
}

void resetChannelAttributeI32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetChannelAttributeValue<tI32VectorAttribute>>(task, names, id, status);
}

void resetChannelAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    if (isListed(id, kScaleNamesIDs))
        resetOverNames<nQXVUNA100::resetChannelAttributeValue<tScaleNameAttribute>>(task, names, id, status);
    else
        resetOverNames<nQXVUNA100::resetChannelAttributeValue<tStringAttribute>>(task, names, id, status);
}

void resetChannelAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetChannelAttributeValue<tStringVectorAttribute>>(task, names, id, status);
}

void resetChannelAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetChannelAttributeValue<tU32Attribute>>(task, names, id, status);
}

void resetChannelAttributeU32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetChannelAttributeValue<tU32VectorAttribute>>(task, names, id, status);
}

void resetDeviceAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    resetAfterEmptyNames<nQXVUNA100::resetDeviceAttributeValue<tU32Attribute>>(task, names, id, status, places);
}

void resetDeviceAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kMultiDeviceF64IDs))
        resetOverNames<nQXVUNA100::resetDeviceMultiAttributeValue<tF64Attribute>>(task, names, id, status);
    else
        resetAfterEmptyNames<nQXVUNA100::resetDeviceAttributeValue<tF64Attribute>>(task, names, id, status, places);
}

void resetDeviceAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kMultiDeviceI32sIDs))
        resetOverNames<nQXVUNA100::resetDeviceMultiAttributeValue<tI32Attribute>>(task, names, id, status);
    else
        resetAfterEmptyNames<nQXVUNA100::resetDeviceAttributeValue<tI32Attribute>>(task, names, id, status, places);
}

void resetDeviceAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    resetAfterEmptyNames<nQXVUNA100::resetDeviceAttributeValue<tU64Attribute>>(task, names, id, status, places);
}

void resetDeviceAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    resetAfterEmptyNames<nQXVUNA100::resetDeviceAttributeValue<tU32Attribute>>(task, names, id, status, places);
}

void resetReadAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kCachedReadFlagResetIDs))
        resetAfterEmptyNames<nQXVUNA100::resetCachedReadAttributeU32>(task, names, id, status, places);
    else
        resetAfterEmptyNames<nQXVUNA100::resetReadAttributeValue<tU32Attribute>>(task, names, id, status, places);
}

void resetReadAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kCachedWaveformModeResetIDs))
        resetAfterEmptyNames<nQXVUNA100::resetCachedReadAttributeI32>(task, names, id, status, places);
    else
        resetAfterEmptyNames<nQXVUNA100::resetReadAttributeValue<tI32Attribute>>(task, names, id, status, places);
}

void resetReadAttributeOffset(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    resetAfterEmptyNames<nQXVUNA100::resetReadAttributeValue<tOffsetAttribute>>(task, names, id, status, places);
}

void resetReadAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    resetAfterEmptyNames<nQXVUNA100::resetReadAttributeValue<tU64Attribute>>(task, names, id, status, places);
}

void resetReadAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    resetAfterEmptyNames<nQXVUNA100::resetReadAttributeValue<tStringAttribute>>(task, names, id, status, places);
}

void resetReadAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    resetAfterEmptyNames<nQXVUNA100::resetReadAttributeValue<tStringVectorAttribute>>(task, names, id, status, places);
}

void resetReadAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    resetAfterEmptyNames<nQXVUNA100::resetReadAttributeValue<tU32Attribute>>(task, names, id, status, places);
}

void resetReadAttributeU64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    resetAfterEmptyNames<nQXVUNA100::resetReadAttributeValue<tU64Attribute>>(task, names, id, status, places);
}

void resetTaskAttributeBool(Task* task, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetTaskAttributeValue(task, id, status);
}

void resetTaskAttributeI32(Task* task, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetTaskAttributeValue(task, id, status);
}

void resetTaskAttributeString(Task* task, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetTaskAttributeValue(task, id, status);
}

void resetTaskAttributeStringVtr(Task* task, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetTaskAttributeValue(task, id, status);
}

void resetTimingAttributeAbsoluteTime(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetTimingAttributeValue<tAbsoluteTimeAttribute>>(task, names, id, status);
}

void resetTimingAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetTimingAttributeValue<tU32Attribute>>(task, names, id, status);
}

void resetTimingAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    if (isListed(id, kObservableTimingF64sIDs))
        resetOverNames<nQXVUNA100::resetTimingObservableAttributeValue<tF64Attribute>>(task, names, id, status);
    else
        resetOverNames<nQXVUNA100::resetTimingAttributeValue<tF64Attribute>>(task, names, id, status);
}

void resetTimingAttributeF64Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetTimingAttributeValue<tF64VectorAttribute>>(task, names, id, status);
}

void resetTimingAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    if (isListed(id, kObservableTimingI32sIDs))
        resetOverNames<nQXVUNA100::resetTimingObservableAttributeValue<tI32Attribute>>(task, names, id, status);
    else
        resetOverNames<nQXVUNA100::resetTimingAttributeValue<tI32Attribute>>(task, names, id, status);
}

void resetTimingAttributeI32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetTimingAttributeValue<tI32VectorAttribute>>(task, names, id, status);
}

void resetTimingAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    if (isListed(id, kObservableTimingChannelNamesIDs))
        resetOverNames<nQXVUNA100::resetTimingObservableAttributeValue<tChannelNameAttribute>>(task, names, id, status);
    else if (isListed(id, kObservableTimingStringsIDs))
        resetOverNames<nQXVUNA100::resetTimingObservableAttributeValue<tStringAttribute>>(task, names, id, status);
    else
        resetOverNames<nQXVUNA100::resetTimingAttributeValue<tStringAttribute>>(task, names, id, status);
}

void resetTimingAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetTimingAttributeValue<tStringVectorAttribute>>(task, names, id, status);
}

void resetTimingAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetTimingAttributeValue<tU32Attribute>>(task, names, id, status);
}

void resetTimingAttributeU64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status)
{
    resetOverNames<nQXVUNA100::resetTimingAttributeValue<tU64Attribute>>(task, names, id, status);
}

void resetWriteAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    resetAfterEmptyNames<nQXVUNA100::resetWriteAttributeValue<tI32Attribute>>(task, names, id, status, places);
}

void resetWriteAttributeOffset(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    resetAfterEmptyNames<nQXVUNA100::resetWriteAttributeValue<tOffsetAttribute>>(task, names, id, status, places);
}

void setBufferAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t value, qxerr_Status* status, const tBufferPlaces& places)
{
    if (auto accessor = findAccessor(id, kBufferSizesSetAccessors))
        namedAfterEmptyNames(task, names, status, places, accessor, value);
    else
        refuseBufferAttribute(status, places);
}

void setChannelAttributeAbsoluteTime(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const tKQTimeAbsolute& value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setChannelAttributeValue<tAbsoluteTimeAttribute>>(task, names, id, value, status);
}

void setChannelAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setChannelAttributeValue<tU32Attribute>>(task, names, id, value, status);
}

void setChannelAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setChannelAttributeValue<tF64Attribute>>(task, names, id, value, status);
}

void setChannelAttributeF64Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZEB200::tF64Vector& value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setChannelAttributeValue<tF64VectorAttribute>>(task, names, id, value, status);
}

void setChannelAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t value, qxerr_Status* status)
{
    if (isListed(id, kObservableChannelI32sIDs))
        setOverNames<nQXVUNA100::setChannelObservableAttributeValue<tI32Attribute>>(task, names, id, value, status);
    else
        setOverNames<nQXVUNA100::setChannelAttributeValue<tI32Attribute>>(task, names, id, value, status);
}

void setChannelAttributeI32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZEB200::tI32Vector& value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setChannelAttributeValue<tI32VectorAttribute>>(task, names, id, value, status);
}

void setChannelAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status)
{
    if (isListed(id, kScaleNamesIDs))
        setOverNames<nQXVUNA100::setChannelAttributeValue<tScaleNameAttribute>>(task, names, id, value, status);
    else if (auto accessor = findAccessor(id, kPhysicalChannelSetSetAccessors))
        callNamedAccessor(task, status, accessor, names, value);
    else
        setOverNames<nQXVUNA100::setChannelAttributeValue<tStringAttribute>>(task, names, id, value, status);
}

void setChannelAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZRTS100::tStringVector& value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setChannelAttributeValue<tStringVectorAttribute>>(task, names, id, value, status);
}

void setChannelAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setChannelAttributeValue<tU32Attribute>>(task, names, id, value, status);
}

void setChannelAttributeU32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZEB200::tU32Vector& value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setChannelAttributeValue<tU32VectorAttribute>>(task, names, id, value, status);
}

void setDeviceAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    setAfterEmptyNames<nQXVUNA100::setDeviceAttributeValue<tU32Attribute>>(task, names, id, value, status, places);
}

void setDeviceAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kMultiDeviceF64IDs))
        setOverNames<nQXVUNA100::setDeviceMultiAttributeValue<tF64Attribute>>(task, names, id, value, status);
    else
        setAfterEmptyNames<nQXVUNA100::setDeviceAttributeValue<tF64Attribute>>(task, names, id, value, status, places);
}

void setDeviceAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kMultiDeviceI32sIDs))
        setOverNames<nQXVUNA100::setDeviceMultiAttributeValue<tI32Attribute>>(task, names, id, value, status);
    else
        setAfterEmptyNames<nQXVUNA100::setDeviceAttributeValue<tI32Attribute>>(task, names, id, value, status, places);
}

void setDeviceAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    setAfterEmptyNames<nQXVUNA100::setDeviceAttributeValue<tU64Attribute>>(task, names, id, value, status, places);
}

void setDeviceAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    setAfterEmptyNames<nQXVUNA100::setDeviceAttributeValue<tU32Attribute>>(task, names, id, value, status, places);
}

void setReadAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kCachedReadFlagSetIDs))
        setAfterEmptyNames<nQXVUNA100::setCachedReadAttributeU32>(task, names, id, value, status, places);
    else
        setAfterEmptyNames<nQXVUNA100::setReadAttributeValue<tU32Attribute>>(task, names, id, value, status, places);
}

void setReadAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    if (isListed(id, kCachedWaveformModeSetIDs))
        setAfterEmptyNames<nQXVUNA100::setReadAttribute4645>(task, names, id, value, status, places);
    else
        setAfterEmptyNames<nQXVUNA100::setReadAttributeValue<tI32Attribute>>(task, names, id, value, status, places);
}

void setReadAttributeOffset(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int64_t value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    setAfterEmptyNames<nQXVUNA100::setReadAttributeValue<tOffsetAttribute>>(task, names, id, value, status, places);
}

void setReadAttributeSize(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    setAfterEmptyNames<nQXVUNA100::setReadAttributeValue<tU64Attribute>>(task, names, id, value, status, places);
}

void setReadAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    setAfterEmptyNames<nQXVUNA100::setReadAttributeValue<tStringAttribute>>(task, names, id, value, status, places);
}

void setReadAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZRTS100::tStringVector& value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    setAfterEmptyNames<nQXVUNA100::setReadAttributeValue<tStringVectorAttribute>>(task, names, id, value, status, places);
}

void setReadAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    setAfterEmptyNames<nQXVUNA100::setReadAttributeValue<tU32Attribute>>(task, names, id, value, status, places);
}

void setReadAttributeU64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    setAfterEmptyNames<nQXVUNA100::setReadAttributeValue<tU64Attribute>>(task, names, id, value, status, places);
}

void setTaskAttributeBool(Task* task, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status)
{
    setTaskAttributeValue(task, id, value, status);
}

void setTaskAttributeI32(Task* task, nQXZRTA100::tAttributeID id, int32_t value, qxerr_Status* status)
{
    setTaskAttributeValue(task, id, value, status);
}

void setTaskAttributeString(Task* task, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status)
{
    setTaskAttributeValue(task, id, value, status);
}

void setTaskAttributeStringVtr(Task* task, nQXZRTA100::tAttributeID id, const nQXZRTS100::tStringVector& value, qxerr_Status* status)
{
    setTaskAttributeValue(task, id, value, status);
}

void setTimingAttributeAbsoluteTime(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const tKQTimeAbsolute& value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setTimingAttributeValue<tAbsoluteTimeAttribute>>(task, names, id, value, status);
}

void setTimingAttributeBool(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setTimingAttributeValue<tU32Attribute>>(task, names, id, value, status);
}

void setTimingAttributeF64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, double value, qxerr_Status* status)
{
    if (isListed(id, kObservableTimingF64sIDs))
        setOverNames<nQXVUNA100::setTimingObservableAttributeValue<tF64Attribute>>(task, names, id, value, status);
    else
        setOverNames<nQXVUNA100::setTimingAttributeValue<tF64Attribute>>(task, names, id, value, status);
}

void setTimingAttributeF64Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZEB200::tF64Vector& value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setTimingAttributeValue<tF64VectorAttribute>>(task, names, id, value, status);
}

void setTimingAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t value, qxerr_Status* status)
{
    if (isListed(id, kObservableTimingI32sIDs))
        setOverNames<nQXVUNA100::setTimingObservableAttributeValue<tI32Attribute>>(task, names, id, value, status);
    else
        setOverNames<nQXVUNA100::setTimingAttributeValue<tI32Attribute>>(task, names, id, value, status);
}

void setTimingAttributeI32Vtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZEB200::tI32Vector& value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setTimingAttributeValue<tI32VectorAttribute>>(task, names, id, value, status);
}

void setTimingAttributeString(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, nQXZRTS100::tString& value, qxerr_Status* status)
{
    if (isListed(id, kObservableTimingChannelNamesIDs))
        setOverNames<nQXVUNA100::setTimingObservableAttributeValue<tChannelNameAttribute>>(task, names, id, value, status);
    else if (isListed(id, kObservableTimingStringsIDs))
        setOverNames<nQXVUNA100::setTimingObservableAttributeValue<tStringAttribute>>(task, names, id, value, status);
    else
        setOverNames<nQXVUNA100::setTimingAttributeValue<tStringAttribute>>(task, names, id, value, status);
}

void setTimingAttributeStringVtr(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, const nQXZRTS100::tStringVector& value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setTimingAttributeValue<tStringVectorAttribute>>(task, names, id, value, status);
}

void setTimingAttributeU32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint32_t value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setTimingAttributeValue<tU32Attribute>>(task, names, id, value, status);
}

void setTimingAttributeU64(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, uint64_t value, qxerr_Status* status)
{
    setOverNames<nQXVUNA100::setTimingAttributeValue<tU64Attribute>>(task, names, id, value, status);
}

void setWriteAttributeI32(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int32_t value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    setAfterEmptyNames<nQXVUNA100::setWriteAttributeValue<tI32Attribute>>(task, names, id, value, status, places);
}

void setWriteAttributeOffset(Task* task, nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id, int64_t value, qxerr_Status* status, const tEmptyNamePlaces& places)
{
    setAfterEmptyNames<nQXVUNA100::setWriteAttributeValue<tOffsetAttribute>>(task, names, id, value, status, places);
}
}
