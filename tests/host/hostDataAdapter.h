// Host data adapters of all four kinds and waveform attribute accessors of both encodings:
// they keep their channels' data, record every call in order, can report a code (with a JSON
// text of their own) at the k-th call, grant less than a resize asks, claim more channels than
// they hold, hold one block or one array per channel, pre-fill new storage with 0xCC behind
// canaries (a numeric resize keeps what the storage held), and leave their data alone when
// given an error record.
#pragma once
#include "qxzertaQOR.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qxhost
{
enum class AdapterKind
{
    inputNumeric,
    inputDigital,
    outputNumeric,
    outputDigital
};

enum class AdapterStorage
{
    oneBlock,         // every channel in one block, channel 0 first (layouts 0 and 1)
    arrayPerChannel,  // a separate array for each channel (layout 2)
};

// What every recording double shares: the call log and the k-th call that reports a code.
struct CallRecorder
{
    std::vector<std::string> calls;  // "resize 3 100", "getLineMask 1", ..., in order
    int failOnCall = 0;              // when > 0, this call (1 is the first) reports failCode
    std::string failOperation;       // when set, failOnCall counts only calls of this name
    int32_t failCode = -1;           // a warning (> 0) is reported and the call still acts
    std::string failText;            // when set, the JSON text reported with failCode
    int operationCalls = 0;          // calls counted towards failOnCall so far

    // Records the call. True when the call must not act: its record held an error (left as
    // it is), or it is the one to fail with an error (the code, and failText when set, are
    // then reported into the record).
    bool record(const std::string& operation, const std::string& call, qxerr_Status* status);
};

// A waveform attribute accessor: logs each entry with its arguments ("setT0 1 f=5 s=2",
// "setAttributeBool 0 name 1", ...) and the code of the record it was given, and answers
// getDt from `intervals` (zero past its end).
template <class Accessor>
struct RecordingAccessor
{
    Accessor accessor;  // first member: the entries find the double from the accessor
    CallRecorder recorder;
    std::vector<int32_t> codesReceived;  // the record's code on entry, one per call
    std::vector<qxzertaQOR_AbsoluteTime> intervals;

    RecordingAccessor();
    RecordingAccessor(const RecordingAccessor&) = delete;
    RecordingAccessor& operator=(const RecordingAccessor&) = delete;
    Accessor* get() { return &accessor; }
    const std::vector<std::string>& calls() const { return recorder.calls; }
};

using RecordingAccessorUtf8 = RecordingAccessor<qxkavoru_IWfmAttributeAccessorUtf8>;
using RecordingAccessorMbcs = RecordingAccessor<qxkavoru_IWfmAttributeAccessorMbcs>;

class RecordingDataAdapter
{
public:
    // elementBytes: bytes of one element on the numeric kinds; digital data is one byte per
    // line, so there the line counts give the bytes of a sample.
    RecordingDataAdapter(AdapterKind kind, uint32_t elementBytes,
                         AdapterStorage storage = AdapterStorage::oneBlock);
    RecordingDataAdapter(const RecordingDataAdapter&) = delete;
    RecordingDataAdapter& operator=(const RecordingDataAdapter&) = delete;

    DataAdapter* get() { return &link_.adapter; }

    // Gives the adapter `channels` channels of `length` elements (samples on the digital
    // kinds, of lineCounts[i] bytes each), new storage filled with 0xCC, as a resize would.
    // Without line counts every digital sample is one byte.
    void shape(uint32_t channels, uint64_t length, const std::vector<uint32_t>& lineCounts = {});
    // Channels of one-byte lines (numeric: elements) of the lengths given, one each.
    void shapeLengths(const std::vector<uint64_t>& lengths);

    // The bytes of channel i as they stand, and whether every canary is as it was written.
    std::vector<unsigned char> bytes(uint32_t channel) const;
    unsigned char* channelData(uint32_t channel);
    bool canariesIntact() const;
    uint32_t channelCount() const { return static_cast<uint32_t>(lengths_.size()); }
    uint64_t length(uint32_t channel) const { return lengths_[channel]; }

    CallRecorder recorder;
    int64_t grantCap = -1;          // when >= 0, a resize grants at most this many per channel
    int64_t claimedChannels = -1;   // when >= 0, what getChannelCount answers instead
    uint32_t lineCount = 0;         // what getLineCount answers
    std::vector<uint64_t> lineMasks;  // what getLineMask answers per channel (0 past its end)
    bool keepBytes = false;         // a resize of one block keeps its leading bytes, as a host's would
    bool nullData = false;          // getChannelData and getConstChannelData give null
    qxkavoru_IWfmAttributeAccessorUtf8* utf8Accessor = nullptr;
    qxkavoru_IWfmAttributeAccessorMbcs* mbcsAccessor = nullptr;
    const std::vector<std::string>& calls() const { return recorder.calls; }

    static constexpr unsigned char kFill = 0xCC;
    static constexpr unsigned char kCanary = 0xA5;
    static constexpr std::size_t kCanaryBytes = 16;

    // The operations behind the tables, reached from the C functions.
    uint32_t getChannelCount(qxerr_Status* status);
    uint64_t getChannelLength(uint32_t channel, qxerr_Status* status);
    void resize(uint32_t channels, int64_t elementsPerChannel, qxerr_Status* status);
    void resizeLines(const ArrayViewU32* lineCounts, int64_t samplesPerChannel,
                     qxerr_Status* status);
    unsigned char* getChannelData(const char* name, uint32_t channel, qxerr_Status* status);
    uint32_t getLineCount(qxerr_Status* status);
    uint64_t getLineMask(uint32_t channel, qxerr_Status* status);
    void recordQuery(const char* name);
    static RecordingDataAdapter* ownerOf(DataAdapter* adapter);

private:
    uint64_t bytesOf(uint32_t channel) const;
    // Lays out fresh storage for lengths_ and lineCounts_.
    void build();
    // A numeric resize keeps the bytes each array held, as far as the new one reaches, as a
    // host's growable array does.
    void keepFrom(const std::vector<std::vector<unsigned char>>& before);

    // What the host hands out: the adapter, and beside it the way back to this double.
    struct Link
    {
        DataAdapter adapter;
        RecordingDataAdapter* owner;
    } link_;
    AdapterKind kind_;
    uint32_t elementBytes_;
    AdapterStorage storage_;
    std::vector<uint64_t> lengths_;
    std::vector<uint32_t> lineCounts_;
    // Each array: canary, data, canary. One array in all for oneBlock storage.
    std::vector<std::vector<unsigned char>> arrays_;
};
}
