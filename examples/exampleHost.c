/* An example host: loads the library the way an application does and reports what it sees. */
#include <dlfcn.h>
#include <stdio.h>

#include "qxzertaQOR.h"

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
    dlclose(library);
    printf("unloaded\n");
    return 0;
}
