#include "platform/atspi/dbus_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <stdexcept>

namespace tessivar::atspi {
namespace {

const DBusLibrary* g_library = nullptr;

bool load(DBusLibrary& library) {
  // The runtime's own soname: present wherever libdbus-1-3 is, development files or not.
  void* handle = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "tessivar: screen readers are not served: %s\n", dlerror());
    return false;
  }
  bool complete = true;
#define TESSIVAR_DBUS_LOOKUP(name)                                                       \
  library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));              \
  if (library.name == nullptr) {                                                         \
    std::fprintf(stderr, "tessivar: screen readers are not served: libdbus-1 lacks %s\n", \
                 #name);                                                                 \
    complete = false;                                                                    \
  }
  TESSIVAR_DBUS_FUNCTIONS(TESSIVAR_DBUS_LOOKUP)
#undef TESSIVAR_DBUS_LOOKUP
  // The library stays loaded for the program's life: connections made with it may outlive any
  // one owner here, and libdbus keeps process-wide state of its own.
  return complete;
}

}  // namespace

const DBusLibrary* load_dbus_library() {
  static DBusLibrary library;
  static const bool loaded = load(library);
  g_library = loaded ? &library : nullptr;
  return g_library;
}

const DBusLibrary& dbus() {
  if (g_library == nullptr) throw std::logic_error("libdbus-1 is used before it was loaded");
  return *g_library;
}

}  // namespace tessivar::atspi
