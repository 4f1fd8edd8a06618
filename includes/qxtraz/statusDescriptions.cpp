#include "qxtraz/statusDescriptions.h"

#include "qxtraz/frameworkRaise.h"
#include "qxtraz/tGenericStatusDescription.h"
#include "qxtrazu/tPropertyReportables.h"

namespace qxtraz
{
void setStatusWithAttributeID(uint32_t attributeID, int32_t code, const char* file, uint32_t line,
                              nQXTRAZ100::tStatus2& status)
{
    nQXTRAZ100::tStatus2 local;
    {
        nQXTRAZ100::tStatus2Description description(local);
        description.addReportItem(kUsageAttributeID,
                                  nQXTRAZ100::tPropertyIDReportable(static_cast<int32_t>(attributeID), local),
                                  local);
        if (local.isFatal())
        {
            if (status.isNotFatal()) status._assign(local);
        }
        else if (code != 0 && frameworkCodeTakesPrecedence(status._code, code))
        {
            // A status that cannot take the description still takes the code.
            if (status._allocateImplementationObject(code, kComponent, file, line, &description) == 0)
                status.setCodeOnly(code);
        }
    }
    local.releaseImplementation();
}

void addEnumPropertyReportItem(int32_t value, nQXTRAZ100::tStatus2Description& description,
                               nQXTRAZ100::tStatus2& status)
{
    if (status.isFatal()) return;
    description.addReportItem(
        kUsageOffendingValue,
        nQXTRAZ100::tEnumPropertyReportable(qxzertaQOR::nQXTORVIK_1_0::kDiscreteRangeProperty, value, status),
        status);
}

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
