/* Every attribute export called as a C host calls it, with values shown and parsed as text. */
#include "textAttributeHost.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum
{
    kMostItems = 32,
    kLongestText = 512
};

/* ---- Values as text ---------------------------------------------------------------------- */

static uint64_t parseUnsigned(const char* text) { return strtoull(text, NULL, 10); }
static int64_t parseSigned(const char* text) { return strtoll(text, NULL, 10); }
static double parseDouble(const char* text) { return strtod(text, NULL); }

static qxzertaQOR_AbsoluteTime parseTime(const char* text)
{
    qxzertaQOR_AbsoluteTime time;
    char* slash = NULL;
    time.fractionalSeconds = strtoull(text, &slash, 10);
    time.seconds = *slash == '/' ? strtoll(slash + 1, NULL, 10) : 0;
    return time;
}

/* The items of a list text, each cut at its ';', in a copy that `words` point into. */
typedef struct ParsedList
{
    char copy[kLongestText];
    const char* words[kMostItems];
    uint64_t count;
} ParsedList;

static void parseList(const char* text, ParsedList* list)
{
    char* at = list->copy;
    list->count = 0;
    strncpy(list->copy, text, sizeof list->copy - 1);
    list->copy[sizeof list->copy - 1] = '\0';
    while (*at != '\0' && list->count < kMostItems)
    {
        char* end = strchr(at, ';');
        if (end != NULL) *end = '\0';
        list->words[list->count++] = at;
        if (end == NULL) break;
        at = end + 1;
    }
}

/* An item adder per element type that appends each item and a ';' to the caller's text. */
#define TEXT_ADDER(Suffix, T, FORMAT)                                                              \
    typedef struct ShownItems##Suffix                                                              \
    {                                                                                              \
        ItemAdder##Suffix adder;                                                                   \
        char* shown;                                                                               \
        size_t size;                                                                               \
    } ShownItems##Suffix;                                                                          \
    static void reserve##Suffix(ItemAdder##Suffix* self, uint64_t count, qxerr_Status* status)     \
    {                                                                                              \
        (void)self;                                                                                \
        (void)count;                                                                               \
        (void)status;                                                                              \
    }                                                                                              \
    static void add##Suffix(ItemAdder##Suffix* self, T item, qxerr_Status* status)                 \
    {                                                                                              \
        ShownItems##Suffix* items = (ShownItems##Suffix*)self;                                     \
        size_t used = strlen(items->shown);                                                        \
        (void)status;                                                                              \
        snprintf(items->shown + used, items->size - used, FORMAT ";", item);                      \
    }                                                                                              \
    static void addItems##Suffix(ItemAdder##Suffix* self, const ArrayView##Suffix##Item* items,    \
                                 uint64_t count, qxerr_Status* status)                             \
    {                                                                                              \
        uint64_t i;                                                                                \
        for (i = 0; i < count; ++i) add##Suffix(self, items[i], status);                           \
    }                                                                                              \
    static const ItemAdder##Suffix##Table itemTable##Suffix = {reserve##Suffix, NULL,              \
                                                               add##Suffix, addItems##Suffix};     \
    static ShownItems##Suffix shownItems##Suffix(char* shown, size_t size)                         \
    {                                                                                              \
        ShownItems##Suffix items;                                                                  \
        items.adder.table = &itemTable##Suffix;                                                    \
        items.shown = shown;                                                                       \
        items.size = size;                                                                         \
        shown[0] = '\0';                                                                           \
        return items;                                                                              \
    }

TEXT_ADDER(String, const char*, "%s")
TEXT_ADDER(F64, double, "%.17g")
TEXT_ADDER(I32, int32_t, "%d")
TEXT_ADDER(U32, uint32_t, "%u")

/* The numbers of a list text as a view of element type Suffix. */
#define TEXT_VIEW(Suffix, T, PARSE)                                                                \
    static ArrayView##Suffix view##Suffix(const char* text, ParsedList* list, T* numbers)          \
    {                                                                                              \
        ArrayView##Suffix view;                                                                    \
        uint64_t i;                                                                                \
        parseList(text, list);                                                                     \
        for (i = 0; i < list->count; ++i) numbers[i] = (T)PARSE(list->words[i]);                   \
        view.data = numbers;                                                                       \
        view.count = list->count;                                                                  \
        return view;                                                                               \
    }

TEXT_VIEW(F64, double, parseDouble)
TEXT_VIEW(I32, int32_t, parseSigned)
TEXT_VIEW(U32, uint32_t, parseUnsigned)

static ArrayViewString viewString(const char* text, ParsedList* list, const char** words)
{
    ArrayViewString view;
    (void)words;
    parseList(text, list);
    view.data = list->words;
    view.count = list->count;
    return view;
}

/* A string object whose text is the caller's buffer. */
typedef struct ShownText
{
    StringObject object;
    char* shown;
    size_t size;
} ShownText;

static uint64_t textSize(StringObject* self, qxerr_Status* status)
{
    (void)status;
    return strlen(((ShownText*)self)->shown);
}
static void textCopyTo(StringObject* self, char* buffer, uint64_t size, qxerr_Status* status)
{
    (void)status;
    if (size != 0) snprintf(buffer, (size_t)size, "%s", ((ShownText*)self)->shown);
}
static void textClear(StringObject* self, qxerr_Status* status)
{
    (void)status;
    ((ShownText*)self)->shown[0] = '\0';
}
static void textAssign(StringObject* self, const char* text, uint64_t length, qxerr_Status* status)
{
    ShownText* target = (ShownText*)self;
    size_t kept = length < target->size ? (size_t)length : target->size - 1;
    (void)status;
    memcpy(target->shown, text, kept);
    target->shown[kept] = '\0';
}
static const char* textConstData(StringObject* self, qxerr_Status* status)
{
    (void)status;
    return ((ShownText*)self)->shown;
}
static char* textData(StringObject* self, qxerr_Status* status)
{
    (void)status;
    return ((ShownText*)self)->shown;
}
static void textResize(StringObject* self, uint64_t size, qxerr_Status* status)
{
    ShownText* target = (ShownText*)self;
    if (size >= target->size)
    {
        status->code = -50352; /* the host's own refusal: more than its buffer */
        return;
    }
    memset(target->shown, ' ', (size_t)size);
    target->shown[size] = '\0';
}
static const StringObjectTable textTable = {textSize,      textCopyTo, textClear, textAssign,
                                            textConstData, textData,   textResize};

static ShownText shownText(char* shown, size_t size)
{
    ShownText text;
    text.object.table = &textTable;
    text.shown = shown;
    text.size = size;
    shown[0] = '\0';
    return text;
}

/* ---- The calls ------------------------------------------------------------------------------
 * NAMES is the names argument the export takes (none for the task scope), OP its operation. */
#define WITH_NAMES names,
#define WITHOUT_NAMES
#define TEXT_SCALAR_GET(OP, Scope, Type, NAMES, CAST, FORMAT)                                      \
    static void OP##Scope##Type(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t id,  \
                                char* shown, size_t size, qxerr_Status* status)                    \
    {                                                                                              \
        (void)names;                                                                               \
        snprintf(shown, size, FORMAT,                                                              \
                 (CAST)qxzertaQOR_##OP##Scope##Attribute##Type(task, NAMES id, status));           \
    }
#define TEXT_SCALAR_SET(Scope, Type, NAMES, T, PARSE)                                              \
    static void set##Scope##Type(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t id, \
                                 const char* value, qxerr_Status* status)                          \
    {                                                                                              \
        (void)names;                                                                               \
        qxzertaQOR_set##Scope##Attribute##Type(task, NAMES id, (T)PARSE(value), status);           \
    }
#define TEXT_RESET(Scope, Type, NAMES)                                                             \
    static void reset##Scope##Type(qxzertaQOR_Task* task, const ArrayViewString* names,            \
                                   uint32_t id, qxerr_Status* status)                              \
    {                                                                                              \
        (void)names;                                                                               \
        qxzertaQOR_reset##Scope##Attribute##Type(task, NAMES id, status);                          \
    }
#define TEXT_LIST_GET(Scope, Type, NAMES, Suffix)                                                  \
    static void get##Scope##Type(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t id, \
                                 char* shown, size_t size, qxerr_Status* status)                   \
    {                                                                                              \
        ShownItems##Suffix items = shownItems##Suffix(shown, size);                                \
        (void)names;                                                                               \
        qxzertaQOR_get##Scope##Attribute##Type(task, NAMES id, &items.adder, status);              \
    }
#define TEXT_LIST_SET(Scope, Type, NAMES, Suffix, T)                                               \
    static void set##Scope##Type(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t id, \
                                 const char* value, qxerr_Status* status)                          \
    {                                                                                              \
        ParsedList list;                                                                           \
        T numbers[kMostItems];                                                                     \
        const ArrayView##Suffix view = view##Suffix(value, &list, numbers);                        \
        (void)names;                                                                               \
        qxzertaQOR_set##Scope##Attribute##Type(task, NAMES id, &view, status);                     \
    }
#define TEXT_STRING_GET(Scope, NAMES)                                                              \
    static void get##Scope##String(qxzertaQOR_Task* task, const ArrayViewString* names,            \
                                   uint32_t id, char* shown, size_t size, qxerr_Status* status)    \
    {                                                                                              \
        ShownText text = shownText(shown, size);                                                   \
        (void)names;                                                                               \
        qxzertaQOR_get##Scope##AttributeString(task, NAMES id, &text.object, status);              \
    }
#define TEXT_STRING_SET(Scope, NAMES)                                                              \
    static void set##Scope##String(qxzertaQOR_Task* task, const ArrayViewString* names,            \
                                   uint32_t id, const char* value, qxerr_Status* status)           \
    {                                                                                              \
        (void)names;                                                                               \
        qxzertaQOR_set##Scope##AttributeString(task, NAMES id, value, status);                     \
    }
#define TEXT_TIME_GET(Scope)                                                                       \
    static void get##Scope##AbsoluteTime(qxzertaQOR_Task* task, const ArrayViewString* names,      \
                                         uint32_t id, char* shown, size_t size,                    \
                                         qxerr_Status* status)                                     \
    {                                                                                              \
        qxzertaQOR_AbsoluteTime time = {0, 0};                                                     \
        qxzertaQOR_get##Scope##AttributeAbsoluteTime(task, names, id, &time, status);              \
        snprintf(shown, size, "%llu/%lld", (unsigned long long)time.fractionalSeconds,             \
                 (long long)time.seconds);                                                         \
    }
#define TEXT_TIME_SET(Scope)                                                                       \
    static void set##Scope##AbsoluteTime(qxzertaQOR_Task* task, const ArrayViewString* names,      \
                                         uint32_t id, const char* value, qxerr_Status* status)     \
    {                                                                                              \
        const qxzertaQOR_AbsoluteTime time = parseTime(value);                                     \
        qxzertaQOR_set##Scope##AttributeAbsoluteTime(task, names, id, &time, status);              \
    }

/* The types the numbers are shown as. */
typedef unsigned ShownUnsigned;
typedef unsigned long long ShownU64;
typedef long long ShownS64;

/* Numbers that every scope with names shares: Bool, I32, U32 and so on. */
#define TEXT_NUMBER(Scope, Type, CAST, FORMAT, T, PARSE)                                           \
    TEXT_SCALAR_GET(get, Scope, Type, WITH_NAMES, CAST, FORMAT)                                    \
    TEXT_SCALAR_SET(Scope, Type, WITH_NAMES, T, PARSE)                                             \
    TEXT_RESET(Scope, Type, WITH_NAMES)
#define TEXT_BOOL(Scope) TEXT_NUMBER(Scope, Bool, ShownUnsigned, "%u", uint8_t, parseUnsigned)
#define TEXT_F64(Scope) TEXT_NUMBER(Scope, F64, double, "%.17g", double, parseDouble)
#define TEXT_I32(Scope) TEXT_NUMBER(Scope, I32, int, "%d", int32_t, parseSigned)
#define TEXT_U32(Scope) TEXT_NUMBER(Scope, U32, ShownUnsigned, "%u", uint32_t, parseUnsigned)
#define TEXT_U64(Scope, Type) TEXT_NUMBER(Scope, Type, ShownU64, "%llu", uint64_t, parseUnsigned)
#define TEXT_OFFSET(Scope) TEXT_NUMBER(Scope, Offset, ShownS64, "%lld", int64_t, parseSigned)
#define TEXT_LIST(Scope, Type, Suffix, T)                                                          \
    TEXT_LIST_GET(Scope, Type, WITH_NAMES, Suffix)                                                 \
    TEXT_LIST_SET(Scope, Type, WITH_NAMES, Suffix, T)                                              \
    TEXT_RESET(Scope, Type, WITH_NAMES)
#define TEXT_STRING(Scope)                                                                         \
    TEXT_STRING_GET(Scope, WITH_NAMES)                                                             \
    TEXT_STRING_SET(Scope, WITH_NAMES)                                                             \
    TEXT_RESET(Scope, String, WITH_NAMES)
#define TEXT_TIME(Scope)                                                                           \
    TEXT_TIME_GET(Scope) TEXT_TIME_SET(Scope) TEXT_RESET(Scope, AbsoluteTime, WITH_NAMES)

/* Channel and timing have every form; desired gets where the library has them. */
#define TEXT_EVERY_FORM(Scope)                                                                     \
    TEXT_TIME(Scope)                                                                               \
    TEXT_BOOL(Scope)                                                                               \
    TEXT_F64(Scope)                                                                                \
    TEXT_LIST(Scope, F64Vtr, F64, double)                                                          \
    TEXT_I32(Scope)                                                                                \
    TEXT_LIST(Scope, I32Vtr, I32, int32_t)                                                         \
    TEXT_STRING(Scope)                                                                             \
    TEXT_LIST(Scope, StringVtr, String, const char*)                                               \
    TEXT_U32(Scope)
TEXT_EVERY_FORM(Channel)
TEXT_LIST(Channel, U32Vtr, U32, uint32_t)
TEXT_SCALAR_GET(getDesired, Channel, F64, WITH_NAMES, double, "%.17g")
TEXT_SCALAR_GET(getDesired, Channel, I32, WITH_NAMES, int, "%d")
TEXT_SCALAR_GET(getDesired, Channel, U32, WITH_NAMES, ShownUnsigned, "%u")
TEXT_EVERY_FORM(Timing)
TEXT_U64(Timing, U64)
TEXT_SCALAR_GET(getDesired, Timing, F64, WITH_NAMES, double, "%.17g")
TEXT_SCALAR_GET(getDesired, Timing, U32, WITH_NAMES, ShownUnsigned, "%u")

TEXT_U64(Buffer, Size)

TEXT_BOOL(Device)
TEXT_F64(Device)
TEXT_I32(Device)
TEXT_U64(Device, Size)
TEXT_LIST_GET(Device, StringVtr, WITH_NAMES, String)
TEXT_U32(Device)

TEXT_BOOL(Read)
TEXT_I32(Read)
TEXT_OFFSET(Read)
TEXT_U64(Read, Size)
TEXT_STRING(Read)
TEXT_LIST(Read, StringVtr, String, const char*)
TEXT_U32(Read)
TEXT_U64(Read, U64)

TEXT_SCALAR_GET(get, Write, Bool, WITH_NAMES, ShownUnsigned, "%u")
TEXT_I32(Write)
TEXT_OFFSET(Write)
TEXT_SCALAR_GET(get, Write, Size, WITH_NAMES, ShownU64, "%llu")
TEXT_LIST_GET(Write, StringVtr, WITH_NAMES, String)
TEXT_SCALAR_GET(get, Write, U32, WITH_NAMES, ShownUnsigned, "%u")
TEXT_SCALAR_GET(get, Write, U64, WITH_NAMES, ShownU64, "%llu")

TEXT_SCALAR_GET(get, Task, Bool, WITHOUT_NAMES, ShownUnsigned, "%u")
TEXT_SCALAR_SET(Task, Bool, WITHOUT_NAMES, uint8_t, parseUnsigned)
TEXT_RESET(Task, Bool, WITHOUT_NAMES)
TEXT_SCALAR_GET(get, Task, I32, WITHOUT_NAMES, int, "%d")
TEXT_SCALAR_SET(Task, I32, WITHOUT_NAMES, int32_t, parseSigned)
TEXT_RESET(Task, I32, WITHOUT_NAMES)
TEXT_STRING_GET(Task, WITHOUT_NAMES)
TEXT_STRING_SET(Task, WITHOUT_NAMES)
TEXT_RESET(Task, String, WITHOUT_NAMES)
TEXT_LIST_GET(Task, StringVtr, WITHOUT_NAMES, String)
TEXT_LIST_SET(Task, StringVtr, WITHOUT_NAMES, String, const char*)
TEXT_RESET(Task, StringVtr, WITHOUT_NAMES)
TEXT_SCALAR_GET(get, Task, U32, WITHOUT_NAMES, ShownUnsigned, "%u")

#define ALL(Scope, Type) \
    {#Scope, #Type, get##Scope##Type, NULL, set##Scope##Type, reset##Scope##Type}
#define DESIRED(Scope, Type) \
    {#Scope, #Type, get##Scope##Type, getDesired##Scope##Type, set##Scope##Type, reset##Scope##Type}
#define GET_ONLY(Scope, Type) {#Scope, #Type, get##Scope##Type, NULL, NULL, NULL}
#define EVERY_FORM(Scope, desiredF64, desiredU32)                                                  \
    ALL(Scope, AbsoluteTime), ALL(Scope, Bool), desiredF64(Scope, F64), ALL(Scope, F64Vtr),        \
        ALL(Scope, I32Vtr), ALL(Scope, String), ALL(Scope, StringVtr), desiredU32(Scope, U32)

static const TextAttributeCalls kCalls[] = {
    ALL(Buffer, Size),
    EVERY_FORM(Channel, DESIRED, DESIRED),
    DESIRED(Channel, I32),
    ALL(Channel, U32Vtr),
    ALL(Device, Bool),
    ALL(Device, F64),
    ALL(Device, I32),
    ALL(Device, Size),
    GET_ONLY(Device, StringVtr),
    ALL(Device, U32),
    ALL(Task, Bool),
    ALL(Task, I32),
    ALL(Task, String),
    ALL(Task, StringVtr),
    GET_ONLY(Task, U32),
    EVERY_FORM(Timing, DESIRED, DESIRED),
    ALL(Timing, I32),
    ALL(Timing, U64),
    ALL(Read, Bool),
    ALL(Read, I32),
    ALL(Read, Offset),
    ALL(Read, Size),
    ALL(Read, String),
    ALL(Read, StringVtr),
    ALL(Read, U32),
    ALL(Read, U64),
    GET_ONLY(Write, Bool),
    ALL(Write, I32),
    ALL(Write, Offset),
    GET_ONLY(Write, Size),
    GET_ONLY(Write, StringVtr),
    GET_ONLY(Write, U32),
    GET_ONLY(Write, U64),
};

const TextAttributeCalls* textAttributeCalls(const char* scope, const char* type)
{
    size_t i;
    for (i = 0; i < sizeof kCalls / sizeof kCalls[0]; ++i)
        if (strcmp(kCalls[i].scope, scope) == 0 && strcmp(kCalls[i].type, type) == 0)
            return &kCalls[i];
    return NULL;
}
