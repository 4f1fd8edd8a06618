// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/readFunctions.json
// Reads: samples of the task's channels into the host's data adapter or one variable.
#include "qxzertaQOR.h"
#include "qxerr/raise.h"
#include "qxzertaQOR/boundary/adapters.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzertaQOR/readFrame.h"

namespace
{
constexpr const char* kFile = "readFunctions.cpp";
// The lines these raise places report are fixed: hosts rely on them.
constexpr uint32_t kReadModeLine = 48;
constexpr uint32_t kChannelCountLine = 78;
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
