// The simulated reader: where a read stands on the task's clock, how long it waits, what it
// delivers through the strategy, the raw reads' packing and the stream attributes.
#include "transferSteps.h"

#include "../taskClock.h"
#include "../taskErrors.h"
#include "../taskSupport.h"
#include "qxzrtfu/dataTransfer/dataTransferErrors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace nQXZRTFU
{
namespace
{
using nQXTRAZ100::tStatus2;
using nQXVUNA100::tSampleMode;

constexpr const char* kFile = "taskReader.cpp";
constexpr uint32_t kReadTimeoutAttribute = 4644;
constexpr double kDefaultReadTimeout = 10;

// What a read may deliver: `count` samples per channel from index `first`, then `code`.
struct tAcquired
{
    uint64_t first = 0;
    uint64_t count = 0;
    int32_t code = 0;
    double rate = 0;  // of the task's timing; 0 without a sample clock
};

// The reader's timeout attribute 4644, in seconds (-1: no limit); 10 without one.
double readTimeout(nQXVUNA100::tTask& task)
{
    // No reader attributes, no such entry, an empty one or one of another type all lead to the
    // default of 10 seconds.
    const tAttributeOwner* reader = task.run().attributes.reader.get();
    const tAttributeEntry* entry = reader == nullptr ? nullptr : reader->find(kReadTimeoutAttribute);
    if (entry == nullptr || entry->attribute == nullptr) return kDefaultReadTimeout;
    const auto* timeout = static_cast<const nQXZEB200::tF64Attribute*>(
        entry->attribute->dynamicCast(&nQXZEB200::tF64Attribute::___classID));
    return timeout == nullptr ? kDefaultReadTimeout : timeout->actualValue;
}

uint64_t continuousBuffer(const nQXVUNA100::tTiming& timing)
{
    // A size set by the test control wins. Otherwise it is the task's samples per channel but at
    // least 1000, so 200 gives 1000 and 5000 stays 5000.
    const uint64_t set = deviceData().continuousBufferSamples;
    if (set != 0) return set;
    return timing.samplesPerChannel > 1000 ? timing.samplesPerChannel : 1000;
}

// Waits (or moves the clock that never sleeps) until `wanted` samples per channel are due or
// the timeout passes; false (reported) when the read cannot begin. Called with the run lock.
bool acquire(tOperation& operation, tTaskTransfers& transfers,
             std::unique_lock<std::mutex>& guard, uint64_t wanted, tAcquired& got)
{
    nQXVUNA100::tTask& task = transfers.task;
    nQXVUNA100::tTaskRun& run = task.run();
    // Another start of the task begins a new run, whose samples are numbered from 0; the position
    // reached in the former run would point at samples that are not due yet.
    if (transfers.runSeen != run.starts)
    {
        transfers.runSeen = run.starts;
        transfers.position = 0;
    }
    got.first = transfers.position;
    const nQXVUNA100::tTiming timing = runTiming(transfers);
    got.rate = timing.rate;
    uint64_t scripted = 0;
    // A script answers ahead of the checks of timing and state, so it works for a task that is not
    // running too. Its count is cut to `wanted`, since the caller asked for no more.
    if (takeScriptedRead(scripted, got.code))
    {
        got.count = std::min(scripted, wanted);
        return true;
    }
    // Without a sample clock there is nothing to wait for. The negated comparison also sends a
    // rate that is not a number this way.
    if (timing.mode == tSampleMode::onDemand || !(timing.rate > 0))
    {
        got.count = wanted;
        return true;
    }
    if (!isRunning(task))
    {
        operation.fail(kErrorTaskNotRunning, kFile, __LINE__);
        return false;
    }
    uint64_t target = got.first + wanted;
    bool pastEnd = false;
    double due = samplesDue(run, timing.rate);
    if (timing.mode == tSampleMode::finite)
    {
        // Compared before subtracting, because the counts are unsigned and a position past the end
        // would wrap to a huge remainder.
        const uint64_t left =
            timing.samplesPerChannel > got.first ? timing.samplesPerChannel - got.first : 0;
        // With 1000 samples in the run, 900 read and 200 wanted, 100 are left: the wait aims at
        // sample 1000, and once they are there the read ends with 100 samples and
        // kErrorReadPastEnd.
        pastEnd = wanted > left;
        if (pastEnd) target = got.first + left;
    }
    else if (due - double(got.first) > double(continuousBuffer(timing)))
    {
        // The count is still 0 here, so the read delivers no samples and the position stays where
        // it was.
        got.code = kErrorSamplesOverwritten;
        return true;
    }
    if (due < double(target))
    {
        const double timeout = readTimeout(task);
        // A negative timeout puts the deadline at infinity. A timeout of 0 makes it the present
        // moment, so the loop ends in its first round and the read takes what is due already.
        const double deadline =
            timeout < 0 ? std::numeric_limits<double>::infinity() : clockNow(run) + timeout;
        // letPass is given the guard and lets time go by, so whether the task still runs is asked
        // again in each round.
        while (due < double(target) && isRunning(task))
        {
            const double now = clockNow(run);
            if (!(now < deadline)) break;
            // At least a step the clock can take, so that a rounding short of the target
            // still moves it on.
            const double least = std::max(1e-9 / timing.rate, std::abs(now) * 1e-15);
            // The time until the last wanted sample, or until the deadline if that comes first.
            // For sample 500 at 1000 a second and a clock at 0.2, the step is 0.3 seconds.
            const double step = std::min(double(target) / timing.rate - now, deadline - now);
            letPass(run, guard, std::max(step, least));
            due = samplesDue(run, timing.rate);
        }
    }
    // Cut to the target because the clock may have gone past it. The conversion then drops a
    // sample only partly due: at 150.7 with 100 already read, 50 are delivered.
    due = std::min(due, double(target));
    got.count = due > double(got.first) ? uint64_t(due) - got.first : 0;
    // Coming short has two causes. If all that was left of a finite run has arrived, more was
    // asked for than it has; in every other case, a task that stops during the wait included, it
    // is reported as a timeout.
    if (got.count < wanted) got.code = pastEnd && got.first + got.count == target
                                           ? kErrorReadPastEnd
                                           : kErrorReadTimeout;
    return true;
}

// A time in seconds as the framework's fixed point.
tKQTimeAbsolute asTime(double seconds)
{
    // floor rounds toward minus infinity, so the fraction is never negative: -0.25 becomes -1
    // second and three quarters.
    const double whole = std::floor(seconds);
    const double fraction = std::ldexp(seconds - whole, 64);
    // A tiny negative time such as -1e-20 has a fraction that rounds to 1, which is 2^64 after
    // scaling. That does not fit in 64 bits and its conversion would be undefined, so the largest
    // fraction is used.
    return tKQTimeAbsolute{fraction >= 18446744073709551615.0 ? ~uint64_t{0} : uint64_t(fraction),
                           int64_t(whole)};
}

tKQTimeAbsolute plus(tKQTimeAbsolute a, tKQTimeAbsolute b)
{
    // The unsigned sum wraps when the fractions reach a whole second, and it is then smaller than
    // either of them. Two halves give fraction 0, and the comparison adds the second that was
    // carried.
    const uint64_t fraction = a.fractionalSeconds + b.fractionalSeconds;
    return tKQTimeAbsolute{fraction, a.seconds + b.seconds + (fraction < a.fractionalSeconds)};
}

// A multibyte sink takes code-page texts, a UTF-8 sink UTF-8 ones.
template <class Sink>
constexpr bool takesUtf8 = std::is_same<Sink, nQXROSK200::iMultiChannelStreamAttributesUtf8>::value;

// Hands each channel's t0, dt and custom attributes to the sink. A channel the test control
// gave none gets t0 at the epoch plus its first sample, and dt of the task's rate.
template <class Sink>
void deliverTo(tTaskTransfers& transfers, Sink& sink, uint64_t first, double rate,
               tStatus2& status)
{
    // Without a rate dt is 0, so the default t0 below is the epoch itself whatever the first
    // sample is.
    const double dt = rate > 0 ? 1 / rate : 0;
    for (uint32_t c = 0; c < transfers.channels.size() && status.isNotFatal(); ++c)
    {
        const tSinkTexts& texts = transfers.sinkTexts[c];
        if (!texts.set)
        {
            // At 1000 samples a second, a read that starts at sample 500 gets a t0 half a second
            // after the epoch.
            sink.setT0(c, plus(simulationEpoch(), asTime(double(first) * dt)), status);
            sink.setDt(c, asTime(dt), status);
            continue;
        }
        sink.setT0(c, texts.attributes.t0, status);
        sink.setDt(c, texts.attributes.dt, status);
        // Both encodings were made when the attributes were set, so the pointers passed below lead
        // into lists that the task keeps, not into temporaries.
        const std::vector<std::string>& names = takesUtf8<Sink> ? texts.names : texts.codePageNames;
        const std::vector<std::string>& strings =
            takesUtf8<Sink> ? texts.texts : texts.codePageTexts;
        for (std::size_t a = 0; a < texts.attributes.custom.size(); ++a)
        {
            const nQXZRTFUControl::tCustomValue& value = texts.attributes.custom[a].value;
            const char* name = names[a].c_str();
            // The last branch takes what is left as an int32_t, and std::get throws for any other
            // type, so a new alternative in the variant needs a branch of its own.
            if (std::holds_alternative<std::string>(value))
                sink.setCustomAttributeString(c, name, strings[a].c_str(), status);
            else if (std::holds_alternative<double>(value))
                sink.setCustomAttributeF64(c, name, std::get<double>(value), status);
            else if (std::holds_alternative<bool>(value))
                sink.setCustomAttributeBool(c, name, std::get<bool>(value) ? 1 : 0, status);
            else
                sink.setCustomAttributeI32(c, name, std::get<int32_t>(value), status);
        }
    }
}

}

nQXZEB200::iAttribute* tReaderSide::getAttribute(uint32_t id, tStatus2& status)
{
    tOperation operation("iTaskReader::getAttribute", status, [&] {
        return tArguments{pointerArgument(&owner_.task), uint64_t{id}};
    });
    if (!operation.proceeds()) return nullptr;
    std::lock_guard<std::mutex> guard(owner_.task.run().lock);
    const tAttributeOwner* reader = owner_.task.run().attributes.reader.get();
    // An id the reader does not have gives null without an error in the status. The pointer
    // returned is a plain one, and the entry goes on holding the attribute.
    const tAttributeEntry* entry = reader == nullptr ? nullptr : reader->find(id);
    return entry == nullptr ? nullptr : entry->attribute.get();
}

uint32_t tReaderSide::getChannelCount(int32_t readKind, tStatus2& status)
{
    tOperation operation("iTaskReader::getChannelCount", status, [&] {
        return tArguments{pointerArgument(&owner_.task), int64_t{readKind}};
    });
    if (!operation.proceeds() || !checkKind(operation, readKind, kLastReadKind)) return 0;
    std::lock_guard<std::mutex> guard(owner_.task.run().lock);
    owner_.refresh();
    return uint32_t(owner_.channels.size());
}

uint32_t tReaderSide::getScaledDataWidth(int32_t readKind, uint32_t channel, int32_t format,
                                         tStatus2& status)
{
    tOperation operation("iTaskReader::getScaledDataWidth", status, [&] {
        return tArguments{pointerArgument(&owner_.task), int64_t{readKind}, uint64_t{channel},
                          int64_t{format}};
    });
    if (!operation.proceeds() || !checkKind(operation, readKind, kLastReadKind)) return 0;
    std::lock_guard<std::mutex> guard(owner_.task.run().lock);
    owner_.refresh();
    // Checked after refresh, so the index is held against the channels the task has now.
    if (channel >= owner_.channels.size())
    {
        operation.fail(kErrorInvalidTransferArgument, kFile, __LINE__);
        return 0;
    }
    return elementsOf(owner_.channels[channel], format);
}

uint32_t tReaderSide::getMaximumScaledDataWidth(int32_t readKind, int32_t format,
                                                tStatus2& status)
{
    tOperation operation("iTaskReader::getMaximumScaledDataWidth", status, [&] {
        return tArguments{pointerArgument(&owner_.task), int64_t{readKind}, int64_t{format}};
    });
    if (!operation.proceeds() || !checkKind(operation, readKind, kLastReadKind)) return 0;
    std::lock_guard<std::mutex> guard(owner_.task.run().lock);
    owner_.refresh();
    return widestElements(owner_, format);
}

uint32_t tReaderSide::getRawSampleSizeInBits(tStatus2& status)
{
    tOperation operation("iTaskReader::getRawSampleSizeInBits", status,
                         // one argument: GCC misreads a braced list of one variant
                         [&] { return tArguments(1, pointerArgument(&owner_.task)); });
    if (!operation.proceeds()) return 0;
    std::lock_guard<std::mutex> guard(owner_.task.run().lock);
    owner_.refresh();
    // The size of one sample of all channels together: four channels of 16 bits make 64.
    return uint32_t(owner_.channels.size()) * deviceData().rawBitsPerCode;
}

void tReaderSide::readRawSamples(int64_t samples, void* buffer, uint64_t* samplesRead,
                                 void* reserved, tStatus2& status)
{
    tOperation operation("iTaskReader::readRawSamples", status, [&] {
        return tArguments{pointerArgument(&owner_.task), int64_t{samples}, pointerArgument(buffer),
                          pointerArgument(samplesRead), pointerArgument(reserved)};
    });
    if (!operation.proceeds()) return;
    // Samples of a device without a raw form take no bytes: they need no buffer.
    const uint32_t bits = deviceData().rawBitsPerCode;
    // Checked before the wait, so a bad call takes no samples and leaves the position alone. A
    // null buffer passes if no bytes will be written: for 0 samples or for codes of 0 bits.
    if (samples < 0 || samplesRead == nullptr || (buffer == nullptr && samples > 0 && bits > 0))
    {
        operation.fail(kErrorInvalidTransferArgument, kFile, __LINE__);
        return;
    }
    std::unique_lock<std::mutex> guard(owner_.task.run().lock);
    owner_.refresh();
    tAcquired got;
    if (!acquire(operation, owner_, guard, uint64_t(samples), got)) return;
    guard.unlock();
    // Codes go into one little-endian bit stream, each its low `bits` bits. 16-bit codes are
    // two whole bytes each: they are put a channel at a time over a block of samples that stays
    // in cache.
    unsigned char* out = static_cast<unsigned char*>(buffer);
    if (bits == 16)
    {
        constexpr uint64_t kBlockSamples = 1024;
        const std::size_t n = owner_.channels.size();
        for (uint64_t done = 0; done < got.count; done += kBlockSamples)
        {
            const uint64_t run = std::min(kBlockSamples, got.count - done);
            // Samples are interleaved by channel, so channel c of sample s is at byte (s * n + c)
            // * 2 and the next sample of the same channel follows n * 2 bytes on. With three
            // channels, channel 1 of sample 5 is at byte 32.
            for (std::size_t c = 0; c < n; ++c)
                putRawCodes16(owner_.channels[c], got.first + done, run,
                              out + (done * n + c) * 2, n * 2);
        }
    }
    else
    {
        // For codes of 0 bits the mask is 0 and `held` never rises, so the loop writes nothing and
        // a null buffer is not touched.
        const uint64_t mask = (uint64_t{1} << bits) - 1;
        uint64_t stream = 0, at = 0;
        uint32_t held = 0;
        for (uint64_t j = got.first; j < got.first + got.count; ++j)
            for (const tEngineChannel& channel : owner_.channels)
            {
                stream |= (rawCode(channel, j) & mask) << held;
                // Full bytes leave from the low end, so at most 7 bits wait for the next code. The
                // 12-bit codes 0xABC and 0x123 come out as the bytes BC 3A 12.
                for (held += bits; held >= 8; held -= 8, stream >>= 8) out[at++] = uint8_t(stream);
            }
        // The bits left over get a byte of their own with zeros above them; a single 12-bit code
        // takes two bytes.
        if (held != 0) out[at] = uint8_t(stream);
    }
    *samplesRead = got.count;
    owner_.position = got.first + got.count;
    // Reported last, after the count and the position are set, so the samples of a read that came
    // short still count as delivered and the next read goes on behind them.
    if (got.code != 0) operation.fail(got.code, kFile, __LINE__);
}

template <class Sink>
void tReaderSide::read(const char* name, int32_t readKind, int64_t samplesPerChannel,
                       nQXDRAV100::iScalingStrategy* strategy, uint64_t* samplesRead, Sink* sink,
                       tStatus2& status)
{
    tOperation operation(name, status, [&] {
        return tArguments{pointerArgument(&owner_.task), int64_t{readKind},
                          int64_t{samplesPerChannel}, pointerArgument(strategy),
                          pointerArgument(samplesRead), pointerArgument(sink)};
    });
    if (!operation.proceeds() || !checkKind(operation, readKind, kLastReadKind)) return;
    if (samplesPerChannel < 0 || samplesRead == nullptr)
    {
        operation.fail(kErrorInvalidTransferArgument, kFile, __LINE__);
        return;
    }
    const uint64_t wanted = uint64_t(samplesPerChannel);
    std::unique_lock<std::mutex> guard(owner_.task.run().lock);
    owner_.refresh();
    tAcquired got;
    // The strategy is prepared before the wait, so if it is refused the call takes no time and
    // uses up no scripted read.
    if (!prepareTransfer(operation, owner_, strategy, wanted) ||
        !acquire(operation, owner_, guard, wanted, got))
        return;
    guard.unlock();
    // Blocks are filled by the first callback and carried to the caller's memory by the scalers.
    // The count asked for and the count acquired are both passed, as they differ when a read comes
    // short.
    const uint64_t moved = moveBlocks(
        owner_, *strategy, wanted, got.count, got.first, status,
        [this](unsigned char* block, uint64_t first, uint64_t length) {
            // An analog input's scaler reads its ramp: the block has nothing to fill for it.
            for (const tChannelScaler& scaler : owner_.scalers)
                if (scaler.channel->kind != tSampleKind::analogInput)
                    produceSamples(scaler, first, length, block + scaler.slot);
        },
        [](unsigned char*, uint64_t) {});
    *samplesRead = moved;
    // Moves on by what reached the caller, which may be less than was acquired; the rest is left
    // for the next read.
    owner_.position = got.first + moved;
    // Attributes follow a short read too, timed from its first sample. deliverTo stops at a fatal
    // status, so the read's own error is reported after it and not before.
    if (sink != nullptr) deliverTo(owner_, *sink, got.first, got.rate, status);
    if (got.code != 0) operation.fail(got.code, kFile, __LINE__);
}

void tReaderSide::readSamplesMbcs(int32_t readKind, int64_t samplesPerChannel,
                                  nQXDRAV100::iScalingStrategy* strategy, uint64_t* samplesRead,
                                  nQXROSK200::iMultiChannelStreamAttributes2* sink,
                                  tStatus2& status)
{
    // The type of the sink picks the instance of read, and with it the encoding of the texts: code
    // page here, UTF-8 in readSamples.
    read("iTaskReader::readSamplesMbcs", readKind, samplesPerChannel, strategy, samplesRead,
         sink, status);
}

void tReaderSide::readSamples(int32_t readKind, int64_t samplesPerChannel,
                              nQXDRAV100::iScalingStrategy* strategy, uint64_t* samplesRead,
                              nQXROSK200::iMultiChannelStreamAttributesUtf8* sink,
                              tStatus2& status)
{
    read("iTaskReader::readSamples", readKind, samplesPerChannel, strategy, samplesRead, sink,
         status);
}

template <class Sink>
void tReaderSide::deliver(const char* name, int32_t readKind, Sink* sink, tStatus2& status)
{
    tOperation operation(name, status, [&] {
        return tArguments{pointerArgument(&owner_.task), int64_t{readKind}, pointerArgument(sink)};
    });
    // A null sink is no error here: there is nobody to deliver to, and the status stays as it is.
    if (!operation.proceeds() || !checkKind(operation, readKind, kLastReadKind) || sink == nullptr) return;
    std::unique_lock<std::mutex> guard(owner_.task.run().lock);
    owner_.refresh();
    const double rate = clockTiming(owner_.task.run()).rate;
    // No samples are taken and the position does not move: the default t0 is that of the sample
    // the position stands at.
    const uint64_t first = owner_.position;
    guard.unlock();
    deliverTo(owner_, *sink, first, rate, status);
}

void tReaderSide::deliverStreamAttributesMbcs(int32_t readKind,
                                              nQXROSK200::iMultiChannelStreamAttributes2* sink,
                                              tStatus2& status)
{
    deliver("iTaskReader::deliverStreamAttributesMbcs", readKind, sink, status);
}

void tReaderSide::deliverStreamAttributes(int32_t readKind,
                                          nQXROSK200::iMultiChannelStreamAttributesUtf8* sink,
                                          tStatus2& status)
{
    deliver("iTaskReader::deliverStreamAttributes", readKind, sink, status);
}
}
