/* C hosts that break the status record's contract the common ways, driving the exports as a
 * C program does. */
#include "carelessHost.h"

#include <stdlib.h>
#include <string.h>

/* Runs the exports the way a C program would: each entry point puts a status record into one
   chosen state, passes it to the calls and reports what they left. keepText copies code, capacity
   and text out of the record, and leaves the text empty unless a NUL lies within the capacity and
   the string fits. sloppyRealloc is the growth callback of the records that have a buffer; called
   directly with 0 it frees that buffer, so the copy has to come first. */
static void keepText(CarelessOutcome* outcome, const qxerr_Status* status)
{
    outcome->code = status->code;
    outcome->capacity = status->jsonCapacity;
    outcome->text[0] = '\0';
    if (status->json != NULL && memchr(status->json, '\0', status->jsonCapacity) != NULL &&
        strlen(status->json) < sizeof outcome->text)
        strcpy(outcome->text, status->json);
}

CarelessOutcome zeroRecordCreateContext(const char* name, int32_t code)
{
    CarelessOutcome outcome;
    qxerr_Status status = {0};
    /* The destroy gets its own record, so the one under test passes through a single call. */
    qxerr_Status cleanup = {0};
    qxzertaQOR_Context* context;
    memset(&outcome, 0, sizeof outcome);
    status.code = code;
    context = qxzertaQOR_createContext(name, &status);
    keepText(&outcome, &status);
    outcome.textWritten = status.json != NULL || status.jsonCapacity != 0;
    if (context != NULL) qxzertaQOR_destroyContext(context, &cleanup);
    return outcome;
}

int zeroRecordTaskLife(int32_t codes[7])
{
    qxerr_Status status[7];
    qxzertaQOR_Context* context;
    qxzertaQOR_Task* task;
    qxzertaQOR_Task* twin;
    uint8_t flag = 0;
    int i, buffered = 0;
    memset(status, 0, sizeof status);
    context = qxzertaQOR_createContext("zero", &status[0]);
    task = qxzertaQOR_createTask(context, "zero", "", "", 0, &status[1]);
    twin = qxzertaQOR_createTask(context, "zero", "", "", 0, &status[2]);
    qxzertaQOR_controlTask(task, 0, &flag, &status[3]);
    (void)qxzertaQOR_isTaskDone(task, &status[4]);
    qxzertaQOR_destroyTask(task, &status[5]);
    /* Runs only if the framework accepted the duplicate name; codes[5] then covers both destroys. */
    if (twin != NULL) qxzertaQOR_destroyTask(twin, &status[5]);
    qxzertaQOR_destroyContext(context, &status[6]);
    for (i = 0; i < 7; ++i)
    {
        codes[i] = status[i].code;
        if (status[i].json != NULL || status[i].jsonCapacity != 0) buffered = 1;
    }
    return buffered;
}

typedef struct SloppyHost
{
    qxerr_Status status; /* first: the callback finds the host from the record */
    uint32_t growths;
} SloppyHost;

static uint8_t sloppyRealloc(qxerr_Status* record, uint32_t newCapacity)
{
    SloppyHost* host = (SloppyHost*)record;
    char* grown;
    if (newCapacity == 0)
    {
        free(record->json);
        record->json = NULL;
        record->jsonCapacity = 0;
        return 1;
    }
    /* A request the buffer already satisfies succeeds uncounted, so growths counts real
       enlargements only. */
    if (newCapacity <= record->jsonCapacity) return 1;
    ++host->growths;
    /* The result goes to a separate pointer because a failed realloc leaves the old block
       allocated, and the record must still own it. */
    grown = (char*)realloc(record->json, newCapacity);
    if (grown == NULL) return 0;
    /* The slip: the new bytes are not zeroed, only the marker is moved. */
    memset(grown + record->jsonCapacity, 'x', newCapacity - record->jsonCapacity);
    /* Growing from 4 to 16 fills bytes 4 to 14 with 'x' and puts 'J' at 15; the old 'J' at byte 3
       stays. */
    grown[newCapacity - 1] = 'J';
    record->json = grown;
    record->jsonCapacity = newCapacity;
    return 1;
}

CarelessOutcome sloppyHostCreateContext(uint32_t firstCapacity)
{
    CarelessOutcome outcome;
    SloppyHost host;
    memset(&outcome, 0, sizeof outcome);
    memset(&host, 0, sizeof host);
    host.status.reallocJson = sloppyRealloc;
    if (firstCapacity != 0)
    {
        host.status.json = (char*)calloc(firstCapacity, 1);
        host.status.jsonCapacity = firstCapacity;
        /* Needs firstCapacity of at least 4: "{}" and its NUL take bytes 0 to 2, and the marker
           would overwrite the NUL at 3. */
        strcpy(host.status.json, "{}");
        host.status.json[firstCapacity - 1] = 'J';
    }
    (void)qxzertaQOR_createContext(NULL, &host.status);
    keepText(&outcome, &host.status);
    outcome.growths = host.growths;
    sloppyRealloc(&host.status, 0);
    return outcome;
}

CarelessOutcome carriedRecordIsTaskDone(qxzertaQOR_Task* task, int32_t code, const char* text,
                                        uint8_t* done, int* textKept)
{
    CarelessOutcome outcome;
    SloppyHost host;
    size_t length = strlen(text);
    memset(&outcome, 0, sizeof outcome);
    memset(&host, 0, sizeof host);
    host.status.code = code;
    host.status.reallocJson = sloppyRealloc;
    /* Room for the text, the NUL that calloc supplies and the marker: "{}" takes 4 bytes. */
    host.status.jsonCapacity = (uint32_t)(length + 2);
    host.status.json = (char*)calloc(length + 2, 1);
    memcpy(host.status.json, text, length);
    host.status.json[length + 1] = 'J';
    *done = qxzertaQOR_isTaskDone(task, &host.status);
    /* A text of 512 bytes or more leaves outcome.text empty, so textKept compares the record's own
       buffer. */
    keepText(&outcome, &host.status);
    outcome.growths = host.growths;
    *textKept = host.status.json != NULL && strcmp(host.status.json, text) == 0;
    sloppyRealloc(&host.status, 0);
    return outcome;
}
