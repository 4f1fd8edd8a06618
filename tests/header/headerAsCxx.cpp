// Compiled as C++ with -pedantic: the host header must stand alone in C++.
#include "qxzertaQOR.h"

#include <type_traits>

static_assert(std::is_same<ArrayViewString, ArrayView<const char*>>::value,
              "C and C++ hosts name the same view");
static_assert(std::is_same<ItemAdderF64, ItemAdder<double>>::value,
              "C and C++ hosts name the same adder");

int qxHeaderCxxProbe()
{
    qxerr_Status status = {0, 0, nullptr, nullptr};
    const char* entries[1] = {"Dev1/ai0"};
    ArrayView<const char*> names = {entries, 1};
    StringObject string = {nullptr};
    return status.code + static_cast<int>(names.count) + (string.table == nullptr ? 0 : 1);
}

// The host tables of the data path are the same objects in C++: a host fills a kind's table
// through its member of the adapter's union and calls through it.
static_assert(std::is_standard_layout<DataAdapter>::value, "a data adapter is a C object");
static_assert(std::is_standard_layout<qxkavoru_IWfmAttributeAccessorMbcs>::value,
              "an accessor is a C object");

int qxHeaderCxxDataProbe()
{
    qxerr_Status status = {0, 0, nullptr, nullptr};
    DataAdapterOutputDigitalTable table{};
    table.getLineCount = [](DataAdapter*, qxerr_Status*) -> uint32_t { return 8; };
    DataAdapter adapter{};
    adapter.table.outputDigital = &table;
    qxkavoru_IWfmAttributeAccessorMbcsTable accessorTable{};
    accessorTable.getDt = [](qxkavoru_IWfmAttributeAccessorMbcs*, uint32_t channel,
                             qxerr_Status*) { return qxzertaQOR_AbsoluteTime{channel, 1}; };
    qxkavoru_IWfmAttributeAccessorMbcs accessor{&accessorTable};
    const LayoutDescriptor layout{0, nullptr};
    return static_cast<int>(adapter.table.outputDigital->getLineCount(&adapter, &status)) +
           static_cast<int>(accessor.table->getDt(&accessor, 2, &status).seconds) + layout.layout;
}
