// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/readFunctions.json
// Reads: samples of the task's channels into the host's data adapter or one variable.
#include "qxzertaQOR.h"
#include "qxerr/raise.h"
#include "qxzertaQOR/boundary/adapters.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzertaQOR/rawRead.h"
#include "qxzertaQOR/readFrame.h"
#include "qxzertaQOR/scalarRead.h"
#include "qxzertaQOR/scaledRead.h"
#include "qxzertaQOR/lineRead.h"

namespace
{
constexpr const char* kFile = "readFunctions.cpp";
// The lines these raise places report are fixed: hosts rely on them.
constexpr uint32_t kReadModeLine = 48;
constexpr uint32_t kChannelCountLine = 78;
constexpr uint32_t kDurationTaskLine = 114;
// Each export's own fixed lines.
constexpr uint32_t kReadBinaryVectorI16CheckLine = 634;
constexpr uint32_t kReadBinaryVectorI16ReservedLine = 670;
constexpr uint32_t kReadBinaryVectorI16LayoutLine = 703;
constexpr uint32_t kReadBinaryVectorI32CheckLine = 747;
constexpr uint32_t kReadBinaryVectorI32ReservedLine = 783;
constexpr uint32_t kReadBinaryVectorI32LayoutLine = 816;
constexpr uint32_t kReadBinaryVectorU16CheckLine = 860;
constexpr uint32_t kReadBinaryVectorU16ReservedLine = 896;
constexpr uint32_t kReadBinaryVectorU16LayoutLine = 929;
constexpr uint32_t kReadBinaryVectorU32CheckLine = 973;
constexpr uint32_t kReadBinaryVectorU32ReservedLine = 1009;
constexpr uint32_t kReadBinaryVectorU32LayoutLine = 1042;
constexpr uint32_t kReadVectorCounterDutyCycleAndFrequencyF64CheckLine = 2027;
constexpr uint32_t kReadVectorCounterDutyCycleAndFrequencyF64ReservedLine = 2063;
constexpr uint32_t kReadVectorCounterDutyCycleAndFrequencyF64LayoutLine = 2096;
constexpr uint32_t kReadVectorCounterHighAndLowTimesF64CheckLine = 2140;
constexpr uint32_t kReadVectorCounterHighAndLowTimesF64ReservedLine = 2176;
constexpr uint32_t kReadVectorCounterHighAndLowTimesF64LayoutLine = 2209;
constexpr uint32_t kReadVectorCounterHighAndLowTicksU32CheckLine = 2253;
constexpr uint32_t kReadVectorCounterHighAndLowTicksU32ReservedLine = 2289;
constexpr uint32_t kReadVectorCounterHighAndLowTicksU32LayoutLine = 2322;
constexpr uint32_t kReadPortVectorU8CheckLine = 2512;
constexpr uint32_t kReadPortVectorU8ReservedLine = 2548;
constexpr uint32_t kReadPortVectorU8LayoutLine = 2581;
constexpr uint32_t kReadPortVectorU16CheckLine = 2625;
constexpr uint32_t kReadPortVectorU16ReservedLine = 2661;
constexpr uint32_t kReadPortVectorU16LayoutLine = 2694;
constexpr uint32_t kReadPortVectorU32CheckLine = 2738;
constexpr uint32_t kReadPortVectorU32ReservedLine = 2774;
constexpr uint32_t kReadPortVectorU32LayoutLine = 2807;
constexpr uint32_t kReadScaledVectorF64CheckLine = 1632;
constexpr uint32_t kReadScaledVectorF64ReservedLine = 1668;
constexpr uint32_t kReadScaledVectorF64TableGrowthLine = 1704;
constexpr uint32_t kReadScaledVectorF64LayoutLine = 1714;
constexpr uint32_t kReadScaledVectorDurationF64CheckLine = 1828;
constexpr uint32_t kReadScaledVectorDurationF64ReservedLine = 1867;
constexpr uint32_t kReadScaledVectorDurationF64TableGrowthLine = 1903;
constexpr uint32_t kReadScaledVectorDurationF64LayoutLine = 1913;
constexpr uint32_t kReadLineVectorU8CheckLine = 2366;
constexpr uint32_t kReadLineVectorU8ScratchLine = 2400;
constexpr uint32_t kReadLineVectorU8ReservedLine = 2426;
constexpr uint32_t kReadLineVectorU8LayoutLine = 2464;
constexpr uint32_t kReadDigitalWaveformVectorU8CheckLine = 2851;
constexpr uint32_t kReadDigitalWaveformVectorU8ScratchLine = 2876;
constexpr uint32_t kReadDigitalWaveformVectorU8ReservedLine = 2899;
constexpr uint32_t kReadDigitalWaveformVectorU8TableGrowthLine = 2938;
constexpr uint32_t kReadDigitalWaveformVectorU8LayoutLine = 2948;
constexpr uint32_t kReadDigitalWaveformVectorDurationU8CheckLine = 3062;
constexpr uint32_t kReadDigitalWaveformVectorDurationU8ScratchLine = 3090;
constexpr uint32_t kReadDigitalWaveformVectorDurationU8ReservedLine = 3113;
constexpr uint32_t kReadDigitalWaveformVectorDurationU8TableGrowthLine = 3152;
constexpr uint32_t kReadDigitalWaveformVectorDurationU8LayoutLine = 3162;
constexpr uint32_t kReadScaledScalarF64CheckLine = 135;
constexpr uint32_t kReadBinaryScalarU32CheckLine = 190;
constexpr uint32_t kReadLineScalarU8CheckLine = 245;
constexpr uint32_t kReadPortScalarU8CheckLine = 302;
constexpr uint32_t kReadPortScalarU16CheckLine = 357;
constexpr uint32_t kReadPortScalarU32CheckLine = 412;
constexpr uint32_t kReadScalarCounterDutyCycleAndFrequencyF64CheckLine = 467;
constexpr uint32_t kReadScalarCounterHighAndLowTicksU32CheckLine = 522;
constexpr uint32_t kReadScalarCounterHighAndLowTimesF64CheckLine = 577;
constexpr uint32_t kReadRawI8CheckLine = 1086;
constexpr uint32_t kReadRawI16CheckLine = 1177;
constexpr uint32_t kReadRawI32CheckLine = 1268;
constexpr uint32_t kReadRawU8CheckLine = 1359;
constexpr uint32_t kReadRawU16CheckLine = 1450;
constexpr uint32_t kReadRawU32CheckLine = 1541;
}

// Unscaled signed 16-bit samples of the task's channels.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readBinaryVectorI16(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadBinaryVectorI16CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadBinaryVectorI16CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadBinaryVectorI16CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorReadPlaces places{
        qxerr::placeAt(kFile, kReadBinaryVectorI16ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadBinaryVectorI16LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readVector<int16_t, nQXDRAV100::iScaler::kBinaryI16>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), status, places);
}

// Unscaled signed 32-bit samples of the task's channels.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readBinaryVectorI32(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadBinaryVectorI32CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadBinaryVectorI32CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadBinaryVectorI32CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorReadPlaces places{
        qxerr::placeAt(kFile, kReadBinaryVectorI32ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadBinaryVectorI32LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readVector<int32_t, nQXDRAV100::iScaler::kBinaryI32>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), status, places);
}

// Unscaled unsigned 16-bit samples of the task's channels.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readBinaryVectorU16(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadBinaryVectorU16CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadBinaryVectorU16CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadBinaryVectorU16CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorReadPlaces places{
        qxerr::placeAt(kFile, kReadBinaryVectorU16ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadBinaryVectorU16LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readVector<uint16_t, nQXDRAV100::iScaler::kBinaryU16>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), status, places);
}

// Unscaled unsigned 32-bit samples of the task's channels.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readBinaryVectorU32(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadBinaryVectorU32CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadBinaryVectorU32CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadBinaryVectorU32CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorReadPlaces places{
        qxerr::placeAt(kFile, kReadBinaryVectorU32ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadBinaryVectorU32LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readVector<uint32_t, nQXDRAV100::iScaler::kBinaryU32>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), status, places);
}

// Duty cycle and frequency records of the task's counter channels.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readVectorCounterDutyCycleAndFrequencyF64(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadVectorCounterDutyCycleAndFrequencyF64CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadVectorCounterDutyCycleAndFrequencyF64CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadVectorCounterDutyCycleAndFrequencyF64CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorReadPlaces places{
        qxerr::placeAt(kFile, kReadVectorCounterDutyCycleAndFrequencyF64ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadVectorCounterDutyCycleAndFrequencyF64LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readVector<nQXDRAV100::tCounterDutyCycleAndFrequencyF64, nQXDRAV100::iScaler::kCounterDutyCycleAndFrequencyF64>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), status, places);
}

// High and low time records of the task's counter channels.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readVectorCounterHighAndLowTimesF64(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadVectorCounterHighAndLowTimesF64CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadVectorCounterHighAndLowTimesF64CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadVectorCounterHighAndLowTimesF64CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorReadPlaces places{
        qxerr::placeAt(kFile, kReadVectorCounterHighAndLowTimesF64ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadVectorCounterHighAndLowTimesF64LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readVector<nQXDRAV100::tCounterHighAndLowTimesF64, nQXDRAV100::iScaler::kCounterHighAndLowTimesF64>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), status, places);
}

// High and low tick records of the task's counter channels.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readVectorCounterHighAndLowTicksU32(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadVectorCounterHighAndLowTicksU32CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadVectorCounterHighAndLowTicksU32CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadVectorCounterHighAndLowTicksU32CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorReadPlaces places{
        qxerr::placeAt(kFile, kReadVectorCounterHighAndLowTicksU32ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadVectorCounterHighAndLowTicksU32LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readVector<nQXDRAV100::tTicksU32, nQXDRAV100::iScaler::kCounterHighAndLowTicksU32>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), status, places);
}

// 8-bit port samples of the task's channels.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readPortVectorU8(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadPortVectorU8CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadPortVectorU8CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadPortVectorU8CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorReadPlaces places{
        qxerr::placeAt(kFile, kReadPortVectorU8ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadPortVectorU8LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readVector<uint8_t, nQXDRAV100::iScaler::kPortU8>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), status, places);
}

// 16-bit port samples of the task's channels.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readPortVectorU16(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadPortVectorU16CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadPortVectorU16CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadPortVectorU16CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorReadPlaces places{
        qxerr::placeAt(kFile, kReadPortVectorU16ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadPortVectorU16LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readVector<uint16_t, nQXDRAV100::iScaler::kPortU16>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), status, places);
}

// 32-bit port samples of the task's channels.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readPortVectorU32(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadPortVectorU32CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadPortVectorU32CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadPortVectorU32CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorReadPlaces places{
        qxerr::placeAt(kFile, kReadPortVectorU32ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadPortVectorU32LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readVector<uint32_t, nQXDRAV100::iScaler::kPortU32>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), status, places);
}

// Scaled samples of the task's channels, with their waveform attributes.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readScaledVectorF64(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadScaledVectorF64CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadScaledVectorF64CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadScaledVectorF64CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::ScaledReadPlaces places{
        qxerr::placeAt(kFile, kReadScaledVectorF64ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadScaledVectorF64TableGrowthLine),  // tableGrowth
        qxerr::placeAt(kFile, kReadScaledVectorF64LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        qxerr::placeAt(kFile, kDurationTaskLine),  // durationTask
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readScaledVector<double, nQXDRAV100::iScaler::kScaledF64>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), status, places);
}

// The scaled samples of the task's channels that the sample clock gives in `seconds`.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readScaledVectorDurationF64(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, double seconds, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<double> secondsArg(seconds);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadScaledVectorDurationF64CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadScaledVectorDurationF64CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadScaledVectorDurationF64CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::ScaledReadPlaces places{
        qxerr::placeAt(kFile, kReadScaledVectorDurationF64ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadScaledVectorDurationF64TableGrowthLine),  // tableGrowth
        qxerr::placeAt(kFile, kReadScaledVectorDurationF64LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        qxerr::placeAt(kFile, kDurationTaskLine),  // durationTask
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readScaledVector<double, nQXDRAV100::iScaler::kScaledF64>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), secondsArg.helper(), timeoutArg.helper(), status, places);
}

// Digital line samples of the task's channels, one byte per line, each 0 or 1.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readLineVectorU8(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadLineVectorU8CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadLineVectorU8CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadLineVectorU8CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::LineReadPlaces places{
        qxerr::placeAt(kFile, kReadLineVectorU8ScratchLine),  // scratch
        qxerr::placeAt(kFile, kReadLineVectorU8ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadLineVectorU8LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readLineVector<nQXDRAV100::iScaler::kLineU8>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), status, places);
}

// Digital waveform samples of the task's channels, one byte per line, with their waveform attributes.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readDigitalWaveformVectorU8(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadDigitalWaveformVectorU8CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadDigitalWaveformVectorU8CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadDigitalWaveformVectorU8CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::DigitalWaveformReadPlaces places{
        qxerr::placeAt(kFile, kReadDigitalWaveformVectorU8ScratchLine),  // scratch
        qxerr::placeAt(kFile, kReadDigitalWaveformVectorU8ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadDigitalWaveformVectorU8TableGrowthLine),  // tableGrowth
        qxerr::placeAt(kFile, kReadDigitalWaveformVectorU8LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        qxerr::placeAt(kFile, kDurationTaskLine),  // durationTask
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readDigitalWaveformVector(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), status, places);
}

// The digital waveform samples of the task's channels that the sample clock gives in `seconds`.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readDigitalWaveformVectorDurationU8(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, double seconds, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::Value<double> secondsArg(seconds);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadDigitalWaveformVectorDurationU8CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadDigitalWaveformVectorDurationU8CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kReadDigitalWaveformVectorDurationU8CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::DigitalWaveformReadPlaces places{
        qxerr::placeAt(kFile, kReadDigitalWaveformVectorDurationU8ScratchLine),  // scratch
        qxerr::placeAt(kFile, kReadDigitalWaveformVectorDurationU8ReservedLine),  // reserved
        qxerr::placeAt(kFile, kReadDigitalWaveformVectorDurationU8TableGrowthLine),  // tableGrowth
        qxerr::placeAt(kFile, kReadDigitalWaveformVectorDurationU8LayoutLine),  // layout
        qxerr::placeAt(kFile, kChannelCountLine),  // channelCount
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        qxerr::placeAt(kFile, kDurationTaskLine),  // durationTask
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readDigitalWaveformVector(taskArg.helper(), readModeArg.helper(), dataArg.helper(), layoutArg.helper(), secondsArg.helper(), timeoutArg.helper(), status, places);
}

// One scaled sample of the task's one channel.
QXZERTAQOR_EXPORT void qxzertaQOR_readScaledScalarF64(qxzertaQOR_Task* task, int32_t readMode, double timeout, double* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<double> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadScaledScalarF64CheckLine))) return;
    if (!valueArg.check(status, qxerr::placeAt(kFile, kReadScaledScalarF64CheckLine))) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::ScalarReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
    };
    qxzertaQOR::readScalar<double, nQXDRAV100::iScaler::kScaledF64>(taskArg.helper(), readModeArg.helper(), timeoutArg.helper(), valueArg.helper(), status, places);
}

// One unscaled unsigned 32-bit sample of the task's one channel.
QXZERTAQOR_EXPORT void qxzertaQOR_readBinaryScalarU32(qxzertaQOR_Task* task, int32_t readMode, double timeout, uint32_t* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<uint32_t> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadBinaryScalarU32CheckLine))) return;
    if (!valueArg.check(status, qxerr::placeAt(kFile, kReadBinaryScalarU32CheckLine))) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::ScalarReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
    };
    qxzertaQOR::readScalar<uint32_t, nQXDRAV100::iScaler::kBinaryU32>(taskArg.helper(), readModeArg.helper(), timeoutArg.helper(), valueArg.helper(), status, places);
}

// The state of the task's one line: 1 high, 0 low.
QXZERTAQOR_EXPORT void qxzertaQOR_readLineScalarU8(qxzertaQOR_Task* task, int32_t readMode, double timeout, uint8_t* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<uint8_t> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadLineScalarU8CheckLine))) return;
    if (!valueArg.check(status, qxerr::placeAt(kFile, kReadLineScalarU8CheckLine))) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::ScalarReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
    };
    qxzertaQOR::readScalar<uint8_t, nQXDRAV100::iScaler::kLineU8>(taskArg.helper(), readModeArg.helper(), timeoutArg.helper(), valueArg.helper(), status, places);
}

// One 8-bit port sample of the task's one channel.
QXZERTAQOR_EXPORT void qxzertaQOR_readPortScalarU8(qxzertaQOR_Task* task, int32_t readMode, double timeout, uint8_t* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<uint8_t> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadPortScalarU8CheckLine))) return;
    if (!valueArg.check(status, qxerr::placeAt(kFile, kReadPortScalarU8CheckLine))) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::ScalarReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
    };
    qxzertaQOR::readScalar<uint8_t, nQXDRAV100::iScaler::kPortU8>(taskArg.helper(), readModeArg.helper(), timeoutArg.helper(), valueArg.helper(), status, places);
}

// One 16-bit port sample of the task's one channel.
QXZERTAQOR_EXPORT void qxzertaQOR_readPortScalarU16(qxzertaQOR_Task* task, int32_t readMode, double timeout, uint16_t* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<uint16_t> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadPortScalarU16CheckLine))) return;
    if (!valueArg.check(status, qxerr::placeAt(kFile, kReadPortScalarU16CheckLine))) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::ScalarReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
    };
    qxzertaQOR::readScalar<uint16_t, nQXDRAV100::iScaler::kPortU16>(taskArg.helper(), readModeArg.helper(), timeoutArg.helper(), valueArg.helper(), status, places);
}

// One 32-bit port sample of the task's one channel.
QXZERTAQOR_EXPORT void qxzertaQOR_readPortScalarU32(qxzertaQOR_Task* task, int32_t readMode, double timeout, uint32_t* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<uint32_t> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadPortScalarU32CheckLine))) return;
    if (!valueArg.check(status, qxerr::placeAt(kFile, kReadPortScalarU32CheckLine))) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::ScalarReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
    };
    qxzertaQOR::readScalar<uint32_t, nQXDRAV100::iScaler::kPortU32>(taskArg.helper(), readModeArg.helper(), timeoutArg.helper(), valueArg.helper(), status, places);
}

// One duty cycle and frequency record of the task's one counter channel.
QXZERTAQOR_EXPORT void qxzertaQOR_readScalarCounterDutyCycleAndFrequencyF64(qxzertaQOR_Task* task, int32_t readMode, double timeout, qxzertaQOR_CounterDutyCycleAndFrequencyF64* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<qxzertaQOR_CounterDutyCycleAndFrequencyF64> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadScalarCounterDutyCycleAndFrequencyF64CheckLine))) return;
    if (!valueArg.check(status, qxerr::placeAt(kFile, kReadScalarCounterDutyCycleAndFrequencyF64CheckLine))) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::ScalarReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
    };
    qxzertaQOR::readScalar<nQXDRAV100::tCounterDutyCycleAndFrequencyF64, nQXDRAV100::iScaler::kCounterDutyCycleAndFrequencyF64>(taskArg.helper(), readModeArg.helper(), timeoutArg.helper(), valueArg.helper(), status, places);
}

// One high and low tick record of the task's one counter channel.
QXZERTAQOR_EXPORT void qxzertaQOR_readScalarCounterHighAndLowTicksU32(qxzertaQOR_Task* task, int32_t readMode, double timeout, qxzertaQOR_CounterHighAndLowTicksU32* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<qxzertaQOR_CounterHighAndLowTicksU32> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadScalarCounterHighAndLowTicksU32CheckLine))) return;
    if (!valueArg.check(status, qxerr::placeAt(kFile, kReadScalarCounterHighAndLowTicksU32CheckLine))) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::ScalarReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
    };
    qxzertaQOR::readScalar<nQXDRAV100::tTicksU32, nQXDRAV100::iScaler::kCounterHighAndLowTicksU32>(taskArg.helper(), readModeArg.helper(), timeoutArg.helper(), valueArg.helper(), status, places);
}

// One high and low time record of the task's one counter channel.
QXZERTAQOR_EXPORT void qxzertaQOR_readScalarCounterHighAndLowTimesF64(qxzertaQOR_Task* task, int32_t readMode, double timeout, qxzertaQOR_CounterHighAndLowTimesF64* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<qxzertaQOR_CounterHighAndLowTimesF64> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadScalarCounterHighAndLowTimesF64CheckLine))) return;
    if (!valueArg.check(status, qxerr::placeAt(kFile, kReadScalarCounterHighAndLowTimesF64CheckLine))) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::ScalarReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
    };
    qxzertaQOR::readScalar<nQXDRAV100::tCounterHighAndLowTimesF64, nQXDRAV100::iScaler::kCounterHighAndLowTimesF64>(taskArg.helper(), readModeArg.helper(), timeoutArg.helper(), valueArg.helper(), status, places);
}

// The task's raw samples, packed as the devices deliver them, in signed 8-bit elements of one row.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readRawI8(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, int64_t samplesPerChannel, double timeout, uint64_t* bytesPerSample, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<uint64_t> bytesPerSampleArg(bytesPerSample);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadRawI8CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadRawI8CheckLine))) return 0;
    if (!bytesPerSampleArg.check(status, qxerr::placeAt(kFile, kReadRawI8CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!bytesPerSampleArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!bytesPerSampleArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::RawReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readRaw<int8_t>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), bytesPerSampleArg.helper(), status, places);
}

// The task's raw samples, packed as the devices deliver them, in signed 16-bit elements of one row.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readRawI16(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, int64_t samplesPerChannel, double timeout, uint64_t* bytesPerSample, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<uint64_t> bytesPerSampleArg(bytesPerSample);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadRawI16CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadRawI16CheckLine))) return 0;
    if (!bytesPerSampleArg.check(status, qxerr::placeAt(kFile, kReadRawI16CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!bytesPerSampleArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!bytesPerSampleArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::RawReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readRaw<int16_t>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), bytesPerSampleArg.helper(), status, places);
}

// The task's raw samples, packed as the devices deliver them, in signed 32-bit elements of one row.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readRawI32(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, int64_t samplesPerChannel, double timeout, uint64_t* bytesPerSample, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<uint64_t> bytesPerSampleArg(bytesPerSample);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadRawI32CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadRawI32CheckLine))) return 0;
    if (!bytesPerSampleArg.check(status, qxerr::placeAt(kFile, kReadRawI32CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!bytesPerSampleArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!bytesPerSampleArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::RawReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readRaw<int32_t>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), bytesPerSampleArg.helper(), status, places);
}

// The task's raw samples, packed as the devices deliver them, in unsigned 8-bit elements of one row.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readRawU8(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, int64_t samplesPerChannel, double timeout, uint64_t* bytesPerSample, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<uint64_t> bytesPerSampleArg(bytesPerSample);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadRawU8CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadRawU8CheckLine))) return 0;
    if (!bytesPerSampleArg.check(status, qxerr::placeAt(kFile, kReadRawU8CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!bytesPerSampleArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!bytesPerSampleArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::RawReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readRaw<uint8_t>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), bytesPerSampleArg.helper(), status, places);
}

// The task's raw samples, packed as the devices deliver them, in unsigned 16-bit elements of one row.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readRawU16(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, int64_t samplesPerChannel, double timeout, uint64_t* bytesPerSample, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<uint64_t> bytesPerSampleArg(bytesPerSample);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadRawU16CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadRawU16CheckLine))) return 0;
    if (!bytesPerSampleArg.check(status, qxerr::placeAt(kFile, kReadRawU16CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!bytesPerSampleArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!bytesPerSampleArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::RawReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readRaw<uint16_t>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), bytesPerSampleArg.helper(), status, places);
}

// The task's raw samples, packed as the devices deliver them, in unsigned 32-bit elements of one row.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readRawU32(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, int64_t samplesPerChannel, double timeout, uint64_t* bytesPerSample, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> readModeArg(readMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::Value<int64_t> samplesPerChannelArg(samplesPerChannel);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::HostPointer<uint64_t> bytesPerSampleArg(bytesPerSample);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kReadRawU32CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kReadRawU32CheckLine))) return 0;
    if (!bytesPerSampleArg.check(status, qxerr::placeAt(kFile, kReadRawU32CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!bytesPerSampleArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!bytesPerSampleArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::RawReadPlaces places{
        qxerr::placeAt(kFile, kReadModeLine),  // readMode
        QX_HERE,  // missingData
    };
    return qxzertaQOR::readRaw<uint32_t>(taskArg.helper(), readModeArg.helper(), dataArg.helper(), samplesPerChannelArg.helper(), timeoutArg.helper(), bytesPerSampleArg.helper(), status, places);
}
