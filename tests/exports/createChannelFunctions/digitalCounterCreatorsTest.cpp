// The digital creators' selector (0 the line operation, any other value the port operation,
// never passed on), the lines the generic creator's digital channels cover, and the counter
// creators' flag bytes, whole u32, three strings and edges.
#include "creatorTaskFixture.h"

#include "qxzrtfu/channelControl.h"
#include "qxzrtfu/channelValues.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <functional>
#include <string>

namespace
{

using DigitalCounterCreators = CreatorTasks;

// The selector is tested against zero as a whole and then dropped, so the framework's log must
// hold one call of the chosen operation and none of the other.
TEST_F(DigitalCounterCreators, TheSelectorChoosesTheOperationAndReachesNeither)
{
    using Creator = void (*)(qxzertaQOR_Task*, const char*, const char*, uint32_t, ItemAdderString*, qxerr_Status*);
    const struct
    {
        Creator creator;
        const char* line;
        const char* port;
    } creators[] = {
        {qxzertaQOR_createDIChannel, "MAPICreateDILineChan", "MAPICreateDIPortChan"},
        {qxzertaQOR_createDOChannel, "MAPICreateDOLineChan", "MAPICreateDOPortChan"},
    };
    for (const auto& c : creators)
        for (uint32_t selector : {0u, 1u, 2u, 2147483648u, 4294967295u})
        {
            SCOPED_TRACE(std::string(c.line) + " " + std::to_string(selector));
            // A fresh task for each pass lets the same physical channels be used again.
            qxzertaQOR_Task* task = newTask();
            // The physical channel has to suit the operation: lines for selector 0, a whole port
            // for the others.
            const char* physical = selector == 0 ? "Dev1/port0/line0:3" : "Dev1/port0";
            Adder adder;
            HostStatusRecord record;
            nQXZRTFUControl::clearCallLog();
            c.creator(task, physical, "d", selector, adder.get(), record);
            EXPECT_EQ(record.status.code, 0) << record.text();
            const char* chosen = selector == 0 ? c.line : c.port;
            EXPECT_EQ(nQXZRTFUControl::callCount(selector == 0 ? c.port : c.line), 0u);
            ASSERT_EQ(nQXZRTFUControl::callCount(chosen), 1u);
            const std::vector<tArgument> call = lastCall(chosen);
            ASSERT_EQ(call.size(), 3u);  // the task and the two strings: no selector
            EXPECT_EQ(call[1], tArgument(std::u16string(physical, physical + std::strlen(physical))));
            EXPECT_EQ(call[2], tArgument(std::u16string(u"d")));
            EXPECT_EQ(adder.items, std::vector<std::string>{"d"});
        }
}

// Makes the same channel once through the generic creator and once through the digital one, then
// compares the lines the simulation recorded for each.
TEST_F(DigitalCounterCreators, TheGenericCreatorRecordsTheLinesTheDigitalCreatorsRecord)
{
    const struct
    {
        const char* physical;
        uint32_t selector;  // of the digital creator that makes the same channel
        // The number of lines is stated outright, 8 for the whole port and 1 for the single line,
        // because comparing the two channels alone would also pass if both had recorded none.
        size_t lines;
    } cases[] = {{"Dev1/port1", 1, 8}, {"Dev1/port0/line5", 0, 1}};
    for (const auto& c : cases)
        for (int32_t type : {QXZRTFU_CHANNEL_DIGITAL_INPUT, QXZRTFU_CHANNEL_DIGITAL_OUTPUT})
        {
            SCOPED_TRACE(std::string(c.physical) + " " + std::to_string(type));
            Adder adder;
            HostStatusRecord record;
            qxzertaQOR_Task* generic = newTask();
            // The generic creator's first two strings reach the framework swapped.
            qxzertaQOR_createChannel(generic, "", c.physical, 0, type, 0, "", adder.get(), record);
            qxzertaQOR_Task* dedicated = newTask();
            // Input and output creators have the same signature, so one pointer serves for both
            // types.
            auto creator = type == QXZRTFU_CHANNEL_DIGITAL_INPUT ? qxzertaQOR_createDIChannel
                                                                 : qxzertaQOR_createDOChannel;
            creator(dedicated, c.physical, "", c.selector, adder.get(), record);
            // One check covers both calls: they share the record, and an error from the generic
            // creator would still be in it here.
            ASSERT_EQ(record.status.code, 0) << record.text();
            std::vector<nQXZRTFU::tChannel> made, expected;
            // newTask names a task after its position in `tasks`, so the last two entries are the
            // generic and the dedicated task: "t0" and "t1" in the first pass, "t2" and "t3" in
            // the second.
            const std::string g = "t" + std::to_string(tasks.size() - 2);
            const std::string d = "t" + std::to_string(tasks.size() - 1);
            ASSERT_TRUE(nQXZRTFUControl::taskChannels(std::u16string(g.begin(), g.end()), made));
            ASSERT_TRUE(nQXZRTFUControl::taskChannels(std::u16string(d.begin(), d.end()), expected));
            ASSERT_EQ(made.size(), 1u);
            ASSERT_EQ(expected.size(), 1u);
            EXPECT_EQ(made[0].lines.size(), c.lines);
            EXPECT_EQ(made[0].lines, expected[0].lines);
        }
}

// Covers a null in the first, second and third string. The digital cases use selector 0 once and 7
// once, so the refusal is checked for both the line and the port choice.
TEST_F(DigitalCounterCreators, ANullStringIsRefusedBeforeAnythingIsCalled)
{
    qxzertaQOR_Task* task = newTask();
    Adder adder;
    const struct
    {
        const char* label;
        std::function<void(qxerr_Status*)> call;
    } cases[] = {
        {"digital output without its second string", [&](qxerr_Status* s) { qxzertaQOR_createDOChannel(task, "Dev1/port0/line0", nullptr, 0, adder.get(), s); }},
        {"digital input without its first string", [&](qxerr_Status* s) { qxzertaQOR_createDIChannel(task, nullptr, "", 7, adder.get(), s); }},
        {"ticks without their source", [&](qxerr_Status* s) { qxzertaQOR_createCIPulseChannelTicks(task, "Dev1/ctr0", "", nullptr, 2, 10, adder.get(), s); }},
        {"output ticks without their source", [&](qxerr_Status* s) { qxzertaQOR_createCOPulseChannelTicks(task, "Dev1/ctr0", "", nullptr, 0, 1, 2, 3, adder.get(), s); }},
    };
    // Cleared after newTask, whose own framework calls would otherwise break the check for an
    // empty log. The log is then left to collect over all the cases, so one check at the end is
    // enough.
    nQXZRTFUControl::clearCallLog();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        HostStatusRecord record;
        c.call(record);
        EXPECT_EQ(record.status.code, -52005);
        EXPECT_EQ(nlohmann::json::parse(record.text()).value("error_constant", ""),
                  "qxaqorerr_invalidParameter");
    }
    EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
    EXPECT_TRUE(adder.calls.empty());
}

// The calls share `status`, which is checked once at the end; an error from an earlier call would
// still be there.
TEST_F(DigitalCounterCreators, FlagBytesWholeValuesStringsAndEdgesArriveAsGiven)
{
    Adder adder;
    for (uint8_t flag : {uint8_t{1}, uint8_t{2}, uint8_t{255}})
    {
        qxzertaQOR_createCILinEncoderChannel(newTask(), "Dev1/ctr0", "", 0, flag, 0, 0, 0, 1, 0, "",
                                             adder.get(), status);
        // Slot 4 follows the task, the two strings and one number. As 2 and 255 must arrive
        // unchanged, the flag may not pass through a bool.
        EXPECT_EQ(lastCall("MAPICreateCILinEncoderChan").at(4), tArgument(uint64_t{flag}));
    }
    qxzertaQOR_createCIAngEncoderChannel(newTask(), "Dev1/ctr1", "", 0, 1, 0, 0, 0, 4294967295u, 0,
                                         "", adder.get(), status);
    const auto angular = lastCall("MAPICreateCIAngEncoderChan");
    ASSERT_EQ(angular.size(), 11u);
    EXPECT_EQ(angular[4], tArgument(uint64_t{1}));
    // The largest 32-bit value must arrive as 4294967295. Passing through a signed 32-bit type
    // would make it negative.
    EXPECT_EQ(angular[8], tArgument(uint64_t{4294967295u}));

    qxzertaQOR_createCIPulseChannelTicks(newTask(), "Dev1/ctr2", "ticks", "/Dev1/trig3", 2, 10,
                                         adder.get(), status);
    const auto ticks = lastCall("MAPICreateCIPulseChanTicks");
    // Six slots: the task, three strings and two numbers. The three texts differ, so any exchange
    // between them is seen.
    ASSERT_EQ(ticks.size(), 6u);
    EXPECT_EQ(ticks[1], tArgument(std::u16string(u"Dev1/ctr2")));
    EXPECT_EQ(ticks[2], tArgument(std::u16string(u"ticks")));
    EXPECT_EQ(ticks[3], tArgument(std::u16string(u"/Dev1/trig3")));

    qxzertaQOR_createCITwoEdgeSepChannel(newTask(), "Dev1/ctr3", "", 0, 1, 0, 10171, 10280, "",
                                         adder.get(), status);
    const auto edges = lastCall("MAPICreateCITwoEdgeSepChan");
    ASSERT_EQ(edges.size(), 9u);
    // The two edges sit side by side and have the same type, so only their different values can
    // reveal a swap.
    EXPECT_EQ(edges[6], tArgument(int64_t{10171}));
    EXPECT_EQ(edges[7], tArgument(int64_t{10280}));
    EXPECT_EQ(status.status.code, 0) << status.text();
}
}
