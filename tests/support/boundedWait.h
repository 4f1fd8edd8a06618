// A bounded wait for what another thread does: when it does not come in time the test fails
// with a message saying what it waited for, instead of hanging until CTest gives up.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace qxwait
{
// Long enough for any of these waits under the sanitizers, short beside the tests' CTest
// timeout (tests/CMakeLists.txt).
constexpr double kSeconds = 10;

// True once `condition` holds; false, with a failure naming `what`, when `seconds` of wall
// time pass first.
template <class Condition>
bool eventually(Condition condition, const char* what, double seconds = kSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(seconds));
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
        {
            ADD_FAILURE() << "gave up after " << seconds << " s waiting for " << what;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}
}
