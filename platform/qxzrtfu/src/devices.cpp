#include "devices.h"

#include "qxzrtfu/deviceControl.h"
#include "qxzrtfu/simulationErrors.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace
{
using nQXZRTFUControl::tDeviceDescription;
using nQXZRTFU::tChannelKind;

std::vector<tDeviceDescription> standardDevices()
{
    tDeviceDescription multifunction;
    multifunction.name = u"Dev1";
    multifunction.analogInputs = 16;
    multifunction.voltageInputRanges = {{-0.2, 0.2}, {-1, 1}, {-5, 5}, {-10, 10}};
    multifunction.currentInputRanges = {{-0.02, 0.02}};
    multifunction.analogOutputs = 2;
    multifunction.voltageOutputRanges = {{-10, 10}};
    multifunction.currentOutputRanges = {{0, 0.02}};
    multifunction.ports = 3;
    multifunction.linesPerPort = 8;
    multifunction.counters = 4;
    multifunction.terminals = 8;
    multifunction.maxSampleRate = 2e6;

    // Dev2 sets no outputs, ports, counters or terminals; those fields keep the defaults of
    // tDeviceDescription.
    tDeviceDescription sensor;
    sensor.name = u"Dev2";
    sensor.analogInputs = 8;
    sensor.voltageInputRanges = {{-10, 10}};
    sensor.currentInputRanges = {{-0.02, 0.02}};
    sensor.measuresEveryAnalogInputKind = true;
    sensor.maxSampleRate = 100e3;
    return {multifunction, sensor};
}

struct tDevices
{
    // Must be held for every read or change of `list`.
    std::mutex lock;
    std::vector<tDeviceDescription> list = standardDevices();
};

tDevices& deviceTable()
{
    static tDevices* instance = new tDevices;  // outlives every caller
    return *instance;
}

// Folds only the ASCII letters A to Z, so u'D' becomes u'd'; other characters must match exactly.
char16_t folded(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

// True when `text` starts, letter case aside, with `word`; `text` then loses it.
bool take(std::u16string& text, const std::u16string& word)
{
    // Checked first so that the loop cannot index past the end of `text`.
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (folded(text[i]) != folded(word[i])) return false;
    // Reached only after the whole word has matched; on a mismatch `text` is left as it was.
    text.erase(0, word.size());
    return true;
}

// A plain decimal index: digits only, no leading zero but for 0 itself.
bool indexOf(const std::u16string& text, uint32_t& index)
{
    // Nine digits give at most 999999999, which fits in uint32_t, so the sum below cannot
    // overflow. "0" and "12" pass; an empty text and "07" do not.
    if (text.empty() || text.size() > 9 || (text[0] == u'0' && text.size() > 1)) return false;
    index = 0;
    for (char16_t c : text)
    {
        if (c < u'0' || c > u'9') return false;
        index = index * 10 + uint32_t(c - u'0');
    }
    return true;
}

// The device whose name comes before the first '/' of the physical channel name (a leading '/'
// aside, letter case aside), with `rest` the name after that '/'; null when none has it. The
// table's lock is held.
const tDeviceDescription* deviceNamed(const tDevices& d, const std::u16string& name,
                                      std::u16string& rest)
{
    std::u16string path = name;
    if (!path.empty() && path[0] == u'/') path.erase(0, 1);
    const std::size_t slash = path.find(u'/');
    if (slash == std::u16string::npos) return nullptr;
    for (const tDeviceDescription& device : d.list)
    {
        std::u16string tail = path;
        if (device.name.size() != slash || !take(tail, device.name)) continue;
        rest = tail.substr(1);
        return &device;
    }
    return nullptr;
}

// True with `kind` when `rest` (the name after "<device>/") names a channel of `device`.
bool channelOf(const tDeviceDescription& device, std::u16string rest, tChannelKind& kind)
{
    // For "port1/line3" on Dev1, the index 1 is below its 3 ports and the 3 is below its 8 lines,
    // so the kind is line. "port1" alone is a port.
    uint32_t index = 0;
    if (take(rest, u"port"))
    {
        const std::size_t slash = rest.find(u'/');
        // Without a slash the count is npos, and substr then takes the whole remainder as the port
        // number.
        if (!indexOf(rest.substr(0, slash), index) || index >= device.ports) return false;
        kind = tChannelKind::port;
        if (slash == std::u16string::npos) return true;
        rest.erase(0, slash + 1);
        kind = tChannelKind::line;
        return take(rest, u"line") && indexOf(rest, index) && index < device.linesPerPort;
    }
    const struct
    {
        const char16_t* prefix;
        uint32_t count;
        tChannelKind kind;
    } kinds[] = {{u"ai", device.analogInputs, tChannelKind::analogInput},
                 {u"ao", device.analogOutputs, tChannelKind::analogOutput},
                 {u"ctr", device.counters, tChannelKind::counter},
                 {u"trig", device.terminals, tChannelKind::terminal}};
    for (const auto& k : kinds)
    {
        // `take` shortens its argument, so each prefix is tried on a fresh copy.
        std::u16string tail = rest;
        // A prefix without a valid index, such as "ai" or "aix", does not end the search; the
        // remaining prefixes are tried and the result is false.
        if (take(tail, k.prefix) && indexOf(tail, index))
        {
            kind = k.kind;
            // Indexes start at 0, so with 16 analog inputs "ai15" is found and "ai16" is not.
            // `kind` has been written in both cases and means something only when the result is
            // true.
            return index < k.count;
        }
    }
    return false;
}
}

namespace nQXZRTFU
{
int32_t lookUpChannel(const std::u16string& name, tPhysicalChannel& found)
{
    std::u16string rest;
    tDevices& d = deviceTable();
    std::lock_guard<std::mutex> guard(d.lock);
    if (const tDeviceDescription* named = deviceNamed(d, name, rest))
    {
        const tDeviceDescription& device = *named;
        if (!channelOf(device, rest, found.kind)) return kErrorUnknownPhysicalChannel;
        found.maxSampleRate = device.maxSampleRate;
        found.voltageInputRanges = device.voltageInputRanges;
        found.currentInputRanges = device.currentInputRanges;
        found.measuresEveryAnalogInputKind = device.measuresEveryAnalogInputKind;
        found.voltageOutputRanges = device.voltageOutputRanges;
        found.currentOutputRanges = device.currentOutputRanges;
        found.linesPerPort = device.linesPerPort;
        return 0;
    }
    return kErrorUnknownDevice;
}

bool deviceOfChannel(const std::u16string& name, tDeviceDescription& device)
{
    std::u16string rest;
    tDevices& d = deviceTable();
    std::lock_guard<std::mutex> guard(d.lock);
    const tDeviceDescription* named = deviceNamed(d, name, rest);
    if (named != nullptr) device = *named;
    return named != nullptr;
}

double fastestSampleRate()
{
    tDevices& d = deviceTable();
    std::lock_guard<std::mutex> guard(d.lock);
    double fastest = 0;
    for (const tDeviceDescription& device : d.list)
        fastest = std::max(fastest, device.maxSampleRate);
    return fastest;
}

void resetDevices()
{
    tDevices& d = deviceTable();
    std::lock_guard<std::mutex> guard(d.lock);
    d.list = standardDevices();
}
}

namespace nQXZRTFUControl
{
void addDevice(const tDeviceDescription& device)
{
    tDevices& d = deviceTable();
    std::lock_guard<std::mutex> guard(d.lock);
    // A device of the same name is overwritten in place, so names stay unique and the list keeps
    // its order, which is the order lookUpChannel searches in.
    for (tDeviceDescription& known : d.list)
        if (known.name == device.name)
        {
            known = device;
            return;
        }
    d.list.push_back(device);
}

bool removeDevice(const std::u16string& name)
{
    tDevices& d = deviceTable();
    std::lock_guard<std::mutex> guard(d.lock);
    auto it = std::find_if(d.list.begin(), d.list.end(),
                           [&](const tDeviceDescription& known) { return known.name == name; });
    if (it == d.list.end()) return false;
    d.list.erase(it);
    return true;
}

std::vector<tDeviceDescription> devices()
{
    tDevices& d = deviceTable();
    std::lock_guard<std::mutex> guard(d.lock);
    // The copy is made before the guard releases the lock, so it is consistent even if another
    // thread is changing the list.
    return d.list;
}
}
