// Reading a window's properties: format-32 ones (CARDINAL numbers, ATOM lists), as the window
// manager writes them on the root window and on ours, and text.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The Xlib headers come last.
#include "platform/x11/x11_display.h"

namespace tessivar::x11 {

// The values of `property` of `window` when it is of `type` and format 32 (C longs on the client
// side, whatever their width); empty when it is absent or of another kind.
std::vector<unsigned long> read_format32_property(Display* display, Window window, Atom property,
                                                  Atom type);

// The text of a format-8 STRING property (as an accessibility bus announces itself on the root
// window); none when it is absent or of another kind.
std::optional<std::string> read_string_property(Display* display, Window window, Atom property);

}  // namespace tessivar::x11
