// The device engine behind a task's reader and writer: what each channel delivers or takes,
// the scalers that convert between the framework's blocks and the caller's memory, where the
// reads stand on the task's clock, and what the writes left.
#pragma once
#include "qxzrtfu/dataTransferControl.h"
#include "qxzrtfu/tTask.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace nQXZRTFU
{
enum class tSampleKind
{
    analogInput,
    analogOutput,
    digitalInput,
    digitalOutput,
    counterInput,
    counterOutput,
};

// What the writes left on one channel: the latest `capacity` elements, in a ring once it is
// full, so that a write moves each element once and allocates nothing once it has grown.
struct tWrittenSamples
{
    std::vector<double> data;
    std::size_t head = 0;  // the oldest element, once the ring is full

    void add(const double* elements, std::size_t count, std::size_t capacity);
    std::vector<double> inOrder() const;
};

// A task channel as the engine sees it.
struct tEngineChannel
{
    tSampleKind kind = tSampleKind::analogInput;
    uint32_t p = 0;               // its number on the device (simulatedSamples.h)
    double min = -10, max = 10;   // the actual range of an analog channel
    std::vector<uint32_t> lines;  // a digital channel's line numbers q, in order
};

// Converts one block of one channel: `count` samples from the framework's form at `from` to
// the caller's memory at `to`, `stride` bytes apart (or back, for an output scaler). An output
// scaler of lines keeps their latest states in its setup.
using tConvert = void (*)(struct tScalerSetup& setup, const unsigned char* from,
                          uint64_t count, unsigned char* to, uint32_t stride);

struct tScalerSetup
{
    tConvert convert = nullptr;
    uint32_t width = 0;       // bytes of one sample in the caller's memory
    uint32_t lines = 0;       // line samples: the channel's lines
    uint32_t lineMask = ~0u;  // line samples: the lines moved
    double gain = 1, offset = 0;  // scaled analog samples
    uint8_t highLine = 1;     // line samples read: the byte of a high line
    std::vector<uint8_t> lineStates;  // line samples written: the lines' latest states
    // Analog inputs: one period of the device's ramp in the framework's form, which the
    // scaler reads in place from the channel's phase on, so that no block is filled.
    const unsigned char* ramp = nullptr;
    uint32_t rampPhase = 0;  // the ramp's index of the channel's sample 0
    uint32_t formBytes = 0;  // of one sample in the framework's form
};

// One period of the analog ramp scaled to a range, as a device holding f64 samples keeps it.
struct tRampTable
{
    double gain = 0, offset = 0;
    std::vector<double> values;
};

// The scaler of one channel; `slot` is where its samples lie in the framework's block.
class tChannelScaler final : public nQXDRAV100::iScaler
{
public:
    uint32_t getRawDataWidth(nQXTRAZ100::tStatus2& status) override;
    uint32_t getScaledDataWidth(int32_t format, nQXTRAZ100::tStatus2& status) override;
    void scaleSamples(void* position, uint32_t stride, const uint64_t& valueA,
                      const uint64_t& valueB, uint64_t zero, void* frameworkBuffer,
                      int32_t format, nQXTRAZ100::tStatus2& status) override;

    const tEngineChannel* channel = nullptr;
    uint32_t rawBits = 16;
    uint64_t slot = 0;  // byte offset in the block
    bool output = false;
    int32_t format = 0;  // the format it was prepared for
    uint64_t preparedWith = 0;  // the device settings' generation it was prepared under; 0: none
    tScalerSetup setup;
};

// Sets the scaler up for `format`: its conversion and width, and the bytes one sample of its
// channel takes in the framework's block; an analog input's ramp comes from `ramps` (made
// there on first use). False for a format its channel's kind lacks.
bool prepareScaler(tChannelScaler& scaler, int32_t format, uint32_t& formBytes,
                   std::vector<tRampTable>& ramps);
// The width of a sample of `channel` in `format`; 0 for a format its kind lacks.
uint32_t scaledWidth(const tEngineChannel& channel, int32_t format);
// Fills `count` samples of `channel` from sample `first` into the block at `to`, in the form
// its prepared scaler reads; nothing for an analog input, whose scaler reads its ramp.
void produceSamples(const tChannelScaler& scaler, uint64_t first, uint64_t count,
                    unsigned char* to);
// The raw code of `channel` at sample j (simulatedSamples.h), before packing.
uint32_t rawCode(const tEngineChannel& channel, uint64_t j);
// The 16-bit raw codes of `channel` at samples first to first + count - 1, one every `stride`
// bytes from `to`.
void putRawCodes16(const tEngineChannel& channel, uint64_t first, uint64_t count,
                   unsigned char* to, std::size_t stride);
// Adds the block's `count` samples of the scaler's channel at `from` to `written`.
void keepWritten(const tChannelScaler& scaler, const unsigned char* from, uint64_t count,
                 tWrittenSamples& written);

class tReaderSide final : public nQXVUNA100::iTaskReader
{
public:
    explicit tReaderSide(struct tTaskTransfers& owner) : owner_(owner) {}
    nQXZEB200::iAttribute* getAttribute(uint32_t id, nQXTRAZ100::tStatus2& status) override;
    uint32_t getChannelCount(int32_t readKind, nQXTRAZ100::tStatus2& status) override;
    uint32_t getScaledDataWidth(int32_t readKind, uint32_t channel, int32_t format,
                                nQXTRAZ100::tStatus2& status) override;
    uint32_t getMaximumScaledDataWidth(int32_t readKind, int32_t format,
                                       nQXTRAZ100::tStatus2& status) override;
    void readRawSamples(int64_t samples, void* buffer, uint64_t* samplesRead, void* reserved,
                        nQXTRAZ100::tStatus2& status) override;
    uint32_t getRawSampleSizeInBits(nQXTRAZ100::tStatus2& status) override;
    void readSamplesMbcs(int32_t readKind, int64_t samplesPerChannel,
                         nQXDRAV100::iScalingStrategy* strategy, uint64_t* samplesRead,
                         nQXROSK200::iMultiChannelStreamAttributes2* sink,
                         nQXTRAZ100::tStatus2& status) override;
    void deliverStreamAttributesMbcs(int32_t readKind,
                                     nQXROSK200::iMultiChannelStreamAttributes2* sink,
                                     nQXTRAZ100::tStatus2& status) override;
    void readSamples(int32_t readKind, int64_t samplesPerChannel,
                     nQXDRAV100::iScalingStrategy* strategy, uint64_t* samplesRead,
                     nQXROSK200::iMultiChannelStreamAttributesUtf8* sink,
                     nQXTRAZ100::tStatus2& status) override;
    void deliverStreamAttributes(int32_t readKind,
                                 nQXROSK200::iMultiChannelStreamAttributesUtf8* sink,
                                 nQXTRAZ100::tStatus2& status) override;

private:
    template <class Sink>
    void read(const char* name, int32_t readKind, int64_t samplesPerChannel,
              nQXDRAV100::iScalingStrategy* strategy, uint64_t* samplesRead, Sink* sink,
              nQXTRAZ100::tStatus2& status);
    template <class Sink>
    void deliver(const char* name, int32_t readKind, Sink* sink, nQXTRAZ100::tStatus2& status);

    struct tTaskTransfers& owner_;
};

class tWriterSide final : public nQXVUNA100::iTaskWriter
{
public:
    explicit tWriterSide(struct tTaskTransfers& owner) : owner_(owner) {}
    nQXZEB200::iAttribute* getAttribute(uint32_t id, nQXTRAZ100::tStatus2& status) override;
    uint32_t getRawBytesPerSample(nQXTRAZ100::tStatus2& status) override;
    void write(int32_t writeKind, uint64_t samplesPerChannel,
               nQXDRAV100::iScalingStrategy* strategy, uint64_t* samplesWritten,
               nQXTRAZ100::tStatus2& status) override;
    void writeRaw(uint64_t samples, const void* data, uint64_t* samplesWritten,
                  nQXTRAZ100::tStatus2& status) override;
    // What the writer answers beyond iTaskWriter's operations, as the reader's operations of
    // the same names do (the named queries of readerWriterQueries.h ask them).
    uint32_t getChannelCount(int32_t writeKind, nQXTRAZ100::tStatus2& status);
    uint32_t getMaximumScaledDataWidth(int32_t writeKind, int32_t format,
                                       nQXTRAZ100::tStatus2& status);

private:
    struct tTaskTransfers& owner_;
};

// The texts a sink receives for one channel, kept in both encodings so that no delivery
// converts or allocates.
struct tSinkTexts
{
    nQXZRTFUControl::tStreamAttributes attributes;
    std::vector<std::string> names, texts;                // UTF-8
    std::vector<std::string> codePageNames, codePageTexts;  // the active code page
    bool set = false;
};

struct tTaskTransfers
{
    explicit tTaskTransfers(nQXVUNA100::tTask& task);

    // Brings the channels, scalers and vectors up to the task's channels; the storage stays
    // for the next transfer. Inline: every transfer asks it, and its channels seldom change.
    void refresh()
    {
        if (task.run().channels.size() != channelsSeen) rebuild();
    }
    bool isOutput() const;

    // What refresh does when the channels changed.
    void rebuild();

    nQXVUNA100::tTask& task;
    tReaderSide reader{*this};
    tWriterSide writer{*this};

    std::size_t channelsSeen = ~std::size_t{0};
    std::vector<tEngineChannel> channels;
    std::vector<tChannelScaler> scalers;  // by channel identifier = task position
    nQXZRTS100::vector<nQXDRAV100::tScaler> scalerVector;
    nQXZRTS100::vector<uint32_t> ids;
    std::vector<double> block;  // the framework's block, 8-byte aligned
    uint64_t blockLength = 1;   // samples per channel a block holds
    uint64_t runSeen = 0;       // the run the positions below belong to
    uint64_t position = 0;      // samples per channel read (or written) since the start
    std::vector<tWrittenSamples> written;  // per channel
    std::vector<tSinkTexts> sinkTexts;         // per channel
    std::vector<tRampTable> ramps;             // by range, made on first use
    // What the latest complete preparation was for (prepareTransfer): a transfer of the same
    // format under the same device settings and without a line mask finds the scalers, their
    // slots and the block as it left them.
    struct tPrepared
    {
        bool valid = false;
        int32_t format = 0;
        uint64_t generation = 0;
    } prepared;
    // The timing of the run `timingRun`, as the task's settings stood after `timingChanges`
    // changes: a read of a running task looks its timing up once.
    nQXVUNA100::tTiming timing;
    uint64_t timingRun = 0, timingChanges = 0;
};

// The task's timing (taskClock.h), looked up once a run while its settings stay unchanged.
// Called with the run lock.
const nQXVUNA100::tTiming& runTiming(tTaskTransfers& transfers);

// The settings every device has now (test control).
const nQXZRTFUControl::tDeviceDataSettings& deviceData();
// Counts the changes of those settings from 1: what was prepared under another count is
// prepared again.
uint64_t deviceDataGeneration();
// Whether a read is scripted: written with the test control's lock, looked at without it
// first, so that a read with nothing scripted takes no lock.
extern std::atomic<bool> readScripted;
// Takes the scripted next read under the lock, if there still is one.
bool takeScriptedReadNow(uint64_t& samplesPerChannel, int32_t& code);
// Takes the scripted next read, if any.
inline bool takeScriptedRead(uint64_t& samplesPerChannel, int32_t& code)
{
    return readScripted.load(std::memory_order_relaxed) &&
           takeScriptedReadNow(samplesPerChannel, code);
}
// Keeps the strategy's fields for the test control. Only the test control reads them: a
// transfer keeps them while the call log is on, so that one with the log off allocates nothing.
void noteStrategy(const nQXDRAV100::tScalingStrategy& strategy);
// Forgets the device settings and scripts; part of reset.
void resetDataTransfers();
}
