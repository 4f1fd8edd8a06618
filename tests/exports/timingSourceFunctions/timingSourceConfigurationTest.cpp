// The four timing-source configuration exports as one table: texts and numbers reaching their
// framework operation, null arguments, wrong handles, refusals, a temporary that cannot be
// had, warnings, and the configuration read back as the task's timing settings.
#include "../eventFunctions/eventTaskFixture.h"

#include "qxtrazu/tStatus2Description.h"
#include "qxzrtfu/timingSettings.h"

#include <nlohmann/json.hpp>

#include <string>

namespace
{
using nlohmann::json;

// The "file" value expectPlace requires in a report. The refusal of a wrong handle names
// "Task.cpp" instead, so that test checks its place by hand.
constexpr const char* kFile = "timingSourceFunctions.cpp";

// One row per export; the fixture reads it through GetParam(), so a new form needs a new row and
// no new test. The operation text serves twice, as the name looked up in the call log and as the
// test's name suffix, so it must be unique and made of letters, digits or underscores.
struct tConfiguration
{
    const char* operation;
    // The lambdas capture nothing and so convert to this plain pointer type, which lets the form
    // with the extra value share one signature with the others; kSignal and kValue are constexpr
    // and need no capture.
    void (*call)(qxzertaQOR_Task*, const char*, qxerr_Status*);
    // Line the report must give when the handle or the text is null.
    uint32_t nullLine;
    // Line the report must give when the allocation for the temporary fails.
    uint32_t allocationLine;
    bool counter;  // the form that passes a value too
    int32_t kind;  // what the task's timing-source kind becomes
};

// The call log holds this as uint64_t and the task setting as uint32_t, so the std::get types in
// the checks differ; asking for the wrong alternative throws.
constexpr uint32_t kSignal = 0x2F;
// Not zero, so a value that was passed on can be told from the 0 expected of the forms that take
// none.
constexpr uint32_t kValue = 1000;

const tConfiguration kConfigurations[] = {
    {"configureTimingSourceSignalFromTask",
     [](qxzertaQOR_Task* t, const char* text, qxerr_Status* s) {
         qxzertaQOR_configureTimingSourceSignalFromTask(t, text, kSignal, s);
     },
     38, 46, false, QXZRTFU_TIMING_SOURCE_SIGNAL_FROM_TASK},
    {"configureTimingSourceFrequency",
     [](qxzertaQOR_Task* t, const char* text, qxerr_Status* s) {
         qxzertaQOR_configureTimingSourceFrequency(t, text, kSignal, s);
     },
     74, 82, false, QXZRTFU_TIMING_SOURCE_FREQUENCY},
    {"configureTimingSourceDigitalEdgeUsingCounter",
     [](qxzertaQOR_Task* t, const char* text, qxerr_Status* s) {
         qxzertaQOR_configureTimingSourceDigitalEdgeUsingCounter(t, text, kSignal, kValue, s);
     },
     111, 119, true, QXZRTFU_TIMING_SOURCE_DIGITAL_EDGE_USING_COUNTER},
    {"configureTimingSourceDigitalChangeDetection",
     [](qxzertaQOR_Task* t, const char* text, qxerr_Status* s) {
         qxzertaQOR_configureTimingSourceDigitalChangeDetection(t, text, kSignal, s);
     },
     148, 156, false, QXZRTFU_TIMING_SOURCE_DIGITAL_CHANGE_DETECTION},
};

json report(const qxhost::HostStatusRecord& status)
{
    // With exceptions off, a text that is not JSON gives a discarded value. On that value
    // contains() is false, while value() still throws because it needs an object.
    return json::parse(status.text(), nullptr, false);
}

// Runs every test once per row of kConfigurations against the task and context of EventTask. The
// two helpers split the outcomes: expectCall reads what reached the framework, expectPlace reads
// what came back in the status. An ASSERT that fails inside a helper leaves the helper but not the
// test that called it.
class TimingSourceConfiguration : public EventTask,
                                  public ::testing::WithParamInterface<tConfiguration>
{
protected:
    // The text the operation was given, and the call's other slots.
    void expectCall(const std::u16string& text, int32_t incomingCode)
    {
        const auto log = nQXZRTFUControl::callLog();
        // back() on an empty log is undefined, so an export that never reached the framework must
        // stop here.
        ASSERT_FALSE(log.empty());
        const auto& call = log.back();
        ASSERT_EQ(call.operation, GetParam().operation);
        // Slot 1 is the text, slot 2 the signal and slot 3 the value where there is one. The size
        // is asserted first because the indexing below is unchecked.
        ASSERT_EQ(call.arguments.size(), GetParam().counter ? 4u : 3u);
        EXPECT_EQ(std::get<std::u16string>(call.arguments[1]), text);
        EXPECT_EQ(std::get<uint64_t>(call.arguments[2]), kSignal);
        if (GetParam().counter)
        {
            EXPECT_EQ(std::get<uint64_t>(call.arguments[3]), kValue);
        }
        EXPECT_EQ(call.incomingCode, incomingCode);
    }
    void expectPlace(const qxhost::HostStatusRecord& status, int32_t code, uint32_t line,
                     const char* constant)
    {
        EXPECT_EQ(status.status.code, code) << status.text();
        const json r = report(status);
        // A missing key yields the default, "" or 0, which then fails the comparison instead of
        // throwing.
        EXPECT_EQ(r.value("file", ""), kFile);
        EXPECT_EQ(r.value("line", 0u), line);
        if (constant == nullptr)
            EXPECT_FALSE(r.contains("error_constant"));
        else
            EXPECT_EQ(r.value("error_constant", ""), constant);
    }
};

TEST_P(TimingSourceConfiguration, TextsReachTheOperationAndStayAsTimingSettings)
{
    // The exports take UTF-8 and the operation receives UTF-16: the bytes C3 A4 become U+00E4, the
    // stray byte FF becomes the replacement character U+FFFD rather than an error, and an empty
    // text is passed on instead of being refused.
    const struct
    {
        const char* utf8;
        std::u16string wide;
    } texts[] = {{"Dev1/ctr0", u"Dev1/ctr0"},
                 {"Ger\xC3\xA4t/\xC3\x9F", u"Ger\u00E4t/\u00DF"},
                 {"", u""},
                 {"a\xFF", u"a\uFFFD"}};
    for (const auto& text : texts)
    {
        SCOPED_TRACE(text.utf8);
        qxhost::HostStatusRecord status;
        GetParam().call(task, text.utf8, status);
        EXPECT_EQ(status.status.code, 0) << status.text();
        expectCall(text.wide, 0);
        nQXZRTFU::tSetting kind, name, signal, value;
        // Settings are looked up by the task's name, not by its handle.
        ASSERT_TRUE(nQXZRTFUControl::taskSetting(u"t", nQXZRTFU::kSettingTimingSourceKind, kind));
        ASSERT_TRUE(nQXZRTFUControl::taskSetting(u"t", nQXZRTFU::kSettingTimingSourceName, name));
        ASSERT_TRUE(nQXZRTFUControl::taskSetting(u"t", nQXZRTFU::kSettingTimingSourceSignal, signal));
        ASSERT_TRUE(nQXZRTFUControl::taskSetting(u"t", nQXZRTFU::kSettingTimingSourceValue, value));
        EXPECT_EQ(std::get<int32_t>(kind.actual), GetParam().kind);
        // The default keeps the sample clock while the actual value moves to the row's kind, which
        // shows that the call, and not the initial state, set it.
        EXPECT_EQ(std::get<int32_t>(kind.defaultValue), QXZRTFU_TIMING_SOURCE_SAMPLE_CLOCK);
        EXPECT_EQ(std::get<std::u16string>(name.desired), text.wide);
        EXPECT_EQ(std::get<uint32_t>(signal.actual), kSignal);
        EXPECT_EQ(std::get<uint32_t>(value.actual), GetParam().counter ? kValue : 0u);
    }
}

TEST_P(TimingSourceConfiguration, AWarningOnEntryReachesTheFrameworkAndStays)
{
    // A positive code is a warning: the operation still runs, receives the 5 as its incoming code,
    // and a success does not wipe it out.
    qxhost::HostStatusRecord status(5);
    GetParam().call(task, "Dev1/ctr0", status);
    EXPECT_EQ(status.status.code, 5);
    expectCall(u"Dev1/ctr0", 5);
}

TEST_P(TimingSourceConfiguration, NullArgumentsAndWrongHandlesAreRefusedBeforeTheFramework)
{
    nQXZRTFUControl::clearCallLog();
    // A live handle of another type, so the refusal has to come from looking at the object and not
    // from a null test.
    qxzertaQOR_Task* wrongTag = reinterpret_cast<qxzertaQOR_Task*>(context);
    for (qxzertaQOR_Task* t : {task, wrongTag, static_cast<qxzertaQOR_Task*>(nullptr)})
    {
        qxhost::HostStatusRecord status;
        // The task and the wrong handle get a null text, the null handle gets "x". The wrong
        // handle with a null text must still report the null argument, which pins the null checks
        // ahead of the handle check.
        GetParam().call(t, t == task ? nullptr : (t == nullptr ? "x" : nullptr), status);
        expectPlace(status, -52005, GetParam().nullLine, "qxaqorerr_invalidParameter");
    }
    qxhost::HostStatusRecord wrong;
    // With a text present the same wrong handle passes the null checks and is refused by the
    // handle check, with another code and another file.
    GetParam().call(wrongTag, "x", wrong);
    EXPECT_EQ(wrong.status.code, -200088);
    EXPECT_EQ(report(wrong).value("file", ""), "Task.cpp");
    EXPECT_EQ(report(wrong).value("line", 0u), 86u);
    EXPECT_EQ(nQXZRTFUControl::callCount(GetParam().operation), 0u);
}

TEST_P(TimingSourceConfiguration, ATemporaryThatCannotBeHadStopsTheCall)
{
    // Armed just before the call, so that the failure hits the first allocation the export makes.
    nQXQORUControl::failAllocationNumber(1);
    qxhost::HostStatusRecord status;
    GetParam().call(task, "Dev1/ctr0", status);
    // Unlike the null-argument refusal, this report must carry no error_constant, hence the
    // nullptr.
    expectPlace(status, -50352, GetParam().allocationLine, nullptr);
    EXPECT_EQ(nQXZRTFUControl::callCount(GetParam().operation), 0u);
}

TEST_P(TimingSourceConfiguration, RefusalsArriveWithAndWithoutTheirDescription)
{
    // Declared outside the loop because the failure holds a pointer to it, which must stay valid
    // during the call.
    nQXTRAZ100::tJSONStatusDescription description;
    int32_t made = 0;
    description.setJSON(R"({"reason":"refused"})", made);
    for (bool described : {true, false})
    {
        SCOPED_TRACE(described);
        nQXZRTFUControl::tFailure failure;
        failure.code = -201003;
        failure.description = described ? &description : nullptr;
        nQXZRTFUControl::failCall(GetParam().operation, failure);
        qxhost::HostStatusRecord status;
        GetParam().call(task, "Dev1/ctr0", status);
        EXPECT_EQ(status.status.code, -201003);
        const json r = report(status);
        // A described refusal brings its own JSON through to the host; without one the report must
        // come from the translator instead.
        if (described)
            EXPECT_EQ(r.value("reason", ""), "refused");
        else
            EXPECT_EQ(r.value("translator", ""), "traz") << status.text();
    }
}

INSTANTIATE_TEST_SUITE_P(FourForms, TimingSourceConfiguration, ::testing::ValuesIn(kConfigurations),
                         [](const auto& info) { return std::string(info.param.operation); });
}
