#include "qxqoru/halt.h"

#include <cstdio>
#include <cstdlib>

void kqHalt(const char* text)
{
    // Standard error is where a death test reads why the process stopped.
    std::fprintf(stderr, "kqHalt: %s\n", text != nullptr ? text : "");
    std::fflush(stderr);
    std::abort();
}
