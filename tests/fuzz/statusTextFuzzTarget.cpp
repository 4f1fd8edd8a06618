// The libFuzzer entry of the status-text target (see tools/fuzz.sh). The test binary links it
// too, unused; the seed corpus runs through runStatusText in seedCorpusTest.cpp.
#include "statusTextFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    qxfuzz::runStatusText(data, size);
    return 0;
}
