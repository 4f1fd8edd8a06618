/*
 * Keeps a single table of timing and trigger configurations and carries out checking, storing and
 * reading back by it. The table is built on first use, and lookups find a row by operation name,
 * by group and type, or by group and keyword. A row's parameter order ties the value at each
 * position to its setting and its check. Callers run check on the values before apply, which
 * writes the type and the settings as one change, while valuesOf reads them back in the same
 * order. verifyCode works on stored settings instead and compares the reference trigger with the
 * timing.
 */
#include "timingConfigurations.h"

#include "channelLists.h"
#include "devices.h"

#include "qxzrtfu/simulationErrors.h"
#include "qxzrtfu/simulationValues.h"

#include <cmath>
#include <initializer_list>

namespace
{
using namespace nQXZRTFU;
using tNames = std::vector<std::u16string>;

// The timing and trigger configurations, in the order of their operations.
std::vector<tConfiguration> buildConfigurations()
{
    using V = tValueType;
    // Parameters shared by several rows. Each row fixes its own positions, and the operation must
    // pass its values in that order: the rate is at index 2 in the burst rows but at index 1 in
    // the sample clock rows.
    const tParameter acquisition = {kSettingAcquisitionType, V::i32, tCheck::acquisitionType};
    const tParameter samples = {kSettingSamplesPerChannel, V::u64, tCheck::any};
    const tParameter rate = {kSettingSampleClockRate, V::f64, tCheck::rate};
    const tParameter pauseLevel = {kSettingBurstPauseLevel, V::i32, tCheck::level};
    const tParameter readyPolarity = {kSettingBurstReadyPolarity, V::i32, tCheck::polarity};
    const tParameter clockSource = {kSettingSampleClockSource, V::string, tCheck::clockSource};
    const tParameter clockEdge = {kSettingSampleClockEdge, V::i32, tCheck::edge};

    std::vector<tConfiguration> all = {
        {"MAPICfgBurstHandshakingTimingImportClock", "burstHandshakeImportClock", tGroup::timing,
         QXZRTFU_TIMING_BURST_HANDSHAKE_IMPORT_CLOCK,
         {acquisition, samples, rate, {kSettingBurstClockSource, V::string, tCheck::terminal},
          {kSettingBurstClockEdge, V::i32, tCheck::edge}, pauseLevel, readyPolarity}},
        {"MAPICfgBurstHandshakingTimingExportClock", "burstHandshakeExportClock", tGroup::timing,
         QXZRTFU_TIMING_BURST_HANDSHAKE_EXPORT_CLOCK,
         {acquisition, samples, rate, {kSettingBurstClockOutputs, V::strings, tCheck::terminals},
          {kSettingBurstClockPolarity, V::i32, tCheck::polarity}, pauseLevel, readyPolarity}},
        {"MAPICfgChangeDetectionTiming", "changeDetection", tGroup::timing,
         QXZRTFU_TIMING_CHANGE_DETECTION,
         {{kSettingChangeRisingLines, V::strings, tCheck::digitalLines},
          {kSettingChangeFallingLines, V::strings, tCheck::digitalLines}, acquisition, samples}},
        {"MAPICfgHandshakingTiming", "handshake", tGroup::timing, QXZRTFU_TIMING_HANDSHAKE,
         {acquisition, samples}},
        {"MAPICfgImplicitTiming", "implicit", tGroup::timing, QXZRTFU_TIMING_IMPLICIT,
         {acquisition, samples}},
        {"MAPICfgPipelinedSampClkTiming", "pipelinedSampleClock", tGroup::timing,
         QXZRTFU_TIMING_PIPELINED_SAMPLE_CLOCK,
         {clockSource, rate, clockEdge, acquisition, samples}},
        {"MAPICfgSampClkTiming", "sampleClock", tGroup::timing, QXZRTFU_TIMING_SAMPLE_CLOCK,
         {clockSource, rate, clockEdge, acquisition, samples}},
    };

    // Each trigger in its reference form (ending with the pretrigger samples), then its
    // start form.
    const struct
    {
        tGroup group;
        const tTriggerSettings& ids;
        const char* suffix;
    } forms[] = {{tGroup::referenceTrigger, kReferenceTrigger, "RefTrig"},
                 {tGroup::startTrigger, kStartTrigger, "StartTrig"}};
    const struct
    {
        const char* name;
        const char* keyword;
        int32_t type;
    } kinds[] = {{"MAPICfgAnlgEdge", "analogEdge", QXZRTFU_TRIGGER_ANALOG_EDGE},
                 {"MAPICfgAnlgMultiEdge", "analogMultiEdge", QXZRTFU_TRIGGER_ANALOG_MULTI_EDGE},
                 {"MAPICfgAnlgWindow", "analogWindow", QXZRTFU_TRIGGER_ANALOG_WINDOW},
                 {"MAPICfgDigEdge", "digitalEdge", QXZRTFU_TRIGGER_DIGITAL_EDGE},
                 {"MAPICfgDigPattern", "digitalPattern", QXZRTFU_TRIGGER_DIGITAL_PATTERN}};
    // Five kinds in two forms give ten rows, which with seven timing rows and the time trigger
    // make 18. The operation name is joined from both parts: "MAPICfgAnlgEdge" and "RefTrig" give
    // "MAPICfgAnlgEdgeRefTrig".
    for (const auto& kind : kinds)
        for (const auto& form : forms)
        {
            const tTriggerSettings& t = form.ids;
            std::vector<tParameter> parameters;
            switch (kind.type)
            {
            case QXZRTFU_TRIGGER_ANALOG_EDGE:
                parameters = {{t.source, V::string, tCheck::analogInput},
                              {t.slope, V::i32, tCheck::slope},
                              {t.level, V::f64, tCheck::any}};
                break;
            case QXZRTFU_TRIGGER_ANALOG_MULTI_EDGE:
                // Slopes and levels must directly follow the source, because multiEdgeCode reads
                // them at the next two positions.
                parameters = {{t.source, V::string, tCheck::multiEdgeSource},
                              {t.slopes, V::i32s, tCheck::slopes},
                              {t.levels, V::f64s, tCheck::any}};
                break;
            case QXZRTFU_TRIGGER_ANALOG_WINDOW:
                parameters = {{t.source, V::string, tCheck::analogInput},
                              {t.windowCondition, V::i32, tCheck::windowCondition},
                              {t.windowTop, V::f64, tCheck::any},
                              {t.windowBottom, V::f64, tCheck::any}};
                break;
            case QXZRTFU_TRIGGER_DIGITAL_EDGE:
                parameters = {{t.source, V::string, tCheck::terminal},
                              {t.edge, V::i32, tCheck::edge}};
                break;
            // Only the digital pattern gets here. A kind added to the table above without its own
            // case would silently receive the pattern's parameters.
            default:
                // The lines must come directly before the pattern, because its check reads them
                // from the position before its own.
                parameters = {{t.patternLines, V::strings, tCheck::digitalLines},
                              {t.pattern, V::string, tCheck::pattern},
                              {t.patternWhen, V::i32, tCheck::patternWhen}};
                break;
            }
            if (form.group == tGroup::referenceTrigger)
                parameters.push_back({t.pretriggerSamples, V::u32, tCheck::any});
            // Both forms carry the same keyword and type, so neither identifies a row without the
            // group.
            all.push_back({std::string(kind.name) + form.suffix, kind.keyword, form.group,
                           kind.type, parameters});
        }
    // The time trigger has a start form only, so it stays out of the loops.
    all.push_back({"MAPICfgTimeStartTrig", "time", tGroup::startTrigger, QXZRTFU_TRIGGER_TIME,
                   {{kStartTrigger.time, V::time, tCheck::any},
                    {kStartTrigger.timescale, V::i32, tCheck::timescale}}});
    return all;
}

const std::vector<tConfiguration>& configurations()
{
    // Initialised once even if several threads arrive together, and not changed afterwards, so the
    // references and pointers the lookups give out stay valid.
    static const std::vector<tConfiguration>* all =
        new std::vector<tConfiguration>(buildConfigurations());  // outlives every caller
    return *all;
}

bool oneOf(int32_t value, std::initializer_list<int32_t> known)
{
    for (int32_t k : known)
        if (value == k) return true;
    return false;
}

// A check without a case is accepted. A new i32 check therefore needs its constants listed here,
// or parameterCode will let every number through.
bool knownValue(tCheck check, int32_t value)
{
    switch (check)
    {
    case tCheck::acquisitionType:
        return oneOf(value, {QXZRTFU_ACQUISITION_FINITE, QXZRTFU_ACQUISITION_CONTINUOUS,
                             QXZRTFU_ACQUISITION_HW_TIMED_SINGLE_POINT});
    case tCheck::edge:
        return oneOf(value, {QXZRTFU_EDGE_RISING, QXZRTFU_EDGE_FALLING});
    case tCheck::slope:
        return oneOf(value, {QXZRTFU_SLOPE_RISING, QXZRTFU_SLOPE_FALLING});
    case tCheck::level:
        return oneOf(value, {QXZRTFU_LEVEL_HIGH, QXZRTFU_LEVEL_LOW});
    case tCheck::polarity:
        return oneOf(value, {QXZRTFU_POLARITY_ACTIVE_HIGH, QXZRTFU_POLARITY_ACTIVE_LOW});
    case tCheck::windowCondition:
        return oneOf(value, {QXZRTFU_WINDOW_ENTERING, QXZRTFU_WINDOW_LEAVING,
                             QXZRTFU_WINDOW_INSIDE, QXZRTFU_WINDOW_OUTSIDE});
    case tCheck::timescale:
        return oneOf(value, {QXZRTFU_TIMESCALE_HOST, QXZRTFU_TIMESCALE_DEVICE});
    case tCheck::patternWhen:
        return oneOf(value, {QXZRTFU_PATTERN_MATCHES, QXZRTFU_PATTERN_DOES_NOT_MATCH});
    default:
        return true;
    }
}

// 0 when `name` is one channel of `kind` on a known device.
int32_t channelCode(const std::u16string& name, tChannelKind kind)
{
    tPhysicalChannel channel;
    const int32_t code = lookUpChannel(name, channel);
    // The lookup's own error comes first; the wrong-kind error means that the name was found but
    // denotes, say, an analog input where a terminal is wanted.
    if (code != 0) return code;
    return channel.kind == kind ? 0 : kErrorWrongSourceKind;
}

// 0 with `names` every name the entries denote, each a channel of `kind`.
int32_t listCode(const tNames& entries, tChannelKind kind, tNames& names)
{
    names.clear();
    for (const std::u16string& entry : entries)
    {
        tNames expanded;
        int32_t code = expandChannelList(entry, expanded);
        // The limit covers all entries together, so two lists that each fit can still fail as a
        // pair. It is tested before the names of this entry are looked up.
        if (code == 0 && names.size() + expanded.size() > kMaxExpandedNames)
            code = kErrorChannelListTooLong;
        // The test of code skips the loop after a failed expansion and stops it at the first bad
        // name, so the earliest error is the one returned.
        for (std::size_t i = 0; code == 0 && i < expanded.size(); ++i)
            code = channelCode(expanded[i], kind);
        if (code != 0) return code;
        names.insert(names.end(), expanded.begin(), expanded.end());
    }
    return 0;
}

int32_t patternCode(const std::u16string& pattern, const tNames& lines)
{
    tNames names;
    // The lines are expanded again, though they have their own check, because the pattern is
    // measured against the names and not the entries: one entry that expands to eight lines needs
    // eight characters.
    const int32_t code = listCode(lines, tChannelKind::line, names);
    if (code != 0) return code;
    if (pattern.size() != names.size()) return kErrorInvalidPattern;
    for (char16_t c : pattern)
        if (c != u'0' && c != u'1' && c != u'X' && c != u'x') return kErrorInvalidPattern;
    return 0;
}

// Needs one slope and one level for each input the source expands to: two inputs with two slopes
// and one level are a mismatch. The counts are read here before the slopes have had their own
// check.
int32_t multiEdgeCode(const std::u16string& source, const tValues& values, std::size_t at)
{
    tNames names;
    const int32_t code = listCode({source}, tChannelKind::analogInput, names);
    if (code != 0) return code;
    const std::size_t slopes = std::get<std::vector<int32_t>>(values[at + 1]).size();
    const std::size_t levels = std::get<std::vector<double>>(values[at + 2]).size();
    return names.size() == slopes && names.size() == levels ? 0 : kErrorMultiEdgeCountMismatch;
}

// 0 when the parameter at `at` may take its value; some checks look at their neighbours.
int32_t parameterCode(const tConfiguration& configuration, const tValues& values, std::size_t at)
{
    // Each std::get below relies on the value having the type its parameter declares; a different
    // type throws instead of returning an error code.
    const tSettingValue& value = values[at];
    const tCheck check = configuration.parameters[at].check;
    tNames names;
    switch (check)
    {
    case tCheck::any:
        return 0;
    case tCheck::rate:
    {
        const double rate = std::get<double>(value);
        // Zero, negative numbers, NaN and infinities fail, while a rate equal to the fastest
        // passes.
        return std::isfinite(rate) && rate > 0 && rate <= fastestSampleRate()
                   ? 0
                   : kErrorRateOutOfRange;
    }
    case tCheck::clockSource:
        // Must come before the lookup, which would otherwise be asked for an empty name. The plain
        // terminal check has no such exception.
        if (std::get<std::u16string>(value).empty()) return 0;
        return channelCode(std::get<std::u16string>(value), tChannelKind::terminal);
    case tCheck::terminal:
        return channelCode(std::get<std::u16string>(value), tChannelKind::terminal);
    case tCheck::terminals:
        // Only the code matters here; the expanded names are dropped.
        return listCode(std::get<tNames>(value), tChannelKind::terminal, names);
    case tCheck::digitalLines:
        return listCode(std::get<tNames>(value), tChannelKind::line, names);
    case tCheck::analogInput:
        return channelCode(std::get<std::u16string>(value), tChannelKind::analogInput);
    case tCheck::multiEdgeSource:
        return multiEdgeCode(std::get<std::u16string>(value), values, at);
    case tCheck::slopes:
        // An empty list passes this loop; whether the count fits the source is settled by the
        // multiEdgeSource check.
        for (int32_t slope : std::get<std::vector<int32_t>>(value))
            if (!knownValue(tCheck::slope, slope)) return kErrorValueNotSupported;
        return 0;
    case tCheck::pattern:
        return patternCode(std::get<std::u16string>(value), std::get<tNames>(values[at - 1]));
    default:
        // The checks left over all belong to i32 parameters, so reading an int32_t is right for
        // each of them.
        return knownValue(check, std::get<int32_t>(value)) ? 0 : kErrorValueNotSupported;
    }
}

// The pointer goes into `values` and lives no longer than they do. Null means that the
// configuration has no such parameter.
const tSettingValue* valueFor(const tConfiguration& configuration, const tValues& values,
                              uint32_t setting)
{
    for (std::size_t i = 0; i < configuration.parameters.size(); ++i)
        if (configuration.parameters[i].setting == setting) return &values[i];
    return nullptr;
}
}

namespace nQXZRTFU
{
const tConfiguration& configurationOf(const std::string& operation)
{
    for (const tConfiguration& configuration : configurations())
        if (configuration.operation == operation) return configuration;
    // The result is a reference and cannot say "none", so an unknown operation name ends the
    // program, whereas the two lookups below return null.
    std::abort();  // every operation that asks has one
}

const tConfiguration* configurationOf(tGroup group, int32_t type)
{
    for (const tConfiguration& configuration : configurations())
        if (configuration.group == group && configuration.type == type) return &configuration;
    return nullptr;
}

const tConfiguration* configurationNamed(tGroup group, const std::string& keyword)
{
    for (const tConfiguration& configuration : configurations())
        if (configuration.group == group && configuration.keyword == keyword)
            return &configuration;
    return nullptr;
}

uint32_t typeSetting(tGroup group)
{
    switch (group)
    {
    case tGroup::timing:
        return kSettingTimingType;
    case tGroup::startTrigger:
        return kStartTrigger.type;
    default:
        return kReferenceTrigger.type;
    }
}

int32_t check(const tConfiguration& configuration, const tValues& values)
{
    // Parameters are checked in order and the first failure is returned, so the comparisons
    // further down see only values that passed on their own. There must be no more values than
    // parameters, as both are read by the same index.
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        const int32_t code = parameterCode(configuration, values, i);
        if (code != 0) return code;
    }
    const tSettingValue* acquisition = valueFor(configuration, values, kSettingAcquisitionType);
    const tSettingValue* samples = valueFor(configuration, values, kSettingSamplesPerChannel);
    // Samples are read without a null test because every row with an acquisition type also has
    // samples per channel; a new row must keep that pairing. Finite with 0 samples fails,
    // continuous with 0 passes.
    if (acquisition != nullptr && std::get<int32_t>(*acquisition) == QXZRTFU_ACQUISITION_FINITE &&
        std::get<uint64_t>(*samples) == 0)
        return kErrorInvalidSampleCount;
    const tSettingValue* rising = valueFor(configuration, values, kSettingChangeRisingLines);
    const tSettingValue* falling = valueFor(configuration, values, kSettingChangeFallingLines);
    // Rising and falling lines occur together in the one row that has them, so one null test
    // serves both. Either list may be empty, but not both.
    if (rising != nullptr && std::get<tNames>(*rising).empty() &&
        std::get<tNames>(*falling).empty())
        return kErrorNoLines;
    return 0;
}

bool apply(tSettingStore& settings, const tConfiguration& configuration, const tValues& values)
{
    // The values were checked: the change fails only for want of storage, and then changes
    // nothing.
    const tSettingValue type = configuration.type;
    // The changes hold addresses of `type` and of the elements of `values`, so both must stay in
    // place until change returns. A sample clock makes six changes: the type and five parameters.
    std::vector<tSettingStore::tChange> changes = {{typeSetting(configuration.group), &type}};
    for (std::size_t i = 0; i < values.size(); ++i)
        changes.push_back({configuration.parameters[i].setting, &values[i]});
    return settings.change(changes);
}

// Expects one of the two trigger groups; anything but the start trigger is taken as the reference
// trigger.
bool disable(tSettingStore& settings, tGroup trigger)
{
    const tTriggerSettings& t =
        trigger == tGroup::startTrigger ? kStartTrigger : kReferenceTrigger;
    std::vector<tSettingStore::tChange> resets;
    // Lists the settings of all trigger kinds, not just the current one. apply writes only its own
    // row's settings, so a digital edge configured after an analog edge leaves the old level
    // behind until this reset.
    for (uint32_t id : {t.type, t.source, t.edge, t.slope, t.level, t.windowCondition,
                        t.windowTop, t.windowBottom, t.patternLines, t.pattern, t.patternWhen,
                        t.slopes, t.levels, t.time, t.timescale})
        resets.push_back({id, nullptr});
    // An ID of 0 means that the trigger has no such setting, so no change may be made for it.
    if (t.pretriggerSamples != 0) resets.push_back({t.pretriggerSamples, nullptr});
    return settings.change(resets);
}

tValues valuesOf(const tSettingStore& settings, const tConfiguration& configuration)
{
    tValues values;
    // Takes the desired value and not the actual one that verifyCode reads for the pretrigger
    // count. The setting must exist in the store, because find's result is used without a test.
    for (const tParameter& parameter : configuration.parameters)
        values.push_back(settings.find(parameter.setting)->desired);
    return values;
}

int32_t verifyCode(const tSettingStore& settings)
{
    if (settings.i32(kReferenceTrigger.type) == QXZRTFU_TRIGGER_NONE) return 0;
    // On-demand timing is refused whatever the acquisition type says, since that setting may read
    // finite without any timing being configured.
    if (settings.i32(kSettingTimingType) == QXZRTFU_TIMING_ON_DEMAND ||
        settings.i32(kSettingAcquisitionType) != QXZRTFU_ACQUISITION_FINITE)
        return kErrorReferenceNeedsFinite;
    const auto pretrigger = std::get<uint32_t>(settings.find(kReferenceTrigger.pretriggerSamples)->actual);
    // Strictly fewer: with 100 samples per channel, 99 pretrigger samples pass and 100 fail.
    return pretrigger < settings.u64(kSettingSamplesPerChannel) ? 0
                                                                 : kErrorTooManyPretriggerSamples;
}
}
