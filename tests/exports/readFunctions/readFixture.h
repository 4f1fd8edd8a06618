// A task made through the exports on the simulated devices, on the clock that never sleeps,
// for the read exports' tests: channels of each kind, finite timing, and what a report says.
#pragma once
#include "qxzertaQOR.h"
#include "host/hostDataAdapter.h"
#include "host/hostItemAdder.h"
#include "host/hostStatusRecord.h"

#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/taskSimulationControl.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace readTests
{
constexpr int32_t kReadMode = QXZERTAQOR_READ_MODE_KIND_1;
constexpr int32_t kAllLinesOfAPort = 1;
constexpr int32_t kVolts = 10348;
constexpr int32_t kDefaultTerminals = 10083;
constexpr int32_t kCountUp = 10128;
constexpr uint32_t kStart = 0;  // the control action that starts a task

// What a report holds, each item empty or 0 when it is missing.
struct tReport
{
    int32_t code = 0;
    std::string constant;
    std::string file;
    int64_t line = 0;
};

// The code comes straight from the status, so it is right even when the text is empty or is not
// JSON. The other items come from the JSON text and keep their defaults when their key is missing,
// so a test can expect an empty constant or file.
inline tReport reportOf(const qxhost::HostStatusRecord& record)
{
    tReport report;
    report.code = record.status.code;
    // The false turns off exceptions: text that does not parse gives a discarded value, which the
    // next line turns into a report of the code alone.
    const auto json = nlohmann::json::parse(record.text(), nullptr, false);
    if (json.is_discarded()) return report;
    if (json.contains("error_constant")) report.constant = json["error_constant"];
    if (json.contains("file")) report.file = json["file"];
    if (json.contains("line")) report.line = json["line"];
    return report;
}

// Each test gets a context and a task of its own, both without channels. A test adds its channels
// first and calls timed() last, since timed() also starts the task. A test that skips timed()
// reads an untimed task.
class ReadTask : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXZRTFUControl::reset();
        nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::neverSleeps);
        qxhost::HostStatusRecord record;
        context = qxzertaQOR_createContext("reads", record);
        task = qxzertaQOR_createTask(context, "reads", "", "", 0, record);
        // One record runs through both creations, so this single check covers the context and the
        // task.
        ASSERT_EQ(record.status.code, 0) << record.text();
    }
    void TearDown() override
    {
        // A fresh record, so that an error left by the test cannot reach the calls that clean up.
        // The task goes before the context it was created in.
        qxhost::HostStatusRecord record;
        qxzertaQOR_destroyTask(task, record);
        qxzertaQOR_destroyContext(context, record);
        nQXZRTFUControl::reset();
    }
    void voltages(const char* physical, double min = -10, double max = 10)
    {
        qxhost::HostStatusRecord record;
        qxzertaQOR_createAIVoltageChannel(task, physical, "", kDefaultTerminals, min, max, kVolts,
                                          "", names.get(), record);
        // A fatal assertion returns only from this helper; the calling test carries on after it.
        ASSERT_EQ(record.status.code, 0) << record.text();
    }
    void ports(const char* physical)
    {
        qxhost::HostStatusRecord record;
        qxzertaQOR_createDIChannel(task, physical, "", kAllLinesOfAPort, names.get(), record);
        ASSERT_EQ(record.status.code, 0) << record.text();
    }
    void counters(const char* physical)
    {
        qxhost::HostStatusRecord record;
        qxzertaQOR_createCICountEdgesChannel(task, physical, "", QXZRTFU_EDGE_RISING, 0,
                                             kCountUp, names.get(), record);
        ASSERT_EQ(record.status.code, 0) << record.text();
    }
    // Finite acquisition of `samples` per channel at `rate`, started.
    void timed(uint64_t samples, double rate = 1000)
    {
        qxhost::HostStatusRecord record;
        qxzertaQOR_configureSampleClockTiming(task, "", rate, QXZRTFU_EDGE_RISING,
                                              QXZRTFU_ACQUISITION_FINITE, samples, record);
        uint8_t changed = 0;
        // The export wants somewhere to write its flag, but no test looks at it. The record also
        // carries any error from the timing call to the check below.
        qxzertaQOR_controlTask(task, kStart, &changed, record);
        ASSERT_EQ(record.status.code, 0) << record.text();
    }
    void logCalls()
    {
        // Clearing after switching on leaves an empty log, so calls made while the task was being
        // set up are not counted by the test.
        nQXZRTFUControl::setCallLogging(true);
        nQXZRTFUControl::clearCallLog();
    }

    qxhost::RecordingItemAdder<const char*> names;
    qxzertaQOR_Context* context = nullptr;
    qxzertaQOR_Task* task = nullptr;
};
}
