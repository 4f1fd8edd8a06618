// The event manager under many threads adding and removing registrations on one task.
// Also built on its own under ThreadSanitizer (see tests/CMakeLists.txt).
#include "qxzertaQOR/EventManager.h"

#include "host/hostStatusRecord.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
TEST(EventManagerThreads, ManyThreadsAddAndRemoveOnOneTask)
{
    constexpr int kThreads = 8;
    constexpr uint64_t kRounds = 10000;
    constexpr uint64_t kBatch = 50;
    qxzertaQOR::EventManager manager;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([&, t] {
            qxhost::HostStatusRecord status;
            // In batches, so that the map grows and shrinks while the others work on it.
            for (uint64_t first = 0; first < kRounds; first += kBatch)
            {
                for (uint64_t i = first; i < first + kBatch; ++i)
                    manager.addEvent((uint64_t(t) << 32) | i, uint32_t(i), status);
                for (uint64_t i = first; i < first + kBatch; ++i)
                    if (manager.removeEvent((uint64_t(t) << 32) | i, status) != uint32_t(i))
                        ++failures;
            }
            if (status.status.code != 0) ++failures;
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(manager.registrations.size(), 0u);
}
}
