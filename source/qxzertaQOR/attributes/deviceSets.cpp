// The device scope's sets: the name list must be empty, except for the multi-device
// identifiers of the F64 and I32 sets, whose names select the devices.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/requireEmptyNameList.h"
#include "qxzertaQOR/attributes/routedIdentifiers.h"
#include "qxzertaQOR/attributes/setAccessors.h"

#include "qxvuna/setTemplates.h"

namespace qxzertaQOR
{
namespace
{
using namespace nQXZEB200;

// A comes first because the caller must state it, while Value is deduced from the argument.
// deviceSet<tF64Attribute> called with a double, for instance, gives Value = double.
template <class A, class Value>
void deviceSet(Task* task, tNames& names, tID id, const Value& value, qxerr_Status* status,
               const tEmptyNamePlaces& places)
{
    // The check is made before anything is written, and the names go no further than this line.
    requireEmptyNameList(names, status, places.emptyNames);
    setByIdentifier<nQXVUNA100::setDeviceAttributeValue<A>>(task, id, value, status);
}

// Counterpart of the multi-device alias in the resets, used with tF64Attribute and tI32Attribute.
template <class A>
constexpr auto multiDevice = nQXVUNA100::setDeviceMultiAttributeValue<A>;
}

void setDeviceAttributeBool(Task* task, tNames& names, tID id, uint32_t value, qxerr_Status* status,
                            const tEmptyNamePlaces& places)
{
    deviceSet<tU32Attribute>(task, names, id, value, status, places);
}

void setDeviceAttributeF64(Task* task, tNames& names, tID id, double value, qxerr_Status* status,
                           const tEmptyNamePlaces& places)
{
    // The value is the same in both branches; what differs is whether the names choose the devices
    // or have to be empty.
    if (id == kMultiDeviceF64ID)
        setOverNames<multiDevice<tF64Attribute>>(task, names, id, value, status);
    else
        deviceSet<tF64Attribute>(task, names, id, value, status, places);
}

void setDeviceAttributeI32(Task* task, tNames& names, tID id, int32_t value, qxerr_Status* status,
                           const tEmptyNamePlaces& places)
{
    // kMultiDeviceI32IDs is shared with the gets and resets, so an identifier added there changes
    // its name rule in all three at once.
    if (isListed(id, kMultiDeviceI32IDs))
        setOverNames<multiDevice<tI32Attribute>>(task, names, id, value, status);
    else
        deviceSet<tI32Attribute>(task, names, id, value, status, places);
}

void setDeviceAttributeSize(Task* task, tNames& names, tID id, uint64_t value, qxerr_Status* status,
                            const tEmptyNamePlaces& places)
{
    // The uint64_t is passed on at full width, matching the tU64Attribute that the get and the
    // reset of a size use.
    deviceSet<tU64Attribute>(task, names, id, value, status, places);
}

void setDeviceAttributeU32(Task* task, tNames& names, tID id, uint32_t value, qxerr_Status* status,
                           const tEmptyNamePlaces& places)
{
    deviceSet<tU32Attribute>(task, names, id, value, status, places);
}
}
