/*
 * Builds the descriptions that go with raised errors and adds further items to existing ones. Each
 * item is a usage number paired with a reportable value. The attribute function makes a whole
 * description and raises the error with it, while the other functions extend a description the
 * caller owns. The enum helpers report failures on the caller's status; the attribute and channel
 * functions build on a local status.
 */
#include "qxtraz/statusDescriptions.h"

#include "qxtraz/frameworkRaise.h"
#include "qxtraz/tGenericStatusDescription.h"
#include "qxtraz/tIntrinsicTypeReportable.h"
#include "qxtrazu/tPropertyReportables.h"
#include "qxzrtfu/tGenericStatusDescription.h"

namespace qxtraz
{
// Building runs on a local status, so an error already in the caller's status cannot disturb it.
void setStatusWithAttributeID(uint32_t attributeID, const qxerr::tErrorCode& error,
                              const qxerr::tStatusLocation& place, nQXTRAZ100::tStatus2& status)
{
    nQXTRAZ100::tStatus2 local;
    {
        // The inner block ends the description's life before the status it was built with is
        // released.
        nQXTRAZ100::tStatus2Description description(local);
        description.addReportItem(kUsageAttributeID,
                                  nQXTRAZ100::tPropertyIDReportable(static_cast<int32_t>(attributeID), local),
                                  local);
        if (local.isFatal())
        {
            // A failed build replaces a non-fatal status, even one holding a warning, and `error`
            // itself is then not raised.
            if (status.isNotFatal()) status._assign(local);
        }
        else
        {
            qxerr::raise(status, error, place, &description);
        }
    }
    local.releaseImplementation();
}

void addChannelContextToDescription(nQXTRAZ100::iStatus2Description* description,
                                    const nQXZRTS100::tString& context)
{
    // The two kinds of description store their usages differently, so each has its own search for
    // a context already present.
    if (nQXKWEN100::tGenericStatusDescription* generic =
            nQXKEL100::kelCast<nQXKWEN100::tGenericStatusDescription>(description))
    {
        for (const nQXKWEN100::tUsageAndDataType& entry : generic->getUsageAndDataTypeVector())
        {
            if (entry.usage == kUsageSecondContext || entry.usage == kUsageChannelContext) return;
        }
        generic->set(kUsageChannelContext, context);
        return;
    }
    nQXTRAZ100::tStatus2Description* items = nQXKEL100::kelCast<nQXTRAZ100::tStatus2Description>(description);
    if (items == nullptr) return;
    nQXTRAZ100::tStatus2 local;
    uint32_t index = 0;
    // Zero means no match; both usages must be missing before the item is added, so a second call
    // adds nothing.
    if (items->findMatchingUsageType(kUsageSecondContext, index, local, 0) == 0 &&
        items->findMatchingUsageType(kUsageChannelContext, index, local, 0) == 0)
    {
        items->addReportItem(kUsageChannelContext, nQXTRAZ100::tWideStringReportable(context, local), local);
    }
    local.releaseImplementation();
}

void addEnumPropertyReportItem(int32_t value, nQXTRAZ100::tStatus2Description& description,
                               nQXTRAZ100::tStatus2& status)
{
    // A status already fatal leaves the description without this item.
    if (status.isFatal()) return;
    description.addReportItem(
        kUsageOffendingValue,
        nQXTRAZ100::tEnumPropertyReportable(qxzertaQOR::nQXTORVIK_1_0::kDiscreteRangeProperty, value, status),
        status);
}

// Takes `count` values starting at `values` and makes one item holding them all, not one item per
// value.
void addEnumListPropertyReportItem(const int32_t* values, uint32_t count,
                                   nQXTRAZ100::tStatus2Description& description,
                                   nQXTRAZ100::tStatus2& status)
{
    if (status.isFatal()) return;
    description.addReportItem(kUsageAllowedValues,
                              nQXTRAZ100::tEnumPropertyReportable(
                                  qxzertaQOR::nQXTORVIK_1_0::kDiscreteRangeProperty, values, count, status),
                              status);
}
}
