#include "qxzertaQOR/dataAccessUtilities.h"

#include "qxerr/raise.h"
#include "qxerr/tools/frameworkStatusBridge.h"
#include "qxtraz/frameworkRaise.h"

namespace qxzertaQOR
{
namespace
{
constexpr const char* kFile = kDataAccessUtilitiesFile;

// Declared without a general body, so a new table kind needs its own specialization. The caller
// must choose the kind that matches the adapter.
template <class DigitalTable>
const DigitalTable* tableOf(const DataAdapter* adapter);

template <>
const DataAdapterInputDigitalTable* tableOf(const DataAdapter* adapter)
{
    return adapter->table.inputDigital;
}

template <>
const DataAdapterOutputDigitalTable* tableOf(const DataAdapter* adapter)
{
    return adapter->table.outputDigital;
}

// The report of a failed growth is the bare code, carried in as a framework status would be.
void reportBareAllocationFailure(qxerr_Status* status)
{
    // Starts fresh instead of being filled from the record, so no earlier report is mixed into the
    // bare code.
    nQXTRAZ100::tStatus2 failed;
    qxerr::raiseBare(failed, qxerr::kAllocationFailed);
    qxerr::mergeFrameworkStatus(&failed, status);
    failed.releaseImplementation();
}
}

template <class DigitalTable>
void setupLineMask(nQXDRAV100::tScalingStrategy& strategy, DataAdapter* adapter,
                   nQXZRTS100::vector<uint32_t>& lineMask, uint32_t taskChannels,
                   qxerr_Status* status)
{
    if (status->code < 0) return;
    if (adapter == nullptr)
    {
        qxerr::raise(status, qxerr::kInvalidParameter,
                     qxerr::placeAt(kDataAccessUtilitiesFile, kSetupLineMaskNullAdapterLine));
        return;
    }
    strategy.lineCount = tableOf<DigitalTable>(adapter)->getLineCount(adapter, status);
    getLineMaskFromAdapter<DigitalTable>(strategy, adapter, lineMask, taskChannels, status);
}

template <class DigitalTable>
void getLineMaskFromAdapter(nQXDRAV100::tScalingStrategy& strategy, DataAdapter* adapter,
                            nQXZRTS100::vector<uint32_t>& lineMask, uint32_t taskChannels,
                            qxerr_Status* status)
{
    if (adapter == nullptr)
    {
        if (status->code >= 0)
            qxerr::raise(status, qxerr::kInvalidParameter,
                         qxerr::placeAt(kDataAccessUtilitiesFile, kGetLineMaskNullAdapterLine));
        return;
    }
    const DigitalTable* table = tableOf<DigitalTable>(adapter);
    // The line count, the channel count and channel 0's mask are asked one after the other;
    // an error of any of them stops the setup here.
    const uint32_t count = table->getChannelCount(adapter, status);
    if (count == 0) return;
    if (count > taskChannels)
    {
        if (status->code >= 0) qxerr::raise(status, qxerr::kChannelCountMismatch, QX_HERE);
        return;
    }
    const uint64_t first = table->getLineMask(adapter, 0, status);
    if (first == kNoLineMask || status->code < 0) return;
    if (!lineMask.resize(count)) reportBareAllocationFailure(status);
    if (status->code < 0) return;
    lineMask[0] = static_cast<uint32_t>(first);
    for (uint32_t i = 1; i < count; ++i)
        lineMask[i] = static_cast<uint32_t>(table->getLineMask(adapter, i, status));
    strategy.lineMask = &lineMask;
}

template void setupLineMask<DataAdapterInputDigitalTable>(nQXDRAV100::tScalingStrategy&,
                                                          DataAdapter*,
                                                          nQXZRTS100::vector<uint32_t>&,
                                                          uint32_t, qxerr_Status*);
template void setupLineMask<DataAdapterOutputDigitalTable>(nQXDRAV100::tScalingStrategy&,
                                                           DataAdapter*,
                                                           nQXZRTS100::vector<uint32_t>&,
                                                           uint32_t, qxerr_Status*);
template void getLineMaskFromAdapter<DataAdapterInputDigitalTable>(
    nQXDRAV100::tScalingStrategy&, DataAdapter*, nQXZRTS100::vector<uint32_t>&, uint32_t,
    qxerr_Status*);
template void getLineMaskFromAdapter<DataAdapterOutputDigitalTable>(
    nQXDRAV100::tScalingStrategy&, DataAdapter*, nQXZRTS100::vector<uint32_t>&, uint32_t,
    qxerr_Status*);
}
