// The two frames every sample write runs around its one call of the framework task's writer:
// the vector frame (the host's data adapter and layout descriptor, the strategy the layout
// selects, the pointer vector of one array per channel and the timing a waveform carries) and
// the scalar frame (one sample taken by value). Each export stamps one of them with its sample
// type, format and places. Nothing here allocates on the way to a successful write, except a
// pointer vector of one array per channel that must grow and the timing step of a waveform
// that offers its attributes.
#pragma once
#include "qxzertaQOR.h"
#include "qxdrav/scalingStrategies.h"
#include "qxerr/errorCodes.h"
#include "qxerr/raise.h"
#include "qxvuna/genericAttributes.h"
#include "qxvuna/tTask.h"
#include "qxvuna/write.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/dataAccessUtilities.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzertaQOR/statusPair.h"
#include "qxzertaQOR/waveformTime.h"
#include "qxzertaQOR/writeModes.h"
#include "qxzertaQOR/writeFunctionsPlaces.h"
#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/readerWriterQueries.h"
#include "qxzrtfu/timingSettings.h"

#include <cstdint>
#include <type_traits>

namespace qxzertaQOR
{
// What a vector write's data is, which fixes its adapter kind, the layouts it accepts and
// whether a line mask is set up.
enum class tWriteData
{
    numeric,          // numeric adapter; layouts 0 and 1
    lines,            // digital adapter; layouts 0 and 1, with the line mask
    scaledWaveform,   // numeric adapter; layouts 0, 1 and 2, with the waveform's timing
    digitalWaveform,  // digital adapter; layouts 0, 1 and 2, with the line mask and timing
};

namespace writeFrameDetail
{
constexpr int32_t kInterleaved = QXZERTAQOR_LAYOUT_INTERLEAVED;
constexpr int32_t kNoninterleaved = QXZERTAQOR_LAYOUT_GROUPED_BY_CHANNEL;
constexpr int32_t kArrayPerChannel = QXZERTAQOR_LAYOUT_ARRAY_PER_CHANNEL;

template <tWriteData Kind>
constexpr bool isDigital = Kind == tWriteData::lines || Kind == tWriteData::digitalWaveform;
template <tWriteData Kind>
constexpr bool isWaveform = Kind == tWriteData::scaledWaveform || Kind == tWriteData::digitalWaveform;

// The adapter's table of the write's kind: getConstChannelData at position 2 of the numeric
// kind, 3 of the digital kind; the count and the length at 0 and 1 in both.
template <tWriteData Kind>
using tTable = std::conditional_t<isDigital<Kind>, DataAdapterOutputDigitalTable,
                                  DataAdapterOutputNumericTable>;

template <tWriteData Kind>
const tTable<Kind>& tableOf(DataAdapter* data)
{
    if constexpr (isDigital<Kind>)
        return *data->table.outputDigital;
    else
        return *data->table.outputNumeric;
}

// The write cache's pointer vector of layout 2 for the waveform's element type.
template <class T>
auto& pointerVectorOf(nQXVUNA100::tWriteCache& cache)
{
    if constexpr (sizeof(T) == 1)
        return cache.digitalData;
    else
        return cache.scaledData;
}

// What a vector write learns of the host's data before it builds its strategy.
struct tShape
{
    uint32_t channels;
    uint64_t samplesPerChannel;
};

// Layouts 0 and 1: the one block that holds every channel, and its channel count when the
// data is not empty. A null block for data that holds samples is refused: the writer would
// read through it.
template <tWriteData Kind, class Strategy, class Places>
void pointAtBlock(Strategy& strategy, DataAdapter* data, int32_t layout, const tShape& shape,
                  StatusPair& pair, const Places& places)
{
    strategy.data = static_cast<decltype(strategy.data)>(
        tableOf<Kind>(data).getConstChannelData(data, 0, pair.host()));
    if (!isWriteDataEmpty(data, layout, pair.host()))
    {
        strategy.channelCount = shape.channels;
        if (strategy.data == nullptr) qxerr::raise(pair.host(), qxerr::kBadPointer, places.missingData);
    }
}

// Layout 2: the write cache's pointer vector resized to the adapter's channels and filled
// with each channel's array. An adapter of more channels than the `taskChannels` the write
// moves is refused before anything is gathered, as the writer refuses it in the block layouts
// (fewer arrays than channels the strategy refuses once it would reach past them, and none is
// a write of nothing). Every array must hold channel 0's samples and be there when it holds
// any: the writer reads that many from each. Nothing is gathered for a write that has
// already failed.
template <class T, tWriteData Kind, class Strategy>
void gatherArrays(Strategy& strategy, DataAdapter* data, const tShape& shape,
                  uint32_t taskChannels, nQXVUNA100::tTask& task, StatusPair& pair,
                  const WaveformWritePlaces& places)
{
    if (pair.failed()) return;
    if (shape.channels > taskChannels)
    {
        qxerr::raise(pair.host(), qxerr::kChannelCountMismatch, places.channelCount);
        return;
    }
    auto& pointers = pointerVectorOf<T>(task.writeCache);
    if (!pointers.resize(shape.channels, nullptr))
        qxerr::raise(pair.host(), qxerr::kAllocationFailed, places.growth);
    else
    {
        const tTable<Kind>& table = tableOf<Kind>(data);
        for (uint32_t i = 0; i < shape.channels; ++i)
        {
            pointers[i] = static_cast<const T*>(table.getConstChannelData(data, i, pair.host()));
            if (i > 0 && table.getChannelLength(data, i, pair.host()) < shape.samplesPerChannel)
                qxerr::raise(pair.host(), qxerr::kInvalidParameter, places.shortChannel);
            if (pointers[i] == nullptr && shape.samplesPerChannel > 0)
                qxerr::raise(pair.host(), qxerr::kBadPointer, places.missingData);
        }
    }
    if (pair.framework().isNotFatal()) strategy.data = &pointers;
}

// The accessor's sample interval of channel 0, when the data offers an accessor and the task
// runs on a clock master of its own (timing attribute 12540 not 0); false otherwise.
template <tWriteData Kind>
bool waveformInterval(DataAdapter* data, nQXVUNA100::tTask& task, StatusPair& pair,
                      qxzertaQOR_AbsoluteTime& interval)
{
    const tTable<Kind>& table = tableOf<Kind>(data);
    qxkavoru_IWfmAttributeAccessorUtf8* utf8 = table.getWfmAttributeAccessorUtf8(data);
    qxkavoru_IWfmAttributeAccessorMbcs* mbcs =
        utf8 == nullptr ? table.getWfmAttributeAccessorMbcs(data) : nullptr;
    if (utf8 == nullptr && mbcs == nullptr) return false;

    // Whether the task is its own clock master is only a question: what the framework
    // answers to a failed look-up never reaches the host.
    uint32_t clockMaster = 0;
    {
        nQXTRAZ100::tStatus2 own;
        nQXVUNA100::getTimingAttributeValue<nQXZEB200::tU32Attribute>(
            task, nQXVUNA100::tConstCache::emptyListW, nQXZRTFU::kSettingClockMaster, clockMaster,
            own);
        own.releaseImplementation();
    }
    if (clockMaster == 0) return false;
    interval = utf8 != nullptr ? utf8->table->getDt(utf8, 0, pair.host())
                               : mbcs->table->getDt(mbcs, 0, pair.host());
    return true;
}

// Steps 11 to 16 with the strategy the layout selected: data, line mask, auto-start and
// timeout, the waveform's timing, the write.
template <class T, tWriteData Kind, class Strategy, class Places>
uint64_t writeThrough(Strategy& strategy, int32_t writeKind, DataAdapter* data, int32_t layout,
                      const tShape& shape, uint32_t autoStart, double timeout,
                      nQXVUNA100::tTask& task, StatusPair& pair, const Places& places)
{
    constexpr bool kArrays =
        std::is_same_v<Strategy, nQXDRAV100::tArrayPerChannelOutputScalingStrategy<T>>;
    // The channels the write moves, where the host's data is held to them here: the arrays of
    // layout 2 and the line mask of digital data.
    uint32_t taskChannels = 0;
    if constexpr (kArrays || isDigital<Kind>)
        taskChannels = nQXVUNA100::getWriterChannelCount(task, writeKind, pair.framework());
    if constexpr (kArrays)
        gatherArrays<T, Kind>(strategy, data, shape, taskChannels, task, pair, places);
    else
        pointAtBlock<Kind>(strategy, data, layout, shape, pair, places);
    if constexpr (isDigital<Kind>)
        setupLineMask<DataAdapterOutputDigitalTable>(strategy, data, task.writeCache.lineMask,
                                                     taskChannels, pair.host());
    nQXVUNA100::setWriteAutoStartAndTimeout(task, autoStart, timeout, pair.framework());
    if constexpr (isWaveform<Kind>)
    {
        qxzertaQOR_AbsoluteTime interval{};
        if (waveformInterval<Kind>(data, task, pair, interval))
            nQXVUNA100::applyWaveformTiming(task, convertTimeValueToSeconds(interval),
                                            shape.samplesPerChannel, pair.framework());
    }
    uint64_t written = 0;
    task.writer()->write(writeKind, shape.samplesPerChannel, &strategy, &written, pair.framework());
    return written;
}

// The vector frame over an export's places, after the export has checked its pointers and
// resolved its task handle.
template <class T, int32_t Format, tWriteData Kind, class Places>
uint64_t writeBlocks(Task* task, int32_t mode, DataAdapter* data, LayoutDescriptor* layout,
                     uint32_t autoStart, double timeout, qxerr_Status* status,
                     const Places& places)
{
    nQXVUNA100::tTask& framework = *task->frameworkTask;
    StatusPair pair(status);
    if (!nQXVUNA100::requireWriter(framework, pair.framework()) || pair.failed()) return 0;
    // A refused mode does not stop the frame: the write receives its error and does nothing.
    const int32_t writeKind = convertWriteModeSelector(mode, pair.framework());

    const tTable<Kind>& table = tableOf<Kind>(data);
    tShape shape{table.getChannelCount(data, pair.host()), 0};
    if (shape.channels != 0) shape.samplesPerChannel = table.getChannelLength(data, 0, pair.host());

    if (layout->reserved != nullptr)
    {
        if (!holdsError(pair.host())) qxerr::raise(pair.host(), qxerr::kInvalidParameter, places.reserved);
        return 0;
    }
    if (layout->layout != kArrayPerChannel && (shape.samplesPerChannel == 1 || shape.channels == 1))
        layout->layout = kInterleaved;

    const int32_t chosen = layout->layout;
    if (chosen == kInterleaved)
    {
        nQXDRAV100::tInterleavedOutputScalingStrategy<T> strategy(Format);
        return writeThrough<T, Kind>(strategy, writeKind, data, chosen, shape, autoStart, timeout,
                                     framework, pair, places);
    }
    if (chosen == kNoninterleaved)
    {
        nQXDRAV100::tNoninterleavedOutputScalingStrategy<T> strategy(Format);
        return writeThrough<T, Kind>(strategy, writeKind, data, chosen, shape, autoStart, timeout,
                                     framework, pair, places);
    }
    if constexpr (isWaveform<Kind>)
        if (chosen == kArrayPerChannel)
        {
            nQXDRAV100::tArrayPerChannelOutputScalingStrategy<T> strategy(Format);
            return writeThrough<T, Kind>(strategy, writeKind, data, chosen, shape, autoStart,
                                         timeout, framework, pair, places);
        }
    if (!holdsError(pair.host())) qxerr::raise(pair.host(), qxerr::kBadSelector, places.layout);
    return 0;
}
}

// A vector write of samples of type T in `Format` from one block (layouts 0 and 1): counter,
// binary, port and line samples.
template <class T, int32_t Format, tWriteData Kind>
uint64_t writeVector(Task* task, int32_t mode, DataAdapter* data, LayoutDescriptor* layout,
                     uint32_t autoStart, double timeout, qxerr_Status* status,
                     const VectorWritePlaces& places)
{
    static_assert(!writeFrameDetail::isWaveform<Kind>, "waveforms are written by writeWaveform");
    return writeFrameDetail::writeBlocks<T, Format, Kind>(task, mode, data, layout, autoStart,
                                                          timeout, status, places);
}

// A waveform write: also one array per channel (layout 2), and the task's sample clock timed
// from the waveform's interval.
template <class T, int32_t Format, tWriteData Kind>
uint64_t writeWaveform(Task* task, int32_t mode, DataAdapter* data, LayoutDescriptor* layout,
                       uint32_t autoStart, double timeout, qxerr_Status* status,
                       const WaveformWritePlaces& places)
{
    static_assert(writeFrameDetail::isWaveform<Kind>, "blocks are written by writeVector");
    return writeFrameDetail::writeBlocks<T, Format, Kind>(task, mode, data, layout, autoStart,
                                                          timeout, status, places);
}

// A write of one sample of type T in `Format`, taken by value: the strategy points at the
// function's own copy, with one channel and one sample per channel.
template <class T, int32_t Format>
uint64_t writeScalar(Task* task, int32_t mode, uint32_t autoStart, double timeout, T value,
                     qxerr_Status* status)
{
    nQXVUNA100::tTask& framework = *task->frameworkTask;
    StatusPair pair(status);
    if (!nQXVUNA100::requireWriter(framework, pair.framework()) || pair.failed()) return 0;
    const int32_t writeKind = convertWriteModeSelector(mode, pair.framework());
    nQXDRAV100::tInterleavedOutputScalingStrategy<T> strategy(Format);
    strategy.data = &value;
    strategy.channelCount = 1;
    // A line value is one byte of one line: the writer refuses a channel of more lines rather
    // than read them past the value.
    if constexpr (Format == nQXDRAV100::iScaler::kLineU8) strategy.lineCount = 1;
    nQXVUNA100::setWriteAutoStartAndTimeout(framework, autoStart, timeout, pair.framework());
    uint64_t written = 0;
    framework.writer()->write(writeKind, 1, &strategy, &written, pair.framework());
    return written;
}
}
