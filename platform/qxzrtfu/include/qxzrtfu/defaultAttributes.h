// The attributes every task starts with, in one table: which owner holds each (the task's
// timing object, its reader, its writer), its value's type (which gives its class: an i32
// default makes a tI32Attribute, ...), its default, and the framework objects it is given.
// A new attribute is in state 3. The reader exists while the task has an input channel, the
// writer while it has an output channel; the timing object and the auto-start attribute
// always. The timing object keeps the task's timing and trigger settings (tSettingStore reads
// and writes them there), and each channel's owner its settings (tChannelSettings), so the
// timing, trigger and channel operations and the attribute operations see one value. A
// channel's settings are guarded as the timing object's; those its creation checked are read
// only. The timing object's observable identifiers and two of every channel's are observable
// records told to the task's level observer (observableAttributes.h).
//
// Beside them, every device a task's channels name has an owner of its own (named as the device,
// made when its first channel joins the task), every channel attributes beside its settings, the
// reader and the writer further ones, and the task one value: the subject defaults below. Their
// values are a pure function of the device's description and, for a channel, of its type and
// its number on the device, like the samples: the same task built twice answers the same, and
// every task has its own copies. The simulation keeps them and acts on none of them. Where the
// library names an identifier and its type (the multi-device ones) it is used; every other is one
// the library leaves to the framework, picked from 0x3A00 to 0x3A83, where no other identifier
// of the library or the simulation lies.
#pragma once
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/api.h"
#include "qxzrtfu/deviceControl.h"
#include "qxzrtfu/timingSettings.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace nQXZRTFU
{
enum class tDefaultOwner
{
    timingObject,
    reader,
    writer,
    device,   // the subject defaults only
    channel,
};

// What may change the attribute through the framework's attribute operations. None of the
// defaults has a committal strategy, so a lock refuses every set.
enum class tGuarding
{
    none,             // always open: the reads and writes set these on a running task
    whileRunning,     // locked while the task runs (or is done and not yet stopped)
    readOnly,         // always locked: the simulation alone keeps it
};

// What the value strategy makes of a requested value.
enum class tCoercion
{
    none,          // applies as requested
    timebaseRate,  // a finite positive rate becomes what the timebase divides to; any other
                   // value is refused (-200011, naming the attribute)
};

struct tDefaultAttribute
{
    uint32_t id;
    tDefaultOwner owner;
    tSettingValue defaultValue;
    tGuarding guarding;
    tCoercion coercion;
};

// Read attributes the reads and the waveform reads use, and the write timeout.
constexpr uint32_t kReadTimeout = QXZRTFU_ATTRIBUTE_READ_TIMEOUT;
constexpr uint32_t kReadWaveformMode = 4645;   // i32
constexpr uint32_t kReadAttribute4629 = 4629;  // u32
constexpr uint32_t kWriteTimeout = QXZRTFU_ATTRIBUTE_WRITE_TIMEOUT;
constexpr int32_t kReadWaveformModeDefault = 10140;
constexpr double kDefaultTimeout = 10.0;

// Every default attribute of a task, timing object first, each identifier once per owner.
QXZRTFU_API const std::vector<tDefaultAttribute>& defaultAttributes();

// ---- Subject defaults -------------------------------------------------------------------------
// Read only: the simulation's alone. Writable ones change while the task is stopped (the reader's
// and the writer's at any time). Types as the attribute exports name them (Bool is a u32).

// Per device.
// i32, read only: kProductMultifunction with analog outputs, else kProductSensorInput
constexpr uint32_t kDeviceProductCategory = QXZRTFU_ATTRIBUTE_DEVICE_PRODUCT_CATEGORY;
// u32, read only: the FNV-1a hash of its name
constexpr uint32_t kDeviceSerialNumber = QXZRTFU_ATTRIBUTE_DEVICE_SERIAL_NUMBER;
constexpr uint32_t kDeviceIsSimulated = 0x3A02;       // Bool, read only: 1
// f64, read only: samples per second
constexpr uint32_t kDeviceMaxSampleRate = QXZRTFU_ATTRIBUTE_DEVICE_MAX_SAMPLE_RATE;
constexpr uint32_t kDeviceVoltageInputMin = 0x3A04;   // f64, read only: the lowest of its voltage
constexpr uint32_t kDeviceVoltageInputMax = 0x3A05;   // f64, read only: input ranges, the highest
// StringVtr, read only: "Dev1/ai0", ...
constexpr uint32_t kDeviceAnalogInputs = QXZRTFU_ATTRIBUTE_DEVICE_ANALOG_INPUTS;
constexpr uint32_t kDeviceAnalogOutputs = 0x3A07;     // StringVtr, read only: "Dev1/ao0", ...
constexpr uint32_t kDeviceCounters = 0x3A08;          // StringVtr, read only: "Dev1/ctr0", ...
constexpr uint32_t kDeviceLines = 0x3A09;             // StringVtr, read only:
                                                      // "Dev1/port0/line0", ...
constexpr uint32_t kDeviceTerminals = 0x3A0A;         // StringVtr, read only: "/Dev1/trig0", ...
constexpr uint32_t kDeviceAnalogInputCount = 0x3A0B;  // u32, read only
constexpr uint32_t kDeviceInputMemory = 0x3A0C;       // Size: samples its input memory holds,
                                                      // 4096 per analog input
constexpr uint32_t kDeviceCalibrateAtStart = 0x3A0D;  // Bool: 0
constexpr uint32_t kDeviceSettlingTicks = 0x3A0E;     // u32: timebase ticks between two
                                                      // channels of a scan, 2
constexpr uint32_t kDeviceCalibrationTemperature = 0x305F;  // f64 by device names: 25 (deg C)
constexpr uint32_t kDeviceCalibrationSet = 0x21A7;          // i32 by device names: 0
constexpr int32_t kProductMultifunction = QXZRTFU_PRODUCT_MULTIFUNCTION;
constexpr int32_t kProductSensorInput = QXZRTFU_PRODUCT_SENSOR_INPUT;

// Per channel, of every kind; "its ranges" are its device's voltage input ranges for an analog
// input, its voltage output ranges for an analog output, none for the other kinds.
constexpr uint32_t kChannelNumber = 0x3A20;            // u32, read only: the number its physical
                                                       // channel's name ends with (ai3: 3)
constexpr uint32_t kChannelAveraging = 0x3A21;         // u32: samples averaged into one, 1
constexpr uint32_t kChannelCalibrationTime = 0x3A22;   // AbsoluteTime: kCalibrationDay plus one
                                                       // day per channel number, no fraction
constexpr uint32_t kChannelRanges = 0x3A23;            // F64Vtr, read only: low and high of each
                                                       // of its ranges
constexpr uint32_t kChannelScaleCoefficients = 0x3A24; // F64Vtr: {0, 1}
constexpr uint32_t kChannelFilterOrders = 0x3A25;      // I32Vtr: the order of each stage of its
                                                       // digital filter, none
constexpr uint32_t kChannelCalibratedRanges = 0x3A26;  // U32Vtr: the indexes of its ranges that
                                                       // carry a calibration, all of them
constexpr uint32_t kChannelNotes = 0x3A27;             // StringVtr: a host's notes, none
constexpr uint32_t kChannelAutoZero = 0x3A28;          // Bool: 0
constexpr int64_t kCalibrationDay = 3786825600;        // seconds of the absolute time

// The reader's and the writer's.
constexpr uint32_t kReadOffset = 0x3A40;         // Offset: where a read starts from the next
                                                 // sample, 0
constexpr uint32_t kReadBufferSize = 0x3A41;     // Size: samples per channel its buffer holds,
                                                 // 0 (as the timing needs)
constexpr uint32_t kReadChannels = 0x3A42;       // String: the channels a read covers, "" (all)
constexpr uint32_t kReadChannelOrder = 0x3A43;   // StringVtr: the order a read delivers them
                                                 // in, none (the task's)
constexpr uint32_t kReadFirstSample = 0x3A44;    // U64: the sample a read counts from, 0
constexpr uint32_t kWriteRegeneration = 0x3A60;  // i32: kRegenerationAllowed
constexpr uint32_t kWriteOffset = 0x3A61;        // Offset: where a write starts, 0
constexpr uint32_t kWriteBufferSize = 0x3A62;    // Size, read only: 0 (as large as the writes)
constexpr uint32_t kWriteFirstSample = 0x3A63;   // U64, read only: the sample the writes start
                                                 // at, 0
constexpr int32_t kRegenerationAllowed = 14611;
constexpr int32_t kRegenerationForbidden = 14612;

// The task's values (task attributes), which change at any time; a reset gives the type's
// default, which they start with.
constexpr uint32_t kTaskPriority = 0x3A80;     // i32: 0
constexpr uint32_t kTaskRetriggers = 0x3A81;   // Bool: whether a start trigger may start it
                                               // again after it is done, 0
constexpr uint32_t kTaskDescription = 0x3A82;  // String: a host's words for it, ""
constexpr uint32_t kTaskTags = 0x3A83;         // StringVtr: a host's tags for it, none

// What a subject default is a function of.
struct tDefaultSubject
{
    const nQXZRTFUControl::tDeviceDescription* device = nullptr;  // null for the reader, writer
    int32_t channelType = 0;     // QXZRTFU_CHANNEL_...; 0 for a device, the reader, the writer
    uint32_t channelNumber = 0;  // see kChannelNumber
};

using tDefaultValue =
    std::variant<int32_t, uint32_t, uint64_t, int64_t, double, tKQTimeAbsolute, std::u16string,
                 std::vector<std::u16string>, std::vector<int32_t>, std::vector<uint32_t>,
                 std::vector<double>>;

struct tSubjectDefault
{
    uint32_t id;
    tDefaultOwner owner;  // device, channel, reader or writer
    tGuarding guarding;   // readOnly, or whileRunning (none for the reader and writer)
    tDefaultValue (*value)(const tDefaultSubject& subject);
};

// Every subject default, each identifier once per owner kind.
QXZRTFU_API const std::vector<tSubjectDefault>& subjectDefaults();
}
