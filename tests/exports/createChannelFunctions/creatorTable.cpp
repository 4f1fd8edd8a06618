// The creators' own table and the sentinel call behind it.
#include "creatorTable.h"

#include "qxzrtfu/channelValues.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/sensorDescriptionControl.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>

namespace qxcreators
{
namespace
{
using nQXZRTFUControl::tArgument;
using Adder = qxhost::RecordingItemAdder<const char*>;

// A kind is the short text that names a host parameter's type. Enumerations are told by their
// leading t, which also holds for an array such as tStrainGageRosetteMeasurementType[], so a
// caller that must tell the two apart has to test isView first, as hostType does.
bool isEnumeration(const std::string& kind) { return kind.size() > 1 && kind[0] == 't'; }
// The length test comes first because size() - 2 would wrap around for a one-character kind and
// substr would throw. "f64[]" passes as well, so code that treats arrays of doubles separately has
// to ask for that kind before calling this.
bool isView(const std::string& kind) { return kind.size() > 2 && kind.substr(kind.size() - 2) == "[]"; }

// The strings of the generic creator are the name and then the physical channel; every other
// creator takes the physical channel first.
bool physicalFirst(const tCreator& creator) { return std::string(creator.name) != "qxzertaQOR_createChannel"; }

// Every sentinel of one call, kept alive until the call returns.
struct tSentinels
{
    // These are deques because push_back leaves references to the existing elements valid. In a
    // vector, growth would move the strings, and the c_str() pointers already stored in values
    // would dangle, above all for short strings that keep their characters inside the object.
    std::deque<std::string> texts;
    // Backing storage for f64Views, one inner vector for each array argument. The views hold raw
    // pointers into it, so an inner vector must not change size once its view exists.
    std::deque<std::vector<double>> doubles;
    std::deque<std::vector<int32_t>> integers;
    // The host passes an array as a pointer to a view, so the view itself needs a lasting address
    // just as the numbers behind it do.
    std::deque<ArrayViewF64> f64Views;
    std::deque<ArrayViewI32> i32Views;
    // A selector adds no entry here, so this list can be shorter than values and the two must not
    // be walked with one index.
    std::vector<tArgument> logged;  // in the creator's order
    // One entry for each kind, in host order, so its size is also the index of the first list
    // parameter in callIndexed. For a string the entry is the character pointer itself, for an
    // array the address of its view, and for a scalar the address of the number.
    std::vector<const void*> values;  // a pointer to each host argument
    std::deque<double> f64;
    std::deque<int32_t> i32;
    std::deque<uint32_t> u32;
    // Booleans cross the host interface as one byte, which is why they are kept as uint8_t and not
    // as bool: a bool could not hold the sentinel values used for them.
    std::deque<uint8_t> flags;
};

tSentinels sentinelsOf(const tCreator& creator)
{
    tSentinels s;
    int strings = 0, views = 0;
    for (std::size_t i = 0; i < creator.kinds.size(); ++i)
    {
        const std::string& kind = creator.kinds[i];
        const int position = static_cast<int>(i) + 2;  // the task is the first parameter
        if (kind == "str")
        {
            const bool physical = (strings == 0) == physicalFirst(creator);
            const bool name = !physical && strings < 2;
            // A string right after the leading two is a counter's source terminal.
            const bool terminal = strings == 2 && i == 2;
            ++strings;
            s.texts.push_back(physical && creator.physical ? std::string(creator.physical)
                              : physical ? "Dev2/ai" + std::to_string(position % 8)
                              : name     ? "name " + std::to_string(position)
                              : terminal ? "/Dev1/trig" + std::to_string(position % 8)
                                         : "scale " + std::to_string(position));
            s.logged.push_back(std::u16string(s.texts.back().begin(), s.texts.back().end()));
            s.values.push_back(s.texts.back().c_str());
        }
        else if (kind == "f64")
        {
            // Ascending and small, so that every minimum lies below its maximum within every
            // voltage and current range of the device.
            s.f64.push_back(position / 1024.0);
            s.logged.push_back(s.f64.back());
            s.values.push_back(&s.f64.back());
        }
        else if (kind == "bool")
        {
            s.flags.push_back(static_cast<uint8_t>(0x80 + position));
            s.logged.push_back(uint64_t{s.flags.back()});
            s.values.push_back(&s.flags.back());
        }
        else if (kind == "u32" || kind == "selector")
        {
            // Every bit in use; a selector choosing the line operation is 0, and is not passed on.
            const bool line = std::string(creator.operation).find("LineChan") != std::string::npos;
            s.u32.push_back(kind == "selector" && line ? 0u : 0xFFFF0000u + position);
            if (kind == "u32") s.logged.push_back(uint64_t{s.u32.back()});
            s.values.push_back(&s.u32.back());
        }
        else if (kind == "f64[]")
        {
            s.doubles.emplace_back();
            for (int k = 0; k < 3 + 2 * views; ++k) s.doubles.back().push_back(position + k / 4.0);
            ++views;
            s.f64Views.push_back({s.doubles.back().data(), s.doubles.back().size()});
            s.logged.push_back(s.doubles.back());
            s.values.push_back(&s.f64Views.back());
        }
        else if (isView(kind))
        {
            s.integers.push_back({2100 + position, 2200 + position});
            s.i32Views.push_back({s.integers.back().data(), s.integers.back().size()});
            s.logged.push_back(s.integers.back());
            s.values.push_back(&s.i32Views.back());
        }
        else
        {
            // The enumerations the simulation checks get one of their values, each distinct
            // from every other marker.
            s.i32.push_back(kind == "tChannelType"             ? QXZRTFU_CHANNEL_ANALOG_INPUT
                            : kind == "tTerminalConfiguration" ? QXZRTFU_TERMINAL_DIFFERENTIAL
                            : kind == "tVoltageUnits"          ? QXZRTFU_UNITS_VOLTS
                            : kind == "i32"                    ? 3000 + position
                                                               : 2000 + position);
            s.logged.push_back(int64_t{s.i32.back()});
            s.values.push_back(&s.i32.back());
        }
    }
    return s;
}

// Turns an entry of tSentinels::values back into the host argument of type T. T must match the
// kind that produced the entry, since nothing is left of the type in a void pointer; reading a
// double's address as an int32_t would give a wrong value without any error.
template <class T>
T hostValue(const void* value)
{
    // Strings and views are passed as the stored pointer, scalars are read through it. The choice
    // must be made at compile time, because neither branch compiles for the other sort of type: a
    // void pointer cannot be cast to a double, for instance.
    if constexpr (std::is_pointer_v<T>)
        return static_cast<T>(value);
    else
        return *static_cast<const T*>(value);
}

template <class... A, std::size_t... I>
void callIndexed(void (*f)(qxzertaQOR_Task*, A...), qxzertaQOR_Task* task, const tSentinels& s,
                 Adder* adders, qxerr_Status* status, std::index_sequence<I...>)
{
    // Picks the argument by type first and by index second. The tag is an empty object that
    // carries the parameter type into the generic lambda, so no value of that type has to exist
    // yet.
    auto argument = [&](auto tag, std::size_t i) {
        using T = typename decltype(tag)::type;
        // The list parameters follow directly after the kinds, so the index less the number of
        // kinds gives the adder. The rosette creator has 14 kinds: its parameters 14 and 15
        // receive adders 0 and 1. A kind missing from a row would shift this count.
        if constexpr (std::is_same_v<T, ItemAdderString*>)
            return adders[i - s.values.size()].get();
        else if constexpr (std::is_same_v<T, qxerr_Status*>)
            return status;
        else
            return hostValue<T>(s.values[i]);
    };
    // The order in which the arguments are evaluated is left open by the language. That does no
    // harm here, as each evaluation picks by its own index and not by a running counter.
    f(task, argument(std::common_type<A>{}, I)...);
}

// Deduces the parameter types from the function pointer and adds the matching indices, so that a
// row can be called without writing out its signature a second time.
template <class... A>
void callWith(void (*f)(qxzertaQOR_Task*, A...), qxzertaQOR_Task* task, const tSentinels& s,
              Adder* adders, qxerr_Status* status)
{
    callIndexed(f, task, s, adders, status, std::index_sequence_for<A...>());
}

// Lists the parameter types of a creator as its declaration has them, without the task and the
// status: first those of the kinds, then the list adders. The pointer serves for deduction alone
// and is not called. There must be at least one parameter after the task, or pop_back would run on
// an empty vector.
template <class... A>
std::vector<std::type_index> typesOf(void (*)(qxzertaQOR_Task*, A...))
{
    // typeid drops a const on the parameter itself but keeps one behind a pointer, so const
    // ArrayViewF64* and ArrayViewF64* count as different types.
    std::vector<std::type_index> types = {std::type_index(typeid(A))...};
    types.pop_back();  // the status
    return types;
}

// Makes a table row from a creator function and its description. The function is a template
// argument, so the lambdas below reach it without capturing anything, and each creator gets its
// own pair of them. Rows that leave out the last two parameters get a derived physical channel and
// no sensor.
template <auto F>
tCreator creator(const char* name, const char* operation, std::vector<std::string> kinds, int lists,
                 const char* physical = nullptr, int32_t sensor = 0)
{
    // The braces follow the member order of tCreator, so a member inserted there needs its value
    // at the same place here.
    tCreator row{name, operation, std::move(kinds), lists, nullptr, nullptr, physical, sensor};
    row.signature = [] { return typesOf(F); };
    // The row comes in as a parameter when the call is made. Capturing the local row instead would
    // tie the lambda to an object that is gone once this function has returned.
    row.call = [](const tCreator& self, qxzertaQOR_Task* task, Adder* adders, qxerr_Status* status) {
        const tSentinels s = sentinelsOf(self);
        if (self.sensor != 0)
        {
            // A row with a sensor must also name its physical channel, because building a string
            // from a null pointer is undefined. The channel is the same text that sentinelsOf
            // passes as the physical string, so description and call concern the same channel.
            const std::string physical = self.physical;
            // Has to come before the creator is called, so that the description is in place when
            // the creator runs.
            nQXZRTFUControl::setSensorDescription(std::u16string(physical.begin(), physical.end()),
                                                  nQXZRTFUControl::builtInSensorDescription(self.sensor));
        }
        callWith(F, task, s, adders, status);
    };
    return row;
}

// Wraps row N as a plain function that takes nothing but the site. With the index in the template
// argument, each row has its own function address and no captured state is needed. The creators
// return nothing, so 0 stands in for the result that the function type demands. The index is not
// checked against the table's size.
template <std::size_t N>
uint64_t rowCall(qxcalls::tSite& site)
{
    const tCreator& row = creators()[N];
    row.call(row, site.task, site.adders, site.status);
    return 0;
}

// Yields the addresses of rowCall<0>, rowCall<1> and so on, so that element i belongs to
// creators()[i].
template <std::size_t... N>
std::vector<uint64_t (*)(qxcalls::tSite&)> rowCalls(std::index_sequence<N...>)
{
    return {&rowCall<N>...};
}

// Checks after the call that the first list received exactly one item. It looks at the count and
// not at the text; the second parameter is the call's result, which carries nothing here.
void namesHandedOver(const qxcalls::tSite& site, uint64_t)
{
    EXPECT_EQ(site.adders[0].items.size(), 1u);
}
// The variant for a creator with two lists, where the second must have received one item as well.
void namesAndGagesHandedOver(const qxcalls::tSite& site, uint64_t)
{
    EXPECT_EQ(site.adders[0].items.size(), 1u);
    EXPECT_EQ(site.adders[1].items.size(), 1u);
}
}

// Returns the table of creators, built on the first call and kept until the program ends, so
// references to its rows stay valid. A row gives the function, its name, the operation expected in
// the log, the kinds between the task and the lists, and the number of lists. The order matters,
// as exportRows pairs rows with their calls by index, and the number of rows has to agree with
// kCreatorCount.
const std::vector<tCreator>& creators()
{
    using K = std::vector<std::string>;
    // The force, pressure and torque bridge creators begin with the same nine kinds apart from the
    // units in fifth place. The rest, which depends on the way of scaling, is appended, so its
    // first kind stands at index 9, position 11.
    auto bridge = [&](const char* units, K rest) {
        K kinds = {"str", "str", "f64", "f64", units, "tBridgeConfiguration", "tExcitationSource", "f64", "f64"};
        kinds.insert(kinds.end(), rest.begin(), rest.end());
        return kinds;
    };
    const K twoPoint = {"f64", "f64", "tBridgeElectricalUnits", "f64", "f64", "tBridgePhysicalUnits", "str"};
    // Here each array is followed by its own units, so the second array stands at position 13. In
    // the polynomial list below the two arrays are neighbours and both units come after them.
    const K table = {"f64[]", "tBridgeElectricalUnits", "f64[]", "tBridgePhysicalUnits", "str"};
    const K polynomial = {"f64[]", "f64[]", "tBridgeElectricalUnits", "tBridgePhysicalUnits", "str"};
    // Rows without a physical channel are given one on Dev2 by sentinelsOf. The TEDS rows all name
    // Dev2/ai3 together with the measurement type of the sensor to be described there. The output,
    // digital and counter rows name a channel on Dev1 and no sensor.
    static const std::vector<tCreator> rows = {
        creator<qxzertaQOR_createChannel>("qxzertaQOR_createChannel", "MAPICreateChannel",
            {"str", "str", "i32", "tChannelType", "tLineGrouping", "str"}, 1),
        creator<qxzertaQOR_createAIAccel4WireDCVoltageChannel>("qxzertaQOR_createAIAccel4WireDCVoltageChannel", "MAPICreateAIAccel4WireDCVoltageChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tAccelUnits", "f64", "tAccelSensitivityUnits", "tExcitationSource", "f64", "bool", "str"}, 1),
        creator<qxzertaQOR_createAIAccelChargeChannel>("qxzertaQOR_createAIAccelChargeChannel", "MAPICreateAIAccelChargeChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tAccelUnits", "f64", "tAccelChargeSensitivityUnits", "str"}, 1),
        creator<qxzertaQOR_createAIChargeChannel>("qxzertaQOR_createAIChargeChannel", "MAPICreateAIChargeChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tChargeUnits", "str"}, 1),
        creator<qxzertaQOR_createAIVoltageChannel>("qxzertaQOR_createAIVoltageChannel", "MAPICreateAIVoltageChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tVoltageUnits", "str"}, 1),
        creator<qxzertaQOR_createAICurrentChannel>("qxzertaQOR_createAICurrentChannel", "MAPICreateAICurrentChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tCurrentUnits", "tCurrentShuntResistorLocation", "f64", "str"}, 1),
        creator<qxzertaQOR_createAIVoltageRMSChannel>("qxzertaQOR_createAIVoltageRMSChannel", "MAPICreateAIVoltageRMSChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tVoltageUnits", "str"}, 1),
        creator<qxzertaQOR_createAICurrentRMSChannel>("qxzertaQOR_createAICurrentRMSChannel", "MAPICreateAICurrentRMSChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tCurrentUnits", "tCurrentShuntResistorLocation", "f64", "str"}, 1),
        creator<qxzertaQOR_createAIThrmcplChannel>("qxzertaQOR_createAIThrmcplChannel", "MAPICreateAIThrmcplChan",
            {"str", "str", "f64", "f64", "tTemperatureUnits", "tThermocoupleType", "tCJCSource", "f64", "str"}, 1),
        creator<qxzertaQOR_createAIRTDChannel>("qxzertaQOR_createAIRTDChannel", "MAPICreateAIRTDChan",
            {"str", "str", "f64", "f64", "tTemperatureUnits", "tRTDType", "tResistanceConfiguration", "tExcitationSource", "f64", "f64"}, 1),
        creator<qxzertaQOR_createAIThrmstrChannelIex>("qxzertaQOR_createAIThrmstrChannelIex", "MAPICreateAIThrmstrChanIex",
            {"str", "str", "f64", "f64", "tTemperatureUnits", "tResistanceConfiguration", "tExcitationSource", "f64", "f64", "f64", "f64"}, 1),
        creator<qxzertaQOR_createAIThrmstrChannelVex>("qxzertaQOR_createAIThrmstrChannelVex", "MAPICreateAIThrmstrChanVex",
            {"str", "str", "f64", "f64", "tTemperatureUnits", "tResistanceConfiguration", "tExcitationSource", "f64", "f64", "f64", "f64", "f64"}, 1),
        creator<qxzertaQOR_createAIFreqVoltageChannel>("qxzertaQOR_createAIFreqVoltageChannel", "MAPICreateAIFreqVoltageChan",
            {"str", "str", "f64", "f64", "tFrequencyUnits", "f64", "f64", "str"}, 1),
        creator<qxzertaQOR_createAIResistanceChannel>("qxzertaQOR_createAIResistanceChannel", "MAPICreateAIResistanceChan",
            {"str", "str", "f64", "f64", "tResistanceUnits", "tResistanceConfiguration", "tExcitationSource", "f64", "str"}, 1),
        creator<qxzertaQOR_createAIStrainGageChannel>("qxzertaQOR_createAIStrainGageChannel", "MAPICreateAIStrainGageChan",
            {"str", "str", "f64", "f64", "tStrainUnits", "tStrainGageBridgeType", "f64", "f64", "tExcitationSource", "f64", "f64", "f64", "f64", "str"}, 1),
        creator<qxzertaQOR_createAIRosetteStrainGageChannel>("qxzertaQOR_createAIRosetteStrainGageChannel", "MAPICreateAIRosetteStrainGageChan",
            {"str", "str", "f64", "f64", "tStrainGageRosetteType", "f64", "tStrainGageRosetteMeasurementType[]", "tStrainGageBridgeType", "f64", "tExcitationSource", "f64", "f64", "f64", "f64"}, 2),
        creator<qxzertaQOR_createAIForceBridgeTwoPointLinChannel>("qxzertaQOR_createAIForceBridgeTwoPointLinChannel", "MAPICreateAIForceBridgeTwoPointLinChan", bridge("tForceUnits", twoPoint), 1),
        creator<qxzertaQOR_createAIForceBridgeTableChannel>("qxzertaQOR_createAIForceBridgeTableChannel", "MAPICreateAIForceBridgeTableChan", bridge("tForceUnits", table), 1),
        creator<qxzertaQOR_createAIForceBridgePolynomialChannel>("qxzertaQOR_createAIForceBridgePolynomialChannel", "MAPICreateAIForceBridgePolynomialChan", bridge("tForceUnits", polynomial), 1),
        creator<qxzertaQOR_createAIPressureBridgeTwoPointLinChannel>("qxzertaQOR_createAIPressureBridgeTwoPointLinChannel", "MAPICreateAIPressureBridgeTwoPointLinChan", bridge("tPressureUnits", twoPoint), 1),
        creator<qxzertaQOR_createAIPressureBridgeTableChannel>("qxzertaQOR_createAIPressureBridgeTableChannel", "MAPICreateAIPressureBridgeTableChan", bridge("tPressureUnits", table), 1),
        creator<qxzertaQOR_createAIPressureBridgePolynomialChannel>("qxzertaQOR_createAIPressureBridgePolynomialChannel", "MAPICreateAIPressureBridgePolynomialChan", bridge("tPressureUnits", polynomial), 1),
        creator<qxzertaQOR_createAITorqueBridgeTwoPointLinChannel>("qxzertaQOR_createAITorqueBridgeTwoPointLinChannel", "MAPICreateAITorqueBridgeTwoPointLinChan", bridge("tTorqueUnits", twoPoint), 1),
        creator<qxzertaQOR_createAITorqueBridgeTableChannel>("qxzertaQOR_createAITorqueBridgeTableChannel", "MAPICreateAITorqueBridgeTableChan", bridge("tTorqueUnits", table), 1),
        creator<qxzertaQOR_createAITorqueBridgePolynomialChannel>("qxzertaQOR_createAITorqueBridgePolynomialChannel", "MAPICreateAITorqueBridgePolynomialChan", bridge("tTorqueUnits", polynomial), 1),
        creator<qxzertaQOR_createAIVoltageChannelWithExcit>("qxzertaQOR_createAIVoltageChannelWithExcit", "MAPICreateAIVoltageChanWithExcit",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tVoltageUnits", "tBridgeConfiguration", "tExcitationSource", "f64", "bool", "str"}, 1),
        creator<qxzertaQOR_createAIBridgeChannel>("qxzertaQOR_createAIBridgeChannel", "MAPICreateAIBridgeChan",
            {"str", "str", "f64", "f64", "tBridgeUnits", "tBridgeConfiguration", "tExcitationSource", "f64", "f64", "str"}, 1),
        creator<qxzertaQOR_createAITempBuiltInSensorChannel>("qxzertaQOR_createAITempBuiltInSensorChannel", "MAPICreateAITempBuiltInSensorChan",
            {"str", "str", "tTemperatureUnits"}, 1),
        creator<qxzertaQOR_createAIPosLVDTChannel>("qxzertaQOR_createAIPosLVDTChannel", "MAPICreateAIPosLVDTChan",
            {"str", "str", "f64", "f64", "tLengthUnits", "f64", "tLVDTSensitivityUnits", "tExcitationSource", "f64", "f64", "tACExcitWireMode", "str"}, 1),
        creator<qxzertaQOR_createAIPosRVDTChannel>("qxzertaQOR_createAIPosRVDTChannel", "MAPICreateAIPosRVDTChan",
            {"str", "str", "f64", "f64", "tAngleUnits", "f64", "tRVDTSensitivityUnits", "tExcitationSource", "f64", "f64", "tACExcitWireMode", "str"}, 1),
        creator<qxzertaQOR_createAIPosEddyCurrProxProbeChannel>("qxzertaQOR_createAIPosEddyCurrProxProbeChannel", "MAPICreateAIPosEddyCurrProxProbeChan",
            {"str", "str", "f64", "f64", "tLengthUnits", "f64", "tEddyCurrentProxProbeSensitivityUnits", "str"}, 1),
        creator<qxzertaQOR_createAIAccelChannel>("qxzertaQOR_createAIAccelChannel", "MAPICreateAIAccelChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tAccelUnits", "f64", "tAccelSensitivityUnits", "tExcitationSource", "f64", "str"}, 1),
        creator<qxzertaQOR_createAIVelocityIEPEChannel>("qxzertaQOR_createAIVelocityIEPEChannel", "MAPICreateAIVelocityIEPEChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tVelocityUnits", "f64", "tVelocityIEPESensorSensitivityUnits", "tExcitationSource", "f64", "str"}, 1),
        creator<qxzertaQOR_createAIForceIEPEChannel>("qxzertaQOR_createAIForceIEPEChannel", "MAPICreateAIForceIEPEChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tForceUnits", "f64", "tForceIEPESensorSensitivityUnits", "tExcitationSource", "f64", "str"}, 1),
        creator<qxzertaQOR_createAIMicrophoneChannel>("qxzertaQOR_createAIMicrophoneChannel", "MAPICreateAIMicrophoneChan",
            {"str", "str", "tTerminalConfiguration", "tSoundPressureUnits", "f64", "f64", "tExcitationSource", "f64", "str"}, 1),
        creator<qxzertaQOR_createTEDSAIVoltageChannel>("qxzertaQOR_createTEDSAIVoltageChannel", "MAPICreateTEDSAIVoltageChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tVoltageUnits", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_VOLTAGE),
        creator<qxzertaQOR_createTEDSAICurrentChannel>("qxzertaQOR_createTEDSAICurrentChannel", "MAPICreateTEDSAICurrentChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tCurrentUnits", "tCurrentShuntResistorLocation", "f64", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_CURRENT),
        creator<qxzertaQOR_createTEDSAIThrmcplChannel>("qxzertaQOR_createTEDSAIThrmcplChannel", "MAPICreateTEDSAIThrmcplChan",
            {"str", "str", "f64", "f64", "tTemperatureUnits", "tCJCSource", "f64", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_THERMOCOUPLE),
        creator<qxzertaQOR_createTEDSAIRTDChannel>("qxzertaQOR_createTEDSAIRTDChannel", "MAPICreateTEDSAIRTDChan",
            {"str", "str", "f64", "f64", "tTemperatureUnits", "tResistanceConfiguration", "tExcitationSource", "f64"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_RTD),
        creator<qxzertaQOR_createTEDSAIThrmstrChannelIex>("qxzertaQOR_createTEDSAIThrmstrChannelIex", "MAPICreateTEDSAIThrmstrChanIex",
            {"str", "str", "f64", "f64", "tTemperatureUnits", "tResistanceConfiguration", "tExcitationSource", "f64"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_THERMISTOR_IEX),
        creator<qxzertaQOR_createTEDSAIThrmstrChannelVex>("qxzertaQOR_createTEDSAIThrmstrChannelVex", "MAPICreateTEDSAIThrmstrChanVex",
            {"str", "str", "f64", "f64", "tTemperatureUnits", "tResistanceConfiguration", "tExcitationSource", "f64", "f64"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_THERMISTOR_VEX),
        creator<qxzertaQOR_createTEDSAIResistanceChannel>("qxzertaQOR_createTEDSAIResistanceChannel", "MAPICreateTEDSAIResistanceChan",
            {"str", "str", "f64", "f64", "tResistanceUnits", "tResistanceConfiguration", "tExcitationSource", "f64", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_RESISTANCE),
        creator<qxzertaQOR_createTEDSAIStrainGageChannel>("qxzertaQOR_createTEDSAIStrainGageChannel", "MAPICreateTEDSAIStrainGageChan",
            {"str", "str", "f64", "f64", "tStrainUnits", "f64", "f64", "tExcitationSource", "f64", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_STRAIN_GAGE),
        creator<qxzertaQOR_createTEDSAIForceBridgeChannel>("qxzertaQOR_createTEDSAIForceBridgeChannel", "MAPICreateTEDSAIForceBridgeChan",
            {"str", "str", "f64", "f64", "tForceUnits", "tExcitationSource", "f64", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_FORCE_BRIDGE),
        creator<qxzertaQOR_createTEDSAIPressureBridgeChannel>("qxzertaQOR_createTEDSAIPressureBridgeChannel", "MAPICreateTEDSAIPressureBridgeChan",
            {"str", "str", "f64", "f64", "tPressureUnits", "tExcitationSource", "f64", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_PRESSURE_BRIDGE),
        creator<qxzertaQOR_createTEDSAITorqueBridgeChannel>("qxzertaQOR_createTEDSAITorqueBridgeChannel", "MAPICreateTEDSAITorqueBridgeChan",
            {"str", "str", "f64", "f64", "tTorqueUnits", "tExcitationSource", "f64", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_TORQUE_BRIDGE),
        creator<qxzertaQOR_createTEDSAIBridgeChannel>("qxzertaQOR_createTEDSAIBridgeChannel", "MAPICreateTEDSAIBridgeChan",
            {"str", "str", "f64", "f64", "tBridgeUnits", "tExcitationSource", "f64", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_BRIDGE),
        creator<qxzertaQOR_createTEDSAIVoltageChannelWithExcit>("qxzertaQOR_createTEDSAIVoltageChannelWithExcit", "MAPICreateTEDSAIVoltageChanWithExcit",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tVoltageUnits", "tExcitationSource", "f64", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_VOLTAGE_WITH_EXCITATION),
        creator<qxzertaQOR_createTEDSAIPosLVDTChannel>("qxzertaQOR_createTEDSAIPosLVDTChannel", "MAPICreateTEDSAIPosLVDTChan",
            {"str", "str", "f64", "f64", "tLengthUnits", "tExcitationSource", "f64", "f64", "tACExcitWireMode", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_POSITION_LVDT),
        creator<qxzertaQOR_createTEDSAIPosRVDTChannel>("qxzertaQOR_createTEDSAIPosRVDTChannel", "MAPICreateTEDSAIPosRVDTChan",
            {"str", "str", "f64", "f64", "tAngleUnits", "tExcitationSource", "f64", "f64", "tACExcitWireMode", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_POSITION_RVDT),
        creator<qxzertaQOR_createTEDSAIAccelChannel>("qxzertaQOR_createTEDSAIAccelChannel", "MAPICreateTEDSAIAccelChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tAccelUnits", "tExcitationSource", "f64", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_ACCELERATION),
        creator<qxzertaQOR_createTEDSAIForceIEPEChannel>("qxzertaQOR_createTEDSAIForceIEPEChannel", "MAPICreateTEDSAIForceIEPEChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tForceUnits", "tExcitationSource", "f64", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_FORCE_IEPE),
        creator<qxzertaQOR_createTEDSAIMicrophoneChannel>("qxzertaQOR_createTEDSAIMicrophoneChannel", "MAPICreateTEDSAIMicrophoneChan",
            {"str", "str", "tTerminalConfiguration", "tSoundPressureUnits", "f64", "tExcitationSource", "f64", "str"}, 1, "Dev2/ai3", QXZRTFU_MEASUREMENT_SOUND_PRESSURE_MICROPHONE),
        creator<qxzertaQOR_createAOVoltageChannel>("qxzertaQOR_createAOVoltageChannel", "MAPICreateAOVoltageChan",
            {"str", "str", "tTerminalConfiguration", "f64", "f64", "tVoltageUnits", "str"}, 1, "Dev1/ao0"),
        creator<qxzertaQOR_createAOCurrentChannel>("qxzertaQOR_createAOCurrentChannel", "MAPICreateAOCurrentChan",
            {"str", "str", "f64", "f64", "tCurrentUnits", "str"}, 1, "Dev1/ao1"),
        creator<qxzertaQOR_createAOFuncGenChannel>("qxzertaQOR_createAOFuncGenChannel", "MAPICreateAOFuncGenChan",
            {"str", "str", "tFuncGenType", "f64", "f64", "f64"}, 1, "Dev1/ao0"),
        creator<qxzertaQOR_createDIChannel>("qxzertaQOR_createDIChannel", "MAPICreateDILineChan",
            {"str", "str", "selector"}, 1, "Dev1/port0/line0:3"),
        creator<qxzertaQOR_createDOChannel>("qxzertaQOR_createDOChannel", "MAPICreateDOPortChan",
            {"str", "str", "selector"}, 1, "Dev1/port1"),
        creator<qxzertaQOR_createCIFreqChannel>("qxzertaQOR_createCIFreqChannel", "MAPICreateCIFreqChan",
            {"str", "str", "f64", "f64", "tFrequencyUnits", "tEdge", "tCounterFrequencyMethod", "f64", "u32", "str"}, 1, "Dev1/ctr0"),
        creator<qxzertaQOR_createCIPeriodChannel>("qxzertaQOR_createCIPeriodChannel", "MAPICreateCIPeriodChan",
            {"str", "str", "f64", "f64", "tTimeUnits", "tEdge", "tCounterFrequencyMethod", "f64", "u32", "str"}, 1, "Dev1/ctr1"),
        creator<qxzertaQOR_createCICountEdgesChannel>("qxzertaQOR_createCICountEdgesChannel", "MAPICreateCICountEdgesChan",
            {"str", "str", "tEdge", "u32", "tCountDirection"}, 1, "Dev1/ctr2"),
        creator<qxzertaQOR_createCIDutyCycleChannel>("qxzertaQOR_createCIDutyCycleChannel", "MAPICreateCIDutyCycleChan",
            {"str", "str", "f64", "f64", "tEdge", "str"}, 1, "Dev1/ctr3"),
        creator<qxzertaQOR_createCIPulseWidthChannel>("qxzertaQOR_createCIPulseWidthChannel", "MAPICreateCIPulseWidthChan",
            {"str", "str", "f64", "f64", "tTimeUnits", "tEdge", "str"}, 1, "Dev1/ctr0"),
        creator<qxzertaQOR_createCISemiPeriodChannel>("qxzertaQOR_createCISemiPeriodChannel", "MAPICreateCISemiPeriodChan",
            {"str", "str", "f64", "f64", "tTimeUnits", "str"}, 1, "Dev1/ctr1"),
        creator<qxzertaQOR_createCITwoEdgeSepChannel>("qxzertaQOR_createCITwoEdgeSepChannel", "MAPICreateCITwoEdgeSepChan",
            {"str", "str", "f64", "f64", "tTimeUnits", "tEdge", "tEdge", "str"}, 1, "Dev1/ctr2"),
        creator<qxzertaQOR_createCILinEncoderChannel>("qxzertaQOR_createCILinEncoderChannel", "MAPICreateCILinEncoderChan",
            {"str", "str", "tEncoderType", "bool", "f64", "tEncoderZIndexPhase", "tLengthUnits", "f64", "f64", "str"}, 1, "Dev1/ctr3"),
        creator<qxzertaQOR_createCIAngEncoderChannel>("qxzertaQOR_createCIAngEncoderChannel", "MAPICreateCIAngEncoderChan",
            {"str", "str", "tEncoderType", "bool", "f64", "tEncoderZIndexPhase", "tAngleUnits", "u32", "f64", "str"}, 1, "Dev1/ctr0"),
        creator<qxzertaQOR_createCILinVelocityChannel>("qxzertaQOR_createCILinVelocityChannel", "MAPICreateCILinVelocityChan",
            {"str", "str", "f64", "f64", "tEncoderType", "tVelocityUnits", "f64", "str"}, 1, "Dev1/ctr1"),
        creator<qxzertaQOR_createCIAngVelocityChannel>("qxzertaQOR_createCIAngVelocityChannel", "MAPICreateCIAngVelocityChan",
            {"str", "str", "f64", "f64", "tEncoderType", "tAngularVelocityUnits", "u32", "str"}, 1, "Dev1/ctr2"),
        creator<qxzertaQOR_createCIGPSTimestampChannel>("qxzertaQOR_createCIGPSTimestampChannel", "MAPICreateCIGPSTimestampChan",
            {"str", "str", "tTimeUnits", "tGpsSignalType", "str"}, 1, "Dev1/ctr3"),
        creator<qxzertaQOR_createCIPulseChannelFreq>("qxzertaQOR_createCIPulseChannelFreq", "MAPICreateCIPulseChanFreq",
            {"str", "str", "f64", "f64", "tFrequencyUnits"}, 1, "Dev1/ctr0"),
        creator<qxzertaQOR_createCIPulseChannelTime>("qxzertaQOR_createCIPulseChannelTime", "MAPICreateCIPulseChanTime",
            {"str", "str", "f64", "f64", "tTimeUnits"}, 1, "Dev1/ctr1"),
        creator<qxzertaQOR_createCIPulseChannelTicks>("qxzertaQOR_createCIPulseChannelTicks", "MAPICreateCIPulseChanTicks",
            {"str", "str", "str", "f64", "f64"}, 1, "Dev1/ctr2"),
        creator<qxzertaQOR_createCOPulseChannelFreq>("qxzertaQOR_createCOPulseChannelFreq", "MAPICreateCOPulseChanFreq",
            {"str", "str", "tFrequencyUnits", "tLevel", "f64", "f64", "f64"}, 1, "Dev1/ctr0"),
        creator<qxzertaQOR_createCOPulseChannelTime>("qxzertaQOR_createCOPulseChannelTime", "MAPICreateCOPulseChanTime",
            {"str", "str", "tTimeUnits", "tLevel", "f64", "f64", "f64"}, 1, "Dev1/ctr1"),
        creator<qxzertaQOR_createCOPulseChannelTicks>("qxzertaQOR_createCOPulseChannelTicks", "MAPICreateCOPulseChanTicks",
            {"str", "str", "str", "tLevel", "u32", "u32", "u32"}, 1, "Dev1/ctr2"),
    };
    return rows;
}

// Gives the C++ type a host parameter of this kind must have, in the same form as typesOf, so that
// a row's kinds can be held against the real signature.
std::type_index hostType(const std::string& kind)
{
    if (kind == "str") return typeid(const char*);
    if (kind == "f64") return typeid(double);
    if (kind == "bool") return typeid(uint8_t);
    if (kind == "u32" || kind == "selector") return typeid(uint32_t);
    if (kind == "f64[]") return typeid(const ArrayViewF64*);
    // Stands after the test for "f64[]", which is a view too, and before the one for enumerations,
    // because an array of enumerations also starts with t and would otherwise pass for a single
    // int32_t.
    if (isView(kind)) return typeid(const ArrayViewI32*);
    if (kind == "i32" || isEnumeration(kind)) return typeid(int32_t);
    // No parameter can have the type void, so an unknown or misspelt kind can match no entry of a
    // signature.
    return typeid(void);
}

// The arguments the log should show for this row, in the order of the logged operation and not of
// the host function. They are built afresh and equal those of the real call because sentinelsOf
// always gives the same values for a row.
std::vector<tArgument> expectedArguments(const tCreator& creator)
{
    std::vector<tArgument> logged = sentinelsOf(creator).logged;
    // The generic creator takes the name before the channel, while the log has the channel first:
    // "name 2", "Dev2/ai3" becomes "Dev2/ai3", "name 2".
    if (!physicalFirst(creator)) std::swap(logged[0], logged[1]);
    // Growing by one appends a default-made tArgument at the end, after the last sentinel.
    if (creator.lists == 2) logged.resize(logged.size() + 1);  // null: the rosette's callback
    return logged;
}

// The channel name that the row's call passes in, such as "name 3", or "name 2" for the generic
// creator.
std::string sentinelName(const tCreator& creator)
{
    const tSentinels s = sentinelsOf(creator);
    // The index counts strings and not parameters, and relies on every row starting with two
    // strings. The result is a copy, as the sentinels end with this function.
    return s.texts[physicalFirst(creator) ? 1 : 0];
}

// Turns each creator into a row for the table of export calls: which task to use, what to call,
// which operation and arguments to expect in the log, and what to check afterwards.
std::vector<qxcalls::tExportCall> exportRows()
{
    // The number of wrappers is fixed at compile time, whereas the loop below runs over the real
    // table. If the table had more rows than kCreatorCount, calls[i] would read past the end.
    static const auto calls = rowCalls(std::make_index_sequence<kCreatorCount>());
    std::vector<qxcalls::tExportCall> rows;
    for (std::size_t i = 0; i < creators().size(); ++i)
    {
        const tCreator& c = creators()[i];
        // The task comes first in the log, followed by the expected arguments. For the digital
        // input row this gives the task, "Dev1/port0/line0:3" and "name 3", with no slot for the
        // selector.
        std::vector<qxcalls::tSlot> slots = {qxcalls::theTask()};
        // The vector returned by expectedArguments is a temporary, which the loop keeps alive
        // until it ends.
        for (tArgument& argument : expectedArguments(c)) slots.push_back(qxcalls::exact(argument));
        // The plain task holds an analog input channel; other types go to a task without one.
        const qxcalls::tUses uses = c.physical && c.sensor == 0 ? qxcalls::tUses::loggingTask : qxcalls::tUses::plainTask;
        // The check afterwards depends on the number of lists: with two, the gage list is examined
        // along with the names.
        rows.push_back({c.name, "", uses, qxcalls::tEffect::none, calls[i],
                        c.operation, slots, 0,
                        c.lists == 2 ? namesAndGagesHandedOver : namesHandedOver});
    }
    return rows;
}
}
