#include "readRows.h"

#include "host/hostDataAdapter.h"

namespace qxreads
{
namespace
{
using namespace qxcalls;
using tVectorRead = uint64_t (*)(qxzertaQOR_Task*, int32_t, DataAdapter*, LayoutDescriptor*,
                                 int64_t, double, qxerr_Status*);

// Selector 10131 is read kind 3, the other kinds' selectors are 10100 and 10151; an untimed
// task has one sample per channel to read, and a scalar read reads one.
constexpr int32_t kSelectorOfKind3 = 10131;
// The value the reader should receive once the export has translated selector 10131. The two
// numbers differ, so a selector passed on untranslated would not match.
constexpr int64_t kKind3 = 3;
constexpr int64_t kOneSample = 1;

template <tVectorRead Read>
uint64_t vectorRead(tSite& s)
{
    // Wide enough for every element type.
    qxhost::RecordingDataAdapter adapter(qxhost::AdapterKind::inputNumeric, 16);
    LayoutDescriptor layout{QXZERTAQOR_LAYOUT_GROUPED_BY_CHANNEL, nullptr};
    return Read(s.task, kSelectorOfKind3, adapter.get(), &layout, kOneSample, 2.5, s.status);
}

// Line data goes into a digital adapter.
template <tVectorRead Read>
uint64_t digitalRead(tSite& s)
{
    qxhost::RecordingDataAdapter adapter(qxhost::AdapterKind::inputDigital, 1);
    LayoutDescriptor layout{QXZERTAQOR_LAYOUT_GROUPED_BY_CHANNEL, nullptr};
    return Read(s.task, kSelectorOfKind3, adapter.get(), &layout, kOneSample, 2.5, s.status);
}

uint64_t digitalDurationRead(tSite& s)
{
    qxhost::RecordingDataAdapter adapter(qxhost::AdapterKind::inputDigital, 1);
    LayoutDescriptor layout{QXZERTAQOR_LAYOUT_GROUPED_BY_CHANNEL, nullptr};
    return qxzertaQOR_readDigitalWaveformVectorDurationU8(s.task, kSelectorOfKind3, adapter.get(),
                                                          &layout, -1.0, 2.5, s.status);
}

// The duration form asks for all available samples: an untimed task has no sample clock rate.
uint64_t durationRead(tSite& s)
{
    qxhost::RecordingDataAdapter adapter(qxhost::AdapterKind::inputNumeric, 8);
    LayoutDescriptor layout{QXZERTAQOR_LAYOUT_GROUPED_BY_CHANNEL, nullptr};
    return qxzertaQOR_readScaledVectorDurationF64(s.task, kSelectorOfKind3, adapter.get(), &layout,
                                                  -1.0, 2.5, s.status);
}

// A scalar read's variable, as wide as the widest sample.
template <class T, void (*Read)(qxzertaQOR_Task*, int32_t, double, T*, qxerr_Status*)>
uint64_t scalarRead(tSite& s)
{
    // The alignment matters as much as the size: the buffer is cast to T*, and T ranges from
    // uint8_t to the counter structures.
    alignas(16) unsigned char variable[16] = {};
    Read(s.task, kSelectorOfKind3, 2.5, reinterpret_cast<T*>(variable), s.status);
    // Scalar exports return nothing, so this 0 is only a filler and their rows carry no result
    // check.
    return 0;
}

// A raw read of the one sample an untimed task has into a row of elements of T.
template <uint64_t (*Read)(qxzertaQOR_Task*, int32_t, DataAdapter*, int64_t, double, uint64_t*,
                           qxerr_Status*)>
uint64_t rawRead(tSite& s)
{
    // Four bytes is the widest element of the six raw exports, so the same adapter also has room
    // for the 8-bit and 16-bit ones.
    qxhost::RecordingDataAdapter adapter(qxhost::AdapterKind::inputNumeric, 4);
    // The export needs a real address here, since a null one is refused as an invalid parameter
    // before any read. The value itself is not checked.
    uint64_t bytesPerSample = 0;
    return Read(s.task, kSelectorOfKind3, adapter.get(), kOneSample, 2.5, &bytesPerSample,
                s.status);
}

// Holds for exports that return samples per channel: one sample was available, so the result is 1
// however many channels the task has.
void oneSampleRead(const tSite&, uint64_t result) { EXPECT_EQ(result, 1u); }

// The arguments expected at the reader, in order: the task, the read kind, the sample count, two
// addresses and a last empty slot. The duration rows share this list, so their -1.0 must have been
// turned into a count of 1 by then.
const std::vector<tSlot> readSlots()
{
    return {theTask(), signedValue(kKind3), signedValue(kOneSample), someAddress(), someAddress(),
            none()};
}

// The raw read takes no read kind; its fourth argument is always null.
const std::vector<tSlot> rawReadSlots()
{
    // One slot shorter than readSlots(): without a read kind, the sample count moves up to second
    // place.
    return {theTask(), signedValue(kOneSample), someAddress(), someAddress(), none()};
}
}

// The macros cover the rows that differ only in export, type or task. The duration and line-data
// rows are written out because they call through other functions. To add an export, choose the
// function that fits its signature and a task whose channels supply its data.
std::vector<tExportCall> exportRows()
{
// #name makes the row's text from the same token that selects the export, so the name reported and
// the function called cannot drift apart.
#define QX_VECTOR_ROW(name, uses)                                                               \
    {#name, "", tUses::uses, tEffect::none, vectorRead<name>, "iTaskReader::readSamples",         \
     readSlots(), 0, oneSampleRead}
// The type is given separately because scalarRead needs it ahead of the export, whose pointer type
// depends on it.
#define QX_SCALAR_ROW(name, type, uses)                                                         \
    {#name, "", tUses::uses, tEffect::none, scalarRead<type, name>, "iTaskReader::readSamples",   \
     readSlots(), 0, nullptr}
// Raw rows always use a voltage task, and they expect readRawSamples instead of readSamples.
#define QX_RAW_ROW(name)                                                                        \
    {#name, "", tUses::voltageTask, tEffect::none, rawRead<name>, "iTaskReader::readRawSamples",  \
     rawReadSlots(), 0, oneSampleRead}
    return {
        QX_VECTOR_ROW(qxzertaQOR_readBinaryVectorI16, voltageTask),
        QX_VECTOR_ROW(qxzertaQOR_readBinaryVectorI32, voltageTask),
        QX_VECTOR_ROW(qxzertaQOR_readBinaryVectorU16, voltageTask),
        QX_VECTOR_ROW(qxzertaQOR_readBinaryVectorU32, voltageTask),
        QX_VECTOR_ROW(qxzertaQOR_readPortVectorU8, portTask),
        QX_VECTOR_ROW(qxzertaQOR_readPortVectorU16, portTask),
        QX_VECTOR_ROW(qxzertaQOR_readPortVectorU32, portTask),
        QX_VECTOR_ROW(qxzertaQOR_readVectorCounterDutyCycleAndFrequencyF64, counterTask),
        QX_VECTOR_ROW(qxzertaQOR_readVectorCounterHighAndLowTimesF64, counterTask),
        QX_VECTOR_ROW(qxzertaQOR_readVectorCounterHighAndLowTicksU32, counterTask),
        QX_VECTOR_ROW(qxzertaQOR_readScaledVectorF64, voltageTask),
        {"qxzertaQOR_readScaledVectorDurationF64", "", tUses::voltageTask, tEffect::none,
         durationRead, "iTaskReader::readSamples", readSlots(), 0, oneSampleRead},
        {"qxzertaQOR_readLineVectorU8", "", tUses::lineTask, tEffect::none,
         digitalRead<qxzertaQOR_readLineVectorU8>, "iTaskReader::readSamples", readSlots(), 0,
         oneSampleRead},
        {"qxzertaQOR_readDigitalWaveformVectorU8", "", tUses::lineTask, tEffect::none,
         digitalRead<qxzertaQOR_readDigitalWaveformVectorU8>, "iTaskReader::readSamples",
         readSlots(), 0, oneSampleRead},
        {"qxzertaQOR_readDigitalWaveformVectorDurationU8", "", tUses::lineTask, tEffect::none,
         digitalDurationRead, "iTaskReader::readSamples", readSlots(), 0, oneSampleRead},
        QX_SCALAR_ROW(qxzertaQOR_readScaledScalarF64, double, voltageTask),
        QX_SCALAR_ROW(qxzertaQOR_readBinaryScalarU32, uint32_t, voltageTask),
        QX_SCALAR_ROW(qxzertaQOR_readLineScalarU8, uint8_t, lineTask),
        QX_SCALAR_ROW(qxzertaQOR_readPortScalarU8, uint8_t, portTask),
        QX_SCALAR_ROW(qxzertaQOR_readPortScalarU16, uint16_t, portTask),
        QX_SCALAR_ROW(qxzertaQOR_readPortScalarU32, uint32_t, portTask),
        QX_SCALAR_ROW(qxzertaQOR_readScalarCounterDutyCycleAndFrequencyF64,
                      qxzertaQOR_CounterDutyCycleAndFrequencyF64, counterTask),
        QX_SCALAR_ROW(qxzertaQOR_readScalarCounterHighAndLowTicksU32,
                      qxzertaQOR_CounterHighAndLowTicksU32, counterTask),
        QX_SCALAR_ROW(qxzertaQOR_readScalarCounterHighAndLowTimesF64,
                      qxzertaQOR_CounterHighAndLowTimesF64, counterTask),
        QX_RAW_ROW(qxzertaQOR_readRawI8),
        QX_RAW_ROW(qxzertaQOR_readRawI16),
        QX_RAW_ROW(qxzertaQOR_readRawI32),
        QX_RAW_ROW(qxzertaQOR_readRawU8),
        QX_RAW_ROW(qxzertaQOR_readRawU16),
        QX_RAW_ROW(qxzertaQOR_readRawU32),
    };
#undef QX_VECTOR_ROW
#undef QX_SCALAR_ROW
#undef QX_RAW_ROW
}
}
