// The scaled reads: the read frame with one array per channel (layout 2) through a pointer
// table the framework task keeps, the task's waveform attributes forwarded to the adapter's
// accessor (UTF-8 first), and the duration form's seconds turned into samples per channel.
// One template over the element type and the adapter's table, so that the digital waveform
// reads take the same road.
#pragma once
#include "lineRead.h"
#include "readFrame.h"
#include "waveformAttributesCallback.h"

#include <type_traits>

namespace qxzertaQOR
{
namespace scaledRead
{
constexpr int32_t kAttributesWithoutCustom = QXZERTAQOR_WAVEFORM_ATTRIBUTES_TIMING;
constexpr int32_t kAttributesWithCustom = QXZERTAQOR_WAVEFORM_ATTRIBUTES_ALL;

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
template <class Table, class T>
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
            readFrame::channelData<Table>(data, i, samples != 0, pair.host(), missingDataPlace));
    return pair.framework().isNotFatal();
}

// Every channel's interval set to one second through the adapter's accessor, UTF-8 first;
// nothing without an accessor.
template <class Table>
void setOneSecondIntervals(DataAdapter* data, uint32_t channels, StatusPair& pair)
{
    static constexpr qxzertaQOR_AbsoluteTime kOneSecond{0, 1};
    const Table& adapter = readFrame::inputTable<Table>(data);
    // An accessor error of one channel goes into the record alone: the next is still set.
    if (qxkavoru_IWfmAttributeAccessorUtf8* utf8 = adapter.getWfmAttributeAccessorUtf8(data))
    {
        for (uint32_t i = 0; i < channels && !pair.bothFailed(); ++i)
            utf8->table->setDt(utf8, i, &kOneSecond, pair.host());
    }
    else if (qxkavoru_IWfmAttributeAccessorMbcs* mbcs = adapter.getWfmAttributeAccessorMbcs(data))
    {
        for (uint32_t i = 0; i < channels && !pair.bothFailed(); ++i)
            mbcs->table->setDt(mbcs, i, &kOneSecond, pair.host());
    }
}

// The digital adapter sized by each channel's line count (format 18) in the task's scratch
// vector. The strategies of layouts 0 and 1 give every channel the widest channel's bytes, so
// there every count is the widest; layout 2 keeps each channel's own.
template <class Places>
bool sizeDigitalAdapter(Task& task, nQXVUNA100::iTaskReader& reader, int32_t kind,
                        DataAdapter* data, LayoutDescriptor* layout, uint32_t channels,
                        int32_t& samples, StatusPair& pair, const Places& places)
{
    tU32Vector& counts = task.scratch;
    counts.clear();
    if (!counts.reserve(channels)) qxerr::raise(pair.host(), qxerr::kAllocationFailed, places.scratch);
    uint32_t widest = 0;
    for (uint32_t i = 0; i < channels && !counts.allocationFailed() && !pair.bothFailed(); ++i)
    {
        const uint32_t lines =
            reader.getScaledDataWidth(kind, i, nQXDRAV100::iScaler::kDigitalWaveformU8,
                                      pair.framework());
        widest = lines > widest ? lines : widest;
        counts.pushBack(lines);
    }
    if (layout->layout != readFrame::kArrayPerChannel && !counts.empty())
        counts.assign(counts.size(), widest);
    lineRead::resizeLines(data, counts, samples, pair.host());
    return readFrame::checkSizedAdapter<DataAdapterInputDigitalTable>(data, layout, channels,
                                                                      samples, pair,
                                                                      places.reserved);
}

// `read` or `readMbcs` through the sink of the accessor the adapter offers (UTF-8 first), the
// sink passed only when attributes are wanted; without an accessor, `read` without a sink when
// `evenWithoutAccessor`, else nothing.
template <class Table, class Read, class ReadMbcs>
void withSink(DataAdapter* data, bool wanted, bool custom, bool evenWithoutAccessor, Read&& read,
              ReadMbcs&& readMbcs)
{
    const Table& adapter = readFrame::inputTable<Table>(data);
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
template <class T, int32_t Format, class Table = DataAdapterInputNumericTable, class Requested,
          class Places>
uint64_t readScaledVector(Task* task, int32_t readMode, DataAdapter* data,
                          LayoutDescriptor* layout, Requested requested, double timeout,
                          qxerr_Status* status, const Places& places)
{
    constexpr bool kDigital = std::is_same_v<Table, DataAdapterInputDigitalTable>;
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
    if constexpr (kDigital)
    {
        if (!scaledRead::sizeDigitalAdapter(*task, reader, request.kind, data, layout, channels,
                                            samples, pair, places))
            return 0;
    }
    else if (!readFrame::sizeAdapter(data, layout, channels, samples, pair, places.reserved))
    {
        return 0;
    }

    readFrame::tInputStrategies<T> strategies(Format);
    nQXDRAV100::tScalingStrategy* chosen = readFrame::blockStrategy<T, Table>(
        strategies, layout->layout, data, channels, samples, pair, places.missingData);
    if (chosen == nullptr && layout->layout == readFrame::kArrayPerChannel)
    {
        auto& table = scaledRead::pointerTable(framework.readCache, static_cast<T*>(nullptr));
        if (scaledRead::fillPointerTable<Table>(table, data, channels, samples, pair, places.tableGrowth,
                                         places.missingData))
            strategies.arrayPerChannel().data = &table;
        chosen = &strategies.arrayPerChannel();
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
    scaledRead::withSink<Table>(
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
        if constexpr (kDigital)
            lineRead::shrinkAfterShortRead(data, task->scratch, samplesRead, pair.host());
        else
            readFrame::shrinkAfterShortRead(data, channels, samplesRead, pair.host());
        if (samplesRead != 0)
        {
            // The attributes once more for what was read; this delivery reports to no one.
            nQXTRAZ100::tStatus2 fresh;
            scaledRead::withSink<Table>(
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
    if (!wanted) scaledRead::setOneSecondIntervals<Table>(data, channels, pair);
    return samplesRead;
}

// The digital waveform reads: the scaled read over line bytes in format 18, on the digital
// adapter, its line counts in the task's scratch vector.
template <class Requested>
uint64_t readDigitalWaveformVector(Task* task, int32_t readMode, DataAdapter* data,
                                   LayoutDescriptor* layout, Requested requested, double timeout,
                                   qxerr_Status* status, const DigitalWaveformReadPlaces& places)
{
    return readScaledVector<uint8_t, nQXDRAV100::iScaler::kDigitalWaveformU8,
                            DataAdapterInputDigitalTable>(task, readMode, data, layout, requested,
                                                          timeout, status, places);
}
}
