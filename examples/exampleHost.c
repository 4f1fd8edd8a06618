/* An example host: loads the library the way an application does and reports what it sees. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>

#include "qxzertaQOR.h"

/* The version exports are C++ functions: a C host finds them by their mangled names and calls
 * them with the same calling convention (a reference is passed as a pointer, and the one-field
 * version value comes back like a 32-bit integer). */
typedef struct
{
    uint32_t value;
} HostVersion;
typedef HostVersion (*GetVersion)(int32_t* status);
typedef void (*CompareVersion)(const HostVersion* newest, const HostVersion* oldest,
                               int32_t* status, const char* component);

static void* lookUp(void* library, const char* name)
{
    void* symbol = dlsym(library, name);
    if (symbol == NULL) fprintf(stderr, "missing export %s\n", name);
    return symbol;
}

static int checkVersions(void* library)
{
    GetVersion getCurrent = (GetVersion)lookUp(library, "_ZN10qxzertaQOR17getCurrentVersionERi");
    GetVersion getOldest =
        (GetVersion)lookUp(library, "_ZN10qxzertaQOR26getOldestCompatibleVersionERi");
    CompareVersion compare =
        (CompareVersion)lookUp(library, "_ZN10qxzertaQOR14compareVersionERK10tKQVersionS2_RiPKc");
    if (getCurrent == NULL || getOldest == NULL || compare == NULL) return 0;

    int32_t status = 0;
    HostVersion current = getCurrent(&status);
    HostVersion oldest = getOldest(&status);
    printf("library version 0x%08X, serves callers from 0x%08X\n", (unsigned)current.value,
           (unsigned)oldest.value);

    /* This host was built against the library's current version. */
    compare(&current, &current, &status, "exampleHost");
    printf("version check: status %d\n", (int)status);
    return status >= 0;
}

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "./libqxzertaQOR.so";
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (library == NULL)
    {
        fprintf(stderr, "cannot load %s: %s\n", path, dlerror());
        return 1;
    }
    printf("loaded %s\n", path);
    int ok = checkVersions(library);
    dlclose(library);
    printf("unloaded\n");
    return ok ? 0 : 1;
}
