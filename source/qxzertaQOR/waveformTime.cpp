#include "waveformTime.h"

#include <cmath>
#include <cstdint>

namespace qxzertaQOR
{
namespace
{
// The weights of the four 32-bit words, least significant first, relative to one second.
struct tWordWeights
{
    double c[4];
};

tWordWeights computeWordWeights()
{
    const double unit = std::pow(2.0, 64);
    return {{std::pow(2.0, 0) / unit, std::pow(2.0, 32) / unit, std::pow(2.0, 64) / unit,
             std::pow(2.0, 96) / unit}};
}

double sumOfWords(uint64_t fraction, uint64_t seconds, const tWordWeights& weights)
{
    const double w0 = static_cast<double>(static_cast<uint32_t>(fraction));
    const double w1 = static_cast<double>(static_cast<uint32_t>(fraction >> 32));
    const double w2 = static_cast<double>(static_cast<uint32_t>(seconds));
    const double w3 = static_cast<double>(static_cast<uint32_t>(seconds >> 32));
    return ((w0 * weights.c[0] + w1 * weights.c[1]) + w2 * weights.c[2]) + w3 * weights.c[3];
}
}

double convertTimeValueToSeconds(const qxzertaQOR_AbsoluteTime& value)
{
    // Computed once, on the first conversion, under the runtime's thread-safe initialisation.
    static const tWordWeights weights = computeWordWeights();
    uint64_t fraction = value.fractionalSeconds;
    uint64_t seconds = static_cast<uint64_t>(value.seconds);
    if ((seconds >> 63) == 0) return sumOfWords(fraction, seconds, weights);
    // Two's complement of the 128 bits: complement both halves, add 1 with its carry.
    fraction = ~fraction + 1;
    seconds = ~seconds + (fraction == 0 ? 1 : 0);
    return -sumOfWords(fraction, seconds, weights);
}
}
