/*
 * Checks a changed F64 attribute against the actual minimum and maximum of the task's channels,
 * under the run lock. The first channel whose range excludes the value puts an error naming the
 * attribute into the status and ends the search.
 */
#include "levelObserver.h"

#include "simulation.h"
#include "qxzrtfu/attributeOwners.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/channelSettings.h"

#include <mutex>

namespace nQXZRTFU
{
namespace
{
constexpr const char* kFile = "levelObserver.cpp";

// The actual value of the owner's F64 attribute `id`, or null.
const double* actualF64(const tAttributeOwner& owner, nQXZRTA100::tAttributeID id)
{
    const tAttributeEntry* entry = owner.find(id);
    if (entry == nullptr || entry->attribute == nullptr) return nullptr;
    const void* found = entry->attribute->dynamicCast(&nQXZEB200::tF64Attribute::___classID);
    return found == nullptr ? nullptr : &static_cast<const nQXZEB200::tF64Attribute*>(found)->actualValue;
}
}

void tLevelObserver::attributeChanged(const nQXZEB200::tAttributeBase&,
                                      nQXZEB200::tAttributeBase& after,
                                      nQXTRAZ100::tStatus2& status)
{
    if (status.isFatal()) return;
    // An attribute that is not F64 has no level to compare and passes unchecked.
    const void* level = after.dynamicCast(&nQXZEB200::tF64Attribute::___classID);
    if (level == nullptr) return;
    const double value = static_cast<const nQXZEB200::tF64Attribute*>(level)->actualValue;
    std::lock_guard<std::mutex> guard(task_.run().lock);
    for (const tAttributeOwner& channel : task_.run().attributes.channels)
    {
        const double* low = actualF64(channel, kChannelMin);
        const double* high = actualF64(channel, kChannelMax);
        // A channel lacking either bound is skipped. The bounds themselves are allowed: with a
        // range of -5 to 5, 5.0 passes and 5.1 is refused. NaN fails both comparisons, so it is
        // refused too.
        if (low == nullptr || high == nullptr || (value >= *low && value <= *high)) continue;
        setStatusNamingAttribute(status, kErrorLevelOutsideChannelRange, kFile, __LINE__, after.id);
        return;
    }
}
}
