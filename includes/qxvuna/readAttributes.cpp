#include "qxvuna/readAttributes.h"

#include "qxzertaQOR.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"
#include "qxtraz/tGenericStatusDescription.h"
#include "qxvuna/ownAttributes.h"
#include "qxzeb/tAttribute.h"
#include "qxzrtfu/attributeLookups.h"

#include <algorithm>
#include <iterator>

namespace nQXVUNA100
{
namespace
{
constexpr const char* kFile = "readAttributes.cpp";

using namespace nQXZEB200;
using nQXTRAZ100::tStatus2;

constexpr nQXZRTA100::tAttributeID kWaveformAttributeModeID =
    QXZERTAQOR_READ_ATTRIBUTE_WAVEFORM_MODE;
constexpr nQXZRTA100::tAttributeID kCachedU32ID = 0x1215;
// In the order the description lists them.
constexpr int32_t kWaveformAttributeModes[] = {QXZERTAQOR_WAVEFORM_ATTRIBUTES_NONE,
                                               QXZERTAQOR_WAVEFORM_ATTRIBUTES_TIMING,
                                               QXZERTAQOR_WAVEFORM_ATTRIBUTES_ALL};

// Sets the value and has it committed; a failed commit puts the four fields back. 1 when the
// commit says something changed.
template <class A>
uint32_t setAndCommitRestoring(A& attribute, const tValueOf<A>& value, tStatus2& status)
{
    // Saved before the set, because a failed commit shows only once the new value is already in
    // the attribute.
    const uint32_t state = attribute.state;
    const uint32_t flag = attribute.flag;
    const tValueOf<A> desired = attribute.desiredValue;
    const tValueOf<A> actual = attribute.actualValue;
    setU32AttributeValue(attribute, value, status);
    // The answer of the set is dropped here: with a committal strategy, the commit alone decides
    // whether the task gets marked.
    const uint32_t changed = attribute._invokeCommittalStrategy(status);
    if (status.isNotFatal()) return changed;
    attribute.state = state;
    attribute.flag = flag;
    attribute.desiredValue = desired;
    attribute.actualValue = actual;
    return 0;
}

// `cached` is a pointer to a tTask member, so one body serves both attributes. There is no status
// check on entry; both callers return early on an error.
template <class A, auto cached>
void cachedSet(tTask& task, nQXZRTA100::tAttributeID id, const tValueOf<A>& value,
               tStatus2& status)
{
    A* attribute = findReadAttribute<A>(task, id, status);
    if (attribute == nullptr) return;
    uint32_t changed = 0;
    // With state 1 and desired value 10140, a request for 10140 is set and committed again if
    // there is a strategy. Without one the attribute is left alone and `changed` stays 0, yet the
    // copy is still written below.
    if (attribute->committalStrategy != nullptr)
        changed = setAndCommitRestoring(*attribute, value, status);
    else if (attribute->state != kStateRequested || attribute->desiredValue != value)
        changed = setU32AttributeValue(*attribute, value, status);
    if (changed != 0) setAttributeStateNotVerified(task, status);
    if (status.isNotFatal()) task.*cached = value;
}

template <class A, auto cached>
void cachedReset(tTask& task, nQXZRTA100::tAttributeID id, tStatus2& status)
{
    if (status.isFatal()) return;
    A* attribute = findReadAttribute<A>(task, id, status);
    if (attribute == nullptr) return;
    resetScalarAttributeValue(*attribute);
    // The order of the two tests matters: the first keeps the call off a null strategy, and the
    // second runs the commit as part of the condition.
    if (attribute->committalStrategy == nullptr || attribute->_invokeCommittalStrategy(status) != 0)
        setAttributeStateNotVerified(task, status);
    if (status.isNotFatal()) task.*cached = attribute->desiredValue;
}
}

void setReadAttribute4645(tTask& task, int32_t value, tStatus2& status)
{
    if (status.isFatal()) return;
    // Tested before the lookup, so a value such as 10286 gives the range error even when the task
    // has no such attribute.
    if (std::find(std::begin(kWaveformAttributeModes), std::end(kWaveformAttributeModes), value) !=
        std::end(kWaveformAttributeModes))
    {
        cachedSet<tI32Attribute, &tTask::cachedWaveformAttributeMode>(
            task, kWaveformAttributeModeID, value, status);
        return;
    }
    qxzertaQOR::nQXTORVIK_1_0::tDiscreteRangeErrorDescription<int32_t> description(
        value, kWaveformAttributeModes, std::size(kWaveformAttributeModes), status);
    // Building the description also takes the status; if that leaves an error, it stands and this
    // one is not raised.
    if (status.isNotFatal()) qxerr::raise(status, qxerr::kValueNotAllowed, QX_HERE, &description);
}

void setCachedReadAttributeU32(tTask& task, uint32_t value, tStatus2& status)
{
    if (status.isFatal()) return;
    cachedSet<tU32Attribute, &tTask::cachedReadAttribute4629>(task, kCachedU32ID, value, status);
}

void resetCachedReadAttributeI32(tTask& task, tStatus2& status)
{
    cachedReset<tI32Attribute, &tTask::cachedWaveformAttributeMode>(task, kWaveformAttributeModeID,
                                                                    status);
}

void resetCachedReadAttributeU32(tTask& task, tStatus2& status)
{
    cachedReset<tU32Attribute, &tTask::cachedReadAttribute4629>(task, kCachedU32ID, status);
}
}
