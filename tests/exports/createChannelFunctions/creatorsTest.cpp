// The channel creators: each of the 24 against its own table (the header's signature, the
// operation, a sentinel in every slot), and the creator road on representative creators: the
// entry test, null pointers, empty values, flag bytes, swapped strings and the hand-over of
// the output lists under every outcome.
#include "creatorTable.h"
#include "host/hostItemAdder.h"
#include "host/hostStatusRecord.h"

#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskSimulationControl.h"
#include "qxzrtfu/simulationValues.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
using nQXZRTFUControl::tArgument;
using qxhost::HostStatusRecord;
using Adder = qxhost::RecordingItemAdder<const char*>;
using Strings = std::vector<std::string>;

// The two failure codes differ, so a test that provokes both failures at once can tell from the
// final status which one was kept.
constexpr int32_t kFrameworkError = -200777;
constexpr int32_t kAdderError = -77;

// Gives each test one context and one task, which its creator calls share. Calls that add channels
// to that task therefore use different physical channels within a test. Tests that need a task per
// creator make their own from `context`.
class Creators : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXZRTFUControl::reset();
        nQXZRTFUControl::setCallLogging(true);
        context = qxzertaQOR_createContext("creators", status);
        task = qxzertaQOR_createTask(context, "creator task", "", "", 0, status);
        ASSERT_NE(task, nullptr) << status.text();
        // Drops whatever making the context and the task logged, so a test that expects an empty
        // log sees only what its creator calls did.
        nQXZRTFUControl::clearCallLog();
    }
    void TearDown() override
    {
        // Teardown has a record of its own: a test may leave an error in `status`, and a call that
        // receives a failed record may return without doing its work. The task goes before the
        // context it was made in, and the simulation is reset last.
        HostStatusRecord end;
        qxzertaQOR_destroyTask(task, end);
        qxzertaQOR_destroyContext(context, end);
        nQXZRTFUControl::reset();
    }

    // The arguments of the last call of `operation`; empty when there was none.
    static std::vector<tArgument> lastCall(const char* operation)
    {
        const auto log = nQXZRTFUControl::callLog();
        // Searched from the newest entry backwards, so a test that calls the same operation
        // several times reads the arguments of its latest call.
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->operation == operation) return it->arguments;
        return {};
    }
    // Creates voltage channels on the shared task with a fixed range of -5 to 5, so that the
    // hand-over tests vary only the physical channels, the adder and the incoming record.
    void voltage(const char* physical, Adder& adder, qxerr_Status* record, const char* name = "")
    {
        qxzertaQOR_createAIVoltageChannel(task, physical, name, 10083, -5, 5, 10348, "", adder.get(),
                                          record);
    }
    static void failAfterWork(const char* operation)
    {
        // With `afterWork` the operation fills its output list and then reports the error. Failing
        // it without that argument, as one test below does, leaves the list empty.
        nQXZRTFUControl::failCall(operation, {kFrameworkError, nQXZRTFUControl::tWhen::afterWork});
    }
    static std::string file(const HostStatusRecord& record)
    {
        // Works only on a record whose text is JSON, which means one holding a reported error;
        // parse throws on anything else. A missing key gives an empty string.
        return nlohmann::json::parse(record.text()).value("file", "");
    }
    static int line(const HostStatusRecord& record)
    {
        // The fallback of -1 makes two records without a line compare equal, so the test that
        // wants different lines fails instead of passing by accident.
        return nlohmann::json::parse(record.text()).value("line", -1);
    }

    HostStatusRecord status;
    qxzertaQOR_Context* context = nullptr;
    qxzertaQOR_Task* task = nullptr;
};

TEST_F(Creators, EachMatchesItsTableInTheHeaderAndInEverySlotOfItsOperation)
{
    // Checked first because the loop below proves nothing about a row that has been dropped from
    // the table.
    ASSERT_EQ(qxcreators::creators().size(), qxcreators::kCreatorCount);
    for (const qxcreators::tCreator& creator : qxcreators::creators())
    {
        SCOPED_TRACE(creator.name);
        // A task of its own, so that every creator may take the same physical channels.
        qxzertaQOR_Task* own = qxzertaQOR_createTask(context, creator.name, "", "", 0, status);
        const std::string name = creator.name;
        // The pointer the framework knows the task by, found through the task's name. Widening the
        // name character by character is enough because the creator names are plain ASCII.
        const void* frameworkTask = nQXZRTFUControl::liveTask(std::u16string(name.begin(), name.end()));
        std::vector<std::type_index> expected;
        // The expected signature is built from the table: one type for each kind, then an adder
        // pointer for each output list. The task and the status record are not part of it.
        for (const std::string& kind : creator.kinds) expected.push_back(qxcreators::hostType(kind));
        for (int i = 0; i < creator.lists; ++i) expected.push_back(typeid(ItemAdderString*));
        EXPECT_EQ(creator.signature(), expected);

        Adder adders[2];
        HostStatusRecord record;
        nQXZRTFUControl::clearCallLog();
        // Both adders are handed over even when the creator has one list; the check on the second
        // adder below then shows it was left alone.
        creator.call(creator, own, adders, record);
        EXPECT_EQ(record.status.code, 0) << record.text();
        EXPECT_EQ(nQXZRTFUControl::callCount(creator.operation), 1u);
        // Slot 0 is the framework's own task pointer, not the handle given to the export. The
        // sentinels follow in the framework's order, and as they are distinct, two exchanged
        // arguments of the same type make the comparison fail.
        std::vector<tArgument> slots = {tArgument(frameworkTask)};
        for (const tArgument& argument : qxcreators::expectedArguments(creator)) slots.push_back(argument);
        EXPECT_EQ(lastCall(creator.operation), slots);
        // Exactly one name is expected, since the sentinel call makes a single channel.
        EXPECT_EQ(adders[0].items, Strings{qxcreators::sentinelName(creator)});
        EXPECT_EQ(adders[1].calls.size(), creator.lists == 2 ? 2u : 0u);  // reserve, add
        qxzertaQOR_destroyTask(own, status);
    }
}

// A record that already holds an error must stop the creator at once: code and text stay as they
// were, and neither the adder nor the framework is called.
TEST_F(Creators, AnErrorOnEntryIsLeftExactlyAsItWas)
{
    HostStatusRecord failed(-1, "{\"x\":1}", 64);
    Adder adder;
    voltage("Dev1/ai0", adder, failed);
    EXPECT_EQ(failed.status.code, -1);
    EXPECT_EQ(failed.text(), "{\"x\":1}");
    EXPECT_TRUE(adder.calls.empty());
    EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
}

TEST_F(Creators, NullPointersAreRefusedBeforeTheTagAndBeforeAnyAllocation)
{
    // A context handle where a task belongs: its tag is wrong, but the null comes first.
    auto* wrongKind = reinterpret_cast<qxzertaQOR_Task*>(context);
    const double values[] = {1, 2, 3};
    const ArrayViewF64 noData{nullptr, 3};
    const ArrayViewF64 view{values, 3};
    Adder adder;
    // The first three cases pass the wrong kind of handle together with a null, so getting the
    // null's error shows which check ran first. The last two use the real task. A view with null
    // data is refused here because its count is 3; with a count of 0 it is accepted, as a later
    // test shows.
    const struct
    {
        const char* label;
        std::function<void(qxerr_Status*)> call;
    } cases[] = {
        {"null second string", [&](qxerr_Status* s) { qxzertaQOR_createChannel(wrongKind, "a", nullptr, 0, 0, 0, "", adder.get(), s); }},
        {"null adder", [&](qxerr_Status* s) { qxzertaQOR_createAIRTDChannel(wrongKind, "Dev1/ai0", "", 0, 1, 0, 0, 0, 0, 0, 0, nullptr, s); }},
        {"null view", [&](qxerr_Status* s) { qxzertaQOR_createAIForceBridgeTableChannel(wrongKind, "Dev2/ai0", "", 0, 1, 0, 0, 0, 0, 0, nullptr, 0, &view, 0, "", adder.get(), s); }},
        {"view with a count and no data", [&](qxerr_Status* s) { qxzertaQOR_createAIForceBridgeTableChannel(task, "Dev2/ai0", "", 0, 1, 0, 0, 0, 0, 0, &view, 0, &noData, 0, "", adder.get(), s); }},
        {"null rosette view", [&](qxerr_Status* s) { qxzertaQOR_createAIRosetteStrainGageChannel(task, "Dev2/ai0", "", 0, 1, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, 0, adder.get(), adder.get(), s); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        HostStatusRecord record;
        // Read directly before the call and compared directly after it, so that only the creator's
        // own allocations can change the count.
        const uint64_t allocations = nQXQORUControl::allocationCount();
        c.call(record);
        EXPECT_EQ(nQXQORUControl::allocationCount(), allocations);
        EXPECT_EQ(record.status.code, -52005);
        EXPECT_EQ(nlohmann::json::parse(record.text()).value("error_constant", ""),
                  "qxaqorerr_invalidParameter");
        EXPECT_EQ(file(record), "createChannelFunctions.cpp");
    }
    EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
    EXPECT_TRUE(adder.calls.empty());
}

TEST_F(Creators, TwoCreatorsRefuseANullOnLinesOfTheirOwn)
{
    HostStatusRecord first, second;
    qxzertaQOR_createAIVoltageChannel(task, nullptr, "", QXZRTFU_TERMINAL_DEFAULT, 0, 1, QXZRTFU_UNITS_VOLTS, "", nullptr, first);
    qxzertaQOR_createAIChargeChannel(task, nullptr, "", 0, 0, 1, 0, "", nullptr, second);
    EXPECT_EQ(file(first), file(second));
    EXPECT_NE(line(first), line(second));
}

TEST_F(Creators, EmptyTextsAndViewsArePassedOnEmptyAndFlagBytesUnchanged)
{
    const ArrayViewF64 empty{nullptr, 0};
    const double five[] = {1, 2, 3, 4, 5}, three[] = {6, 7, 8};
    const ArrayViewF64 first{three, 3}, second{five, 5};
    Adder adder;
    qxzertaQOR_createAIForceBridgeTableChannel(task, "Dev2/ai0", "", 0, 1, 0, 0, 0, 0, 0, &empty, 0,
                                               &empty, 0, "", adder.get(), status);
    auto call = lastCall("MAPICreateAIForceBridgeTableChan");
    ASSERT_EQ(call.size(), 15u);
    EXPECT_EQ(call[2], tArgument(std::u16string()));
    EXPECT_EQ(call[10], tArgument(std::vector<double>()));
    qxzertaQOR_createAIForceBridgeTableChannel(task, "Dev2/ai1", "", 0, 1, 0, 0, 0, 0, 0, &first, 0,
                                               &second, 0, "", adder.get(), status);
    call = lastCall("MAPICreateAIForceBridgeTableChan");
    EXPECT_EQ(call[10], tArgument(std::vector<double>(three, three + 3)));
    EXPECT_EQ(call[12], tArgument(std::vector<double>(five, five + 5)));
    for (uint8_t flag : {uint8_t{1}, uint8_t{2}, uint8_t{255}})
    {
        HostStatusRecord record;
        qxzertaQOR_createAIAccel4WireDCVoltageChannel(task, "Dev2/ai2", "", QXZRTFU_TERMINAL_DEFAULT, 0, 1, 0, 1, 0, 0, 0,
                                                      flag, "", adder.get(), record);
        EXPECT_EQ(lastCall("MAPICreateAIAccel4WireDCVoltageChan")[11], tArgument(uint64_t{flag}));
    }
}

// The export receives "a" then "b" and the framework must see "b" in slot 1 and "a" in slot 2. The
// third string, "c", keeps its place behind the three numbers, in slot 6.
TEST_F(Creators, TheGenericCreatorSwapsItsFirstTwoStrings)
{
    Adder adder;
    qxzertaQOR_createChannel(task, "a", "b", 0, 0, 0, "c", adder.get(), status);
    const auto call = lastCall("MAPICreateChannel");
    ASSERT_EQ(call.size(), 7u);
    EXPECT_EQ(call[1], tArgument(std::u16string(u"b")));
    EXPECT_EQ(call[2], tArgument(std::u16string(u"a")));
    EXPECT_EQ(call[6], tArgument(std::u16string(u"c")));
}

TEST_F(Creators, TheNamesReachTheAdderWhateverTheFrameworkReported)
{
    // Filled, then failed: every name is handed over and the framework's error stays, even when
    // the adder fails too.
    for (int adderFails : {0, 2})
    {
        SCOPED_TRACE(adderFails);
        failAfterWork("MAPICreateAIVoltageChan");
        Adder adder;
        adder.failOnCall = adderFails;
        adder.failCode = kAdderError;
        HostStatusRecord record;
        voltage(adderFails == 0 ? "Dev1/ai0:1" : "Dev1/ai2:3", adder, record);
        EXPECT_EQ(record.status.code, kFrameworkError);
        // In the failing pass the second name is not offered: the hand-over ends at the add that
        // failed, yet the status still holds the framework's error.
        EXPECT_EQ(adder.calls, adderFails == 0 ? Strings({"reserve 2", "add", "add"}) : Strings({"reserve 2", "add"}));
    }
    // An empty list calls no adder at all.
    nQXZRTFUControl::failCall("MAPICreateAIVoltageChan", {kFrameworkError});
    Adder untouched;
    HostStatusRecord record;
    voltage("Dev1/ai4", untouched, record);
    EXPECT_EQ(record.status.code, kFrameworkError);
    EXPECT_TRUE(untouched.calls.empty());
}

// An adder's error replaces a success or a warning but not an error the framework has already
// reported. In all three cases the hand-over ends at the same name.
TEST_F(Creators, AnAdderFailingOnTheThirdOfFiveStopsThereAndReportsUnderPrecedence)
{
    const struct
    {
        const char* label;
        int32_t before;
        bool frameworkFails;
        int32_t after;
    } cases[] = {
        {"success before", 0, false, kAdderError},
        {"warning before", 5, false, kAdderError},
        {"framework error", 0, true, kFrameworkError},
    };
    int first = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        if (c.frameworkFails) failAfterWork("MAPICreateAIVoltageChan");
        Adder adder;
        adder.failOnCall = 4;  // reserve, then the third add
        adder.failCode = kAdderError;
        // A positive code is a warning and passes the entry test, so with 5 the creator still
        // runs.
        HostStatusRecord record(c.before);
        // Each case takes the next five channels of the shared task: "Dev1/ai0:4", then
        // "Dev1/ai5:9", then "Dev1/ai10:14".
        const std::string physical = "Dev1/ai" + std::to_string(first) + ":" + std::to_string(first + 4);
        first += 5;
        voltage(physical.c_str(), adder, record);
        EXPECT_EQ(record.status.code, c.after) << record.text();
        // The failing add is recorded as a call but its name is not kept, hence three adds and two
        // items.
        EXPECT_EQ(adder.calls, Strings({"reserve 5", "add", "add", "add"}));
        EXPECT_EQ(adder.items.size(), 2u);
    }
}

TEST_F(Creators, TheRosetteHandsItsSecondListOverAfterTheFirstFailed)
{
    const int32_t measurements[] = {7, 9};
    const ArrayViewI32 view{measurements, 2};
    Adder adders[2];
    // Call 1 is the reserve, so the first list fails before a single name is added.
    adders[0].failOnCall = 1;
    adders[0].failCode = kAdderError;
    qxzertaQOR_createAIRosetteStrainGageChannel(task, "Dev2/ai0:1", "r", 0, 1, 0, 0, &view, 0, 0, 0,
                                                0, 0, 0, 0, adders[0].get(), adders[1].get(), status);
    // The first adder's error is already in the record while the second list is handed over. It
    // must neither stop that hand-over nor be cleared by its success.
    EXPECT_EQ(status.status.code, kAdderError);
    EXPECT_EQ(lastCall("MAPICreateAIRosetteStrainGageChan")[7],
              tArgument(std::vector<int32_t>{7, 9}));
    EXPECT_EQ(adders[0].calls, Strings{"reserve 2"});
    EXPECT_EQ(adders[1].items, Strings({"Dev2/ai0", "Dev2/ai1"}));
}
}
