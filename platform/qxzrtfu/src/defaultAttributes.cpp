#include "defaultAttributes.h"

#include "devices.h"
#include "levelObserver.h"
#include "settingRecords.h"
#include "simulation.h"
#include "taskSupport.h"

#include "qxzrtfu/channelValues.h"
#include "qxzrtfu/defaultAttributes.h"
#include "qxzrtfu/observableAttributes.h"
#include "qxzrtfu/simulationErrors.h"
#include "qxzrtfu/simulationValues.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_set>
#include <variant>

namespace
{
using nQXZRTFU::tCoercion;
using nQXZRTFU::tDefaultAttribute;
using nQXZRTFU::tDefaultOwner;
using nQXZRTFU::tGuarding;
using nQXZRTFU::tSettingValue;
using strings = std::vector<std::u16string>;

constexpr const char* kFile = "defaultAttributes.cpp";

// Locked while its task runs: a running task's timing is what it started with.
class tRunningGuard final : public nQXZEB200::iGuard
{
public:
    // Only a reference is kept, so the task must outlive this guard and the records that point to
    // it.
    explicit tRunningGuard(nQXVUNA100::tTask& task) : task_(task) {}
    uint32_t isLocked(nQXTRAZ100::tStatus2&) override
    {
        // The running state is read under the task's run lock. A std::mutex is not recursive, so a
        // thread that already holds that lock must not query this guard.
        std::lock_guard<std::mutex> guard(task_.run().lock);
        return nQXZRTFU::isRunning(task_) ? 1 : 0;
    }

private:
    nQXVUNA100::tTask& task_;
};

class tReadOnlyGuard final : public nQXZEB200::iGuard
{
public:
    uint32_t isLocked(nQXTRAZ100::tStatus2&) override { return 1; }
};

// A rate is what the timebase divides to; a rate no clock can have is refused.
class tTimebaseRate final : public nQXZEB200::iValueStrategy<double>
{
public:
    void coerce(double& rate, nQXZRTA100::tAttributeID id, void*,
                nQXTRAZ100::tStatus2& status) override
    {
        // The finite test turns away NaN and both infinities, the comparison zero and negative
        // rates. A refused rate, such as -5.0, keeps its value and the status names the attribute;
        // an accepted one is replaced by what timebaseRate returns.
        if (std::isfinite(rate) && rate > 0)
            rate = nQXZRTFU::timebaseRate(rate);
        else
            nQXZRTFU::setStatusNamingAttribute(status, nQXZRTFU::kErrorRateOutOfRange, kFile,
                                               __LINE__, id);
    }
};

// Neither object has state, so one instance of each can serve the records of every task at once.
tReadOnlyGuard readOnly;
tTimebaseRate timebase;

// One timing or trigger setting: every one may change only while the task is stopped.
tDefaultAttribute timing(uint32_t id, tSettingValue value,
                         tCoercion coercion = tCoercion::none)
{
    return {id, tDefaultOwner::timingObject, std::move(value), tGuarding::whileRunning, coercion};
}

// Fills the table in stages: plain timing rows, rows for both triggers, reader and writer rows,
// then the observable attributes that still lack a row. That last stage must stay last, because it
// searches what is already in the table.
std::vector<tDefaultAttribute> makeTable()
{
    using namespace nQXZRTFU;
    // The exact type of each value matters, because it selects the alternative of tSettingValue
    // the row holds. Hence uint64_t{1000} and the int32_t{...} wrappings: observedOnTimingObject
    // compares that alternative with the observable's declared type, and a different integer type
    // would leave the attribute unobserved.
    std::vector<tDefaultAttribute> table = {
        timing(kSettingSamplesPerChannel, uint64_t{1000}),
        timing(kSettingSampleClockRate, 1000.0, tCoercion::timebaseRate),
        timing(kSettingTimingType, int32_t{QXZRTFU_TIMING_ON_DEMAND}),
        {kSettingClockMaster, tDefaultOwner::timingObject, uint32_t{0}, tGuarding::readOnly,
         tCoercion::none},
        timing(kSettingAcquisitionType, int32_t{QXZRTFU_ACQUISITION_FINITE}),
        timing(kSettingSampleClockSource, std::u16string()),
        timing(kSettingSampleClockEdge, int32_t{QXZRTFU_EDGE_RISING}),
        timing(kSettingBurstClockSource, std::u16string()),
        timing(kSettingBurstClockEdge, int32_t{QXZRTFU_EDGE_RISING}),
        timing(kSettingBurstPauseLevel, int32_t{QXZRTFU_LEVEL_HIGH}),
        timing(kSettingBurstReadyPolarity, int32_t{QXZRTFU_POLARITY_ACTIVE_HIGH}),
        timing(kSettingBurstClockOutputs, strings()),
        timing(kSettingBurstClockPolarity, int32_t{QXZRTFU_POLARITY_ACTIVE_HIGH}),
        timing(kSettingChangeRisingLines, strings()),
        timing(kSettingChangeFallingLines, strings()),
        timing(kSettingTimingSourceKind, int32_t{QXZRTFU_TIMING_SOURCE_SAMPLE_CLOCK}),
        timing(kSettingTimingSourceName, std::u16string()),
        timing(kSettingTimingSourceSignal, uint32_t{0}),
        timing(kSettingTimingSourceValue, uint32_t{0}),
    };
    // Both triggers have the same shape, so one pass for each reads that trigger's own ids and
    // adds the same fifteen rows with the same defaults.
    for (const tTriggerSettings* trigger : {&kStartTrigger, &kReferenceTrigger})
    {
        table.push_back(timing(trigger->type, int32_t{QXZRTFU_TRIGGER_NONE}));
        table.push_back(timing(trigger->source, std::u16string()));
        table.push_back(timing(trigger->edge, int32_t{QXZRTFU_EDGE_RISING}));
        table.push_back(timing(trigger->slope, int32_t{QXZRTFU_SLOPE_RISING}));
        table.push_back(timing(trigger->level, 0.0));
        table.push_back(timing(trigger->windowCondition, int32_t{QXZRTFU_WINDOW_ENTERING}));
        table.push_back(timing(trigger->windowTop, 0.0));
        table.push_back(timing(trigger->windowBottom, 0.0));
        table.push_back(timing(trigger->patternLines, strings()));
        table.push_back(timing(trigger->pattern, std::u16string()));
        table.push_back(timing(trigger->patternWhen, int32_t{QXZRTFU_PATTERN_MATCHES}));
        table.push_back(timing(trigger->slopes, std::vector<int32_t>()));
        table.push_back(timing(trigger->levels, std::vector<double>()));
        table.push_back(timing(trigger->time, tKQTimeAbsolute{0, 0}));
        table.push_back(timing(trigger->timescale, int32_t{QXZRTFU_TIMESCALE_HOST}));
    }
    // Added outside the loop because only the reference trigger gets this row.
    table.push_back(timing(kReferenceTrigger.pretriggerSamples, uint32_t{2}));
    // The reads and writes set their timeouts and modes on a running task.
    const auto side = [](uint32_t id, tDefaultOwner owner, tSettingValue value) {
        return tDefaultAttribute{id, owner, std::move(value), tGuarding::none, tCoercion::none};
    };
    table.push_back(side(kReadTimeout, tDefaultOwner::reader, kDefaultTimeout));
    table.push_back(side(kReadWaveformMode, tDefaultOwner::reader, kReadWaveformModeDefault));
    table.push_back(side(kReadAttribute4629, tDefaultOwner::reader, uint32_t{0}));
    table.push_back(side(kWriteTimeout, tDefaultOwner::writer, kDefaultTimeout));
    // Gives every observable timing attribute a row, so that giveDefaults can make a record for
    // it. Attributes listed above keep the default they have there.
    for (const tObservableAttribute& observable : kObservableTimingAttributes)
    {
        // The owner is compared as well as the id, since a reader or writer row would not put a
        // record on the timing object. The search also sees rows added by earlier rounds, so an id
        // listed twice is added once.
        const bool kept = std::any_of(table.begin(), table.end(), [&](const tDefaultAttribute& row) {
            return row.id == observable.id && row.owner == tDefaultOwner::timingObject;
        });
        if (kept) continue;
        switch (observable.value)
        {
        case tObservableValue::f64: table.push_back(timing(observable.id, 0.0)); break;
        case tObservableValue::i32: table.push_back(timing(observable.id, int32_t{0})); break;
        // Value kinds other than f64 and i32, channel names included, are stored as text.
        default: table.push_back(timing(observable.id, std::u16string())); break;
        }
    }
    return table;
}

// Whether the timing object keeps `row` observable, and the class of its text.
bool observedOnTimingObject(const tDefaultAttribute& row, nQXZRTFU::tTextClass& textClass)
{
    using nQXZRTFU::tObservableValue;
    // Reader and writer rows are never observed here, even if their id equals an observable one.
    if (row.owner != tDefaultOwner::timingObject) return false;
    for (const nQXZRTFU::tObservableAttribute& observable : nQXZRTFU::kObservableTimingAttributes)
    {
        if (observable.id != row.id) continue;
        // Written as soon as the id matches, before the type is checked; without a match the
        // caller's initial value stands.
        textClass = observable.value == tObservableValue::channelName
                        ? nQXZRTFU::tTextClass::channelName
                        : nQXZRTFU::tTextClass::plain;
        // The id alone is not enough: the default must also hold the declared type. A row holding
        // uint32_t{0} for an id declared i32 gives false, and its record then gets no observer.
        switch (observable.value)
        {
        case tObservableValue::f64: return std::holds_alternative<double>(row.defaultValue);
        case tObservableValue::i32: return std::holds_alternative<int32_t>(row.defaultValue);
        default: return std::holds_alternative<std::u16string>(row.defaultValue);
        }
    }
    return false;
}
}

namespace nQXZRTFU
{
// What the records of one task point to, kept in one heap object so that the addresses stay fixed
// while owners are added or moved. It must not be replaced while records still borrow from it.
struct tDefaultStrategies
{
    explicit tDefaultStrategies(nQXVUNA100::tTask& task) : whileRunning(task), levels(task) {}
    tRunningGuard whileRunning;
    tLevelObserver levels;  // the observer of the observable attributes
};

const std::vector<tDefaultAttribute>& defaultAttributes()
{
    // Built on the first call; the language makes concurrent first calls wait for that one
    // construction. The table is const afterwards, so tasks can read it without a lock.
    static const std::vector<tDefaultAttribute> table = makeTable();
    return table;
}

namespace
{
void applyGuarding(nQXZEB200::tAttributeBase& record, tGuarding guarding,
                   tDefaultStrategies& strategies)
{
    switch (guarding)
    {
    case tGuarding::none: break;
    case tGuarding::whileRunning: record.guard = &strategies.whileRunning; break;
    case tGuarding::readOnly: record.guard = &readOnly; break;
    }
}

// The owner's records of the table's rows for `kind`, each with its guard and value strategy.
// False when a record could not be stored: an owner that lacks one of its defaults is not kept.
bool giveDefaults(tAttributeOwner& owner, tDefaultOwner kind, tDefaultStrategies& strategies)
{
    for (const tDefaultAttribute& row : defaultAttributes())
    {
        if (row.owner != kind) continue;
        tTextClass textClass = tTextClass::plain;
        const bool observed = observedOnTimingObject(row, textClass);
        std::unique_ptr<nQXZEB200::tAttributeBase> record = newSettingRecord(
            row.id, row.defaultValue, textClass, observed ? &strategies.levels : nullptr);
        if (record == nullptr) return false;
        applyGuarding(*record, row.guarding, strategies);
        if (row.coercion == tCoercion::timebaseRate)
            static_cast<nQXZEB200::tF64Attribute&>(*record).valueStrategy = &timebase;
        owner.attributes.push_back({row.id, std::move(record)});
    }
    return true;
}

// The owner's records of the subject defaults for `kind`, computed for `subject`; false as
// for the table above.
bool giveSubjectDefaults(tAttributeOwner& owner, tDefaultOwner kind, const tDefaultSubject& subject,
                         tDefaultStrategies& strategies)
{
    for (const tSubjectDefault& row : subjectDefaults())
    {
        if (row.owner != kind) continue;
        std::unique_ptr<nQXZEB200::tAttributeBase> record =
            newDefaultRecord(row.id, row.value(subject));
        if (record == nullptr) return false;
        applyGuarding(*record, row.guarding, strategies);
        owner.attributes.push_back({row.id, std::move(record)});
    }
    return true;
}

// The reader or writer with its defaults; null when one of them could not be stored.
std::unique_ptr<tAttributeOwner> sideOwner(tDefaultOwner kind, tDefaultStrategies& strategies)
{
    auto owner = std::make_unique<tAttributeOwner>();
    if (!giveDefaults(*owner, kind, strategies) ||
        !giveSubjectDefaults(*owner, kind, tDefaultSubject{}, strategies))
        return nullptr;
    return owner;
}

// Few devices: a look along the list.
bool hasOwner(const std::vector<tAttributeOwner>& owners, const std::u16string& name)
{
    for (const tAttributeOwner& owner : owners)
        if (owner.name == name) return true;
    return false;
}

// Many channels: a set of their names that catches up with the list, and starts again when
// channels were removed.
bool hasChannelOwner(tAttributeOwners& owners, const std::u16string& name)
{
    if (owners.channelNamesHeld > owners.channels.size()) owners.forgetChannelNames();
    for (; owners.channelNamesHeld < owners.channels.size(); ++owners.channelNamesHeld)
        owners.channelNames.insert(owners.channels[owners.channelNamesHeld].name);
    return owners.channelNames.count(name) != 0;
}

// QXZRTFU_CHANNEL_..., or 0 for a channel without its type.
int32_t channelTypeOf(const tChannel& channel)
{
    const tSetting* type = channel.settings.find(kChannelType);
    return type == nullptr ? 0 : std::get<int32_t>(type->actual);
}

std::u16string physicalChannel(const tChannel& channel)
{
    const tSetting* physical = channel.settings.find(kChannelPhysicalChannel);
    if (physical == nullptr) return std::u16string();
    return std::get<std::u16string>(physical->actual);
}

// The number a physical channel's name ends with: 3 for "Dev1/ai3", 5 for "Dev1/port0/line5".
uint32_t numberOf(const std::u16string& physical)
{
    std::size_t first = physical.size();
    while (first > 0 && physical[first - 1] >= u'0' && physical[first - 1] <= u'9') --first;
    uint32_t number = 0;
    for (std::size_t i = first; i < physical.size(); ++i)
        number = number * 10 + uint32_t(physical[i] - u'0');
    return number;
}

// The channel's owner shares its settings' records: what creation checked is the
// simulation's alone, the rest may change while the task is stopped. False when one of its
// own records could not be stored.
bool channelOwner(const tChannel& channel, const nQXZRTFUControl::tDeviceDescription* device,
                  tDefaultStrategies& strategies, tAttributeOwner& owner)
{
    owner.name = channel.name;
    const std::vector<tSetting>& entries = channel.settings.entries();
    const auto& records = channel.settings.records();
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        if (records[i] == nullptr) continue;
        records[i]->guard = tChannelSettings::isChecked(entries[i].id)
                                ? static_cast<nQXZEB200::iGuard*>(&readOnly)
                                : &strategies.whileRunning;
        owner.attributes.push_back({entries[i].id, records[i]});
    }
    for (uint32_t id : kObservableChannelI32)
    {
        std::unique_ptr<nQXZEB200::tAttributeBase> record =
            newSettingRecord(id, int32_t{0}, tTextClass::plain, &strategies.levels);
        if (record == nullptr) return false;
        record->guard = &strategies.whileRunning;
        owner.attributes.push_back({id, std::move(record)});
    }
    if (device == nullptr) return true;
    tDefaultSubject subject;
    subject.device = device;
    subject.channelType = channelTypeOf(channel);
    subject.channelNumber = numberOf(physicalChannel(channel));
    return giveSubjectDefaults(owner, tDefaultOwner::channel, subject, strategies);
}

// The owner of the device `device`, with its subject defaults; false as for a channel's.
bool deviceOwner(const nQXZRTFUControl::tDeviceDescription& device,
                 tDefaultStrategies& strategies, tAttributeOwner& owner)
{
    owner.name = device.name;
    tDefaultSubject subject;
    subject.device = &device;
    return giveSubjectDefaults(owner, tDefaultOwner::device, subject, strategies);
}

// Takes the owners with one of `names` from `owners`, keeping the order of the rest.
void dropNamed(std::vector<tAttributeOwner>& owners, const std::unordered_set<std::u16string>& names)
{
    owners.erase(std::remove_if(owners.begin(), owners.end(),
                                [&](const tAttributeOwner& owner) {
                                    return names.count(owner.name) != 0;
                                }),
                 owners.end());
}

bool isOutput(const tChannel& channel)
{
    const int32_t value = channelTypeOf(channel);
    return value == QXZRTFU_CHANNEL_ANALOG_OUTPUT || value == QXZRTFU_CHANNEL_DIGITAL_OUTPUT ||
           value == QXZRTFU_CHANNEL_COUNTER_OUTPUT;
}
}

bool installDefaultAttributes(nQXVUNA100::tTask& task)
{
    tAttributeOwners& owners = task.run().attributes;
    owners.strategies = std::make_shared<tDefaultStrategies>(task);
    // The observer the test control attaches is the one the defaults are told to.
    owners.levelObserver =
        std::shared_ptr<nQXZEB200::iAttributeObserver>(owners.strategies, &owners.strategies->levels);
    tTimingObject timingObject;
    timingObject.role = tTimingRole::both;
    if (!giveDefaults(timingObject, tDefaultOwner::timingObject, *owners.strategies))
        return false;
    owners.timingObjects.push_back(std::move(timingObject));
    owners.autoStart = std::make_unique<nQXZEB200::tU32Attribute>(0, 0u);
    owners.taskValues[kTaskPriority] = int32_t{0};
    owners.taskValues[kTaskRetriggers] = uint32_t{0};
    owners.taskValues[kTaskDescription] = std::u16string();
    owners.taskValues[kTaskTags] = std::vector<std::u16string>();
    task.run().settings.keepIn(owners);
    return true;
}

namespace
{
// The owners `channel` brings that the task lacks; false when one could not be made (those
// already made stay, for the caller to take back).
bool followChannel(tAttributeOwners& owners, const tChannel& channel)
{
    nQXZRTFUControl::tDeviceDescription device;
    const bool onDevice = deviceOfChannel(physicalChannel(channel), device);
    if (onDevice && !hasOwner(owners.devices, device.name))
    {
        tAttributeOwner owner;
        if (!deviceOwner(device, *owners.strategies, owner)) return false;
        owners.devices.push_back(std::move(owner));
    }
    if (!hasChannelOwner(owners, channel.name))
    {
        tAttributeOwner owner;
        if (!channelOwner(channel, onDevice ? &device : nullptr, *owners.strategies, owner))
            return false;
        owners.channels.push_back(std::move(owner));
    }
    std::unique_ptr<tAttributeOwner>& side = isOutput(channel) ? owners.writer : owners.reader;
    if (side == nullptr)
        side = sideOwner(isOutput(channel) ? tDefaultOwner::writer : tDefaultOwner::reader,
                         *owners.strategies);
    return side != nullptr;
}
}

bool followChannels(nQXVUNA100::tTask& task, std::size_t firstNew)
{
    nQXVUNA100::tTaskRun& run = task.run();
    tAttributeOwners& owners = run.attributes;
    if (owners.strategies == nullptr) return true;
    const std::size_t channels = owners.channels.size(), devices = owners.devices.size();
    const bool hadReader = owners.reader != nullptr, hadWriter = owners.writer != nullptr;
    for (std::size_t i = firstNew; i < run.channels.size(); ++i)
    {
        if (followChannel(owners, run.channels[i])) continue;
        // The task's owners as they were before: the name set catches up again at its next look.
        owners.channels.resize(channels);
        owners.devices.resize(devices);
        owners.forgetChannelNames();
        if (!hadReader) owners.reader.reset();
        if (!hadWriter) owners.writer.reset();
        return false;
    }
    return true;
}

void unfollowChannels(nQXVUNA100::tTask& task, const std::vector<tChannel>& removed)
{
    nQXVUNA100::tTaskRun& run = task.run();
    tAttributeOwners& owners = run.attributes;
    std::unordered_set<std::u16string> names, devices;
    for (const tChannel& channel : removed)
    {
        names.insert(channel.name);
        owners.channelTransactions.erase(channel.name);
        nQXZRTFUControl::tDeviceDescription device;
        if (deviceOfChannel(physicalChannel(channel), device)) devices.insert(device.name);
    }
    dropNamed(owners.channels, names);
    owners.forgetChannelNames();
    for (std::size_t i = 0; i < run.channels.size() && !devices.empty(); ++i)
    {
        nQXZRTFUControl::tDeviceDescription device;
        if (deviceOfChannel(physicalChannel(run.channels[i]), device)) devices.erase(device.name);
    }
    dropNamed(owners.devices, devices);
    // A task's channels are all of one type: with none left it neither reads nor writes, as
    // when it was made, and its next channel brings the side it takes.
    if (run.channels.empty())
    {
        owners.reader.reset();
        owners.writer.reset();
    }
}
}
