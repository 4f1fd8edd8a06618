// The scaled reads: the read frame with one array per channel (layout 2) through a pointer
// table the framework task keeps, the task's waveform attributes forwarded to the adapter's
// accessor (UTF-8 first), and the duration form's seconds turned into samples per channel.
// One template over the element type and the adapter's table, so that the digital waveform
// reads take the same road.
#pragma once
#include "readFrame.h"
#include "waveformAttributesCallback.h"

#include <type_traits>

namespace qxzertaQOR
{
namespace scaledRead
{
constexpr int32_t kAttributesWithoutCustom = 10140;
constexpr int32_t kAttributesWithCustom = 10141;

// The framework task's pointer table of one array per channel for the element type.
inline nQXVUNA100::tCacheVector<double*>& pointerTable(nQXVUNA100::tReadCache& cache, double*)
{
    return cache.scaledData;
}
inline nQXVUNA100::tCacheVector<uint8_t*>& pointerTable(nQXVUNA100::tReadCache& cache, uint8_t*)
{
    return cache.digitalWaveformData;
}

// The samples per channel of `seconds` on the task's sample clock, or 0 with the error on the
// framework status (-52005 at `place` without a task record).
int32_t getSamplesForDuration(Task* task, double seconds, nQXTRAZ100::tStatus2& status,
                              const qxerr::tStatusLocation& place);

// Layout 2: the table resized to the channels and filled from the adapter, channel by channel
// (-50352 at `growthPlace` when it cannot grow); true when the strategy may take it.
template <class T>
bool fillPointerTable(nQXVUNA100::tCacheVector<T*>& table, DataAdapter* data, uint32_t channels,
                      int32_t samples, StatusPair& pair, const qxerr::tStatusLocation& growthPlace,
                      const qxerr::tStatusLocation& missingDataPlace)
{
    if (!table.resize(channels))
    {
        qxerr::raise(pair.host(), qxerr::kAllocationFailed, growthPlace);
        return false;
    }
    // An adapter error of one channel goes into the record alone: the next channel is still
    // asked.
    for (uint32_t i = 0; i < channels && !pair.bothFailed(); ++i)
        table[i] = static_cast<T*>(
            readFrame::channelData(data, i, samples != 0, pair.host(), missingDataPlace));
    return pair.framework().isNotFatal();
}

// Every channel's interval set to one second through the adapter's accessor, UTF-8 first;
// nothing without an accessor.
void setOneSecondIntervals(DataAdapter* data, uint32_t channels, StatusPair& pair);

// `read` or `readMbcs` through the sink of the accessor the adapter offers (UTF-8 first), the
// sink passed only when attributes are wanted; without an accessor, `read` without a sink when
// `evenWithoutAccessor`, else nothing.
template <class Read, class ReadMbcs>
void withSink(DataAdapter* data, bool wanted, bool custom, bool evenWithoutAccessor, Read&& read,
              ReadMbcs&& readMbcs)
{
    const DataAdapterInputNumericTable& adapter = *data->table.inputNumeric;
    if (qxkavoru_IWfmAttributeAccessorUtf8* utf8 = adapter.getWfmAttributeAccessorUtf8(data))
    {
        WaveformAttributesCallback<qxkavoru_IWfmAttributeAccessorUtf8> sink(utf8, custom);
        read(wanted ? &sink : nullptr);
    }
    else if (qxkavoru_IWfmAttributeAccessorMbcs* mbcs = adapter.getWfmAttributeAccessorMbcs(data))
    {
        WaveformAttributesCallback<qxkavoru_IWfmAttributeAccessorMbcs> sink(mbcs, custom);
        readMbcs(wanted ? &sink : nullptr);
    }
    else if (evenWithoutAccessor)
    {
        read(nullptr);
    }
}
}

// A read of scaled samples of several channels in layout 0, 1 or 2 with the task's waveform
// attributes; `requested` is the samples per channel (i64, -1 all available) or, for the
// duration form, the seconds to read (f64).
template <class T, int32_t Format, class Requested>
uint64_t readScaledVector(Task* task, int32_t readMode, DataAdapter* data,
                          LayoutDescriptor* layout, Requested requested, double timeout,
                          qxerr_Status* status, const ScaledReadPlaces& places)
{
    StatusPair pair(status);
    const readFrame::tReadRequest request =
        readFrame::findReader(*task, readMode, pair, places.channelCount, places.readMode);
    if (request.reader == nullptr) return 0;
    nQXVUNA100::iTaskReader& reader = *request.reader;
    nQXVUNA100::tTask& framework = *task->frameworkTask;
    int64_t perChannel = 0;
    if constexpr (std::is_same_v<Requested, double>)
    {
        perChannel = scaledRead::getSamplesForDuration(task, requested, pair.framework(),
                                                       places.durationTask);
        // A duration that gives no count leaves the adapter alone.
        if (pair.failed()) return 0;
    }
    else
    {
        perChannel = requested;
    }
    int32_t samples = nQXVUNA100::getSamplesPerChannelToRead(framework, perChannel, pair.framework());
    const uint32_t channels = request.channels;
    if (!readFrame::sizeAdapter(data, layout, channels, samples, pair, places.reserved)) return 0;

    readFrame::tInputStrategies<T> strategies(Format);
    nQXDRAV100::tScalingStrategy* chosen = readFrame::blockStrategy(
        strategies, layout->layout, data, channels, samples, pair, places.missingData);
    if (chosen == nullptr && layout->layout == readFrame::kArrayPerChannel)
    {
        auto& table = scaledRead::pointerTable(framework.readCache, static_cast<T*>(nullptr));
        if (scaledRead::fillPointerTable(table, data, channels, samples, pair, places.tableGrowth,
                                         places.missingData))
            strategies.arrayPerChannel.data = &table;
        chosen = &strategies.arrayPerChannel;
    }
    if (chosen == nullptr)
    {
        readFrame::refuseLayout(pair, places.layout);
        return 0;
    }
    nQXVUNA100::updateReadTimeoutAttribute(timeout, framework, reader, framework.readCache,
                                           pair.framework());

    const int32_t mode = framework.cachedWaveformAttributeMode;
    const bool custom = mode == scaledRead::kAttributesWithCustom;
    const bool wanted = custom || mode == scaledRead::kAttributesWithoutCustom;
    uint64_t samplesRead = 0;
    scaledRead::withSink(
        data, wanted, custom, true,
        [&](nQXROSK200::iMultiChannelStreamAttributesUtf8* sink) {
            reader.readSamples(request.kind, samples, chosen, &samplesRead, sink, pair.framework());
        },
        [&](nQXROSK200::iMultiChannelStreamAttributes2* sink) {
            reader.readSamplesMbcs(request.kind, samples, chosen, &samplesRead, sink,
                                   pair.framework());
        });
    if (samplesRead < static_cast<uint64_t>(int64_t{samples}))
    {
        readFrame::shrinkAfterShortRead(data, channels, samplesRead, pair.host());
        if (samplesRead != 0)
        {
            // The attributes once more for what was read; this delivery reports to no one.
            nQXTRAZ100::tStatus2 fresh;
            scaledRead::withSink(
                data, wanted, custom, false,
                [&](nQXROSK200::iMultiChannelStreamAttributesUtf8* sink) {
                    reader.deliverStreamAttributes(request.kind, sink, fresh);
                },
                [&](nQXROSK200::iMultiChannelStreamAttributes2* sink) {
                    reader.deliverStreamAttributesMbcs(request.kind, sink, fresh);
                });
            fresh.releaseImplementation();
        }
    }
    if (!wanted) scaledRead::setOneSecondIntervals(data, channels, pair);
    return samplesRead;
}
}
