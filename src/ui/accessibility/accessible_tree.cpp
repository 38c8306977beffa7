#include "ui/accessibility/accessible_tree.h"

#include <algorithm>
#include <limits>

#include "ui/application.h"
#include "ui/hit_test.h"
#include "ui/keyboard_reach.h"

namespace tessivar::ui {
namespace {

// Pictures without a Click binding are decoration (a logo, the field beneath the clock) and
// timers are not seen: neither is an element.
bool is_element(const Form& form, const Control& c) {
  switch (c.kind()) {
    case ControlKind::Timer: return false;
    case ControlKind::Image: return form.handler(&c, Event::Click) != nullptr;
    default: return true;
  }
}

bool described_before(const Control* a, const Control* b) {
  const ControlSpec& sa = a->spec();
  const ControlSpec& sb = b->spec();
  return sa.top != sb.top ? sa.top < sb.top : sa.left < sb.left;
}

void append_in_reading_order(const Form& form, std::vector<Control*> children,
                             std::vector<Control*>& order) {
  std::stable_sort(children.begin(), children.end(), described_before);
  for (Control* c : children) {
    if (!is_element(form, *c)) continue;
    order.push_back(c);
    if (c->is_container()) append_in_reading_order(form, c->children(), order);
  }
}

// The controls that are elements, by element number; [0] (the window) is null.
std::vector<Control*> element_order(const Form& form) {
  std::vector<Control*> order{nullptr};
  append_in_reading_order(form, form.top_level_controls(), order);
  return order;
}

AccessibleRole window_role(const FormSpec& spec) {
  if (spec.border_style == BorderStyle::FixedToolWindow) return AccessibleRole::Dialog;
  if (spec.caption.empty() && !spec.control_box) return AccessibleRole::Window;
  return AccessibleRole::Frame;
}

AccessibleRole control_role(const Control& c) {
  switch (c.kind()) {
    case ControlKind::Label: return AccessibleRole::StaticText;
    case ControlKind::Image: return AccessibleRole::PushButton;
    case ControlKind::PictureBox: return AccessibleRole::Pane;
    case ControlKind::Frame: return AccessibleRole::Grouping;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: return AccessibleRole::ScrollBar;
    case ControlKind::Timer: break;
  }
  return AccessibleRole::Pane;
}

std::string accessible_name_of(const Control& c) {
  if (const auto* label = dynamic_cast<const Label*>(&c)) return label->caption();
  if (!c.spec().accessible_name.empty()) return std::string(c.spec().accessible_name);
  if (const auto* frame = dynamic_cast<const Frame*>(&c)) return std::string(frame->frame_spec().caption);
  return {};
}

// The element with the keyboard focus: in the application's active window, the focused
// control, or the tile focus when a picture box holds it.
ElementId focus_element(const Form& form, std::span<Control* const> order) {
  if (form.app().active_form() != &form) return kWindowElement;
  const Control* focused = form.focused();
  if (focused != nullptr && focused->kind() == ControlKind::PictureBox) {
    if (const Control* tile = tile_focus(form)) focused = tile;
  }
  const auto it = std::find(order.begin() + 1, order.end(), focused);
  return it == order.end() ? kWindowElement : static_cast<ElementId>(it - order.begin());
}

}  // namespace

AccessibleTree accessible_tree(const Form& form) {
  const std::vector<Control*> order = element_order(form);
  AccessibleTree tree;
  tree.nodes.resize(order.size());
  tree.focus = focus_element(form, order);

  AccessibleNode& window = tree.nodes[kWindowElement];
  window.role = window_role(form.spec());
  window.name = form.spec().caption.empty() ? std::string(form.app().title())
                                            : std::string(form.spec().caption);
  window.control_name = std::string(form.name());
  window.bounds = form.client_area();
  window.states = {.focusable = true,
                   .focused = tree.focus == kWindowElement && form.app().active_form() == &form,
                   .visible = form.shown(),
                   .showing = form.shown(),
                   .active = form.app().active_form() == &form};

  for (ElementId id = 1; id < order.size(); ++id) {
    const Control& c = *order[id];
    AccessibleNode& node = tree.nodes[id];
    node.id = id;
    const auto parent = std::find(order.begin() + 1, order.end(), c.container());
    node.parent = parent == order.end() ? kWindowElement : static_cast<ElementId>(parent - order.begin());
    tree.nodes[node.parent].children.push_back(id);
    node.role = control_role(c);
    node.name = accessible_name_of(c);
    node.description = std::string(c.spec().accessible_description);
    node.control_name = std::string(c.name());
    node.bounds = c.outer_rect();
    node.pressable = (c.kind() == ControlKind::Image || c.kind() == ControlKind::Frame) &&
                     form.handler(&c, Event::Click) != nullptr;
    node.states = {.focusable = c.can_take_focus() || (node.pressable && c.kind() == ControlKind::Image),
                   .focused = id == tree.focus,
                   .visible = c.shown_in_window(),
                   .showing = form.shown() && !c.visible_rect().empty()};
    if (const auto* bar = dynamic_cast<const ScrollBar*>(&c)) {
      node.range = AccessibleRange{bar->value(), bar->min(), bar->max()};
      node.horizontal = bar->horizontal();
    }
  }
  // A window without a title bar (the splash) has no caption to say what it shows: the texts it
  // shows describe it, in reading order, so a screen reader says them as the window comes up.
  if (window.role == AccessibleRole::Window) {
    for (const AccessibleNode& node : tree.nodes) {
      if (node.role != AccessibleRole::StaticText || !node.states.showing || node.name.empty()) continue;
      if (!window.description.empty()) window.description += ' ';
      window.description += node.name;
    }
  }
  return tree;
}

std::optional<ElementId> accessible_at(const Form& form, Point client) {
  if (!form.client_area().contains(client)) return std::nullopt;
  return element_of(form, control_at(form, client));
}

ElementId element_of(const Form& form, const Control* control) {
  const std::vector<Control*> order = element_order(form);
  for (; control != nullptr; control = control->container()) {
    const auto it = std::find(order.begin() + 1, order.end(), control);
    if (it != order.end()) return static_cast<ElementId>(it - order.begin());
  }
  return kWindowElement;
}

Control* control_of(const Form& form, ElementId id) {
  const std::vector<Control*> order = element_order(form);
  return id < order.size() ? order[id] : nullptr;
}

namespace {

// Rectangles and points as seen looking `direction`: turned so that the direction points along
// x, the way x grows, and y runs across it. One rule then serves all four directions. A centre is
// taken before the turn, so that it rounds alike whichever way one looks.
Rect facing(Rect r, Direction direction) {
  switch (direction) {
    case Direction::Right: return r;
    case Direction::Left: return {-r.right(), r.y, r.width, r.height};
    case Direction::Down: return {r.y, r.x, r.height, r.width};
    case Direction::Up: return {-r.bottom(), r.x, r.height, r.width};
  }
  return r;
}

Point facing(Point p, Direction direction) {
  switch (direction) {
    case Direction::Right: return p;
    case Direction::Left: return {-p.x, p.y};
    case Direction::Down: return {p.y, p.x};
    case Direction::Up: return {-p.y, p.x};
  }
  return p;
}

Point centre_of(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

}  // namespace

std::optional<std::size_t> nearest_in_direction(std::span<const Rect> candidates, Rect from,
                                                Direction direction) {
  // Looking along x: a candidate counts when its centre lies beyond the start's and it starts
  // past the start's middle. Those overlapping the start across the way come first; then the
  // gap along the way counts thirteen times the offset across it, squared, as spatial
  // navigation commonly weighs them: the next tile in the row wins over a nearer one in the
  // next row.
  const Rect f = facing(from, direction);
  const Point f_centre = facing(centre_of(from), direction);
  std::optional<std::size_t> best;
  bool best_in_line = false;
  long long best_score = std::numeric_limits<long long>::max();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Rect r = facing(candidates[i], direction);
    const Point centre = facing(centre_of(candidates[i]), direction);
    if (centre.x <= f_centre.x || r.x < f_centre.x) continue;
    const long long gap = std::max(0, r.x - f.right());
    const long long across = centre.y - f_centre.y;
    const bool in_line = r.y < f.bottom() && r.bottom() > f.y;
    const long long score = 13 * gap * gap + across * across;
    if ((in_line && !best_in_line) || (in_line == best_in_line && score < best_score)) {
      best = i;
      best_in_line = in_line;
      best_score = score;
    }
  }
  return best;
}

}  // namespace tessivar::ui
