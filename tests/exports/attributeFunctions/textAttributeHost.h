/* A host written in C that reaches every attribute export, each call taking and giving its value
 * as text, so that one table of rows can drive them all: numbers in decimal (an f64 with up to 17
 * digits, "%.17g"), a Bool as 0 or 1, a time as "fraction/seconds", a list as its items each
 * followed by ';'. */
#ifndef TEXT_ATTRIBUTE_HOST_H
#define TEXT_ATTRIBUTE_HOST_H

#include "qxzertaQOR.h"

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*TextGet)(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t id,
                        char* shown, size_t size, qxerr_Status* status);
typedef void (*TextSet)(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t id,
                        const char* value, qxerr_Status* status);
typedef void (*TextReset)(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t id,
                          qxerr_Status* status);

/* The exports of one scope and type; a null call is an export the library does not have. The
 * task scope's exports take no names: theirs are ignored. */
typedef struct TextAttributeCalls
{
    const char* scope; /* "Buffer", "Channel", "Device", "Task", "Timing", "Read", "Write" */
    const char* type;  /* "AbsoluteTime", "Bool", ... "U64" */
    TextGet get;
    TextGet getDesired;
    TextSet set;
    TextReset reset;
} TextAttributeCalls;

/* The calls of `scope` and `type`; null when the library has no get of them. */
const TextAttributeCalls* textAttributeCalls(const char* scope, const char* type);

#ifdef __cplusplus
}
#endif

#endif
