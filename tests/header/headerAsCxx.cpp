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
