/*
 * Passes trigger configuration calls on to shared helpers. The MAPICfg functions pack their
 * parameters, in signature order, into a list of values for configureTask, and the MAPIDisable
 * functions pick a trigger group for disableTrigger; both kinds hand over their own name and the
 * caller's status. MAPISendSoftwareTrigger goes its own way: it checks the task itself and counts
 * the trigger in the task's run state under the run lock.
 */
#include "qxzrtfu/triggerOperations.h"

#include "configuring.h"
#include "taskSupport.h"

#include "qxzrtfu/simulationValues.h"

namespace nQXVUNA100
{
using nQXZRTFU::configureTask;
using nQXZRTFU::tGroup;
using nQXZRTFU::valueOf;

void MAPICfgAnlgEdgeRefTrig(tTask* task, const tString& source, tSlope slope, double level,
                            uint32_t pretriggerSamples, nQXTRAZ100::tStatus2& status)
{
    // The values carry no names of their own, so their order is part of the contract with
    // configureTask. The braces in int32_t{slope} give the element exactly that type and make the
    // compiler reject a conversion that could lose values.
    configureTask("MAPICfgAnlgEdgeRefTrig", task,
                  {valueOf(source), int32_t{slope}, level, pretriggerSamples}, status);
}

// The start variants leave out the pretrigger sample count of the reference variants: three values
// here instead of four.
void MAPICfgAnlgEdgeStartTrig(tTask* task, const tString& source, tSlope slope, double level,
                              nQXTRAZ100::tStatus2& status)
{
    configureTask("MAPICfgAnlgEdgeStartTrig", task, {valueOf(source), int32_t{slope}, level},
                  status);
}

void MAPICfgAnlgMultiEdgeRefTrig(tTask* task, const tString& source,
                                 const nQXZRTS100::vector<int32_t>& slopes,
                                 const nQXZRTS100::vector<double>& levels,
                                 uint32_t pretriggerSamples, nQXTRAZ100::tStatus2& status)
{
    // Each vector becomes a single list element through valueOf, so the list has four elements
    // however many slopes and levels there are.
    configureTask("MAPICfgAnlgMultiEdgeRefTrig", task,
                  {valueOf(source), valueOf(slopes), valueOf(levels), pretriggerSamples}, status);
}

void MAPICfgAnlgMultiEdgeStartTrig(tTask* task, const tString& source,
                                   const nQXZRTS100::vector<int32_t>& slopes,
                                   const nQXZRTS100::vector<double>& levels,
                                   nQXTRAZ100::tStatus2& status)
{
    configureTask("MAPICfgAnlgMultiEdgeStartTrig", task,
                  {valueOf(source), valueOf(slopes), valueOf(levels)}, status);
}

void MAPICfgAnlgWindowRefTrig(tTask* task, const tString& source,
                              tWindowTriggerCondition1 condition, double windowTop,
                              double windowBottom, uint32_t pretriggerSamples,
                              nQXTRAZ100::tStatus2& status)
{
    // windowTop goes before windowBottom. Both are double, so swapping them would still compile
    // and would silently exchange the limits.
    configureTask("MAPICfgAnlgWindowRefTrig", task,
                  {valueOf(source), int32_t{condition}, windowTop, windowBottom,
                   pretriggerSamples},
                  status);
}

void MAPICfgAnlgWindowStartTrig(tTask* task, const tString& source,
                                tWindowTriggerCondition1 condition, double windowTop,
                                double windowBottom, nQXTRAZ100::tStatus2& status)
{
    configureTask("MAPICfgAnlgWindowStartTrig", task,
                  {valueOf(source), int32_t{condition}, windowTop, windowBottom}, status);
}

void MAPICfgDigEdgeRefTrig(tTask* task, const tString& source, tEdge edge,
                           uint32_t pretriggerSamples, nQXTRAZ100::tStatus2& status)
{
    configureTask("MAPICfgDigEdgeRefTrig", task,
                  {valueOf(source), int32_t{edge}, pretriggerSamples}, status);
}

void MAPICfgDigEdgeStartTrig(tTask* task, const tString& source, tEdge edge,
                             nQXTRAZ100::tStatus2& status)
{
    configureTask("MAPICfgDigEdgeStartTrig", task, {valueOf(source), int32_t{edge}}, status);
}

// All lines together form one list element, ahead of the pattern. when is an int32_t already and
// needs no conversion, unlike the slope, edge and condition of the other functions.
void MAPICfgDigPatternRefTrig(tTask* task, const tStringVector& lines, const tString& pattern,
                              int32_t when, uint32_t pretriggerSamples,
                              nQXTRAZ100::tStatus2& status)
{
    configureTask("MAPICfgDigPatternRefTrig", task,
                  {valueOf(lines), valueOf(pattern), when, pretriggerSamples}, status);
}

void MAPICfgDigPatternStartTrig(tTask* task, const tStringVector& lines, const tString& pattern,
                                int32_t when, nQXTRAZ100::tStatus2& status)
{
    configureTask("MAPICfgDigPatternStartTrig", task, {valueOf(lines), valueOf(pattern), when},
                  status);
}

void MAPICfgTimeStartTrig(tTask* task, tKQTimeAbsolute when, tTimescale timescale,
                          nQXTRAZ100::tStatus2& status)
{
    // The time enters the list as it is, without valueOf, so the element type of the list has to
    // accept a tKQTimeAbsolute directly.
    configureTask("MAPICfgTimeStartTrig", task, {when, int32_t{timescale}}, status);
}

void MAPIDisableRefTrig(tTask* task, nQXTRAZ100::tStatus2& status)
{
    // The group decides which trigger is disabled, so it has to agree with the name:
    // referenceTrigger here, startTrigger in the next function.
    nQXZRTFU::disableTrigger("MAPIDisableRefTrig", task, tGroup::referenceTrigger, status);
}

void MAPIDisableStartTrig(tTask* task, nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::disableTrigger("MAPIDisableStartTrig", task, tGroup::startTrigger, status);
}

// Accepts only the advance trigger, and only on a running task. The state is tested first, so an
// unsupported trigger on a task that is not running reports kErrorTaskNotRunning. name goes into
// the operation's arguments and has no further use here.
void MAPISendSoftwareTrigger(tTask* task, int32_t trigger, const tString& name,
                             nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation(
        "MAPISendSoftwareTrigger", status,
        {nQXZRTFU::pointerArgument(task), int64_t{trigger}, nQXZRTFU::stringArgument(name)});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    // Held from the state test to the increment, so a state change made under the same lock cannot
    // fall between them, and concurrent senders do not lose a count.
    std::lock_guard<std::mutex> guard(task->run().lock);
    if (task->state() != tTask::tState::running)
        operation.fail(nQXZRTFU::kErrorTaskNotRunning, "triggerOperations.cpp", __LINE__);
    else if (trigger != QXZRTFU_SOFTWARE_TRIGGER_ADVANCE)
        operation.fail(nQXZRTFU::kErrorValueNotSupported, "triggerOperations.cpp", __LINE__);
    else
        ++task->run().softwareTriggers;
}
}
