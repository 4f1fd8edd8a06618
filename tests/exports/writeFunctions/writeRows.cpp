/*
 * Builds the table of write calls: exportRows pairs each write function with a wrapper that calls
 * it on a site's task, the slots expected of that call and a check of its result. The wrappers are
 * templates on the function itself, so functions with different parameters all end up as one
 * shape, a tSite in and a uint64_t out. Vector and raw wrappers build a zeroed
 * RecordingDataAdapter for the call, while scalar ones pass a zero value. The vector and raw
 * sample counts are shared constants, which keeps the data supplied, the slot expected and the
 * result checked in step.
 */
#include "writeRows.h"

#include "host/hostDataAdapter.h"

#include <cstring>

namespace qxwrites
{
namespace
{
using namespace qxcalls;
using tVectorWrite = uint64_t (*)(qxzertaQOR_Task*, int32_t, DataAdapter*, LayoutDescriptor*,
                                  uint8_t, double, qxerr_Status*);

// Selector 10153 is write kind 2; the other kinds' selectors are 10102 and 10132.
constexpr int32_t kSelectorOfKind2 = 10153;
// The wrappers pass the selector and writeSlots expects this kind, so a row also covers the
// translation from 10153 to 2.
constexpr int64_t kKind2 = 2;
constexpr uint64_t kThreeSamples = 3;

// Adapter and layout are locals, so the pointers handed to Write are valid only until it returns.
template <tVectorWrite Write, qxhost::AdapterKind Kind>
uint64_t vectorWrite(tSite& s)
{
    // Wide enough for every element type (a digital sample is one byte of one line); zeros
    // are a valid sample of every format.
    constexpr bool digital = Kind == qxhost::AdapterKind::outputDigital;
    // The 16 counts for numeric adapters only; a digital one sizes its channel as samples times
    // lines.
    qxhost::RecordingDataAdapter adapter(Kind, 16);
    adapter.shape(1, kThreeSamples);
    // Fresh storage holds the adapter's fill pattern, so it has to be cleared. The size is just
    // what shape reserved: 3 * 16 = 48 bytes for a numeric adapter, 3 * 1 = 3 for a digital one.
    std::memset(adapter.channelData(0), 0, kThreeSamples * (digital ? 1 : 16));
    // These are the answers to getLineCount and getLineMask, which shape does not set. They must
    // agree with its default of one line per channel; mask 1 is bit 0 alone.
    adapter.lineCount = 1;
    adapter.lineMasks = {1};
    LayoutDescriptor layout{QXZERTAQOR_LAYOUT_GROUPED_BY_CHANNEL, nullptr};
    return Write(s.task, kSelectorOfKind2, adapter.get(), &layout, 0, 2.5, s.status);
}

// T{} is a zero number or, for the counter writes, a struct with zeroed fields.
template <class T, uint64_t (*Write)(qxzertaQOR_Task*, int32_t, uint8_t, double, T, qxerr_Status*)>
uint64_t scalarWrite(tSite& s)
{
    return Write(s.task, kSelectorOfKind2, 0, 2.5, T{}, s.status);
}

// The one voltage output's raw sample is one 16-bit code: six of them in a row of elements
// of T, zeros being a valid code.
constexpr uint64_t kSixRawSamples = 6;
template <class T, uint64_t (*Write)(qxzertaQOR_Task*, int32_t, DataAdapter*, uint8_t, double,
                                     qxerr_Status*)>
uint64_t rawWrite(tSite& s)
{
    // Twelve bytes in all, whatever T is: 12 elements of int8_t, 6 of int16_t or 3 of int32_t.
    constexpr uint64_t elements = kSixRawSamples * 2 / sizeof(T);
    qxhost::RecordingDataAdapter adapter(qxhost::AdapterKind::outputNumeric, sizeof(T));
    adapter.shape(1, elements);
    std::memset(adapter.channelData(0), 0, elements * sizeof(T));
    return Write(s.task, kSelectorOfKind2, adapter.get(), 0, 2.5, s.status);
}

void threeWritten(const tSite&, uint64_t result) { EXPECT_EQ(result, kThreeSamples); }
// Counts samples, not elements: a write returning its element count would pass here only for the
// 16-bit types.
void sixWritten(const tSite&, uint64_t result) { EXPECT_EQ(result, kSixRawSamples); }
void oneWritten(const tSite&, uint64_t result) { EXPECT_EQ(result, 1u); }

std::vector<tSlot> writeSlots(uint64_t samples)
{
    return {theTask(), signedValue(kKind2), unsignedValue(samples), someAddress(), someAddress()};
}
}

std::vector<tExportCall> exportRows()
{
    using qxhost::AdapterKind;
// The name serves both as the row's text and as the template argument, so label and function
// called cannot drift apart.
#define QX_VECTOR_ROW(name, uses, kind)                                                          \
    {#name, "", tUses::uses, tEffect::none, vectorWrite<name, AdapterKind::kind>,                 \
     "iTaskWriter::write", writeSlots(kThreeSamples), 0, threeWritten}
#define QX_SCALAR_ROW(name, type, uses)                                                          \
    {#name, "", tUses::uses, tEffect::none, scalarWrite<type, name>, "iTaskWriter::write",        \
     writeSlots(1), 0, oneWritten}
// Lists its slots itself, because writeRaw is expected to get no write kind.
#define QX_RAW_ROW(name, type)                                                                   \
    {#name, "", tUses::outputVoltageTask, tEffect::none, rawWrite<type, name>,                     \
     "iTaskWriter::writeRaw", {theTask(), unsignedValue(kSixRawSamples), someAddress(),            \
     someAddress()}, 0, sixWritten}
    // Task, adapter kind and function must fit one another. Line vectors and digital waveforms use
    // the digital adapter, one byte per line; port vectors are numeric, one integer per sample.
    return {
        QX_VECTOR_ROW(qxzertaQOR_writeVectorCounterDutyCycleAndFrequencyF64, counterOutputTask, outputNumeric),
        QX_VECTOR_ROW(qxzertaQOR_writeVectorCounterHighAndLowTimesF64, counterOutputTask, outputNumeric),
        QX_VECTOR_ROW(qxzertaQOR_writeVectorCounterHighAndLowTicksU32, counterOutputTask, outputNumeric),
        QX_VECTOR_ROW(qxzertaQOR_writeBinaryVectorI16, outputVoltageTask, outputNumeric),
        QX_VECTOR_ROW(qxzertaQOR_writeBinaryVectorI32, outputVoltageTask, outputNumeric),
        QX_VECTOR_ROW(qxzertaQOR_writeLineVectorU8, outputLineTask, outputDigital),
        QX_VECTOR_ROW(qxzertaQOR_writePortVectorU8, outputPortTask, outputNumeric),
        QX_VECTOR_ROW(qxzertaQOR_writePortVectorU16, outputPortTask, outputNumeric),
        QX_VECTOR_ROW(qxzertaQOR_writePortVectorU32, outputPortTask, outputNumeric),
        QX_VECTOR_ROW(qxzertaQOR_writeScaledVectorF64, outputVoltageTask, outputNumeric),
        QX_VECTOR_ROW(qxzertaQOR_writeDigitalWaveformVectorU8, outputLineTask, outputDigital),
        QX_SCALAR_ROW(qxzertaQOR_writeScaledScalarF64, double, outputVoltageTask),
        QX_SCALAR_ROW(qxzertaQOR_writeScalarCounterDutyCycleAndFrequencyF64,
                      qxzertaQOR_CounterDutyCycleAndFrequencyF64, counterOutputTask),
        QX_SCALAR_ROW(qxzertaQOR_writeScalarCounterHighAndLowTicksU32,
                      qxzertaQOR_CounterHighAndLowTicksU32, counterOutputTask),
        QX_SCALAR_ROW(qxzertaQOR_writeScalarCounterHighAndLowTimesF64,
                      qxzertaQOR_CounterHighAndLowTimesF64, counterOutputTask),
        QX_SCALAR_ROW(qxzertaQOR_writeLineScalarU8, uint8_t, outputLineTask),
        QX_SCALAR_ROW(qxzertaQOR_writePortScalarU8, uint8_t, outputPortTask),
        QX_SCALAR_ROW(qxzertaQOR_writePortScalarU16, uint16_t, outputPortTask),
        QX_SCALAR_ROW(qxzertaQOR_writePortScalarU32, uint32_t, outputPortTask),
        QX_RAW_ROW(qxzertaQOR_writeRawI8, int8_t),
        QX_RAW_ROW(qxzertaQOR_writeRawI16, int16_t),
        QX_RAW_ROW(qxzertaQOR_writeRawI32, int32_t),
        QX_RAW_ROW(qxzertaQOR_writeRawU8, uint8_t),
        QX_RAW_ROW(qxzertaQOR_writeRawU16, uint16_t),
        QX_RAW_ROW(qxzertaQOR_writeRawU32, uint32_t),
    };
#undef QX_VECTOR_ROW
#undef QX_SCALAR_ROW
#undef QX_RAW_ROW
}
}
