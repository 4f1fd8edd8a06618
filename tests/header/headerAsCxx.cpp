// Compiled as C++ with -pedantic: the host header must stand alone in C++.
#include "qxzertaQOR.h"

int qxHeaderCxxProbe()
{
    qxerr_Status status = {0, 0, nullptr, nullptr};
    return status.code;
}
