/*
 * Counts the whole raw samples in a row before it is written, refusing a remainder rather than
 * rounding it down.
 */
#include "rawWrite.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"

namespace qxzertaQOR
{
uint64_t rawSampleCount(uint64_t elements, uint64_t elementBytes, uint64_t sampleBytes,
                        nQXTRAZ100::tStatus2& status, const qxerr::tStatusLocation& place)
{
    if (elements == 0) return 0;
    uint64_t bytes = 0;
    const bool wraps = __builtin_mul_overflow(elements, elementBytes, &bytes);
    // The zero test must precede the modulo; 12 bytes make 4 samples of 3 bytes, but 5-byte
    // samples are refused.
    if (!wraps && sampleBytes != 0 && bytes % sampleBytes == 0) return bytes / sampleBytes;
    if (status.isNotFatal()) qxerr::raise(status, qxerr::kPartialRawSample, place);
    return 0;
}
}
