/* Compiled as C99 with -pedantic: the host header must stand alone in C. */
#include "qxzertaQOR.h"

int qxHeaderC99Probe(void)
{
    qxerr_Status status = {0, 0, 0, 0};
    return status.code;
}
