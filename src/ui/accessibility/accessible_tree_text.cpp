/*
 * Renders an accessibility tree as text. tree_text walks depth-first from the window element, and
 * append_subtree writes each element's line, indented two spaces per level, before its children in
 * their stored order. element_line always puts the parts in one order: id, role word, quoted name,
 * state words, pressable, bounds, scroll range and description. That fixed order keeps the text
 * exactly comparable.
 */
#include "ui/accessibility/accessible_tree_text.h"

namespace tessivar::ui {
namespace {

void append_states(std::string& line, const AccessibleNode& node) {
  const AccessibleStates& s = node.states;
  // Some words are derived rather than stored. A node that is not visible prints invisible; a
  // visible node that is not showing prints offscreen. For example, visible=true and showing=false
  // gives " offscreen".
  for (const auto& [on, word] : {std::pair{s.focusable, "focusable"}, {s.focused, "focused"},
                                 {!s.visible, "invisible"}, {s.showing, "showing"},
                                 {s.visible && !s.showing, "offscreen"}, {s.active, "active"}}) {
    if (on) line.append(" ").append(word);
  }
}

void append_subtree(std::string& text, const AccessibleTree& tree, ElementId id, int depth) {
  // A child of the window at depth 1 starts with two spaces, its own children with four; every id
  // in children must index nodes.
  text.append(static_cast<std::size_t>(2 * depth), ' ').append(element_line(tree, id)).append("\n");
  for (const ElementId child : tree.nodes[id].children) append_subtree(text, tree, child, depth + 1);
}

}  // namespace

std::string_view role_name(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::Frame: return "frame";
    case AccessibleRole::Dialog: return "dialog";
    case AccessibleRole::Window: return "window";
    case AccessibleRole::Pane: return "pane";
    case AccessibleRole::Grouping: return "grouping";
    case AccessibleRole::PushButton: return "push-button";
    case AccessibleRole::StaticText: return "static-text";
    case AccessibleRole::ScrollBar: return "scroll-bar";
  }
  // Every listed role returns inside the switch, so this is reached only for a value outside the
  // enumeration.
  return "unknown";
}

std::string_view event_kind_name(AccessibleEventKind kind) {
  switch (kind) {
    case AccessibleEventKind::FocusChanged: return "focus";
    case AccessibleEventKind::NameChanged: return "name";
    case AccessibleEventKind::LocationChanged: return "location";
    case AccessibleEventKind::WindowActivated: return "activate";
    case AccessibleEventKind::WindowDeactivated: return "deactivate";
  }
  return "unknown";
}

std::string element_line(const AccessibleTree& tree, ElementId id) {
  const AccessibleNode& node = tree.nodes[id];
  std::string line = std::to_string(id) + " " + std::string(role_name(node.role)) + " \"" +
                     node.name + "\"";
  append_states(line, node);
  if (node.pressable) line += " pressable";
  const Rect& b = node.bounds;
  // Bounds print as "(x,y wxh)", for example "(180,212 72x72)".
  line += " (" + std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.width) +
          "x" + std::to_string(b.height) + ")";
  if (node.range) {
    line += " value " + std::to_string(node.range->value) + " of " +
            std::to_string(node.range->minimum) + ".." + std::to_string(node.range->maximum);
  }
  if (!node.description.empty()) line += " \"" + node.description + "\"";
  return line;
}

std::string tree_text(const AccessibleTree& tree) {
  std::string text;
  // An empty tree gives empty text instead of indexing nodes[0].
  if (!tree.nodes.empty()) append_subtree(text, tree, kWindowElement, 0);
  return text;
}

}  // namespace tessivar::ui
