// A fixture for the event export tests: a fresh simulation on the clock that never sleeps, a
// context and a task made through the exports, and the one place these tests give a task its
// timing (through the framework operation, on the task the simulation knows by name).
#pragma once
#include "hostCallbacks.h"
#include "host/hostStatusRecord.h"

#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/eventControl.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/taskSimulationControl.h"
#include "qxzrtfu/timingOperations.h"

#include <gtest/gtest.h>

#include <string>

// The every-N event the tests register where its type does not matter.
constexpr uint32_t kAcquiredEveryN = QXZERTAQOR_EVENT_EVERY_N_SAMPLES_ACQUIRED_INTO_BUFFER;

class EventTask : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXQORUControl::resetAllocator();
        nQXZRTFUControl::reset();
        nQXZRTFUControl::setCallLogging(true);
        nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::neverSleeps);
        blocks = nQXQORUControl::liveBlocks();
        qxhost::HostStatusRecord status;
        context = qxzertaQOR_createContext("events", status);
        task = makeTask("t", status);
        ASSERT_EQ(status.status.code, 0) << status.text();
    }
    void TearDown() override
    {
        qxhost::HostStatusRecord status;
        for (qxzertaQOR_Task* made : tasks) qxzertaQOR_destroyTask(made, status);
        qxzertaQOR_destroyContext(context, status);
        nQXZRTFUControl::reset();
        EXPECT_EQ(nQXZRTFUControl::liveEventActions(), 0);
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
    }

    qxzertaQOR_Task* makeTask(const char* name, qxerr_Status* status)
    {
        qxzertaQOR_Task* made = qxzertaQOR_createTask(context, name, "", "", 0, status);
        tasks.push_back(made);
        return made;
    }
    // Forgets a task a test destroyed itself.
    void forget(qxzertaQOR_Task* gone)
    {
        for (qxzertaQOR_Task*& made : tasks)
            if (made == gone) made = nullptr;
    }
    static void time(const std::u16string& name, double rate, uint64_t samples)
    {
        auto* frameworkTask =
            static_cast<nQXVUNA100::tTask*>(const_cast<void*>(nQXZRTFUControl::liveTask(name)));
        ASSERT_NE(frameworkTask, nullptr);
        nQXTRAZ100::tStatus2 status;
        nQXVUNA100::MAPICfgSampClkTiming(frameworkTask, nQXZRTS100::tString(), rate,
                                         nQXVUNA100::tEdge(QXZRTFU_EDGE_RISING),
                                         nQXVUNA100::tAcquisitionType(QXZRTFU_ACQUISITION_FINITE),
                                         samples, status);
        ASSERT_EQ(status.getCode(), 0);
        status.releaseImplementation();
    }
    static void start(qxzertaQOR_Task* t)
    {
        qxhost::HostStatusRecord status;
        uint8_t changed = 0;
        qxzertaQOR_controlTask(t, 0, &changed, status);
        ASSERT_EQ(status.status.code, 0) << status.text();
    }

    qxzertaQOR_Context* context = nullptr;
    qxzertaQOR_Task* task = nullptr;
    std::vector<qxzertaQOR_Task*> tasks;
    int64_t blocks = 0;
};
