/*
 * Translates the engine's accessibility roles and node states into AT-SPI's enumeration numbers
 * and role names. A node's states become a 64-bit set split over two 32-bit words, which add fills
 * and has_state reads with the same bit arithmetic.
 */
#include "platform/atspi/atspi_vocabulary.h"

namespace tessivar::atspi {
namespace {

void add(StateSet& states, AtspiState state) {
  const auto n = static_cast<std::uint32_t>(state);
  // State n lives in word n / 32 at bit n % 32; Visible (30) sets bit 30 of word 0, and since
  // every listed state is below 32, word 1 stays zero.
  states[n / 32] |= 1u << (n % 32);
}

}  // namespace

AtspiRole atspi_role(ui::AccessibleRole role) {
  switch (role) {
    case ui::AccessibleRole::Frame: return AtspiRole::Frame;
    case ui::AccessibleRole::Dialog: return AtspiRole::Dialog;
    case ui::AccessibleRole::Window: return AtspiRole::Window;
    case ui::AccessibleRole::Pane: return AtspiRole::Panel;
    case ui::AccessibleRole::Grouping: return AtspiRole::Grouping;
    case ui::AccessibleRole::PushButton: return AtspiRole::PushButton;
    case ui::AccessibleRole::StaticText: return AtspiRole::Label;
    case ui::AccessibleRole::ScrollBar: return AtspiRole::ScrollBar;
  }
  // A value outside the named cases falls back to Panel.
  return AtspiRole::Panel;
}

std::string_view role_name(AtspiRole role) {
  switch (role) {
    case AtspiRole::Dialog: return "dialog";
    case AtspiRole::Frame: return "frame";
    case AtspiRole::Label: return "label";
    case AtspiRole::Panel: return "panel";
    case AtspiRole::PushButton: return "push button";
    case AtspiRole::ScrollBar: return "scroll bar";
    case AtspiRole::Window: return "window";
    case AtspiRole::Application: return "application";
    case AtspiRole::Grouping: return "grouping";
  }
  // A value outside the named cases is spelled "unknown".
  return "unknown";
}

StateSet atspi_states(const ui::AccessibleNode& node) {
  StateSet states{};
  // Nothing in the program is ever disabled.
  add(states, AtspiState::Enabled);
  add(states, AtspiState::Sensitive);
  if (node.states.visible) add(states, AtspiState::Visible);
  if (node.states.showing) add(states, AtspiState::Showing);
  if (node.states.focusable) add(states, AtspiState::Focusable);
  if (node.states.focused) add(states, AtspiState::Focused);
  if (node.states.active) add(states, AtspiState::Active);
  // Only nodes with a range get an orientation, and exactly one of Horizontal or Vertical.
  if (node.range) add(states, node.horizontal ? AtspiState::Horizontal : AtspiState::Vertical);
  return states;
}

bool has_state(const StateSet& states, AtspiState state) {
  const auto n = static_cast<std::uint32_t>(state);
  // Reads the same bit add sets: Focused (12) is bit 12 of word 0, shifted down and masked to 0 or
  // 1.
  return (states[n / 32] >> (n % 32)) & 1u;
}

}  // namespace tessivar::atspi
