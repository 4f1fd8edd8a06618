/*
 * Turns what a caller asks of a read into what the framework needs: a sample count within 32 bits,
 * an up-to-date timeout attribute, and a number of samples for a duration in seconds. The count
 * and the duration both use -1 for everything available. The duration is converted through the
 * timing gets, which supply the timing type and the clock rate. Errors go into the caller's
 * status, several of them with a fixed line instead of the real one.
 */
#include "qxvuna/read.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"
#include "qxtraz/statusDescriptions.h"
#include "qxtraz/tIntrinsicTypeReportable.h"
#include "qxvuna/timeoutAttribute.h"
#include "qxzrtfu/defaultAttributes.h"
#include "qxvuna/genericAttributes.h"
#include "qxzrtfu/dataTransfer/samplesToRead.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nQXVUNA100
{
namespace
{
constexpr const char* kFile = "read.cpp";
// Hosts tell these two errors apart by their lines.
constexpr uint32_t kMissingTimeoutAttributeLine = 51;
constexpr uint32_t kInvalidSamplesPerChannelLine = 160;
// Reported as given: these numbers do not follow the code when it moves.
constexpr uint32_t kNegativeDurationLine = 95;
constexpr uint32_t kDurationWithoutSampleClockLine = 107;
constexpr uint32_t kDurationTooLongLine = 124;
constexpr uint32_t kDurationTooShortLine = 131;

constexpr uint32_t kSampleTimingType = 4935;
constexpr int32_t kSampleClockTiming = 10388;
// Neither this identifier nor the timing type's is in the trigger table, so both are read from the
// clock master's timing objects.
constexpr uint32_t kSampleClockRate = 4932;
// The tolerance of both the equality tests and the rounding guard.
constexpr double kTolerance = 1e-7;

// The absolute test serves values near zero, the relative one large values: 0 and 5e-8 are equal,
// and so are 1e9 and 1e9 + 50, where up to about 100 is allowed. A NaN equals nothing.
bool nearlyEqual(double a, double b)
{
    const double difference = std::fabs(a - b);
    return difference <= kTolerance || difference <= kTolerance * std::max(std::fabs(a), std::fabs(b));
}

constexpr int64_t kAllAvailable = -1;
constexpr int64_t kMostSamplesPerChannel = std::numeric_limits<int32_t>::max();

// -200096 described by the request itself; an error met while describing it goes to the
// status instead.
void raiseInvalidSamplesPerChannel(int64_t requested, nQXTRAZ100::tStatus2& status)
{
    // Building the description can fail too, so it gets a status of its own and the caller's stays
    // clear of it.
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
    // The inner block has ended the description by now. It was built on `local`, so it has to go
    // first.
    local.releaseImplementation();
}
}

int32_t getSamplesPerChannelToRead(tTask& task, int64_t requested, nQXTRAZ100::tStatus2& status)
{
    if (status.isFatal()) return 0;
    int64_t samples = requested;
    // Only -1 is handed to the framework to work out. Anything lower, such as -5, is refused,
    // while 0 and above pass through.
    if (samples == kAllAvailable)
        samples = MAPICalculateNumberOfSamplesToRead(&task, status);
    else if (samples < kAllAvailable)
        raiseInvalidSamplesPerChannel(samples, status);
    // A request refused above reads nothing, rather than its low 32 bits.
    if (status.isFatal()) return 0;
    // Limited before the cast: 3,000,000,000 becomes 2,147,483,647, where its low 32 bits would
    // read as a negative count.
    return static_cast<int32_t>(samples > kMostSamplesPerChannel ? kMostSamplesPerChannel : samples);
}

void updateReadTimeoutAttribute(double timeout, tTask& task, iTaskReader& reader,
                                tReadCache& cache, nQXTRAZ100::tStatus2& status)
{
    if (status.isFatal()) return;
    // An ordered compare: a NaN timeout is never taken as already applied.
    if (cache.lastReadTimeout == timeout) return;

    // Reached only when the timeout has changed, so repeated reads with the same timeout skip the
    // attribute lookup.
    applyTimeoutAttribute(timeout, task, reader.getAttribute(nQXZRTFU::kReadTimeout, status),
                          nQXZRTFU::kReadTimeout, qxerr::placeAt(kFile, kMissingTimeoutAttributeLine),
                          cache.lastReadTimeout, status);
}

void convertDurationToSamples(tTask& task, double seconds, int32_t& samples,
                              nQXTRAZ100::tStatus2& status)
{
    // The two special durations are settled before the sign test, which would otherwise refuse -1,
    // and they need no timing attributes. A tiny negative such as -5e-8 counts as 0.
    if (nearlyEqual(seconds, 0))
    {
        samples = 0;
        return;
    }
    if (nearlyEqual(seconds, kAllAvailable))
    {
        samples = static_cast<int32_t>(kAllAvailable);
        return;
    }
    if (seconds < 0)
    {
        if (status.isNotFatal())
            qxerr::raise(status, qxerr::kNegativeDuration, qxerr::placeAt(kFile, kNegativeDurationLine));
        return;
    }
    int32_t timingType = 0;
    getTimingAttributeValue<nQXZEB200::tI32Attribute>(task, tConstCache::emptyListW,
                                                      kSampleTimingType, timingType, status);
    // Also stops on an error that stood on entry, since the get returns at once in that case and
    // leaves the type at 0.
    if (status.isFatal()) return;
    if (timingType != kSampleClockTiming)
    {
        qxerr::raise(status, qxerr::kDurationWithoutSampleClock,
                     qxerr::placeAt(kFile, kDurationWithoutSampleClockLine));
        return;
    }
    double rate = 0;
    getTimingAttributeValue<nQXZEB200::tF64Attribute>(task, tConstCache::emptyListW,
                                                      kSampleClockRate, rate, status);
    if (status.isFatal()) return;
    // The tolerance makes up for products that fall just short: 0.29 s at 100 samples per second
    // gives 28.999999999999996, which would be cut to 28 and not 29. A true fraction is still
    // dropped, so 2.5 gives 2.
    const double x = std::floor(rate * seconds + kTolerance);
    // Written so that a NaN (of the duration or the rate) is refused too, never converted, and
    // so is a negative rate's count beyond the signed 32-bit range.
    if (!(x <= double(kMostSamplesPerChannel)) || x < double(std::numeric_limits<int32_t>::min()))
    {
        qxerr::raise(status, qxerr::kDurationTooLong, qxerr::placeAt(kFile, kDurationTooLongLine));
        return;
    }
    samples = static_cast<int32_t>(x);
    // A duration of 0 returned earlier, so a zero here means less than one sample: 0.05 s at a
    // rate of 10 gives 0.5, which is cut to 0 and refused.
    if (samples == 0)
        qxerr::raise(status, qxerr::kDurationTooShort, qxerr::placeAt(kFile, kDurationTooShortLine));
}
}
