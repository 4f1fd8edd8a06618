// The fixture of the attribute export tests: a fresh simulation, a context and a task "t" made
// through the exports, the attribute owners a suite names attached to that task, and at
// tear-down the task and context destroyed and, where the suite counts them, no allocator
// block left behind.
#pragma once
#include "host/hostStatusRecord.h"

#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/frameworkControl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

// One attribute owner of the task, attached in the order a suite lists them.
struct tTaskOwner
{
    nQXZRTFUControl::tOwnerKind kind;
    const char16_t* name;
};

// Whether the framework calls of the set-up stay in the call log the tests read.
enum class tSetUpCalls { kept, cleared };

// Whether the allocator is reset and the call log turned on before the set-up, and the live
// blocks compared at tear-down; a suite that reads neither leaves both alone.
enum class tBlockWatch { counted, none };

class AttributeOwnersTask : public ::testing::Test
{
protected:
    AttributeOwnersTask(const char* contextName, tSetUpCalls setUpCalls,
                        std::vector<tTaskOwner> owners, tBlockWatch watch = tBlockWatch::counted)
        : contextName_(contextName), owners_(std::move(owners)), setUpCalls_(setUpCalls),
          watch_(watch)
    {
    }

    void SetUp() override
    {
        if (watch_ == tBlockWatch::counted) nQXQORUControl::resetAllocator();
        nQXZRTFUControl::reset();
        if (watch_ == tBlockWatch::counted)
        {
            nQXZRTFUControl::setCallLogging(true);
            blocks = nQXQORUControl::liveBlocks();
        }
        qxhost::HostStatusRecord status;
        context = qxzertaQOR_createContext(contextName_, status);
        task = qxzertaQOR_createTask(context, "t", "", "", 0, status);
        ASSERT_EQ(status.status.code, 0) << status.text();
        for (const tTaskOwner& owner : owners_)
            ASSERT_TRUE(nQXZRTFUControl::addAttributeOwner(u"t", owner.kind, owner.name))
                << "owner of kind " << int(owner.kind);
        if (setUpCalls_ == tSetUpCalls::cleared) nQXZRTFUControl::clearCallLog();
    }
    void TearDown() override
    {
        qxhost::HostStatusRecord status;
        qxzertaQOR_destroyTask(task, status);
        qxzertaQOR_destroyContext(context, status);
        nQXZRTFUControl::reset();
        if (watch_ == tBlockWatch::counted)
        {
            EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
        }
    }

    qxzertaQOR_Context* context = nullptr;
    qxzertaQOR_Task* task = nullptr;
    int64_t blocks = 0;

private:
    const char* contextName_;
    std::vector<tTaskOwner> owners_;
    tSetUpCalls setUpCalls_;
    tBlockWatch watch_;
};
