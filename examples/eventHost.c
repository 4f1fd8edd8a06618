/* An example host with event callbacks: a finite task of 1000 samples at 1 kHz tells it of every
 * 100 samples acquired and of its end. The callbacks come on the library's threads; they only
 * note what they were told, and the main thread prints it once the task is done, so that the
 * output is the same on every run. */
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "hostRecord.h"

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

enum
{
    kActionStart = 0,
    kActionStop = 1,
    kEveryNAcquiredIntoBuffer = 0x3124,
    /* The simulated framework's values of its enumerations (its simulationValues.h). */
    kAcquisitionFinite = 14001,
    kEdgeRising = 14101
};

/* Returns 1 when the status record ends without an error and every counted acquire has its
   release, otherwise 0. One record passes through all the calls, and each step is reported as it
   finishes. */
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
    /* Checked before anything is created, so this early return has nothing to give back. */
    if (createContext == NULL || destroyContext == NULL || createTask == NULL ||
        controlTask == NULL || destroyTask == NULL || configureTiming == NULL ||
        registerEveryN == NULL || registerDone == NULL || unregisterEvent == NULL)
        return 0;

    /* These objects live on this function's stack while the library holds pointers to them, so the
       function must not return before the registrations are gone. */
    iEveryNSamplesEventCallback everyN = {&kEveryNTable};
    iDoneEventCallback done = {&kDoneTable};
    /* Set before any callback is registered, because note compares against it from the library's
       threads. */
    journal.mainThread = pthread_self();

    qxerr_Status status = {0, 0, reallocJson, NULL};
    qxzertaQOR_Context* context = createContext("eventContext", &status);
    report("createContext", &status);
    qxzertaQOR_Task* task = createTask(context, "eventTask", "", "", 0, &status);
    report("createTask", &status);
    /* 1000 samples at 1 kHz from the onboard clock: done a second after the start. */
    configureTiming(task, "", 1000.0, kEdgeRising, kAcquisitionFinite, 1000, &status);
    report("sampleClockTiming", &status);
    /* The handle is kept because unregisterEvent identifies the registration by it. */
    const uint64_t everyNHandle =
        registerEveryN(task, kEveryNAcquiredIntoBuffer, 100, 0, &everyN, &status);
    report("registerEveryN", &status);
    /* The returned handle is not kept, so this event is not unregistered by a call of its own
       before the task is destroyed. */
    registerDone(task, 0, &done, &status);
    report("registerDone", &status);
    uint8_t changed = 0;
    controlTask(task, kActionStart, &changed, &status);
    report("start", &status);

    /* The done callback ends the wait; a failed start leaves nothing to wait for. */
    pthread_mutex_lock(&journalLock);
    while (status.code >= 0 && !journal.done) pthread_cond_wait(&journalFinished, &journalLock);
    pthread_mutex_unlock(&journalLock);

    unregisterEvent(task, everyNHandle, &status);
    report("unregisterEveryN", &status);
    controlTask(task, kActionStop, &changed, &status);
    report("stop", &status);
    destroyTask(task, &status);
    report("destroyTask", &status);
    destroyContext(context, &status);
    report("destroyContext", &status);

    /* Locked again for reading, since the entries and counters were written on other threads. */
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
    /* Compared only after the task and context are destroyed, so that references given up during
       teardown are counted as well. */
    const int balanced = journal.acquired == journal.released;
    pthread_mutex_unlock(&journalLock);

    const int ok = status.code >= 0 && balanced;
    /* Comes after the last report and after ok has been worked out, as the record is finished with
       here. */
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
