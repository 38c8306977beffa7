#include "platform/wayland/libdecor_library.h"

#include <dlfcn.h>

namespace tessivar::wayland {
namespace {

bool load(LibdecorLibrary& library) {
  void* handle = dlopen("libdecor-0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return false;
#define TESSIVAR_LIBDECOR_LOOKUP(name)                                                    \
  library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));               \
  if (library.name == nullptr) return false;
  TESSIVAR_LIBDECOR_FUNCTIONS(TESSIVAR_LIBDECOR_LOOKUP)
#undef TESSIVAR_LIBDECOR_LOOKUP
  // Kept for the program's life: the frames it makes live in the program's windows.
  return true;
}

}  // namespace

const LibdecorLibrary* load_libdecor() {
  static LibdecorLibrary library;
  static const bool loaded = load(library);
  return loaded ? &library : nullptr;
}

}  // namespace tessivar::wayland
