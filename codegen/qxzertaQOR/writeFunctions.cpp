// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/writeFunctions.json
// Writes: samples from the host's data adapter, or one sample by value, to the task's channels.
#include "qxzertaQOR.h"
#include "qxerr/raise.h"
#include "qxzertaQOR/boundary/adapters.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzertaQOR/rawWrite.h"
#include "qxzertaQOR/writeFrame.h"

namespace
{
constexpr const char* kFile = "writeFunctions.cpp";
// The lines these raise places report are fixed: hosts rely on them.
constexpr uint32_t kRawSampleCountLine = 102;
// Each export's own fixed lines.
constexpr uint32_t kWriteVectorCounterDutyCycleAndFrequencyF64CheckLine = 711;
constexpr uint32_t kWriteVectorCounterDutyCycleAndFrequencyF64ReservedLine = 733;
constexpr uint32_t kWriteVectorCounterDutyCycleAndFrequencyF64LayoutLine = 774;
constexpr uint32_t kWriteVectorCounterHighAndLowTimesF64CheckLine = 811;
constexpr uint32_t kWriteVectorCounterHighAndLowTimesF64ReservedLine = 833;
constexpr uint32_t kWriteVectorCounterHighAndLowTimesF64LayoutLine = 874;
constexpr uint32_t kWriteVectorCounterHighAndLowTicksU32CheckLine = 911;
constexpr uint32_t kWriteVectorCounterHighAndLowTicksU32ReservedLine = 933;
constexpr uint32_t kWriteVectorCounterHighAndLowTicksU32LayoutLine = 974;
constexpr uint32_t kWriteBinaryVectorI16CheckLine = 1011;
constexpr uint32_t kWriteBinaryVectorI16ReservedLine = 1033;
constexpr uint32_t kWriteBinaryVectorI16LayoutLine = 1074;
constexpr uint32_t kWriteBinaryVectorI32CheckLine = 1111;
constexpr uint32_t kWriteBinaryVectorI32ReservedLine = 1133;
constexpr uint32_t kWriteBinaryVectorI32LayoutLine = 1174;
constexpr uint32_t kWriteLineVectorU8CheckLine = 1211;
constexpr uint32_t kWriteLineVectorU8ReservedLine = 1233;
constexpr uint32_t kWriteLineVectorU8LayoutLine = 1277;
constexpr uint32_t kWritePortVectorU8CheckLine = 1314;
constexpr uint32_t kWritePortVectorU8ReservedLine = 1336;
constexpr uint32_t kWritePortVectorU8LayoutLine = 1377;
constexpr uint32_t kWritePortVectorU16CheckLine = 1414;
constexpr uint32_t kWritePortVectorU16ReservedLine = 1436;
constexpr uint32_t kWritePortVectorU16LayoutLine = 1477;
constexpr uint32_t kWritePortVectorU32CheckLine = 1514;
constexpr uint32_t kWritePortVectorU32ReservedLine = 1536;
constexpr uint32_t kWritePortVectorU32LayoutLine = 1577;
constexpr uint32_t kWriteScaledVectorF64CheckLine = 555;
constexpr uint32_t kWriteScaledVectorF64ReservedLine = 577;
constexpr uint32_t kWriteScaledVectorF64GrowthLine = 622;
constexpr uint32_t kWriteScaledVectorF64LayoutLine = 633;
constexpr uint32_t kWriteDigitalWaveformVectorU8CheckLine = 1614;
constexpr uint32_t kWriteDigitalWaveformVectorU8ReservedLine = 1636;
constexpr uint32_t kWriteDigitalWaveformVectorU8GrowthLine = 1683;
constexpr uint32_t kWriteDigitalWaveformVectorU8LayoutLine = 1695;
constexpr uint32_t kWriteScaledScalarF64CheckLine = 122;
constexpr uint32_t kWriteScalarCounterDutyCycleAndFrequencyF64CheckLine = 176;
constexpr uint32_t kWriteScalarCounterHighAndLowTicksU32CheckLine = 230;
constexpr uint32_t kWriteScalarCounterHighAndLowTimesF64CheckLine = 284;
constexpr uint32_t kWriteLineScalarU8CheckLine = 338;
constexpr uint32_t kWritePortScalarU8CheckLine = 392;
constexpr uint32_t kWritePortScalarU16CheckLine = 446;
constexpr uint32_t kWritePortScalarU32CheckLine = 500;
constexpr uint32_t kWriteRawI8CheckLine = 1772;
constexpr uint32_t kWriteRawI16CheckLine = 1829;
constexpr uint32_t kWriteRawI32CheckLine = 1886;
constexpr uint32_t kWriteRawU8CheckLine = 1943;
constexpr uint32_t kWriteRawU16CheckLine = 2000;
constexpr uint32_t kWriteRawU32CheckLine = 2057;
}

// Counter samples of duty cycle and frequency (two f64 each).
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeVectorCounterDutyCycleAndFrequencyF64(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteVectorCounterDutyCycleAndFrequencyF64CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWriteVectorCounterDutyCycleAndFrequencyF64CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kWriteVectorCounterDutyCycleAndFrequencyF64CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorWritePlaces places{
        qxerr::placeAt(kFile, kWriteVectorCounterDutyCycleAndFrequencyF64ReservedLine),  // reserved
        qxerr::placeAt(kFile, kWriteVectorCounterDutyCycleAndFrequencyF64LayoutLine),  // layout
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeVector<nQXDRAV100::tCounterDutyCycleAndFrequencyF64, nQXDRAV100::iScaler::kCounterDutyCycleAndFrequencyF64, qxzertaQOR::tWriteData::numeric>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), layoutArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// Counter samples of high and low times (two f64 each).
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeVectorCounterHighAndLowTimesF64(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteVectorCounterHighAndLowTimesF64CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWriteVectorCounterHighAndLowTimesF64CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kWriteVectorCounterHighAndLowTimesF64CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorWritePlaces places{
        qxerr::placeAt(kFile, kWriteVectorCounterHighAndLowTimesF64ReservedLine),  // reserved
        qxerr::placeAt(kFile, kWriteVectorCounterHighAndLowTimesF64LayoutLine),  // layout
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeVector<nQXDRAV100::tCounterHighAndLowTimesF64, nQXDRAV100::iScaler::kCounterHighAndLowTimesF64, qxzertaQOR::tWriteData::numeric>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), layoutArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// Counter samples of high and low ticks (two unsigned 32-bit each).
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeVectorCounterHighAndLowTicksU32(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteVectorCounterHighAndLowTicksU32CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWriteVectorCounterHighAndLowTicksU32CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kWriteVectorCounterHighAndLowTicksU32CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorWritePlaces places{
        qxerr::placeAt(kFile, kWriteVectorCounterHighAndLowTicksU32ReservedLine),  // reserved
        qxerr::placeAt(kFile, kWriteVectorCounterHighAndLowTicksU32LayoutLine),  // layout
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeVector<nQXDRAV100::tTicksU32, nQXDRAV100::iScaler::kCounterHighAndLowTicksU32, qxzertaQOR::tWriteData::numeric>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), layoutArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// Unscaled signed 16-bit samples.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeBinaryVectorI16(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteBinaryVectorI16CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWriteBinaryVectorI16CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kWriteBinaryVectorI16CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorWritePlaces places{
        qxerr::placeAt(kFile, kWriteBinaryVectorI16ReservedLine),  // reserved
        qxerr::placeAt(kFile, kWriteBinaryVectorI16LayoutLine),  // layout
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeVector<int16_t, nQXDRAV100::iScaler::kBinaryI16, qxzertaQOR::tWriteData::numeric>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), layoutArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// Unscaled signed 32-bit samples.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeBinaryVectorI32(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteBinaryVectorI32CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWriteBinaryVectorI32CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kWriteBinaryVectorI32CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorWritePlaces places{
        qxerr::placeAt(kFile, kWriteBinaryVectorI32ReservedLine),  // reserved
        qxerr::placeAt(kFile, kWriteBinaryVectorI32LayoutLine),  // layout
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeVector<int32_t, nQXDRAV100::iScaler::kBinaryI32, qxzertaQOR::tWriteData::numeric>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), layoutArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// Digital line samples, one byte per line, through the adapter's line mask.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeLineVectorU8(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteLineVectorU8CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWriteLineVectorU8CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kWriteLineVectorU8CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorWritePlaces places{
        qxerr::placeAt(kFile, kWriteLineVectorU8ReservedLine),  // reserved
        qxerr::placeAt(kFile, kWriteLineVectorU8LayoutLine),  // layout
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeVector<uint8_t, nQXDRAV100::iScaler::kLineU8, qxzertaQOR::tWriteData::lines>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), layoutArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// 8-bit port samples.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writePortVectorU8(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWritePortVectorU8CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWritePortVectorU8CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kWritePortVectorU8CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorWritePlaces places{
        qxerr::placeAt(kFile, kWritePortVectorU8ReservedLine),  // reserved
        qxerr::placeAt(kFile, kWritePortVectorU8LayoutLine),  // layout
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeVector<uint8_t, nQXDRAV100::iScaler::kPortU8, qxzertaQOR::tWriteData::numeric>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), layoutArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// 16-bit port samples.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writePortVectorU16(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWritePortVectorU16CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWritePortVectorU16CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kWritePortVectorU16CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorWritePlaces places{
        qxerr::placeAt(kFile, kWritePortVectorU16ReservedLine),  // reserved
        qxerr::placeAt(kFile, kWritePortVectorU16LayoutLine),  // layout
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeVector<uint16_t, nQXDRAV100::iScaler::kPortU16, qxzertaQOR::tWriteData::numeric>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), layoutArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// 32-bit port samples.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writePortVectorU32(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWritePortVectorU32CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWritePortVectorU32CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kWritePortVectorU32CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::VectorWritePlaces places{
        qxerr::placeAt(kFile, kWritePortVectorU32ReservedLine),  // reserved
        qxerr::placeAt(kFile, kWritePortVectorU32LayoutLine),  // layout
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeVector<uint32_t, nQXDRAV100::iScaler::kPortU32, qxzertaQOR::tWriteData::numeric>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), layoutArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// Scaled f64 samples in any layout; a waveform's interval times the task.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeScaledVectorF64(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteScaledVectorF64CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWriteScaledVectorF64CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kWriteScaledVectorF64CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::WaveformWritePlaces places{
        qxerr::placeAt(kFile, kWriteScaledVectorF64ReservedLine),  // reserved
        qxerr::placeAt(kFile, kWriteScaledVectorF64LayoutLine),  // layout
        qxerr::placeAt(kFile, kWriteScaledVectorF64GrowthLine),  // growth
        QX_HERE,  // missingData
        QX_HERE,  // shortChannel
        QX_HERE,  // channelCount
    };
    return qxzertaQOR::writeWaveform<double, nQXDRAV100::iScaler::kScaledF64, qxzertaQOR::tWriteData::scaledWaveform>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), layoutArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// Digital waveform samples, one byte per line, in any layout; a waveform's interval times the task.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeDigitalWaveformVectorU8(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::HostPointer<LayoutDescriptor> layoutArg(layout);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteDigitalWaveformVectorU8CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWriteDigitalWaveformVectorU8CheckLine))) return 0;
    if (!layoutArg.check(status, qxerr::placeAt(kFile, kWriteDigitalWaveformVectorU8CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!layoutArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    if (!layoutArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::WaveformWritePlaces places{
        qxerr::placeAt(kFile, kWriteDigitalWaveformVectorU8ReservedLine),  // reserved
        qxerr::placeAt(kFile, kWriteDigitalWaveformVectorU8LayoutLine),  // layout
        qxerr::placeAt(kFile, kWriteDigitalWaveformVectorU8GrowthLine),  // growth
        QX_HERE,  // missingData
        QX_HERE,  // shortChannel
        QX_HERE,  // channelCount
    };
    return qxzertaQOR::writeWaveform<uint8_t, nQXDRAV100::iScaler::kDigitalWaveformU8, qxzertaQOR::tWriteData::digitalWaveform>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), layoutArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// One scaled f64 sample.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeScaledScalarF64(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, double value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::Value<double> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteScaledScalarF64CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    return qxzertaQOR::writeScalar<double, nQXDRAV100::iScaler::kScaledF64>(taskArg.helper(), writeModeArg.helper(), autoStartArg.helper(), timeoutArg.helper(), valueArg.helper(), status);
}

// One counter sample of duty cycle and frequency.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeScalarCounterDutyCycleAndFrequencyF64(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, qxzertaQOR_CounterDutyCycleAndFrequencyF64 value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::SampleRecord<nQXDRAV100::tCounterDutyCycleAndFrequencyF64, qxzertaQOR_CounterDutyCycleAndFrequencyF64> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteScalarCounterDutyCycleAndFrequencyF64CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    return qxzertaQOR::writeScalar<nQXDRAV100::tCounterDutyCycleAndFrequencyF64, nQXDRAV100::iScaler::kCounterDutyCycleAndFrequencyF64>(taskArg.helper(), writeModeArg.helper(), autoStartArg.helper(), timeoutArg.helper(), valueArg.helper(), status);
}

// One counter sample of high and low ticks.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeScalarCounterHighAndLowTicksU32(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, qxzertaQOR_CounterHighAndLowTicksU32 value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::SampleRecord<nQXDRAV100::tTicksU32, qxzertaQOR_CounterHighAndLowTicksU32> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteScalarCounterHighAndLowTicksU32CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    return qxzertaQOR::writeScalar<nQXDRAV100::tTicksU32, nQXDRAV100::iScaler::kCounterHighAndLowTicksU32>(taskArg.helper(), writeModeArg.helper(), autoStartArg.helper(), timeoutArg.helper(), valueArg.helper(), status);
}

// One counter sample of high and low times.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeScalarCounterHighAndLowTimesF64(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, qxzertaQOR_CounterHighAndLowTimesF64 value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::SampleRecord<nQXDRAV100::tCounterHighAndLowTimesF64, qxzertaQOR_CounterHighAndLowTimesF64> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteScalarCounterHighAndLowTimesF64CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    return qxzertaQOR::writeScalar<nQXDRAV100::tCounterHighAndLowTimesF64, nQXDRAV100::iScaler::kCounterHighAndLowTimesF64>(taskArg.helper(), writeModeArg.helper(), autoStartArg.helper(), timeoutArg.helper(), valueArg.helper(), status);
}

// The state of one line in one byte.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeLineScalarU8(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, uint8_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::Value<uint8_t> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteLineScalarU8CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    return qxzertaQOR::writeScalar<uint8_t, nQXDRAV100::iScaler::kLineU8>(taskArg.helper(), writeModeArg.helper(), autoStartArg.helper(), timeoutArg.helper(), valueArg.helper(), status);
}

// One 8-bit port value.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writePortScalarU8(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, uint8_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::Value<uint8_t> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWritePortScalarU8CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    return qxzertaQOR::writeScalar<uint8_t, nQXDRAV100::iScaler::kPortU8>(taskArg.helper(), writeModeArg.helper(), autoStartArg.helper(), timeoutArg.helper(), valueArg.helper(), status);
}

// One 16-bit port value.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writePortScalarU16(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, uint16_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::Value<uint16_t> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWritePortScalarU16CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    return qxzertaQOR::writeScalar<uint16_t, nQXDRAV100::iScaler::kPortU16>(taskArg.helper(), writeModeArg.helper(), autoStartArg.helper(), timeoutArg.helper(), valueArg.helper(), status);
}

// One 32-bit port value.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writePortScalarU32(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, uint32_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::Value<uint32_t> valueArg(value);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWritePortScalarU32CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    return qxzertaQOR::writeScalar<uint32_t, nQXDRAV100::iScaler::kPortU32>(taskArg.helper(), writeModeArg.helper(), autoStartArg.helper(), timeoutArg.helper(), valueArg.helper(), status);
}

// Raw samples in the devices' own form, from one row of signed 8-bit elements.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeRawI8(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteRawI8CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWriteRawI8CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::RawWritePlaces places{
        qxerr::placeAt(kFile, kRawSampleCountLine),  // sampleCount
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeRaw<int8_t>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// Raw samples in the devices' own form, from one row of signed 16-bit elements.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeRawI16(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteRawI16CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWriteRawI16CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::RawWritePlaces places{
        qxerr::placeAt(kFile, kRawSampleCountLine),  // sampleCount
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeRaw<int16_t>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// Raw samples in the devices' own form, from one row of signed 32-bit elements.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeRawI32(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteRawI32CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWriteRawI32CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::RawWritePlaces places{
        qxerr::placeAt(kFile, kRawSampleCountLine),  // sampleCount
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeRaw<int32_t>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// Raw samples in the devices' own form, from one row of unsigned 8-bit elements.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeRawU8(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteRawU8CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWriteRawU8CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::RawWritePlaces places{
        qxerr::placeAt(kFile, kRawSampleCountLine),  // sampleCount
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeRaw<uint8_t>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// Raw samples in the devices' own form, from one row of unsigned 16-bit elements.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeRawU16(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteRawU16CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWriteRawU16CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::RawWritePlaces places{
        qxerr::placeAt(kFile, kRawSampleCountLine),  // sampleCount
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeRaw<uint16_t>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}

// Raw samples in the devices' own form, from one row of unsigned 32-bit elements.
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeRawU32(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, uint8_t autoStart, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t> writeModeArg(writeMode);
    qxzertaQOR::boundary::HostPointer<DataAdapter> dataArg(data);
    qxzertaQOR::boundary::FlagByte autoStartArg(autoStart);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, qxerr::placeAt(kFile, kWriteRawU32CheckLine))) return 0;
    if (!dataArg.check(status, qxerr::placeAt(kFile, kWriteRawU32CheckLine))) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!dataArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!dataArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::RawWritePlaces places{
        qxerr::placeAt(kFile, kRawSampleCountLine),  // sampleCount
        QX_HERE,  // missingData
    };
    return qxzertaQOR::writeRaw<uint32_t>(taskArg.helper(), writeModeArg.helper(), dataArg.helper(), autoStartArg.helper(), timeoutArg.helper(), status, places);
}
