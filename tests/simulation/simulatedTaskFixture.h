// A fixture for the simulation's timing and trigger tests: a fresh simulation on the clock
// that never sleeps, one measurement task "t", and the code a call left.
#pragma once
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskLifecycle.h"
#include "qxzrtfu/taskOperations.h"
#include "qxzrtfu/deviceControl.h"
#include "qxzrtfu/taskSimulationControl.h"
#include "qxtrazu/statusControl.h"

#include <gtest/gtest.h>

class SimulatedTiming : public ::testing::Test
{
public:
    // The code the status holds; the status is then clean for the next call.
    static int32_t codeOf(nQXTRAZ100::tStatus2& status)
    {
        const int32_t code = status.getCode();
        status.releaseImplementation();
        status._code = 0;
        return code;
    }

protected:
    void SetUp() override
    {
        nQXZRTFUControl::reset();
        nQXZRTFUControl::setCallLogging(true);
        nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::neverSleeps);
        implementations = nQXTRAZUControl::liveImplementations();
        task = create(u"t");
        ASSERT_NE(task, nullptr);
    }
    void TearDown() override
    {
        nQXZRTFUControl::reset();
        EXPECT_EQ(nQXTRAZUControl::liveImplementations(), implementations);
    }

    static nQXVUNA100::tTask* create(const char16_t* name)
    {
        nQXVUNA100::tTask* created = nullptr;
        nQXZRTS100::tString inOut(name);
        nQXTRAZ100::tStatus2 status;
        nQXVUNA100::MAPICreateTask(&created, inOut, {}, {}, nullptr, nQXZRTS100::tString(u"lab"),
                                   nQXVUNA100::tCreateTaskFlag(0), status);
        EXPECT_EQ(codeOf(status), 0);
        return created;
    }
    int32_t control(uint32_t action)
    {
        nQXTRAZ100::tStatus2 status;
        uint32_t changed = 0;
        nQXVUNA100::MAPIControl130(task, action, changed, status);
        return codeOf(status);
    }
    static nQXZRTFU::tSetting setting(uint32_t id, const char16_t* name = u"t")
    {
        nQXZRTFU::tSetting found;
        EXPECT_TRUE(nQXZRTFUControl::taskSetting(name, id, found)) << id;
        return found;
    }

    int64_t implementations = 0;
    nQXVUNA100::tTask* task = nullptr;
};
