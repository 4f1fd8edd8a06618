/* An example host with event callbacks: a finite task of 1000 samples at 1 kHz tells it of every
 * 100 samples acquired and of its end. The callbacks come on the library's threads; they only
 * note what they were told, and the main thread prints it once the task is done, so that the
 * output is the same on every run. A timing source links the task to a scheduler action with
 * one signal-event observer, as a timed loop would; the host sends an error text through it. */
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "hostRecord.h"
#include "qxzertaQORSimulationValues.h"

/* What the callbacks saw, in arrival order, and the references the library holds. */
enum
{
    /* A 1000-sample run with an event every 100 samples should bring about ten everyN entries and
       one done entry, so 32 leaves room to spare. */
    kMostEvents = 32
};
typedef struct
{
    /* The pointer is stored without copying the text, so it must outlive the journal; the
       callbacks pass string literals. */
    const char* kind;
    /* For everyN these hold the event type and the sample count; for done both are 0. */
    uint64_t first, second;
    int32_t code;
    int offMainThread;
} Event;

/* Guards the journal's entries, done flag and reference counters, which the library's threads and
   the main thread share. */
static pthread_mutex_t journalLock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t journalFinished = PTHREAD_COND_INITIALIZER;  /* the done event came */
static struct
{
    pthread_t mainThread;
    Event events[kMostEvents];
    int count;
    /* The condition the main thread waits on. Because it stays set, a done event that arrives
       before the wait starts is still seen. */
    int done;
    /* Both callback objects share these two counters, so a balance covers the two together, not
       each one by itself. */
    int acquired, released;
} journal;

/* Appends one entry under the lock, so entries from different threads stay whole and in arrival
   order. Once kMostEvents entries are held, further events are dropped without a sign. It takes
   journalLock itself, so a caller must not already hold it. */
static void note(const char* kind, uint64_t first, uint64_t second, int32_t code)
{
    pthread_mutex_lock(&journalLock);
    if (journal.count < kMostEvents)
    {
        Event* event = &journal.events[journal.count++];
        event->kind = kind;
        event->first = first;
        event->second = second;
        event->code = code;
        event->offMainThread = !pthread_equal(pthread_self(), journal.mainThread);
    }
    pthread_mutex_unlock(&journalLock);
}

/* The counter must be a field of journal, since journalLock is what makes the increment safe
   between threads. */
static void countReference(int* counter)
{
    pthread_mutex_lock(&journalLock);
    ++*counter;
    pthread_mutex_unlock(&journalLock);
}

static void unusedSlot(void) {}

static void acquireEveryN(iEveryNSamplesEventCallback* self)
{
    (void)self;
    countReference(&journal.acquired);
}
static void releaseEveryN(iEveryNSamplesEventCallback* self)
{
    (void)self;
    countReference(&journal.released);
}
/* Given the event's type and the samples per channel acquired so far. */
static void onEveryN(iEveryNSamplesEventCallback* self, uint64_t type, uint64_t samples,
                     qxerr_Status* status)
{
    (void)self;
    note("everyN", type, samples, status->code);
}
/* The initializer is positional: four filler slots, then acquire, release and the event entry, so
   the order must match the table's declaration. */
static const iEveryNSamplesEventCallbackTable kEveryNTable = {
    {unusedSlot, unusedSlot, unusedSlot, unusedSlot}, acquireEveryN, releaseEveryN, onEveryN};

static void acquireDone(iDoneEventCallback* self)
{
    (void)self;
    countReference(&journal.acquired);
}
static void releaseDone(iDoneEventCallback* self)
{
    (void)self;
    countReference(&journal.released);
}
/* Given the task's status in the first record. */
static void onDone(iDoneEventCallback* self, qxerr_Status* taskStatus, qxerr_Status* second)
{
    (void)self;
    (void)second;
    /* Noted before the lock is taken below, because note locks the same non-recursive mutex. It
       also puts the done entry in the journal before the main thread can be woken to go on. */
    note("done", 0, 0, taskStatus->code);
    pthread_mutex_lock(&journalLock);
    /* Flag and signal change under the lock, so the main thread cannot miss them between testing
       the flag and going to sleep. */
    journal.done = 1;
    pthread_cond_signal(&journalFinished);
    pthread_mutex_unlock(&journalLock);
}
static const iDoneEventCallbackTable kDoneTable = {
    {unusedSlot, unusedSlot, unusedSlot, unusedSlot}, acquireDone, releaseDone, onDone};

/* The scheduler action: prints the errors it is told of; it has no alternate. */
static void onSchedulerError(iSchedulerAction* self, int32_t code, const char* text)
{
    (void)self;
    printf("scheduler action     error %d: %s\n", (int)code, text);
}
static iSchedulerAction* noAlternate(iSchedulerAction* self)
{
    (void)self;
    return NULL;
}
static const iSchedulerActionTable kSchedulerTable = {onSchedulerError, noAlternate};

typedef qxzertaQOR_TimingSource* (*CreateTimingSource)(qxzertaQOR_Task*, qxerr_Status*);
typedef void (*DestroyTimingSource)(qxzertaQOR_TimingSource*, qxerr_Status*);
typedef void (*SetSchedulerAction)(qxzertaQOR_TimingSource*, iSchedulerAction*, qxerr_Status*);
typedef uint32_t (*AddObserver)(qxzertaQOR_TimingSource*, uint32_t, qxerr_Status*);
typedef void (*RemoveObserver)(qxzertaQOR_TimingSource*, uint32_t, qxerr_Status*);
typedef void (*ReportError)(qxzertaQOR_TimingSource*, int32_t, const char*, int32_t,
                            qxerr_Status*);

/* The looked-up addresses are cast to these types, so the compiler cannot check them against the
   exports; a wrong parameter list would only show at run time. */
typedef qxzertaQOR_Context* (*CreateContext)(const char*, qxerr_Status*);
typedef void (*DestroyContext)(qxzertaQOR_Context*, qxerr_Status*);
typedef qxzertaQOR_Task* (*CreateTask)(qxzertaQOR_Context*, const char*, const char*, const char*,
                                       uint32_t, qxerr_Status*);
typedef void (*ControlTask)(qxzertaQOR_Task*, uint32_t, uint8_t*, qxerr_Status*);
typedef void (*DestroyTask)(qxzertaQOR_Task*, qxerr_Status*);
typedef void (*ConfigureSampleClockTiming)(qxzertaQOR_Task*, const char*, double, int32_t, int32_t,
                                           uint64_t, qxerr_Status*);
typedef uint64_t (*RegisterEveryN)(qxzertaQOR_Task*, uint32_t, uint32_t, uint8_t,
                                   iEveryNSamplesEventCallback*, qxerr_Status*);
typedef uint64_t (*RegisterDone)(qxzertaQOR_Task*, uint8_t, iDoneEventCallback*, qxerr_Status*);
typedef void (*UnregisterEvent)(qxzertaQOR_Task*, uint64_t, qxerr_Status*);

/* The framework's values come from qxzertaQORSimulationValues.h, the library's from its header. */
enum
{
    kEnvironment = 1,
    kTextAsIs = 1 /* the error text passes unconverted */
};

static int runTask(void* library)
{
    CreateContext createContext = (CreateContext)lookUp(library, "qxzertaQOR_createContext");
    DestroyContext destroyContext = (DestroyContext)lookUp(library, "qxzertaQOR_destroyContext");
    CreateTask createTask = (CreateTask)lookUp(library, "qxzertaQOR_createTask");
    ControlTask controlTask = (ControlTask)lookUp(library, "qxzertaQOR_controlTask");
    DestroyTask destroyTask = (DestroyTask)lookUp(library, "qxzertaQOR_destroyTask");
    ConfigureSampleClockTiming configureTiming =
        (ConfigureSampleClockTiming)lookUp(library, "qxzertaQOR_configureSampleClockTiming");
    RegisterEveryN registerEveryN =
        (RegisterEveryN)lookUp(library, "qxzertaQOR_registerEveryNSamplesEvent");
    RegisterDone registerDone = (RegisterDone)lookUp(library, "qxzertaQOR_registerDoneEvent");
    UnregisterEvent unregisterEvent = (UnregisterEvent)lookUp(library, "qxzertaQOR_unregisterEvent");
    CreateTimingSource createTimingSource =
        (CreateTimingSource)lookUp(library, "qxzertaQOR_createTimingSource");
    DestroyTimingSource destroyTimingSource =
        (DestroyTimingSource)lookUp(library, "qxzertaQOR_destroyTimingSource");
    SetSchedulerAction setSchedulerAction =
        (SetSchedulerAction)lookUp(library, "qxzertaQOR_setSchedulerAction");
    AddObserver addObserver = (AddObserver)lookUp(library, "qxzertaQOR_addSignalEventObserver");
    RemoveObserver removeObserver =
        (RemoveObserver)lookUp(library, "qxzertaQOR_removeSignalEventObserver");
    ReportError reportError = (ReportError)lookUp(library, "qxzertaQOR_reportError");
    if (createContext == NULL || destroyContext == NULL || createTask == NULL ||
        controlTask == NULL || destroyTask == NULL || configureTiming == NULL ||
        registerEveryN == NULL || registerDone == NULL || unregisterEvent == NULL ||
        createTimingSource == NULL || destroyTimingSource == NULL || setSchedulerAction == NULL ||
        addObserver == NULL || removeObserver == NULL || reportError == NULL)
        return 0;

    iEveryNSamplesEventCallback everyN = {&kEveryNTable};
    iDoneEventCallback done = {&kDoneTable};
    iSchedulerAction scheduler = {&kSchedulerTable};
    journal.mainThread = pthread_self();

    qxerr_Status status = {0, 0, reallocJson, NULL};
    qxzertaQOR_Context* context = createContext("eventContext", &status);
    report("createContext", &status);
    qxzertaQOR_Task* task = createTask(context, "eventTask", "", "", QXZRTFU_CREATE_TASK_NO_FLAGS,
                                       &status);
    report("createTask", &status);
    /* 1000 samples at 1 kHz from the onboard clock: done a second after the start. */
    configureTiming(task, "", 1000.0, QXZRTFU_EDGE_RISING, QXZRTFU_ACQUISITION_FINITE, 1000, &status);
    report("sampleClockTiming", &status);
    const uint64_t everyNHandle =
        registerEveryN(task, QXZERTAQOR_EVENT_EVERY_N_SAMPLES_ACQUIRED_INTO_BUFFER, 100, 0, &everyN,
                       &status);
    report("registerEveryN", &status);
    registerDone(task, 0, &done, &status);
    report("registerDone", &status);
    /* On the idle task: a timing source, its action, and one observer of its sample clock. */
    qxzertaQOR_TimingSource* source = createTimingSource(task, &status);
    report("createTimingSource", &status);
    setSchedulerAction(source, &scheduler, &status);
    report("setSchedulerAction", &status);
    const uint32_t observer = addObserver(source, kEnvironment, &status);
    report("addObserver", &status);
    uint8_t changed = 0;
    controlTask(task, QXZRTFU_ACTION_START, &changed, &status);
    report("start", &status);

    /* The done callback ends the wait; a failed start leaves nothing to wait for. */
    pthread_mutex_lock(&journalLock);
    while (status.code >= 0 && !journal.done) pthread_cond_wait(&journalFinished, &journalLock);
    pthread_mutex_unlock(&journalLock);

    reportError(source, -200279, "the loop fell behind", kTextAsIs, &status);
    report("reportError", &status);
    /* The timing source goes before its task. */
    removeObserver(source, observer, &status);
    report("removeObserver", &status);
    destroyTimingSource(source, &status);
    report("destroyTimingSource", &status);
    unregisterEvent(task, everyNHandle, &status);
    report("unregisterEveryN", &status);
    controlTask(task, QXZRTFU_ACTION_STOP, &changed, &status);
    report("stop", &status);
    destroyTask(task, &status);
    report("destroyTask", &status);
    destroyContext(context, &status);
    report("destroyContext", &status);

    pthread_mutex_lock(&journalLock);
    for (int i = 0; i < journal.count; ++i)
    {
        const Event* event = &journal.events[i];
        if (strcmp(event->kind, "done") == 0)
            printf("event %-14s status %d, %s\n", event->kind, (int)event->code,
                   event->offMainThread ? "off the main thread" : "on the main thread");
        else
            printf("event %-14s type 0x%X, %u samples, status %d, %s\n", event->kind,
                   (unsigned)event->first, (unsigned)event->second, (int)event->code,
                   event->offMainThread ? "off the main thread" : "on the main thread");
    }
    printf("references           acquired %d, released %d\n", journal.acquired, journal.released);
    const int balanced = journal.acquired == journal.released;
    pthread_mutex_unlock(&journalLock);

    const int ok = status.code >= 0 && balanced;
    status.reallocJson(&status, 0);
    return ok;
}

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "./libqxzertaQOR.so";
    /* RTLD_NOW resolves the library's undefined functions at load, so a missing one fails here and
       not in the middle of the run. */
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (library == NULL)
    {
        fprintf(stderr, "cannot load %s: %s\n", path, dlerror());
        return 1;
    }
    printf("loaded %s\n", path);
    const int ok = runTask(library);
    /* Must follow runTask, whose function pointers lead into the library's code and are invalid
       once it is unloaded. */
    dlclose(library);
    printf("unloaded\n");
    /* Turns runTask's 1 for success into the exit code 0. */
    return ok ? 0 : 1;
}
