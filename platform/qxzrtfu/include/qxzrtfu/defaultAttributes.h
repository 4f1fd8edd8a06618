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
#pragma once
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/api.h"
#include "qxzrtfu/timingSettings.h"

#include <cstdint>
#include <vector>

namespace nQXZRTFU
{
enum class tDefaultOwner
{
    timingObject,
    reader,
    writer,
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
}
