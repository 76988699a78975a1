/*
 * Loads a library with dlopen and looks up its calls by name; a failed load leaves a null handle.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

SharedLibrary::SharedLibrary(const char* file) : mHandle(dlopen(file, RTLD_LAZY | RTLD_LOCAL)) {}

void* SharedLibrary::Find(const char* name) const {
    // With glibc a null handle means RTLD_DEFAULT, so dlsym would search the whole program instead
    // of failing.
    return mHandle ? dlsym(mHandle, name) : nullptr;
}

std::string SharedLibrary::Problem() {
    const char* problem = dlerror();
    return problem ? problem : "";
}
