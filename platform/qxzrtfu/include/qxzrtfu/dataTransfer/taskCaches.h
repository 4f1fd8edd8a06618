// What reads and writes keep in the framework task between calls: the per-channel data
// pointers of the layouts with one array per channel, the timeouts last applied and the line
// masks of digital line reads and writes. Nothing here is locked: the host makes one transfer
// of a task at a time.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tVector.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace nQXVUNA100
{
// Whether the growth of a cache vector about to take storage is refused (test control).
QXZRTFU_API bool cacheGrowthRefused();

// A framework vector whose allocation-failed mark tells the outcome of its latest resize: a
// transient failure does not fail every later transfer of the task.
template <class T>
class tCacheVector : public nQXZRTS100::vector<T>
{
public:
    using base = nQXZRTS100::vector<T>;
    bool resize(std::size_t count) { return grows(count) && base::resize(count); }
    bool resize(std::size_t count, const T& fill) { return grows(count) && base::resize(count, fill); }
    bool reserve(std::size_t count) { return grows(count) && base::reserve(count); }

private:
    // Clears the mark; false (the mark set, nothing changed) when the test control refuses a
    // growth to `count`.
    bool grows(std::size_t count)
    {
        base::clearAllocationFailed();
        if (count <= base::capacity() || !cacheGrowthRefused()) return true;
        base::setAllocationFailed();
        return false;
    }
};

struct tReadCache
{
    tCacheVector<double*> scaledData;        // one array per channel of the scaled reads
    tCacheVector<uint8_t*> digitalWaveformData;  // one array per channel of digital waveforms
    tCacheVector<uint32_t> lineMask;             // one entry per channel of a digital line read
    // NaN, so that the first timeout a read asks for is always applied.
    double lastReadTimeout = std::numeric_limits<double>::quiet_NaN();
};

struct tWriteCache
{
    tCacheVector<const uint8_t*> digitalData;  // one array per channel of the byte writes
    tCacheVector<const double*> scaledData;    // one array per channel of the scaled writes
    double lastWriteTimeout = std::numeric_limits<double>::quiet_NaN();
    tCacheVector<uint32_t> lineMask;           // one entry per channel of a digital write
};
}
