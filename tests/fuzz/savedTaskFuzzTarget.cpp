// The libFuzzer entry of the saved-task target (see tools/fuzz.sh); its seeds run through
// runSavedTask in savedTaskSeedsTest.cpp.
#include "savedTaskFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    qxfuzz::runSavedTask(data, size);
    return 0;
}
