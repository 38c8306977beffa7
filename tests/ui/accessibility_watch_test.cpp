// The rules by which a followed window's changes are told to assistive technology, on trees made
// by hand, and the rule that picks the tile an arrow key moves to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/accessibility/accessibility_watch.h"
#include "ui/accessibility/accessible_tree.h"

namespace tessivar::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A window holding a pane that holds one label.
AccessibleTree window_with_label(const std::string& caption, Rect pane = {10, 10, 100, 100},
                                 ElementId focus = 1) {
  // Each node's id equals its index in nodes, so the ids the events carry can be checked against
  // the indexes used here; the frame is marked active so that focus changes are told.
  AccessibleTree t;
  t.nodes.resize(3);
  t.nodes[0] = {.id = 0, .children = {1}, .role = AccessibleRole::Frame, .bounds = {0, 0, 200, 200}};
  t.nodes[0].states.active = true;
  t.nodes[1] = {.id = 1, .parent = 0, .children = {2}, .role = AccessibleRole::Pane, .bounds = pane};
  // The label's bounds follow the pane's, five pixels in, so moving the pane also moves the label.
  t.nodes[2] = {.id = 2, .parent = 1, .role = AccessibleRole::StaticText, .name = caption,
                .bounds = pane.translated(5, 5)};
  t.focus = focus;
  return t;
}

// Only each event's kind and element are compared, so the matchers ignore any other fields an
// event carries.
std::vector<std::pair<AccessibleEventKind, ElementId>> kinds(const std::vector<AccessibleEvent>& events) {
  std::vector<std::pair<AccessibleEventKind, ElementId>> out;
  for (const AccessibleEvent& e : events) out.emplace_back(e.kind, e.element);
  return out;
}

TEST(AccessibilityWatch, ANameIsToldAtMostOnceASecondAndTheLastOneHeldBackIsToldWhenDue) {
  AccessibilityWatch watch(window_with_label("10:00:00"));
  // At time 0 the caption is the same as in the starting tree, so there is nothing to tell.
  EXPECT_THAT(watch.changes(window_with_label("10:00:00"), true, 0), IsEmpty());
  EXPECT_THAT(kinds(watch.changes(window_with_label("a"), true, 100)),
              ElementsAre(std::pair{AccessibleEventKind::NameChanged, ElementId{2}}));
  // Within the second: held back, and the loop is asked to come back when it is over.
  EXPECT_THAT(watch.changes(window_with_label("b"), true, 400), IsEmpty());
  EXPECT_THAT(watch.changes(window_with_label("c"), true, 700), IsEmpty());
  // The name was last told at 100, so the next may be told at 100 + 1000 = 1100; of "b" and "c",
  // held back at 400 and 700, only the latest, "c", is told then.
  EXPECT_EQ(watch.next_deadline(), 1100);
  EXPECT_THAT(kinds(watch.changes(window_with_label("c"), true, 1100)),
              ElementsAre(std::pair{AccessibleEventKind::NameChanged, ElementId{2}}));
  EXPECT_EQ(watch.next_deadline(), std::nullopt);
  // A name that went back to what was last told is no news.
  EXPECT_THAT(watch.changes(window_with_label("c"), true, 2500), IsEmpty());
}

TEST(AccessibilityWatch, AMoveIsToldForTheElementThatMovedNotForWhatItCarries) {
  AccessibilityWatch watch(window_with_label("x"));
  // The pane moves from y 10 to y -30, and its label moves with it, yet the one event names the
  // pane (id 1).
  EXPECT_THAT(kinds(watch.changes(window_with_label("x", {10, -30, 100, 100}), true, 0)),
              ElementsAre(std::pair{AccessibleEventKind::LocationChanged, ElementId{1}}));
}

TEST(AccessibilityWatch, FocusIsToldInTheActiveWindowOnlyAndAgainWhenItIsActivated) {
  AccessibilityWatch watch(window_with_label("x"));
  EXPECT_THAT(kinds(watch.changes(window_with_label("x", {10, 10, 100, 100}, 2), true, 0)),
              ElementsAre(std::pair{AccessibleEventKind::FocusChanged, ElementId{2}}));
  // The window loses activation while focus moves to the frame; only the deactivation is told,
  // with nothing for focus 0.
  AccessibleTree inactive = window_with_label("x", {10, 10, 100, 100}, 0);
  inactive.nodes[0].states.active = false;
  EXPECT_THAT(kinds(watch.changes(inactive, false, 10)),
              ElementsAre(std::pair{AccessibleEventKind::WindowDeactivated, ElementId{0}}));
  // Focus is back on the label it was on before, yet it is told again, after the activation.
  EXPECT_THAT(kinds(watch.changes(window_with_label("x", {10, 10, 100, 100}, 2), true, 20)),
              ElementsAre(std::pair{AccessibleEventKind::WindowActivated, ElementId{0}},
                          std::pair{AccessibleEventKind::FocusChanged, ElementId{2}}));
}

// Tiles of 72 pixels on a pitch of 88 across and 80 down, as on the canvas.
Rect tile(int column, int row, int columns_wide = 1) {
  // For example, tile(1, 0, 2) is {88, 0, 161, 72}: its width covers both columns plus the pitch
  // between them.
  return {column * 88, row * 80, 72 + (columns_wide - 1) * 88 + 1, 72};
}

struct NearestCase {
  const char* what;
  Rect from;
  Direction direction;
  std::optional<std::size_t> expected;  // index into kField
};

// Indexes: 0 to 2 are single tiles at (0,0), (0,1) and (1,1)... rather, 0 is (0,0), 1 is the
// two-wide tile at (1,0), 2 is (0,1), 3 is (1,1), 4 is (2,1), 5 is (4,1) after an empty column 3,
// and 6 is (3,3), alone two rows lower.
const std::vector<Rect> kField = {tile(0, 0), tile(1, 0, 2), tile(0, 1), tile(1, 1), tile(2, 1),
                                  tile(4, 1), tile(3, 3)};

TEST(NearestInDirection, PrefersTheTileInLineThenTheNearest) {
  const NearestCase cases[] = {
      {"the next tile of the row", kField[0], Direction::Right, 1},
      {"a wide tile's left neighbour", kField[1], Direction::Left, 0},
      {"below a wide tile, the nearer of the two under it, the first on a tie", kField[1], Direction::Down, 3},
      {"straight down", kField[0], Direction::Down, 2},
      {"the row's next tile across a gap", kField[4], Direction::Right, 5},
      {"nothing in line: the nearest beyond", kField[2], Direction::Down, 6},
      {"nothing beyond", kField[0], Direction::Up, std::nullopt},
      {"nothing beyond, at the edge", kField[5], Direction::Right, std::nullopt},
  };
  for (const NearestCase& c : cases) {
    std::vector<Rect> others;
    for (const Rect& r : kField) {
      // The starting tile is left out by equality, so it can never be its own answer; this works
      // because every tile in kField is distinct.
      if (!(r == c.from)) others.push_back(r);
    }
    const auto found = nearest_in_direction(others, c.from, c.direction);
    std::optional<std::size_t> in_field;
    if (found) {
      // The index found points into others, which lacks one tile, so it is mapped back to kField
      // by value to match the expected indexes.
      in_field = static_cast<std::size_t>(std::find(kField.begin(), kField.end(), others[*found]) -
                                          kField.begin());
    }
    EXPECT_EQ(in_field, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace tessivar::ui
