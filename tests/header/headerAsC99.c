/* Compiled as C99 with -pedantic: the host header must stand alone in C. */
#include "qxzertaQOR.h"

/* Plays the part of a host written in C: functions with the header's signatures are put into
   tables, objects point to those tables, and the two probes call through them. Compiling this
   proves that the types can be used without C++, and the return values depend on the calls made. */
static void reserveNames(ItemAdderString* self, uint64_t count, qxerr_Status* status)
{
    (void)self;
    (void)count;
    (void)status;
}

int qxHeaderC99Probe(void)
{
    qxerr_Status status = {0, 0, 0, 0};
    const char* entries[1] = {"Dev1/ai0"};
    ArrayViewString names = {entries, 1};
    ItemAdderStringTable table = {reserveNames, 0, 0, 0};
    ItemAdderString adder = {&table};
    StringObject string = {0};
    adder.table->reserve(&adder, names.count, &status);
    /* The adder leaves the status alone and the string has no table, so the result is 0. */
    return status.code + (string.table == 0 ? 0 : 1);
}

static uint64_t lineMaskOf(DataAdapter* self, uint32_t channel, qxerr_Status* status)
{
    (void)self;
    (void)status;
    /* Channel 0 gets all 32 bits set, any other just the low four, so the answer shows which
       channel arrived. */
    return channel == 0 ? 4294967295u : 0x0F;
}

static qxzertaQOR_AbsoluteTime intervalOf(qxkavoru_IWfmAttributeAccessorUtf8* self,
                                          uint32_t channel, qxerr_Status* status)
{
    qxzertaQOR_AbsoluteTime dt = {0, 0};
    (void)self;
    (void)status;
    dt.fractionalSeconds = channel;
    return dt;
}

/* A host fills a digital adapter's table through its kind's member, and an accessor's. */
int qxHeaderC99DataProbe(void)
{
    qxerr_Status status = {0, 0, 0, 0};
    DataAdapterInputDigitalTable table = {0};
    DataAdapter adapter;
    qxkavoru_IWfmAttributeAccessorUtf8Table accessorTable = {0};
    qxkavoru_IWfmAttributeAccessorUtf8 accessor;
    LayoutDescriptor layout = {1, 0};
    qxzertaQOR_CounterHighAndLowTicksU32 ticks = {1, 2};
    table.getLineMask = lineMaskOf;
    adapter.table.inputDigital = &table;
    accessorTable.getDt = intervalOf;
    accessor.table = &accessorTable;
    /* Channel 1 contributes the mask 0x0F, which is 15, and channel 3 comes back as 3 in
       fractionalSeconds. */
    return (int)adapter.table.inputDigital->getLineMask(&adapter, 1, &status) +
           (int)accessor.table->getDt(&accessor, 3, &status).fractionalSeconds + layout.layout +
           (int)ticks.lowTicks;
}
