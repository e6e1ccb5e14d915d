#pragma once
// Libraries that only one command needs (the network, the spreadsheet) are loaded when that
// command first runs instead of being linked: linked, they and what they pull in cost every start
// of the program, each command-line run included, milliseconds and megabytes.

#include <string>

namespace skyledger {

// Opens a shared library by its file name for the life of the process, as a linked library would
// be kept; nullptr when it cannot be loaded, with the loader's reason in `why`.
void* openSharedLibrary(const char* fileName, std::string& why);

// The address of `name` in an opened library, or nullptr.
void* sharedLibrarySymbol(void* library, const char* name);

// Binds a function pointer of the library's header type; false when the symbol is missing.
template <typename F> bool bindSymbol(void* library, F& function, const char* name)
{
    function = reinterpret_cast<F>(sharedLibrarySymbol(library, name)); // NOLINT: the C way to a symbol
    return function != nullptr;
}

} // namespace skyledger
