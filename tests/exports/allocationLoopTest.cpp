// Every export row through failure loops: for N = 1, 2, ... the N-th platform allocation (and,
// in a loop of its own, the N-th status implementation) fails, in a call that succeeds and in
// one whose framework operation reports an error; each ends with a clear status, JSON text,
// and live blocks, tasks and status objects back where they were, until a call no longer
// reaches its N-th allocation.
#include "exportCalls.h"
#include "host/hostStatusRecord.h"

#include "qxqoru/allocatorControl.h"
#include "qxtrazu/statusControl.h"
#include "qxzrtfu/defaultAttributesControl.h"
#include "qxzrtfu/frameworkControl.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <filesystem>
#include <string>

namespace
{
using qxcalls::tEffect;
using qxcalls::tExportCall;

constexpr int32_t kFrameworkError = -200777;
constexpr int32_t kAllocationFailed = -50352;
constexpr int32_t kMemoryFull = -52000;
// A call that still reaches its N-th allocation at this N makes far more than any export does.
constexpr uint64_t kMostAllocations = 5000;

enum class tInjector
{
    platformAllocation,
    statusImplementation,
};

uint64_t allocationsSoFar(tInjector injector)
{
    return injector == tInjector::platformAllocation
               ? nQXQORUControl::allocationCount()
               : nQXTRAZUControl::implementationAllocationCount();
}

// Makes the n-th allocation of that kind from now fail; 0 switches it off.
void failAllocation(tInjector injector, uint64_t n)
{
    if (injector == tInjector::platformAllocation)
        nQXQORUControl::failAllocationNumber(n);
    else
        nQXTRAZUControl::failImplementationAllocation(static_cast<uint32_t>(n));
}

struct tLiveObjects
{
    int64_t blocks = nQXQORUControl::liveBlocks();
    int64_t tasks = nQXZRTFUControl::liveTasks();
    int64_t implementations = nQXTRAZUControl::liveImplementations();
    bool operator==(const tLiveObjects& o) const
    {
        return blocks == o.blocks && tasks == o.tasks && implementations == o.implementations;
    }
};

void PrintTo(const tLiveObjects& live, std::ostream* out)
{
    *out << live.blocks << " blocks, " << live.tasks << " tasks, " << live.implementations
         << " status implementations";
}

class AllocationLoops : public qxcalls::tRowTest
{
protected:
    void TearDown() override
    {
        nQXQORUControl::resetAllocator();
        nQXTRAZUControl::failImplementationAllocation(0);
        qxcalls::tRowTest::TearDown();
    }

    // One call of the row in a scene of its own, with the n-th allocation of `injector`
    // failing (0: none); the allocations of that kind the call made. `owners`: what the owners
    // of the live tasks held after a call that reported what it reports undisturbed, else empty.
    uint64_t callOnce(tInjector injector, uint64_t n, bool frameworkFails, std::string& owners)
    {
        const tExportCall& row = GetParam();
        SCOPED_TRACE("allocation " + std::to_string(n));
        const tLiveObjects before;
        uint64_t made = 0;
        {
            qxcalls::tScene scene;
            EXPECT_TRUE(scene.ready());
            if (frameworkFails)
                nQXZRTFUControl::failCall(row.operation,
                                          {kFrameworkError, nQXZRTFUControl::tWhen::afterWork});
            qxhost::HostStatusRecord status;
            const uint64_t start = allocationsSoFar(injector);
            failAllocation(injector, n);
            const uint64_t result = scene.run(row, status);
            made = allocationsSoFar(injector) - start;
            failAllocation(injector, 0);
            expectClearOutcome(row, status, result, n == 0, frameworkFails);
            owners.clear();
            if (status.status.code == expectedCode(row, frameworkFails))
                for (const std::u16string& name : nQXZRTFUControl::liveTaskNames())
                    owners += nQXZRTFUControl::attributeOwnersListing(name) + "--\n";
        }
        EXPECT_EQ(tLiveObjects(), before);
        qxcalls::prepareFramework();  // also forgets a scripted failure the call never reached
        return made;
    }


    static int32_t expectedCode(const tExportCall& row, bool frameworkFails)
    {
        return frameworkFails && row.code == 0 ? kFrameworkError : row.code;
    }

    static void expectClearOutcome(const tExportCall& row, const qxhost::HostStatusRecord& status,
                                   uint64_t result, bool undisturbed, bool frameworkFails)
    {
        const int32_t code = status.status.code;
        const int32_t expected = expectedCode(row, frameworkFails);
        if (undisturbed)
        {
            EXPECT_EQ(code, expected) << status.text();
        }
        else
        {
            EXPECT_TRUE(code == expected || code == kAllocationFailed || code == kMemoryFull)
                << code << ": " << status.text();
        }
        if (status.status.json != nullptr && !status.text().empty())
        {
            EXPECT_FALSE(nlohmann::json::parse(status.text(), nullptr, false).is_discarded())
                << status.text();
        }
        if (row.effect == tEffect::makesTask || row.effect == tEffect::makesContext)
        {
            EXPECT_EQ(result != 0, code >= 0) << code;
        }
    }
};

TEST_P(AllocationLoops, EveryFailedAllocationGivesAClearStatusAndLeavesNothing)
{
    const tExportCall& row = GetParam();
    for (bool frameworkFails : {false, true})
    {
        if (frameworkFails && row.operation == nullptr) continue;
        for (tInjector injector : {tInjector::platformAllocation, tInjector::statusImplementation})
        {
            const std::string what = std::string(frameworkFails ? "failing framework, " : "") +
                                     (injector == tInjector::platformAllocation
                                          ? "platform allocations"
                                          : "status implementations");
            SCOPED_TRACE(what);
            std::string undisturbedOwners, owners;
            const uint64_t undisturbed = callOnce(injector, 0, frameworkFails, undisturbedOwners);
            RecordProperty(what, std::to_string(undisturbed));
            // Past an allocation absorbed by design the call goes on: every later one is failed
            // too, until the call no longer reaches the N-th. A call that reports what it does
            // undisturbed leaves the task's owners with every attribute they hold undisturbed
            // (a task or channel made holds all its defaults).
            uint64_t n = 1;
            const auto failedAt = [&](uint64_t at) {
                const uint64_t made = callOnce(injector, at, frameworkFails, owners);
                if (!owners.empty())
                {
                    EXPECT_EQ(owners, undisturbedOwners) << "allocation " << at;
                }
                return made;
            };
            while (failedAt(n) >= n && n < kMostAllocations) ++n;
            EXPECT_LT(n, kMostAllocations);
            if (HasFailure()) return;  // the first failing loop is the one to read
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryExport, AllocationLoops, ::testing::ValuesIn(qxcalls::exportCalls()),
                         [](const auto& info) { return qxcalls::testName(info.param); });
}
