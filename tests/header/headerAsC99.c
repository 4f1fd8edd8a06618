/* Compiled as C99 with -pedantic: the host header must stand alone in C. */
#include "qxzertaQOR.h"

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
    return status.code + (string.table == 0 ? 0 : 1);
}
