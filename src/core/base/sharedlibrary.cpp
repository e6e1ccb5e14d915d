/*
 * Wraps the POSIX loader: RTLD_NOW resolves every symbol at open, and RTLD_LOCAL keeps them from
 * resolving libraries loaded later.
 */
#include "base/sharedlibrary.h"

#include <dlfcn.h>

namespace skyledger {

void* openSharedLibrary(const char* fileName, std::string& why)
{
    void* library = ::dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = ::dlerror();
        // dlerror can return null, so the file name serves as the reason instead.
        why = reason ? reason : fileName;
    }
    return library;
}

void* sharedLibrarySymbol(void* library, const char* name)
{
    return ::dlsym(library, name);
}

} // namespace skyledger
