// A task's side of its channel interfaces: the channel manager and the custom-attributes
// writer it offers through getInterface, and the lookup of a channel by name they share with
// the other channel operations.
#pragma once
#include "qxzrtfu/channelInterfaces.h"
#include "qxzrtfu/channelSettings.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/tTask.h"

#include <string>
#include <vector>

namespace nQXZRTFU
{
// The run's channel of that name (letter case aside), or null. The caller holds the lock.
tChannel* channelNamed(nQXVUNA100::tTaskRun& run, const std::u16string& name);

// Refuses `name` as no channel of the task, naming it.
void refuseUnknownChannel(nQXTRAZ100::tStatus2& status, const std::u16string& name);

// The run's channels of the names, in their order; false (and the refusal reported, naming it)
// at the first name that is no channel of the task. The caller holds the lock.
template <class Names>
bool channelsNamed(nQXVUNA100::tTaskRun& run, const Names& names, std::vector<tChannel*>& found,
                   nQXTRAZ100::tStatus2& status)
{
    for (const auto& name : names)
    {
        const std::u16string plain(name.data(), name.size());
        tChannel* channel = channelNamed(run, plain);
        if (channel == nullptr)
        {
            refuseUnknownChannel(status, plain);
            return false;
        }
        found.push_back(channel);
    }
    return true;
}

class tChannelManager : public nQXPIV100::iChannelManager
{
public:
    explicit tChannelManager(nQXVUNA100::tTask& task) : task_(task) {}
    const nQXKEL100::tClass& getClass() const override;
    void resolveChannelName(const nQXZRTS100::tString& in, nQXZRTS100::tString& out,
                            nQXTRAZ100::tStatus2& status) override;

private:
    nQXVUNA100::tTask& task_;
};

class tCustomAttributesWriter : public nQXROSK200::iCustomAttributesWriterWide
{
public:
    explicit tCustomAttributesWriter(nQXVUNA100::tTask& task) : task_(task) {}
    const nQXKEL100::tClass& getClass() const override;
    void writeBool(const nQXZRTS100::tStringList& channels, const nQXZRTS100::tString& attribute,
                   uint8_t value, nQXTRAZ100::tStatus2& status) override;
    void writeI32(const nQXZRTS100::tStringList& channels, const nQXZRTS100::tString& attribute,
                  int32_t value, nQXTRAZ100::tStatus2& status) override;
    void writeF64(const nQXZRTS100::tStringList& channels, const nQXZRTS100::tString& attribute,
                  double value, nQXTRAZ100::tStatus2& status) override;
    void writeString(const nQXZRTS100::tStringList& channels, const nQXZRTS100::tString& attribute,
                     const nQXZRTS100::tString& value, nQXTRAZ100::tStatus2& status) override;

private:
    // The one path of the four writes: all the names checked, then each channel written.
    void write(const char* operation, const nQXZRTS100::tStringList& channels,
               const nQXZRTS100::tString& attribute, const tCustomValue& value,
               nQXZRTFUControl::tArgument logged, nQXTRAZ100::tStatus2& status);

    nQXVUNA100::tTask& task_;
};

// Two objects apart, so that neither answers a cast to the other's interface.
struct tChannelInterfaces
{
    explicit tChannelInterfaces(nQXVUNA100::tTask& task) : manager(task), writer(task) {}
    tChannelManager manager;
    tCustomAttributesWriter writer;
};

// Whether `type` is one of the two; then channelInterface gives the task's object of it, or
// null while the test control withholds it.
bool isChannelInterface(const nQXKEL100::tClass& type);
nQXKEL100::tObject* channelInterface(nQXVUNA100::tTask& task, const nQXKEL100::tClass& type);

// Part of reset: both offered, no class lookup failing.
void resetChannelInterfaceControls();
}
