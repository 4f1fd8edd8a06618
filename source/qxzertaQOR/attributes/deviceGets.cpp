// The device scope: the name list must be empty, except for the multi-device identifiers of
// the F64 and I32 gets, whose names select the devices.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/getAccessors.h"
#include "qxzertaQOR/attributes/requireEmptyNameList.h"
#include "qxzertaQOR/attributes/routedIdentifiers.h"

#include "qxvuna/genericAttributes.h"
#include "qxvuna/ownAttributes.h"

namespace qxzertaQOR
{
namespace
{
using namespace nQXZEB200;
using nQXVUNA100::tTask;
using nQXVUNA100::tValueOf;
using nQXTRAZ100::tStatus2;

// Shared path of the device gets that address a single device. A is named by the caller, and it
// fixes both the framework getter and, through tValueOf, the type of the result that can be
// filled.
template <class A>
void deviceGet(Task* task, tNames& names, tID id, tValueOf<A>& value, qxerr_Status* status,
               const tEmptyNamePlaces& places)
{
    // This check comes before the framework call and is the last use of the names: the get below
    // receives the identifier alone. Without it, names given by a caller would be dropped
    // unnoticed.
    requireEmptyNameList(names, status, places.emptyNames);
    getByIdentifier<nQXVUNA100::getDeviceAttributeValue<A>>(task, id, value, status);
}
}

void getDeviceAttributeBool(Task* task, tNames& names, tID id, uint32_t& value,
                            qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // Same instance as the U32 get; a device flag is read as a tU32Attribute.
    deviceGet<tU32Attribute>(task, names, id, value, status, places);
}

void getDeviceAttributeF64(Task* task, tNames& names, tID id, double& value,
                           qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // The two branches treat the names in opposite ways. The multi-device identifier passes them
    // to the framework and leaves places unused, while any other identifier goes through deviceGet
    // and its empty-name rule. Routing an identifier to the wrong branch therefore changes which
    // name lists are accepted.
    if (id == kMultiDeviceF64ID)
        getOverNames<nQXVUNA100::getDeviceMultiAttributeValue<tF64Attribute>>(task, names, id,
                                                                              value, status);
    else
        deviceGet<tF64Attribute>(task, names, id, value, status, places);
}

void getDeviceAttributeI32(Task* task, tNames& names, tID id, int32_t& value,
                           qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // Works as in the F64 get, but looks in a list because more than one identifier may be
    // multi-device.
    if (isListed(id, kMultiDeviceI32IDs))
        getOverNames<nQXVUNA100::getDeviceMultiAttributeValue<tI32Attribute>>(task, names, id,
                                                                              value, status);
    else
        deviceGet<tI32Attribute>(task, names, id, value, status, places);
}

void getDeviceAttributeSize(Task* task, tNames& names, tID id, uint64_t& value,
                            qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // Sizes are read as tU64Attribute. There is no multi-device case here, so the names must be
    // empty for any identifier.
    deviceGet<tU64Attribute>(task, names, id, value, status, places);
}

void getDeviceAttributeStringVtr(Task* task, tNames& names, tID id, tStringVector& value,
                                 qxerr_Status* status, const tEmptyNamePlaces& places)
{
    deviceGet<tStringVectorAttribute>(task, names, id, value, status, places);
}

void getDeviceAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                           qxerr_Status* status, const tEmptyNamePlaces& places)
{
    deviceGet<tU32Attribute>(task, names, id, value, status, places);
}
}
