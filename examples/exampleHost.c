/* An example host: loads the library the way an application does and reports what it sees. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "hostAdapters.h"
#include "qxzertaQORSimulationValues.h"

/* The version exports are C++ functions: a C host finds them by their mangled names and calls
 * them with the same calling convention (a reference is passed as a pointer, and the one-field
 * version value comes back like a 32-bit integer). */
typedef struct
{
    uint32_t value;
} HostVersion;
typedef HostVersion (*GetVersion)(int32_t* status);
typedef void (*CompareVersion)(const HostVersion* newest, const HostVersion* oldest,
                               int32_t* status, const char* component);

static int checkVersions(void* library)
{
    GetVersion getCurrent = (GetVersion)lookUp(library, "_ZN10qxzertaQOR17getCurrentVersionERi");
    GetVersion getOldest =
        (GetVersion)lookUp(library, "_ZN10qxzertaQOR26getOldestCompatibleVersionERi");
    CompareVersion compare =
        (CompareVersion)lookUp(library, "_ZN10qxzertaQOR14compareVersionERK10tKQVersionS2_RiPKc");
    if (getCurrent == NULL || getOldest == NULL || compare == NULL) return 0;

    int32_t status = 0;
    HostVersion current = getCurrent(&status);
    HostVersion oldest = getOldest(&status);
    printf("library version 0x%08X, serves callers from 0x%08X\n", (unsigned)current.value,
           (unsigned)oldest.value);

    /* This host was built against the library's current version. */
    compare(&current, &current, &status, "exampleHost");
    printf("version check: status %d\n", (int)status);
    return status >= 0;
}

typedef qxzertaQOR_Context* (*CreateContext)(const char*, qxerr_Status*);
typedef void (*DestroyContext)(qxzertaQOR_Context*, qxerr_Status*);
typedef qxzertaQOR_Task* (*CreateTask)(qxzertaQOR_Context*, const char*, const char*, const char*,
                                       uint32_t, qxerr_Status*);
typedef void (*ControlTask)(qxzertaQOR_Task*, uint32_t, uint8_t*, qxerr_Status*);
typedef uint8_t (*IsTaskDone)(qxzertaQOR_Task*, qxerr_Status*);
typedef void (*DestroyTask)(qxzertaQOR_Task*, qxerr_Status*);
typedef void (*ConfigureSampleClockTiming)(qxzertaQOR_Task*, const char*, double, int32_t, int32_t,
                                           uint64_t, qxerr_Status*);
typedef void (*ConfigureDigitalEdgeStartTrigger)(qxzertaQOR_Task*, const char*, int32_t,
                                                 qxerr_Status*);
typedef void (*WaitUntilTaskDone)(qxzertaQOR_Task*, double, qxerr_Status*);
typedef double (*GetF64Attribute)(qxzertaQOR_Task*, const ArrayViewString*, uint32_t,
                                  qxerr_Status*);
typedef void (*SetF64Attribute)(qxzertaQOR_Task*, const ArrayViewString*, uint32_t, double,
                                qxerr_Status*);
typedef void (*ResetAttribute)(qxzertaQOR_Task*, const ArrayViewString*, uint32_t,
                               qxerr_Status*);

typedef void (*CreateAIVoltageChannel)(qxzertaQOR_Task*, const char*, const char*, int32_t, double,
                                       double, int32_t, const char*, ItemAdderString*,
                                       qxerr_Status*);

typedef void (*CreateAIThrmcplChannel)(qxzertaQOR_Task*, const char*, const char*, double, double,
                                       int32_t, int32_t, int32_t, double, const char*,
                                       ItemAdderString*, qxerr_Status*);
typedef void (*SetCJCParameters)(qxzertaQOR_Task*, const ArrayViewString*, int32_t, const char*,
                                 qxerr_Status*);
typedef void (*SetCustomWaveformAttributeF64)(qxzertaQOR_Task*, const ArrayViewString*,
                                              const char*, double, qxerr_Status*);
typedef void (*SaveTask)(qxzertaQOR_Task*, const char*, const char*, uint8_t, uint8_t, uint8_t,
                         uint8_t, qxerr_Status*);
typedef void (*SaveTaskToString)(qxzertaQOR_Task*, const char*, const char*, uint32_t,
                                 StringObject*, qxerr_Status*);
typedef qxzertaQOR_Task* (*LoadTask)(qxzertaQOR_Context*, const char*, qxerr_Status*);

typedef void (*CreateDOChannel)(qxzertaQOR_Task*, const char*, const char*, uint32_t,
                                ItemAdderString*, qxerr_Status*);
typedef void (*CreateAOVoltageChannel)(qxzertaQOR_Task*, const char*, const char*, int32_t, double,
                                       double, int32_t, const char*, ItemAdderString*,
                                       qxerr_Status*);
typedef uint64_t (*WriteScaledVectorF64)(qxzertaQOR_Task*, int32_t, DataAdapter*,
                                         LayoutDescriptor*, uint8_t, double, qxerr_Status*);

/* A string object over a buffer of this host's heap: the library sizes it, then fills it. */
typedef struct
{
    StringObject object; /* first: the library hands the object back to the functions below */
    char* text;
    uint64_t size;
    int failed;
} HostString;

static uint64_t stringSize(StringObject* self, qxerr_Status* status)
{
    (void)status;
    return ((HostString*)self)->size;
}
static void stringResize(StringObject* self, uint64_t size, qxerr_Status* status)
{
    HostString* string = (HostString*)self;
    (void)status;
    char* grown = (char*)realloc(string->text, size + 1);
    if (grown == NULL)
    {
        string->failed = 1;
        return;
    }
    if (size > string->size) memset(grown + string->size, 0, size - string->size);
    grown[size] = 0;
    string->text = grown;
    string->size = size;
}
static void stringCopyTo(StringObject* self, char* buffer, uint64_t size, qxerr_Status* status)
{
    HostString* string = (HostString*)self;
    (void)status;
    memcpy(buffer, string->text, size < string->size ? size : string->size);
}
static void stringClear(StringObject* self, qxerr_Status* status) { stringResize(self, 0, status); }
static void stringAssign(StringObject* self, const char* text, uint64_t length,
                         qxerr_Status* status)
{
    HostString* string = (HostString*)self;
    stringResize(self, length, status);
    if (!string->failed) memcpy(string->text, text, length);
}
static char* stringData(StringObject* self, qxerr_Status* status)
{
    (void)status;
    return ((HostString*)self)->text;
}
static const char* stringConstData(StringObject* self, qxerr_Status* status)
{
    return stringData(self, status);
}
static const StringObjectTable kHostStringTable = {stringSize,     stringCopyTo, stringClear,
                                                   stringAssign,   stringConstData, stringData,
                                                   stringResize};

/* Four voltage inputs of Dev1, -10 V to 10 V; the framework names them after their physical
 * channels. Terminal configuration and units are the framework's own values. */
static void addVoltageChannels(void* library, qxzertaQOR_Task* task, qxerr_Status* status)
{
    CreateAIVoltageChannel create =
        (CreateAIVoltageChannel)lookUp(library, "qxzertaQOR_createAIVoltageChannel");
    ItemAdderString printer = {&kNamePrinterTable};
    if (create == NULL) return;
    create(task, "Dev1/ai0:3", "", QXZRTFU_TERMINAL_DEFAULT, -10.0, 10.0, QXZRTFU_UNITS_VOLTS, "",
           &printer, status);
    report("createAIVoltage", status);
}

/* Two attributes read back through the get exports: the sample rate the timing holds and the
 * top of the first voltage channel's range. */
static void printAttributes(void* library, qxzertaQOR_Task* task, qxerr_Status* status)
{
    GetF64Attribute timing = (GetF64Attribute)lookUp(library, "qxzertaQOR_getTimingAttributeF64");
    GetF64Attribute channel =
        (GetF64Attribute)lookUp(library, "qxzertaQOR_getChannelAttributeF64");
    if (timing == NULL || channel == NULL) return;
    const ArrayViewString everyTimingObject = {NULL, 0};
    const char* firstChannel[] = {"Dev1/ai0"};
    const ArrayViewString oneChannel = {firstChannel, 1};
    const double rate = timing(task, &everyTimingObject, QXZRTFU_ATTRIBUTE_SAMPLE_CLOCK_RATE, status);
    report("getTimingAttribute", status);
    printf("%-20s %g samples per second\n", "sample rate", rate);
    const double top = channel(task, &oneChannel, QXZRTFU_ATTRIBUTE_CHANNEL_MAXIMUM, status);
    report("getChannelAttribute", status);
    printf("%-20s %g V\n", "Dev1/ai0 maximum", top);
}

/* A channel attribute given a new value, read back as requested (desired) and as the channel
 * applies it, then reset: the thermocouple's fixed cold-junction temperature (attribute
 * QXZRTFU_ATTRIBUTE_CHANNEL_CJC_VALUE), which the simulation applies as it is asked. */
static void adjustColdJunction(void* library, qxzertaQOR_Task* task, qxerr_Status* status)
{
    SetF64Attribute set = (SetF64Attribute)lookUp(library, "qxzertaQOR_setChannelAttributeF64");
    GetF64Attribute get = (GetF64Attribute)lookUp(library, "qxzertaQOR_getChannelAttributeF64");
    GetF64Attribute desired =
        (GetF64Attribute)lookUp(library, "qxzertaQOR_getDesiredChannelAttributeF64");
    ResetAttribute reset = (ResetAttribute)lookUp(library, "qxzertaQOR_resetChannelAttributeF64");
    if (set == NULL || get == NULL || desired == NULL || reset == NULL) return;
    const char* thermocouples[] = {"thermocouple"};
    const ArrayViewString channel = {thermocouples, 1};
    set(task, &channel, QXZRTFU_ATTRIBUTE_CHANNEL_CJC_VALUE, 23.5, status);
    report("setChannelAttribute", status);
    const double requested = desired(task, &channel, QXZRTFU_ATTRIBUTE_CHANNEL_CJC_VALUE, status);
    const double applied = get(task, &channel, QXZRTFU_ATTRIBUTE_CHANNEL_CJC_VALUE, status);
    report("getChannelAttribute", status);
    printf("%-20s %g C requested, %g C applied\n", "cold junction", requested, applied);
    reset(task, &channel, QXZRTFU_ATTRIBUTE_CHANNEL_CJC_VALUE, status);
    report("resetChannelAttribute", status);
    printf("%-20s %g C after the reset\n", "cold junction",
           get(task, &channel, QXZRTFU_ATTRIBUTE_CHANNEL_CJC_VALUE, status));
}

/* A type J thermocouple on Dev2, 0 to 100 degrees, whose cold junction is then measured on
 * another channel of Dev2; and a custom attribute that every channel's waveforms carry. */
static void addThermocouple(void* library, qxzertaQOR_Task* task, qxerr_Status* status)
{
    CreateAIThrmcplChannel create =
        (CreateAIThrmcplChannel)lookUp(library, "qxzertaQOR_createAIThrmcplChannel");
    SetCJCParameters setCJC = (SetCJCParameters)lookUp(library, "qxzertaQOR_setCJCParameters");
    SetCustomWaveformAttributeF64 setF64 = (SetCustomWaveformAttributeF64)lookUp(
        library, "qxzertaQOR_setCustomWaveformAttributeF64");
    ItemAdderString printer = {&kNamePrinterTable};
    if (create == NULL || setCJC == NULL || setF64 == NULL) return;
    create(task, "Dev2/ai0", "thermocouple", 0.0, 100.0, QXZRTFU_UNITS_DEGREES_C, QXZRTFU_THERMOCOUPLE_TYPE_J, QXZRTFU_CJC_SOURCE_BUILT_IN,
           25.0, "", &printer, status);
    report("createAIThrmcpl", status);
    const char* thermocouples[] = {"thermocouple"};
    const ArrayViewString junction = {thermocouples, 1};
    setCJC(task, &junction, QXZRTFU_CJC_SOURCE_CHANNEL, "Dev2/ai7", status);
    report("setCJCParameters", status);
    /* Names are matched whatever their letter case. */
    const char* channels[] = {"dev1/ai0", "dev1/ai1", "dev1/ai2", "dev1/ai3", "Thermocouple"};
    const ArrayViewString all = {channels, 5};
    setF64(task, &all, "gain", 2.5, status);
    report("customAttribute", status);
}

/* One digital output channel of the first four lines of Dev1's port 0, named by the host. A
 * selector of 0 makes line channels; any other value would make one channel per port. */
static void addDigitalOutputChannel(void* library, qxzertaQOR_Task* task, qxerr_Status* status)
{
    CreateDOChannel create = (CreateDOChannel)lookUp(library, "qxzertaQOR_createDOChannel");
    ItemAdderString printer = {&kNamePrinterTable};
    if (create == NULL) return;
    create(task, "Dev1/port0/line0:3", "lamps", 0, &printer, status);
    report("createDOChannel", status);
}

/* One channel of samples the host holds, offered to a write as an output data adapter. */
typedef struct
{
    DataAdapter adapter; /* first member: the entries find the samples from it */
    const double* samples;
    uint64_t count;
} HostSamples;

static uint32_t samplesChannelCount(DataAdapter* self, qxerr_Status* status)
{
    (void)self;
    (void)status;
    return 1;
}
static uint64_t samplesChannelLength(DataAdapter* self, uint32_t channel, qxerr_Status* status)
{
    (void)channel;
    (void)status;
    return ((HostSamples*)self)->count;
}
static const void* samplesData(DataAdapter* self, uint32_t channel, qxerr_Status* status)
{
    (void)channel;
    (void)status;
    return ((HostSamples*)self)->samples;
}
static const DataAdapterOutputNumericTable kHostSamplesTable = {
    samplesChannelCount, samplesChannelLength, samplesData, noUtf8Accessor, noMbcsAccessor};

/* A ramp of 100 samples from -1 V up, written to Dev1/ao0 of a task of its own. */
static void writeRamp(void* library, qxzertaQOR_Task* task, qxerr_Status* status)
{
    CreateAOVoltageChannel create =
        (CreateAOVoltageChannel)lookUp(library, "qxzertaQOR_createAOVoltageChannel");
    WriteScaledVectorF64 write =
        (WriteScaledVectorF64)lookUp(library, "qxzertaQOR_writeScaledVectorF64");
    ItemAdderString printer = {&kNamePrinterTable};
    if (create == NULL || write == NULL) return;
    create(task, "Dev1/ao0", "ramp", QXZRTFU_TERMINAL_DEFAULT, -10.0, 10.0, QXZRTFU_UNITS_VOLTS, "", &printer, status);
    report("createAOVoltageChannel", status);
    double ramp[100];
    for (int i = 0; i < 100; ++i) ramp[i] = -1.0 + 0.02 * i;
    HostSamples samples = {{{0}}, ramp, 100};
    samples.adapter.table.outputNumeric = &kHostSamplesTable;
    LayoutDescriptor layout = {QXZERTAQOR_LAYOUT_INTERLEAVED, NULL};
    const uint64_t written =
        write(task, QXZERTAQOR_WRITE_MODE_KIND_1, &samples.adapter, &layout, 0, 10.0, status);
    printf("%-20s %llu samples\n", "written", (unsigned long long)written);
    report("writeScaledVectorF64", status);
}

/* The task's text in the framework's own format, into `text`. */
static void taskText(SaveTaskToString save, qxzertaQOR_Task* task, HostString* text,
                     qxerr_Status* status)
{
    save(task, "", "", QXZRTFU_FILE_FORMAT_SIMULATION_TEXT, &text->object, status);
    if (text->failed) fprintf(stderr, "the task text did not fit in memory\n");
}

typedef uint64_t (*ReadScaledVectorF64)(qxzertaQOR_Task*, int32_t, DataAdapter*, LayoutDescriptor*,
                                        int64_t, double, qxerr_Status*);

/* A finite acquisition of 1000 samples per channel at 1 kHz on Dev1/ai0:3, read in one call
 * grouped by channel, then the count and each channel's first five samples. */
static void acquire(void* library, qxzertaQOR_Context* context, ControlTask controlTask,
                    DestroyTask destroyTask, CreateTask createTask,
                    ConfigureSampleClockTiming configureTiming, qxerr_Status* status)
{
    ReadScaledVectorF64 read =
        (ReadScaledVectorF64)lookUp(library, "qxzertaQOR_readScaledVectorF64");
    if (read == NULL) return;
    qxzertaQOR_Task* task = createTask(context, "exampleAcquisition", "", "",
                                       QXZRTFU_CREATE_TASK_NO_FLAGS, status);
    report("createTask", status);
    addVoltageChannels(library, task, status);
    configureTiming(task, "", 1000.0, QXZRTFU_EDGE_RISING, QXZRTFU_ACQUISITION_FINITE, 1000, status);
    report("sampleClockTiming", status);
    uint8_t changed = 0;
    controlTask(task, QXZRTFU_ACTION_START, &changed, status);
    report("start", status);

    SampleBlock block = emptySampleBlock();
    LayoutDescriptor layout = {QXZERTAQOR_LAYOUT_GROUPED_BY_CHANNEL, NULL};
    const uint64_t count =
        read(task, QXZERTAQOR_READ_MODE_KIND_1, &block.adapter, &layout, 1000, 10.0, status);
    report("readScaledVectorF64", status);
    printf("%-20s %llu samples per channel\n", "read", (unsigned long long)count);
    for (uint32_t channel = 0; channel < block.channels; ++channel)
    {
        printf("%-20s channel %u:", "first samples", (unsigned)channel);
        for (uint64_t j = 0; j < 5 && j < count; ++j)
            printf(" %.6f", block.samples[channel * block.perChannel + j]);
        printf("\n");
    }
    free(block.samples);

    controlTask(task, QXZRTFU_ACTION_STOP, &changed, status);
    report("stop", status);
    destroyTask(task, status);
    report("destroyTask", status);
}

/* Creates a context and a task in it with four voltage channels and a thermocouple, times it
 * with a finite sample clock started by a digital edge, starts it, waits until it is done and
 * stops it; saves it, gives it back, loads it again by its name and compares its text with the
 * one it had; then reads a finite acquisition of four voltage channels; then a second task
 * with a digital output channel, a third that writes a ramp to an analog output; then the context. */
static int runTask(void* library)
{
    CreateContext createContext = (CreateContext)lookUp(library, "qxzertaQOR_createContext");
    DestroyContext destroyContext = (DestroyContext)lookUp(library, "qxzertaQOR_destroyContext");
    CreateTask createTask = (CreateTask)lookUp(library, "qxzertaQOR_createTask");
    ControlTask controlTask = (ControlTask)lookUp(library, "qxzertaQOR_controlTask");
    IsTaskDone isTaskDone = (IsTaskDone)lookUp(library, "qxzertaQOR_isTaskDone");
    DestroyTask destroyTask = (DestroyTask)lookUp(library, "qxzertaQOR_destroyTask");
    ConfigureSampleClockTiming configureTiming =
        (ConfigureSampleClockTiming)lookUp(library, "qxzertaQOR_configureSampleClockTiming");
    ConfigureDigitalEdgeStartTrigger configureTrigger = (ConfigureDigitalEdgeStartTrigger)lookUp(
        library, "qxzertaQOR_configureDigitalEdgeStartTrigger");
    WaitUntilTaskDone waitUntilDone = (WaitUntilTaskDone)lookUp(library, "qxzertaQOR_waitUntilTaskDone");
    SaveTask saveTask = (SaveTask)lookUp(library, "qxzertaQOR_saveTask");
    SaveTaskToString saveToString =
        (SaveTaskToString)lookUp(library, "qxzertaQOR_saveTaskToString");
    LoadTask loadTask = (LoadTask)lookUp(library, "qxzertaQOR_loadTask");
    if (createContext == NULL || destroyContext == NULL || createTask == NULL ||
        controlTask == NULL || isTaskDone == NULL || destroyTask == NULL ||
        configureTiming == NULL || configureTrigger == NULL || waitUntilDone == NULL ||
        saveTask == NULL || saveToString == NULL || loadTask == NULL)
        return 0;

    /* One record for the whole run: a call that meets an error in it does nothing, so the
     * first failure is the one the record reports. */
    qxerr_Status status = {0, 0, reallocJson, NULL};
    qxzertaQOR_Context* context = createContext("exampleContext", &status);
    report("createContext", &status);
    qxzertaQOR_Task* task = createTask(context, "exampleTask", "", "",
                                       QXZRTFU_CREATE_TASK_NO_FLAGS, &status);
    report("createTask", &status);
    addVoltageChannels(library, task, &status);
    addThermocouple(library, task, &status);
    adjustColdJunction(library, task, &status);
    /* 100 samples at 1 kHz from the onboard clock: done a tenth of a second after the start. */
    configureTiming(task, "", 1000.0, QXZRTFU_EDGE_RISING, QXZRTFU_ACQUISITION_FINITE, 100, &status);
    report("sampleClockTiming", &status);
    printAttributes(library, task, &status);
    configureTrigger(task, "/Dev1/trig0", QXZRTFU_EDGE_RISING, &status);
    report("startTrigger", &status);
    uint8_t changed = 0;
    controlTask(task, QXZRTFU_ACTION_START, &changed, &status);
    report("start", &status);
    waitUntilDone(task, 10.0, &status);
    report("waitUntilTaskDone", &status);
    uint8_t done = isTaskDone(task, &status);
    printf("%-20s %s\n", "isTaskDone", done ? "done" : "running");
    controlTask(task, QXZRTFU_ACTION_STOP, &changed, &status);
    report("stop", &status);

    /* Saved under its own name, then loaded back by it: the text is what it was. */
    HostString before = {{&kHostStringTable}, NULL, 0, 0};
    HostString after = {{&kHostStringTable}, NULL, 0, 0};
    taskText(saveToString, task, &before, &status);
    report("saveTaskToString", &status);
    printf("%s", before.text != NULL ? before.text : "");
    saveTask(task, "", "exampleHost", 1, 0, 0, 0, &status);
    report("saveTask", &status);
    destroyTask(task, &status);
    report("destroyTask", &status);
    qxzertaQOR_Task* loaded = loadTask(context, "exampleTask", &status);
    report("loadTask", &status);
    taskText(saveToString, loaded, &after, &status);
    report("saveTaskToString", &status);
    const int same = before.text != NULL && after.text != NULL && before.size == after.size &&
                     memcmp(before.text, after.text, before.size) == 0;
    printf("%-20s %s\n", "loaded task", same ? "same text as saved" : "DIFFERS from saved");
    free(before.text);
    free(after.text);
    destroyTask(loaded, &status);
    report("destroyTask", &status);

    acquire(library, context, controlTask, destroyTask, createTask, configureTiming, &status);

    /* A second task, for output: its digital line channel and the name it got. */
    qxzertaQOR_Task* output = createTask(context, "exampleOutputTask", "", "",
                                         QXZRTFU_CREATE_TASK_NO_FLAGS, &status);
    report("createTask", &status);
    addDigitalOutputChannel(library, output, &status);
    destroyTask(output, &status);
    report("destroyTask", &status);

    /* A third task, for analog output: a ramp written to its one channel. */
    qxzertaQOR_Task* ramp = createTask(context, "exampleRampTask", "", "",
                                       QXZRTFU_CREATE_TASK_NO_FLAGS, &status);
    report("createTask", &status);
    writeRamp(library, ramp, &status);
    destroyTask(ramp, &status);
    report("destroyTask", &status);
    destroyContext(context, &status);
    report("destroyContext", &status);

    const int ok = status.code >= 0 && same;
    status.reallocJson(&status, 0);
    return ok;
}

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "./libqxzertaQOR.so";
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (library == NULL)
    {
        fprintf(stderr, "cannot load %s: %s\n", path, dlerror());
        return 1;
    }
    printf("loaded %s\n", path);
    int ok = checkVersions(library) && runTask(library);
    dlclose(library);
    printf("unloaded\n");
    return ok ? 0 : 1;
}
