// The analog multi-edge triggers through the simulation's real expansion of channel lists:
// slopes and levels repeated per name, an expansion that fails half-way, the refusals of
// short or missing slope and level data, and every failed allocation along the way.
#include "qxzertaQOR.h"
#include "exports/exportCalls.h"
#include "host/hostStatusRecord.h"

#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/channelNames.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/taskSimulationControl.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace
{
using nQXZRTFUControl::tArgument;
using qxhost::HostStatusRecord;

constexpr int32_t kUp = QXZRTFU_SLOPE_RISING;
constexpr int32_t kDown = QXZRTFU_SLOPE_FALLING;
// Must match the name given to qxzertaQOR_createTask in SetUp, since triggerType finds the task's
// settings by it.
constexpr const char16_t* kTask = u"multi-edge";

// What the framework's own join makes of these sources.
std::u16string joinedByTheFramework(const std::vector<const char*>& sources)
{
    // The expected list is built by the framework's join, so the tests do not fix its separator or
    // any shortening of the names. Characters are widened one by one, which is right for ASCII
    // names but not for UTF-8 sequences.
    nQXZRTS100::tStringVector names;
    for (const char* source : sources)
        names.push_back(nQXZRTS100::tString(std::u16string(source, source + strlen(source)).c_str()));
    nQXZRTS100::tString joined;
    nQXTRAZ100::tStatus2 status;
    nQXZRTS100::cpVectorToStringWc(names, joined, status);
    status.releaseImplementation();
    return std::u16string(joined.data(), joined.size());
}

// Gives each test a fresh context and task and an empty call log, and checks at the end that no
// allocator block is left over. Tests drive the exports through configure, then compare the call
// log with what operation() names and the task's settings through triggerType().
class MultiEdgeTrigger : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qxcalls::prepareFramework();
        // Counted after the framework is prepared and before the context exists, so that blocks
        // held by the framework itself are not taken for leaks.
        blocks = nQXQORUControl::liveBlocks();
        HostStatusRecord status;
        context = qxzertaQOR_createContext("edges", status);
        task = qxzertaQOR_createTask(context, "multi-edge", "", "", 0, status);
        ASSERT_NE(task, nullptr);
        // Drops the calls made while creating the task, so that the log begins with the test's
        // own.
        nQXZRTFUControl::clearCallLog();
    }
    void TearDown() override
    {
        // A record of its own, so an error a test provoked is not carried into the clean-up.
        HostStatusRecord status;
        qxzertaQOR_destroyTask(task, status);
        qxzertaQOR_destroyContext(context, status);
        nQXQORUControl::resetAllocator();
        // Must follow both destroy calls; before them the live context and task would still hold
        // blocks.
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
        nQXZRTFUControl::reset();
    }

    // The reference form (pretrigger 12) or the start form, from plain host arrays.
    void configure(bool reference, const std::vector<const char*>& sources,
                   const std::vector<int32_t>& slopes, const std::vector<double>& levels,
                   qxerr_Status* status)
    {
        // The views point into the caller's vectors without copying, so they are good for this
        // call alone. An empty vector gives a count of 0, and its data pointer may be null.
        const ArrayViewString sourcesView{sources.data(), sources.size()};
        const ArrayViewI32 slopesView{slopes.data(), slopes.size()};
        const ArrayViewF64 levelsView{levels.data(), levels.size()};
        if (reference)
            qxzertaQOR_configureAnalogMultiEdgeReferenceTrigger(task, &sourcesView, &slopesView,
                                                                &levelsView, 12, status);
        else
            qxzertaQOR_configureAnalogMultiEdgeStartTrigger(task, &sourcesView, &slopesView,
                                                            &levelsView, status);
    }
    static const char* operation(bool reference)
    {
        return reference ? "MAPICfgAnlgMultiEdgeRefTrig" : "MAPICfgAnlgMultiEdgeStartTrig";
    }
    static int32_t triggerType(bool reference)
    {
        nQXZRTFU::tSetting setting;
        const uint32_t id = reference ? nQXZRTFU::kReferenceTrigger.type : nQXZRTFU::kStartTrigger.type;
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(nQXZRTFUControl::taskSetting(kTask, id, setting));
        return std::get<int32_t>(setting.desired);
    }

    int64_t blocks = 0;
    qxzertaQOR_Context* context = nullptr;
    qxzertaQOR_Task* task = nullptr;
};

TEST_F(MultiEdgeTrigger, EachEntrysSlopeAndLevelGoToEveryNameItDenotes)
{
    struct tCase
    {
        const char* label;
        std::vector<const char*> sources;
        std::vector<int32_t> slopes;
        std::vector<double> levels;
        std::vector<int32_t> expandedSlopes;
        std::vector<double> expandedLevels;
    };
    // "Dev1/ai0:1" denotes two names, so its slope and level appear twice before those of
    // "Dev1/ai3". "Dev1/ai6:4" counts downwards over three names and repeats the second entry
    // three times; the third and fourth slopes and levels have no source and are dropped. An empty
    // list still reaches the configure call, with empty arrays.
    const tCase cases[] = {
        {"as many as the sources", {"Dev1/ai0:1", "Dev1/ai3"}, {kUp, kDown}, {0.5, -1.5},
         {kUp, kUp, kDown}, {0.5, 0.5, -1.5}},
        {"longer than the sources", {"Dev1/ai3", "Dev1/ai6:4"}, {kDown, kUp, kDown, kUp},
         {1, 2, 3, 4}, {kDown, kUp, kUp, kUp}, {1, 2, 2, 2}},
        {"no sources", {}, {}, {}, {}, {}},
    };
    for (const tCase& c : cases)
        for (bool reference : {true, false})
        {
            SCOPED_TRACE(std::string(c.label) + (reference ? ", reference" : ", start"));
            nQXZRTFUControl::clearCallLog();
            HostStatusRecord status;
            configure(reference, c.sources, c.slopes, c.levels, status);
            const auto log = nQXZRTFUControl::callLog();
            ASSERT_FALSE(log.empty());
            // One parse per source entry, not per name; with no sources there is none.
            EXPECT_EQ(nQXZRTFUControl::callCount("parseColonSyntaxStringToVectorW"), c.sources.size());
            const auto& call = log.back();
            ASSERT_EQ(call.operation, operation(reference));
            EXPECT_EQ(call.arguments[1], tArgument(joinedByTheFramework(c.sources)));
            // tArgument is compared with the type it was built from, so the expected arrays must
            // have the element types the log stores.
            EXPECT_EQ(call.arguments[2], tArgument(c.expandedSlopes));
            EXPECT_EQ(call.arguments[3], tArgument(c.expandedLevels));
            if (reference)
            {
                EXPECT_EQ(call.arguments[4], tArgument(uint64_t{12}));
            }
            EXPECT_EQ(status.status.code, 0) << status.text();
        }
}

TEST_F(MultiEdgeTrigger, AnEntryThatCannotBeExpandedStopsTheExpansionAndTheConfigureDoesNothing)
{
    for (bool reference : {true, false})
    {
        SCOPED_TRACE(reference ? "reference" : "start");
        nQXZRTFUControl::clearCallLog();
        HostStatusRecord status;
        // The second of three entries is malformed, so that there is one good entry before it and
        // one after it.
        configure(reference, {"Dev1/ai0", "Dev1/ai1:x", "Dev1/ai2"}, {kUp, kDown, kUp}, {1, 2, 3},
                  status);
        EXPECT_EQ(status.status.code, -200019) << status.text();
        // Two parses: the good entry and the one that failed. The third is not tried.
        EXPECT_EQ(nQXZRTFUControl::callCount("parseColonSyntaxStringToVectorW"), 2u);
        const auto log = nQXZRTFUControl::callLog();
        // The configure call is still made, carrying the parse error as its incoming code. That
        // code keeps it from acting, which is why the trigger type stays at none.
        ASSERT_EQ(nQXZRTFUControl::callCount(operation(reference)), 1u);
        EXPECT_EQ(log.back().operation, operation(reference));
        EXPECT_EQ(log.back().incomingCode, -200019);
        EXPECT_EQ(triggerType(reference), QXZRTFU_TRIGGER_NONE);
    }
}

TEST_F(MultiEdgeTrigger, ShortOrMissingSlopeAndLevelDataIsRefusedBeforeAnythingIsRead)
{
    const char* sources[] = {"Dev1/ai0", "Dev1/ai1"};
    const int32_t slopes[] = {kUp, kDown};
    const double levels[] = {1, 2};
    // The views are written out by hand here, since configure() takes vectors and could not
    // express a null pointer with a count of 2.
    struct tCase
    {
        const char* label;
        ArrayViewI32 slopes;
        ArrayViewF64 levels;
    };
    // Two sources need at least two slopes and two levels. Each case breaks that on one side and
    // leaves the other valid, so a check that looked at just one of the arrays would let some case
    // through.
    const tCase cases[] = {
        {"one slope for two sources", {slopes, 1}, {levels, 2}},
        {"one level for two sources", {slopes, 2}, {levels, 1}},
        {"no slopes at all", {nullptr, 0}, {levels, 2}},
        {"null slope data with a count", {nullptr, 2}, {levels, 2}},
        {"null level data with a count", {slopes, 2}, {nullptr, 2}},
    };
    const ArrayViewString sourcesView{sources, 2};
    for (const tCase& c : cases)
        for (bool reference : {true, false})
        {
            SCOPED_TRACE(std::string(c.label) + (reference ? ", reference" : ", start"));
            nQXZRTFUControl::clearCallLog();
            HostStatusRecord status;
            if (reference)
                qxzertaQOR_configureAnalogMultiEdgeReferenceTrigger(task, &sourcesView, &c.slopes,
                                                                    &c.levels, 0, status);
            else
                qxzertaQOR_configureAnalogMultiEdgeStartTrigger(task, &sourcesView, &c.slopes,
                                                                &c.levels, status);
            // Asserted before parsing, because without a refusal there may be no report text to
            // parse.
            ASSERT_EQ(status.status.code, -52005);
            const auto report = nlohmann::json::parse(status.text());
            EXPECT_EQ(report["error_constant"], "qxaqorerr_invalidParameter");
            EXPECT_EQ(report["file"], "triggerFunctions.cpp");
            // An empty log means that not even the first source was parsed, so the check of all
            // three views comes before the expansion.
            EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
        }
}

// Every allocation failed in turn: the call reports an error, or succeeds with every name's
// slope and level; a configure call the framework takes up never gets a short expansion.
TEST_F(MultiEdgeTrigger, AFailedAllocationAnywhereIsAnErrorAndNeverAShortExpansion)
{
    // "Dev1/ai0:2" stands for three names and takes kUp three times; "Dev1/ai3" adds the one
    // kDown.
    const std::vector<int32_t> expandedSlopes = {kUp, kUp, kUp, kDown};
    bool succeeded = false;
    // Fails allocation 1, then 2, and so on, until n passes the last allocation the call makes and
    // it succeeds. The bound of 500 only stops a call that would never succeed, and the check
    // after the loop catches that case.
    for (uint64_t n = 1; !succeeded && n < 500; ++n)
    {
        SCOPED_TRACE("allocation " + std::to_string(n));
        nQXZRTFUControl::clearCallLog();
        // Reset before arming, so that n counts from the start of this call and not from earlier
        // rounds.
        nQXQORUControl::resetAllocator();
        nQXQORUControl::failAllocationNumber(n);
        HostStatusRecord status;
        configure(false, {"Dev1/ai0:2", "Dev1/ai3"}, {kUp, kDown}, {1, 2}, status);
        // Disarmed straight away, so that a failure not yet used up cannot strike the checks
        // below.
        nQXQORUControl::resetAllocator();
        succeeded = status.status.code == 0;
        for (const auto& call : nQXZRTFUControl::callLog())
        {
            // A configure call with an error coming in does nothing, so its arrays may be
            // incomplete. With code 0 they would take effect and must be whole.
            if (call.operation == operation(false) && call.incomingCode == 0)
            {
                EXPECT_EQ(call.arguments[2], tArgument(expandedSlopes));
            }
        }
        if (!succeeded)
        {
            EXPECT_LT(status.status.code, 0);
            // Holds in every failing round because the loop ends at the first success; no earlier
            // round can have set a trigger.
            EXPECT_EQ(triggerType(false), QXZRTFU_TRIGGER_NONE);
        }
    }
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(triggerType(false), QXZRTFU_TRIGGER_ANALOG_MULTI_EDGE);
}
}
