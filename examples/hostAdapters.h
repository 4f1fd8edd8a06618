/* The host's own objects the example hosts hand the library: an item adder that prints the
 * names it is given, and a data adapter over one block of f64 samples for scaled reads. */
#pragma once
#include "hostRecord.h"

/* An item adder that prints each channel name it is given. */
static inline void reserveNames(ItemAdderString* self, uint64_t count, qxerr_Status* status)
{
    (void)self;
    (void)status;
    printf("%-20s %u channels\n", "names", (unsigned)count);
}
static inline void unusedSlot(void) {}
static inline void printName(ItemAdderString* self, const char* name, qxerr_Status* status)
{
    (void)self;
    (void)status;
    printf("%-20s %s\n", "channel", name);
}
static const ItemAdderStringTable kNamePrinterTable = {reserveNames, unusedSlot, printName, NULL};

/* A data adapter hands the library no waveform attribute accessor. */
static inline qxkavoru_IWfmAttributeAccessorUtf8* noUtf8Accessor(DataAdapter* self)
{
    (void)self;
    return NULL;
}
static inline qxkavoru_IWfmAttributeAccessorMbcs* noMbcsAccessor(DataAdapter* self)
{
    (void)self;
    return NULL;
}

/* The host's own data adapter for scaled reads: one block of f64 samples on this host's heap,
 * channel after channel, which the library sizes before it reads into it. */
typedef struct
{
    DataAdapter adapter; /* first: the library hands the adapter back to the functions below */
    double* samples;
    uint32_t channels;
    uint64_t perChannel;
} SampleBlock;

static inline SampleBlock* blockOf(DataAdapter* self) { return (SampleBlock*)self; }
static inline uint64_t blockLength(DataAdapter* self, uint32_t channel, qxerr_Status* status)
{
    (void)channel;
    (void)status;
    return blockOf(self)->perChannel;
}
static inline void blockResize(DataAdapter* self, uint32_t channels, int64_t perChannel,
                               qxerr_Status* status)
{
    SampleBlock* block = blockOf(self);
    if (status->code < 0) return;
    const uint64_t count = perChannel > 0 ? (uint64_t)perChannel : 0;
    double* grown = (double*)realloc(block->samples, (channels * count + 1) * sizeof(double));
    if (grown == NULL)
    {
        status->code = -1; /* this host's own code for "no memory" */
        return;
    }
    block->samples = grown;
    block->channels = channels;
    block->perChannel = count;
}
static inline void* blockData(DataAdapter* self, uint32_t channel, qxerr_Status* status)
{
    (void)status;
    SampleBlock* block = blockOf(self);
    return block->samples + channel * block->perChannel;
}
static const DataAdapterInputNumericTable kSampleBlockTable = {
    NULL, blockLength, {NULL, NULL, NULL}, blockResize, blockData, noUtf8Accessor, noMbcsAccessor};

/* An empty block, sized by the first read. */
static inline SampleBlock emptySampleBlock(void)
{
    SampleBlock block = {{{&kSampleBlockTable}}, NULL, 0, 0};
    return block;
}
