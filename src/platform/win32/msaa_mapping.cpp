#include "platform/win32/msaa_mapping.h"

#include <oleacc.h>

namespace tessivar::win32 {

long msaa_role(const ui::AccessibleNode& node) {
  // Element 0 is what OBJID_CLIENT names: the client area. The frame, title bar and the window
  // as a whole are the system's own object, its parent.
  if (node.id == ui::kWindowElement) return ROLE_SYSTEM_CLIENT;
  switch (node.role) {
    case ui::AccessibleRole::Frame:
    case ui::AccessibleRole::Dialog:
    case ui::AccessibleRole::Window:
      return ROLE_SYSTEM_CLIENT;
    case ui::AccessibleRole::Pane:
      return ROLE_SYSTEM_PANE;
    case ui::AccessibleRole::Grouping:
      return ROLE_SYSTEM_GROUPING;
    case ui::AccessibleRole::PushButton:
      return ROLE_SYSTEM_PUSHBUTTON;
    case ui::AccessibleRole::StaticText:
      return ROLE_SYSTEM_STATICTEXT;
    case ui::AccessibleRole::ScrollBar:
      return ROLE_SYSTEM_SCROLLBAR;
  }
  return ROLE_SYSTEM_CLIENT;
}

long msaa_state(const ui::AccessibleNode& node) {
  long state = 0;
  if (node.states.focusable) state |= STATE_SYSTEM_FOCUSABLE;
  if (node.states.focused) state |= STATE_SYSTEM_FOCUSED;
  if (!node.states.visible) state |= STATE_SYSTEM_INVISIBLE;
  // A hidden element is not drawn anywhere; offscreen is for one that is there but scrolled or
  // clipped out of sight.
  if (node.states.visible && !node.states.showing) state |= STATE_SYSTEM_OFFSCREEN;
  return state;
}

std::string msaa_name(const ui::AccessibleNode& node) {
  if (!node.name.empty() || node.role != ui::AccessibleRole::ScrollBar) return node.name;
  return node.horizontal ? "Horizontal" : "Vertical";
}

std::string msaa_value(const ui::AccessibleRange& range) {
  // In int: the span of two int16 ends is beyond int16.
  const int span = range.maximum - range.minimum;
  if (span == 0) return "0";
  const int along = range.value - range.minimum;
  // Rounded to the nearest whole percent; a value outside the range counts as its nearer end.
  const int percent = (along * 200 + span) / (2 * span);
  return std::to_string(percent < 0 ? 0 : percent > 100 ? 100 : percent);
}

std::optional<ui::ElementId> element_for_child(const VARIANT& child,
                                               const ui::AccessibleTree& tree) {
  if (child.vt != VT_I4 || child.lVal < 0) return std::nullopt;
  const auto id = static_cast<ui::ElementId>(child.lVal);
  if (!tree.find(id)) return std::nullopt;
  return id;
}

}  // namespace tessivar::win32
