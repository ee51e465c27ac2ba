#pragma once
// A system library loaded at its first use rather than with the program, so that a start maps
// and binds none of it, and its functions found by name.
#include <dlfcn.h>

namespace platform {

// The library by its versioned name (kept loaded for the rest of the run), or null.
inline void* load_library(const char* soname) {
    return dlopen(soname, RTLD_NOW | RTLD_LOCAL);
}

// Sets pointer to the library's symbol of that name; false when it has none.
template <typename Pointer> bool resolve(void* library, const char* name, Pointer& pointer) {
    pointer = reinterpret_cast<Pointer>(dlsym(library, name));
    return pointer != nullptr;
}

} // namespace platform
