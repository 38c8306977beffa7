/*
 * Reads window properties with XGetWindowProperty and copies the data into standard containers,
 * freeing Xlib's buffer afterwards. Both readers ask for up to 4096 32-bit units from offset zero
 * and leave the property in place. They return empty or none unless the server reports both the
 * requested type and the expected format.
 */
#include "platform/x11/x_property.h"

#include <X11/Xatom.h>

namespace tessivar::x11 {

std::vector<unsigned long> read_format32_property(Display* display, Window window, Atom property,
                                                  Atom type) {
  Atom actual_type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actual_type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr && format == 32 && actual_type == type) {
    // For format 32, Xlib hands the data back as C longs, so count entries of unsigned long are
    // read even where long is 64 bits.
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  // Xlib may allocate data even when the type or format check fails, so it is freed whatever the
  // outcome.
  if (data != nullptr) XFree(data);
  return values;
}

std::optional<std::string> read_string_property(Display* display, Window window, Atom property) {
  Atom actual_type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<std::string> text;
  if (XGetWindowProperty(display, window, property, 0, 4096, False, XA_STRING, &actual_type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && format == 8 && actual_type == XA_STRING) {
    // For format 8, count is in bytes, so the string holds exactly the property's bytes, embedded
    // nulls included.
    text.emplace(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  return text;
}

}  // namespace tessivar::x11
