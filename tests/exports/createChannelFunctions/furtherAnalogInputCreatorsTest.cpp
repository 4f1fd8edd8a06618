// The further analog input creators: their arities (and those of the sensor-description
// creators), the polynomial torque bridge's two views
// (passed as given, empty, refused when null, a failed copy stopping the call), the voltage
// with excitation's flag byte and the built-in sensor's two strings.
#include "creatorTable.h"
#include "creatorTaskFixture.h"

#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/simulationValues.h"

#include <nlohmann/json.hpp>

#include <map>

namespace
{
using FurtherAnalogInputCreators = CreatorTasks;

// Checks the number of parameters against figures written down here, independently of the creator
// table, so a parameter missing from both a row's kinds and its signature is still noticed.
TEST_F(FurtherAnalogInputCreators, EachAndEverySensorDescriptionCreatorTakesItsCountOfParameters)
{
    // With the task, the item adders and the status record.
    const std::map<std::string, std::size_t> arities = {
        {"qxzertaQOR_createTEDSAIVoltageChannel", 10},
        {"qxzertaQOR_createTEDSAICurrentChannel", 12},
        {"qxzertaQOR_createTEDSAIThrmcplChannel", 11},
        {"qxzertaQOR_createTEDSAIRTDChannel", 11},
        {"qxzertaQOR_createTEDSAIThrmstrChannelIex", 11},
        {"qxzertaQOR_createTEDSAIThrmstrChannelVex", 12},
        {"qxzertaQOR_createTEDSAIResistanceChannel", 12},
        {"qxzertaQOR_createTEDSAIStrainGageChannel", 13},
        {"qxzertaQOR_createTEDSAIForceBridgeChannel", 11},
        {"qxzertaQOR_createTEDSAIPressureBridgeChannel", 11},
        {"qxzertaQOR_createTEDSAITorqueBridgeChannel", 11},
        {"qxzertaQOR_createTEDSAIBridgeChannel", 11},
        {"qxzertaQOR_createTEDSAIVoltageChannelWithExcit", 12},
        {"qxzertaQOR_createTEDSAIPosLVDTChannel", 13},
        {"qxzertaQOR_createTEDSAIPosRVDTChannel", 13},
        {"qxzertaQOR_createTEDSAIAccelChannel", 12},
        {"qxzertaQOR_createTEDSAIForceIEPEChannel", 12},
        {"qxzertaQOR_createTEDSAIMicrophoneChannel", 11},
        {"qxzertaQOR_createAITorqueBridgePolynomialChannel", 17},
        {"qxzertaQOR_createAIVoltageChannelWithExcit", 14},
        {"qxzertaQOR_createAIBridgeChannel", 13},
        {"qxzertaQOR_createAITempBuiltInSensorChannel", 6},
        {"qxzertaQOR_createAIPosLVDTChannel", 15},
        {"qxzertaQOR_createAIPosRVDTChannel", 15},
        {"qxzertaQOR_createAIPosEddyCurrProxProbeChannel", 11},
        {"qxzertaQOR_createAIAccelChannel", 14},
        {"qxzertaQOR_createAIVelocityIEPEChannel", 14},
        {"qxzertaQOR_createAIForceIEPEChannel", 14},
        {"qxzertaQOR_createAIMicrophoneChannel", 12},
    };
    // Counts the names that were matched. Creators outside this map are skipped, so without the
    // final comparison a misspelt or absent name would go unchecked.
    std::size_t found = 0;
    for (const qxcreators::tCreator& creator : qxcreators::creators())
    {
        const auto arity = arities.find(creator.name);
        if (arity == arities.end()) continue;
        ++found;
        // The added 2 stands for the task and the status record. For the built-in sensor: 3 kinds,
        // 1 list and 2 make 6. The signature in the next check already includes the lists, so only
        // the 2 is added there.
        EXPECT_EQ(creator.kinds.size() + creator.lists + 2, arity->second) << creator.name;
        EXPECT_EQ(creator.signature().size() + 2, arity->second) << creator.name;
    }
    EXPECT_EQ(found, arities.size());
}

// Calls the polynomial torque bridge with everything fixed except the views, the scale string, the
// adder and the record. In the framework's log the views are slots 10 and 11 and the scale is slot
// 14, the last.
void torque(qxzertaQOR_Task* task, const ArrayViewF64* forward, const ArrayViewF64* reverse,
            const char* scale, ItemAdderString* adder, qxerr_Status* status)
{
    qxzertaQOR_createAITorqueBridgePolynomialChannel(task, "Dev2/ai0", "", 0, 1, 0, 0, 0, 2.5, 350,
                                                     forward, reverse, 0, 0, scale, adder, status);
}

TEST_F(FurtherAnalogInputCreators, TheTorqueBridgeViewsArePassedAsGivenAndMayBeEmpty)
{
    const double four[] = {1, 2, 3, 4}, two[] = {5, 6};
    // Lengths of 4 and 2 make exchanged views or a shared count visible in the log.
    const ArrayViewF64 first{four, 4}, second{two, 2}, empty{nullptr, 0};
    Adder adder;
    torque(newTask(), &first, &second, "s", adder.get(), status);
    auto call = lastCall("MAPICreateAITorqueBridgePolynomialChan");
    ASSERT_EQ(call.size(), 15u);
    EXPECT_EQ(call[10], tArgument(std::vector<double>(four, four + 4)));
    EXPECT_EQ(call[11], tArgument(std::vector<double>(two, two + 2)));
    EXPECT_EQ(call[14], tArgument(std::u16string(u"s")));
    torque(newTask(), &empty, &second, "", adder.get(), status);
    EXPECT_EQ(lastCall("MAPICreateAITorqueBridgePolynomialChan").at(10), tArgument(std::vector<double>()));
    EXPECT_EQ(status.status.code, 0) << status.text();
    // Two calls prove that the one with the empty view reached the framework too, and was not
    // skipped for lack of data.
    EXPECT_EQ(nQXZRTFUControl::callCount("MAPICreateAITorqueBridgePolynomialChan"), 2u);
}

// The first view is valid and the handle is of the wrong kind. An unchanged allocation count shows
// that the first view is not copied before the second is checked, and the error code shows that
// the null is found before the handle is.
TEST_F(FurtherAnalogInputCreators, ANullSecondViewIsRefusedBeforeTheTagAndAnyAllocation)
{
    const double two[] = {5, 6};
    const ArrayViewF64 first{two, 2};
    Adder adder;
    HostStatusRecord record;
    const uint64_t allocations = nQXQORUControl::allocationCount();
    torque(reinterpret_cast<qxzertaQOR_Task*>(context), &first, nullptr, "", adder.get(), record);
    EXPECT_EQ(nQXQORUControl::allocationCount(), allocations);
    EXPECT_EQ(record.status.code, -52005);
    EXPECT_EQ(nlohmann::json::parse(record.text()).value("error_constant", ""), "qxaqorerr_invalidParameter");
}

TEST_F(FurtherAnalogInputCreators, AFirstViewThatCannotBeCopiedStopsTheCall)
{
    // 4096 doubles take 32768 bytes, well over the limit of 8192 set below, while the second view
    // needs only 16. The copy of the first view is what fails.
    std::vector<double> large(4096, 1.5);
    const double two[] = {5, 6};
    const ArrayViewF64 first{large.data(), large.size()}, second{two, 2};
    Adder adder;
    HostStatusRecord record;
    qxzertaQOR_Task* task = newTask();
    nQXZRTFUControl::clearCallLog();
    // Taken after the task exists, so the comparison at the end covers only blocks left behind by
    // the failing call.
    const int64_t live = nQXQORUControl::liveBlocks();
    nQXQORUControl::failAllocationsAbove(8 * 1024);
    torque(task, &first, &second, "s", adder.get(), record);
    // Lifted right after the call, before the checks and the teardown, so that later allocations
    // are not refused as well.
    nQXQORUControl::failAllocationsAbove(SIZE_MAX);
    EXPECT_EQ(record.status.code, -50352);
    // This error is reported without the constant that the refusals of null arguments carry, which
    // tells the two kinds of failure apart.
    EXPECT_FALSE(nlohmann::json::parse(record.text()).contains("error_constant"));
    EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
    EXPECT_TRUE(adder.calls.empty());
    // Whatever the creator had allocated before the copy failed must have been released again.
    EXPECT_EQ(nQXQORUControl::liveBlocks(), live);
}

TEST_F(FurtherAnalogInputCreators, TheExcitationFlagByteArrivesUnchanged)
{
    Adder adder;
    for (uint8_t flag : {uint8_t{1}, uint8_t{2}, uint8_t{255}})
    {
        qxzertaQOR_createAIVoltageChannelWithExcit(newTask(), "Dev2/ai1", "", QXZRTFU_TERMINAL_DEFAULT, -1, 1, QXZRTFU_UNITS_VOLTS, 0, 0, 2.5,
                                                   flag, "", adder.get(), status);
        EXPECT_EQ(lastCall("MAPICreateAIVoltageChanWithExcit").at(10), tArgument(uint64_t{flag}));
    }
    EXPECT_EQ(status.status.code, 0) << status.text();
}

TEST_F(FurtherAnalogInputCreators, TheBuiltInSensorTakesTwoStringsAndItsUnits)
{
    // The refusal gets its own record: an error left in `status` would stop the second call at its
    // entry test.
    HostStatusRecord refused;
    qxzertaQOR_createAITempBuiltInSensorChannel(newTask(), "Dev2/ai2", "", 10143, nullptr, refused);
    EXPECT_EQ(refused.status.code, -52005);
    // The missing adder is found before the framework is called, so no channel is made whose name
    // could not be handed back.
    EXPECT_EQ(nQXZRTFUControl::callCount("MAPICreateAITempBuiltInSensorChan"), 0u);

    Adder adder;
    qxzertaQOR_createAITempBuiltInSensorChannel(newTask(), "Dev2/ai2", "board", 10143, adder.get(), status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    const auto call = lastCall("MAPICreateAITempBuiltInSensorChan");
    // Only the task, the two strings and the units reach the framework; the adder and the record
    // stay on the export's side.
    ASSERT_EQ(call.size(), 4u);
    EXPECT_EQ(call[1], tArgument(std::u16string(u"Dev2/ai2")));
    EXPECT_EQ(call[2], tArgument(std::u16string(u"board")));
    EXPECT_EQ(call[3], tArgument(int64_t{10143}));
    EXPECT_EQ(adder.items, std::vector<std::string>{"board"});
}
}
