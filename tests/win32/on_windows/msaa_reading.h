// What a client reads of a window's MSAA object, element by element, through the interface alone,
// as a screen reader does: one call a property, each result kept beside what it returned.
#pragma once

#include <string>
#include <vector>

#include "platform/win32/windows_headers.h"
// After windows.h: COM and the accessibility interfaces, which WIN32_LEAN_AND_MEAN leaves out.
#include <ole2.h>
#include <oleacc.h>

namespace tessivar::msaa_checks {

struct ReadElement {
  long child = CHILDID_SELF;
  long role = 0;
  long state = 0;
  RECT screen{};  // where accLocation says it lies, in screen pixels
  std::string name, description, value, action;
  // The first call that failed (any result but S_OK and the S_FALSE of a missing text); empty
  // when all answered.
  std::string failure;
};

// A child id as MSAA passes it.
VARIANT child_variant(long child);
// The element with child id `child` (CHILDID_SELF: the object itself).
ReadElement read_element(IAccessible& object, long child);
// The object itself and every child, by child id 0 to get_accChildCount.
std::vector<ReadElement> read_all(IAccessible& object);
// One line: child id, role, states, location in the client area of `window`, name,
// description, value and default action, tab-separated.
std::string element_line(const ReadElement& element, HWND window);
// The element's rectangle in `window`'s client pixels.
RECT client_rect(const ReadElement& element, HWND window);

}  // namespace tessivar::msaa_checks
