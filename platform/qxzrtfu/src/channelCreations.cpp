#include "channelCreations.h"

#include "channelLists.h"
#include "devices.h"
#include "nameKeys.h"
#include "sensorDescriptions.h"
#include "simulation.h"
#include "taskErrors.h"

#include "qxzrtfu/channelErrors.h"
#include "qxzrtfu/channelSettings.h"
#include "qxzrtfu/channelValues.h"
#include "qxzrtfu/simulationErrors.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/tCaseForcer.h"
#include "qxzrtfu/tGenericStatusDescription.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace
{
using namespace nQXZRTFU;
using nQXZRTFUControl::tRange;

constexpr tValueType I32 = tValueType::i32, U32 = tValueType::u32, F64 = tValueType::f64,
                     STR = tValueType::string, I32S = tValueType::i32s, F64S = tValueType::f64s;

// The bridge creations of one kind: two points, a table and (where given) a polynomial.
void addBridges(std::vector<tCreation>& creations, const std::string& kind, int32_t twoPointLin,
                int32_t table, int32_t polynomial)
{
    const std::vector<tChannelParameter> leading = {
        {kChannelMin, F64}, {kChannelMax, F64}, {kChannelUnits, I32},
        {kChannelBridgeConfiguration, I32}, {kChannelExcitationSource, I32},
        {kChannelExcitationValue, F64}, {kChannelNominalBridgeResistance, F64}};
    // Puts a creation's own parameters between the shared leading ones and the scale name, which
    // comes last. Values are matched by position, so this order must not change.
    auto with = [&](std::vector<tChannelParameter> tail) {
        std::vector<tChannelParameter> all = leading;
        all.insert(all.end(), tail.begin(), tail.end());
        all.push_back({kChannelScaleName, STR});
        return all;
    };
    const std::string prefix = "MAPICreateAI" + kind + "Bridge";
    creations.push_back({prefix + "TwoPointLinChan", twoPointLin, tRangeKind::none, false,
                         with({{kChannelFirstElectricalValue, F64},
                               {kChannelSecondElectricalValue, F64},
                               {kChannelElectricalUnits, I32},
                               {kChannelFirstPhysicalValue, F64},
                               {kChannelSecondPhysicalValue, F64},
                               {kChannelPhysicalUnits, I32}})});
    creations.push_back({prefix + "TableChan", table, tRangeKind::none, false,
                         with({{kChannelElectricalValues, F64S},
                               {kChannelElectricalUnits, I32},
                               {kChannelPhysicalValues, F64S},
                               {kChannelPhysicalUnits, I32}})});
    // A polynomial measurement of 0 means that the kind has no such creation, and no row is added.
    if (polynomial != 0)
        creations.push_back({prefix + "PolynomialChan", polynomial, tRangeKind::none, false,
                             with({{kChannelForwardCoefficients, F64S},
                                   {kChannelReverseCoefficients, F64S},
                                   {kChannelElectricalUnits, I32},
                                   {kChannelPhysicalUnits, I32}})});
}

std::vector<tCreation> makeCreations()
{
    const tChannelParameter terminal{kChannelTerminalConfiguration, I32}, min{kChannelMin, F64},
        max{kChannelMax, F64}, units{kChannelUnits, I32}, scale{kChannelScaleName, STR},
        excitationSource{kChannelExcitationSource, I32},
        excitationValue{kChannelExcitationValue, F64},
        resistanceConfiguration{kChannelResistanceConfiguration, I32},
        shuntLocation{kChannelShuntResistorLocation, I32},
        shuntValue{kChannelShuntResistorValue, F64};
    // Both thermistor creations share these nine parameters in this order; the Vex one appends R1
    // as the tenth.
    const tChannelParameter thermistor[] = {
        min, max, units, resistanceConfiguration, excitationSource, excitationValue,
        {kChannelThermistorA, F64}, {kChannelThermistorB, F64}, {kChannelThermistorC, F64}};
    std::vector<tChannelParameter> thermistorVex(std::begin(thermistor), std::end(thermistor));
    thermistorVex.push_back({kChannelThermistorR1, F64});

    // A measurement of 0, as in the first row, marks the generic creation, whose type and
    // measurement are taken from the caller's values. Rows with a voltage or current range kind
    // have their limits matched against the device's ranges; the others only need min below max.
    std::vector<tCreation> creations = {
        {"MAPICreateChannel", 0, tRangeKind::none, false,
         {{kChannelMeasurement, I32}, {kChannelType, I32}, {kChannelLineGrouping, I32}, scale}},
        {"MAPICreateAIAccel4WireDCVoltageChan", QXZRTFU_MEASUREMENT_ACCEL_4WIRE_DC_VOLTAGE,
         tRangeKind::none, false,
         {terminal, min, max, units, {kChannelSensitivity, F64}, {kChannelSensitivityUnits, I32},
          excitationSource, excitationValue, {kChannelUseExcitForScaling, U32}, scale}},
        {"MAPICreateAIAccelChargeChan", QXZRTFU_MEASUREMENT_ACCEL_CHARGE, tRangeKind::none, false,
         {terminal, min, max, units, {kChannelSensitivity, F64}, {kChannelSensitivityUnits, I32},
          scale}},
        {"MAPICreateAIChargeChan", QXZRTFU_MEASUREMENT_CHARGE, tRangeKind::none, false,
         {terminal, min, max, units, scale}},
        {"MAPICreateAIVoltageChan", QXZRTFU_MEASUREMENT_VOLTAGE, tRangeKind::voltage, false,
         {terminal, min, max, units, scale}},
        {"MAPICreateAICurrentChan", QXZRTFU_MEASUREMENT_CURRENT, tRangeKind::current, false,
         {terminal, min, max, units, shuntLocation, shuntValue, scale}},
        {"MAPICreateAIVoltageRMSChan", QXZRTFU_MEASUREMENT_VOLTAGE_RMS, tRangeKind::voltage,
         false, {terminal, min, max, units, scale}},
        {"MAPICreateAICurrentRMSChan", QXZRTFU_MEASUREMENT_CURRENT_RMS, tRangeKind::current,
         false, {terminal, min, max, units, shuntLocation, shuntValue, scale}},
        {"MAPICreateAIThrmcplChan", QXZRTFU_MEASUREMENT_THERMOCOUPLE, tRangeKind::none, false,
         {min, max, units, {kChannelThermocoupleType, I32}, {kChannelCJCSource, I32},
          {kChannelCJCValue, F64}, scale}},
        {"MAPICreateAIRTDChan", QXZRTFU_MEASUREMENT_RTD, tRangeKind::none, false,
         {min, max, units, {kChannelRTDType, I32}, resistanceConfiguration, excitationSource,
          excitationValue, {kChannelR0, F64}}},
        {"MAPICreateAIThrmstrChanIex", QXZRTFU_MEASUREMENT_THERMISTOR_IEX, tRangeKind::none,
         false, std::vector<tChannelParameter>(std::begin(thermistor), std::end(thermistor))},
        {"MAPICreateAIThrmstrChanVex", QXZRTFU_MEASUREMENT_THERMISTOR_VEX, tRangeKind::none,
         false, thermistorVex},
        {"MAPICreateAIFreqVoltageChan", QXZRTFU_MEASUREMENT_FREQUENCY_VOLTAGE, tRangeKind::none,
         false,
         {min, max, units, {kChannelThresholdLevel, F64}, {kChannelHysteresis, F64}, scale}},
        {"MAPICreateAIResistanceChan", QXZRTFU_MEASUREMENT_RESISTANCE, tRangeKind::none, false,
         {min, max, units, resistanceConfiguration, excitationSource, excitationValue, scale}},
        {"MAPICreateAIStrainGageChan", QXZRTFU_MEASUREMENT_STRAIN_GAGE, tRangeKind::none, false,
         {min, max, units, {kChannelStrainBridgeType, I32}, {kChannelGageFactor, F64},
          {kChannelPoissonRatio, F64}, excitationSource, excitationValue,
          {kChannelInitialBridgeVoltage, F64}, {kChannelNominalGageResistance, F64},
          {kChannelLeadWireResistance, F64}, scale}},
        {"MAPICreateAIRosetteStrainGageChan", QXZRTFU_MEASUREMENT_ROSETTE_STRAIN_GAGE,
         tRangeKind::none, true,
         {min, max, {kChannelRosetteType, I32}, {kChannelGageOrientation, F64},
          {kChannelRosetteMeasurements, I32S}, {kChannelStrainBridgeType, I32},
          {kChannelGageFactor, F64}, excitationSource, excitationValue,
          {kChannelNominalGageResistance, F64}, {kChannelPoissonRatio, F64},
          {kChannelLeadWireResistance, F64}}},
    };
    addBridges(creations, "Force", QXZRTFU_MEASUREMENT_FORCE_BRIDGE_TWO_POINT_LIN,
               QXZRTFU_MEASUREMENT_FORCE_BRIDGE_TABLE, QXZRTFU_MEASUREMENT_FORCE_BRIDGE_POLYNOMIAL);
    addBridges(creations, "Pressure", QXZRTFU_MEASUREMENT_PRESSURE_BRIDGE_TWO_POINT_LIN,
               QXZRTFU_MEASUREMENT_PRESSURE_BRIDGE_TABLE,
               QXZRTFU_MEASUREMENT_PRESSURE_BRIDGE_POLYNOMIAL);
    addBridges(creations, "Torque", QXZRTFU_MEASUREMENT_TORQUE_BRIDGE_TWO_POINT_LIN,
               QXZRTFU_MEASUREMENT_TORQUE_BRIDGE_TABLE,
               QXZRTFU_MEASUREMENT_TORQUE_BRIDGE_POLYNOMIAL);
    // The remaining rows are appended to the same vector, so the lookups below see one table. They
    // stop at the first match, which makes row order matter if two rows could match.
    addFurtherAnalogInputCreations(creations);
    addSensorDescriptionCreations(creations);
    addOutputDigitalCounterCreations(creations);
    return creations;
}

const std::vector<tCreation>& creations()
{
    // Built once, on first use, and never freed, so pointers and references to its rows stay valid
    // for the life of the program.
    static const std::vector<tCreation>* table = new std::vector<tCreation>(makeCreations());
    return *table;
}

// A physical channel with and without its leading '/' is the same channel.
std::u16string withoutLeadingSlash(const std::u16string& name)
{
    // Removes one slash at most: "/Dev1/ai0" becomes "Dev1/ai0", and an empty name stays empty.
    return !name.empty() && name[0] == u'/' ? name.substr(1) : name;
}

bool isChannelType(int32_t type)
{
    // Relies on the channel type constants being consecutive, from analog input up to counter
    // output.
    return type >= QXZRTFU_CHANNEL_ANALOG_INPUT && type <= QXZRTFU_CHANNEL_COUNTER_OUTPUT;
}

bool kindFits(int32_t type, tChannelKind kind)
{
    switch (type)
    {
    case QXZRTFU_CHANNEL_ANALOG_INPUT:
        return kind == tChannelKind::analogInput;
    case QXZRTFU_CHANNEL_ANALOG_OUTPUT:
        return kind == tChannelKind::analogOutput;
    case QXZRTFU_CHANNEL_DIGITAL_INPUT:
    case QXZRTFU_CHANNEL_DIGITAL_OUTPUT:
        return kind == tChannelKind::line || kind == tChannelKind::port;
    // Takes in every remaining type as a counter. A type given by the caller has passed
    // `isChannelType` before it gets here.
    default:
        return kind == tChannelKind::counter;
    }
}

// A multifunction device's inputs measure voltage and current only.
bool measures(const tPhysicalChannel& channel, int32_t measurement)
{
    // A measurement of 0 names no particular kind and is accepted on any device.
    if (channel.measuresEveryAnalogInputKind || measurement == 0) return true;
    return measurement == QXZRTFU_MEASUREMENT_VOLTAGE ||
           measurement == QXZRTFU_MEASUREMENT_VOLTAGE_RMS ||
           measurement == QXZRTFU_MEASUREMENT_CURRENT ||
           measurement == QXZRTFU_MEASUREMENT_CURRENT_RMS;
}

// The enumerations of simulationValues.h a creation's arguments must hold: every terminal
// configuration, and the units of the voltage creations (their measurement tells them).
bool takesVoltageUnits(int32_t measurement)
{
    return measurement == QXZRTFU_MEASUREMENT_VOLTAGE ||
           measurement == QXZRTFU_MEASUREMENT_VOLTAGE_RMS ||
           measurement == QXZRTFU_MEASUREMENT_VOLTAGE_WITH_EXCITATION ||
           measurement == QXZRTFU_MEASUREMENT_AO_VOLTAGE;
}
bool isTerminalConfiguration(int32_t value)
{
    switch (value)
    {
    case QXZRTFU_TERMINAL_DEFAULT:
    case QXZRTFU_TERMINAL_REFERENCED_SINGLE_ENDED:
    case QXZRTFU_TERMINAL_NONREFERENCED_SINGLE_ENDED:
    case QXZRTFU_TERMINAL_DIFFERENTIAL:
    case QXZRTFU_TERMINAL_PSEUDO_DIFFERENTIAL:
        return true;
    default:
        return false;
    }
}

// The smallest of `ranges` holding [min, max]; false when none does.
bool smallestRange(const std::vector<tRange>& ranges, double min, double max, tRange& found)
{
    // With ranges of -10 to 10, -5 to 5 and -1 to 1, a request for -2 to 3 gets -5 to 5: the last
    // is too small and the first is wider. Of equally wide ranges the earlier one stays.
    bool any = false;
    for (const tRange& range : ranges)
        if (range.low <= min && max <= range.high &&
            (!any || range.high - range.low < found.high - found.low))
        {
            found = range;
            any = true;
        }
    return any;
}

// A usage of 0 means that no subject is named, and `reportRefusal` then attaches no description.
tRefusal refused(int32_t code, int32_t usage = 0, std::u16string subject = std::u16string())
{
    return {code, usage, std::move(subject)};
}

// The names the channels get: one each, one numbered for all, or the physical names.
tRefusal namesFor(const std::u16string& namesToAssign, const std::vector<std::u16string>& physical,
                  std::vector<std::u16string>& names)
{
    // Equal counts are tested before the single name, so "V" for one channel stays "V", while "V"
    // for three gives "V0", "V1" and "V2". Any other difference in count is refused. On success
    // `names` has as many entries as `physical`.
    std::vector<std::u16string> given;
    const int32_t code = expandChannelList(namesToAssign, given);
    if (code != 0) return refused(code, kUsageChannelName, namesToAssign);
    if (given.empty())
        names = physical;
    else if (given.size() == physical.size())
        names = given;
    else if (given.size() == 1)
        for (std::size_t i = 0; i < physical.size(); ++i)
        {
            const std::string number = std::to_string(i);
            names.push_back(given[0] + std::u16string(number.begin(), number.end()));
        }
    else
        return refused(kErrorNameCountMismatch, kUsageChannelName, namesToAssign);
    return {};
}

// The name of the one channel a saved task gives, as it is: one a creation gives, its physical
// channel (no name given) or a name that stands for itself alone. Anything else, or a line
// for several channels, is no channel a task saved.
tRefusal savedNameFor(const std::u16string& name, const std::vector<std::u16string>& physical,
                      std::vector<std::u16string>& names)
{
    std::vector<std::u16string> expanded;
    if (physical.size() != 1 ||
        (name != physical[0] &&
         (expandChannelList(name, expanded) != 0 || expanded.size() != 1 || expanded[0] != name)))
        return refused(kErrorSavedFileDamaged);
    names.assign(1, name);
    return {};
}

const tSettingValue* valueOfSetting(const tCreation& creation, const tValues& values, uint32_t id)
{
    // The index found among the parameters is used on `values` as well, so `values` must be at
    // least as long as the parameter list.
    for (std::size_t i = 0; i < creation.parameters.size(); ++i)
        if (creation.parameters[i].setting == id) return &values[i];
    return nullptr;
}
const std::u16string& physicalOf(const tChannel& channel)
{
    // The result of `find` is used unchecked; this holds for channels made by `addChannels`, which
    // sets the physical channel as text on each of them.
    return std::get<std::u16string>(channel.settings.find(kChannelPhysicalChannel)->actual);
}

// What a channel occupies: its lines, or (without lines) its physical channel.
std::vector<std::u16string> coverage(const std::u16string& physical,
                                     const std::vector<std::u16string>& lines)
{
    return lines.empty() ? std::vector<std::u16string>{physical} : lines;
}

// What an occupied line or physical channel is compared by, with and without its leading '/'.
std::u16string partKey(const std::u16string& part) { return lowered(withoutLeadingSlash(part)); }

// The task's index brought up to its channels: the channels appended since it was last brought
// up are added, and after a removal it is built again.
tChannelIndex& indexOf(nQXVUNA100::tTaskRun& run)
{
    tChannelIndex& index = run.channelIndex;
    if (index.indexed > run.channels.size())
    {
        index.parts.clear();
        index.names.clear();
        index.indexed = 0;
    }
    for (; index.indexed < run.channels.size(); ++index.indexed)
    {
        const tChannel& channel = run.channels[index.indexed];
        for (const std::u16string& part : coverage(physicalOf(channel), channel.lines))
            index.parts.insert(partKey(part));
        index.names.insert(lowered(channel.name));
    }
    return index;
}

// The lines of a port, in order.
std::vector<std::u16string> portLines(const std::u16string& port, uint32_t count)
{
    std::vector<std::u16string> lines;
    for (uint32_t i = 0; i < count; ++i)
    {
        const std::string number = std::to_string(i);
        // Port "Dev1/port0" with 8 lines gives "Dev1/port0/line0" to "Dev1/port0/line7".
        lines.push_back(port + u"/line" + std::u16string(number.begin(), number.end()));
    }
    return lines;
}

// Line channels take lines only, port channels ports only; the rest as their type says.
bool fits(tEntries entries, int32_t type, tChannelKind kind)
{
    if (entries == tEntries::lines) return kind == tChannelKind::line;
    if (entries == tEntries::ports) return kind == tChannelKind::port;
    return kindFits(type, kind);
}

// The device ranges a creation's range must lie within; null when only min < max counts.
const std::vector<tRange>* devicesRanges(tRangeKind kind, const tPhysicalChannel& found)
{
    switch (kind)
    {
    case tRangeKind::voltage:
        return &found.voltageInputRanges;
    case tRangeKind::current:
        return &found.currentInputRanges;
    case tRangeKind::voltageOutput:
        return &found.voltageOutputRanges;
    case tRangeKind::currentOutput:
        return &found.currentOutputRanges;
    default:
        return nullptr;
    }
}

std::u16string trimmed(const std::u16string& text)
{
    // Strips spaces only. In "  a b " the first other character is at 2 and the last at 4, so 3
    // characters remain: "a b". A text of nothing but spaces becomes empty.
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string::npos) return std::u16string();
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// The physical channel of each channel the list makes and, for line channels, each one's
// lines: a line channel per comma-separated entry, any other channel per name expanded.
tRefusal entriesOf(tEntries entries, const std::u16string& list,
                   std::vector<std::u16string>& physical,
                   std::vector<std::vector<std::u16string>>& lines)
{
    if (entries != tEntries::lines)
    {
        // `lines` stays empty on this path; `addChannels` reads it only for line creations.
        const int32_t code = expandChannelList(list, physical);
        if (code != 0) return refused(code, kUsagePhysicalChannel, list);
        if (physical.empty()) return refused(kErrorNoPhysicalChannel, kUsagePhysicalChannel, list);
        return {};
    }
    std::size_t start = 0;
    // The test is `<=` so that an empty list, or the empty text after a trailing comma, still gets
    // its own pass instead of being dropped. For "a, b" the starts are 0 and 2; then `comma` is
    // the size, 4, and `start` becomes 5, which ends the loop.
    while (start <= list.size())
    {
        std::size_t comma = list.find(u',', start);
        if (comma == std::u16string::npos) comma = list.size();
        const std::u16string entry = trimmed(list.substr(start, comma - start));
        std::vector<std::u16string> expanded;
        const int32_t code = expandChannelList(entry, expanded);
        if (code != 0) return refused(code, kUsagePhysicalChannel, entry);
        if (expanded.empty()) return refused(kErrorNoPhysicalChannel, kUsagePhysicalChannel, list);
        // The entry's own text becomes the physical name, even when it stands for several lines.
        // Both vectors grow together, so index `i` means the same channel in each.
        physical.push_back(entry);
        lines.push_back(std::move(expanded));
        start = comma + 1;
    }
    return {};
}

}

namespace nQXZRTFU
{
// Null when no row has that operation; otherwise the row belongs to the permanent table and must
// not be freed.
const tCreation* creationOf(const std::string& operation)
{
    for (const tCreation& creation : creations())
        if (creation.operation == operation) return &creation;
    return nullptr;
}

// Settings that a channel has although its creation takes no value for them. Both lists are
// static, so the reference stays valid.
const std::vector<tChannelParameter>& settingsAfterCreation(const tCreation& creation)
{
    static const std::vector<tChannelParameter> none;
    static const std::vector<tChannelParameter> thermocouple = {{kChannelCJCChannel, STR}};
    return creation.measurement == QXZRTFU_MEASUREMENT_THERMOCOUPLE ? thermocouple : none;
}

// Finds the first row that both reads a sensor description and makes this measurement; null when
// there is none.
const tCreation* sensorDescriptionCreationOf(int32_t measurement)
{
    for (const tCreation& creation : creations())
        if (creation.fromSensorDescription && creation.measurement == measurement) return &creation;
    return nullptr;
}

tRefusal addChannels(nQXVUNA100::tTaskRun& run, const tCreation& creation,
                     const std::u16string& physicalChannels, const std::u16string& namesToAssign,
                     const tValues& values, std::vector<std::u16string>& created, tNaming naming)
{
    int32_t type = creation.type, measurement = creation.measurement;
    if (creation.measurement == 0)
    {
        type = std::get<int32_t>(*valueOfSetting(creation, values, kChannelType));
        measurement = std::get<int32_t>(*valueOfSetting(creation, values, kChannelMeasurement));
        if (!isChannelType(type)) return refused(kErrorValueNotSupported);
    }
    const tSettingValue* wiring = valueOfSetting(creation, values, kChannelTerminalConfiguration);
    const tSettingValue* units = valueOfSetting(creation, values, kChannelUnits);
    if ((wiring != nullptr && !isTerminalConfiguration(std::get<int32_t>(*wiring))) ||
        (units != nullptr && takesVoltageUnits(measurement) &&
         std::get<int32_t>(*units) != QXZRTFU_UNITS_VOLTS))
        return refused(kErrorValueNotSupported);
    std::vector<std::u16string> physical;
    std::vector<std::vector<std::u16string>> entryLines;
    const tRefusal listed = entriesOf(creation.entries, physicalChannels, physical, entryLines);
    if (listed.code != 0) return listed;
    if (!run.channels.empty() &&
        std::get<int32_t>(run.channels.front().settings.find(kChannelType)->actual) != type)
        return refused(kErrorChannelTypeMismatch, kUsagePhysicalChannel, physical.front());
    if (const tSettingValue* terminal = valueOfSetting(creation, values, kChannelSourceTerminal))
    {
        const std::u16string& text = std::get<std::u16string>(*terminal);
        tPhysicalChannel found;
        if (lookUpChannel(text, found) != 0 || found.kind != tChannelKind::terminal)
            return refused(kErrorNotATerminal, kUsagePhysicalChannel, text);
    }

    const tSettingValue* min = valueOfSetting(creation, values, kChannelMin);
    const tSettingValue* max = valueOfSetting(creation, values, kChannelMax);
    std::vector<tChannel> channels(physical.size());
    tChannelIndex& index = indexOf(run);
    std::unordered_set<std::u16string> covered;  // by the channels made so far
    for (std::size_t i = 0; i < physical.size(); ++i)
    {
        const std::u16string& name = physical[i];
        tChannel& channel = channels[i];
        tPhysicalChannel found;
        // A line channel's lines are looked up one by one; any other channel by its name.
        const std::vector<std::u16string> parts =
            creation.entries == tEntries::lines ? entryLines[i] : std::vector<std::u16string>{name};
        for (const std::u16string& part : parts)
        {
            const int32_t code = lookUpChannel(part, found);
            if (code != 0) return refused(code, kUsagePhysicalChannel, part);
            if (!fits(creation.entries, type, found.kind))
                return refused(kErrorWrongChannelKind, kUsagePhysicalChannel, part);
        }
        if (type == QXZRTFU_CHANNEL_ANALOG_INPUT && !measures(found, measurement))
            return refused(kErrorMeasurementNotMade, kUsagePhysicalChannel, name);
        nQXZRTFUControl::tSensorDescription description;
        if (creation.fromSensorDescription && !sensorDescriptionOf(name, description))
            return refused(kErrorNoSensorDescription, kUsagePhysicalChannel, name);
        if (creation.fromSensorDescription && description.sensorKind != measurement)
            return refused(kErrorSensorKindMismatch, kUsagePhysicalChannel, name);
        // What a digital channel covers follows what was found, not which creation made it:
        // the generic creation takes ports and lines too and must record the same lines.
        if (creation.entries == tEntries::lines)
            channel.lines = entryLines[i];
        else if (found.kind == tChannelKind::port)
            channel.lines = portLines(name, found.linesPerPort);
        else if (found.kind == tChannelKind::line)
            channel.lines = {name};
        for (const std::u16string& part : coverage(name, channel.lines))
        {
            std::u16string key = partKey(part);
            if (index.parts.count(key) != 0 || !covered.insert(std::move(key)).second)
                return refused(kErrorPhysicalChannelInTask, kUsagePhysicalChannel, part);
        }

        channel.operation = creation.operation;
        channel.maxSampleRate = found.maxSampleRate;
        // Every setting lives in its record: one that could not be stored fails the creation
        // as a memory failure, rather than leaving the channel without that attribute.
        bool stored = channel.settings.add(kChannelType, type);
        stored = channel.settings.add(kChannelPhysicalChannel, name) && stored;
        stored = channel.settings.add(kChannelMeasurement, measurement) && stored;
        for (std::size_t p = 0; p < creation.parameters.size(); ++p)
            if (channel.settings.find(creation.parameters[p].setting) == nullptr)
                stored = channel.settings.add(creation.parameters[p].setting, values[p]) && stored;
        for (const tChannelParameter& given : creation.described)
        {
            const tSettingValue* value = describedValue(description, given.setting);
            if (value == nullptr || typeOf(*value) != given.type)
                return refused(kErrorSensorKindMismatch, kUsagePhysicalChannel, name);
            stored = channel.settings.add(given.setting, *value) && stored;
        }
        for (const tChannelParameter& later : settingsAfterCreation(creation))
            stored = channel.settings.add(later.setting, std::u16string()) && stored;
        if (!stored) return refused(kErrorAllocationFailed);
        if (min == nullptr || max == nullptr) continue;
        const double low = std::get<double>(*min), high = std::get<double>(*max);
        if (!(low < high)) return refused(kErrorMinNotBelowMax, kUsagePhysicalChannel, name);
        const std::vector<tRange>* ranges = devicesRanges(creation.range, found);
        if (ranges == nullptr) continue;
        tRange range{};
        if (!smallestRange(*ranges, low, high, range))
            return refused(kErrorRangeNotSupported, kUsagePhysicalChannel, name);
        if (!channel.settings.setActual(kChannelMin, range.low) ||
            !channel.settings.setActual(kChannelMax, range.high))
            return refused(kErrorAllocationFailed);
    }

    std::vector<std::u16string> names;
    const tRefusal nameRefusal = naming == tNaming::saved
                                     ? savedNameFor(namesToAssign, physical, names)
                                     : namesFor(namesToAssign, physical, names);
    if (nameRefusal.code != 0) return nameRefusal;
    std::unordered_set<std::u16string> named;  // the names given so far
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        std::u16string key = lowered(names[i]);
        if (index.names.count(key) != 0 || !named.insert(std::move(key)).second)
            return refused(kErrorDuplicateChannelName, kUsageChannelName, names[i]);
        channels[i].name = names[i];
    }
    for (tChannel& channel : channels) run.channels.push_back(std::move(channel));
    created = std::move(names);
    return {};
}

// Reads back one default per parameter, in parameter order, so the result lines up with
// `creation.parameters`. The channel must have every one of those settings, because `find` is not
// checked for null.
tValues creationValues(const tChannel& channel, const tCreation& creation)
{
    tValues values;
    for (const tChannelParameter& parameter : creation.parameters)
        values.push_back(channel.settings.find(parameter.setting)->defaultValue);
    return values;
}

void reportRefusal(nQXTRAZ100::tStatus2& status, const tRefusal& refusal, const char* file,
                   uint32_t line)
{
    nQXKWEN100::tGenericStatusDescription description;
    // The subject is set only for a nonzero usage. If `set` does not accept it, the code is still
    // reported, just without a description.
    const bool named = refusal.usage != 0 &&
                       description.set(refusal.usage, nQXZRTS100::tString(refusal.subject.data(),
                                                                          refusal.subject.size()));
    setStatus(status, refusal.code, kComponent, file, line, named ? &description : nullptr);
}

// Rates of 1000, 250 and 500 give 250. Here 0 stands for no rate seen yet and is also the result
// for a task without channels, so check for it before dividing.
double slowestChannelDevice(const nQXVUNA100::tTaskRun& run)
{
    double slowest = 0;
    for (const tChannel& channel : run.channels)
        if (slowest == 0 || channel.maxSampleRate < slowest) slowest = channel.maxSampleRate;
    return slowest;
}
}
