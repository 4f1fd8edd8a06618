// The scalers: per-sample conversions between the framework's block and the caller's memory,
// each a plain loop over one channel's samples of a block, templated on the framework's form
// and the caller's type, with a contiguous path when the stride is the sample's width. The
// status and format are looked at once a block, never a sample.
#include "taskTransfers.h"

#include "qxzrtfu/dataTransfer/sampleRecords.h"
#include "qxzrtfu/dataTransfer/simulatedSamples.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace nQXZRTFU
{
namespace
{
using nQXDRAV100::iScaler;
using tDutyFrequency = nQXDRAV100::tCounterDutyCycleAndFrequencyF64;
using tTimes = nQXDRAV100::tCounterHighAndLowTimesF64;
using tTicks = nQXDRAV100::tCounterHighAndLowTicks<uint32_t>;

// Caller's memory from the framework's form.
template <class Form, class Host, class Convert>
inline void inLoop(const unsigned char* from, uint64_t count, unsigned char* to,
                   uint32_t stride, Convert convert)
{
    // __restrict promises that the block and the caller's memory do not overlap, which lets the
    // compiler vectorize the loops.
    const Form* __restrict source = reinterpret_cast<const Form*>(from);
    if (stride == sizeof(Host))
    {
        Host* __restrict target = reinterpret_cast<Host*>(to);
        for (uint64_t i = 0; i < count; ++i) target[i] = convert(source[i]);
        return;
    }
    for (uint64_t i = 0; i < count; ++i)
    {
        // The value goes through memcpy because a strided position need not be aligned for Host.
        const Host value = convert(source[i]);
        std::memcpy(to + i * stride, &value, sizeof(Host));
    }
}

// The same bytes a sample into a strided row: eight samples a step, loaded together ahead of
// their eight stores, as words of the sample's width in integer registers, which the core
// stores at up to twice the rate of floating-point ones.
template <class Word>
void copyStrided(const unsigned char* from, uint64_t count, unsigned char* to, uint32_t stride)
{
    const Word* __restrict source = reinterpret_cast<const Word*>(from);
    unsigned char* __restrict at = to;
    const uint64_t step = stride;
    uint64_t i = 0;
    // Whole groups of eight first, the rest one by one below: 20 samples make two steps, and `i`
    // and `at` then stand at sample 16 for the last four.
    for (; i + 8 <= count; i += 8, at += 8 * step)
    {
        Word words[8];
        for (unsigned k = 0; k < 8; ++k) words[k] = source[i + k];
        for (unsigned k = 0; k < 8; ++k) std::memcpy(at + k * step, &words[k], sizeof(Word));
    }
    for (; i < count; ++i, at += step) std::memcpy(at, &source[i], sizeof(Word));
}

// The integer word of a width; wider samples (counter records) move as they are.
template <std::size_t Width, class Sample>
using tWordOf = std::conditional_t<
    Width == 1, uint8_t,
    std::conditional_t<Width == 2, uint16_t,
                       std::conditional_t<Width == 4, uint32_t,
                                          std::conditional_t<Width == 8, uint64_t, Sample>>>>;

// The framework's form (E doubles a sample) from the caller's memory.
template <class Host, unsigned E, class Convert>
inline void outLoop(const unsigned char* from, uint64_t count, unsigned char* to,
                    uint32_t stride, Convert convert)
{
    // Each sample fills E neighbouring doubles, so with E = 2 sample 3 lands in elements 6 and 7.
    // `convert` must write all E of them, since nothing else here does.
    double* __restrict target = reinterpret_cast<double*>(to);
    if (stride == sizeof(Host))
    {
        const Host* __restrict source = reinterpret_cast<const Host*>(from);
        for (uint64_t i = 0; i < count; ++i) convert(source[i], target + i * E);
        return;
    }
    for (uint64_t i = 0; i < count; ++i)
    {
        Host value;
        std::memcpy(&value, from + i * stride, sizeof(Host));
        convert(value, target + i * E);
    }
}

// Picks the cheapest way to move a sample: one memcpy for equal types without gaps, word copies
// for equal types in strided rows, and a converting loop for the rest.
template <class Form, class Host>
void copyIn(tScalerSetup&, const unsigned char* from, uint64_t count, unsigned char* to,
            uint32_t stride)
{
    // The tests below are plain ifs, so every branch is compiled for every pair of types. Host
    // must therefore be constructible from Form even where only the copying branches run.
    constexpr bool same = std::is_same<Form, Host>::value;
    if (same && stride == sizeof(Host))
        std::memcpy(to, from, std::size_t(count) * sizeof(Host));
    else if (same)
        copyStrided<tWordOf<sizeof(Host), Host>>(from, count, to, stride);
    else
        inLoop<Form, Host>(from, count, to, stride, [](const Form& x) { return Host(x); });
}

template <class Form, class Host>
void offsetIn(tScalerSetup&, const unsigned char* from, uint64_t count, unsigned char* to,
              uint32_t stride)
{
    // offsetBinary turns the signed code into its unsigned form, and Host only sets the width it
    // is stored in: prepareScaler uses 16 bits for kBinaryU16 and 32 for kBinaryU32.
    inLoop<Form, Host>(from, count, to, stride,
                       [](const Form& x) { return Host(offsetBinary(x)); });
}

void scaleIn(tScalerSetup& setup, const unsigned char* from, uint64_t count,
             unsigned char* to, uint32_t stride)
{
    // Taken into locals because the loop stores doubles, which could alias the fields of `setup`
    // and force a reload for each sample.
    const double gain = setup.gain, offset = setup.offset;
    inLoop<int16_t, double>(from, count, to, stride,
                            [gain, offset](int16_t code) { return code * gain + offset; });
}

// The lines the mask selects, one byte a line; the others stay as the caller had them.
void linesIn(tScalerSetup& setup, const unsigned char* from, uint64_t count,
             unsigned char* to, uint32_t stride)
{
    const uint32_t lines = setup.lines;
    for (uint64_t i = 0; i < count; ++i)
        for (uint32_t l = 0; l < lines; ++l)
            if (l >= 32 || (setup.lineMask >> l & 1u)) to[i * stride + l] = from[i * lines + l];
}

template <class Host>
void valueOut(tScalerSetup&, const unsigned char* from, uint64_t count, unsigned char* to,
              uint32_t stride)
{
    // A double holds integers of up to 32 bits exactly, so nothing is lost in the framework's
    // form.
    outLoop<Host, 1>(from, count, to, stride, [](const Host& x, double* at) { at[0] = double(x); });
}

// A counter record is two values of one type, kept in the record's order.
template <class Record, class Element>
void recordOut(tScalerSetup&, const unsigned char* from, uint64_t count, unsigned char* to,
               uint32_t stride)
{
    // Guards the memcpy below: a record with padding or a third field would not split into this
    // pair.
    static_assert(sizeof(Record) == 2 * sizeof(Element), "two values a record");
    outLoop<Record, 2>(from, count, to, stride, [](const Record& x, double* at) {
        Element pair[2];
        std::memcpy(pair, &x, sizeof pair);
        at[0] = double(pair[0]);
        at[1] = double(pair[1]);
    });
}

// The lines the mask selects take the caller's bytes; the others keep their latest state.
void linesOut(tScalerSetup& setup, const unsigned char* from, uint64_t count,
              unsigned char* to, uint32_t stride)
{
    double* target = reinterpret_cast<double*>(to);
    const uint32_t lines = setup.lines;
    for (uint64_t i = 0; i < count; ++i)
        for (uint32_t l = 0; l < lines; ++l)
        {
            if (l >= 32 || (setup.lineMask >> l & 1u)) setup.lineStates[l] = from[i * stride + l];
            target[i * lines + l] = setup.lineStates[l];
        }
}

bool isLineFormat(int32_t format)
{
    return format == iScaler::kLineU8 || format == iScaler::kDigitalWaveformU8;
}

// The analog ramp's period: index k holds code k - 32768, and sample j of channel p is at
// index (4096 p + j) mod 65536 (simulatedSamples.h).
constexpr uint32_t kRampLength = 65536;

const int16_t* codeRamp()
{
    // Made on the first call and unchanged after it, so all tasks share one table and the pointer
    // handed out stays good.
    static const std::vector<int16_t> ramp = [] {
        std::vector<int16_t> codes(kRampLength);
        for (uint32_t k = 0; k < kRampLength; ++k) codes[k] = int16_t(int32_t(k) - 32768);
        return codes;
    }();
    return ramp.data();
}

// `count` samples of the ramp from `index` on, in runs between two of its wraps; out of line,
// so that a block the ramp does not wrap in reaches its conversion as a plain tail call.
[[gnu::noinline]] void readAcrossWraps(tScalerSetup& setup, uint64_t index, uint64_t count,
                                       unsigned char* to, uint32_t stride)
{
    // Each run ends at the table's end at the latest, and the next begins at index 0. From index
    // 65000, 70000 samples go as runs of 536, 65536 and 3928.
    while (count != 0)
    {
        const uint64_t run = std::min<uint64_t>(count, kRampLength - index);
        // The index counts samples while `ramp` is a byte pointer, so formBytes (2 for codes, 8
        // for scaled values) turns one into the other.
        setup.convert(setup, setup.ramp + index * setup.formBytes, run, to, stride);
        to += run * stride;
        count -= run;
        index = 0;
    }
}

// The ramp scaled to a range, made once for each range the task's channels have.
const unsigned char* scaledRamp(std::vector<tRampTable>& ramps, double gain, double offset)
{
    // Exact comparison is enough here: prepareScaler derives both numbers from the channel's
    // limits by the same formula, so equal limits give equal bits.
    for (const tRampTable& table : ramps)
        if (table.gain == gain && table.offset == offset)
            return reinterpret_cast<const unsigned char*>(table.values.data());
    tRampTable table{gain, offset, std::vector<double>(kRampLength)};
    const int16_t* codes = codeRamp();
    // The same expression as in scaleIn, so reading the table gives the value that scaling the
    // code during the read would give.
    for (uint32_t k = 0; k < kRampLength; ++k) table.values[k] = codes[k] * gain + offset;
    ramps.push_back(std::move(table));
    // The values lie in the table's own heap storage, which moves along when `ramps` grows, so
    // pointers returned for earlier ranges still hold.
    return reinterpret_cast<const unsigned char*>(ramps.back().values.data());
}
}

// The bytes one sample takes in the caller's memory, or 0 where the kind of channel cannot be
// given in that format. prepareScaler refuses a 0, so this switch is also the list of permitted
// combinations; what is neither digital nor analog counts as a counter.
uint32_t scaledWidth(const tEngineChannel& channel, int32_t format)
{
    const bool digital = channel.kind == tSampleKind::digitalInput ||
                         channel.kind == tSampleKind::digitalOutput;
    const bool analog = channel.kind == tSampleKind::analogInput ||
                        channel.kind == tSampleKind::analogOutput;
    switch (format)
    {
    case iScaler::kScaledF64: return digital ? 0 : 8;
    case iScaler::kBinaryI16:
    case iScaler::kBinaryU16: return analog ? 2 : 0;
    case iScaler::kBinaryI32: return digital ? 0 : 4;
    case iScaler::kBinaryU32: return 4;
    case iScaler::kPortU8: return digital ? 1 : 0;
    case iScaler::kPortU16: return digital ? 2 : 0;
    case iScaler::kPortU32: return digital ? 4 : 0;
    case iScaler::kCounterDutyCycleAndFrequencyF64:
    case iScaler::kCounterHighAndLowTimesF64: return analog || digital ? 0 : 16;
    case iScaler::kCounterHighAndLowTicksU32: return analog || digital ? 0 : 8;
    // A byte a line, so a digital channel of 8 lines is 8 wide, and one without lines comes out as
    // 0 and is refused like a wrong format.
    case iScaler::kLineU8:
    case iScaler::kDigitalWaveformU8: return digital ? uint32_t(channel.lines.size()) : 0;
    default: return 0;
    }
}

// Chooses the conversion for one channel and format, and the form that the framework's block has
// for it. On true, formBytes is the size of a sample in the block; on false it may be left unset
// and `convert` stays null, which makes scaleSamples move nothing.
bool prepareScaler(tChannelScaler& scaler, int32_t format, uint32_t& formBytes,
                   std::vector<tRampTable>& ramps)
{
    const tEngineChannel& channel = *scaler.channel;
    tScalerSetup& setup = scaler.setup;
    scaler.format = format;
    scaler.rawBits = deviceData().rawBitsPerCode;
    setup.width = scaledWidth(channel, format);
    setup.lines = uint32_t(channel.lines.size());
    // Codes run from -32768 to 32767 over the channel's range. For 0 to 5 the gain is 5 / 65536
    // and the offset 2.5, so code -32768 gives 0, code 0 gives 2.5 and code 32767 falls one step
    // short of 5.
    setup.gain = (channel.max - channel.min) / 65536.0;
    setup.offset = (channel.max + channel.min) / 2;
    setup.highLine = deviceData().highLineByte;
    setup.convert = nullptr;
    setup.ramp = nullptr;
    if (setup.width == 0) return false;
    if (scaler.output)
    {
        // A width of 16 marks the two records of doubles. The tick record is 8 wide, as a single
        // scaled value is, so it has to be asked for by its format.
        const bool record = setup.width == 16 || format == iScaler::kCounterHighAndLowTicksU32;
        // Written samples are kept as doubles of 8 bytes. The line formats are tested first
        // because a channel of 16 lines is also 16 wide without being a record.
        formBytes = 8 * (isLineFormat(format) ? setup.lines : record ? 2 : 1);
        // scaledWidth has already turned away formats that do not suit the channel, so the closing
        // else is left with the unsigned 32-bit ones, kBinaryU32 and kPortU32.
        if (isLineFormat(format)) setup.convert = linesOut;
        else if (format == iScaler::kScaledF64) setup.convert = valueOut<double>;
        else if (format == iScaler::kBinaryI16) setup.convert = valueOut<int16_t>;
        else if (format == iScaler::kBinaryU16 || format == iScaler::kPortU16)
            setup.convert = valueOut<uint16_t>;
        else if (format == iScaler::kBinaryI32) setup.convert = valueOut<int32_t>;
        else if (format == iScaler::kPortU8) setup.convert = valueOut<uint8_t>;
        else if (format == iScaler::kCounterHighAndLowTicksU32)
            setup.convert = recordOut<tTicks, uint32_t>;
        else if (format == iScaler::kCounterHighAndLowTimesF64)
            setup.convert = recordOut<tTimes, double>;
        else if (format == iScaler::kCounterDutyCycleAndFrequencyF64)
            setup.convert = recordOut<tDutyFrequency, double>;
        else setup.convert = valueOut<uint32_t>;
        // Only ever grown, so the states from earlier writes survive a new preparation; lines
        // added here start at 0.
        if (setup.lineStates.size() < setup.lines) setup.lineStates.resize(setup.lines, 0);
        return true;
    }
    switch (channel.kind)
    {
    case tSampleKind::analogInput:
        // The 8-byte form is used only if the device is set to deliver doubles and the caller
        // wants scaled values; any other format is made from 16-bit codes.
        formBytes = deviceData().analogInputsAsF64 && format == iScaler::kScaledF64 ? 8 : 2;
        setup.formBytes = formBytes;
        // Adding 32768 turns the channel's first code into its index in the ramp, 0 to 65535.
        // Channel p = 2 starts at index 8192.
        setup.rampPhase = uint32_t(analogInputCode(channel.p, 0) + 32768);
        setup.ramp = formBytes == 8 ? scaledRamp(ramps, setup.gain, setup.offset)
                                    : reinterpret_cast<const unsigned char*>(codeRamp());
        if (formBytes == 8) setup.convert = copyIn<double, double>;
        else if (format == iScaler::kScaledF64) setup.convert = scaleIn;
        else if (format == iScaler::kBinaryI16) setup.convert = copyIn<int16_t, int16_t>;
        else if (format == iScaler::kBinaryI32) setup.convert = copyIn<int16_t, int32_t>;
        else if (format == iScaler::kBinaryU16) setup.convert = offsetIn<int16_t, uint16_t>;
        else setup.convert = offsetIn<int16_t, uint32_t>;
        return true;
    case tSampleKind::digitalInput:
        // This must match what produceSamples writes: a byte a line for the line formats,
        // otherwise one 32-bit port value that the conversions below narrow.
        formBytes = isLineFormat(format) ? setup.lines : 4;
        if (isLineFormat(format)) setup.convert = linesIn;
        else if (format == iScaler::kPortU8) setup.convert = copyIn<uint32_t, uint8_t>;
        else if (format == iScaler::kPortU16) setup.convert = copyIn<uint32_t, uint16_t>;
        else setup.convert = copyIn<uint32_t, uint32_t>;
        return true;
    case tSampleKind::counterInput:
        // Records are produced in the caller's own layout and copied unchanged, so both widths
        // agree; the other formats all start from one 32-bit count.
        formBytes = setup.width == 16 || format == iScaler::kCounterHighAndLowTicksU32
                        ? setup.width : 4;
        if (format == iScaler::kScaledF64) setup.convert = copyIn<uint32_t, double>;
        else if (format == iScaler::kBinaryI32) setup.convert = copyIn<uint32_t, int32_t>;
        else if (format == iScaler::kBinaryU32) setup.convert = copyIn<uint32_t, uint32_t>;
        else if (format == iScaler::kCounterHighAndLowTicksU32) setup.convert = copyIn<tTicks, tTicks>;
        else if (format == iScaler::kCounterHighAndLowTimesF64) setup.convert = copyIn<tTimes, tTimes>;
        else setup.convert = copyIn<tDutyFrequency, tDutyFrequency>;
        return true;
    default:
        return false;
    }
}

namespace
{
template <class Form, class Make>
void fill(unsigned char* to, uint64_t first, uint64_t count, Make make)
{
    Form* __restrict target = reinterpret_cast<Form*>(to);
    // `make` is given the sample's number in the run, not in the block, so the values do not
    // depend on where the blocks are cut.
    for (uint64_t i = 0; i < count; ++i) target[i] = make(first + i);
}

uint32_t portValue(const tEngineChannel& channel, uint64_t j)
{
    uint32_t value = 0;
    for (std::size_t l = 0; l < channel.lines.size() && l < 32; ++l)
        value |= uint32_t(lineState(channel.lines[l], j)) << l;
    return value;
}
}

// Fills the block with the simulated samples from number `first` on, in the form that
// prepareScaler chose for the same kind and format. The two must change together, because the
// conversion reads these bytes by that form without checking.
void produceSamples(const tChannelScaler& scaler, uint64_t first, uint64_t count,
                    unsigned char* to)
{
    const tEngineChannel& channel = *scaler.channel;
    const uint32_t p = channel.p;
    const int32_t format = scaler.format;
    switch (channel.kind)
    {
    case tSampleKind::analogInput: return;  // its scaler reads the device's ramp
    case tSampleKind::digitalInput:
        if (isLineFormat(format))
        {
            const uint32_t lines = scaler.setup.lines;
            const uint8_t high = scaler.setup.highLine;
            for (uint64_t i = 0; i < count; ++i)
                for (uint32_t l = 0; l < lines; ++l)
                    to[i * lines + l] = lineState(channel.lines[l], first + i) ? high : 0;
        }
        else fill<uint32_t>(to, first, count, [&](uint64_t j) { return portValue(channel, j); });
        return;
    case tSampleKind::counterInput:
        if (format == iScaler::kCounterHighAndLowTicksU32)
            fill<tTicks>(to, first, count, [=](uint64_t j) {
                return tTicks{counterHighTicks(p, j), counterLowTicks(p, j)};
            });
        else if (format == iScaler::kCounterHighAndLowTimesF64)
            fill<tTimes>(to, first, count, [=](uint64_t j) {
                return tTimes{counterHighTime(p, j), counterLowTime(p, j)};
            });
        else if (format == iScaler::kCounterDutyCycleAndFrequencyF64)
            fill<tDutyFrequency>(to, first, count, [=](uint64_t j) {
                return tDutyFrequency{counterDutyCycle(j), counterFrequency(p, j)};
            });
        else fill<uint32_t>(to, first, count, [=](uint64_t j) { return counterCount(p, j); });
        return;
    default:
        return;
    }
}

uint32_t rawCode(const tEngineChannel& channel, uint64_t j)
{
    switch (channel.kind)
    {
    // The cast to 16 bits comes first so that a negative code is not sign-extended: -1 gives 65535
    // and leaves the upper half clear.
    case tSampleKind::analogInput: return uint16_t(analogInputCode(channel.p, j));
    case tSampleKind::digitalInput: return portValue(channel, j);
    default: return counterCount(channel.p, j);
    }
}

void putRawCodes16(const tEngineChannel& channel, uint64_t first, uint64_t count,
                   unsigned char* to, std::size_t stride)
{
    // A generic lambda, so each kind of channel gets its own loop and the kind is looked at once a
    // call. The cast keeps the low 16 bits: a count of 65537 is put as 1.
    const auto put = [&](auto code) {
        for (uint64_t i = 0; i < count; ++i)
        {
            const uint16_t value = uint16_t(code(first + i));
            std::memcpy(to + i * stride, &value, sizeof value);
        }
    };
    switch (channel.kind)
    {
    case tSampleKind::analogInput: put([&](uint64_t j) { return analogInputCode(channel.p, j); }); break;
    case tSampleKind::digitalInput: put([&](uint64_t j) { return portValue(channel, j); }); break;
    default: put([&](uint64_t j) { return counterCount(channel.p, j); }); break;
    }
}

void keepWritten(const tChannelScaler& scaler, const unsigned char* from, uint64_t count,
                 tWrittenSamples& written)
{
    // The doubles a sample has in the block, the same rule as for formBytes in prepareScaler. The
    // limit is set in samples, so it is multiplied by this number as well.
    const uint64_t elements = scaler.setup.lines != 0 && isLineFormat(scaler.format)
                                  ? scaler.setup.lines
                                  : (scaler.setup.width == 16 ||
                                     scaler.format == iScaler::kCounterHighAndLowTicksU32)
                                        ? 2 : 1;
    written.add(reinterpret_cast<const double*>(from), std::size_t(count * elements),
                std::size_t(deviceData().writtenLimit * elements));
}

void tWrittenSamples::add(const double* elements, std::size_t count, std::size_t capacity)
{
    // The limit may have been lowered since the last call. The samples are put in order first,
    // since the newest ones need not be at the end of `data`, and then the oldest are dropped.
    if (data.size() > capacity)
    {
        std::vector<double> kept = inOrder();
        data.assign(kept.end() - std::ptrdiff_t(capacity), kept.end());
        head = 0;
    }
    // More than fits: only the last `capacity` elements can remain, so the earlier ones are
    // skipped at once. With room for 4, 6 new elements start at the third.
    if (count > capacity)
    {
        elements += count - capacity;
        count = capacity;
    }
    // Free room is filled first, then the oldest elements are overwritten from `head` on. With
    // capacity 4, data 1 2 3 and new 4 5 6, the 4 is appended, 5 and 6 replace 1 and 2, and `head`
    // becomes 2, so inOrder gives 3 4 5 6.
    const std::size_t growth = std::min(count, capacity - data.size());
    data.insert(data.end(), elements, elements + growth);
    for (std::size_t i = growth; i < count;)
    {
        // A run stops at the end of the storage, and the remainder brings `head` back to 0 for the
        // next one. `data` cannot be empty here, since elements are left over only when it held
        // some before this call.
        const std::size_t run = std::min(count - i, data.size() - head);
        std::memcpy(data.data() + head, elements + i, run * sizeof(double));
        head = (head + run) % data.size();
        i += run;
    }
}

std::vector<double> tWrittenSamples::inOrder() const
{
    // The oldest element is at `head`: from there to the end, then from the start up to it. With
    // `head` at 0 the second part is empty.
    std::vector<double> ordered(data.begin() + std::ptrdiff_t(head), data.end());
    ordered.insert(ordered.end(), data.begin(), data.begin() + std::ptrdiff_t(head));
    return ordered;
}

uint32_t tChannelScaler::getRawDataWidth(nQXTRAZ100::tStatus2& status)
{
    return status.isFatal() ? 0 : rawBits;
}

uint32_t tChannelScaler::getScaledDataWidth(int32_t format, nQXTRAZ100::tStatus2& status)
{
    return status.isFatal() ? 0 : scaledWidth(*channel, format);
}

void tChannelScaler::scaleSamples(void* position, uint32_t stride, const uint64_t& valueA,
                                  const uint64_t& valueB, uint64_t, void* frameworkBuffer,
                                  int32_t format, nQXTRAZ100::tStatus2& status)
{
    // A block the framework did not prepare this scaler for moves nothing.
    if (status.isFatal() || frameworkBuffer == nullptr || position == nullptr ||
        format != this->format || setup.convert == nullptr)
        return;
    if (!output && setup.ramp != nullptr)
    {
        // The block's samples from index valueB on: in one run when the ramp does not wrap
        // inside the block (nearly always), else in runs between two wraps.
        unsigned char* to = static_cast<unsigned char*>(position);
        const uint64_t index = (setup.rampPhase + valueB) % kRampLength;
        if (valueA <= kRampLength - index)
            setup.convert(setup, setup.ramp + index * setup.formBytes, valueA, to, stride);
        else
            readAcrossWraps(setup, index, valueA, to, stride);
        return;
    }
    // `slot` is the byte offset of this channel's part in the shared block, the same place that
    // the reader hands to produceSamples.
    unsigned char* block = static_cast<unsigned char*>(frameworkBuffer) + slot;
    if (output)
        setup.convert(setup, static_cast<const unsigned char*>(position), valueA, block, stride);
    else
        setup.convert(setup, block, valueA, static_cast<unsigned char*>(position), stride);
}
}
