// The device scope's resets: the name list must be empty, except for the multi-device
// identifiers of the F64 and I32 resets, whose names select the devices.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/requireEmptyNameList.h"
#include "qxzertaQOR/attributes/resetAccessors.h"
#include "qxzertaQOR/attributes/routedIdentifiers.h"

#include "qxvuna/resetTemplates.h"

namespace qxzertaQOR
{
namespace
{
using namespace nQXZEB200;

// A appears in no parameter, so it cannot be deduced and each caller has to write it out.
template <class A>
void deviceReset(Task* task, tNames& names, tID id, qxerr_Status* status,
                 const tEmptyNamePlaces& places)
{
    // Must stay ahead of the reset: the names are not passed further, so this is the one point
    // where a non-empty list can be noticed.
    requireEmptyNameList(names, status, places.emptyNames);
    resetByIdentifier<nQXVUNA100::resetDeviceAttributeValue<A>>(task, id, status);
}

// Lets the F64 and I32 resets pass the framework's multi-device reset to resetOverNames as a
// template argument.
template <class A>
constexpr auto multiDevice = nQXVUNA100::resetDeviceMultiAttributeValue<A>;
}

void resetDeviceAttributeBool(Task* task, tNames& names, tID id, qxerr_Status* status,
                              const tEmptyNamePlaces& places)
{
    deviceReset<tU32Attribute>(task, names, id, status, places);
}

void resetDeviceAttributeF64(Task* task, tNames& names, tID id, qxerr_Status* status,
                             const tEmptyNamePlaces& places)
{
    // The multi-device identifier skips the empty-name check, since its names are needed to choose
    // the devices. The same constant steers the get and the set, so all three agree on which
    // identifier takes names.
    if (id == kMultiDeviceF64ID)
        resetOverNames<multiDevice<tF64Attribute>>(task, names, id, status);
    else
        deviceReset<tF64Attribute>(task, names, id, status, places);
}

void resetDeviceAttributeI32(Task* task, tNames& names, tID id, qxerr_Status* status,
                             const tEmptyNamePlaces& places)
{
    // An identifier found in the list is reset on the named devices and places is not used; one
    // that is not found goes to deviceReset, where the names must be empty.
    if (isListed(id, kMultiDeviceI32IDs))
        resetOverNames<multiDevice<tI32Attribute>>(task, names, id, status);
    else
        deviceReset<tI32Attribute>(task, names, id, status, places);
}

void resetDeviceAttributeSize(Task* task, tNames& names, tID id, qxerr_Status* status,
                              const tEmptyNamePlaces& places)
{
    deviceReset<tU64Attribute>(task, names, id, status, places);
}

void resetDeviceAttributeU32(Task* task, tNames& names, tID id, qxerr_Status* status,
                             const tEmptyNamePlaces& places)
{
    // Identical in effect to the Bool reset, since both name tU32Attribute.
    deviceReset<tU32Attribute>(task, names, id, status, places);
}
}
