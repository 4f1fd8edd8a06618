/* An example host: loads the library the way an application does and reports what it sees. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "hostRecord.h"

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

typedef void (*CreateAIVoltageChannel)(qxzertaQOR_Task*, const char*, const char*, int32_t, double,
                                       double, int32_t, const char*, ItemAdderString*,
                                       qxerr_Status*);

typedef void (*CreateDOChannel)(qxzertaQOR_Task*, const char*, const char*, uint32_t,
                                ItemAdderString*, qxerr_Status*);

/* An item adder that prints each channel name it is given. */
static void reserveNames(ItemAdderString* self, uint64_t count, qxerr_Status* status)
{
    (void)self;
    (void)status;
    printf("%-20s %u channels\n", "names", (unsigned)count);
}
static void unusedSlot(void) {}
static void printName(ItemAdderString* self, const char* name, qxerr_Status* status)
{
    (void)self;
    (void)status;
    printf("%-20s %s\n", "channel", name);
}
static const ItemAdderStringTable kNamePrinterTable = {reserveNames, unusedSlot, printName, NULL};

/* Four voltage inputs of Dev1, -10 V to 10 V; the framework names them after their physical
 * channels. Terminal configuration and units are passed as the framework's own values. */
static void addVoltageChannels(void* library, qxzertaQOR_Task* task, qxerr_Status* status)
{
    CreateAIVoltageChannel create =
        (CreateAIVoltageChannel)lookUp(library, "qxzertaQOR_createAIVoltageChannel");
    ItemAdderString printer = {&kNamePrinterTable};
    if (create == NULL) return;
    create(task, "Dev1/ai0:3", "", 10083, -10.0, 10.0, 10348, "", &printer, status);
    report("createAIVoltage", status);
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

/* The framework's control actions. */
enum
{
    kActionStart = 0,
    kActionStop = 1
};

/* The simulated framework's values of its enumerations (its simulationValues.h). */
enum
{
    kAcquisitionFinite = 14001,
    kEdgeRising = 14101
};

/* Creates a context and a task in it with four voltage channels, times it with a finite sample
 * clock started by a digital edge, starts it, waits until it is done, stops it, and gives it
 * back; then a second task with a digital output channel; then the context. */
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
    if (createContext == NULL || destroyContext == NULL || createTask == NULL ||
        controlTask == NULL || isTaskDone == NULL || destroyTask == NULL ||
        configureTiming == NULL || configureTrigger == NULL || waitUntilDone == NULL)
        return 0;

    /* One record for the whole run: a call that meets an error in it does nothing, so the
     * first failure is the one the record reports. */
    qxerr_Status status = {0, 0, reallocJson, NULL};
    qxzertaQOR_Context* context = createContext("exampleContext", &status);
    report("createContext", &status);
    qxzertaQOR_Task* task = createTask(context, "exampleTask", "", "", 0, &status);
    report("createTask", &status);
    addVoltageChannels(library, task, &status);
    /* 100 samples at 1 kHz from the onboard clock: done a tenth of a second after the start. */
    configureTiming(task, "", 1000.0, kEdgeRising, kAcquisitionFinite, 100, &status);
    report("sampleClockTiming", &status);
    configureTrigger(task, "/Dev1/trig0", kEdgeRising, &status);
    report("startTrigger", &status);
    uint8_t changed = 0;
    controlTask(task, kActionStart, &changed, &status);
    report("start", &status);
    waitUntilDone(task, 10.0, &status);
    report("waitUntilTaskDone", &status);
    uint8_t done = isTaskDone(task, &status);
    printf("%-20s %s\n", "isTaskDone", done ? "done" : "running");
    controlTask(task, kActionStop, &changed, &status);
    report("stop", &status);
    destroyTask(task, &status);
    report("destroyTask", &status);

    /* A second task, for output: its digital line channel and the name it got. */
    qxzertaQOR_Task* output = createTask(context, "exampleOutputTask", "", "", 0, &status);
    report("createTask", &status);
    addDigitalOutputChannel(library, output, &status);
    destroyTask(output, &status);
    report("destroyTask", &status);
    destroyContext(context, &status);
    report("destroyContext", &status);

    const int ok = status.code >= 0;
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
