// The libFuzzer entry of the saved-task target (see tools/fuzz.sh); its seeds run through
// runSavedTask in savedTaskSeedsTest.cpp.
#include "savedTaskFuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const qxfuzz::tRoundTrip trip = qxfuzz::runSavedTask(data, size);
    if (trip != qxfuzz::tRoundTrip::refused && trip != qxfuzz::tRoundTrip::fixedPoint)
        std::abort();
    return 0;
}
