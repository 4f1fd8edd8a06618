/* qxzertaQOR: the host's interface to the library.
 *
 * Every export reports into the host's status record, its last parameter: a code (0 success,
 * negative error, positive warning) and a JSON text in a buffer the host can grow. */
#ifndef QXZERTAQOR_H
#define QXZERTAQOR_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(QXZERTAQOR_BUILDING_MODULE)
#define QXZERTAQOR_EXPORT __attribute__((visibility("default")))
#else
#define QXZERTAQOR_EXPORT
#endif

/* ---- Status record ------------------------------------------------------------------------
 * The JSON buffer holds one NUL-terminated UTF-8 JSON text; every byte between its NUL and the
 * buffer's last byte is zero, and the last byte, json[jsonCapacity - 1], is the letter 'J'.
 * reallocJson(record, 0) releases the buffer; reallocJson(record, n) makes it at least n bytes,
 * keeping the text, zeroing the new bytes and moving the 'J' to the new last byte. It returns
 * non-zero on success and leaves the record unchanged on failure.
 *
 * What every export declared here does with the record (which must not be null):
 * - A record may start with no buffer: code 0, json NULL, jsonCapacity 0. The library asks
 *   reallocJson for a buffer when it first reports; a record whose reallocJson is NULL gets
 *   codes and no text.
 * - A record that already holds an error (a negative code) makes an export do nothing: it
 *   returns at once with its failure value (0 or NULL), touching no argument. A warning (a
 *   positive code) does not stop it.
 * - A report takes the record, code and text, only when its code is 0, or a warning and the
 *   report an error: the first error stays, and so does the first warning until an error.
 * - To reuse a record after an error, set its code back to 0; the buffer may stay, and the
 *   next report replaces its text (which means nothing while the code is 0). Release the
 *   buffer with reallocJson(record, 0) when the record is done with.
 *
 * Threads: the library starts no thread and any host thread may call it. Calls on different
 * tasks, each with its own status record, may run at once. The library takes no lock around a
 * status record, context, task or timing source, so calls that share one must not overlap,
 * except that unregisterEvent and destroyTask may run while the task's callbacks run (each
 * returns once no callback of what it ends runs) and that waits for the next sample clock of
 * one task run one after another. A data adapter, string object or item adder is called on
 * the thread of the export it is given to, during that call; callback objects and a timing
 * source's observers are called on a thread of the framework (see the event and timing-source
 * families). */
typedef struct qxerr_Status qxerr_Status;
typedef uint8_t (*qxerr_ReallocJson)(qxerr_Status* status, uint32_t newCapacity);

struct qxerr_Status
{
    int32_t code;
    uint32_t jsonCapacity;
    qxerr_ReallocJson reallocJson;
    char* json;
};

/* ---- Handles ------------------------------------------------------------------------------
 * Opaque records the library allocates and the host gives back to their destroy export. */
typedef struct qxzertaQOR_Context qxzertaQOR_Context;
typedef struct qxzertaQOR_Task qxzertaQOR_Task;
typedef struct qxzertaQOR_TimingSource qxzertaQOR_TimingSource;

/* ---- Absolute time ------------------------------------------------------------------------
 * The platform's 16-byte absolute time (timestamps, trigger times, absolute-time attributes),
 * copied whole: a 64-bit fraction of a second, then a signed 64-bit count of seconds. */
typedef struct qxzertaQOR_AbsoluteTime
{
    uint64_t fractionalSeconds;
    int64_t seconds;
} qxzertaQOR_AbsoluteTime;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(sizeof(qxerr_Status) == 24, "qxerr_Status is shared with the host");
static_assert(offsetof(qxerr_Status, code) == 0, "qxerr_Status layout");
static_assert(offsetof(qxerr_Status, jsonCapacity) == 4, "qxerr_Status layout");
static_assert(offsetof(qxerr_Status, reallocJson) == 8, "qxerr_Status layout");
static_assert(offsetof(qxerr_Status, json) == 16, "qxerr_Status layout");
static_assert(sizeof(qxzertaQOR_AbsoluteTime) == 16, "an absolute time is 16 bytes");
#else
typedef char qxerr_StatusSizeIs24[sizeof(qxerr_Status) == 24 ? 1 : -1];
typedef char qxerr_StatusJsonAt16[offsetof(qxerr_Status, json) == 16 ? 1 : -1];
typedef char qxerr_StatusReallocAt8[offsetof(qxerr_Status, reallocJson) == 8 ? 1 : -1];
typedef char qxerr_StatusCapacityAt4[offsetof(qxerr_Status, jsonCapacity) == 4 ? 1 : -1];
typedef char qxzertaQOR_AbsoluteTimeIs16[sizeof(qxzertaQOR_AbsoluteTime) == 16 ? 1 : -1];
#endif

/* ---- Array views, item adders and string objects ----------------------------------------
 * Lists, strings and arrays cross the boundary as small objects whose first field points to a
 * table of functions, so that neither side depends on the other's containers. Every function
 * takes the object first and the status record last, and reports into that record.
 *
 * An array view is {data, count}, passed by pointer; name lists are views of NUL-terminated
 * UTF-8 texts. An item adder receives a list from the library: reserve (slot 0), add one item
 * (slot 2), add several (slot 3); slot 1 is never called. Each element type has its own view
 * and adder: ArrayView<T> and ItemAdder<T> in C++, ArrayView<Suffix> and ItemAdder<Suffix> in
 * C, where Suffix is String (const char*), I32, U32 or F64. */
#ifdef __cplusplus
template <class T>
struct ArrayView
{
    const T* data;
    uint64_t count;
};

template <class T>
struct ItemAdder;

template <class T>
struct ItemAdderTable
{
    void (*reserve)(ItemAdder<T>* self, uint64_t count, qxerr_Status* status);
    void (*unused)(void);
    void (*add)(ItemAdder<T>* self, T item, qxerr_Status* status);
    void (*addItems)(ItemAdder<T>* self, const T* items, uint64_t count, qxerr_Status* status);
};

template <class T>
struct ItemAdder
{
    const ItemAdderTable<T>* table;
};

#define QXZERTAQOR_LIST_TYPES(Suffix, T)                                                           \
    typedef ArrayView<T> ArrayView##Suffix;                                                       \
    typedef ItemAdder<T> ItemAdder##Suffix;                                                       \
    typedef ItemAdderTable<T> ItemAdder##Suffix##Table;                                           \
    static_assert(sizeof(ArrayView<T>) == 16, "an array view is shared with the host");           \
    static_assert(offsetof(ArrayView<T>, data) == 0, "array view layout");                       \
    static_assert(offsetof(ArrayView<T>, count) == 8, "array view layout");                      \
    static_assert(offsetof(ItemAdderTable<T>, reserve) == 0, "item adder slot 0");               \
    static_assert(offsetof(ItemAdderTable<T>, unused) == 8, "item adder slot 1");                \
    static_assert(offsetof(ItemAdderTable<T>, add) == 16, "item adder slot 2");                  \
    static_assert(offsetof(ItemAdderTable<T>, addItems) == 24, "item adder slot 3");             \
    static_assert(offsetof(ItemAdder<T>, table) == 0, "an item adder starts with its table");
#else
#define QXZERTAQOR_LIST_TYPES(Suffix, T)                                                           \
    /* An item type of its own, so that "const" qualifies the item, a pointer included, as in   \
     * C++ (a "const T" written out would give "const const char*" for the string lists). */    \
    typedef T ArrayView##Suffix##Item;                                                            \
    typedef struct ArrayView##Suffix                                                              \
    {                                                                                             \
        const ArrayView##Suffix##Item* data;                                                      \
        uint64_t count;                                                                           \
    } ArrayView##Suffix;                                                                          \
    typedef struct ItemAdder##Suffix ItemAdder##Suffix;                                           \
    typedef struct ItemAdder##Suffix##Table                                                       \
    {                                                                                             \
        void (*reserve)(ItemAdder##Suffix* self, uint64_t count, qxerr_Status* status);           \
        void (*unused)(void);                                                                     \
        void (*add)(ItemAdder##Suffix* self, T item, qxerr_Status* status);                       \
        void (*addItems)(ItemAdder##Suffix* self, const ArrayView##Suffix##Item* items,           \
                         uint64_t count, qxerr_Status* status);                                   \
    } ItemAdder##Suffix##Table;                                                                   \
    struct ItemAdder##Suffix                                                                      \
    {                                                                                             \
        const ItemAdder##Suffix##Table* table;                                                    \
    };                                                                                            \
    typedef char ArrayView##Suffix##Is16[sizeof(ArrayView##Suffix) == 16 ? 1 : -1];               \
    typedef char ArrayView##Suffix##CountAt8[offsetof(ArrayView##Suffix, count) == 8 ? 1 : -1];   \
    typedef char ItemAdder##Suffix##Slot0[offsetof(ItemAdder##Suffix##Table, reserve) == 0 ? 1 : -1]; \
    typedef char ItemAdder##Suffix##Slot1[offsetof(ItemAdder##Suffix##Table, unused) == 8 ? 1 : -1]; \
    typedef char ItemAdder##Suffix##Slot2[offsetof(ItemAdder##Suffix##Table, add) == 16 ? 1 : -1]; \
    typedef char ItemAdder##Suffix##Slot3[offsetof(ItemAdder##Suffix##Table, addItems) == 24 ? 1 : -1];
#endif

QXZERTAQOR_LIST_TYPES(String, const char*)
QXZERTAQOR_LIST_TYPES(I32, int32_t)
QXZERTAQOR_LIST_TYPES(U32, uint32_t)
QXZERTAQOR_LIST_TYPES(F64, double)

/* A string object of seven operations. The library writes a host's string result through
 * resize (slot 6) and then data (slot 5); the host owns its terminator. Strings the library
 * hands to the host are read-only: their size, copyTo and constData work, and every mutator
 * reports -52002 "qxaqorerr_featureUnsupported". copyTo copies at most `size` bytes, adds a NUL
 * only when room is left, and reports -52019 "qxaqorerr_bufferTooSmall" when the text is cut. */
typedef struct StringObject StringObject;
typedef struct StringObjectTable
{
    uint64_t (*size)(StringObject* self, qxerr_Status* status);
    void (*copyTo)(StringObject* self, char* buffer, uint64_t size, qxerr_Status* status);
    void (*clear)(StringObject* self, qxerr_Status* status);
    void (*assign)(StringObject* self, const char* text, uint64_t length, qxerr_Status* status);
    const char* (*constData)(StringObject* self, qxerr_Status* status);
    char* (*data)(StringObject* self, qxerr_Status* status);
    void (*resize)(StringObject* self, uint64_t size, qxerr_Status* status);
} StringObjectTable;

struct StringObject
{
    const StringObjectTable* table;
};

#ifdef __cplusplus
static_assert(offsetof(StringObjectTable, size) == 0, "string object slot 0");
static_assert(offsetof(StringObjectTable, copyTo) == 8, "string object slot 1");
static_assert(offsetof(StringObjectTable, clear) == 16, "string object slot 2");
static_assert(offsetof(StringObjectTable, assign) == 24, "string object slot 3");
static_assert(offsetof(StringObjectTable, constData) == 32, "string object slot 4");
static_assert(offsetof(StringObjectTable, data) == 40, "string object slot 5");
static_assert(offsetof(StringObjectTable, resize) == 48, "string object slot 6");
static_assert(offsetof(StringObject, table) == 0, "a string object starts with its table");
#else
typedef char StringObjectSlot0[offsetof(StringObjectTable, size) == 0 ? 1 : -1];
typedef char StringObjectSlot1[offsetof(StringObjectTable, copyTo) == 8 ? 1 : -1];
typedef char StringObjectSlot2[offsetof(StringObjectTable, clear) == 16 ? 1 : -1];
typedef char StringObjectSlot3[offsetof(StringObjectTable, assign) == 24 ? 1 : -1];
typedef char StringObjectSlot4[offsetof(StringObjectTable, constData) == 32 ? 1 : -1];
typedef char StringObjectSlot5[offsetof(StringObjectTable, data) == 40 ? 1 : -1];
typedef char StringObjectSlot6[offsetof(StringObjectTable, resize) == 48 ? 1 : -1];
#endif

/* Event callback objects. Each points to a table of seven slots of which the library uses
 * three: acquire (slot 4) once when a registration takes the object, release (slot 5) once
 * when the registration ends, and invoke (slot 6) per event. Slots 0-3 are reserved. An object
 * whose table pointer is null is never acquired, released or invoked.
 *
 * invoke runs on a thread of the framework, never inside the call that registers it, and may
 * run while the host is inside any other call. Each record it is given is fresh (code 0, no
 * text) and what the host writes into it is dropped, except the first record of the done
 * callback: it arrives holding the task's status, and an error left there becomes the task's.
 * The every-N callback gets the event type and the samples per channel so far; the signal
 * callback a value of the framework's (its known signal identifiers are the framework's:
 * QXZRTFU_SIGNAL_SAMPLE_CLOCK in the simulation, whose value is its sample clock's number).
 * A callback may unregister its own event or destroy its task. */
typedef struct iEveryNSamplesEventCallback iEveryNSamplesEventCallback;
typedef struct iEveryNSamplesEventCallbackTable
{
    void (*reserved[4])(void);
    void (*acquire)(iEveryNSamplesEventCallback* self);
    void (*release)(iEveryNSamplesEventCallback* self);
    void (*invoke)(iEveryNSamplesEventCallback* self, uint64_t first, uint64_t second,
                   qxerr_Status* status);
} iEveryNSamplesEventCallbackTable;
struct iEveryNSamplesEventCallback
{
    const iEveryNSamplesEventCallbackTable* table;
};

typedef struct iDoneEventCallback iDoneEventCallback;
typedef struct iDoneEventCallbackTable
{
    void (*reserved[4])(void);
    void (*acquire)(iDoneEventCallback* self);
    void (*release)(iDoneEventCallback* self);
    void (*invoke)(iDoneEventCallback* self, qxerr_Status* taskStatus, qxerr_Status* second);
} iDoneEventCallbackTable;
struct iDoneEventCallback
{
    const iDoneEventCallbackTable* table;
};

typedef struct iSignalEventCallback iSignalEventCallback;
typedef struct iSignalEventCallbackTable
{
    void (*reserved[4])(void);
    void (*acquire)(iSignalEventCallback* self);
    void (*release)(iSignalEventCallback* self);
    void (*invoke)(iSignalEventCallback* self, uint64_t value, qxerr_Status* status);
} iSignalEventCallbackTable;
struct iSignalEventCallback
{
    const iSignalEventCallbackTable* table;
};

#ifdef __cplusplus
#define QXZERTAQOR_CALLBACK_SLOTS(T)                                                               \
    static_assert(offsetof(T##Table, acquire) == 32, #T " slot 4");                               \
    static_assert(offsetof(T##Table, release) == 40, #T " slot 5");                               \
    static_assert(offsetof(T##Table, invoke) == 48, #T " slot 6");                                \
    static_assert(offsetof(T, table) == 0, #T " starts with its table");
#else
#define QXZERTAQOR_CALLBACK_SLOTS(T)                                                               \
    typedef char T##Slot4[offsetof(T##Table, acquire) == 32 ? 1 : -1];                            \
    typedef char T##Slot5[offsetof(T##Table, release) == 40 ? 1 : -1];                            \
    typedef char T##Slot6[offsetof(T##Table, invoke) == 48 ? 1 : -1];
#endif
QXZERTAQOR_CALLBACK_SLOTS(iEveryNSamplesEventCallback)
QXZERTAQOR_CALLBACK_SLOTS(iDoneEventCallback)
QXZERTAQOR_CALLBACK_SLOTS(iSignalEventCallback)

/* The host scheduler's action, handed to a timing source: a pointer to two functions in this
 * order. A C++ object whose first two virtual functions are
 *     void reportError(int32_t code, const char* text);
 *     iSchedulerAction* getAlternateAction();
 * has the same layout and may be passed in its place. The library keeps the pointer without
 * owning it: the action lives at least as long as the timing source and its observers.
 * reportError may run on a thread of the framework (a run-time error of the task). */
typedef struct iSchedulerAction iSchedulerAction;
typedef struct iSchedulerActionTable
{
    void (*reportError)(iSchedulerAction* self, int32_t code, const char* text);
    iSchedulerAction* (*getAlternateAction)(iSchedulerAction* self);
} iSchedulerActionTable;
struct iSchedulerAction
{
    const iSchedulerActionTable* table;
};
#ifdef __cplusplus
static_assert(offsetof(iSchedulerActionTable, reportError) == 0, "scheduler action slot 0");
static_assert(offsetof(iSchedulerActionTable, getAlternateAction) == 8, "scheduler action slot 1");
static_assert(offsetof(iSchedulerAction, table) == 0, "a scheduler action starts with its table");
#else
typedef char iSchedulerActionSlot0[offsetof(iSchedulerActionTable, reportError) == 0 ? 1 : -1];
typedef char iSchedulerActionSlot1[offsetof(iSchedulerActionTable, getAlternateAction) == 8 ? 1 : -1];
#endif

/* ---- Sample data: layouts, counter samples, data adapters and waveform accessors ---------
 * How the host's sample arrays are laid out (LayoutDescriptor.layout); `reserved` must be null.
 * The reads and writes of blocks take layouts 0 and 1, the scaled and digital waveform reads
 * and writes also 2; any other is refused with -50003. A transfer of one channel, or of one
 * sample per channel, takes every layout but 2 as interleaved and writes 0 back into the
 * host's descriptor. */
#define QXZERTAQOR_LAYOUT_INTERLEAVED 0        /* sample j of channel i at j * channels + i */
#define QXZERTAQOR_LAYOUT_GROUPED_BY_CHANNEL 1 /* one block, channel after channel */
#define QXZERTAQOR_LAYOUT_ARRAY_PER_CHANNEL 2  /* an array of its own for each channel */

typedef struct LayoutDescriptor
{
    int32_t layout;
    void* reserved;
} LayoutDescriptor;

/* Counter samples: two values per sample, in this order. */
typedef struct qxzertaQOR_CounterDutyCycleAndFrequencyF64
{
    double dutyCycle;
    double frequency;
} qxzertaQOR_CounterDutyCycleAndFrequencyF64;

typedef struct qxzertaQOR_CounterHighAndLowTimesF64
{
    double highTime;
    double lowTime;
} qxzertaQOR_CounterHighAndLowTimesF64;

typedef struct qxzertaQOR_CounterHighAndLowTicksU32
{
    uint32_t highTicks;
    uint32_t lowTicks;
} qxzertaQOR_CounterHighAndLowTicksU32;

/* A waveform attribute accessor: the host object that receives, per channel, a waveform's start
 * time, its sample interval and its custom attributes (reads, entries 6 to 11), and gives a
 * write the interval of each channel (entry 1). Time values are qxzertaQOR_AbsoluteTime
 * (seconds + fractionalSeconds / 2^64). Texts are NUL-terminated and borrowed for the call:
 * UTF-8 for the Utf8 kind, the active code page for the Mbcs kind; the two kinds are otherwise
 * the same. A boolean arrives as one byte, 0 or 1. Every function reports into the record it
 * is given; the library uses no result but getDt's. Entries 0 and 2 to 5 are reserved: the
 * library never calls them. */
#define QXZERTAQOR_ACCESSOR(Kind)                                                                  \
    typedef struct qxkavoru_IWfmAttributeAccessor##Kind qxkavoru_IWfmAttributeAccessor##Kind;     \
    typedef struct qxkavoru_IWfmAttributeAccessor##Kind##Table                                    \
    {                                                                                             \
        void (*reserved0)(void);                                                                  \
        qxzertaQOR_AbsoluteTime (*getDt)(qxkavoru_IWfmAttributeAccessor##Kind* self,              \
                                         uint32_t channel, qxerr_Status* status);                 \
        void (*reserved2to5[4])(void);                                                            \
        void (*setT0)(qxkavoru_IWfmAttributeAccessor##Kind* self, uint32_t channel,               \
                      const qxzertaQOR_AbsoluteTime* t0, qxerr_Status* status);                   \
        void (*setDt)(qxkavoru_IWfmAttributeAccessor##Kind* self, uint32_t channel,               \
                      const qxzertaQOR_AbsoluteTime* dt, qxerr_Status* status);                   \
        void (*setAttributeBool)(qxkavoru_IWfmAttributeAccessor##Kind* self, uint32_t channel,    \
                                 const char* name, uint8_t value, qxerr_Status* status);          \
        void (*setAttributeF64)(qxkavoru_IWfmAttributeAccessor##Kind* self, uint32_t channel,     \
                                const char* name, double value, qxerr_Status* status);            \
        void (*setAttributeI32)(qxkavoru_IWfmAttributeAccessor##Kind* self, uint32_t channel,     \
                                const char* name, int32_t value, qxerr_Status* status);           \
        void (*setAttributeString)(qxkavoru_IWfmAttributeAccessor##Kind* self, uint32_t channel,  \
                                   const char* name, const char* value, qxerr_Status* status);    \
    } qxkavoru_IWfmAttributeAccessor##Kind##Table;                                                \
    struct qxkavoru_IWfmAttributeAccessor##Kind                                                   \
    {                                                                                             \
        const qxkavoru_IWfmAttributeAccessor##Kind##Table* table;                                 \
    };
QXZERTAQOR_ACCESSOR(Utf8)
QXZERTAQOR_ACCESSOR(Mbcs)

/* A data adapter: the host object through which sample data passes, in one of four kinds.
 * Its first field points to its kind's table, set through the union member of that kind; the
 * export says which kind it takes. Each function takes the adapter first and, where it has
 * one, the status record last; an adapter called with a record that already holds an error
 * reports nothing and leaves its data alone. Positions a kind does not list are reserved: the
 * library never calls them.
 *
 *   getChannelCount    the channels the adapter holds.
 *   getChannelLength   what channel `channel` holds: elements on the numeric kinds, samples
 *                      per channel on the digital kinds (a sample of a digital channel is one
 *                      byte per line).
 *   resize             every channel then holds `elementsPerChannel` elements.
 *   resizeLines        the adapter then holds lineCounts->count channels, channel i
 *                      samplesPerChannel samples of lineCounts->data[i] bytes each.
 *   getChannelData, getConstChannelData
 *                      the first element of the channel; under layouts 0 and 1, channel 0's
 *                      starts one block that holds every channel.
 *   getLineCount       lines per channel sample.
 *   getLineMask        the low 32 bits are the channel's line mask; 4294967295 (exactly, as a
 *                      64-bit value) for channel 0 means the adapter has no line mask.
 *   accessor queries   the channel data's waveform attribute accessor, or null. Reads ask for
 *                      the UTF-8 one first; writes ask query 1 (UTF-8), then query 2
 *                      (multibyte).
 *
 * A vector read calls its adapter in this order: resize (resizeLines on the digital kind) to
 * the channels and samples per channel it will read; getChannelLength of channel 0, whose
 * answer becomes the samples per channel the read writes, so that the length the adapter
 * reports after its resize bounds what the library writes; getChannelData, of channel 0
 * under layouts 0 and 1 and of every channel under layout 2; the accessor queries, in the
 * reads that carry waveform attributes; then, when the read delivered fewer samples than
 * that, resize to the samples it delivered, also when the read itself failed. A read refused
 * by a check after its resize (a layout, a reserved pointer) returns without resizing the
 * adapter again. The line read (readLineVectorU8) asks getChannelData of channel 0 before
 * getChannelLength, and for its line mask getChannelCount, getLineCount and getLineMask of
 * each channel; an adapter that claims more channels than the read moves is refused with
 * -200042, and its samples then shrink to 0. A raw read resizes to one channel of the elements
 * its bytes need, asks getChannelLength of channel 0 and reads no more whole samples than the
 * row it reports holds, through getChannelData of channel 0; when it read fewer samples or
 * the row holds elements past them, it shrinks the row to the elements it filled. A write
 * asks getChannelCount and getChannelLength and reads through getConstChannelData (a digital
 * write sets up its line mask as the line read does); it never resizes the adapter. */
typedef struct DataAdapter DataAdapter;

typedef struct DataAdapterInputNumericTable
{
    void (*reserved0)(void);
    uint64_t (*getChannelLength)(DataAdapter* self, uint32_t channel, qxerr_Status* status);
    void (*reserved2to4[3])(void);
    void (*resize)(DataAdapter* self, uint32_t channels, int64_t elementsPerChannel,
                   qxerr_Status* status);
    void* (*getChannelData)(DataAdapter* self, uint32_t channel, qxerr_Status* status);
    qxkavoru_IWfmAttributeAccessorUtf8* (*getWfmAttributeAccessorUtf8)(DataAdapter* self);
    qxkavoru_IWfmAttributeAccessorMbcs* (*getWfmAttributeAccessorMbcs)(DataAdapter* self);
} DataAdapterInputNumericTable;

typedef struct DataAdapterInputDigitalTable
{
    uint32_t (*getChannelCount)(DataAdapter* self, qxerr_Status* status);
    uint64_t (*getChannelLength)(DataAdapter* self, uint32_t channel, qxerr_Status* status);
    void (*reserved2to5[4])(void);
    void (*resizeLines)(DataAdapter* self, const ArrayViewU32* lineCounts,
                        int64_t samplesPerChannel, qxerr_Status* status);
    void* (*getChannelData)(DataAdapter* self, uint32_t channel, qxerr_Status* status);
    qxkavoru_IWfmAttributeAccessorUtf8* (*getWfmAttributeAccessorUtf8)(DataAdapter* self);
    qxkavoru_IWfmAttributeAccessorMbcs* (*getWfmAttributeAccessorMbcs)(DataAdapter* self);
    uint32_t (*getLineCount)(DataAdapter* self, qxerr_Status* status);
    uint64_t (*getLineMask)(DataAdapter* self, uint32_t channel, qxerr_Status* status);
} DataAdapterInputDigitalTable;

typedef struct DataAdapterOutputNumericTable
{
    uint32_t (*getChannelCount)(DataAdapter* self, qxerr_Status* status);
    uint64_t (*getChannelLength)(DataAdapter* self, uint32_t channel, qxerr_Status* status);
    const void* (*getConstChannelData)(DataAdapter* self, uint32_t channel, qxerr_Status* status);
    qxkavoru_IWfmAttributeAccessorUtf8* (*getWfmAttributeAccessorUtf8)(DataAdapter* self);
    qxkavoru_IWfmAttributeAccessorMbcs* (*getWfmAttributeAccessorMbcs)(DataAdapter* self);
} DataAdapterOutputNumericTable;

typedef struct DataAdapterOutputDigitalTable
{
    uint32_t (*getChannelCount)(DataAdapter* self, qxerr_Status* status);
    uint64_t (*getChannelLength)(DataAdapter* self, uint32_t channel, qxerr_Status* status);
    void (*reserved2)(void);
    const void* (*getConstChannelData)(DataAdapter* self, uint32_t channel, qxerr_Status* status);
    qxkavoru_IWfmAttributeAccessorUtf8* (*getWfmAttributeAccessorUtf8)(DataAdapter* self);
    qxkavoru_IWfmAttributeAccessorMbcs* (*getWfmAttributeAccessorMbcs)(DataAdapter* self);
    void (*reserved6to9[4])(void);
    uint32_t (*getLineCount)(DataAdapter* self, qxerr_Status* status);
    uint64_t (*getLineMask)(DataAdapter* self, uint32_t channel, qxerr_Status* status);
} DataAdapterOutputDigitalTable;

struct DataAdapter
{
    union
    {
        const DataAdapterInputNumericTable* inputNumeric;
        const DataAdapterInputDigitalTable* inputDigital;
        const DataAdapterOutputNumericTable* outputNumeric;
        const DataAdapterOutputDigitalTable* outputDigital;
    } table;
};

/* The slot offsets above are the host's contract: checked here in C and in C++. */
#ifdef __cplusplus
#define QXZERTAQOR_SLOT(Name, Type, Field, Offset)                                                 \
    static_assert(offsetof(Type, Field) == (Offset), #Type " " #Field);
#else
#define QXZERTAQOR_SLOT(Name, Type, Field, Offset)                                                 \
    typedef char Name[offsetof(Type, Field) == (Offset) ? 1 : -1];
#endif
QXZERTAQOR_SLOT(LayoutDescriptorReservedAt8, LayoutDescriptor, reserved, 8)
QXZERTAQOR_SLOT(CounterFrequencyAt8, qxzertaQOR_CounterDutyCycleAndFrequencyF64, frequency, 8)
QXZERTAQOR_SLOT(CounterLowTimeAt8, qxzertaQOR_CounterHighAndLowTimesF64, lowTime, 8)
QXZERTAQOR_SLOT(CounterLowTicksAt4, qxzertaQOR_CounterHighAndLowTicksU32, lowTicks, 4)
#define QXZERTAQOR_ACCESSOR_SLOTS(Kind)                                                            \
    QXZERTAQOR_SLOT(Accessor##Kind##Entry1, qxkavoru_IWfmAttributeAccessor##Kind##Table, getDt, 8) \
    QXZERTAQOR_SLOT(Accessor##Kind##Entry6, qxkavoru_IWfmAttributeAccessor##Kind##Table, setT0, 48) \
    QXZERTAQOR_SLOT(Accessor##Kind##Entry7, qxkavoru_IWfmAttributeAccessor##Kind##Table, setDt, 56) \
    QXZERTAQOR_SLOT(Accessor##Kind##Entry8, qxkavoru_IWfmAttributeAccessor##Kind##Table,          \
                    setAttributeBool, 64)                                                         \
    QXZERTAQOR_SLOT(Accessor##Kind##Entry9, qxkavoru_IWfmAttributeAccessor##Kind##Table,          \
                    setAttributeF64, 72)                                                          \
    QXZERTAQOR_SLOT(Accessor##Kind##Entry10, qxkavoru_IWfmAttributeAccessor##Kind##Table,         \
                    setAttributeI32, 80)                                                          \
    QXZERTAQOR_SLOT(Accessor##Kind##Entry11, qxkavoru_IWfmAttributeAccessor##Kind##Table,         \
                    setAttributeString, 88)                                                       \
    QXZERTAQOR_SLOT(Accessor##Kind##Table0, qxkavoru_IWfmAttributeAccessor##Kind, table, 0)
QXZERTAQOR_ACCESSOR_SLOTS(Utf8)
QXZERTAQOR_ACCESSOR_SLOTS(Mbcs)
QXZERTAQOR_SLOT(InputNumericPosition1, DataAdapterInputNumericTable, getChannelLength, 8)
QXZERTAQOR_SLOT(InputNumericPosition5, DataAdapterInputNumericTable, resize, 40)
QXZERTAQOR_SLOT(InputNumericPosition6, DataAdapterInputNumericTable, getChannelData, 48)
QXZERTAQOR_SLOT(InputNumericPosition7, DataAdapterInputNumericTable, getWfmAttributeAccessorUtf8, 56)
QXZERTAQOR_SLOT(InputNumericPosition8, DataAdapterInputNumericTable, getWfmAttributeAccessorMbcs, 64)
QXZERTAQOR_SLOT(InputDigitalPosition0, DataAdapterInputDigitalTable, getChannelCount, 0)
QXZERTAQOR_SLOT(InputDigitalPosition1, DataAdapterInputDigitalTable, getChannelLength, 8)
QXZERTAQOR_SLOT(InputDigitalPosition6, DataAdapterInputDigitalTable, resizeLines, 48)
QXZERTAQOR_SLOT(InputDigitalPosition7, DataAdapterInputDigitalTable, getChannelData, 56)
QXZERTAQOR_SLOT(InputDigitalPosition8, DataAdapterInputDigitalTable, getWfmAttributeAccessorUtf8, 64)
QXZERTAQOR_SLOT(InputDigitalPosition9, DataAdapterInputDigitalTable, getWfmAttributeAccessorMbcs, 72)
QXZERTAQOR_SLOT(InputDigitalPosition10, DataAdapterInputDigitalTable, getLineCount, 80)
QXZERTAQOR_SLOT(InputDigitalPosition11, DataAdapterInputDigitalTable, getLineMask, 88)
QXZERTAQOR_SLOT(OutputNumericPosition0, DataAdapterOutputNumericTable, getChannelCount, 0)
QXZERTAQOR_SLOT(OutputNumericPosition1, DataAdapterOutputNumericTable, getChannelLength, 8)
QXZERTAQOR_SLOT(OutputNumericPosition2, DataAdapterOutputNumericTable, getConstChannelData, 16)
QXZERTAQOR_SLOT(OutputNumericPosition3, DataAdapterOutputNumericTable, getWfmAttributeAccessorUtf8, 24)
QXZERTAQOR_SLOT(OutputNumericPosition4, DataAdapterOutputNumericTable, getWfmAttributeAccessorMbcs, 32)
QXZERTAQOR_SLOT(OutputDigitalPosition0, DataAdapterOutputDigitalTable, getChannelCount, 0)
QXZERTAQOR_SLOT(OutputDigitalPosition1, DataAdapterOutputDigitalTable, getChannelLength, 8)
QXZERTAQOR_SLOT(OutputDigitalPosition3, DataAdapterOutputDigitalTable, getConstChannelData, 24)
QXZERTAQOR_SLOT(OutputDigitalPosition4, DataAdapterOutputDigitalTable, getWfmAttributeAccessorUtf8, 32)
QXZERTAQOR_SLOT(OutputDigitalPosition5, DataAdapterOutputDigitalTable, getWfmAttributeAccessorMbcs, 40)
QXZERTAQOR_SLOT(OutputDigitalPosition10, DataAdapterOutputDigitalTable, getLineCount, 80)
QXZERTAQOR_SLOT(OutputDigitalPosition11, DataAdapterOutputDigitalTable, getLineMask, 88)
QXZERTAQOR_SLOT(DataAdapterTable0, DataAdapter, table, 0)
#ifdef __cplusplus
static_assert(sizeof(LayoutDescriptor) == 16, "a layout descriptor is shared with the host");
static_assert(sizeof(qxzertaQOR_CounterDutyCycleAndFrequencyF64) == 16, "two doubles");
static_assert(sizeof(qxzertaQOR_CounterHighAndLowTimesF64) == 16, "two doubles");
static_assert(sizeof(qxzertaQOR_CounterHighAndLowTicksU32) == 8, "two unsigned 32-bit ticks");
static_assert(sizeof(DataAdapter) == 8, "a data adapter is its table pointer");
#else
typedef char LayoutDescriptorIs16[sizeof(LayoutDescriptor) == 16 ? 1 : -1];
typedef char CounterDutyCycleAndFrequencyIs16[sizeof(qxzertaQOR_CounterDutyCycleAndFrequencyF64) == 16 ? 1 : -1];
typedef char CounterHighAndLowTimesIs16[sizeof(qxzertaQOR_CounterHighAndLowTimesF64) == 16 ? 1 : -1];
typedef char CounterHighAndLowTicksIs8[sizeof(qxzertaQOR_CounterHighAndLowTicksU32) == 8 ? 1 : -1];
typedef char DataAdapterIs8[sizeof(DataAdapter) == 8 ? 1 : -1];
#endif

/* ---- Selectors the library reads ----------------------------------------------------------
 * Read mode selectors, a read's readMode: each chooses one of the framework's read kinds, and
 * any other value is refused with -50003. In the simulated framework every read kind covers
 * all of the task's channels. */
#define QXZERTAQOR_READ_MODE_KIND_1 10100
#define QXZERTAQOR_READ_MODE_KIND_2 10151
#define QXZERTAQOR_READ_MODE_KIND_3 10131

/* Write mode selectors, a write's writeMode, in the same way for the framework's write kinds. */
#define QXZERTAQOR_WRITE_MODE_KIND_1 10102
#define QXZERTAQOR_WRITE_MODE_KIND_2 10153
#define QXZERTAQOR_WRITE_MODE_KIND_3 10132

/* The waveform attribute mode, read attribute 0x1225 (set through
 * qxzertaQOR_setReadAttributeI32, which takes only these three values and refuses any other
 * with -200077): what the scaled and digital waveform reads hand the adapter's accessor. */
#define QXZERTAQOR_READ_ATTRIBUTE_WAVEFORM_MODE 0x1225
#define QXZERTAQOR_WAVEFORM_ATTRIBUTES_NONE 10287   /* none: every interval one second */
#define QXZERTAQOR_WAVEFORM_ATTRIBUTES_TIMING 10140 /* each start time and interval */
#define QXZERTAQOR_WAVEFORM_ATTRIBUTES_ALL 10141    /* the timing and custom attributes */

/* Event types. qxzertaQOR_registerEveryNSamplesEvent takes one of the first two as its
 * eventType (any other is refused with -50003); the done and signal registrations are
 * recorded under the other two. The options byte of every registration goes to the framework
 * unchanged, widened to 32 bits: the library reads none of its bits (the simulated
 * framework's are in qxzertaQORSimulationValues.h, QXZRTFU_DONE_EVENT_WITHOUT_STATUS among
 * them). */
#define QXZERTAQOR_EVENT_EVERY_N_SAMPLES_ACQUIRED_INTO_BUFFER 0x3124
#define QXZERTAQOR_EVENT_EVERY_N_SAMPLES_TRANSFERRED_FROM_BUFFER 0x3125
#define QXZERTAQOR_EVENT_DONE 0x3120
#define QXZERTAQOR_EVENT_SIGNAL 0x311F

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Exports: generated by tools/codegen/generate.py from codegen/tables - do not edit ---- */

/* ---- attributeFunctions, generated from codegen/tables/attributeFunctions.json ----
 * Attribute gets, resets and sets: the value of an attribute of a task, of its channels, devices,
 * timing, buffer, reader or writer, its return to the default, and a new value for it.
 * Status: a get returns the attribute's value (0 when it fails, but for a device get on a task
 * whose devices disagree: the first device's value, with the error) or hands it to its output; a
 * reset or a set reports only through the record. */
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_getBufferAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getChannelAttributeAbsoluteTime(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxzertaQOR_AbsoluteTime* value, qxerr_Status* status);
QXZERTAQOR_EXPORT uint8_t qxzertaQOR_getChannelAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT double qxzertaQOR_getChannelAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getChannelAttributeF64Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderF64* values, qxerr_Status* status);
QXZERTAQOR_EXPORT int32_t qxzertaQOR_getChannelAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getChannelAttributeI32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderI32* values, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getChannelAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, StringObject* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getChannelAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderString* values, qxerr_Status* status);
QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getChannelAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getChannelAttributeU32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderU32* values, qxerr_Status* status);
QXZERTAQOR_EXPORT uint8_t qxzertaQOR_getDeviceAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT double qxzertaQOR_getDeviceAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT int32_t qxzertaQOR_getDeviceAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_getDeviceAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getDeviceAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderString* values, qxerr_Status* status);
QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getDeviceAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT uint8_t qxzertaQOR_getTaskAttributeBool(qxzertaQOR_Task* task, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT int32_t qxzertaQOR_getTaskAttributeI32(qxzertaQOR_Task* task, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getTaskAttributeString(qxzertaQOR_Task* task, uint32_t attribute, StringObject* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getTaskAttributeStringVtr(qxzertaQOR_Task* task, uint32_t attribute, ItemAdderString* values, qxerr_Status* status);
QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getTaskAttributeU32(qxzertaQOR_Task* task, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getTimingAttributeAbsoluteTime(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxzertaQOR_AbsoluteTime* value, qxerr_Status* status);
QXZERTAQOR_EXPORT uint8_t qxzertaQOR_getTimingAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT double qxzertaQOR_getTimingAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getTimingAttributeF64Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderF64* values, qxerr_Status* status);
QXZERTAQOR_EXPORT int32_t qxzertaQOR_getTimingAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getTimingAttributeI32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderI32* values, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getTimingAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, StringObject* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getTimingAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderString* values, qxerr_Status* status);
QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getTimingAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_getTimingAttributeU64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT uint8_t qxzertaQOR_getReadAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT int32_t qxzertaQOR_getReadAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT int64_t qxzertaQOR_getReadAttributeOffset(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_getReadAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getReadAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, StringObject* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getReadAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderString* values, qxerr_Status* status);
QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getReadAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_getReadAttributeU64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT uint8_t qxzertaQOR_getWriteAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT int32_t qxzertaQOR_getWriteAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT int64_t qxzertaQOR_getWriteAttributeOffset(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_getWriteAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_getWriteAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderString* values, qxerr_Status* status);
QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getWriteAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_getWriteAttributeU64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT double qxzertaQOR_getDesiredChannelAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT int32_t qxzertaQOR_getDesiredChannelAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getDesiredChannelAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT double qxzertaQOR_getDesiredTimingAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getDesiredTimingAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetBufferAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeAbsoluteTime(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeF64Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeI32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeU32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetDeviceAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetDeviceAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetDeviceAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetDeviceAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetDeviceAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetTaskAttributeBool(qxzertaQOR_Task* task, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetTaskAttributeI32(qxzertaQOR_Task* task, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetTaskAttributeString(qxzertaQOR_Task* task, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetTaskAttributeStringVtr(qxzertaQOR_Task* task, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeAbsoluteTime(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeF64Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeI32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeU64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeOffset(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeU64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetWriteAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_resetWriteAttributeOffset(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setBufferAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint64_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeAbsoluteTime(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const qxzertaQOR_AbsoluteTime* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint8_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, double value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeF64Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewF64* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, int32_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeI32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewI32* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const char* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewString* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint32_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeU32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewU32* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setDeviceAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint8_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setDeviceAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, double value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setDeviceAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, int32_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setDeviceAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint64_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setDeviceAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint32_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setTaskAttributeBool(qxzertaQOR_Task* task, uint32_t attribute, uint8_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setTaskAttributeI32(qxzertaQOR_Task* task, uint32_t attribute, int32_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setTaskAttributeString(qxzertaQOR_Task* task, uint32_t attribute, const char* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setTaskAttributeStringVtr(qxzertaQOR_Task* task, uint32_t attribute, const ArrayViewString* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeAbsoluteTime(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const qxzertaQOR_AbsoluteTime* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint8_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, double value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeF64Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewF64* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, int32_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeI32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewI32* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const char* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewString* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint32_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeU64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint64_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint8_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, int32_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeOffset(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, int64_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint64_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const char* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewString* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint32_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeU64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint64_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setWriteAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, int32_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setWriteAttributeOffset(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, int64_t value, qxerr_Status* status);

/* ---- contextFunctions, generated from codegen/tables/contextFunctions.json ----
 * Contexts: create and destroy the record that names the context of its tasks.
 * Status: createContext returns null when it fails; destroyContext of null does nothing. */
QXZERTAQOR_EXPORT qxzertaQOR_Context* qxzertaQOR_createContext(const char* contextName, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_destroyContext(qxzertaQOR_Context* context, qxerr_Status* status);

/* ---- createChannelFunctions, generated from codegen/tables/createChannelFunctions.json ----
 * Channel creators, each adding channels to the task through its framework operation and handing
 * back their names; the rollback of failed creations; cold-junction parameters; custom waveform
 * attributes.
 * Status: each reports only through the record; a creation the framework refuses adds no channel,
 * and channelNames receives the names of the channels a creation added. */
QXZERTAQOR_EXPORT void qxzertaQOR_createChannel(qxzertaQOR_Task* task, const char* first, const char* second, int32_t measurement, int32_t channelType, int32_t lineGrouping, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIAccel4WireDCVoltageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, int32_t excitationSource, double excitationValue, uint8_t useExcitationForScaling, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIAccelChargeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIChargeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIVoltageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAICurrentChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, int32_t shuntResistorLocation, double shuntResistorValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIVoltageRMSChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAICurrentRMSChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, int32_t shuntResistorLocation, double shuntResistorValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIThrmcplChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t thermocoupleType, int32_t cjcSource, double cjcValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIRTDChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t rtdType, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, double r0, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIThrmstrChannelIex(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, double a, double b, double c, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIThrmstrChannelVex(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, double a, double b, double c, double r1, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIFreqVoltageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, double thresholdLevel, double hysteresis, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIResistanceChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIStrainGageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeType, double gageFactor, double poissonRatio, int32_t excitationSource, double excitationValue, double initialBridgeVoltage, double nominalGageResistance, double leadWireResistance, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIRosetteStrainGageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t rosetteType, double gageOrientation, const ArrayViewI32* measurementTypes, int32_t bridgeType, double gageFactor, int32_t excitationSource, double excitationValue, double nominalGageResistance, double poissonRatio, double leadWireResistance, ItemAdderString* channelNames, ItemAdderString* gageChannels, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIForceBridgeTwoPointLinChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, double firstElectricalValue, double secondElectricalValue, int32_t electricalUnits, double firstPhysicalValue, double secondPhysicalValue, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIForceBridgeTableChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, const ArrayViewF64* electricalValues, int32_t electricalUnits, const ArrayViewF64* physicalValues, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIForceBridgePolynomialChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, const ArrayViewF64* forwardCoefficients, const ArrayViewF64* reverseCoefficients, int32_t electricalUnits, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIPressureBridgeTwoPointLinChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, double firstElectricalValue, double secondElectricalValue, int32_t electricalUnits, double firstPhysicalValue, double secondPhysicalValue, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIPressureBridgeTableChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, const ArrayViewF64* electricalValues, int32_t electricalUnits, const ArrayViewF64* physicalValues, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIPressureBridgePolynomialChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, const ArrayViewF64* forwardCoefficients, const ArrayViewF64* reverseCoefficients, int32_t electricalUnits, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAITorqueBridgeTwoPointLinChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, double firstElectricalValue, double secondElectricalValue, int32_t electricalUnits, double firstPhysicalValue, double secondPhysicalValue, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAITorqueBridgeTableChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, const ArrayViewF64* electricalValues, int32_t electricalUnits, const ArrayViewF64* physicalValues, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAITorqueBridgePolynomialChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, const ArrayViewF64* forwardCoefficients, const ArrayViewF64* reverseCoefficients, int32_t electricalUnits, int32_t physicalUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIVoltageChannelWithExcit(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, uint8_t useExcitationForScaling, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIBridgeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t bridgeConfiguration, int32_t excitationSource, double excitationValue, double nominalBridgeResistance, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAITempBuiltInSensorChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t units, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIPosLVDTChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, int32_t excitationSource, double excitationValue, double excitationFrequency, int32_t wireMode, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIPosRVDTChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, int32_t excitationSource, double excitationValue, double excitationFrequency, int32_t wireMode, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIPosEddyCurrProxProbeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIAccelChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIVelocityIEPEChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIForceIEPEChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, double sensitivity, int32_t sensitivityUnits, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAIMicrophoneChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, int32_t units, double microphoneSensitivity, double maximumSoundPressureLevel, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIVoltageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAICurrentChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, int32_t shuntResistorLocation, double shuntResistorValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIThrmcplChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t cjcSource, double cjcValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIRTDChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIThrmstrChannelIex(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIThrmstrChannelVex(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, double r1, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIResistanceChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t resistanceConfiguration, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIStrainGageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, double gageFactor, double poissonRatio, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIForceBridgeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIPressureBridgeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAITorqueBridgeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIBridgeChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIVoltageChannelWithExcit(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIPosLVDTChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, double excitationFrequency, int32_t wireMode, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIPosRVDTChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, double excitationFrequency, int32_t wireMode, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIAccelChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIForceIEPEChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createTEDSAIMicrophoneChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, int32_t units, double maximumSoundPressureLevel, int32_t excitationSource, double excitationValue, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAOVoltageChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t terminalConfiguration, double minimum, double maximum, int32_t units, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAOCurrentChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, double minimum, double maximum, int32_t units, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createAOFuncGenChannel(qxzertaQOR_Task* task, const char* physicalChannel, const char* nameToAssign, int32_t waveformType, double frequency, double amplitude, double offset, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createDIChannel(qxzertaQOR_Task* task, const char* lines, const char* nameToAssign, uint32_t lineGrouping, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createDOChannel(qxzertaQOR_Task* task, const char* lines, const char* nameToAssign, uint32_t lineGrouping, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCIFreqChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t edge, int32_t frequencyMethod, double measurementTime, uint32_t divisor, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCIPeriodChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t edge, int32_t frequencyMethod, double measurementTime, uint32_t divisor, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCICountEdgesChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, int32_t edge, uint32_t initialCount, int32_t countDirection, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCIDutyCycleChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t edge, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCIPulseWidthChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t startingEdge, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCISemiPeriodChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t units, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCITwoEdgeSepChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t units, int32_t firstEdge, int32_t secondEdge, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCILinEncoderChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, int32_t encoderType, uint8_t zIndexEnable, double zIndexValue, int32_t zIndexPhase, int32_t units, double distancePerPulse, double initialPosition, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCIAngEncoderChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, int32_t encoderType, uint8_t zIndexEnable, double zIndexValue, int32_t zIndexPhase, int32_t units, uint32_t pulsesPerRevolution, double initialAngle, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCILinVelocityChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t encoderType, int32_t units, double distancePerPulse, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCIAngVelocityChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t encoderType, int32_t units, uint32_t pulsesPerRevolution, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCIGPSTimestampChannel(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, int32_t units, int32_t gpsSignalType, const char* customScaleName, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCIPulseChannelFreq(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t units, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCIPulseChannelTime(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, double minimum, double maximum, int32_t units, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCIPulseChannelTicks(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, const char* sourceTerminal, double minimum, double maximum, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCOPulseChannelFreq(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, int32_t units, int32_t idleState, double initialDelay, double frequency, double dutyCycle, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCOPulseChannelTime(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, int32_t units, int32_t idleState, double initialDelay, double lowTime, double highTime, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_createCOPulseChannelTicks(qxzertaQOR_Task* task, const char* counter, const char* nameToAssign, const char* sourceTerminal, int32_t idleState, uint32_t initialDelay, uint32_t lowTicks, uint32_t highTicks, ItemAdderString* channelNames, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_rollbackFailedChannelCreations(qxzertaQOR_Task* task, const char* channels, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setCJCParameters(qxzertaQOR_Task* task, const ArrayViewString* channels, int32_t cjcSource, const char* cjcChannel, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setCustomWaveformAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* channels, const char* attribute, uint8_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setCustomWaveformAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* channels, const char* attribute, int32_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setCustomWaveformAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* channels, const char* attribute, double value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setCustomWaveformAttributeString(qxzertaQOR_Task* task, const ArrayViewString* channels, const char* attribute, const char* value, qxerr_Status* status);

/* ---- eventFunctions, generated from codegen/tables/eventFunctions.json ----
 * Events: register the host's every-N-samples, done and signal callbacks with a task, and
 * unregister them.
 * Status: a registration returns its handle, or 0 when it fails; unregisterEvent reports -52006
 * for a handle it does not hold.
 * Callbacks: the framework calls the host's callback objects on a thread of its own (in the
 * simulated framework the task's event thread), never inside the registering call; a callback may
 * unregister its own event or destroy its task, and once unregisterEvent or destroyTask returns,
 * none of what it ended runs. */
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_registerEveryNSamplesEvent(qxzertaQOR_Task* task, uint32_t eventType, uint32_t samples, uint8_t options, iEveryNSamplesEventCallback* callback, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_registerDoneEvent(qxzertaQOR_Task* task, uint8_t options, iDoneEventCallback* callback, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_registerSignalEvent(qxzertaQOR_Task* task, int32_t signalID, uint8_t options, iSignalEventCallback* callback, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_unregisterEvent(qxzertaQOR_Task* task, uint64_t handle, qxerr_Status* status);

/* ---- readFunctions, generated from codegen/tables/readFunctions.json ----
 * Reads: samples of the task's channels into the host's data adapter or one variable.
 * Status: each returns the samples per channel read, also when the read ends with an error (a
 * timeout returns what arrived by then), and 0 when it stops before the read.
 * Timeouts are in seconds (in the simulated framework a negative one has no limit); a
 * samplesPerChannel of -1 reads all available samples. The order in which a read calls the data
 * adapter is given with DataAdapter above. */
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readBinaryVectorI16(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readBinaryVectorI32(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readBinaryVectorU16(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readBinaryVectorU32(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readVectorCounterDutyCycleAndFrequencyF64(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readVectorCounterHighAndLowTimesF64(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readVectorCounterHighAndLowTicksU32(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readPortVectorU8(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readPortVectorU16(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readPortVectorU32(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readScaledVectorF64(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readScaledVectorDurationF64(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, double seconds, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readLineVectorU8(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readDigitalWaveformVectorU8(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, int64_t samplesPerChannel, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readDigitalWaveformVectorDurationU8(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, LayoutDescriptor* layout, double seconds, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_readScaledScalarF64(qxzertaQOR_Task* task, int32_t readMode, double timeout, double* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_readBinaryScalarU32(qxzertaQOR_Task* task, int32_t readMode, double timeout, uint32_t* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_readLineScalarU8(qxzertaQOR_Task* task, int32_t readMode, double timeout, uint8_t* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_readPortScalarU8(qxzertaQOR_Task* task, int32_t readMode, double timeout, uint8_t* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_readPortScalarU16(qxzertaQOR_Task* task, int32_t readMode, double timeout, uint16_t* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_readPortScalarU32(qxzertaQOR_Task* task, int32_t readMode, double timeout, uint32_t* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_readScalarCounterDutyCycleAndFrequencyF64(qxzertaQOR_Task* task, int32_t readMode, double timeout, qxzertaQOR_CounterDutyCycleAndFrequencyF64* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_readScalarCounterHighAndLowTicksU32(qxzertaQOR_Task* task, int32_t readMode, double timeout, qxzertaQOR_CounterHighAndLowTicksU32* value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_readScalarCounterHighAndLowTimesF64(qxzertaQOR_Task* task, int32_t readMode, double timeout, qxzertaQOR_CounterHighAndLowTimesF64* value, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readRawI8(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, int64_t samplesPerChannel, double timeout, uint64_t* bytesPerSample, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readRawI16(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, int64_t samplesPerChannel, double timeout, uint64_t* bytesPerSample, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readRawI32(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, int64_t samplesPerChannel, double timeout, uint64_t* bytesPerSample, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readRawU8(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, int64_t samplesPerChannel, double timeout, uint64_t* bytesPerSample, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readRawU16(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, int64_t samplesPerChannel, double timeout, uint64_t* bytesPerSample, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_readRawU32(qxzertaQOR_Task* task, int32_t readMode, DataAdapter* data, int64_t samplesPerChannel, double timeout, uint64_t* bytesPerSample, qxerr_Status* status);

/* ---- signalEventFunctions, generated from codegen/tables/signalEventFunctions.json ----
 * Timing sources: a task's signal events driving the host's timed-loop scheduler.
 * Status: createTimingSource returns null and addSignalEventObserver 0 when they fail;
 * destroyTimingSource of null does nothing; the others report only through the record.
 * Callbacks: the observers tick on a thread of the framework (the task's event thread in the
 * simulated framework), which calls the scheduler action's reportError when the running task meets
 * an error; qxzertaQOR_reportError calls it on the host's own thread. */
QXZERTAQOR_EXPORT qxzertaQOR_TimingSource* qxzertaQOR_createTimingSource(qxzertaQOR_Task* task, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_destroyTimingSource(qxzertaQOR_TimingSource* timingSource, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_setSchedulerAction(qxzertaQOR_TimingSource* timingSource, iSchedulerAction* action, qxerr_Status* status);
QXZERTAQOR_EXPORT uint32_t qxzertaQOR_addSignalEventObserver(qxzertaQOR_TimingSource* timingSource, uint32_t environment, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_removeSignalEventObserver(qxzertaQOR_TimingSource* timingSource, uint32_t id, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_reportError(qxzertaQOR_TimingSource* timingSource, int32_t code, const char* message, int32_t encoding, qxerr_Status* status);

/* ---- softwareTriggerFunctions, generated from codegen/tables/softwareTriggerFunctions.json ----
 * The software trigger: a trigger sent to a running task.
 * Status: reports only through the record. */
QXZERTAQOR_EXPORT void qxzertaQOR_sendSoftwareTrigger(qxzertaQOR_Task* task, uint32_t trigger, const char* name, qxerr_Status* status);

/* ---- taskFunctions, generated from codegen/tables/taskFunctions.json ----
 * Tasks: create, load and destroy them; control, wait on, log, save and watch them.
 * Status: the creators return null when they fail, and no task is left behind; destroyTask of null
 * does nothing; isTaskDone returns 0 when it fails; the others report only through the record.
 * Timeouts are in seconds (in the simulated framework a negative one has no limit). createTask
 * refuses an empty taskName (-200467) and a name the framework changes beyond letter case
 * (-50256); it hands second, third and the context's name to the framework, which the simulated
 * framework takes without reading, and of flags only bits 0 and 1, always with bit 2 set. The
 * simulated framework refuses a live task of the same name, letter case aside. */
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_createTask(qxzertaQOR_Context* context, const char* taskName, const char* second, const char* third, uint32_t flags, qxerr_Status* status);
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_createTaskFromString(qxzertaQOR_Context* context, const char* taskText, uint32_t fileFormat, const char* second, qxerr_Status* status);
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_loadTask(qxzertaQOR_Context* context, const char* taskName, qxerr_Status* status);
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_createWatchdogTimerTask(qxzertaQOR_Context* context, const char* taskName, const char* second, qxerr_Status* status);
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_createSwitchScanlist(qxzertaQOR_Context* context, const char* taskName, const char* second, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_destroyTask(qxzertaQOR_Task* task, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_controlTask(qxzertaQOR_Task* task, uint32_t action, uint8_t* result, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_abortTask(qxzertaQOR_Task* task, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_waitUntilTaskDone(qxzertaQOR_Task* task, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint8_t qxzertaQOR_isTaskDone(qxzertaQOR_Task* task, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureLogging(qxzertaQOR_Task* task, const char* filePath, uint32_t loggingMode, const char* groupName, uint32_t loggingOperation, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_saveTask(qxzertaQOR_Task* task, const char* saveAs, const char* author, uint8_t option1, uint8_t option2, uint8_t option3, uint8_t option4, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_saveTaskToString(qxzertaQOR_Task* task, const char* url, const char* second, uint32_t fileFormat, StringObject* result, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_saveChannel(qxzertaQOR_Task* task, const char* channel, const char* saveAs, const char* author, uint8_t option1, uint8_t option2, uint8_t option3, uint8_t option4, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_startNewFile(qxzertaQOR_Task* task, const char* filePath, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_waitForNextSampleClock(qxzertaQOR_Task* task, double timeout, uint8_t* late, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_waitForValidTimestamp(qxzertaQOR_Task* task, uint32_t timestampEvent, double timeout, qxzertaQOR_AbsoluteTime* time, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_controlWatchdogTask(qxzertaQOR_Task* task, uint32_t action, qxerr_Status* status);

/* ---- timingFunctions, generated from codegen/tables/timingFunctions.json ----
 * Sample timing: how and how often a task takes its samples.
 * Status: reports only through the record. */
QXZERTAQOR_EXPORT void qxzertaQOR_configureBurstHandshakingTimingImportClock(qxzertaQOR_Task* task, int32_t acquisitionType, uint64_t samplesPerChannel, double rate, const char* clockSource, int32_t clockEdge, int32_t pauseLevel, int32_t readyPolarity, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureBurstHandshakingTimingExportClock(qxzertaQOR_Task* task, int32_t acquisitionType, uint64_t samplesPerChannel, double rate, const ArrayViewString* clockOutputs, int32_t clockPolarity, int32_t pauseLevel, int32_t readyPolarity, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureChangeDetectionTiming(qxzertaQOR_Task* task, const ArrayViewString* risingLines, const ArrayViewString* fallingLines, int32_t acquisitionType, uint64_t samplesPerChannel, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureHandshakingTiming(qxzertaQOR_Task* task, int32_t acquisitionType, uint64_t samplesPerChannel, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureImplicitTiming(qxzertaQOR_Task* task, int32_t acquisitionType, uint64_t samplesPerChannel, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configurePipelinedSampleClockTiming(qxzertaQOR_Task* task, const char* source, double rate, int32_t activeEdge, int32_t acquisitionType, uint64_t samplesPerChannel, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureSampleClockTiming(qxzertaQOR_Task* task, const char* source, double rate, int32_t activeEdge, int32_t acquisitionType, uint64_t samplesPerChannel, qxerr_Status* status);

/* ---- timingSourceFunctions, generated from codegen/tables/timingSourceFunctions.json ----
 * Timing-source configuration: the signal a timed loop on the task follows.
 * Status: reports only through the record. */
QXZERTAQOR_EXPORT void qxzertaQOR_configureTimingSourceSignalFromTask(qxzertaQOR_Task* task, const char* source, uint32_t signal, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureTimingSourceFrequency(qxzertaQOR_Task* task, const char* source, uint32_t signal, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureTimingSourceDigitalEdgeUsingCounter(qxzertaQOR_Task* task, const char* source, uint32_t signal, uint32_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureTimingSourceDigitalChangeDetection(qxzertaQOR_Task* task, const char* source, uint32_t signal, qxerr_Status* status);

/* ---- triggerFunctions, generated from codegen/tables/triggerFunctions.json ----
 * Triggers: configure or disable a task's start and reference triggers.
 * Status: reports only through the record. */
QXZERTAQOR_EXPORT void qxzertaQOR_configureAnalogEdgeReferenceTrigger(qxzertaQOR_Task* task, const char* source, int32_t slope, double level, uint32_t pretriggerSamples, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureAnalogEdgeStartTrigger(qxzertaQOR_Task* task, const char* source, int32_t slope, double level, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureAnalogMultiEdgeReferenceTrigger(qxzertaQOR_Task* task, const ArrayViewString* sources, const ArrayViewI32* slopes, const ArrayViewF64* levels, uint32_t pretriggerSamples, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureAnalogMultiEdgeStartTrigger(qxzertaQOR_Task* task, const ArrayViewString* sources, const ArrayViewI32* slopes, const ArrayViewF64* levels, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureAnalogWindowReferenceTrigger(qxzertaQOR_Task* task, const char* source, int32_t condition, double windowTop, double windowBottom, uint32_t pretriggerSamples, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureAnalogWindowStartTrigger(qxzertaQOR_Task* task, const char* source, int32_t condition, double windowTop, double windowBottom, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureDigitalEdgeReferenceTrigger(qxzertaQOR_Task* task, const char* source, int32_t edge, uint32_t pretriggerSamples, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureDigitalEdgeStartTrigger(qxzertaQOR_Task* task, const char* source, int32_t edge, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureDigitalPatternReferenceTrigger(qxzertaQOR_Task* task, const ArrayViewString* lines, const char* pattern, int32_t when, uint32_t pretriggerSamples, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureDigitalPatternStartTrigger(qxzertaQOR_Task* task, const ArrayViewString* lines, const char* pattern, int32_t when, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_configureTimeStartTrigger(qxzertaQOR_Task* task, const qxzertaQOR_AbsoluteTime* when, int32_t timescale, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_disableReferenceTrigger(qxzertaQOR_Task* task, qxerr_Status* status);
QXZERTAQOR_EXPORT void qxzertaQOR_disableStartTrigger(qxzertaQOR_Task* task, qxerr_Status* status);

/* ---- writeFunctions, generated from codegen/tables/writeFunctions.json ----
 * Writes: samples from the host's data adapter, or one sample by value, to the task's channels.
 * Status: each returns the samples per channel the framework reports written, also when the write
 * ends with an error, and 0 when it stops before the write.
 * Timeouts are in seconds; autoStart is a byte, 0 or not 0, handed to the framework. */
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeVectorCounterDutyCycleAndFrequencyF64(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeVectorCounterHighAndLowTimesF64(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeVectorCounterHighAndLowTicksU32(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeBinaryVectorI16(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeBinaryVectorI32(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeLineVectorU8(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writePortVectorU8(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writePortVectorU16(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writePortVectorU32(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeScaledVectorF64(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeDigitalWaveformVectorU8(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, LayoutDescriptor* layout, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeScaledScalarF64(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, double value, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeScalarCounterDutyCycleAndFrequencyF64(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, qxzertaQOR_CounterDutyCycleAndFrequencyF64 value, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeScalarCounterHighAndLowTicksU32(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, qxzertaQOR_CounterHighAndLowTicksU32 value, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeScalarCounterHighAndLowTimesF64(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, qxzertaQOR_CounterHighAndLowTimesF64 value, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeLineScalarU8(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, uint8_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writePortScalarU8(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, uint8_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writePortScalarU16(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, uint16_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writePortScalarU32(qxzertaQOR_Task* task, int32_t writeMode, uint8_t autoStart, double timeout, uint32_t value, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeRawI8(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeRawI16(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeRawI32(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeRawU8(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeRawU16(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, uint8_t autoStart, double timeout, qxerr_Status* status);
QXZERTAQOR_EXPORT uint64_t qxzertaQOR_writeRawU32(qxzertaQOR_Task* task, int32_t writeMode, DataAdapter* data, uint8_t autoStart, double timeout, qxerr_Status* status);

/* ---- End of the generated exports ---- */

#ifdef __cplusplus
}
#endif

#endif /* QXZERTAQOR_H */
