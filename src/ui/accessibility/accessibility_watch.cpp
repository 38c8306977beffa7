/*
 * Compares each new accessible tree of a window with the last one told, matching elements by id,
 * and turns the differences into events. Name changes are limited per element. A change that comes
 * too soon keeps the old name in the stored tree, so the next call still sees it as different, and
 * held_until_ records when the earliest held change falls due. A tree with a different node count
 * replaces the stored one without any events.
 */
#include "ui/accessibility/accessibility_watch.h"

#include <algorithm>

namespace tessivar::ui {
namespace {

// The limit applies to each element separately.
constexpr Millis kNameChangeInterval = 1000;

// An element's place relative to its parent's, and its size.
Rect place_in_parent(const AccessibleTree& tree, const AccessibleNode& node) {
  // The window's screen position is ignored and only its size counts, so moving the window tells
  // nothing, but resizing it does.
  if (node.id == kWindowElement) return {0, 0, node.bounds.width, node.bounds.height};
  const Rect& parent = tree.nodes[node.parent].bounds;
  // Bounds are absolute. A child at (110,60) in a parent at (100,50) is (10,10), and moving the
  // parent by 5 leaves the child unchanged, so only the parent is told.
  return node.bounds.translated(-parent.x, -parent.y);
}

}  // namespace

// One entry per node, all none, so each element's first name change is told at once.
AccessibilityWatch::AccessibilityWatch(AccessibleTree now)
    : told_(std::move(now)), name_told_at_(told_.nodes.size()) {}

std::vector<AccessibleEvent> AccessibilityWatch::changes(AccessibleTree tree, bool window_active,
                                                         Millis now) {
  std::vector<AccessibleEvent> events;
  // The elements are those of the window's whole life; a tree of another shape is another
  // window's, and starts afresh.
  if (tree.nodes.size() != told_.nodes.size()) {
    told_ = std::move(tree);
    name_told_at_.assign(told_.nodes.size(), std::nullopt);
    held_until_.reset();
    return events;
  }
  // Recomputed below from the changes that are still held.
  held_until_.reset();
  for (ElementId id = 0; id < tree.nodes.size(); ++id) {
    AccessibleNode& node = tree.nodes[id];
    const AccessibleNode& before = told_.nodes[id];
    if (node.name != before.name) {
      const std::optional<Millis> last = name_told_at_[id];
      // For example, a name told at 5000 that changes at 5400 is only 400 ms later, so it is held
      // and falls due at 6000.
      if (!last || now - *last >= kNameChangeInterval) {
        events.push_back({AccessibleEventKind::NameChanged, id});
        name_told_at_[id] = now;
      } else {
        node.name = before.name;  // still to be told
        const Millis due = *last + kNameChangeInterval;
        held_until_ = held_until_ ? std::min(*held_until_, due) : due;
      }
    }
    if (place_in_parent(tree, node) != place_in_parent(told_, before)) {
      events.push_back({AccessibleEventKind::LocationChanged, id});
    }
  }
  // Node 0 is the window, and this is its active state as last told.
  const bool was_active = told_.nodes[0].states.active;
  if (window_active != was_active) {
    events.push_back({window_active ? AccessibleEventKind::WindowActivated
                                    : AccessibleEventKind::WindowDeactivated,
                      kWindowElement});
  }
  // An activation counts as a focus move, so the focus is told again right after WindowActivated.
  const bool focus_moved = tree.focus != told_.focus || window_active != was_active;
  if (focus_moved && window_active) events.push_back({AccessibleEventKind::FocusChanged, tree.focus});
  told_ = std::move(tree);
  return events;
}

}  // namespace tessivar::ui
