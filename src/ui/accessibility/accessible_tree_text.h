// A window's accessibility tree as text, one element a line, indented by depth: what the driver
// prints and what tests compare. For example
//   4 push-button "Calc" focusable showing (180,212 72x72) "C:\WINDOWS\system32\calc.exe "
#pragma once

#include <string>
#include <string_view>

#include "ui/accessibility/accessible_tree.h"
#include "ui/accessibility/accessibility_source.h"

namespace tessivar::ui {

std::string_view role_name(AccessibleRole role);
std::string_view event_kind_name(AccessibleEventKind kind);

// One element's line, without indentation.
std::string element_line(const AccessibleTree& tree, ElementId id);
// The whole tree, each child two spaces further in than its parent, in reading order.
std::string tree_text(const AccessibleTree& tree);

}  // namespace tessivar::ui
