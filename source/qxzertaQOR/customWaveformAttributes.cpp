/*
 * Gives one attribute value to a list of task channels. The four public setters differ only in the
 * typed writer call they hand over as a lambda; setAttribute does everything around it, in the
 * order channel manager, name resolution, writer, write. Each stage must leave the status record
 * without an error before the next one starts, so the writer is not handed a partly resolved list.
 * Outcomes travel back only through that record, and the places argument supplies the positions
 * reported for failed allocations.
 */
#include "qxzertaQOR/customWaveformAttributes.h"

#include "qxerr/errorCodes.h"
#include "qxerr/raise.h"
#include "qxtraz/frameworkRaise.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzrtfu/tTask.h"

namespace qxzertaQOR
{
namespace
{
// Shared body of the two public casts. The result and the code go together: a pointer leaves the
// code as it was, and a refused cast overwrites it, even when it held a warning.
template <class Interface>
Interface* castTo(nQXKEL100::tObject* object, int32_t& code)
{
    // An earlier error is kept, so the caller sees the cause and not a refused cast that merely
    // followed from it.
    if (code < 0) return nullptr;
    if (Interface* found = nQXKEL100::kelCast<Interface>(object)) return found;
    code = qxerr::kInterfaceNotSupported.code;
    return nullptr;
}

// The task's object of `Interface` in three steps, each into a framework status of its own
// filled from the record before the first; merged in step order, so the earliest error wins.
// Each step runs whatever an earlier one reported: the class is the interface's own either way.
template <class Interface>
Interface* lookUpOnTask(nQXVUNA100::tTask& task, qxerr_Status* status,
                        Interface* (*cast)(nQXKEL100::tObject*, int32_t&))
{
    // Index 0 belongs to the class lookup, 1 to getInterface and 2 to the cast.
    nQXTRAZ100::tStatus2 steps[3];
    for (nQXTRAZ100::tStatus2& step : steps) qxerr::makeFrameworkStatus(status, &step);
    const nQXKEL100::tClass& type = Interface::staticGetClass(steps[0]._code);
    nQXKEL100::tObject* object = task.getInterface(type, steps[1]);
    // The cast works on a copy, so steps[2] still shows whether the error was there beforehand.
    // With 0 in steps[2], a refused cast turns the copy into -89000 and the test below raises it;
    // with -50352 already there, the copy stays -50352 and nothing new is raised.
    int32_t castCode = steps[2]._code;
    Interface* found = cast(object, castCode);
    // Bare: whatever the status was filled with gives way to the code alone.
    if (castCode < 0 && steps[2]._code >= 0)
        qxerr::raiseBare(steps[2], qxerr::kInterfaceNotSupported);
    for (nQXTRAZ100::tStatus2& step : steps)
    {
        // The merge has to come before the release, because it reads the step's report.
        qxerr::mergeFrameworkStatus(&step, status);
        step.releaseImplementation();
    }
    // The record decides, not the pointer: an interface that was found is still withheld when one
    // of the steps reported an error.
    return holdsError(status) ? nullptr : found;
}

// Every name resolved, in the host's order, into `resolved`; false at the first error.
bool resolveNames(nQXPIV100::iChannelManager& manager, const nQXZRTS100::tStringList& channels,
                  nQXZRTS100::tStringList& resolved, qxerr_Status* status,
                  const tCustomAttributePlaces& places)
{
    // One buffer serves every name; each pass overwrites it and the list keeps its own copy. An
    // empty channel list skips the loop and counts as success, so the write then receives an empty
    // list.
    tString scratch;
    if (!makeTemporaryString(scratch, status, places.scratchMemory.file, places.scratchMemory.line))
        return false;
    for (const tString& name : channels)
    {
        // An error from the resolution is not tested until after the push, so the list may end
        // with an unresolved entry. Returning false makes setAttribute drop the whole list.
        callFramework(status, [&](nQXTRAZ100::tStatus2& framework) {
            manager.resolveChannelName(name, scratch, framework);
        });
        if (!resolved.push_back(scratch))
            qxerr::raise(status, qxerr::kAllocationFailed, places.nodeMemory);
        // Covers both the resolution and the push, and must stay ahead of back(): after a failed
        // push the list may have no last element to look at.
        if (holdsError(status)) return false;
        // The node can exist while the string copied into it got no buffer, so the copy is checked
        // separately and reported at its own place.
        if (resolved.back().allocationFailed())
        {
            qxerr::raise(status, qxerr::kAllocationFailed, places.copyMemory);
            return false;
        }
    }
    return true;
}

// The steps every setter shares; `write` makes the one typed write.
template <class Write>
void setAttribute(Task* task, const nQXZRTS100::tStringList& channels, qxerr_Status* status,
                  const tCustomAttributePlaces& places, Write write)
{
    // The task and its framework task are dereferenced unchecked, so callers must have validated
    // the handle first.
    nQXVUNA100::tTask& frameworkTask = *task->frameworkTask;
    nQXPIV100::iChannelManager* manager =
        lookUpOnTask<nQXPIV100::iChannelManager>(frameworkTask, status, castToChannelManager);
    if (manager == nullptr) return;
    nQXZRTS100::tStringList resolved;
    // Creating the list can itself fail to get memory, which shows only in this flag; it is tested
    // before anything is appended.
    if (resolved.allocationFailed())
    {
        qxerr::raise(status, qxerr::kAllocationFailed, places.resolvedMemory);
        return;
    }
    if (!resolveNames(*manager, channels, resolved, status, places)) return;
    // Asked for only after all names are resolved, so a bad channel name is reported ahead of a
    // missing writer.
    nQXROSK200::iCustomAttributesWriterWide* writer =
        lookUpOnTask<nQXROSK200::iCustomAttributesWriterWide>(frameworkTask, status,
                                                              castToCustomAttributesWriterWide);
    if (writer == nullptr) return;
    callFramework(status,
                  [&](nQXTRAZ100::tStatus2& framework) { write(*writer, resolved, framework); });
}
}

// A plain function, so that its address fits the cast parameter of lookUpOnTask.
nQXPIV100::iChannelManager* castToChannelManager(nQXKEL100::tObject* object, int32_t& code)
{
    return castTo<nQXPIV100::iChannelManager>(object, code);
}

nQXROSK200::iCustomAttributesWriterWide* castToCustomAttributesWriterWide(
    nQXKEL100::tObject* object, int32_t& code)
{
    return castTo<nQXROSK200::iCustomAttributesWriterWide>(object, code);
}

// The host's byte must be widened to uint32_t before the call. A uint8_t passed directly would
// promote to int, select the int32_t overload and end in writeI32 instead of writeBool.
void setCustomWaveformAttribute(Task* task, const nQXZRTS100::tStringList& channels,
                                const nQXZRTS100::tString& attribute, uint32_t flag,
                                qxerr_Status* status, const tCustomAttributePlaces& places)
{
    // The flag came from one byte: narrowing it again loses nothing.
    const auto byte = static_cast<uint8_t>(flag);
    // Capturing by reference is enough, because setAttribute runs the lambda before it returns and
    // does not keep it.
    setAttribute(task, channels, status, places,
                 [&](nQXROSK200::iCustomAttributesWriterWide& writer,
                     const nQXZRTS100::tStringList& names, nQXTRAZ100::tStatus2& framework) {
                     writer.writeBool(names, attribute, byte, framework);
                 });
}

void setCustomWaveformAttribute(Task* task, const nQXZRTS100::tStringList& channels,
                                const nQXZRTS100::tString& attribute, int32_t value,
                                qxerr_Status* status, const tCustomAttributePlaces& places)
{
    setAttribute(task, channels, status, places,
                 [&](nQXROSK200::iCustomAttributesWriterWide& writer,
                     const nQXZRTS100::tStringList& names, nQXTRAZ100::tStatus2& framework) {
                     writer.writeI32(names, attribute, value, framework);
                 });
}

// A float argument also lands here, since it promotes to double.
void setCustomWaveformAttribute(Task* task, const nQXZRTS100::tStringList& channels,
                                const nQXZRTS100::tString& attribute, double value,
                                qxerr_Status* status, const tCustomAttributePlaces& places)
{
    setAttribute(task, channels, status, places,
                 [&](nQXROSK200::iCustomAttributesWriterWide& writer,
                     const nQXZRTS100::tStringList& names, nQXTRAZ100::tStatus2& framework) {
                     writer.writeF64(names, attribute, value, framework);
                 });
}

// Only channel names go through the channel manager; the attribute name and the value reach the
// writer as given.
void setCustomWaveformAttribute(Task* task, const nQXZRTS100::tStringList& channels,
                                const nQXZRTS100::tString& attribute,
                                const nQXZRTS100::tString& value, qxerr_Status* status,
                                const tCustomAttributePlaces& places)
{
    setAttribute(task, channels, status, places,
                 [&](nQXROSK200::iCustomAttributesWriterWide& writer,
                     const nQXZRTS100::tStringList& names, nQXTRAZ100::tStatus2& framework) {
                     writer.writeString(names, attribute, value, framework);
                 });
}
}
