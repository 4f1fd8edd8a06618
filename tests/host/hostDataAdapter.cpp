// Host data adapters and waveform attribute accessors with call logs, failure injection,
// resize caps, 0xCC pre-fill and canaries.
#include "host/hostDataAdapter.h"

#include <algorithm>
#include <cstring>

namespace qxhost
{
// Logs a call and decides whether it has to stop: on true, callers with a result return zero or
// null and the resizing ones leave the storage alone. `operation` is the bare name matched with
// failOperation; `call` adds the arguments for the log.
bool CallRecorder::record(const std::string& operation, const std::string& call,
                          qxerr_Status* status)
{
    // Logged ahead of the early returns, so calls that arrive with an error or get one injected
    // are in the log too.
    calls.push_back(call);
    // A call arriving with an error is not counted towards failOnCall.
    if (status != nullptr && status->code < 0) return true;
    // An empty failOperation counts every operation. With "resize" and a failOnCall of 2, the
    // first resize goes through and the second gets failCode; a getDt between them does not count.
    if (failOperation.empty() || failOperation == operation) ++operationCalls;
    if (failOnCall <= 0 || operationCalls != failOnCall) return false;
    // With no status there is nowhere to put the code, but a negative one still stops the call.
    if (status == nullptr) return failCode < 0;
    status->code = failCode;
    // Two bytes more than the text, for its NUL and the closing 'J': a text of 3 characters asks
    // for 5. If the reallocation returns 0, the code stands without a text.
    if (!failText.empty() && status->reallocJson(status, uint32_t(failText.size() + 2)) != 0)
    {
        // The text, then zeros up to the 'J' the record's reallocation keeps last.
        std::memset(status->json, 0, status->jsonCapacity - 1);
        std::memcpy(status->json, failText.data(), failText.size());
    }
    // A positive failCode is left in the status as a warning, and the call still does its work.
    return failCode < 0;
}

// ---- Waveform attribute accessors -------------------------------------------------------------
namespace
{
// The callbacks get only the C accessor, so it must stay at the very start of RecordingAccessor; a
// member placed before it would make this cast point at the wrong address.
template <class Accessor>
RecordingAccessor<Accessor>* self(Accessor* accessor)
{
    return reinterpret_cast<RecordingAccessor<Accessor>*>(accessor);
}

// A time of 2 seconds and fraction 5 reads "f=5 s=2".
std::string timeText(const qxzertaQOR_AbsoluteTime* time)
{
    return "f=" + std::to_string(time->fractionalSeconds) + " s=" + std::to_string(time->seconds);
}

// Common start of the accessor callbacks. The incoming code is kept before record can overwrite it
// with an injected one. Unlike record, this needs a status that is not null.
template <class Accessor>
bool recordEntry(Accessor* accessor, const char* operation, const std::string& arguments,
                 qxerr_Status* status)
{
    RecordingAccessor<Accessor>* me = self(accessor);
    me->codesReceived.push_back(status->code);
    return me->recorder.record(operation, std::string(operation) + " " + arguments, status);
}

template <class Accessor>
qxzertaQOR_AbsoluteTime getDt(Accessor* accessor, uint32_t channel, qxerr_Status* status)
{
    if (recordEntry(accessor, "getDt", std::to_string(channel), status)) return {0, 0};
    const auto& intervals = self(accessor)->intervals;
    // A channel without an interval gets a zero one and no error.
    return channel < intervals.size() ? intervals[channel] : qxzertaQOR_AbsoluteTime{0, 0};
}

// The setters store nothing: the log line and the status are their whole effect, so the result of
// recordEntry is not needed.
template <class Accessor>
void setT0(Accessor* accessor, uint32_t channel, const qxzertaQOR_AbsoluteTime* t0,
           qxerr_Status* status)
{
    recordEntry(accessor, "setT0", std::to_string(channel) + " " + timeText(t0), status);
}

template <class Accessor>
void setDt(Accessor* accessor, uint32_t channel, const qxzertaQOR_AbsoluteTime* dt,
           qxerr_Status* status)
{
    recordEntry(accessor, "setDt", std::to_string(channel) + " " + timeText(dt), status);
}

// The value is logged as a number, since std::to_string promotes uint8_t to int.
template <class Accessor>
void setAttributeBool(Accessor* accessor, uint32_t channel, const char* name, uint8_t value,
                      qxerr_Status* status)
{
    recordEntry(accessor, "setAttributeBool",
                std::to_string(channel) + " " + name + " " + std::to_string(value), status);
}

// std::to_string formats as %f does: 2.5 is logged as 2.500000, and differences beyond the sixth
// decimal do not show.
template <class Accessor>
void setAttributeF64(Accessor* accessor, uint32_t channel, const char* name, double value,
                     qxerr_Status* status)
{
    recordEntry(accessor, "setAttributeF64",
                std::to_string(channel) + " " + name + " " + std::to_string(value), status);
}

template <class Accessor>
void setAttributeI32(Accessor* accessor, uint32_t channel, const char* name, int32_t value,
                     qxerr_Status* status)
{
    recordEntry(accessor, "setAttributeI32",
                std::to_string(channel) + " " + name + " " + std::to_string(value), status);
}

// `name` and `value` are appended as C strings, so both must be non-null and end in NUL.
template <class Accessor>
void setAttributeString(Accessor* accessor, uint32_t channel, const char* name, const char* value,
                        qxerr_Status* status)
{
    recordEntry(accessor, "setAttributeString",
                std::to_string(channel) + " " + name + " " + value, status);
}

// The two table types share their member names, so one template fills both. Value initialisation
// leaves members not assigned here null.
template <class Table, class Accessor>
Table accessorTable()
{
    Table table{};
    table.getDt = &getDt<Accessor>;
    table.setT0 = &setT0<Accessor>;
    table.setDt = &setDt<Accessor>;
    table.setAttributeBool = &setAttributeBool<Accessor>;
    table.setAttributeF64 = &setAttributeF64<Accessor>;
    table.setAttributeI32 = &setAttributeI32<Accessor>;
    table.setAttributeString = &setAttributeString<Accessor>;
    return table;
}

const qxkavoru_IWfmAttributeAccessorUtf8Table utf8Table =
    accessorTable<qxkavoru_IWfmAttributeAccessorUtf8Table, qxkavoru_IWfmAttributeAccessorUtf8>();
const qxkavoru_IWfmAttributeAccessorMbcsTable mbcsTable =
    accessorTable<qxkavoru_IWfmAttributeAccessorMbcsTable, qxkavoru_IWfmAttributeAccessorMbcs>();
}

template <>
RecordingAccessor<qxkavoru_IWfmAttributeAccessorUtf8>::RecordingAccessor() : accessor{&utf8Table}
{
}
template <>
RecordingAccessor<qxkavoru_IWfmAttributeAccessorMbcs>::RecordingAccessor() : accessor{&mbcsTable}
{
}

// ---- Data adapters ----------------------------------------------------------------------------
namespace
{
// The functions below have the plain signatures the C tables need. They only find the owner and
// forward to it, which keeps logging and failure injection in the class.
RecordingDataAdapter* self(DataAdapter* adapter)
{
    return RecordingDataAdapter::ownerOf(adapter);
}

uint32_t getChannelCount(DataAdapter* adapter, qxerr_Status* status)
{
    return self(adapter)->getChannelCount(status);
}

uint64_t getChannelLength(DataAdapter* adapter, uint32_t channel, qxerr_Status* status)
{
    return self(adapter)->getChannelLength(channel, status);
}

void resize(DataAdapter* adapter, uint32_t channels, int64_t elements, qxerr_Status* status)
{
    self(adapter)->resize(channels, elements, status);
}

void resizeLines(DataAdapter* adapter, const ArrayViewU32* lineCounts, int64_t samples,
                 qxerr_Status* status)
{
    self(adapter)->resizeLines(lineCounts, samples, status);
}

void* getChannelData(DataAdapter* adapter, uint32_t channel, qxerr_Status* status)
{
    return self(adapter)->getChannelData("getChannelData", channel, status);
}

// Shares its member with getChannelData; the name passed keeps the two apart in the log and for
// failOperation.
const void* getConstChannelData(DataAdapter* adapter, uint32_t channel, qxerr_Status* status)
{
    return self(adapter)->getChannelData("getConstChannelData", channel, status);
}

qxkavoru_IWfmAttributeAccessorUtf8* getUtf8(DataAdapter* adapter)
{
    self(adapter)->recordQuery("getWfmAttributeAccessorUtf8");
    return self(adapter)->utf8Accessor;
}

qxkavoru_IWfmAttributeAccessorMbcs* getMbcs(DataAdapter* adapter)
{
    self(adapter)->recordQuery("getWfmAttributeAccessorMbcs");
    return self(adapter)->mbcsAccessor;
}

uint32_t getLineCount(DataAdapter* adapter, qxerr_Status* status)
{
    return self(adapter)->getLineCount(status);
}

uint64_t getLineMask(DataAdapter* adapter, uint32_t channel, qxerr_Status* status)
{
    return self(adapter)->getLineMask(channel, status);
}

// The initialisers are positional and must follow the member order of the table types. Slots given
// nullptr or {} have no callback here.
const DataAdapterInputNumericTable inputNumericTable = {
    nullptr, &getChannelLength, {}, &resize, &getChannelData, &getUtf8, &getMbcs};
const DataAdapterInputDigitalTable inputDigitalTable = {
    &getChannelCount, &getChannelLength, {}, &resizeLines, &getChannelData, &getUtf8, &getMbcs,
    &getLineCount, &getLineMask};
const DataAdapterOutputNumericTable outputNumericTable = {
    &getChannelCount, &getChannelLength, &getConstChannelData, &getUtf8, &getMbcs};
const DataAdapterOutputDigitalTable outputDigitalTable = {
    &getChannelCount, &getChannelLength, nullptr, &getConstChannelData, &getUtf8, &getMbcs, {},
    &getLineCount, &getLineMask};
}

// Stores this object's address for the callbacks to find, so the object must stay where it was
// built. Buffers come later, with shape, shapeLengths or a resize.
RecordingDataAdapter::RecordingDataAdapter(AdapterKind kind, uint32_t elementBytes,
                                           AdapterStorage storage)
    : link_{{}, this}, kind_(kind), elementBytes_(elementBytes), storage_(storage)
{
    DataAdapter& adapter = link_.adapter;
    switch (kind)
    {
    case AdapterKind::inputNumeric: adapter.table.inputNumeric = &inputNumericTable; break;
    case AdapterKind::inputDigital: adapter.table.inputDigital = &inputDigitalTable; break;
    case AdapterKind::outputNumeric: adapter.table.outputNumeric = &outputNumericTable; break;
    case AdapterKind::outputDigital: adapter.table.outputDigital = &outputDigitalTable; break;
    }
}

RecordingDataAdapter* RecordingDataAdapter::ownerOf(DataAdapter* adapter)
{
    // The adapter is the first member of its link.
    return reinterpret_cast<Link*>(adapter)->owner;
}

// Digital data takes one byte per line and sample, so 3 samples of 2 lines need 6 bytes; 3 numeric
// elements of 16 bytes need 48.
uint64_t RecordingDataAdapter::bytesOf(uint32_t channel) const
{
    const bool digital = kind_ == AdapterKind::inputDigital || kind_ == AdapterKind::outputDigital;
    return lengths_[channel] * (digital ? lineCounts_[channel] : elementBytes_);
}

// Channels without a line count get 1 and surplus counts are ignored: three channels with {4, 2}
// have 4, 2 and 1 lines.
void RecordingDataAdapter::shape(uint32_t channels, uint64_t length,
                                 const std::vector<uint32_t>& lineCounts)
{
    lengths_.assign(channels, length);
    lineCounts_.assign(channels, 1);
    for (uint32_t i = 0; i < channels && i < lineCounts.size(); ++i) lineCounts_[i] = lineCounts[i];
    build();
}

void RecordingDataAdapter::shapeLengths(const std::vector<uint64_t>& lengths)
{
    lengths_ = lengths;
    lineCounts_.assign(lengths.size(), 1);
    build();
}

// Replaces the buffers according to lengths_ and lineCounts_, which must be set first. Pointers
// obtained from channelData before this are no longer valid.
void RecordingDataAdapter::build()
{
    const uint32_t channels = channelCount();
    std::vector<unsigned char> kept;
    // Saved before arrays_ is cleared. The block is kept as raw bytes without regard to channels:
    // when two channels grow from 4 to 6 bytes, the first two bytes of the old channel 1 end up in
    // channel 0.
    if (keepBytes && storage_ == AdapterStorage::oneBlock && !arrays_.empty())
        kept.assign(arrays_[0].begin() + kCanaryBytes, arrays_[0].end() - kCanaryBytes);
    arrays_.clear();
    const auto addArray = [this](uint64_t bytes) {
        // Canary, filled data, canary. A channel of zero bytes still gets both canaries, so
        // writing even one byte to it can be detected.
        std::vector<unsigned char> array(bytes + 2 * kCanaryBytes, kFill);
        std::fill(array.begin(), array.begin() + kCanaryBytes, kCanary);
        std::fill(array.end() - kCanaryBytes, array.end(), kCanary);
        arrays_.push_back(std::move(array));
    };
    if (storage_ == AdapterStorage::oneBlock)
    {
        uint64_t total = 0;
        for (uint32_t i = 0; i < channels; ++i) total += bytesOf(i);
        addArray(total);
        // The smaller size wins when the block shrinks; with nothing kept, no byte is copied and
        // the fill stays.
        std::copy_n(kept.begin(), std::min<uint64_t>(kept.size(), total),
                    arrays_[0].begin() + kCanaryBytes);
    }
    else
        for (uint32_t i = 0; i < channels; ++i) addArray(bytesOf(i));
}

// In one block the channels lie end to end: after a channel of 6 bytes, channel 1 starts 6 bytes
// past the leading canary. The index is not checked here, so it must be below the channel count.
unsigned char* RecordingDataAdapter::channelData(uint32_t channel)
{
    if (storage_ == AdapterStorage::arrayPerChannel) return arrays_[channel].data() + kCanaryBytes;
    uint64_t offset = 0;
    for (uint32_t i = 0; i < channel; ++i) offset += bytesOf(i);
    return arrays_[0].data() + kCanaryBytes + offset;
}

std::vector<unsigned char> RecordingDataAdapter::bytes(uint32_t channel) const
{
    const unsigned char* first = const_cast<RecordingDataAdapter*>(this)->channelData(channel);
    return std::vector<unsigned char>(first, first + bytesOf(channel));
}

// Compares inwards from both ends of each array. In one-block storage the canaries surround the
// whole block, so a write running from one channel into the next does not show here.
bool RecordingDataAdapter::canariesIntact() const
{
    for (const std::vector<unsigned char>& array : arrays_)
        for (std::size_t i = 0; i < kCanaryBytes; ++i)
            if (array[i] != kCanary || array[array.size() - 1 - i] != kCanary) return false;
    return true;
}

uint32_t RecordingDataAdapter::getChannelCount(qxerr_Status* status)
{
    if (recorder.record("getChannelCount", "getChannelCount", status)) return 0;
    // claimedChannels changes only this answer; the buffers and the range checks go by the real
    // count.
    return claimedChannels >= 0 ? static_cast<uint32_t>(claimedChannels) : channelCount();
}

uint64_t RecordingDataAdapter::getChannelLength(uint32_t channel, qxerr_Status* status)
{
    if (recorder.record("getChannelLength", "getChannelLength " + std::to_string(channel), status))
        return 0;
    // A channel that is claimed but has no storage reports length 0.
    return channel < channelCount() ? lengths_[channel] : 0;
}

void RecordingDataAdapter::resize(uint32_t channels, int64_t elementsPerChannel,
                                  qxerr_Status* status)
{
    if (recorder.record("resize",
                        "resize " + std::to_string(channels) + " " +
                            std::to_string(elementsPerChannel),
                        status))
        return;
    // A negative request counts as 0, and a grantCap of 0 or more limits the rest: 100 with a cap
    // of 40 grants 40. The status does not tell of the cut; getChannelLength does.
    int64_t granted = std::max<int64_t>(elementsPerChannel, 0);
    if (grantCap >= 0) granted = std::min(granted, grantCap);
    // Moving the arrays out leaves build nothing to keep, so its keepBytes copy does not run.
    // keepFrom then restores the old bytes whatever keepBytes says.
    std::vector<std::vector<unsigned char>> before = std::move(arrays_);
    shape(channels, static_cast<uint64_t>(granted));
    keepFrom(before);
}

// Copies array by array, so separately stored channels each keep their beginning. Both sizes
// include two canaries, hence the subtraction: 8 and 12 data bytes give 8 to copy, and the rest
// stays filled.
void RecordingDataAdapter::keepFrom(const std::vector<std::vector<unsigned char>>& before)
{
    for (std::size_t i = 0; i < arrays_.size() && i < before.size(); ++i)
    {
        const std::size_t kept =
            std::min(arrays_[i].size(), before[i].size()) - 2 * kCanaryBytes;
        std::copy_n(before[i].begin() + kCanaryBytes, kept, arrays_[i].begin() + kCanaryBytes);
    }
}

// One line count per channel, so the length of the view is also the new channel count. Old bytes
// survive only through build, that is in one block with keepBytes set.
void RecordingDataAdapter::resizeLines(const ArrayViewU32* lineCounts, int64_t samplesPerChannel,
                                       qxerr_Status* status)
{
    // Line counts 4 and 2 with 100 samples are logged as "resizeLines {4,2} 100", the samples as
    // requested, before any cap.
    std::string call = "resizeLines {";
    for (uint64_t i = 0; i < lineCounts->count; ++i)
        call += (i == 0 ? "" : ",") + std::to_string(lineCounts->data[i]);
    if (recorder.record("resizeLines", call + "} " + std::to_string(samplesPerChannel), status))
        return;
    int64_t granted = std::max<int64_t>(samplesPerChannel, 0);
    if (grantCap >= 0) granted = std::min(granted, grantCap);
    shape(static_cast<uint32_t>(lineCounts->count), static_cast<uint64_t>(granted),
          std::vector<uint32_t>(lineCounts->data, lineCounts->data + lineCounts->count));
}

unsigned char* RecordingDataAdapter::getChannelData(const char* name, uint32_t channel,
                                                    qxerr_Status* status)
{
    if (recorder.record(name, std::string(name) + " " + std::to_string(channel), status))
        return nullptr;
    // Null comes back here without an error in the status, unlike a null from an injected failure.
    if (nullData || channel >= channelCount()) return nullptr;
    return channelData(channel);
}

uint32_t RecordingDataAdapter::getLineCount(qxerr_Status* status)
{
    return recorder.record("getLineCount", "getLineCount", status) ? 0 : lineCount;
}

uint64_t RecordingDataAdapter::getLineMask(uint32_t channel, qxerr_Status* status)
{
    if (recorder.record("getLineMask", "getLineMask " + std::to_string(channel), status)) return 0;
    return channel < lineMasks.size() ? lineMasks[channel] : 0;
}

// Without a status an injected code has nowhere to go, yet the query is counted: with an empty
// failOperation it can be the very call failOnCall names.
void RecordingDataAdapter::recordQuery(const char* name) { recorder.record(name, name, nullptr); }
}
