// The simulation's observable attributes through the reset exports: its level observer judges
// the resets of the timing object's observable values by default, refusing a value out of a
// channel's range, while plain timing settings and the channels' observable values reset as
// before.
#include "host/hostItemAdder.h"
#include "host/hostStatusRecord.h"

#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/frameworkControl.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

namespace
{
using qxhost::HostStatusRecord;

constexpr int32_t kLevelOutsideChannelRange = -200265;
const ArrayViewString kNoNames{nullptr, 0};

class ObservableDefaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXQORUControl::resetAllocator();
        nQXZRTFUControl::reset();
        blocks = nQXQORUControl::liveBlocks();
        HostStatusRecord status;
        context = qxzertaQOR_createContext("observable defaults", status);
        ASSERT_EQ(status.status.code, 0) << status.text();
    }
    void TearDown() override
    {
        HostStatusRecord status;
        for (qxzertaQOR_Task* task : tasks) qxzertaQOR_destroyTask(task, status);
        qxzertaQOR_destroyContext(context, status);
        nQXZRTFUControl::reset();
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
    }
    // A new task with one thermocouple channel of the range given in degrees (a range the
    // device does not widen, as it widens a voltage range to one of its own).
    qxzertaQOR_Task* taskWithRange(const char* name, double min, double max)
    {
        HostStatusRecord status;
        qxzertaQOR_Task* task = qxzertaQOR_createTask(context, name, "", "", 0, status);
        qxhost::RecordingItemAdder<const char*> names;
        qxzertaQOR_createAIThrmcplChannel(task, "Dev2/ai0", "", min, max, 10143, 10072, 10200, 25,
                                          "", names.get(), status);
        EXPECT_EQ(status.status.code, 0) << status.text();
        tasks.push_back(task);
        return task;
    }

    qxzertaQOR_Context* context = nullptr;
    std::vector<qxzertaQOR_Task*> tasks;
    uint64_t blocks = 0;
};

TEST_F(ObservableDefaults, TheLevelObserverJudgesTheObservableTimingResets)
{
    using tReset = void (*)(qxzertaQOR_Task*, const ArrayViewString*, uint32_t, qxerr_Status*);
    qxzertaQOR_Task* narrow = taskWithRange("narrow", 20, 100);
    qxzertaQOR_Task* wide = taskWithRange("wide", -50, 100);
    const struct
    {
        const char* label;
        qxzertaQOR_Task* task;
        tReset reset;
        uint32_t id;
        int32_t code;
    } cases[] = {
        // Observable F64 values start at 0, out of reach of a channel of 20 to 100 degrees.
        {"observable F64, narrow", narrow, qxzertaQOR_resetTimingAttributeF64, 0x1402, kLevelOutsideChannelRange},
        {"another observable F64", narrow, qxzertaQOR_resetTimingAttributeF64, 0x1429, kLevelOutsideChannelRange},
        {"observable F64, wide", wide, qxzertaQOR_resetTimingAttributeF64, 0x1402, 0},
        // The sample clock rate (1000 by default) is a plain setting: nobody judges it.
        {"plain F64 rate", narrow, qxzertaQOR_resetTimingAttributeF64, 4932, 0},
        {"observable I32", narrow, qxzertaQOR_resetTimingAttributeI32, 0x22B7, 0},
        {"observable channel name", narrow, qxzertaQOR_resetTimingAttributeString, 0x3121, 0},
        {"channel observable I32", narrow, qxzertaQOR_resetChannelAttributeI32, 0x1760, 0},
        {"another channel observable I32", narrow, qxzertaQOR_resetChannelAttributeI32, 0x3093, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        HostStatusRecord status;
        c.reset(c.task, &kNoNames, c.id, status);
        ASSERT_EQ(status.status.code, c.code) << status.text();
        if (c.code != 0)
        {
            const nlohmann::json report = nlohmann::json::parse(status.text());
            EXPECT_EQ(report.value("file", ""), "levelObserver.cpp") << report.dump();
        }
    }
}
}
