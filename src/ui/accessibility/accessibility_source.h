// What the engine offers a backend that serves screen readers: the tree of a window as it is now
// and the element at a point. Asking for a window's tree is what switches its events on, so an
// application that no assistive technology looks at does nothing for them.
#pragma once

#include <optional>
#include <string>

#include "ui/accessibility/accessible_tree.h"
#include "ui/geometry.h"

namespace tessivar::ui {

using WindowHandle = std::uint32_t;

enum class AccessibleEventKind {
  FocusChanged,       // `element` now has the keyboard focus
  NameChanged,        // `element`'s name changed (a clock label: at most once a second)
  LocationChanged,    // `element` moved on the screen, and everything it contains with it
  WindowActivated,    // the window became the application's active window (told before its focus)
  WindowDeactivated,  // it is the active window no longer
};

struct AccessibleEvent {
  AccessibleEventKind kind = AccessibleEventKind::FocusChanged;
  ElementId element = kWindowElement;
};

class AccessibilitySource {
 public:
  virtual ~AccessibilitySource() = default;
  // The tree of one of our shown windows, as it is now; none for any other handle. From the first
  // ask on, the window's events are sent to the backend.
  virtual std::optional<AccessibleTree> accessible_tree(WindowHandle window) = 0;
  // The element at a client pixel of one of our shown windows.
  virtual std::optional<ElementId> accessible_at(WindowHandle window, Point client) = 0;
  // What the application is called, for the object that holds its windows.
  virtual std::string application_name() const = 0;
};

}  // namespace tessivar::ui
