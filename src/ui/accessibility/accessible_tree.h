// What assistive technology sees of a window: one tree of elements built from the live window and
// its controls, the same for every backend. A backend only serves it through its platform's
// interface (MSAA, AT-SPI); nothing here knows of either.
//
// Elements are numbered once per load of the window: 0 is the window itself, then its controls in
// reading order (top to bottom, then left to right, by their described places), each container
// before its children. The numbers hold for the window's whole life, as no control is ever added
// or removed while it is loaded.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/geometry.h"

namespace tessivar::ui {

class Control;
class Form;

using ElementId = std::uint32_t;
inline constexpr ElementId kWindowElement = 0;

enum class AccessibleRole {
  Frame,       // a window with a title bar and a taskbar button
  Dialog,      // a tool window
  Window,      // a window with no title bar (the splash)
  Pane,        // a picture box: the viewport and the canvas
  Grouping,    // a frame
  PushButton,  // a picture or frame with a Click binding
  StaticText,  // a label
  ScrollBar,
};

struct AccessibleStates {
  bool focusable = false;
  bool focused = false;  // holds the keyboard focus (a tile: the tile focus) in the active window
  bool visible = true;   // it and its containers are Visible
  bool showing = false;  // some part of it shows inside every container's clip
  bool active = false;   // the window only: it is the application's active window
};

struct AccessibleRange {
  std::int16_t value = 0;
  std::int16_t minimum = 0;
  std::int16_t maximum = 0;
};

struct AccessibleNode {
  ElementId id = kWindowElement;
  ElementId parent = kWindowElement;  // the window's own parent is itself
  std::vector<ElementId> children;    // in reading order
  AccessibleRole role = AccessibleRole::Window;
  std::string name;
  std::string description;
  // The control's name in its window's description ("Image17"), the window's own name for the
  // window: a stable handle for tests and tools, never spoken.
  std::string control_name;
  AccessibleStates states;
  // Where it lies in the window's client pixels, whole (not clipped; `showing` says whether any of
  // it can be seen). The window's own is its client area.
  Rect bounds;
  std::optional<AccessibleRange> range;  // scroll bars
  bool horizontal = false;               // scroll bars
  bool pressable = false;                // the press action ("Press") starts its Click
};

struct AccessibleTree {
  std::vector<AccessibleNode> nodes;  // nodes[id].id == id; nodes[0] is the window
  ElementId focus = kWindowElement;   // the element with the keyboard focus

  const AccessibleNode* find(ElementId id) const {
    return id < nodes.size() ? &nodes[id] : nullptr;
  }
};

// The tree of a loaded window as it is now.
AccessibleTree accessible_tree(const Form& form);
// The element at a client pixel, by the engine's own hit-testing; none outside the client area.
std::optional<ElementId> accessible_at(const Form& form, Point client);
// The element that stands for a control (a control that is not an element: its container's), and
// the control an element stands for (null: the window).
ElementId element_of(const Form& form, const Control* control);
Control* control_of(const Form& form, ElementId id);

enum class Direction { Left, Right, Up, Down };

// Of `candidates`, the one nearest to `from` in `direction`: only those lying beyond `from` that
// way count; those overlapping it across the direction come first, then the nearest by the gap
// along the direction (weighted) and the offset across it. None when nothing lies that way.
std::optional<std::size_t> nearest_in_direction(std::span<const Rect> candidates, Rect from,
                                                Direction direction);

}  // namespace tessivar::ui
