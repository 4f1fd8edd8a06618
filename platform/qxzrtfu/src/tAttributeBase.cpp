// The base record's framework operations, and the one instantiation of every attribute class,
// so that each class has one ___classID wherever its objects are cast.
#include "simulation.h"

#include "qxzrtfu/attributes/tAttribute.h"
#include "qxtrazu/tPropertyReportables.h"
#include "qxtrazu/tStatus2Description.h"

namespace nQXZEB200
{
namespace
{
constexpr const char* kFile = "tAttributeBase.cpp";
constexpr int32_t kUsageAttributeID = 43;
}

nQXZRTA100::tAttributeID tAttributeBase::getID(nQXTRAZ100::tStatus2&) const { return id; }

void tAttributeBase::importUserDesiredValue(nQXKEL100::tSafeObjectReader&, nQXTRAZ100::tStatus2&) {}

void tAttributeBase::exportUserDesiredValue(nQXKEL100::tSafeObjectWriter&,
                                            nQXTRAZ100::tStatus2&) const
{
}

uint32_t tAttributeBase::_invokeCommittalStrategy(nQXTRAZ100::tStatus2& status)
{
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
    if (!((status._code == 0 && code != 0) || (status._code > 0 && code < 0))) return;
    nQXTRAZ100::tStatus2 local;
    {
        nQXTRAZ100::tStatus2Description description(local);
        description.addReportItem(
            kUsageAttributeID, nQXTRAZ100::tPropertyIDReportable(static_cast<int32_t>(id), local),
            local);
        // Without its description the code still tells what happened.
        nQXZRTFU::setStatus(status, code, nQXZRTFU::kComponent, kFile, __LINE__,
                            local.isFatal() ? nullptr : &description);
    }
    local.releaseImplementation();
}

template <class T, class S>
const char tAttribute<T, S>::___classID = 0;
template <class T, class S>
const char tAttributeObservable<T, S>::___classID = 0;

#define QXZRTFU_INSTANTIATE_ATTRIBUTE_CLASS(T, S) \
    template class tAttribute<T, S>;              \
    template class tAttributeObservable<T, S>;
QXZRTFU_ATTRIBUTE_CLASSES(QXZRTFU_INSTANTIATE_ATTRIBUTE_CLASS)
#undef QXZRTFU_INSTANTIATE_ATTRIBUTE_CLASS
}
