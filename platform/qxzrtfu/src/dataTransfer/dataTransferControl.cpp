// The test control of the reader, writer and devices, and the settings and scripts the engine
// takes from it.
#include "qxzrtfu/dataTransferControl.h"
#include "qxzrtfu/defaultAttributesControl.h"

#include "taskTransfers.h"

#include "../simulation.h"
#include "win32/codePages.h"

#include <atomic>
#include <mutex>

namespace nQXZRTFU
{
namespace
{
// The state that test-side setters leave for the engine, and what the engine leaves for the tests.
// The scripted pair means something only while readScripted is set, which is why
// resetDataTransfers clears the flag and leaves the pair as it stands.
struct tControl
{
    std::mutex lock;
    nQXZRTFUControl::tDeviceDataSettings settings;
    uint64_t scriptedSamples = 0;
    int32_t scriptedCode = 0;
    nQXZRTFUControl::tStrategyFields lastStrategy;
};

tControl& control()
{
    // Built on the first call, so it exists for whichever function asks first, whatever the order
    // in which other files' statics are set up.
    static tControl instance;
    return instance;
}

std::atomic<uint64_t> growthsUntilRefusal{0};  // 0: none refused
// Moves on each set or reset of the settings, so a number kept from earlier tells whether they
// have changed since.
std::atomic<uint64_t> settingsGeneration{1};

// UTF-8 as the active code page ('?' for what it lacks).
std::string inCodePage(const std::string& utf8)
{
    if (utf8.empty()) return utf8;
    // The first call of each pair has no target and only returns the length, the second fills a
    // string of that length. Lengths are passed explicitly, so no terminator is counted and a zero
    // inside the text does not end it.
    const int32_t units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int32_t(utf8.size()), nullptr, 0);
    std::u16string wide(std::size_t(units), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int32_t(utf8.size()), wide.data(), units);
    const int32_t bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), units, text.data(), bytes, nullptr, nullptr);
    return text;
}

// The live task's transfers, brought up to its channels; null when there is no such task.
tTaskTransfers* transfersOf(const std::u16string& name)
{
    nQXVUNA100::tTask* task = findTask(name);
    if (task == nullptr) return nullptr;
    tTaskTransfers& transfers = task->transfers();
    std::lock_guard<std::mutex> guard(task->run().lock);
    transfers.refresh();
    return &transfers;
}
}

const nQXZRTFUControl::tDeviceDataSettings& deviceData() { return control().settings; }

uint64_t deviceDataGeneration() { return settingsGeneration.load(std::memory_order_relaxed); }

// Atomic, so it can be looked at without the lock; takeScriptedReadNow looks again under the lock
// before it trusts the pair.
std::atomic<bool> readScripted{false};

bool takeScriptedReadNow(uint64_t& samplesPerChannel, int32_t& code)
{
    tControl& c = control();
    std::lock_guard<std::mutex> guard(c.lock);
    // Flag and pair are taken under one lock, so one script answers one read. On false the two
    // outputs keep what the caller had in them.
    if (!readScripted) return false;
    readScripted = false;
    samplesPerChannel = c.scriptedSamples;
    code = c.scriptedCode;
    return true;
}

void noteStrategy(const nQXDRAV100::tScalingStrategy& strategy)
{
    tControl& c = control();
    std::lock_guard<std::mutex> guard(c.lock);
    nQXZRTFUControl::tStrategyFields& fields = c.lastStrategy;
    fields.format = strategy.format;
    fields.channelCount = strategy.channelCount;
    fields.lineCount = strategy.lineCount;
    fields.hasLineMask = strategy.lineMask != nullptr;
    // Emptied first, so that a strategy without a mask does not show the lines of the one before
    // it.
    fields.lineMask.clear();
    if (strategy.lineMask != nullptr)
        fields.lineMask.assign(strategy.lineMask->begin(), strategy.lineMask->end());
}

void resetDataTransfers()
{
    tControl& c = control();
    std::lock_guard<std::mutex> guard(c.lock);
    c.settings = {};
    readScripted = false;
    c.lastStrategy = {};
    growthsUntilRefusal = 0;
    // Counts on rather than going back to 1, since a number seen before the reset could otherwise
    // come up again for different settings.
    ++settingsGeneration;
}
}

namespace nQXVUNA100
{
bool cacheGrowthRefused()
{
    uint64_t left = nQXZRTFU::growthsUntilRefusal.load();
    // A failed exchange reloads `left`, and a successful one leaves the value from before the
    // decrement. After refuseCacheGrowth(3) three calls see 3, 2 and 1, so only the third is
    // refused; the counter then rests at 0.
    while (left != 0 && !nQXZRTFU::growthsUntilRefusal.compare_exchange_weak(left, left - 1)) {}
    return left == 1;
}
}

namespace nQXZRTFUControl
{
void setDeviceDataSettings(const tDeviceDataSettings& settings)
{
    nQXZRTFU::tControl& c = nQXZRTFU::control();
    std::lock_guard<std::mutex> guard(c.lock);
    c.settings = settings;
    ++nQXZRTFU::settingsGeneration;
}

tDeviceDataSettings deviceDataSettings()
{
    nQXZRTFU::tControl& c = nQXZRTFU::control();
    std::lock_guard<std::mutex> guard(c.lock);
    return c.settings;
}

void scriptNextRead(uint64_t samplesPerChannel, int32_t code)
{
    nQXZRTFU::tControl& c = nQXZRTFU::control();
    std::lock_guard<std::mutex> guard(c.lock);
    nQXZRTFU::readScripted = true;
    c.scriptedSamples = samplesPerChannel;
    c.scriptedCode = code;
}

bool setStreamAttributes(const std::u16string& task, uint32_t channel,
                         const tStreamAttributes& attributes)
{
    nQXZRTFU::tTaskTransfers* transfers = nQXZRTFU::transfersOf(task);
    if (transfers == nullptr || channel >= transfers->sinkTexts.size()) return false;
    nQXZRTFU::tSinkTexts& texts = transfers->sinkTexts[channel];
    texts = {};
    texts.attributes = attributes;
    texts.set = true;
    // Each attribute adds one entry to all four lists, an empty one where its value is no string,
    // so that deliverTo can use one index for the value, its name and its text.
    for (const tCustomAttribute& custom : attributes.custom)
    {
        const std::string* text = std::get_if<std::string>(&custom.value);
        texts.names.push_back(custom.name);
        texts.texts.push_back(text != nullptr ? *text : std::string());
        texts.codePageNames.push_back(nQXZRTFU::inCodePage(custom.name));
        texts.codePageTexts.push_back(text != nullptr ? nQXZRTFU::inCodePage(*text) : std::string());
    }
    return true;
}

bool setWaveformAttributeMode(const std::u16string& task, int32_t mode)
{
    nQXVUNA100::tTask* found = nQXZRTFU::findTask(task);
    if (found == nullptr) return false;
    found->cachedWaveformAttributeMode = mode;
    return true;
}

void refuseCacheGrowth(uint64_t n) { nQXZRTFU::growthsUntilRefusal = n; }

bool removeAutoStartAttribute(const std::u16string& task)
{
    return setAutoStartAttribute(task, nullptr);
}

tStrategyFields lastStrategyFields()
{
    nQXZRTFU::tControl& c = nQXZRTFU::control();
    std::lock_guard<std::mutex> guard(c.lock);
    return c.lastStrategy;
}

std::vector<double> writtenSamples(const std::u16string& task, uint32_t channel)
{
    nQXZRTFU::tTaskTransfers* transfers = nQXZRTFU::transfersOf(task);
    if (transfers == nullptr || channel >= transfers->written.size()) return {};
    return transfers->written[channel].inOrder();
}
}
