// The base record's framework operations, and the one instantiation of every attribute class,
// so that each class has one ___classID wherever its objects are cast.
#include "simulation.h"

#include "qxzrtfu/attributes/tAttribute.h"
#include "qxtrazu/tPropertyReportables.h"
#include "qxtrazu/tStatus2Description.h"

namespace nQXZRTFU
{
// A code is taken only when it is worse than what the status holds: any nonzero code over 0, or a
// negative error over a positive warning. So a status of 200 gives way to -50, while a status of
// -50 keeps its first error whatever comes later.
void setStatusNamingAttribute(nQXTRAZ100::tStatus2& status, int32_t code, const char* file,
                              uint32_t line, uint32_t attributeID)
{
    constexpr int32_t kUsageAttributeID = 43;
    if (!((status._code == 0 && code != 0) || (status._code > 0 && code < 0))) return;
    nQXTRAZ100::tStatus2 local;
    {
        // The description is built against a status of its own, so trouble while building it never
        // reaches the caller's status. The inner block ends the description's life before that
        // local status is released.
        nQXTRAZ100::tStatus2Description description(local);
        description.addReportItem(
            kUsageAttributeID,
            nQXTRAZ100::tPropertyIDReportable(static_cast<int32_t>(attributeID), local), local);
        // Without its description the code still tells what happened.
        setStatus(status, code, kComponent, file, line, local.isFatal() ? nullptr : &description);
    }
    local.releaseImplementation();
}
}

namespace nQXZEB200
{
void* iAttribute::operator new(std::size_t size) { return ::operator new(size); }
void iAttribute::operator delete(void* block) noexcept { ::operator delete(block); }

namespace
{
constexpr const char* kFile = "tAttributeBase.cpp";
}

nQXZRTA100::tAttributeID tAttributeBase::getID(nQXTRAZ100::tStatus2&) const { return id; }

void tAttributeBase::importUserDesiredValue(nQXKEL100::tSafeObjectReader&, nQXTRAZ100::tStatus2&) {}

void tAttributeBase::exportUserDesiredValue(nQXKEL100::tSafeObjectWriter&,
                                            nQXTRAZ100::tStatus2&) const
{
}

uint32_t tAttributeBase::_invokeCommittalStrategy(nQXTRAZ100::tStatus2& status)
{
    // With a failed status or no strategy nothing is committed and the result is 0, so a caller
    // must read the status to tell why.
    if (status.isFatal() || committalStrategy == nullptr) return 0;
    return committalStrategy->commit(*this, status);
}

void tAttributeBase::_invokeRetrievalStrategy(nQXTRAZ100::tStatus2& status)
{
    if (status.isFatal() || retrievalStrategy == nullptr) return;
    retrievalStrategy->retrieve(*this, status);
}

void tAttributeBase::setStatusAndDescription(int32_t code, nQXTRAZ100::tStatus2& status) const
{
    // The file and line reported are those of this call for every attribute; the id in the
    // description tells them apart.
    nQXZRTFU::setStatusNamingAttribute(status, code, kFile, __LINE__, id);
}

template <class T, class S>
const char tAttribute<T, S>::___classID = 0;
template <class T, class S>
const char tAttributeObservable<T, S>::___classID = 0;

// An explicit instantiation emits only the members already defined at that point, so the
// ___classID templates above must stay ahead of this expansion.
#define QXZRTFU_INSTANTIATE_ATTRIBUTE_CLASS(T, S) \
    template class tAttribute<T, S>;              \
    template class tAttributeObservable<T, S>;
QXZRTFU_ATTRIBUTE_CLASSES(QXZRTFU_INSTANTIATE_ATTRIBUTE_CLASS)
#undef QXZRTFU_INSTANTIATE_ATTRIBUTE_CLASS
}
