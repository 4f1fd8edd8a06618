// The sensor-description creators: each calls its own operation with the parameters of its
// row (the voltage one those of the plain voltage creator), strings refused when null and
// passed on when empty, and the names handed over after a framework error.
#include "creatorTable.h"
#include "creatorTaskFixture.h"

#include "qxzrtfu/channelValues.h"
#include "qxzrtfu/sensorDescriptionControl.h"
#include "qxzrtfu/simulationValues.h"

#include <nlohmann/json.hpp>

namespace
{
using SensorDescriptionCreators = CreatorTasks;

// Searches the creator table for an exact name match and returns a reference to that row. A name
// with no row throws with the name as its message, so a misspelt or renamed export fails the test
// by name instead of comparing the wrong signatures.
const qxcreators::tCreator& row(const std::string& name)
{
    for (const qxcreators::tCreator& creator : qxcreators::creators())
        if (creator.name == name) return creator;
    throw std::logic_error(name);
}

TEST_F(SensorDescriptionCreators, TheVoltageCreatorTakesThePlainOnesParametersAndCallsOnlyItsOwn)
{
    EXPECT_EQ(row("qxzertaQOR_createTEDSAIVoltageChannel").signature(),
              row("qxzertaQOR_createAIVoltageChannel").signature());
    // Gives Dev2/ai1 a voltage description before the creator runs, because the simulation refuses
    // a channel whose description is of another kind.
    nQXZRTFUControl::setSensorDescription(
        u"Dev2/ai1", nQXZRTFUControl::builtInSensorDescription(QXZRTFU_MEASUREMENT_VOLTAGE));
    Adder adder;
    qxzertaQOR_createTEDSAIVoltageChannel(newTask(), "Dev2/ai1", "v", 10083, -1, 1, 10348, "",
                                          adder.get(), status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    // Status and channel name could look the same if the creator went through the plain voltage
    // operation, so both counts are needed: one call to its own operation and none to the plain
    // one.
    EXPECT_EQ(nQXZRTFUControl::callCount("MAPICreateTEDSAIVoltageChan"), 1u);
    EXPECT_EQ(nQXZRTFUControl::callCount("MAPICreateAIVoltageChan"), 0u);
    EXPECT_EQ(adder.items, std::vector<std::string>{"v"});
}

TEST_F(SensorDescriptionCreators, NullStringsAndAddersAreRefusedAndEmptyStringsPassedOn)
{
    // A context passed off as a task: the null adder has to be refused whatever the task pointer
    // is.
    auto* wrongKind = reinterpret_cast<qxzertaQOR_Task*>(context);
    qxzertaQOR_Task* task = newTask();
    // Cleared after newTask(), so whatever making the task logs cannot disturb the check below
    // that the refused calls reached no operation.
    nQXZRTFUControl::clearCallLog();
    Adder adder;
    HostStatusRecord noAdder, noScale;
    qxzertaQOR_createTEDSAIRTDChannel(wrongKind, "Dev2/ai4", "", 0, 100, 0, 0, 0, 0.001, nullptr, noAdder);
    // Here task and adder are good and only the last string is null, so the refusal can come from
    // that string alone.
    qxzertaQOR_createTEDSAIBridgeChannel(task, "Dev2/ai4", "", 0, 1, 0, 0, 2.5, nullptr, adder.get(), noScale);
    for (const HostStatusRecord* refused : {&noAdder, &noScale})
    {
        EXPECT_EQ(refused->status.code, -52005);
        EXPECT_EQ(nlohmann::json::parse(refused->text()).value("error_constant", ""), "qxaqorerr_invalidParameter");
    }
    EXPECT_TRUE(nQXZRTFUControl::callLog().empty());

    // Dev2/ai4 describes a thermocouple: the simulation refuses both, after logging them.
    HostStatusRecord rtd, bridgeRecord;
    qxzertaQOR_createTEDSAIRTDChannel(task, "Dev2/ai4", "rtd", 0, 100, 0, 0, 0, 0.001, adder.get(), rtd);
    EXPECT_EQ(lastCall("MAPICreateTEDSAIRTDChan").size(), 9u);  // the task, two strings, six numbers
    qxzertaQOR_createTEDSAIBridgeChannel(task, "Dev2/ai4", "", 0, 1, 0, 0, 2.5, "", adder.get(), bridgeRecord);
    const auto bridge = lastCall("MAPICreateTEDSAIBridgeChan");
    // Guards the index below. The task is at 0, two strings at 1 and 2, five numbers at 3 to 7,
    // which puts the empty last string at 8.
    ASSERT_EQ(bridge.size(), 9u);
    EXPECT_EQ(bridge[8], tArgument(std::u16string()));
}

TEST_F(SensorDescriptionCreators, TheNamesReachTheAdderWhenTheFrameworkFailsAfterMakingThem)
{
    nQXZRTFUControl::failCall("MAPICreateTEDSAIAccelChan", {-200777, nQXZRTFUControl::tWhen::afterWork});
    Adder adder;
    qxzertaQOR_createTEDSAIAccelChannel(newTask(), "Dev2/ai5", "a", QXZRTFU_TERMINAL_DEFAULT, -50, 50, 0, 0, 0.004, "",
                                        adder.get(), status);
    EXPECT_EQ(status.status.code, -200777);
    EXPECT_EQ(adder.items, std::vector<std::string>{"a"});
}
}
