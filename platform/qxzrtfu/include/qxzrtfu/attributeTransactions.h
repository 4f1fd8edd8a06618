// The framework's attribute transactions and the lookups that hand them out with the
// attributes: a change of channel attributes is bracketed by begin and end over the
// transactions of the channels it covers, and the devices a name list selects have a lookup
// of their own. Every operation takes its status last and does nothing while it holds an
// error (the end acts on a warning).
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/tVector.h"

namespace nQXZEB200
{
// Brackets the changes of one owner's attributes; owned by the framework.
class QXZRTFU_API iAttributeTransaction
{
public:
    virtual ~iAttributeTransaction();
};
}

namespace nQXVUNA100
{
using tTransactionVector = nQXZRTS100::vector<nQXZEB200::iAttributeTransaction*>;

// As the other form, and one transaction per channel that contributed an attribute.
QXZRTFU_API void getChannelAttributeList(tTask& task, nQXZRTA100::tAttributeID id,
                                         const nQXZRTS100::tStringList& names,
                                         tAttributeList& attributes,
                                         tTransactionVector& transactions,
                                         nQXTRAZ100::tStatus2& status);
// Opens every transaction, or none: one already open (another change under way) is -50103
// and the ones this call opened are closed again.
QXZRTFU_API void beginAttributeTransaction(tTransactionVector& transactions,
                                           nQXZRTA100::tAttributeID id,
                                           nQXTRAZ100::tStatus2& status);
// Closes every transaction; a status that holds a warning does not stop it.
QXZRTFU_API void endAttributeTransaction(tTransactionVector& transactions,
                                         nQXZRTA100::tAttributeID id,
                                         nQXTRAZ100::tStatus2& status);
// The attribute `id` of the devices the names select (all of them for no names).
QXZRTFU_API void getDeviceMultiAttributeList(tTask& task, nQXZRTA100::tAttributeID id,
                                             const nQXZRTS100::tStringList& names,
                                             tAttributeList& attributes,
                                             nQXTRAZ100::tStatus2& status);
// The name of the channel (device) whose attribute `id` stands at `position` of the list
// that getChannelAttributeList (getDeviceMultiAttributeList) hands out for these names, for
// the report of a failure at that copy; left as it is for a position past the list.
QXZRTFU_API void getChannelAttributeErrorContext(nQXPIV100::iTask& task, nQXZRTA100::tAttributeID id,
                                                 const nQXZRTS100::tStringList& names,
                                                 uint32_t position, nQXZRTS100::tString& context,
                                                 nQXTRAZ100::tStatus2& status);
QXZRTFU_API void getDeviceMultiAttributeErrorContext(tTask& task, nQXZRTA100::tAttributeID id,
                                                     const nQXZRTS100::tStringList& names,
                                                     uint32_t position,
                                                     nQXZRTS100::tString& context,
                                                     nQXTRAZ100::tStatus2& status);
}
