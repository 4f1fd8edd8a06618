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
// task has one sample per channel to read.
constexpr int32_t kSelectorOfKind3 = 10131;
constexpr int64_t kKind3 = 3;
constexpr int64_t kOneSample = 1;

template <tVectorRead Read>
uint64_t vectorRead(tSite& s)
{
    // Wide enough for every element type.
    qxhost::RecordingDataAdapter adapter(qxhost::AdapterKind::inputNumeric, 16);
    LayoutDescriptor layout{1, nullptr};
    return Read(s.task, kSelectorOfKind3, adapter.get(), &layout, kOneSample, 2.5, s.status);
}

void oneSampleRead(const tSite&, uint64_t result) { EXPECT_EQ(result, 1u); }

const std::vector<tSlot> readSlots()
{
    return {theTask(), signedValue(kKind3), signedValue(kOneSample), someAddress(), someAddress(),
            none()};
}
}

std::vector<tExportCall> exportRows()
{
#define QX_VECTOR_ROW(name, uses)                                                               \
    {#name, "", tUses::uses, tEffect::none, vectorRead<name>, "iTaskReader::readSamples",         \
     readSlots(), 0, oneSampleRead}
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
    };
#undef QX_VECTOR_ROW
}
}
