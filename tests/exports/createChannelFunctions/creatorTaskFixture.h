// A fixture for creator tests: a fresh simulation with its call log on, a context, a new task
// for each call that wants one, and the arguments of an operation's last call.
#pragma once
#include "host/hostItemAdder.h"
#include "host/hostStatusRecord.h"

#include "qxzertaQOR.h"
#include "qxzrtfu/frameworkControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CreatorTasks : public ::testing::Test
{
protected:
    using tArgument = nQXZRTFUControl::tArgument;
    using HostStatusRecord = qxhost::HostStatusRecord;
    using Adder = qxhost::RecordingItemAdder<const char*>;

    void SetUp() override
    {
        nQXZRTFUControl::reset();
        nQXZRTFUControl::setCallLogging(true);
        context = qxzertaQOR_createContext("creator tasks", status);
        ASSERT_NE(context, nullptr) << status.text();
    }
    void TearDown() override
    {
        HostStatusRecord end;
        for (qxzertaQOR_Task* made : tasks) qxzertaQOR_destroyTask(made, end);
        qxzertaQOR_destroyContext(context, end);
        nQXZRTFUControl::reset();
    }
    qxzertaQOR_Task* newTask()
    {
        tasks.push_back(qxzertaQOR_createTask(context, ("t" + std::to_string(tasks.size())).c_str(),
                                              "", "", 0, status));
        return tasks.back();
    }
    static std::vector<tArgument> lastCall(const char* operation)
    {
        const auto log = nQXZRTFUControl::callLog();
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->operation == operation) return it->arguments;
        return {};
    }

    HostStatusRecord status;
    qxzertaQOR_Context* context = nullptr;
    std::vector<qxzertaQOR_Task*> tasks;
};
