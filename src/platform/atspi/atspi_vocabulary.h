// How the engine's accessibility model reads in AT-SPI's terms: roles and their names, and the
// set of states, by the numbers of AT-SPI's own enumerations.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/accessibility/accessible_tree.h"

namespace tessivar::atspi {

// AtspiRole values.
enum class AtspiRole : std::uint32_t {
  Dialog = 16,
  Frame = 23,
  Label = 29,
  Panel = 39,
  PushButton = 43,
  ScrollBar = 48,
  Window = 69,
  Application = 75,
  Grouping = 99,
};

// AtspiStateType values.
enum class AtspiState : std::uint32_t {
  Active = 1,
  Enabled = 8,
  Focusable = 11,
  Focused = 12,
  Horizontal = 14,
  Sensitive = 24,
  Showing = 25,
  Vertical = 29,
  Visible = 30,
};

// A state set as GetState answers it: bit N of the 64 stands for state N, in two words.
using StateSet = std::array<std::uint32_t, 2>;

AtspiRole atspi_role(ui::AccessibleRole role);
// The role's name as AT-SPI spells it ("push button"); the program has no other language.
std::string_view role_name(AtspiRole role);
StateSet atspi_states(const ui::AccessibleNode& node);
bool has_state(const StateSet& states, AtspiState state);

}  // namespace tessivar::atspi
