/*
 * Builds a URL from its text, records whether the simulated operation may proceed, and counts
 * objects in an atomic that the simulation control reads.
 */
#include "qxzrtfu/tURL.h"

#include "qxzrtfu/taskSimulationControl.h"
#include "taskSupport.h"

#include <atomic>

namespace
{
std::atomic<int64_t> liveURLs{0};
}

namespace nQXDUX100
{
tURL::tURL(const nQXZRTS100::tWideString& text, nQXTRAZ100::tStatus2& status)
    : text_(text.data(), text.size())
{
    // Counted before the operation is decided, so the destructor's decrement has its match even
    // for an invalid URL.
    liveURLs.fetch_add(1);
    nQXZRTFU::tOperation operation("tURL", status, {nQXZRTFU::stringArgument(text)});
    valid_ = operation.proceeds();
}

tURL::~tURL() { liveURLs.fetch_sub(1); }
}

int64_t nQXZRTFUControl::liveURLs() { return ::liveURLs.load(); }
