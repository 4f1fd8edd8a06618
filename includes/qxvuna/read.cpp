#include "qxvuna/read.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"
#include "qxtraz/statusDescriptions.h"
#include "qxtraz/tIntrinsicTypeReportable.h"
#include "qxvuna/timeoutAttribute.h"
#include "qxzrtfu/defaultAttributes.h"
#include "qxzrtfu/dataTransfer/samplesToRead.h"

#include <limits>

namespace nQXVUNA100
{
namespace
{
constexpr const char* kFile = "read.cpp";
// Hosts tell these two errors apart by their lines.
constexpr uint32_t kMissingTimeoutAttributeLine = 51;
constexpr uint32_t kInvalidSamplesPerChannelLine = 160;

constexpr int64_t kAllAvailable = -1;
constexpr int64_t kMostSamplesPerChannel = std::numeric_limits<int32_t>::max();

// -200096 described by the request itself; an error met while describing it goes to the
// status instead.
void raiseInvalidSamplesPerChannel(int64_t requested, nQXTRAZ100::tStatus2& status)
{
    nQXTRAZ100::tStatus2 local;
    {
        nQXTRAZ100::tStatus2Description description(local);
        description.addReportItem(qxtraz::kUsageSampleCount,
                                  nQXTRAZ100::tIntrinsicTypeReportable<long long>(requested, local),
                                  local);
        if (local.isFatal())
        {
            if (status.isNotFatal()) status._assign(local);
        }
        else
        {
            qxerr::raise(status, qxerr::kInvalidSamplesPerChannel,
                         qxerr::placeAt(kFile, kInvalidSamplesPerChannelLine), &description);
        }
    }
    local.releaseImplementation();
}
}

int32_t getSamplesPerChannelToRead(tTask& task, int64_t requested, nQXTRAZ100::tStatus2& status)
{
    if (status.isFatal()) return 0;
    int64_t samples = requested;
    if (samples == kAllAvailable)
        samples = MAPICalculateNumberOfSamplesToRead(&task, status);
    else if (samples < kAllAvailable)
        raiseInvalidSamplesPerChannel(samples, status);
    // A request refused above reads nothing, rather than its low 32 bits.
    if (status.isFatal()) return 0;
    return static_cast<int32_t>(samples > kMostSamplesPerChannel ? kMostSamplesPerChannel : samples);
}

void updateReadTimeoutAttribute(double timeout, tTask& task, iTaskReader& reader,
                                tReadCache& cache, nQXTRAZ100::tStatus2& status)
{
    if (status.isFatal()) return;
    // An ordered compare: a NaN timeout is never taken as already applied.
    if (cache.lastReadTimeout == timeout) return;

    applyTimeoutAttribute(timeout, task, reader.getAttribute(nQXZRTFU::kReadTimeout, status),
                          nQXZRTFU::kReadTimeout, qxerr::placeAt(kFile, kMissingTimeoutAttributeLine),
                          cache.lastReadTimeout, status);
}
}
