// Follows one window for assistive technology, from the first time a backend asks for its tree:
// after each event it compares the tree with the one before and says what changed. A window that
// nothing asks about has no watch and costs nothing.
#pragma once

#include <optional>
#include <vector>

#include "ui/accessibility/accessibility_source.h"
#include "ui/accessibility/accessible_tree.h"

namespace tessivar::ui {

class Form;
using Millis = std::int64_t;

class AccessibilityWatch {
 public:
  // Starts from the tree as it is now: what is already so is not news.
  explicit AccessibilityWatch(AccessibleTree now);

  // What changed since the last call, as of `now`:
  // - the window became the active one, or stopped being it;
  // - the focus moved (only reported in the application's active window, and again when the
  //   window is activated);
  // - an element's name changed, each element's at most once a second: a change inside the
  //   second after the last one is held back and told when the second is over (the clock's
  //   labels change every second; screen readers should not hear a stream of them);
  // - an element moved within its parent or changed size (what it contains moved with it, and
  //   is not told again).
  std::vector<AccessibleEvent> changes(AccessibleTree tree, bool window_active, Millis now);

  // When a held-back name change is due.
  std::optional<Millis> next_deadline() const { return held_until_; }

 private:
  AccessibleTree told_;
  std::vector<std::optional<Millis>> name_told_at_;
  std::optional<Millis> held_until_;
};

}  // namespace tessivar::ui
