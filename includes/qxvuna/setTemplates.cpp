#include "qxvuna/setTemplates.h"

#include "qxvuna/attributeWalks.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"
#include "qxtraz/statusDescriptions.h"
#include "qxzeb/attributeEquality.h"
#include "qxzeb/tAttribute.h"
#include "qxzeb/tAttributeObservable.h"
#include "qxzrtfu/attributeTransactions.h"

namespace nQXVUNA100
{
namespace
{
using nQXTRAZ100::tStatus2;
using nQXZEB200::iAttribute;
using nQXZEB200::tAttribute;
using nQXZRTS100::tString;
using namespace walks;

constexpr uint32_t kChannelListLine = 449;
constexpr uint32_t kObservableChannelListLine = 764;
constexpr uint32_t kMultiDeviceListLine = 2481;
constexpr uint32_t kTimingListLine = 1732;
constexpr uint32_t kObservableTimingListLine = 1967;
constexpr uint32_t kChannelContextLine = 492;
constexpr uint32_t kObservableChannelContextLine = 815;
constexpr uint32_t kMultiDeviceContextLine = 2510;

// Room the context takes before it is fetched, so that running out of storage shows at its
// place rather than inside the framework.
constexpr std::size_t kContextRoom = 32;

constexpr uint32_t kStateRequested = 1;

// The set and commit of each class, with state 1.
uint32_t setPlain(nQXZEB200::tU32Attribute& a, const uint32_t& v, tStatus2& s)
{
    return nQXZEB200::setU32AttributeAndCommit(a, v, s);
}
uint32_t setPlain(nQXZEB200::tI32Attribute& a, const int32_t& v, tStatus2& s)
{
    return nQXZEB200::setU32AttributeAndCommit(a, v, s);
}
uint32_t setPlain(nQXZEB200::tU64Attribute& a, const uint64_t& v, tStatus2& s)
{
    return nQXZEB200::setU64AttributeAndCommit(a, kStateRequested, v, s);
}
uint32_t setPlain(nQXZEB200::tF64Attribute& a, const double& v, tStatus2& s)
{
    return nQXZEB200::setF64AttributeAndCommit(a, kStateRequested, v, s);
}
uint32_t setPlain(nQXZEB200::tAbsoluteTimeAttribute& a, const tKQTimeAbsolute& v, tStatus2& s)
{
    return nQXZEB200::setAbsoluteTimeAttributeAndCommit(a, v, s);
}
uint32_t setPlain(nQXZEB200::tStringAttribute& a, const tString& v, tStatus2& s)
{
    return nQXZEB200::setStringAttributeAndCommit(a, v, s);
}
uint32_t setPlain(nQXZEB200::tScaleNameAttribute& a, const tString& v, tStatus2& s)
{
    return nQXZEB200::setScaleNameAttributeAndCommit(a, v, s);
}
uint32_t setPlain(nQXZEB200::tChannelNameAttribute& a, const tString& v, tStatus2& s)
{
    return nQXZEB200::setChannelNameAttributeAndCommit(a, v, s);
}
uint32_t setPlain(nQXZEB200::tI32VectorAttribute& a, const nQXZEB200::tI32Vector& v, tStatus2& s)
{
    return nQXZEB200::setI32VectorAttributeAndCommit(a, v, s);
}
uint32_t setPlain(nQXZEB200::tU32VectorAttribute& a, const nQXZEB200::tU32Vector& v, tStatus2& s)
{
    return nQXZEB200::setU32VectorAttributeAndCommit(a, v, s);
}
uint32_t setPlain(nQXZEB200::tF64VectorAttribute& a, const nQXZEB200::tF64Vector& v, tStatus2& s)
{
    return nQXZEB200::setF64VectorAttributeAndCommit(a, v, s);
}
uint32_t setPlain(nQXZEB200::tStringVectorAttribute& a, const nQXZEB200::tStringVector& v,
                  tStatus2& s)
{
    return nQXZEB200::setStringVectorAttributeAndCommit(a, v, s);
}

// The observable sets, each with its observer and commit.
uint32_t setObservable(nQXZEB200::tObservableI32Attribute& a, const int32_t& v, tStatus2& s)
{
    return nQXZEB200::setObservableI32Attribute(a, v, s);
}
uint32_t setObservable(nQXZEB200::tObservableF64Attribute& a, const double& v, tStatus2& s)
{
    return nQXZEB200::setObservableF64Attribute(a, v, s);
}
uint32_t setObservable(nQXZEB200::tObservableStringAttribute& a, const tString& v, tStatus2& s)
{
    return nQXZEB200::setObservableStringAttribute(a, v, s);
}
uint32_t setObservable(nQXZEB200::tObservableChannelNameAttribute& a, const tString& v,
                       tStatus2& s)
{
    return nQXZEB200::setObservableChannelNameAttribute(a, v, s);
}

// Already set on request to this value, with nothing to commit.
template <class T, class S>
bool unchanged(const tAttribute<T, S>& attribute, const T& value)
{
    return attribute.state == kStateRequested && attribute.committalStrategy == nullptr &&
           nQXZEB200::attributeValuesEqual(attribute.desiredValue, value);
}

// One copy. Plain copies are taken only while the status holds no error; an observable copy
// is handed to its set, which itself does nothing after an error. The answer, and whether the
// copy failed the identity check.
struct tOutcome
{
    uint32_t changed = 0;
    bool notOfClass = false;
};

template <class A, tView view>
tOutcome setOne(iAttribute* attribute, const tSetValue<A>& value, tStatus2& status)
{
    if constexpr (view != tView::plain)
    {
        // A null entry is not observable: it fails the identity check below.
        if (auto* observable = castTo<typename tObservableOf<A>::type>(attribute))
            return {setObservable(*observable, value, status), false};
    }
    if (status.isFatal()) return {};
    A* plain = castTo<A>(attribute);
    if (plain == nullptr)
    {
        qxerr::raiseBare(status, qxerr::kInterfaceNotSupported);
        return {0, true};
    }
    if (unchanged(*plain, value)) return {};
    return {setPlain(*plain, value, status), false};
}

// Names the failing channel or device in the report of the failure the status holds. The
// framework changes the description in place: it belongs to the failure this walk just met.
template <class Fetch>
void addContext(tStatus2& status, uint32_t contextLine, Fetch fetch)
{
    tStatus2 contextStatus;
    tString context;
    if (!context.reserve(kContextRoom) && contextStatus.isNotFatal())
        qxerr::raise(contextStatus, qxerr::kAllocationFailed, qxerr::placeAt(kListFile, contextLine));
    fetch(context, contextStatus);
    // An empty text after a failed fetch would stand for the channel and block a real one.
    if (contextStatus.isNotFatal() && status._implementation != nullptr &&
        status._implementation->getDescription() != nullptr)
        qxtraz::addChannelContextToDescription(status._implementation->getDescription(), context);
    contextStatus.releaseImplementation();
}

// Every copy in order, the position counting each from 0; `changed` runs after each copy
// that changed, `failedAt` after a failure at a position (in the plain walk only for the
// copy that failed, not for one of another class; in the observable-or-plain walk for every
// copy the status then holds an error). The or of the answers.
template <class A, tView view, class Container, class Changed, class FailedAt>
uint32_t setAll(const Container& attributes, const tSetValue<A>& value, tStatus2& status,
                Changed changed, FailedAt failedAt)
{
    uint32_t changes = 0;
    uint32_t position = 0;
    for (iAttribute* attribute : attributes)
    {
        const bool failedBefore = status.isFatal();
        if (failedBefore && view == tView::plain) break;
        const tOutcome outcome = setOne<A, view>(attribute, value, status);
        if (outcome.changed != 0) changed();
        changes |= outcome.changed;
        if (status.isFatal() && (view == tView::observableOrPlain || !outcome.notOfClass))
            failedAt(position);
        ++position;
    }
    return changes;
}

auto noContext() { return [](uint32_t) {}; }

template <class A, tView view>
void channelSet(tTask& task, const nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id,
                const tSetValue<A>& value, tStatus2& status, uint32_t listLine,
                uint32_t contextLine)
{
    const auto failedAt = [&](uint32_t position) {
        addContext(status, contextLine, [&](tString& context, tStatus2& contextStatus) {
            getChannelAttributeErrorContext(task, id, names, position, context, contextStatus);
        });
    };
    inChannelTransaction(task, names, id, status, listLine, [&](const tAttributeList& attributes) {
        return setAll<A, view>(attributes, value, status, [] {}, failedAt);
    });
}

template <class A, tView view>
void timingSet(tTask& task, const nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id,
               const tSetValue<A>& value, tStatus2& status, uint32_t listLine)
{
    tAttributeList attributes;
    getTimingAttributePtrList(task, names, id, attributes, status);
    reportList(attributes, listLine, status);
    // Timing failures are reported without a context.
    setAll<A, view>(attributes, value, status, [&] { markNotVerified(task, status); }, noContext());
}
}

template <class A>
void setChannelAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                              nQXZRTA100::tAttributeID id, const tSetValue<A>* value,
                              tStatus2& status)
{
    channelSet<A, tView::plain>(task, names, id, *value, status, kChannelListLine,
                                kChannelContextLine);
}

template <class A>
void setChannelObservableAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                        nQXZRTA100::tAttributeID id, const tSetValue<A>* value,
                                        tStatus2& status)
{
    channelSet<A, tView::observableOrPlain>(task, names, id, *value, status,
                                            kObservableChannelListLine,
                                            kObservableChannelContextLine);
}

template <class A>
void setDeviceAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, const tSetValue<A>* value,
                             tStatus2& status)
{
    tAttributeVector attributes;
    getDeviceAttributePtrVtr(task, id, attributes, status);
    if (setAll<A, tView::plain>(attributes, *value, status, [] {}, noContext()) != 0)
        markNotVerified(task, status);
}

template <class A>
void setDeviceMultiAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                  nQXZRTA100::tAttributeID id, const tSetValue<A>* value,
                                  tStatus2& status)
{
    tAttributeList attributes;
    getDeviceMultiAttributeList(task, id, names, attributes, status);
    reportList(attributes, kMultiDeviceListLine, status);
    if (status.isFatal()) return;
    const auto failedAt = [&](uint32_t position) {
        addContext(status, kMultiDeviceContextLine, [&](tString& context, tStatus2& contextStatus) {
            getDeviceMultiAttributeErrorContext(task, id, names, position, context, contextStatus);
        });
    };
    if (setAll<A, tView::plain>(attributes, *value, status, [] {}, failedAt) != 0)
        markNotVerified(task, status);
}

template <class A>
void setTimingAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                             nQXZRTA100::tAttributeID id, const tSetValue<A>* value,
                             tStatus2& status)
{
    timingSet<A, tView::plain>(task, names, id, *value, status, kTimingListLine);
}

template <class A>
void setTimingObservableAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                       nQXZRTA100::tAttributeID id, const tSetValue<A>* value,
                                       tStatus2& status)
{
    timingSet<A, tView::observableOrPlain>(task, names, id, *value, status,
                                           kObservableTimingListLine);
}

using namespace nQXZEB200;
#define QX_SET(kind, A) \
    template void set##kind##AttributeValue<A>(tTask&, const nQXZRTS100::tStringList&, \
                                               nQXZRTA100::tAttributeID, const tSetValue<A>*, \
                                               tStatus2&);
QX_WALKED_ATTRIBUTE_CLASSES(QX_SET)
#undef QX_SET

#define QX_DEVICE_SET(A) \
    template void setDeviceAttributeValue<A>(tTask&, nQXZRTA100::tAttributeID, \
                                             const tSetValue<A>*, tStatus2&);
QX_WALKED_DEVICE_ATTRIBUTE_CLASSES(QX_DEVICE_SET)
#undef QX_DEVICE_SET
}
