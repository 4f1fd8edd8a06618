#include "qxvuna/write.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"
#include "qxvuna/tTask.h"
#include "qxvuna/timeoutAttribute.h"
#include "qxzeb/attributeCasts.h"
#include "qxzeb/tAttribute.h"
#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/defaultAttributes.h"
#include "qxzrtfu/timedLoops.h"
#include "qxzrtfu/timingSettings.h"

namespace nQXVUNA100
{
namespace
{
using nQXTRAZ100::tStatus2;

constexpr const char* kFile = "write.cpp";
// Hosts tell these errors apart by their lines.
constexpr uint32_t kMissingTimeoutAttributeLine = 44;
constexpr uint32_t kIntervalNotPositiveLine = 183;

// Where the lookup of one timing attribute reports that it found no single attribute.
struct tTimingLines
{
    uint32_t allocation;
    uint32_t missing;
    uint32_t several;
};
constexpr tTimingLines kRateLines{198, 208, 213};
constexpr tTimingLines kSamplesLines{236, 246, 251};

// Brings the task's one clock-master attribute `id` to `value` in state 2 (marking the task
// when that changed it); false when the timing step must end here: an error, or an attribute
// the user set.
template <class A, class V, class Cast, class Set>
bool deriveTimingAttribute(tTask& task, uint32_t id, const V& value, const tTimingLines& lines,
                           Cast cast, Set set, tStatus2& status)
{
    tAttributeList attributes;
    const nQXZRTS100::tStringList names;
    getClockMasterTimingAttributePtrList(task, names, id, attributes, status);
    if (attributes.allocationFailed())
    {
        if (status.isNotFatal())
            qxerr::raise(status, qxerr::kAllocationFailed, qxerr::placeAt(kFile, lines.allocation));
        return false;
    }
    if (status.isFatal()) return false;
    if (attributes.size() != 1)
    {
        if (attributes.empty())
            qxerr::raise(status, qxerr::kAttributeNotSupportedInTaskContext,
                         qxerr::placeAt(kFile, lines.missing));
        else
            qxerr::raise(status, qxerr::kSeveralClockMasters, qxerr::placeAt(kFile, lines.several));
        return false;
    }
    int32_t code = status.getCode();
    A* attribute = cast(attributes.front(), code);
    if (attribute == nullptr)
    {
        qxerr::raiseBare(status, qxerr::kInterfaceNotSupported);
        return false;
    }
    if (attribute->state == nQXZEB200::kStateRequested) return false;
    const bool unchanged = attribute->state == nQXZEB200::kStateDerived &&
                           attribute->desiredValue == value &&
                           attribute->committalStrategy == nullptr;
    if (!unchanged && set(*attribute, nQXZEB200::kStateDerived, value, status) != 0)
        setAttributeStateNotVerified(task, status);
    return status.isNotFatal();
}
}

void setWriteAutoStartAndTimeout(tTask& task, uint32_t autoStart, double timeout, tStatus2& status)
{
    nQXZEB200::tU32Attribute* flag = task.autoStartAttribute();
    if (flag != nullptr && flag->desiredValue != autoStart)
        nQXZEB200::setU32AttributeAndCommit(*flag, autoStart, status);
    if (!requireWriter(task, status)) return;
    // An ordered compare: a NaN timeout is never taken as already applied.
    if (task.writeCache.lastWriteTimeout != timeout)
        updateWriteTimeoutAttribute(timeout, task, *task.writer(), task.writeCache, status);
}

void updateWriteTimeoutAttribute(double timeout, tTask& task, iTaskWriter& writer,
                                 tWriteCache& cache, tStatus2& status)
{
    if (status.isFatal()) return;
    if (cache.lastWriteTimeout == timeout) return;
    applyTimeoutAttribute(timeout, task, writer.getAttribute(nQXZRTFU::kWriteTimeout, status),
                          nQXZRTFU::kWriteTimeout,
                          qxerr::placeAt(kFile, kMissingTimeoutAttributeLine),
                          cache.lastWriteTimeout, status);
}

void applyWaveformTiming(tTask& task, double interval, uint64_t samplesPerChannel,
                         tStatus2& status)
{
    // Also a NaN interval: no rate follows from it.
    if (!(interval > 0))
    {
        if (status.isNotFatal())
            qxerr::raise(status, qxerr::kSampleIntervalNotPositive,
                         qxerr::placeAt(kFile, kIntervalNotPositiveLine));
        return;
    }
    // A task whose state cannot be asked is not retimed: it may be running.
    tTaskStateObject* state = task.getStateObject();
    if (state == nullptr || state->getState(status) == nQXVUNA100::kTaskStateRunning) return;

    const double rate = 1.0 / interval;
    if (!deriveTimingAttribute<nQXZEB200::tF64Attribute>(
            task, nQXZRTFU::kSettingSampleClockRate, rate, kRateLines, nQXZEB200::attributeCastF64,
            nQXZEB200::setF64AttributeAndCommit, status))
        return;
    deriveTimingAttribute<nQXZEB200::tU64Attribute>(
        task, nQXZRTFU::kSettingSamplesPerChannel, samplesPerChannel, kSamplesLines,
        nQXZEB200::attributeCastU64, nQXZEB200::setU64AttributeAndCommit, status);
}
}
