// The 21 timing, trigger and software-trigger exports typed from their definitions (family,
// operation, the kind of each parameter after the task): each checked against the header's
// signature, then called with sentinels that must reach the operation unchanged and in order,
// with empty names views, and with each pointer null.
#include "qxzertaQOR.h"
#include "host/hostStatusRecord.h"

#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskSimulationControl.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using nQXZRTFUControl::tArgument;
using qxhost::HostStatusRecord;

// A kind fixes three things about a parameter: the host type the header must have, the sentinel
// passed, and the form in which the framework logs it. A new kind therefore needs a place in
// logged(), isKind() and, if it is a pointer, isPointer(); a number also needs one in hostValue(),
// where unlisted kinds become a double.
enum class tKind
{
    str,          // const char*
    names,        // const ArrayViewString*
    enumeration,  // int32_t, an enumeration of the framework
    i32,
    u32,
    u32AsI32,     // uint32_t the framework takes as int32_t
    u64,
    f64,
    time,         // const qxzertaQOR_AbsoluteTime*, 16 bytes by value to the framework
    sources,      // multi-edge sources: names the framework receives joined
    slopes,       // const ArrayViewI32*, expanded per name
    levels,       // const ArrayViewF64*, expanded per name
};

// The sixteen bytes all differ, so a swapped half or a reversed order shows in the comparison.
constexpr uint8_t kTimeBytes[16] = {0xF0, 0xE1, 0xD2, 0xC3, 0xB4, 0xA5, 0x96, 0x87,
                                    0x78, 0x69, 0x5A, 0x4B, 0x3C, 0x2D, 0x1E, 0x0F};

// The sentinels of one call: slot i (the i-th parameter after the task) gets a value of its
// own; the k-th enumeration of a row is 0xFFFFFFFF - k.
class tSentinels
{
public:
    // A nullSlot of -1 means that no pointer is null. The views point into the object's own
    // members, so it must outlive the call and be passed by reference; a copy would still point
    // into the original.
    tSentinels(const std::vector<tKind>& kinds, bool emptyViews, int nullSlot)
        : kinds_(kinds), empty_(emptyViews), nullSlot_(nullSlot)
    {
        for (size_t i = 0; i < kinds.size(); ++i)
        {
            texts_.push_back("text " + std::to_string(i));
            names_.push_back({"name " + std::to_string(i) + "a", "name " + std::to_string(i) + "b"});
        }
        // Only after names_ is complete: a growing vector moves its strings, and the pointers
        // taken from them would no longer be valid. The views below wait for pointers_ for the
        // same reason.
        for (auto& pair : names_) pointers_.push_back({pair[0].c_str(), pair[1].c_str()});
        for (size_t i = 0; i < kinds.size(); ++i)
            views_.push_back({empty_ ? nullptr : pointers_[i].data(), empty_ ? 0u : 2u});
        std::memcpy(&time_, kTimeBytes, sizeof time_);
        // An empty view has a null data pointer and a count of 0. The view itself still exists,
        // unlike the null view pointer that nullSlot_ gives.
        slopesView_ = {empty_ ? nullptr : slopes_, empty_ ? 0u : 2u};
        levelsView_ = {empty_ ? nullptr : levels_, empty_ ? 0u : 2u};
    }

    // T comes from the header's signature and the value from the row's kind. Where the two
    // disagree on a number, std::get throws, which is why SetUp checks signatureMatches before any
    // call.
    template <class T>
    T get(size_t slot)
    {
        // Compared as int because nullSlot_ may be -1. It has an effect on pointer types alone; a
        // number ignores it.
        const bool null = int(slot) == nullSlot_;
        if constexpr (std::is_same_v<T, const char*>)
            return null ? nullptr : texts_[slot].c_str();
        else if constexpr (std::is_same_v<T, const ArrayViewString*>)
            return null ? nullptr : &views_[slot];
        else if constexpr (std::is_same_v<T, const ArrayViewI32*>)
            return null ? nullptr : &slopesView_;
        else if constexpr (std::is_same_v<T, const ArrayViewF64*>)
            return null ? nullptr : &levelsView_;
        else if constexpr (std::is_same_v<T, const qxzertaQOR_AbsoluteTime*>)
            return null ? nullptr : &time_;
        else
            return static_cast<T>(std::get<std::remove_cv_t<T>>(hostValue(slot)));
    }

    // What the operation's log shows for slot `slot`.
    tArgument logged(size_t slot) const
    {
        switch (kinds_[slot])
        {
        case tKind::str:
            return widened(texts_[slot]);
        case tKind::names:
            return empty_ ? std::vector<std::u16string>{}
                          : std::vector<std::u16string>{widened(names_[slot][0]),
                                                        widened(names_[slot][1])};
        case tKind::sources:
            // The library joins the names into one string: slot 0 gives "name 0a, name 0b", and an
            // empty view gives an empty string.
            return empty_ ? std::u16string()
                          : widened(names_[slot][0] + ", " + names_[slot][1]);
        case tKind::slopes:
            return empty_ ? std::vector<int32_t>{} : std::vector<int32_t>{slopes_[0], slopes_[1]};
        case tKind::levels:
            return empty_ ? std::vector<double>{} : std::vector<double>{levels_[0], levels_[1]};
        case tKind::time:
        {
            std::array<uint8_t, 16> bytes;
            std::memcpy(bytes.data(), kTimeBytes, bytes.size());
            return bytes;
        }
        case tKind::enumeration:
        case tKind::i32:
        case tKind::u32AsI32:
            // The log holds a variant, and variants of different types are unequal even when their
            // numbers agree. Signed values must therefore be built as int64_t here and unsigned
            // ones as uint64_t.
            return int64_t{std::get<int32_t>(frameworkValue(slot))};
        case tKind::u32:
            return uint64_t{std::get<uint32_t>(hostValue(slot))};
        case tKind::u64:
            return std::get<uint64_t>(hostValue(slot));
        case tKind::f64:
            return std::get<double>(hostValue(slot));
        }
        return nullptr;
    }

private:
    using tNumber = std::variant<int32_t, uint32_t, uint64_t, double>;

    static std::u16string widened(const std::string& ascii)
    {
        // Widens character by character, which is right for ASCII, the only text the sentinels
        // use.
        return std::u16string(ascii.begin(), ascii.end());
    }
    tNumber hostValue(size_t slot) const
    {
        switch (kinds_[slot])
        {
        case tKind::enumeration:
            // An enumeration reaches the framework as it was given. This call and the one in
            // frameworkValue() for i32 go opposite ways for different kinds, so they do not
            // recurse without end.
            return std::get<int32_t>(frameworkValue(slot));
        case tKind::i32:
            // Close to the lower limit, so that a narrowed or unsigned path shows: slot 2 gives
            // -2147483646.
            return int32_t(INT32_MIN + int32_t(slot));
        case tKind::u32:
            // Above INT32_MAX, so a value passed through a signed type would change. Slot 3 gives
            // 0xFFFFFFF3; slots up to 15 fit without wrapping.
            return uint32_t(0xFFFFFFF0u + slot);
        case tKind::u32AsI32:
            // All bits set: the host passes 4294967295 and the framework must receive the same
            // bits as -1.
            return uint32_t{0xFFFFFFFF};
        case tKind::u64:
            // Larger than 32 bits can hold: a value cut to 32 bits would leave just 3 + slot.
            return uint64_t((uint64_t{1} << 40) + 3 + slot);
        default:
            // The fraction shows a value that was rounded to an integer, and the slot tells
            // doubles apart: slot 1 gives 1.001, slot 2 gives 2.001.
            return 1e-3 + double(slot);
        }
    }
    tNumber frameworkValue(size_t slot) const
    {
        if (kinds_[slot] == tKind::u32AsI32) return int32_t(-1);
        if (kinds_[slot] == tKind::i32) return std::get<int32_t>(hostValue(slot));
        int32_t k = 0;
        // Counts the enumerations before this slot. For qxzertaQOR_configureSampleClockTiming they
        // sit in slots 2 and 3, so k is 0 and then 1, and the values are -1 and -2: two swapped
        // enumerations would show.
        for (size_t i = 0; i < slot; ++i) k += kinds_[i] == tKind::enumeration;
        return int32_t(uint32_t{0xFFFFFFFF} - uint32_t(k));
    }

    std::vector<tKind> kinds_;
    bool empty_;
    int nullSlot_;
    std::vector<std::string> texts_;
    std::vector<std::array<std::string, 2>> names_;
    // The char pointers the views refer to; the characters belong to names_.
    std::vector<std::array<const char*, 2>> pointers_;
    std::vector<ArrayViewString> views_;
    qxzertaQOR_AbsoluteTime time_{};
    int32_t slopes_[2] = {-1, -2};
    double levels_[2] = {1e-3, 2e-3};
    ArrayViewI32 slopesView_{};
    ArrayViewF64 levelsView_{};
};

// Some kinds share a host type: names with sources, and u32 with u32AsI32. This check cannot tell
// them apart, but their logged values differ.
template <class T>
bool isKind(tKind kind)
{
    switch (kind)
    {
    case tKind::str: return std::is_same_v<T, const char*>;
    case tKind::names:
    case tKind::sources: return std::is_same_v<T, const ArrayViewString*>;
    case tKind::enumeration:
    case tKind::i32: return std::is_same_v<T, int32_t>;
    case tKind::u32:
    case tKind::u32AsI32: return std::is_same_v<T, uint32_t>;
    case tKind::u64: return std::is_same_v<T, uint64_t>;
    case tKind::f64: return std::is_same_v<T, double>;
    case tKind::time: return std::is_same_v<T, const qxzertaQOR_AbsoluteTime*>;
    case tKind::slopes: return std::is_same_v<T, const ArrayViewI32*>;
    case tKind::levels: return std::is_same_v<T, const ArrayViewF64*>;
    }
    return false;
}

struct tRow
{
    const char* name;
    const char* file;       // the family's file its reports name
    const char* operation;
    // The parameters between the task and the status, in the header's order.
    std::vector<tKind> kinds;
    bool signatureMatches;  // the header's parameters are the task, the kinds, the status
    // Stays empty when the function has fewer than two parameters. signatureMatches is false in
    // that case, so SetUp stops the test before it is used.
    std::function<void(tSentinels&, qxzertaQOR_Task*, qxerr_Status*)> call;
};

// GoogleTest finds this by its name and prints the export's name for a row instead of the bytes of
// the struct.
void PrintTo(const tRow& row, std::ostream* out) { *out << row.name; }

template <class... A, size_t... I>
void callWith(void (*function)(A...), tSentinels& values, qxzertaQOR_Task* task,
              qxerr_Status* status, std::index_sequence<I...>)
{
    using tTypes = std::tuple<A...>;
    function(task, values.get<std::tuple_element_t<I + 1, tTypes>>(I)..., status);
}

template <class... A>
tRow row(const char* name, const char* file, void (*function)(A...), const char* operation,
         std::vector<tKind> kinds)
{
    using tTypes = std::tuple<A...>;
    // The two extra parameters are the task and the status.
    bool matches = sizeof...(A) == kinds.size() + 2;
    // Keeps the tuple lookups from being compiled for a function without enough parameters, where
    // they would be ill-formed or meaningless.
    if constexpr (sizeof...(A) >= 2)
    {
        matches = matches && std::is_same_v<std::tuple_element_t<0, tTypes>, qxzertaQOR_Task*> &&
                  std::is_same_v<std::tuple_element_t<sizeof...(A) - 1, tTypes>, qxerr_Status*>;
        size_t i = 0;
        // Runs once for each parameter, from left to right. After i++ the value of i is the
        // 1-based position: the first and the last parameter pass here, as they were checked
        // above, and the others are compared with kinds[i - 2]. The second parameter has i = 2 and
        // so meets kinds[0]. The size test guards the index when a row lists too few kinds.
        const bool each[] = {(i++ == 0 || i == sizeof...(A) || (i - 2 < kinds.size() &&
                                                                isKind<A>(kinds[i - 2])))...};
        for (bool one : each) matches = matches && one;
    }
    tRow made{name, file, operation, kinds, matches, nullptr};
    if constexpr (sizeof...(A) >= 2)
        made.call = [function](tSentinels& values, qxzertaQOR_Task* task, qxerr_Status* status) {
            // The number of slots is the parameter count without the task and the status.
            callWith(function, values, task, status, std::make_index_sequence<sizeof...(A) - 2>());
        };
    return made;
}

// Takes the name once as text and once as a function, so that the test name and the function
// called cannot differ. Without kinds the vector is empty, as for the two disable exports.
#define ROW(family, name, operation, ...) \
    row(#name, family ".cpp", &name, operation, std::vector<tKind>{__VA_ARGS__})

const std::vector<tRow>& rows()
{
    using K = tKind;
    // Built on first use and then shared by both instantiations and the count test. The kinds are
    // written by hand and compared with the header through row().
    static const std::vector<tRow> table = {
        ROW("timingFunctions", qxzertaQOR_configureBurstHandshakingTimingImportClock,
            "MAPICfgBurstHandshakingTimingImportClock", K::enumeration, K::u64, K::f64, K::str,
            K::enumeration, K::enumeration, K::enumeration),
        ROW("timingFunctions", qxzertaQOR_configureBurstHandshakingTimingExportClock,
            "MAPICfgBurstHandshakingTimingExportClock", K::enumeration, K::u64, K::f64, K::names,
            K::enumeration, K::enumeration, K::enumeration),
        ROW("timingFunctions", qxzertaQOR_configureChangeDetectionTiming,
            "MAPICfgChangeDetectionTiming", K::names, K::names, K::enumeration, K::u64),
        ROW("timingFunctions", qxzertaQOR_configureHandshakingTiming, "MAPICfgHandshakingTiming",
            K::enumeration, K::u64),
        ROW("timingFunctions", qxzertaQOR_configureImplicitTiming, "MAPICfgImplicitTiming",
            K::enumeration, K::u64),
        ROW("timingFunctions", qxzertaQOR_configurePipelinedSampleClockTiming,
            "MAPICfgPipelinedSampClkTiming", K::str, K::f64, K::enumeration, K::enumeration, K::u64),
        ROW("timingFunctions", qxzertaQOR_configureSampleClockTiming, "MAPICfgSampClkTiming",
            K::str, K::f64, K::enumeration, K::enumeration, K::u64),
        ROW("triggerFunctions", qxzertaQOR_configureAnalogEdgeReferenceTrigger,
            "MAPICfgAnlgEdgeRefTrig", K::str, K::enumeration, K::f64, K::u32),
        ROW("triggerFunctions", qxzertaQOR_configureAnalogEdgeStartTrigger,
            "MAPICfgAnlgEdgeStartTrig", K::str, K::enumeration, K::f64),
        ROW("triggerFunctions", qxzertaQOR_configureAnalogMultiEdgeReferenceTrigger,
            "MAPICfgAnlgMultiEdgeRefTrig", K::sources, K::slopes, K::levels, K::u32),
        ROW("triggerFunctions", qxzertaQOR_configureAnalogMultiEdgeStartTrigger,
            "MAPICfgAnlgMultiEdgeStartTrig", K::sources, K::slopes, K::levels),
        ROW("triggerFunctions", qxzertaQOR_configureAnalogWindowReferenceTrigger,
            "MAPICfgAnlgWindowRefTrig", K::str, K::enumeration, K::f64, K::f64, K::u32),
        ROW("triggerFunctions", qxzertaQOR_configureAnalogWindowStartTrigger,
            "MAPICfgAnlgWindowStartTrig", K::str, K::enumeration, K::f64, K::f64),
        ROW("triggerFunctions", qxzertaQOR_configureDigitalEdgeReferenceTrigger,
            "MAPICfgDigEdgeRefTrig", K::str, K::enumeration, K::u32),
        ROW("triggerFunctions", qxzertaQOR_configureDigitalEdgeStartTrigger,
            "MAPICfgDigEdgeStartTrig", K::str, K::enumeration),
        ROW("triggerFunctions", qxzertaQOR_configureDigitalPatternReferenceTrigger,
            "MAPICfgDigPatternRefTrig", K::names, K::str, K::i32, K::u32),
        ROW("triggerFunctions", qxzertaQOR_configureDigitalPatternStartTrigger,
            "MAPICfgDigPatternStartTrig", K::names, K::str, K::i32),
        ROW("triggerFunctions", qxzertaQOR_configureTimeStartTrigger, "MAPICfgTimeStartTrig",
            K::time, K::enumeration),
        ROW("triggerFunctions", qxzertaQOR_disableReferenceTrigger, "MAPIDisableRefTrig"),
        ROW("triggerFunctions", qxzertaQOR_disableStartTrigger, "MAPIDisableStartTrig"),
        ROW("softwareTriggerFunctions", qxzertaQOR_sendSoftwareTrigger, "MAPISendSoftwareTrigger",
            K::u32AsI32, K::str),
    };
    return table;
}

// Tells which slots the null test can try; a number has no null.
bool isPointer(tKind kind)
{
    return kind == tKind::str || kind == tKind::names || kind == tKind::time ||
           kind == tKind::sources || kind == tKind::slopes || kind == tKind::levels;
}

class TimingAndTriggerExports : public ::testing::TestWithParam<tRow>
{
protected:
    void SetUp() override
    {
        nQXZRTFUControl::reset();
        nQXZRTFUControl::setCallLogging(true);
        nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::neverSleeps);
        HostStatusRecord status;
        context = qxzertaQOR_createContext("typed", status);
        task = qxzertaQOR_createTask(context, "typed task", "", "", 0, status);
        ASSERT_NE(task, nullptr);
        // The framework's own handle, found by the task's name, to compare with the first logged
        // argument.
        frameworkTask = nQXZRTFUControl::liveTask(u"typed task");
        // A fatal failure in SetUp keeps the test body from running, so row.call is not used with
        // types its sentinels do not fit.
        ASSERT_TRUE(GetParam().signatureMatches) << "the header's signature is not the row's";
        // Last, so that the log holds nothing from the creation: the null test expects it to be
        // empty.
        nQXZRTFUControl::clearCallLog();
    }
    void TearDown() override
    {
        HostStatusRecord status;
        qxzertaQOR_destroyTask(task, status);
        qxzertaQOR_destroyContext(context, status);
        nQXZRTFUControl::reset();
    }

    // The call's arguments as logged, the task slot first.
    void expectLogged(const tSentinels& values, int32_t incomingCode)
    {
        const tRow& row = GetParam();
        const auto log = nQXZRTFUControl::callLog();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(nQXZRTFUControl::callCount(row.operation), 1u);
        // The operation must be the last call logged, not merely one of them; the check for an
        // empty log above makes back() valid.
        const nQXZRTFUControl::tCall& call = log.back();
        ASSERT_EQ(call.operation, row.operation);
        // The status code the framework saw on entry, which shows whether the host's status was
        // handed on with the call.
        EXPECT_EQ(call.incomingCode, incomingCode);
        ASSERT_EQ(call.arguments.size(), row.kinds.size() + 1);
        EXPECT_EQ(call.arguments[0], tArgument(frameworkTask));
        // Argument 0 is the task, so slot i is found at i + 1.
        for (size_t i = 0; i < row.kinds.size(); ++i)
            EXPECT_EQ(call.arguments[i + 1], values.logged(i)) << "slot " << i;
    }

    qxzertaQOR_Context* context = nullptr;
    qxzertaQOR_Task* task = nullptr;
    const void* frameworkTask = nullptr;
};

// A warning on entry goes to the framework with the call and stays unless an error replaces
// it: the simulation refuses every sentinel enumeration, unknown source and idle task.
TEST_P(TimingAndTriggerExports, SentinelsReachTheOperationUnchangedAndInOrder)
{
    const tRow& row = GetParam();
    tSentinels values(row.kinds, false, -1);
    HostStatusRecord status(5, R"({"file":"host.c","line":3})", 64);
    row.call(values, task, status);
    expectLogged(values, 5);
    // The two disable exports take no sentinel that could be refused, so they succeed and the
    // warning 5 remains.
    if (row.kinds.empty())
        EXPECT_EQ(status.status.code, 5) << status.text();
    else
        EXPECT_LT(status.status.code, 0) << status.text();
}

// The rows with a names view among their parameters.
const std::vector<tRow>& rowsWithNamesViews()
{
    static const std::vector<tRow> table = [] {
        std::vector<tRow> kept;
        for (const tRow& row : rows())
            if (std::any_of(row.kinds.begin(), row.kinds.end(), [](tKind kind) {
                    return kind == tKind::names || kind == tKind::sources;
                }))
                kept.push_back(row);
        return kept;
    }();
    return table;
}

// A suite of its own, because a TEST_P runs for every parameter of its suite and this one is to
// run for the rows with names views alone.
class TimingAndTriggerNamesViews : public TimingAndTriggerExports
{
};

TEST_P(TimingAndTriggerNamesViews, EmptyViewsArriveAsEmptyVectors)
{
    const tRow& row = GetParam();
    // Empties every view of the row, so for the multi-edge triggers the slopes and levels are
    // empty too.
    tSentinels values(row.kinds, true, -1);
    HostStatusRecord status;
    row.call(values, task, status);
    // Only what arrived is checked; whether the framework accepts empty lists is left open.
    expectLogged(values, 0);
}

TEST_P(TimingAndTriggerExports, EachNullPointerIsRefusedInTheFamilysFileBeforeAnyCall)
{
    const tRow& row = GetParam();
    // Slot -1 stands for the task itself, which is not among the kinds; from 0 on the slots are
    // those of the row.
    for (int slot = -1; slot < int(row.kinds.size()); ++slot)
    {
        if (slot >= 0 && !isPointer(row.kinds[slot])) continue;
        SCOPED_TRACE("null slot " + std::to_string(slot));
        tSentinels values(row.kinds, false, slot);
        HostStatusRecord status;
        // In the round for the task, slot is -1 and the sentinels hold no null, so the task is the
        // only null pointer.
        row.call(values, slot < 0 ? nullptr : task, status);
        ASSERT_EQ(status.status.code, -52005);
        const auto report = nlohmann::json::parse(status.text());
        EXPECT_EQ(report["error_constant"], "qxaqorerr_invalidParameter");
        EXPECT_EQ(report["file"], row.file);
        // The log is not cleared between rounds, so this also covers the rounds before.
        EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
    }
}

// A row's test name: its export's name without the prefix.
std::string rowName(const ::testing::TestParamInfo<tRow>& info)
{
    // GoogleTest allows only letters, digits and underscores in these names, which an export's
    // name satisfies: qxzertaQOR_sendSoftwareTrigger becomes sendSoftwareTrigger.
    return std::string(info.param.name).substr(std::strlen("qxzertaQOR_"));
}

INSTANTIATE_TEST_SUITE_P(TwentyOneExports, TimingAndTriggerExports, ::testing::ValuesIn(rows()),
                         rowName);
INSTANTIATE_TEST_SUITE_P(ExportsWithNamesViews, TimingAndTriggerNamesViews,
                         ::testing::ValuesIn(rowsWithNamesViews()), rowName);

// A row lost from the table would only mean fewer tests and no failure, so the number is fixed
// here: 7 timing, 13 trigger and 1 software trigger.
TEST(TimingAndTriggerExportTable, HasTwentyOneRows) { EXPECT_EQ(rows().size(), 21u); }
}
