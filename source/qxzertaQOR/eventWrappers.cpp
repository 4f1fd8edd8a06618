#include "qxzertaQOR/eventWrappers.h"

#include "qxerr/statusRecord.h"
#include "qxerr/tools/frameworkStatusBridge.h"
#include "qxqoru/memory.h"
#include "qxtraz/frameworkRaise.h"

namespace qxzertaQOR
{
namespace
{
// A record for one call of the host's invoke: no buffer until the host writes a report, and
// whatever buffer it got freed when the call is over.
class tLocalRecord
{
public:
    tLocalRecord() : record{0, 0, qxerr::resizeStatusBuffer, nullptr} {}
    ~tLocalRecord()
    {
        record.code = 0;
        if (record.json != nullptr) record.reallocJson(&record, 0);
    }
    tLocalRecord(const tLocalRecord&) = delete;
    tLocalRecord& operator=(const tLocalRecord&) = delete;

    qxerr_Status record;
};
}

void* tWrapperMemory::operator new(std::size_t size, nQXTRAZ100::tStatus2& frameworkStatus) noexcept
{
    // The allocator's own code goes to a local, not into the status: written there over a
    // warning it would keep the warning's location under the new code.
    int32_t allocatorCode = 0;
    void* block = _memNewUsingCRT(size, 0, &allocatorCode);
    if (block == nullptr) qxerr::raiseBare(frameworkStatus, qxerr::kMemoryFull);
    return block;
}

void tWrapperMemory::operator delete(void* block) noexcept { _memDelete(block); }

void tWrapperMemory::operator delete(void* block, nQXTRAZ100::tStatus2&) noexcept
{
    _memDelete(block);
}

void EventEveryNSamplesWrapper::onEveryNSamples(const uint64_t& first, const uint64_t& second)
{
    if (callback_->table == nullptr) return;
    tLocalRecord local;
    callback_->table->invoke(callback_, first, second, &local.record);
}

void EventDoneWrapper::onDone()
{
    if (callback_->table == nullptr) return;
    tLocalRecord first, second;
    callback_->table->invoke(callback_, &first.record, &second.record);
}

void EventDoneWrapper::onDoneWithStatus(nQXTRAZ100::tStatus2& taskStatus)
{
    if (callback_->table == nullptr) return;
    tLocalRecord first, second;
    qxerr::mergeFrameworkStatus(&taskStatus, &first.record);
    callback_->table->invoke(callback_, &first.record, &second.record);
    qxerr::makeFrameworkStatus(&first.record, &taskStatus);
}

void EventSignalWrapper::onSignal(const uint64_t& value)
{
    if (callback_->table == nullptr) return;
    tLocalRecord local;
    callback_->table->invoke(callback_, value, &local.record);
}
}
