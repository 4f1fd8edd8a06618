/* What both example hosts need from their side of the library: finding an export, and the
 * host's status record with its buffer and how to print it. */
#pragma once
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "qxzertaQOR.h"

static inline void* lookUp(void* library, const char* name)
{
    void* symbol = dlsym(library, name);
    if (symbol == NULL) fprintf(stderr, "missing export %s\n", name);
    return symbol;
}

/* The host's side of the status record: a buffer from this host's heap, grown on request,
 * keeping the text, zeroing the new bytes and ending in the marker 'J'. */
static inline uint8_t reallocJson(qxerr_Status* status, uint32_t newCapacity)
{
    if (newCapacity == 0)
    {
        free(status->json);
        status->json = NULL;
        status->jsonCapacity = 0;
        return 1;
    }
    if (newCapacity <= status->jsonCapacity) return 1;
    char* grown = (char*)realloc(status->json, newCapacity);
    if (grown == NULL) return 0;
    if (status->jsonCapacity == 0) grown[0] = 0;
    else grown[status->jsonCapacity - 1] = 0; /* the old marker */
    memset(grown + status->jsonCapacity, 0, newCapacity - status->jsonCapacity);
    grown[newCapacity - 1] = 'J';
    status->json = grown;
    status->jsonCapacity = newCapacity;
    return 1;
}

static inline void report(const char* step, const qxerr_Status* status)
{
    printf("%-20s status %d %s\n", step, (int)status->code,
           status->json != NULL ? status->json : "");
}
