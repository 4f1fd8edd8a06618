// The channel manager and the custom-attributes writer a task offers, with their test control.
#include "channelInterfaceSide.h"

#include "channelCreations.h"
#include "simulation.h"
#include "taskSupport.h"

#include "qxzrtfu/channelErrors.h"
#include "qxzrtfu/channelInterfacesControl.h"
#include "qxzrtfu/tCaseForcer.h"

#include <atomic>
#include <vector>

namespace
{
using nQXZRTFUControl::tChannelInterface;

constexpr const char* kFile = "channelInterfaces.cpp";

// An interface has no instances of its own to make.
nQXKEL100::tObject* noInstance(int32_t& status)
{
    // Making an instance from either class object below ends here: the failure goes into the
    // caller's status and null comes back.
    nQXKEL100::mergeStatusCode(status, nQXKEL100::kErrorInterfaceNotSupported);
    return nullptr;
}

// Test settings of one interface. They are atomic because the control functions change them
// without a lock while other threads may be reading them.
struct tInterfaceControl
{
    std::atomic<bool> withheld{false};
    // 0 lets the class lookup succeed; another value is merged into the status of every
    // staticGetClass call for this interface.
    std::atomic<int32_t> classCode{0};
};
// One slot per interface, indexed by the enumerator's integer value and shared by all tasks of the
// process. A further enumerator needs a larger array, since control() does not check the index.
tInterfaceControl controls[2];

tInterfaceControl& control(tChannelInterface which) { return controls[int(which)]; }
}

namespace nQXPIV100
{
const nQXKEL100::tClassID iChannelManager::___classID = {401, "nQXPIV100::iChannelManager"};

namespace
{
const nQXKEL100::tClass managerClass(iChannelManager::___classID, noInstance);
}

// The class is returned even when a failure code is set, so a caller learns of a failed lookup
// from `code`, not from the reference.
const nQXKEL100::tClass& iChannelManager::staticGetClass(int32_t& code)
{
    nQXKEL100::mergeStatusCode(code, control(tChannelInterface::channelManager).classCode.load());
    return managerClass;
}

// Only this interface and tObject are given as cast targets; the other interface of the task has
// to be asked for through channelInterface.
void* iChannelManager::___CPPKRLDynamicCast(const nQXKEL100::tClassID& id)
{
    return nQXKEL100::castAmong<iChannelManager, nQXKEL100::tObject>(this, id);
}
}

namespace nQXROSK200
{
const nQXKEL100::tClassID iCustomAttributesWriterWide::___classID = {
    402, "nQXROSK200::iCustomAttributesWriterWide"};

namespace
{
const nQXKEL100::tClass writerClass(iCustomAttributesWriterWide::___classID, noInstance);
}

const nQXKEL100::tClass& iCustomAttributesWriterWide::staticGetClass(int32_t& code)
{
    nQXKEL100::mergeStatusCode(code,
                               control(tChannelInterface::customAttributesWriter).classCode.load());
    return writerClass;
}

void* iCustomAttributesWriterWide::___CPPKRLDynamicCast(const nQXKEL100::tClassID& id)
{
    return nQXKEL100::castAmong<iCustomAttributesWriterWide, nQXKEL100::tObject>(this, id);
}
}

namespace nQXZRTFU
{
// Searches in the run's order, so the first match wins. The pointer leads into the run's vector
// and is good only until channels are added or removed, which is why callers keep the lock while
// they use it.
tChannel* channelNamed(nQXVUNA100::tTaskRun& run, const std::u16string& name)
{
    for (tChannel& channel : run.channels)
        if (nQXZRTS100::tLocaleConsideringWideStringComparitor::compare(
                channel.name.data(), channel.name.size(), name.data(), name.size()) == 0)
            return &channel;
    return nullptr;
}

void refuseUnknownChannel(nQXTRAZ100::tStatus2& status, const std::u16string& name)
{
    reportRefusal(status, {kErrorNoSuchChannel, kUsageChannelName, name}, kFile, __LINE__);
}

// There is no status to report through here, so a lookup failure set by the test control is
// dropped and the class is returned regardless.
const nQXKEL100::tClass& tChannelManager::getClass() const
{
    int32_t code = 0;
    return staticGetClass(code);
}

void tChannelManager::resolveChannelName(const nQXZRTS100::tString& in, nQXZRTS100::tString& out,
                                         nQXTRAZ100::tStatus2& status)
{
    tOperation operation("resolveChannelName", status,
                         {pointerArgument(&task_), stringArgument(in)});
    if (!operation.proceeds()) return;
    // Held until the return, because `channel` points into the run while its name is handed out.
    std::lock_guard<std::mutex> guard(task_.run().lock);
    const tChannel* channel = channelNamed(task_.run(), plainText(in));
    if (channel == nullptr)
    {
        refuseUnknownChannel(status, plainText(in));
        return;
    }
    // The result is the channel's own spelling: asking for "AI0" where the channel is called "ai0"
    // gives "ai0".
    out.assign(channel->name.data(), channel->name.size());
    // A failed allocation shows only in the string's flag, so it has to be asked for after the
    // assignment.
    if (out.allocationFailed()) operation.fail(kErrorAllocationFailed, kFile, __LINE__);
}

const nQXKEL100::tClass& tCustomAttributesWriter::getClass() const
{
    int32_t code = 0;
    return staticGetClass(code);
}

void tCustomAttributesWriter::write(const char* name, const nQXZRTS100::tStringList& channels,
                                    const nQXZRTS100::tString& attribute,
                                    const tCustomValue& value, nQXZRTFUControl::tArgument logged,
                                    nQXTRAZ100::tStatus2& status)
{
    tOperation operation(name, status,
                         {namesArgument(channels), stringArgument(attribute), std::move(logged)});
    if (!operation.proceeds()) return;
    // Tested before the names are looked up, so with both an empty attribute and an unknown
    // channel the attribute is what gets reported.
    if (attribute.empty())
    {
        operation.fail(kErrorEmptyAttributeName, kFile, __LINE__);
        return;
    }
    std::lock_guard<std::mutex> guard(task_.run().lock);
    std::vector<tChannel*> targets;
    // Collecting every target first makes the write all or nothing: for the channels "a" and "x"
    // with "x" unknown, "a" is not written either. An empty list writes nothing and reports
    // nothing.
    if (!channelsNamed(task_.run(), channels, targets, status)) return;
    for (tChannel* channel : targets) channel->custom.write(plainText(attribute), value);
}

void tCustomAttributesWriter::writeBool(const nQXZRTS100::tStringList& channels,
                                        const nQXZRTS100::tString& attribute, uint8_t value,
                                        nQXTRAZ100::tStatus2& status)
{
    // The value goes in twice: in its own type to become the stored tCustomValue, and widened to
    // 64 bits for the logged argument.
    write("writeBool", channels, attribute, value, uint64_t{value}, status);
}

void tCustomAttributesWriter::writeI32(const nQXZRTS100::tStringList& channels,
                                       const nQXZRTS100::tString& attribute, int32_t value,
                                       nQXTRAZ100::tStatus2& status)
{
    write("writeI32", channels, attribute, value, int64_t{value}, status);
}

void tCustomAttributesWriter::writeF64(const nQXZRTS100::tStringList& channels,
                                       const nQXZRTS100::tString& attribute, double value,
                                       nQXTRAZ100::tStatus2& status)
{
    write("writeF64", channels, attribute, value, value, status);
}

void tCustomAttributesWriter::writeString(const nQXZRTS100::tStringList& channels,
                                          const nQXZRTS100::tString& attribute,
                                          const nQXZRTS100::tString& value,
                                          nQXTRAZ100::tStatus2& status)
{
    write("writeString", channels, attribute, plainText(value), stringArgument(value), status);
}

// Compares class IDs rather than the addresses of the class objects, as channelInterface does, so
// the two must name the same interfaces.
bool isChannelInterface(const nQXKEL100::tClass& type)
{
    return type.getClassID() == nQXPIV100::iChannelManager::___classID ||
           type.getClassID() == nQXROSK200::iCustomAttributesWriterWide::___classID;
}

// Call only after isChannelInterface has said yes: any class other than the channel manager's
// falls through to the writer. The object returned is a member of what the task holds, so the
// caller does not own it.
nQXKEL100::tObject* channelInterface(nQXVUNA100::tTask& task, const nQXKEL100::tClass& type)
{
    if (type.getClassID() == nQXPIV100::iChannelManager::___classID)
        return control(tChannelInterface::channelManager).withheld
                   ? nullptr
                   : &task.channelInterfaces().manager;
    return control(tChannelInterface::customAttributesWriter).withheld
               ? nullptr
               : &task.channelInterfaces().writer;
}

// The fields are stored one after another, so a lookup running at the same time may see some of
// them reset and others not.
void resetChannelInterfaceControls()
{
    for (tInterfaceControl& each : controls)
    {
        each.withheld = false;
        each.classCode = 0;
    }
}
}

namespace nQXZRTFUControl
{
// Takes effect at the next channelInterface call; a pointer handed out earlier is not revoked.
void withholdInterface(tChannelInterface which, bool withheld)
{
    control(which).withheld = withheld;
}

// Independent of withholding: with a code set here, channelInterface still gives the object.
void failClassLookup(tChannelInterface which, int32_t code) { control(which).classCode = code; }
}
