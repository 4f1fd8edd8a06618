/* Hosts written in C that break the status record's contract the common ways: a record left
 * zero (no reallocJson, no buffer) and a reallocJson that grows without zeroing. */
#ifndef CARELESS_HOST_H
#define CARELESS_HOST_H

#include "qxzertaQOR.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What one call left in the host's record. */
typedef struct CarelessOutcome
{
    int32_t code;
    uint32_t capacity;    /* the buffer's size after the call */
    uint32_t growths;     /* reallocJson calls that asked for more than the buffer held */
    int textWritten;      /* a zero record: whether a buffer or text appeared */
    char text[512];       /* a copy of the text up to its NUL (empty without one) */
} CarelessOutcome;

/* qxzertaQOR_createContext(name, &status) with `qxerr_Status status = {0}` given `code`. */
CarelessOutcome zeroRecordCreateContext(const char* name, int32_t code);

/* A whole life in zero records: context, task "zero", a second task "zero" (which the
 * framework refuses), control, isTaskDone, destroy. Returns the code of each call in order
 * into codes[0..6] and whether any record got a buffer. */
int zeroRecordTaskLife(int32_t codes[7]);

/* qxzertaQOR_createContext(NULL, ...) with a record whose reallocJson grows through realloc
 * and only moves the 'J': the new bytes keep what was there (filled with 'x' here, so that
 * the slip shows whatever the heap gives). The first buffer holds "{}" in `firstCapacity`
 * bytes (0: no buffer). */
CarelessOutcome sloppyHostCreateContext(uint32_t firstCapacity);

/* qxzertaQOR_isTaskDone on `task` with a record of `code` holding a copy of `text` in a
 * buffer of the host's own that keeps the contract. `done` receives the export's result. */
CarelessOutcome carriedRecordIsTaskDone(qxzertaQOR_Task* task, int32_t code, const char* text,
                                        uint8_t* done, int* textKept);

#ifdef __cplusplus
}
#endif

#endif
